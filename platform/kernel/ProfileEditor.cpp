#include "platform/kernel/ProfileEditor.h"

#include "platform/kernel/ProfileParser.h"
#include "platform/kernel/ProfileText.h"

namespace desk16 {

std::optional<std::string> ProfileEditor::Apply(const ProfileChange& change) const {
  std::string result;
  if (!ApplyInto(change, result)) {
    return std::nullopt;
  }
  return result;
}

bool ProfileEditor::ApplyInto(const ProfileChange& change, std::string& result) const {
  result.clear();
  if (change.DeletesSection()) {
    return DeleteSection(change.Section(), result);
  }
  if (change.DeletesKey()) {
    return DeleteKey(change.Section(), change.Key(), result);
  }
  return SetValue(change, result);
}

bool ProfileEditor::ApplyInOrder(std::string& bytes, std::span<const ProfileChange> changes,
                                 ProfileIndex& index, std::string& scratch) {
  bool changed = false;
  bool indexed = false;
  for (const ProfileChange& change : changes) {
    if (!indexed) {
      index = ProfileParser::Parse(bytes, std::move(index));
      indexed = true;
    }
    // The edit is built in scratch; the two buffers then trade places.
    if (ProfileEditor(bytes, index).ApplyInto(change, scratch)) {
      std::swap(bytes, scratch);
      changed = true;
      indexed = false;
    }
  }
  return changed;
}

// Every copy goes: a hand-edited file may repeat the section, and a copy left behind would come
// into view as soon as the first one is gone.
bool ProfileEditor::DeleteSection(std::string_view name, std::string& result) const {
  std::vector<Range> removed;
  for (const ProfileSection& section : index_.Sections()) {
    if (ProfileText::NamesMatch(ProfileIndex::Name(text_, section), name)) {
      removed.push_back({section.header.start, section.end});
    }
  }
  return Remove(removed, result);
}

// Every copy of the key in the section that reads see, for the same reason.
bool ProfileEditor::DeleteKey(std::string_view sectionName, std::string_view name,
                              std::string& result) const {
  const ProfileSection* section = index_.FindSection(text_, sectionName);
  std::vector<Range> removed;
  if (section != nullptr) {
    for (const ProfileKey& key : index_.Keys(*section)) {
      if (ProfileText::NamesMatch(ProfileIndex::Name(text_, key), name)) {
        removed.push_back({key.line.start, key.line.next});
      }
    }
  }
  return Remove(removed, result);
}

bool ProfileEditor::SetValue(const ProfileChange& change, std::string& result) const {
  std::string value = change.EncodedValue();
  const ProfileSection* section = index_.FindSection(text_, change.Section());
  std::string newLine = std::string(change.Key()) + "=" + value;
  if (section == nullptr) {
    AppendSection(change, newLine, result);
    return true;
  }
  const ProfileKey* key = index_.FindKey(text_, *section, change.Key());
  if (key == nullptr) {
    InsertKey(*section, newLine, result);
    return true;
  }
  // A value that already reads back as asked keeps the user's way of writing it.
  if (ProfileIndex::Value(text_, *key) == change.Value()) {
    return false;
  }
  // The key's own spelling and the blanks around '=' are the user's; only the value changes.
  Splice(key->rawValueStart, key->line.contentEnd, value, result);
  return true;
}

void ProfileEditor::InsertKey(const ProfileSection& section, std::string_view newLine,
                              std::string& result) const {
  auto keys = index_.Keys(section);
  const ProfileLine& after = keys.empty() ? section.header : keys.back().line;
  std::string inserted;
  std::string_view completion = Completion(after);
  if (completion.empty()) {
    inserted.append(newLine).append(Newline());
  } else {
    // The line we follow ends the file without a whole line ending; so does the new one.
    inserted.append(completion).append(newLine);
  }
  Splice(after.next, after.next, inserted, result);
}

void ProfileEditor::AppendSection(const ProfileChange& change, std::string_view newLine,
                                  std::string& result) const {
  std::string appended;
  if (const std::optional<ProfileLine>& last = index_.LastLine()) {
    appended.append(Completion(*last));
    if (last->contentEnd > last->start) {
      appended.append(Newline());
    }
  }
  appended.append("[").append(change.Section()).append("]").append(Newline());
  appended.append(newLine).append(Newline());
  Splice(text_.size(), text_.size(), appended, result);
}

std::string_view ProfileEditor::Completion(const ProfileLine& line) const {
  std::string_view ending = text_.substr(line.contentEnd, line.next - line.contentEnd);
  if (ending.ends_with('\n')) {
    return {};
  }
  // A lone CR is a CRLF ending cut short: its LF completes it, whatever the file's style, so
  // that the CR never becomes part of the next line's text.
  return ending == "\r" ? "\n" : Newline();
}

void ProfileEditor::Splice(size_t start, size_t end, std::string_view replacement,
                           std::string& result) const {
  result.reserve(text_.size() - (end - start) + replacement.size());
  result.append(text_.substr(0, start));
  result.append(replacement);
  result.append(text_.substr(end));
}

bool ProfileEditor::Remove(const std::vector<Range>& ranges, std::string& result) const {
  if (ranges.empty()) {
    return false;
  }
  result.reserve(text_.size());
  size_t kept = 0;
  for (const Range& range : ranges) {
    result.append(text_.substr(kept, range.start - kept));
    kept = range.end;
  }
  result.append(text_.substr(kept));
  return true;
}

std::string_view ProfileEditor::Newline() const {
  return index_.Ending() == LineEnding::CrLf ? "\r\n" : "\n";
}

}  // namespace desk16
