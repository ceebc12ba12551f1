// What the File Open dialog shows and what its OK means, apart from the controls: the directory
// it lists, the pattern it filters by, the extension a typed name receives, and the answer to a
// text given with OK or a directory chosen from its list.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/framework/DirectoryListing.h"

namespace desk16 {

class FileOpenState {
 public:
  enum class Outcome {
    // The listing changed (a new directory or pattern): show it again and stay open.
    Listed,
    // A file was chosen: Text() is its full path, which fits the buffer.
    Chosen,
    // Nothing changed: Text() says why, for a message box.
    Refused,
  };

  // Starts from what the name buffer holds: a pattern of currentDirectory, or a path whose
  // directory is listed filtered by its last part. When that directory cannot be read, the
  // start is currentDirectory with the last part as pattern. bufferSize counts the terminator.
  FileOpenState(std::string_view bufferText, std::string currentDirectory, size_t bufferSize);

  // The text of OK: a directory to change to (ending in '/', or naming one), a pattern to list
  // by, or a file name. A file name whose last part has no '.' after its first byte receives the
  // start's extension ("notes." keeps its explicit lack of one) unless a file of that very name
  // exists; the file need not exist. A full path holding CR or LF, or one that would not fit the
  // buffer, is refused.
  Outcome Submit(std::string_view text);
  // A double-click in the Directories list: "[name]" or "[..]".
  Outcome OpenListedDirectory(std::string_view entry);

  const std::string& Directory() const { return directory_; }
  const std::string& Pattern() const { return pattern_; }
  const DirectoryListing& Listing() const { return listing_; }
  // The chosen path after Chosen, the reason after Refused.
  const std::string& Text() const { return text_; }
  // What the Directories list shows: "[..]" first unless at the root, then "[name]" each.
  std::vector<std::string> DirectoryEntries() const;

 private:
  // Lists directory by pattern and moves there; when it cannot be read, stays and leaves the
  // reason in text_.
  bool ChangeTo(const std::string& directory, const std::string& pattern);
  Outcome ListOrRefuse(const std::string& directory, const std::string& pattern);
  Outcome Refuse(std::string reason);
  Outcome Choose(std::string_view text);

  std::string directory_;
  std::string pattern_;
  std::string defaultExtension_;
  DirectoryListing listing_;
  std::string text_;
  size_t bufferSize_;
};

}  // namespace desk16
