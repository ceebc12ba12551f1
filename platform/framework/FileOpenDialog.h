// The framework's standard File Open dialog, its template "Desk16FileOpen" in the framework's own
// resources: a "File &name:" edit, a "Directory:" static with the current directory, a "&Files:"
// list, a "&Directories:" list, OK (default) and Cancel.
//
// It starts from what the name buffer holds: a pattern ("*.pas") lists the matching files of
// the current directory; a path lists that path's directory filtered by its last part. On OK the
// buffer receives the chosen file's full path (absolute, "." and ".." resolved, its case kept)
// and the result is 1; Cancel answers 0 and leaves the buffer alone. A name typed without an
// extension receives the extension of the buffer's last part as it was when the dialog started;
// the file need not exist. A path that would not fit the buffer, or one holding a line break, is
// refused with a message and the dialog stays open.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "platform/framework/DialogObject.h"
#include "platform/framework/FileOpenControlIds.h"
#include "platform/framework/FileOpenState.h"

namespace desk16 {

class FileOpenDialog : public DialogObject {
 public:
  // The template's name in the framework's resources and the ids of its controls.
  static constexpr const char* kTemplateName = "Desk16FileOpen";
  static constexpr INT kNameEditId = IDC_FILEOPEN_NAME;
  static constexpr INT kDirectoryStaticId = IDC_FILEOPEN_DIRECTORY;
  static constexpr INT kFileListId = IDC_FILEOPEN_FILES;
  static constexpr INT kDirectoryListId = IDC_FILEOPEN_DIRECTORIES;
  // The size of the name buffer, terminator included.
  static constexpr size_t kNameBufferSize = 80;

  // nameBuffer: in and out; its size is part of its type, so a smaller buffer does not compile.
  FileOpenDialog(WindowObject* parent, std::span<char, kNameBufferSize> nameBuffer);
  ~FileOpenDialog() override;

  const HandlerTable& Handlers() const override;
  void Ok(MessageRecord& message) override;
  void Cancel(MessageRecord& message) override;

 protected:
  void InitDialog(MessageRecord& message);
  void FileListNotify(MessageRecord& message);
  void DirectoryListNotify(MessageRecord& message);
  void OpenSelectedDirectory();

 private:
  // Shows the state's directory, its lists, and its pattern in the edit, selected.
  void ShowListing();
  void ShowDirectory();
  // Whether the name shown in the edit is selected there, with the focus, for typing over.
  enum class NameFocus { Keep, SelectAndFocus };
  void ShowName(const std::string& name, NameFocus focus);
  // Selects the edit's whole text and gives it the focus.
  void SelectName();
  void Submit(const std::string& text);
  void Complain(const std::string& reason);
  std::string ControlText(INT id) const;
  std::string ListSelection(INT id) const;

  std::span<char, kNameBufferSize> nameBuffer_;
  std::unique_ptr<FileOpenState> state_;
};

}  // namespace desk16
