// The thin layer between profile bytes and the disk: read whole, replace atomically.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/kernel/FileIdentity.h"

namespace desk16 {

class ProfileFile {
 public:
  enum class Status { Read, Missing, Failed };

  struct Contents {
    Status status = Status::Missing;
    std::string bytes;
    FileIdentity identity;
    mode_t mode = 0;
    uid_t owner = 0;
    gid_t group = 0;
    // Taken before the file was opened, for FileIdentity::SettledBefore.
    int64_t readStartNanoseconds = 0;
    // Why a Failed read failed, naming the file.
    std::string failure;
  };

  // Profiles larger than this are refused rather than read into memory.
  static constexpr int64_t kMaxSize = 256 << 20;

  // Reads the whole file into one buffer sized from the file's size. Only a regular file is
  // read: a directory, device or pipe reads as Failed, and opening never blocks. The bytes go
  // into buffer's memory when it is large enough, so that a caller that reads the same large
  // file again and again does not fault fresh pages in each time.
  static Contents Read(const std::string& path, std::string buffer = {});

  // The identity of the file path names now (following symbolic links), or nothing when it
  // cannot be examined.
  static std::optional<FileIdentity> Examine(const std::string& path);

  // Whether nothing at all is at path (as opposed to something that cannot be examined).
  static bool IsMissing(const std::string& path);

  // Why this process may not change the file at path (its permissions forbid writing to it, or
  // its file system is read-only), or nothing when it may or when nothing is there yet. The
  // replacing rename would get past a read-only file, so its permission is asked for first.
  static std::optional<std::string> CheckWritable(const std::string& path);

  // The file a write to path must replace: the final target when path is a symbolic link
  // (which may not exist yet), else path itself. Sets failure and answers nothing for a loop of
  // links.
  static std::optional<std::string> ResolveLinks(const std::string& path, std::string& failure);

  // Replaces the file at path (not a link) with bytes so that a crash at any moment leaves
  // either the old or the new contents: a temporary file beside it, created exclusively and
  // owner-only, is written, given the old file's mode (and owner where permitted), flushed to
  // disk and renamed over the old one, then the directory is flushed. previous is what Read
  // found at path. The caller holds the ProfileLock of path. Answers why it failed,
  // or nothing on success; on failure the old file is untouched and no temporary file is left
  // behind. Once the rename is done the new contents are in place, so a directory that cannot
  // be flushed only earns a warning.
  static std::optional<std::string> Replace(const std::string& path, std::string_view bytes,
                                            const Contents& previous);

  // The one temporary file Replace uses for path: ".NAME~desk16" beside it, or, where that
  // would pass the file-name limit, a name made from a hash of the whole of NAME. Writers use
  // it only under the profile's lock, so one left by a writer that was killed is simply
  // replaced by the next, and at most one can ever lie beside a profile.
  static std::string TemporaryPath(const std::string& path);

  // Makes a write past the file-size limit fail with EFBIG, as a full disk fails, instead of
  // ending the process by SIGXFSZ. The platform calls it at start-up.
  static void IgnoreFileSizeSignal();

  static std::string DirectoryOf(const std::string& path);
};

}  // namespace desk16
