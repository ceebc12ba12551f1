// A hand-edited profile and one write to it: parsing any bytes is safe, and the write changes
// what its own key reads and nothing else, whatever the file held.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/kernel/ProfileChange.h"
#include "platform/kernel/ProfileEditor.h"
#include "platform/kernel/ProfileParser.h"
#include "platform/kernel/ProfileSnapshot.h"
#include "platform/kernel/ProfileText.h"

namespace desk16 {
namespace {

// Input: an operation byte, three length bytes, then section, key and value of the change,
// and the rest is the file.
struct FuzzInput {
  uint8_t operation = 0;
  std::string_view section;
  std::string_view key;
  std::string_view value;
  std::string_view file;
};

std::string_view Take(std::string_view& rest, uint8_t length) {
  std::string_view taken = rest.substr(0, length);
  rest.remove_prefix(taken.size());
  return taken;
}

FuzzInput Split(std::string_view data) {
  FuzzInput input;
  if (data.size() < 4) {
    input.file = data;
    return input;
  }
  input.operation = static_cast<uint8_t>(data[0]);
  auto sizes = data.substr(1, 3);
  std::string_view rest = data.substr(4);
  input.section = Take(rest, static_cast<uint8_t>(sizes[0]) % 16);
  input.key = Take(rest, static_cast<uint8_t>(sizes[1]) % 16);
  input.value = Take(rest, static_cast<uint8_t>(sizes[2]) % 32);
  input.file = rest;
  return input;
}

ProfileChange MakeChange(const FuzzInput& input) {
  switch (input.operation % 4) {
    case 0:
      return ProfileChange::DeleteSection(input.section);
    case 1:
      return ProfileChange::DeleteKey(input.section, input.key);
    default:
      return ProfileChange::SetValue(input.section, input.key, input.value);
  }
}

bool Touches(const ProfileChange& change, std::string_view section, std::string_view key) {
  return ProfileText::NamesMatch(section, change.Section()) &&
         (change.DeletesSection() || ProfileText::NamesMatch(key, change.Key()));
}

void Check(bool condition) {
  if (!condition) {
    std::abort();
  }
}

void CheckWrite(std::string_view file, const ProfileChange& change) {
  std::string before(file);
  ProfileSnapshot old(before);
  std::string after = ProfileEditor(old.Bytes(), old.Index()).Apply(change).value_or(before);
  ProfileSnapshot now(after);
  std::optional<std::string_view> written = now.Value(change.Section(), change.Key());
  if (change.DeletesSection()) {
    Check(now.KeyNames(change.Section()).empty());
  } else if (change.DeletesKey()) {
    Check(!written.has_value());
  } else {
    Check(written == change.Value());
  }
  for (std::string_view section : old.SectionNames()) {
    for (std::string_view key : old.KeyNames(section)) {
      if (!Touches(change, section, key)) {
        Check(now.Value(section, key) == old.Value(section, key));
      }
    }
  }
}

}  // namespace
}  // namespace desk16

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace desk16;
  FuzzInput input = Split(std::string_view(reinterpret_cast<const char*>(data), size));
  ProfileChange change = MakeChange(input);
  if (change.Problem()) {
    ProfileSnapshot snapshot{std::string(input.file)};
    return 0;  // refused; parsing the file alone must still be safe
  }
  CheckWrite(input.file, change);
  return 0;
}
