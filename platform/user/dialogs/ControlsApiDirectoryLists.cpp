// The dialogs' directory lists: DlgDirList fills a list box with what a path pattern names and
// moves into its directory; DlgDirSelect reads the choice back.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "platform/api/controls.h"
#include "platform/kernel/OutputBuffer.h"
#include "platform/user/controls/DirectoryListReader.h"
#include "platform/user/controls/ListBoxControl.h"
#include "platform/user/controls/PathPattern.h"

using desk16::DirectoryListReader;
using desk16::EntryKind;
using desk16::ListBoxControl;
using desk16::ListBoxItem;
using desk16::OutputBuffer;
using desk16::PathPattern;
using desk16::WildcardPattern;

namespace {

HWND ListBoxOf(HWND dialog, INT listId) {
  HWND list = GetDlgItem(dialog, listId);
  char className[16] = {};
  if (!list || GetClassName(list, className, sizeof className) == 0 ||
      std::strcmp(className, ListBoxControl::kClassName) != 0) {
    return HWND();
  }
  return list;
}

std::string CurrentDirectory() {
  std::vector<char> buffer(256);
  while (getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) {
      return {};
    }
    buffer.resize(buffer.size() * 2);
  }
  return buffer.data();
}

std::string ItemText(HWND list, INT index) {
  LRESULT length = SendMessage(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length < 0) {
    return {};
  }
  std::string text(static_cast<size_t>(length) + 1, '\0');
  SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(index), PointerParameter(text.data()));
  text.resize(static_cast<size_t>(length));
  return text;
}

// "[name]" is a directory unless the list knows the item is a file.
bool IsBracketed(const std::string& text) {
  return text.size() >= 2 && text.front() == '[' && text.back() == ']';
}

}  // namespace

INT DlgDirList(HWND dialog, LPSTR pathSpec, size_t pathSpecSize, INT listId, INT staticId,
               UINT attributes) {
  if (pathSpec == nullptr || pathSpecSize == 0) {
    return FALSE;
  }
  HWND list = listId != 0 ? ListBoxOf(dialog, listId) : HWND();
  if (listId != 0 && !list) {
    return FALSE;
  }
  // 1. Read the directory before anything changes, so a failure leaves all as it was.
  std::string pathPattern(pathSpec, strnlen(pathSpec, pathSpecSize));
  PathPattern split = PathPattern::Split(pathPattern);
  if (!WildcardPattern::HasWildcard(split.pattern)) {
    return FALSE;
  }
  auto listed =
      DirectoryListReader::Read(split.directory, WildcardPattern(split.pattern), attributes);
  if (!listed) {
    return FALSE;
  }
  // 2. Move into it, as the platform did.
  if (!split.directory.empty() && chdir(split.directory.c_str()) != 0) {
    return FALSE;
  }
  // 3. Show the list and the directory; the path pattern keeps only its pattern.
  if (list) {
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    SendMessage(list, ListBoxControl::kAddItems, 0, PointerParameter(&*listed));
  }
  if (HWND path = staticId != 0 ? GetDlgItem(dialog, staticId) : HWND()) {
    SetWindowText(path, CurrentDirectory().c_str());
  }
  OutputBuffer(pathSpec, pathSpecSize).Copy(split.pattern);
  return TRUE;
}

BOOL DlgDirSelect(HWND dialog, LPSTR buffer, size_t bufferSize, INT listId) {
  OutputBuffer(buffer, bufferSize).Copy("");
  HWND list = ListBoxOf(dialog, listId);
  LRESULT selected = list ? SendMessage(list, LB_GETCURSEL, 0, 0) : LB_ERR;
  if (selected < 0) {
    return FALSE;
  }
  auto index = static_cast<INT>(selected);
  std::string text = ItemText(list, index);
  LRESULT kind = SendMessage(list, ListBoxControl::kGetItemKind, static_cast<WPARAM>(index), 0);
  bool directory = kind == static_cast<LRESULT>(EntryKind::Directory) ||
                   (kind == static_cast<LRESULT>(EntryKind::Text) && IsBracketed(text));
  if (directory) {
    text = text.substr(1, text.size() - 2) + "/";
  }
  // A name cut short would name another file: it goes whole or not at all.
  if (buffer == nullptr || text.size() >= bufferSize) {
    return FALSE;
  }
  OutputBuffer(buffer, bufferSize).Copy(text);
  return directory ? TRUE : FALSE;
}
