#include "platform/kernel/ProfileWriter.h"

#include <unistd.h>

#include <algorithm>

#include "platform/kernel/Diagnostic.h"
#include "platform/kernel/ProfileCache.h"
#include "platform/kernel/ProfileEditor.h"
#include "platform/kernel/ProfileLock.h"
#include "platform/kernel/SystemDirectory.h"

namespace desk16 {
namespace {

bool OnlyDeletes(std::span<const ProfileChange> changes) {
  return std::all_of(changes.begin(), changes.end(), [](const ProfileChange& change) {
    return change.DeletesKey() || change.DeletesSection();
  });
}

}  // namespace

std::optional<std::string> ProfileWriter::Write(const std::string& path, std::string_view fileName,
                                                std::span<const ProfileChange> changes) {
  // 1. The system directory comes into being with its first file, never on a read or on
  //    deletes that find no file.
  if (fileName.empty()) {
    return "no file name";
  }
  if (OnlyDeletes(changes) && ProfileFile::IsMissing(path)) {
    return std::nullopt;  // nothing to delete, and no file for the directory to hold
  }
  if (NamesSystemFile(fileName)) {
    if (std::optional<std::string> failure = CreateSystemDirectory()) {
      return failure;
    }
  }
  // 2. A link is written through at its target, and the lock is on the target, so that every
  //    name for one file shares one lock.
  std::string failure;
  std::optional<std::string> target = ProfileFile::ResolveLinks(path, failure);
  if (!target) {
    return failure;
  }
  if (std::optional<std::string> forbidden = ProfileFile::CheckWritable(*target)) {
    return forbidden;
  }
  std::optional<ProfileLock> lock = ProfileLock::Acquire(*target, failure);
  if (!lock) {
    return failure;
  }
  // 3. The read, the changes and the replace, under the lock.
  std::optional<std::string> outcome = WriteLocked(*target, changes);
  // 4. A file the lock created goes again when the write failed or had nothing to write (a
  //    delete from a file removed meanwhile): it stood for nothing.
  if (lock->FileOrigin() == ProfileLock::Origin::Created) {
    std::optional<FileIdentity> now = ProfileFile::Examine(*target);
    if (outcome || (now && now->size == 0)) {
      unlink(target->c_str());
    }
  }
  return outcome;
}

std::optional<std::string> ProfileWriter::WriteLocked(const std::string& target,
                                                      std::span<const ProfileChange> changes) {
  // Under the lock only the disk is current: the cache may be a tick behind another writer.
  ProfileFile::Contents current = ProfileFile::Read(target, std::move(spareBytes_));
  std::optional<std::string> outcome;
  if (current.status == ProfileFile::Status::Failed) {
    outcome = current.failure;
  } else if (!ProfileEditor::ApplyInOrder(current.bytes, changes, index_, edited_)) {
    outcome = std::nullopt;  // changes that alter nothing write nothing
  } else if (current.bytes.size() > static_cast<size_t>(ProfileFile::kMaxSize)) {
    // A file no read would accept would make this write the last one that ever succeeds.
    outcome = "the file would be larger than 256 MiB";
  } else {
    outcome = ProfileFile::Replace(target, current.bytes, current);
    if (!outcome) {
      SaveReplaced(target);
    }
  }
  KeepMemory(std::move(current.bytes));
  return outcome;
}

void ProfileWriter::SaveReplaced(const std::string& target) {
  if (!afterReplace_) {
    return;
  }
  if (std::optional<std::string> unsaved = afterReplace_(target)) {
    Diagnostic::Report("wrote " + target + ", but " + *unsaved +
                       "; the change may not outlast this session");
  }
}

// Memory past the cache's limit for spare bytes goes back to the system rather than staying
// with the writer for the rest of the run.
void ProfileWriter::KeepMemory(std::string bytes) {
  spareBytes_ = bytes.capacity() <= ProfileCache::kMaxSpareBytes ? std::move(bytes) : std::string();
  if (edited_.capacity() > ProfileCache::kMaxSpareBytes) {
    edited_ = std::string();
  }
}

}  // namespace desk16
