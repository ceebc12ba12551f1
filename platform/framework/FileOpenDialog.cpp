#include "platform/framework/FileOpenDialog.h"

#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/api/controls.h"
#include "platform/api/gdi.h"
#include "platform/framework/PathShortener.h"
#include "platform/user/controls/ListBoxControl.h"
#include "platform/user/controls/ListBoxItems.h"

namespace desk16 {
namespace {

std::string CurrentDirectory() {
  std::error_code error;
  // The overload with an error code does not throw, so a current directory that has been removed
  // meanwhile yields "/" and the dialog still opens.
  std::filesystem::path current = std::filesystem::current_path(error);
  return error ? std::string("/") : current.string();
}

// The items go in with their kind, so that the list knows a directory's "[name]" by its name
// (a letter typed there finds it) and takes them in one message.
void FillList(HWND list, const std::vector<std::string>& names, EntryKind kind) {
  std::vector<ListBoxItem> items;
  items.reserve(names.size());
  for (const std::string& name : names) {
    items.push_back(ListBoxItem{name, kind});
  }
  SendMessage(list, WM_SETREDRAW, FALSE, 0);
  SendMessage(list, LB_RESETCONTENT, 0, 0);
  SendMessage(list, ListBoxControl::kAddItems, 0, PointerParameter(&items));
  SendMessage(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);
}

}  // namespace

FileOpenDialog::FileOpenDialog(WindowObject* parent, std::span<char, kNameBufferSize> nameBuffer)
    : DialogObject(parent, kTemplateName), nameBuffer_(nameBuffer) {}

FileOpenDialog::~FileOpenDialog() = default;

const HandlerTable& FileOpenDialog::Handlers() const {
  // Built on the first call and then shared by all dialogs of the class, since the bindings depend
  // on no object.
  static const HandlerTable table(
      DialogObject::Handlers(),
      {
          OnMessage(WM_INITDIALOG, &FileOpenDialog::InitDialog),
          OnCommand(kFileListId, &FileOpenDialog::FileListNotify),
          OnCommand(kDirectoryListId, &FileOpenDialog::DirectoryListNotify),
      });
  return table;
}

void FileOpenDialog::InitDialog(MessageRecord& message) {
  // strnlen looks at no more than the buffer's 80 bytes, so a buffer without a terminator is not
  // read past its end.
  std::string start(nameBuffer_.data(), strnlen(nameBuffer_.data(), nameBuffer_.size()));
  state_ = std::make_unique<FileOpenState>(start, CurrentDirectory(), kNameBufferSize);
  ShowListing();
  // The focus is given here, so the dialog manager is told to leave it.
  message.result = FALSE;
}

// Enter with the focus in the Directories list opens the directory selected there, as a
// double-click does; anywhere else OK takes the edit's text.
void FileOpenDialog::Ok(MessageRecord&) {
  if (GetFocus() == Control(kDirectoryListId)) {
    OpenSelectedDirectory();
    return;
  }
  Submit(ControlText(kNameEditId));
}

void FileOpenDialog::Cancel(MessageRecord&) {
  EndWith(0);
}

// A selection puts the file's name into the edit; a double-click is OK with it.
void FileOpenDialog::FileListNotify(MessageRecord& message) {
  UINT code = NotifyCodeFromParameter(message.lParam);
  if (code != LBN_SELCHANGE && code != LBN_DBLCLK) {
    return;
  }
  std::string name = ListSelection(kFileListId);
  if (name.empty()) {
    return;
  }
  // The focus stays in the list, so the arrow keys can go on moving the selection.
  ShowName(name, NameFocus::Keep);
  if (code == LBN_DBLCLK) {
    Submit(name);
  }
}

void FileOpenDialog::DirectoryListNotify(MessageRecord& message) {
  if (NotifyCodeFromParameter(message.lParam) == LBN_DBLCLK) {
    OpenSelectedDirectory();
  }
}

void FileOpenDialog::OpenSelectedDirectory() {
  std::string entry = ListSelection(kDirectoryListId);
  if (entry.empty()) {
    return;
  }
  // A refusal leaves the state's directory and listing as they were, so the lists on screen still
  // match and are not filled again.
  if (state_->OpenListedDirectory(entry) == FileOpenState::Outcome::Refused) {
    Complain(state_->Text());
    return;
  }
  ShowListing();
}

void FileOpenDialog::ShowListing() {
  ShowDirectory();
  FillList(Control(kFileListId), state_->Listing().Files(), EntryKind::File);
  FillList(Control(kDirectoryListId), state_->DirectoryEntries(), EntryKind::Directory);
  ShowName(state_->Pattern(), NameFocus::SelectAndFocus);
}

// A path too long for its line gives way at its start, so that the directory's own name stays
// in view. It is measured in the line's own device context, as the line draws it.
void FileOpenDialog::ShowDirectory() {
  HWND line = Control(kDirectoryStaticId);
  RECT area;
  GetClientRect(line, &area);
  HDC dc = GetDC(line);
  PathShortener shortener([dc](std::string_view text) {
    return static_cast<int>(LOWORD(GetTextExtent(dc, text.data(), static_cast<INT>(text.size()))));
  });
  std::string shown = shortener.Fit(state_->Directory(), area.right - area.left);
  ReleaseDC(line, dc);
  SetWindowText(line, shown.c_str());
}

void FileOpenDialog::ShowName(const std::string& name, NameFocus focus) {
  SetDlgItemText(Handle(), kNameEditId, name.c_str());
  if (focus == NameFocus::SelectAndFocus) {
    SelectName();
  }
}

void FileOpenDialog::Submit(const std::string& text) {
  switch (state_->Submit(text)) {
    case FileOpenState::Outcome::Listed:
      ShowListing();
      return;
    case FileOpenState::Outcome::Refused:
      Complain(state_->Text());
      return;
    case FileOpenState::Outcome::Chosen:
      // Asked before the copy, so the caller's buffer keeps its old text when the dialog may not
      // close.
      if (CanClose()) {
        // The state refused every path that does not fit, so this copy is never cut.
        std::memcpy(nameBuffer_.data(), state_->Text().c_str(), state_->Text().size() + 1);
        EndWith(1);
      }
      return;
  }
}

void FileOpenDialog::Complain(const std::string& reason) {
  MessageBox(Handle(), reason.c_str(), "Open", MB_OK | MB_ICONEXCLAMATION);
  // The text stays for mending, selected, so that typing anew replaces it.
  SelectName();
}

void FileOpenDialog::SelectName() {
  // Start 0 and end 65535 are packed into one parameter; the end lies far beyond a short name, so
  // the whole text is selected.
  SendDlgItemMessage(Handle(), kNameEditId, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
  SetFocus(Control(kNameEditId));
}

std::string FileOpenDialog::ControlText(INT id) const {
  HWND control = Control(id);
  // The extra byte is for the terminator: "*.pas" has length 5, is read into 6 bytes, and is cut
  // back to the 5 that GetWindowText reports.
  std::string text(static_cast<size_t>(GetWindowTextLength(control)) + 1, '\0');
  INT length = GetWindowText(control, text.data(), static_cast<INT>(text.size()));
  text.resize(static_cast<size_t>(length));
  return text;
}

std::string FileOpenDialog::ListSelection(INT id) const {
  HWND list = Control(id);
  LRESULT index = SendMessage(list, LB_GETCURSEL, 0, 0);
  // The list answers a negative number when nothing is selected; callers take the empty string as
  // nothing to do.
  if (index < 0) {
    return std::string();
  }
  LRESULT length = SendMessage(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length < 0) {
    return std::string();
  }
  std::string text(static_cast<size_t>(length) + 1, '\0');
  SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(index), PointerParameter(text.data()));
  text.resize(std::strlen(text.c_str()));
  return text;
}

}  // namespace desk16
