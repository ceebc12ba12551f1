/*
 * Holds one requested write as views, checks it, and encodes its value for the file. The three
 * factories differ only in which parts they leave out: no key means the section goes, a key
 * without a value means the key goes. Nothing is copied, so the caller's strings must outlive the
 * change. Problem must answer nothing before the change is applied.
 */
#include "platform/kernel/ProfileChange.h"

#include "platform/kernel/ProfileText.h"

namespace desk16 {
namespace {

bool BreaksLine(std::string_view text) {
  // The explicit length of 3 keeps the NUL in the set; a plain literal would end before it.
  return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

}  // namespace

// The names are trimmed but the value is not, so that EncodedValue can still see its outer blanks.
ProfileChange::ProfileChange(std::string_view section, std::optional<std::string_view> key,
                             std::optional<std::string_view> value)
    : section_(ProfileText::Trim(section)),
      value_(value),
      givenSection_(section),
      givenKey_(key.value_or(std::string_view())) {
  if (key.has_value()) {
    key_ = ProfileText::Trim(*key);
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

std::optional<std::string> ProfileChange::Problem() const {
  if (BreaksLine(givenSection_)) {
    return "the section name holds a line break or NUL";
  }
  if (section_.find(']') != std::string_view::npos) {
    return "the section name holds ']'";
  }
  // This return must come before the key checks, which dereference key_.
  if (DeletesSection()) {
    return std::nullopt;
  }
  if (BreaksLine(givenKey_)) {
    return "the key name holds a line break or NUL";
  }
  // The test for an empty key also guards the front() call below.
  if (key_->empty()) {
    return "the key name is empty";
  }
  if (key_->find('=') != std::string_view::npos) {
    return "the key name holds '='";
  }
  if (key_->front() == '[' || key_->front() == ';') {
    return "the key name starts with '[' or ';'";
  }
  if (value_.has_value() && BreaksLine(*value_)) {
    return "the value holds a line break or NUL";
  }
  return std::nullopt;
}

// Inner quotes are not escaped; one more pair goes around the whole. A value of a blank and x
// becomes " x", and "x" with its own quotes becomes ""x"".
std::string ProfileChange::EncodedValue() const {
  std::string_view value = value_.value_or(std::string_view());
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
