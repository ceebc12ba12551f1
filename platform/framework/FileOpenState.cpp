#include "platform/framework/FileOpenState.h"

#include <sys/stat.h>

#include "platform/framework/FilePath.h"
#include "platform/user/controls/WildcardPattern.h"

namespace desk16 {
namespace {

constexpr const char* kLineBreakRefusal =
    "A file's path cannot hold a line break: it could not be kept in a profile line.";

bool HoldsLineBreak(std::string_view text) {
  return text.find_first_of("\r\n") != std::string_view::npos;
}

bool IsDirectory(const std::string& path) {
  struct stat status;
  return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool IsFile(const std::string& path) {
  struct stat status;
  return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

FileOpenState::FileOpenState(std::string_view bufferText, std::string currentDirectory,
                             size_t bufferSize)
    : bufferSize_(bufferSize) {
  std::string_view last = FilePath::LastPart(bufferText);
  std::string_view extension = FilePath::Extension(last);
  // "*.*" gives no extension worth adding to a typed name.
  defaultExtension_ = WildcardPattern::HasWildcard(extension) ? "" : std::string(extension);
  std::string pattern = last.empty() ? "*" : std::string(last);
  std::string_view directoryPart = FilePath::DirectoryPart(bufferText);
  std::string start =
      directoryPart.empty() ? currentDirectory : FilePath::Resolve(currentDirectory, directoryPart);
  if (!ChangeTo(start, pattern) && !ChangeTo(currentDirectory, pattern)) {
    directory_ = currentDirectory;
    pattern_ = pattern;
  }
  text_.clear();
}

FileOpenState::Outcome FileOpenState::Submit(std::string_view text) {
  if (HoldsLineBreak(text)) {
    return Refuse(kLineBreakRefusal);
  }
  if (text.empty()) {
    return Refuse("Type a file name.");
  }
  if (text.ends_with('/')) {
    return ListOrRefuse(FilePath::Resolve(directory_, text), pattern_);
  }
  std::string_view last = FilePath::LastPart(text);
  if (WildcardPattern::HasWildcard(last)) {
    std::string_view directoryPart = FilePath::DirectoryPart(text);
    std::string target =
        directoryPart.empty() ? directory_ : FilePath::Resolve(directory_, directoryPart);
    return ListOrRefuse(target, std::string(last));
  }
  std::string full = FilePath::Resolve(directory_, text);
  if (IsDirectory(full)) {
    return ListOrRefuse(full, pattern_);
  }
  return Choose(text);
}

FileOpenState::Outcome FileOpenState::OpenListedDirectory(std::string_view entry) {
  if (entry.size() >= 2 && entry.front() == '[' && entry.back() == ']') {
    entry = entry.substr(1, entry.size() - 2);
  }
  return ListOrRefuse(FilePath::Resolve(directory_, entry), pattern_);
}

std::vector<std::string> FileOpenState::DirectoryEntries() const {
  std::vector<std::string> entries;
  if (directory_ != "/") {
    entries.emplace_back("[..]");
  }
  for (const std::string& name : listing_.Directories()) {
    entries.push_back("[" + name + "]");
  }
  return entries;
}

bool FileOpenState::ChangeTo(const std::string& directory, const std::string& pattern) {
  std::optional<DirectoryListing> listing = DirectoryListing::Read(directory, pattern, text_);
  if (!listing) {
    return false;
  }
  directory_ = directory;
  pattern_ = pattern;
  listing_ = std::move(*listing);
  return true;
}

FileOpenState::Outcome FileOpenState::ListOrRefuse(const std::string& directory,
                                                   const std::string& pattern) {
  if (ChangeTo(directory, pattern)) {
    return Outcome::Listed;
  }
  // The directory is named by its last part: a whole path may be too long for the message box.
  std::string_view name = FilePath::LastPart(directory);
  return Refuse("Cannot read the directory \"" + std::string(name.empty() ? "/" : name) +
                "\": " + text_ + ".");
}

FileOpenState::Outcome FileOpenState::Refuse(std::string reason) {
  text_ = std::move(reason);
  return Outcome::Refused;
}

FileOpenState::Outcome FileOpenState::Choose(std::string_view text) {
  // A name without an extension is the file of that name when there is one (so a file picked
  // from the list stays itself), else it receives the start's extension.
  std::string full = FilePath::Resolve(directory_, text);
  if (FilePath::LastPart(text).find('.', 1) == std::string_view::npos && !IsFile(full)) {
    full += defaultExtension_;
  }
  // The directory listed may hold a line break in its own name.
  if (HoldsLineBreak(full)) {
    return Refuse(kLineBreakRefusal);
  }
  // The path is left out of the message: it is too long to show whole.
  if (full.size() + 1 > bufferSize_) {
    return Refuse("The file's full path is too long: it has " + std::to_string(full.size()) +
                  " bytes, and at most " + std::to_string(bufferSize_ - 1) +
                  " fit. Choose a shorter name or directory.");
  }
  text_ = std::move(full);
  return Outcome::Chosen;
}

}  // namespace desk16
