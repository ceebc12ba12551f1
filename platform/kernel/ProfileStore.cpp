#include "platform/kernel/ProfileStore.h"

#include <unistd.h>

#include "platform/kernel/Diagnostic.h"
#include "platform/kernel/KernelPlatform.h"
#include "platform/kernel/ProfileEditor.h"
#include "platform/kernel/ProfileFile.h"
#include "platform/kernel/ProfileLock.h"
#include "platform/kernel/ProfileParser.h"
#include "platform/kernel/SystemDirectory.h"

namespace desk16 {
namespace {

std::string Describe(const ProfileChange& change, std::string_view fileName) {
  std::string text =
      Diagnostic::Quoted(fileName) + " (section " + Diagnostic::Quoted(change.Section());
  if (!change.DeletesSection()) {
    text += ", key " + Diagnostic::Quoted(change.Key());
  }
  return text + ")";
}

}  // namespace

ProfileStore& ProfileStore::Current() {
  return KernelPlatform::Current().Profiles();
}

std::shared_ptr<const ProfileSnapshot> ProfileStore::Read(std::string_view fileName) {
  if (fileName.empty()) {
    return ProfileSnapshot::Empty();
  }
  return cache_.Get(ProfilePath(fileName));
}

bool ProfileStore::Write(const ProfileChange& change, std::string_view fileName) {
  if (std::optional<std::string> problem = change.Problem()) {
    Diagnostic::Report("refused to write " + Describe(change, fileName) + ": " + *problem);
    return false;
  }
  std::string path = ProfilePath(fileName);
  std::optional<std::string> failure = WriteTo(path, fileName, change);
  cache_.Forget(path);
  if (failure) {
    Diagnostic::Report("cannot write " + Describe(change, fileName) + ": " + *failure +
                       "; the file is unchanged");
    return false;
  }
  return true;
}

std::optional<std::string> ProfileStore::WriteTo(const std::string& path, std::string_view fileName,
                                                 const ProfileChange& change) {
  // 1. The system directory comes into being with its first file, never on a read or on a
  //    delete that finds no file.
  if (fileName.empty()) {
    return "no file name";
  }
  if ((change.DeletesKey() || change.DeletesSection()) && ProfileFile::IsMissing(path)) {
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
  // 3. The read, the change and the replace, under the lock.
  std::optional<std::string> outcome = ReplaceLocked(*target, change);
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

std::optional<std::string> ProfileStore::ReplaceLocked(const std::string& target,
                                                       const ProfileChange& change) {
  // Under the lock only the disk is current: the cache may be a tick behind another writer.
  ProfileFile::Contents current = ProfileFile::Read(target);
  if (current.status == ProfileFile::Status::Failed) {
    return current.failure;
  }
  // One change to the bytes, then the atomic replace; a change that alters nothing writes
  // nothing.
  ProfileIndex index = ProfileParser::Parse(current.bytes);
  std::optional<std::string> edited = ProfileEditor(current.bytes, index).Apply(change);
  if (!edited) {
    return std::nullopt;
  }
  // A file no read would accept would make this write the last one that ever succeeds.
  if (edited->size() > static_cast<size_t>(ProfileFile::kMaxSize)) {
    return "the file would be larger than 256 MiB";
  }
  return ProfileFile::Replace(target, *edited, current);
}

}  // namespace desk16
