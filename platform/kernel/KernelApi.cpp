// The kernel's functions as programs call them; the work is done by the classes beside this.
#include <algorithm>
#include <limits>
#include <string_view>
#include <vector>

#include "platform/api/kernel.h"
#include "platform/kernel/Diagnostic.h"
#include "platform/kernel/OutputBuffer.h"
#include "platform/kernel/PrintFormatter.h"
#include "platform/kernel/ProfileStore.h"

namespace {

// Passing this name as the file is all that sets the three Profile calls at the end apart from
// their Private counterparts.
constexpr LPCSTR kWindowsProfile = "WIN.INI";

// Clamps instead of wrapping, so a huge count cannot come back negative.
INT Count(size_t count) {
  return static_cast<INT>(std::min<size_t>(count, std::numeric_limits<INT>::max()));
}

// A negative size must become 0 here, since a plain cast to size_t would make it an enormous
// capacity.
size_t Capacity(INT size) {
  return size > 0 ? static_cast<size_t>(size) : 0;
}

// A NUL inside a value or name ends it, as it would for anyone reading the copy.
std::string_view UpToNul(std::string_view text) {
  return text.substr(0, text.find('\0'));
}

// Cut at a NUL, a name would otherwise read as two names of the list.
INT CopyNames(desk16::OutputBuffer& output, std::vector<std::string_view> names) {
  // Only the views are shortened, in this function's own vector. A name that starts with a NUL
  // becomes empty, and CopyList skips it.
  std::transform(names.begin(), names.end(), names.begin(), UpToNul);
  return Count(output.CopyList(names));
}

// Leading decimal digits, in 16-bit arithmetic as the window system's was; anything else is 0.
UINT ParseNumber(std::string_view text) {
  UINT number = 0;
  for (char character : text) {
    // Stops at the first other character, so "12px" reads as 12, and "-5" or a leading blank reads
    // as 0.
    if (character < '0' || character > '9') {
      break;
    }
    number = static_cast<UINT>(number * 10 + static_cast<UINT>(character - '0'));
  }
  return number;
}

}  // namespace

INT wvsprintf(LPSTR output, size_t outputSize, LPCSTR format,
              std::span<const PrintArgument> arguments) {
  desk16::OutputBuffer buffer(output, outputSize);
  // A null format still leaves an empty, terminated string when there is room for the terminator.
  if (format == nullptr || outputSize == 0) {
    return Count(buffer.Copy({}));
  }
  // The text is complete before output is written, so an argument may point into output. The size
  // passed on only stops the work early; the exact cut, between characters, is made by Copy.
  std::string text = desk16::PrintFormatter(arguments, outputSize).Format(format);
  return Count(buffer.Copy(text));
}

LPSTR lstrcpyn(LPSTR destination, LPCSTR source, INT maxLength) {
  // maxLength counts the terminator, so 5 stores at most four bytes of text. A null source copies
  // as an empty string, and source may overlap destination.
  desk16::OutputBuffer(destination, Capacity(maxLength)).Copy(source != nullptr ? source : "");
  return destination;
}

INT GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, INT size,
                            LPCSTR file) {
  desk16::OutputBuffer output(buffer, Capacity(size));
  auto profile = desk16::ProfileStore::Current().Read(file != nullptr ? file : "");
  if (section == nullptr) {
    return CopyNames(output, profile->SectionNames());
  }
  if (key == nullptr) {
    return CopyNames(output, profile->KeyNames(section));
  }
  std::optional<std::string_view> value = profile->Value(section, key);
  if (!value) {
    return Count(output.Copy(defaultValue != nullptr ? defaultValue : ""));
  }
  return Count(output.Copy(UpToNul(*value)));
}

UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR file) {
  if (section == nullptr || key == nullptr) {
    return static_cast<UINT>(defaultValue);
  }
  auto profile = desk16::ProfileStore::Current().Read(file != nullptr ? file : "");
  std::optional<std::string_view> value = profile->Value(section, key);
  return value ? ParseNumber(*value) : static_cast<UINT>(defaultValue);
}

BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file) {
  std::string_view fileName = file != nullptr ? file : "";
  if (section == nullptr) {
    // All null asked the window system to flush its cache. Our writes are held back only inside
    // a group, whose point is that they land together at its end, so there is nothing to do.
    if (key == nullptr && value == nullptr) {
      return TRUE;
    }
    desk16::Diagnostic::Report("refused to write " + desk16::Diagnostic::Quoted(fileName) +
                               ": no section named");
    return FALSE;
  }
  desk16::ProfileStore& store = desk16::ProfileStore::Current();
  if (key == nullptr) {
    return store.Write(desk16::ProfileChange::DeleteSection(section), fileName) ? TRUE : FALSE;
  }
  if (value == nullptr) {
    return store.Write(desk16::ProfileChange::DeleteKey(section, key), fileName) ? TRUE : FALSE;
  }
  return store.Write(desk16::ProfileChange::SetValue(section, key, value), fileName) ? TRUE : FALSE;
}

INT GetProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, INT size) {
  return GetPrivateProfileString(section, key, defaultValue, buffer, size, kWindowsProfile);
}

UINT GetProfileInt(LPCSTR section, LPCSTR key, INT defaultValue) {
  return GetPrivateProfileInt(section, key, defaultValue, kWindowsProfile);
}

BOOL WriteProfileString(LPCSTR section, LPCSTR key, LPCSTR value) {
  return WritePrivateProfileString(section, key, value, kWindowsProfile);
}
