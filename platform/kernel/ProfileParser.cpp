#include "platform/kernel/ProfileParser.h"

#include <algorithm>

#include "platform/kernel/ProfileLineScanner.h"
#include "platform/kernel/ProfileText.h"

namespace desk16 {
namespace {

constexpr size_t kMaxReservedKeys = 1 << 16;

LineEnding DetectEnding(std::string_view text) {
  size_t newline = text.find('\n');
  return newline != std::string_view::npos && newline > 0 && text[newline - 1] == '\r'
             ? LineEnding::CrLf
             : LineEnding::Lf;
}

std::string_view Span(std::string_view text, size_t start, size_t end) {
  return std::string_view(text.data() + start, end - start);
}

}  // namespace

ProfileIndex ProfileParser::Parse(std::string_view text, ProfileIndex spare) {
  ProfileIndex index = std::move(spare);
  index.sections_.clear();
  index.keys_.clear();
  index.lastLine_.reset();
  index.ending_ = DetectEnding(text);
  // Growing the key list step by step costs more than the scan itself on large files; typical
  // key lines are longer than this guess, so it rarely needs to grow. The cap keeps a huge file
  // of long lines from reserving far more than it will use.
  index.keys_.reserve(std::min<size_t>(text.size() / 32, kMaxReservedKeys));
  size_t position =
      text.starts_with(ProfileText::kByteOrderMark) ? ProfileText::kByteOrderMark.size() : 0;
  ProfileLine line;
  ProfileLineScanner::Scan(
      text, position, [&](size_t start, size_t equals, size_t end, size_t next) {
        // A CR before the LF belongs to the ending, as does a lone CR that ends the bytes.
        size_t contentEnd = end > start && text[end - 1] == '\r' ? end - 1 : end;
        line = {static_cast<uint32_t>(start), static_cast<uint32_t>(contentEnd),
                static_cast<uint32_t>(next)};
        ParseLine(text, line, equals, index);
      });
  if (line.next > 0) {
    index.lastLine_ = line;
  }
  CloseSection(index, static_cast<uint32_t>(text.size()));
  return index;
}

// A section's keys are the ones added since its header; it ends where the next one starts.
void ProfileParser::CloseSection(ProfileIndex& index, uint32_t end) {
  if (!index.sections_.empty()) {
    ProfileSection& section = index.sections_.back();
    section.end = end;
    section.keyCount = static_cast<uint32_t>(index.keys_.size()) - section.firstKey;
  }
}

void ProfileParser::ParseLine(std::string_view text, const ProfileLine& line, size_t equals,
                              ProfileIndex& index) {
  size_t first = line.start;
  while (first < line.contentEnd && ProfileText::IsBlank(text[first])) {
    ++first;
  }
  if (first == line.contentEnd || text[first] == ';') {
    return;
  }
  if (text[first] == '[') {
    AddSection(text, line, first, index);
    return;
  }
  // Keys before the first section belong to none.
  if (equals != ProfileLineScanner::kNone && !index.sections_.empty()) {
    AddKey(text, line, first, equals, index);
  }
}

// A '[' line without a closing ']' opens nothing; it is an unknown line, never a key.
void ProfileParser::AddSection(std::string_view text, const ProfileLine& line, size_t open,
                               ProfileIndex& index) {
  std::string_view rest = Span(text, open + 1, line.contentEnd);
  size_t close = rest.find(']');
  if (close == std::string_view::npos) {
    return;
  }
  std::string_view name = ProfileText::Trim(rest.substr(0, close));
  CloseSection(index, line.start);
  ProfileSection section;
  section.header = line;
  section.nameStart = static_cast<uint32_t>(name.data() - text.data());
  section.nameLength = static_cast<uint32_t>(name.size());
  section.firstKey = static_cast<uint32_t>(index.keys_.size());
  index.sections_.push_back(section);
}

void ProfileParser::AddKey(std::string_view text, const ProfileLine& line, size_t first,
                           size_t equals, ProfileIndex& index) {
  // Positions come from the scan itself, so the views need no bounds checks; the blanks before
  // first are skipped already.
  std::string_view name = ProfileText::TrimEnd(Span(text, first, equals));
  if (name.empty()) {
    return;
  }
  std::string_view rawValue = ProfileText::Trim(Span(text, equals + 1, line.contentEnd));
  std::string_view value = ProfileText::Unquote(rawValue);
  ProfileKey key;
  key.line = line;
  key.nameStart = static_cast<uint32_t>(name.data() - text.data());
  key.nameLength = static_cast<uint32_t>(name.size());
  // An empty value has no position of its own; it starts right after the '='.
  key.rawValueStart =
      static_cast<uint32_t>(rawValue.empty() ? equals + 1 : rawValue.data() - text.data());
  key.valueStart =
      static_cast<uint32_t>(value.empty() ? key.rawValueStart : value.data() - text.data());
  key.valueLength = static_cast<uint32_t>(value.size());
  index.keys_.push_back(key);
}

}  // namespace desk16
