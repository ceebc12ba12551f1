#include "platform/kernel/ProfileParser.h"

#include <algorithm>
#include <cstring>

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
  while (position < text.size()) {
    line = NextLine(text, position);
    ParseLine(text, line, index);
    position = line.next;
  }
  if (line.next > 0) {
    index.lastLine_ = line;
  }
  if (!index.sections_.empty()) {
    index.sections_.back().end = static_cast<uint32_t>(text.size());
  }
  return index;
}

ProfileLine ProfileParser::NextLine(std::string_view text, size_t start) {
  const char* begin = text.data() + start;
  auto* newline = static_cast<const char*>(std::memchr(begin, '\n', text.size() - start));
  size_t contentEnd = newline != nullptr ? static_cast<size_t>(newline - text.data()) : text.size();
  size_t next = newline != nullptr ? contentEnd + 1 : text.size();
  if (contentEnd > start && text[contentEnd - 1] == '\r') {
    --contentEnd;
  }
  return {static_cast<uint32_t>(start), static_cast<uint32_t>(contentEnd),
          static_cast<uint32_t>(next)};
}

void ProfileParser::ParseLine(std::string_view text, const ProfileLine& line, ProfileIndex& index) {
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
  if (index.sections_.empty()) {
    return;  // keys before the first section belong to none
  }
  const char* lineText = text.data() + first;
  auto* equals = static_cast<const char*>(std::memchr(lineText, '=', line.contentEnd - first));
  if (equals != nullptr) {
    AddKey(text, line, static_cast<size_t>(equals - text.data()), index);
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
  if (!index.sections_.empty()) {
    index.sections_.back().end = line.start;
  }
  ProfileSection section;
  section.header = line;
  section.nameStart = static_cast<uint32_t>(name.data() - text.data());
  section.nameLength = static_cast<uint32_t>(name.size());
  section.firstKey = static_cast<uint32_t>(index.keys_.size());
  index.sections_.push_back(section);
}

void ProfileParser::AddKey(std::string_view text, const ProfileLine& line, size_t equals,
                           ProfileIndex& index) {
  // Positions come from the scan itself, so the views need no bounds checks.
  std::string_view name = ProfileText::Trim(Span(text, line.start, equals));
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
  ++index.sections_.back().keyCount;
}

}  // namespace desk16
