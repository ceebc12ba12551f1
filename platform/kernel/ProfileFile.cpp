#include "platform/kernel/ProfileFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/kernel/Diagnostic.h"

namespace desk16 {
namespace {

constexpr int kMaxLinkHops = 40;
constexpr size_t kMaxFileNameLength = 255;
constexpr std::string_view kTemporarySuffix = "~desk16";

// Reads errno, so it must run before any cleanup call such as close or unlink can overwrite it.
std::string Failure(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

bool ReadAll(int descriptor, std::string& bytes, size_t expected) {
  // The extra byte lets one read prove the end of the file. For 100 bytes the buffer is 101, and a
  // read of 100 leaves it short. Had the file grown to 150, the first read would fill 101, the
  // buffer would double to 202, and the next read would add 49.
  bytes.resize(expected + 1);
  size_t used = 0;
  for (;;) {
    ssize_t count = read(descriptor, bytes.data() + used, bytes.size() - used);
    if (count < 0 && errno == EINTR) {
      continue;
    }
    if (count < 0) {
      return false;
    }
    used += static_cast<size_t>(count);
    // A short read of a regular file is its end; a full one means it grew while we read.
    if (used < bytes.size()) {
      bytes.resize(used);
      return true;
    }
    bytes.resize(bytes.size() * 2);
  }
}

// write may take only part of the bytes, so the loop goes on with the rest; a signal before
// anything was written just repeats the call.
bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t count = write(descriptor, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) {
      continue;
    }
    if (count < 0) {
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(count));
  }
  return true;
}

// The mask can only be read by setting it, so it is put back at once. A mask of 022 gives 0644.
mode_t NewFileMode() {
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// FNV-1a over the whole name, so that long names that share a beginning still differ.
std::string HashName(std::string_view name) {
  uint64_t hash = 14695981039346656037ull;
  for (char character : name) {
    hash = (hash ^ static_cast<unsigned char>(character)) * 1099511628211ull;
  }
  // Sixteen hex digits and the closing NUL.
  char digits[17];
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
  return digits;
}

// A temporary file left by a writer that was killed is removed first. The new one is created
// exclusively and never through a link, so that nothing planted under its name is written to.
int CreateTemporary(const std::string& temporary) {
  // ENOENT is the usual case: no earlier writer left a file behind.
  if (unlink(temporary.c_str()) != 0 && errno != ENOENT) {
    return -1;
  }
  return open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

// The rename is recorded in the directory, so flushing the file alone would not make it last.
std::optional<std::string> FlushDirectory(const std::string& directory) {
  int descriptor = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) {
    return Failure("cannot open the directory", directory);
  }
  bool flushed = fsync(descriptor) == 0;
  std::optional<std::string> failure;
  if (!flushed) {
    failure = Failure("cannot flush the directory", directory);
  }
  close(descriptor);
  return failure;
}

}  // namespace

ProfileFile::Contents ProfileFile::Read(const std::string& path, std::string buffer) {
  Contents contents;
  // The buffer keeps its length for now: sizing it for the file then writes no bytes that the
  // read is about to overwrite.
  contents.bytes = std::move(buffer);
  contents.readStartNanoseconds = FileIdentity::Now();
  int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (descriptor < 0) {
    contents.status = errno == ENOENT ? Status::Missing : Status::Failed;
    contents.failure = Failure("cannot open", path);
    contents.bytes.clear();
    return contents;
  }
  struct stat status {};
  contents.status = Status::Failed;
  if (fstat(descriptor, &status) != 0) {
    contents.failure = Failure("cannot examine", path);
  } else if (!S_ISREG(status.st_mode)) {
    contents.failure = "cannot read " + path + ": " +
                       (S_ISDIR(status.st_mode) ? "it is a directory" : "not a regular file");
  } else if (status.st_size > kMaxSize) {
    contents.failure = "cannot read " + path + ": larger than 256 MiB";
  } else if (!ReadAll(descriptor, contents.bytes, static_cast<size_t>(status.st_size))) {
    contents.failure = Failure("cannot read", path);
  } else {
    contents.status = Status::Read;
    contents.identity = FileIdentity::FromStat(status);
    contents.mode = status.st_mode & 07777;
    contents.owner = status.st_uid;
    contents.group = status.st_gid;
  }
  close(descriptor);
  if (contents.status != Status::Read) {
    contents.bytes.clear();
  }
  return contents;
}

std::optional<FileIdentity> ProfileFile::Examine(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) {
    return std::nullopt;
  }
  return FileIdentity::FromStat(status);
}

bool ProfileFile::IsMissing(const std::string& path) {
  struct stat status {};
  // Other errors, such as a directory that may not be searched, answer false.
  return stat(path.c_str(), &status) != 0 && errno == ENOENT;
}

std::optional<std::string> ProfileFile::CheckWritable(const std::string& path) {
  // AT_EACCESS asks for the effective user and group, which are the ones a write is judged by; the
  // default would ask for the real ones.
  if (faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0 || errno == ENOENT) {
    return std::nullopt;
  }
  return Failure("may not change", path);
}

std::optional<std::string> ProfileFile::ResolveLinks(const std::string& path,
                                                     std::string& failure) {
  std::string current = path;
  // The bound turns a loop of links into a failure instead of an endless walk.
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    struct stat status {};
    if (lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
      return current;  // a missing target is created; other errors surface when writing
    }
    char target[PATH_MAX];
    ssize_t length = readlink(current.c_str(), target, sizeof target - 1);
    if (length < 0) {
      failure = Failure("cannot follow the link", current);
      return std::nullopt;
    }
    // readlink adds no closing NUL, so the length it returned sets the end.
    std::string next(target, static_cast<size_t>(length));
    // A relative target counts from the link's own directory: /a/b pointing to ../c becomes
    // /a/../c.
    current = next.starts_with('/') ? next : DirectoryOf(current) + "/" + next;
  }
  failure = "cannot follow the links from " + path + ": too many levels";
  return std::nullopt;
}

std::optional<std::string> ProfileFile::Replace(const std::string& path, std::string_view bytes,
                                                const Contents& previous) {
  std::string directory = DirectoryOf(path);
  std::string temporary = TemporaryPath(path);
  int descriptor = CreateTemporary(temporary);
  if (descriptor < 0) {
    return Failure("cannot create the temporary file", temporary);
  }
  // Only a successful Read filled in the mode and owner.
  bool existed = previous.status == Status::Read;
  std::optional<std::string> failure;
  if (existed && (previous.owner != geteuid() || previous.group != getegid())) {
    // Keeping the owner needs privileges we may not have; the contents matter more. It goes
    // before the mode, which a change of owner could clear.
    [[maybe_unused]] int ignored = fchown(descriptor, previous.owner, previous.group);
  }
  if (!WriteAll(descriptor, bytes)) {
    failure = Failure("cannot write", temporary);
  } else if (fchmod(descriptor, existed ? previous.mode : NewFileMode()) != 0) {
    failure = Failure("cannot set the mode of", temporary);
  } else if (fsync(descriptor) != 0) {
    failure = Failure("cannot flush", temporary);
  }
  // The descriptor is closed in every case, but an earlier failure keeps its message.
  if (close(descriptor) != 0 && !failure) {
    failure = Failure("cannot close", temporary);
  }
  // Both names lie in one directory, so the rename stays within one file system and swaps the file
  // in a single step.
  if (!failure && rename(temporary.c_str(), path.c_str()) != 0) {
    failure = Failure("cannot replace", path);
  }
  if (failure) {
    unlink(temporary.c_str());
    return failure;
  }
  if (std::optional<std::string> unflushed = FlushDirectory(directory)) {
    Diagnostic::Report("wrote " + path + ", but " + *unflushed +
                       "; a crash now could still lose the change");
  }
  return std::nullopt;
}

void ProfileFile::IgnoreFileSizeSignal() {
  signal(SIGXFSZ, SIG_IGN);
}

std::string ProfileFile::TemporaryPath(const std::string& path) {
  std::string name = path.substr(path.rfind('/') + 1);
  std::string temporaryName = "." + name + std::string(kTemporarySuffix);
  // The dot and suffix add 8 bytes, so names up to 247 bytes are used as they are. The hashed form
  // is 31 bytes, whatever the length of the name.
  if (temporaryName.size() > kMaxFileNameLength) {
    temporaryName = ".desk16-" + HashName(name) + std::string(kTemporarySuffix);
  }
  return DirectoryOf(path) + "/" + temporaryName;
}

// "x" gives ".", "/x" gives "/", and "/a/x" gives "/a".
std::string ProfileFile::DirectoryOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) {
    return ".";
  }
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace desk16
