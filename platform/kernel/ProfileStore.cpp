/*
 * Reads go through the cache and, while a group is open, through that group's pending changes.
 * Writes are checked first, then either queued in the group or passed straight to the writer.
 * EndGroup sends the queued files down the same WriteNow path, one call per file, so files of one
 * group succeed or fail separately.
 */
#include "platform/kernel/ProfileStore.h"

#include "platform/kernel/Diagnostic.h"
#include "platform/kernel/KernelPlatform.h"
#include "platform/kernel/SystemDirectory.h"

namespace desk16 {
namespace {

std::string Describe(std::span<const ProfileChange> changes, std::string_view fileName) {
  std::string text = Diagnostic::Quoted(fileName);
  if (changes.size() != 1) {
    return text + " (" + std::to_string(changes.size()) + " writes of one group)";
  }
  const ProfileChange& change = changes.front();
  text += " (section " + Diagnostic::Quoted(change.Section());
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
  std::string path = ProfilePath(fileName);
  debris_.SweepOnce(path);
  std::shared_ptr<const ProfileSnapshot> snapshot = cache_.Get(path);
  return group_.IsOpen() ? group_.View(path, std::move(snapshot)) : snapshot;
}

bool ProfileStore::Write(const ProfileChange& change, std::string_view fileName) {
  marks_.WriteStarts();
  // Checked ahead of the group branch, so a refused change is reported at once and does not join
  // the batch for its file.
  if (const std::optional<std::string>& problem = change.Problem()) {
    Diagnostic::Report("refused to write " + Describe({&change, 1}, fileName) + ": " + *problem);
    return false;
  }
  // A write without a file name fails at once, inside a group too.
  if (group_.IsOpen() && !fileName.empty()) {
    group_.Add(ProfilePath(fileName), fileName, change);
    return true;
  }
  return WriteNow({&change, 1}, ProfilePath(fileName), fileName);
}

bool ProfileStore::EndGroup() {
  bool written = true;
  for (const ProfileGroup::File& file : group_.Close()) {
    // WriteNow stands left of && so that it runs for each file even after an earlier one failed;
    // swapped, the first failure would skip the rest.
    written = WriteNow(file.changes, file.path, file.fileName) && written;
  }
  return written;
}

bool ProfileStore::WriteNow(std::span<const ProfileChange> changes, const std::string& path,
                            std::string_view fileName) {
  std::optional<std::string> failure = writer_.Write(path, fileName, changes);
  // Done whatever the outcome, before failure is looked at.
  cache_.Forget(path);
  marks_.DiskWriteEnded();
  if (failure) {
    Diagnostic::Report("cannot write " + Describe(changes, fileName) + ": " + *failure +
                       "; the file is unchanged");
    return false;
  }
  return true;
}

}  // namespace desk16
