#include "platform/kernel/ProfileEditor.h"

#include "platform/kernel/ProfileText.h"

namespace desk16 {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::optional<std::string> ProfileEditor::Apply(const ProfileChange& change) const {
  const ProfileSection* section = index_.FindSection(text_, change.Section());
  if (change.DeletesSection()) {
    if (section == nullptr) {
      return std::nullopt;
    }
    return Splice(section->header.start, section->end, "");
  }
  if (change.DeletesKey()) {
    const ProfileKey* key =
        section != nullptr ? index_.FindKey(text_, *section, change.Key()) : nullptr;
    if (key == nullptr) {
      return std::nullopt;
    }
    return Splice(key->line.start, key->line.next, "");
  }
  return SetValue(change);
}

std::optional<std::string> ProfileEditor::SetValue(const ProfileChange& change) const {
  std::string value = change.EncodedValue();
  const ProfileSection* section = index_.FindSection(text_, change.Section());
  std::string newLine = std::string(change.Key()) + "=" + value;
  if (section == nullptr) {
    return AppendSection(change, newLine);
  }
  const ProfileKey* key = index_.FindKey(text_, *section, change.Key());
  if (key == nullptr) {
    return InsertKey(*section, newLine);
  }
  // The key's own spelling and the blanks around '=' are the user's; only the value changes.
  std::string_view oldValue =
      text_.substr(key->rawValueStart, key->line.contentEnd - key->rawValueStart);
  if (oldValue == value) {
    return std::nullopt;
  }
  return Splice(key->rawValueStart, key->line.contentEnd, value);
}

std::string ProfileEditor::InsertKey(const ProfileSection& section,
                                     std::string_view newLine) const {
  auto keys = index_.Keys(section);
  const ProfileLine& after = keys.empty() ? section.header : keys.back().line;
  std::string inserted;
  if (after.HasLineEnding()) {
    inserted.append(newLine).append(Newline());
  } else {
    // The line we follow ends the file without a line ending; so does the new one.
    inserted.append(Newline()).append(newLine);
  }
  return Splice(after.next, after.next, inserted);
}

std::string ProfileEditor::AppendSection(const ProfileChange& change,
                                         std::string_view newLine) const {
  std::string appended;
  std::string_view body = text_.substr(text_.starts_with(kByteOrderMark) ? 3 : 0);
  if (!body.empty()) {
    if (!body.ends_with('\n')) {
      appended.append(Newline());
    }
    std::string_view lastLine = body.substr(0, body.size() - (body.ends_with('\n') ? 1 : 0));
    lastLine = lastLine.substr(lastLine.rfind('\n') + 1);
    if (!lastLine.empty() && lastLine != "\r") {
      appended.append(Newline());
    }
  }
  appended.append("[").append(change.Section()).append("]").append(Newline());
  appended.append(newLine).append(Newline());
  return Splice(text_.size(), text_.size(), appended);
}

std::string ProfileEditor::Splice(size_t start, size_t end, std::string_view replacement) const {
  std::string result;
  result.reserve(text_.size() - (end - start) + replacement.size());
  result.append(text_.substr(0, start));
  result.append(replacement);
  result.append(text_.substr(end));
  return result;
}

std::string_view ProfileEditor::Newline() const {
  return index_.Ending() == LineEnding::CrLf ? "\r\n" : "\n";
}

}  // namespace desk16
