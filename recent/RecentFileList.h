// The recent-files list: the names of the files opened last, newest first, shown as numbered
// commands above the last item of a drop-down menu and kept in a profile file between runs.
#pragma once

#include <cstddef>
#include <string>

#include "platform/api/types.h"
#include "platform/framework/OrderedCollection.h"
#include "recent/RecentFileItem.h"

// Command id of entry 0; entry i answers to CM_RECENTFILE + i.
inline constexpr UINT CM_RECENTFILE = 5000;

class RecentFileList : public desk16::OrderedCollection {
 public:
  // The list's limits and its menu bookkeeping are shared by every list in the program (one list
  // is in use at a time); they outlive each list.
  static inline INT MaxFiles = 5;          // the most entries kept: 1..9
  static inline HWND MDIClient = nullptr;  // an MDI client window whose maximized child moves
                                           // the block to the second drop-down, or none
  static inline INT FileCount = 0;         // entries in the list
  static inline INT MenuCount = 0;         // entries shown in the menu
  static inline const char* DefaultIniFile = "WIN.INI";
  static inline const char* DefaultSection = "files";

  // Longest name the list is fed: the longest value a profile read delivers.
  static constexpr size_t kMaxNameLength = 143;
  // Names are read back into buffers of this size.
  static constexpr size_t kNameBufferSize = 146;

  // A non-zero mdiClient replaces the shared MDIClient; maxFiles is clamped to 1..9.
  RecentFileList(HWND mdiClient, INT maxFiles);
  ~RecentFileList() override;

  // Puts name at the front, then updates the menu of window. It drops the first entry that
  // contains name and any entry equal to it, or, when none contains it and the list is full, the
  // oldest entry. An empty name changes nothing.
  virtual void AddFile(HWND window, const char* name);
  // Drops the first entry containing name; updates the menu only when one was dropped.
  virtual void RemoveFile(HWND window, const char* name);
  // Copies the name bound to command into buffer (bufferSize bytes), cut to fit; true when the
  // copy is not empty.
  virtual BOOL GetEntryName(UINT command, char* buffer, size_t bufferSize);
  // Inserts the whole block into a menu that holds none.
  virtual void BuildMenu(HWND window);
  // Brings the block in the menu of window in line with the list.
  virtual void UpdateMenu(HWND window);
  // Adds the names stored under File1..FileN (N = MaxFiles), File1 ending up first. Empty file
  // or section names mean DefaultIniFile and DefaultSection.
  virtual void LoadFromProfile(HWND window, const char* file, const char* section);
  // Writes every slot File1..FileN, an empty value for a slot without an entry.
  virtual void SaveToProfile(const char* file, const char* section);

  template <size_t N>
  BOOL GetEntryName(UINT command, char (&buffer)[N]) {
    return GetEntryName(command, buffer, N);
  }

 private:
  bool ExtractMatch(const char* name);
  INT ExtractEqual(const char* name);
  const char* EntryName(INT index);
  HMENU BlockMenu(HWND window);
  std::string EntryLabel(INT index);
  void ReleaseEntries();
};
