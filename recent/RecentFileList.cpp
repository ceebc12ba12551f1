#include "recent/RecentFileList.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>

#include "platform/api/kernel.h"
#include "platform/api/menu.h"
#include "platform/api/messages.h"
#include "platform/api/user.h"

namespace {

constexpr INT kMostFiles = 9;
// "&9 " before a name whose every byte may be an ampersand written twice.
constexpr size_t kLabelSize = 3 + 2 * RecentFileList::kMaxNameLength + 1;
// Profile reads deliver at most this many bytes less one: the longest name the list keeps.
constexpr INT kProfileReadSize = RecentFileList::kMaxNameLength + 1;

UINT EntryId(INT index) {
  return CM_RECENTFILE + static_cast<UINT>(index);
}

INT ClampMaxFiles(INT maxFiles) {
  return std::clamp<INT>(maxFiles, 1, kMostFiles);
}

// An ampersand in a file name must show as itself, not mark the next letter as the mnemonic.
std::string DoubleAmpersands(const char* name) {
  std::string doubled;
  for (const char* at = name; *at != '\0'; ++at) {
    doubled += *at;
    if (*at == '&') {
      doubled += '&';
    }
  }
  return doubled;
}

std::string OrDefault(const char* name, const char* fallback) {
  return name != nullptr && *name != '\0' ? name : fallback;
}

// A line break in a name would end its profile line, so the profile refuses to store it. The
// content decides, never a failed write: a brief failure must not blank a valid name.
bool FitsOnProfileLine(const char* name) {
  return std::strpbrk(name, "\r\n") == nullptr;
}

void FormatSlotKey(char (&key)[8], INT slot) {
  wvsprintf(key, sizeof key, "File%d", {slot});
}

}  // namespace

RecentFileList::RecentFileList(HWND mdiClient, INT maxFiles)
    : OrderedCollection(ClampMaxFiles(maxFiles), 1) {
  if (mdiClient) {
    MDIClient = mdiClient;
  }
  MaxFiles = ClampMaxFiles(maxFiles);
}

RecentFileList::~RecentFileList() {
  ReleaseEntries();
}

// The shared count follows the entries, so a list made later does not index entries that are
// gone. MenuCount stays: the menu block is still there for a later list to take over.
void RecentFileList::ReleaseEntries() {
  INT released = Count();
  FreeAll();
  FileCount = static_cast<INT>(std::max(FileCount - released, 0));
}

void RecentFileList::AddFile(HWND window, const char* name) {
  if (name == nullptr || *name == '\0') {
    return;
  }
  // The copy comes first: name may be the very string of the entry it matches, which goes.
  auto entry = std::make_unique<RecentFileItem>(name);
  if (ExtractMatch(name)) {
    // The first match may be a longer name holding this one (a.pas.bak for a.pas); the very
    // name, listed behind it, goes too, so that no name is ever listed twice.
    FileCount = static_cast<INT>(FileCount - 1 - ExtractEqual(entry->GetName()));
  } else if (Count() >= MaxFiles) {
    AtFree(static_cast<INT>(Count() - 1));
    --FileCount;
  }
  AtInsert(0, std::move(entry));
  ++FileCount;
  UpdateMenu(window);
}

void RecentFileList::RemoveFile(HWND window, const char* name) {
  if (name == nullptr || !ExtractMatch(name)) {
    return;
  }
  --FileCount;
  UpdateMenu(window);
}

BOOL RecentFileList::GetEntryName(UINT command, char* buffer, size_t bufferSize) {
  // The distance from the first id is compared before it is narrowed: ids far past the block
  // would wrap to negative 16-bit indexes.
  int index = command - CM_RECENTFILE;
  const char* name = index >= 0 && index < FileCount ? EntryName(static_cast<INT>(index)) : "";
  if (buffer == nullptr || bufferSize == 0) {
    return FALSE;
  }
  // The buffer's size is narrowed to what a platform length holds; no name comes near it.
  auto capacity = static_cast<INT>(std::min<size_t>(bufferSize, std::numeric_limits<INT>::max()));
  return lstrcpyn(buffer, name, capacity)[0] != '\0' ? TRUE : FALSE;
}

void RecentFileList::BuildMenu(HWND window) {
  HMENU dropDown = BlockMenu(window);
  UINT position = static_cast<UINT>(GetMenuItemCount(dropDown) - 1);
  for (INT index = 0; index < FileCount; ++index) {
    InsertMenu(dropDown, position++, MF_BYPOSITION | MF_STRING, EntryId(index),
               EntryLabel(index).c_str());
  }
  if (FileCount > 0) {
    InsertMenu(dropDown, position, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
  }
  MenuCount = FileCount;
}

// Relabels every item shown, then adds or takes away items at the end of the block, so item
// ids stay bound to list positions.
void RecentFileList::UpdateMenu(HWND window) {
  HMENU dropDown = BlockMenu(window);
  UINT position = static_cast<UINT>(GetMenuItemCount(dropDown) - 1);
  for (INT index = 0; index < std::min(FileCount, MenuCount); ++index) {
    ModifyMenu(dropDown, EntryId(index), MF_BYCOMMAND | MF_STRING, EntryId(index),
               EntryLabel(index).c_str());
  }
  if (MenuCount < FileCount) {
    if (MenuCount == 0) {
      InsertMenu(dropDown, position, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
    } else {
      --position;
    }
    for (INT index = MenuCount; index < FileCount; ++index) {
      InsertMenu(dropDown, position++, MF_BYPOSITION | MF_STRING, EntryId(index),
                 EntryLabel(index).c_str());
    }
  } else {
    for (INT index = FileCount; index < MenuCount; ++index) {
      DeleteMenu(dropDown, EntryId(index), MF_BYCOMMAND);
    }
  }
  if (MenuCount > 0 && FileCount == 0) {
    DeleteMenu(dropDown, static_cast<UINT>(GetMenuItemCount(dropDown) - 2), MF_BYPOSITION);
  }
  MenuCount = FileCount;
  DrawMenuBar(window);
}

void RecentFileList::LoadFromProfile(HWND window, const char* file, const char* section) {
  std::string fileName = OrDefault(file, DefaultIniFile);
  std::string sectionName = OrDefault(section, DefaultSection);
  for (INT slot = MaxFiles; slot >= 1; --slot) {
    char key[8];
    FormatSlotKey(key, slot);
    char value[kNameBufferSize];
    GetPrivateProfileString(sectionName.c_str(), key, "", value, kProfileReadSize,
                            fileName.c_str());
    if (value[0] != '\0') {
      AddFile(window, value);
    }
  }
}

void RecentFileList::SaveToProfile(const char* file, const char* section) {
  std::string fileName = OrDefault(file, DefaultIniFile);
  std::string sectionName = OrDefault(section, DefaultSection);
  for (INT index = 0; index < MaxFiles; ++index) {
    char key[8];
    FormatSlotKey(key, static_cast<INT>(index + 1));
    char value[kNameBufferSize];
    // A slot whose name cannot be stored is written empty, so that the previous run's value
    // in it cannot return as a name the user had removed.
    const char* stored =
        GetEntryName(EntryId(index), value) && FitsOnProfileLine(value) ? value : "";
    WritePrivateProfileString(sectionName.c_str(), key, stored, fileName.c_str());
  }
}

// Takes the first entry whose name contains name out of the list and releases it.
bool RecentFileList::ExtractMatch(const char* name) {
  if (*name == '\0') {
    return false;
  }
  for (INT index = 0; index < Count(); ++index) {
    if (std::strstr(EntryName(index), name) != nullptr) {
      AtFree(index);
      return true;
    }
  }
  return false;
}

// Takes every entry whose name is exactly name out of the list; answers how many went.
INT RecentFileList::ExtractEqual(const char* name) {
  INT taken = 0;
  for (INT index = 0; index < Count();) {
    if (std::strcmp(EntryName(index), name) == 0) {
      AtFree(index);
      ++taken;
    } else {
      ++index;
    }
  }
  return taken;
}

const char* RecentFileList::EntryName(INT index) {
  auto* entry = dynamic_cast<RecentFileItem*>(At(index));
  return entry != nullptr ? entry->GetName() : "";
}

// The drop-down holding the block: the first, or the second while an MDI child is maximized
// (its system menu then takes the first place on the bar).
HMENU RecentFileList::BlockMenu(HWND window) {
  INT index = 0;
  if (MDIClient && MdiActiveIsMaximized(SendMessage(MDIClient, WM_MDIGETACTIVE, 0, 0))) {
    index = 1;
  }
  return GetSubMenu(GetMenu(window), index);
}

// "&N name", the number being the item's mnemonic.
std::string RecentFileList::EntryLabel(INT index) {
  char label[kLabelSize];
  std::string name = DoubleAmpersands(EntryName(index));
  wvsprintf(label, sizeof label, "&%d %s", {static_cast<INT>(index + 1), name.c_str()});
  return label;
}
