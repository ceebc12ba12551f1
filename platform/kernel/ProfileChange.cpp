#include "platform/kernel/ProfileChange.h"

#include "platform/kernel/ProfileText.h"

namespace desk16 {
namespace {

bool BreaksLine(std::string_view text) {
  // The explicit length of 3 keeps the NUL in the set; a plain literal would end before it.
  return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

}  // namespace

ProfileChange::ProfileChange(std::string_view section, std::optional<std::string_view> key,
                             std::optional<std::string_view> value)
    : section_(ProfileText::Trim(section)), problem_(FindProblem(section, key, value)) {
  if (key.has_value()) {
    key_ = std::string(ProfileText::Trim(*key));
  }
  if (value.has_value()) {
    value_ = std::string(*value);
  }
}

ProfileChange ProfileChange::SetValue(std::string_view section, std::string_view key,
                                      std::string_view value) {
  return ProfileChange(section, key, value);
}

ProfileChange ProfileChange::DeleteKey(std::string_view section, std::string_view key) {
  return ProfileChange(section, key, std::nullopt);
}

ProfileChange ProfileChange::DeleteSection(std::string_view section) {
  return ProfileChange(section, std::nullopt, std::nullopt);
}

std::optional<std::string> ProfileChange::FindProblem(std::string_view givenSection,
                                                      std::optional<std::string_view> givenKey,
                                                      std::optional<std::string_view> value) {
  if (BreaksLine(givenSection)) {
    return "the section name holds a line break or NUL";
  }
  if (givenSection.find(']') != std::string_view::npos) {
    return "the section name holds ']'";
  }
  if (!givenKey.has_value()) {
    return std::nullopt;
  }
  std::string_view key = ProfileText::Trim(*givenKey);
  if (BreaksLine(*givenKey)) {
    return "the key name holds a line break or NUL";
  }
  if (key.empty()) {
    return "the key name is empty";
  }
  if (key.find('=') != std::string_view::npos) {
    return "the key name holds '='";
  }
  if (key.front() == '[' || key.front() == ';') {
    return "the key name starts with '[' or ';'";
  }
  if (value.has_value() && BreaksLine(*value)) {
    return "the value holds a line break or NUL";
  }
  return std::nullopt;
}

std::string ProfileChange::EncodedValue() const {
  std::string_view value = Value();
  bool losesBlanks = ProfileText::Trim(value).size() != value.size();
  bool losesQuotes = ProfileText::Unquote(value).size() != value.size();
  if (!losesBlanks && !losesQuotes) {
    return std::string(value);
  }
  std::string encoded = "\"";
  encoded.append(value);
  encoded.push_back('"');
  return encoded;
}

}  // namespace desk16
