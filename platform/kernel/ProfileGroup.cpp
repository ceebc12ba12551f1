/*
 * Gathers changes per path while a group is open and replays them over a base snapshot for reads.
 * Add drops the file's built view, View rebuilds it on demand, and the outermost Close hands the
 * list over.
 */
#include "platform/kernel/ProfileGroup.h"

#include "platform/kernel/ProfileEditor.h"

namespace desk16 {

std::vector<ProfileGroup::File> ProfileGroup::Close() {
  // From depth 2, the first Close leaves 1 and answers nothing; the second reaches 0. An unmatched
  // Close stops before the decrement.
  if (depth_ == 0 || --depth_ > 0) {
    return {};
  }
  return std::move(files_);
}

void ProfileGroup::Add(const std::string& path, std::string_view fileName, ProfileChange change) {
  File* file = Find(path);
  if (file == nullptr) {
    files_.push_back(File{path, std::string(fileName), {}, nullptr, nullptr});
    file = &files_.back();
  }
  file->changes.push_back(std::move(change));
  file->view.reset();
}

std::shared_ptr<const ProfileSnapshot> ProfileGroup::View(
    const std::string& path, std::shared_ptr<const ProfileSnapshot> base) {
  File* file = Find(path);
  if (file == nullptr) {
    return base;
  }
  // Bases are compared by pointer, so a new snapshot with equal bytes still causes a rebuild.
  if (file->view != nullptr && file->base == base) {
    return file->view;
  }
  std::string bytes = base->Bytes();
  ProfileIndex index;
  std::string scratch;
  ProfileEditor::ApplyInOrder(bytes, file->changes, index, scratch);
  file->base = std::move(base);
  file->view = std::make_shared<const ProfileSnapshot>(std::move(bytes));
  return file->view;
}

ProfileGroup::File* ProfileGroup::Find(const std::string& path) {
  for (File& file : files_) {
    if (file.path == path) {
      return &file;
    }
  }
  return nullptr;
}

}  // namespace desk16
