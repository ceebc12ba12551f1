/*
 * Gives an end-to-end test a temporary directory of its own, starts a test program in it as a
 * child process and turns the printed text into values a test can compare. Run and RunProgram
 * store their expanded script there, while RunWith passes the caller's arguments on; all three end
 * in Start, which sets the directories and the environment. The directory's name differs from
 * session to session, so expected texts carry {dir} until Expand fills it in. The free functions
 * need no session: they build the expected profile and menu texts and read window lines back out
 * of the output.
 */
#include "RflSession.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <sstream>

namespace desk16::testing {
namespace {

constexpr milliseconds kPatience(60000);
// ProfileText writes this many File lines however many names it is given.
constexpr int kSlots = 5;

// A file that cannot be opened reads as an empty string, so Profile checks that it exists first.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// Numbers that do not parse leave their elements as they were, which is zero in a new WindowLine.
void ReadRect(const std::string& text, int (&rect)[4]) {
  std::sscanf(text.c_str(), "%d,%d,%d,%d", &rect[0], &rect[1], &rect[2], &rect[3]);
}

// "  0x0007 class=SPOPUP rect=14,52,162,106 client=15,53,145,89 visible focus text=\"\"".
std::optional<WindowLine> ParseWindowLine(const std::string& line) {
  size_t indent = line.find_first_not_of(' ');
  if (indent == std::string::npos || line.compare(indent, 2, "0x") != 0) {
    return std::nullopt;
  }
  size_t classAt = line.find(" class=");
  size_t rectAt = line.find(" rect=");
  size_t clientAt = line.find(" client=");
  size_t textAt = line.find(" text=\"");
  if (classAt == std::string::npos || rectAt == std::string::npos ||
      clientAt == std::string::npos || textAt == std::string::npos) {
    return std::nullopt;
  }
  WindowLine window;
  // Two spaces of indent make one level, so the line above, with its two, has depth 1.
  window.depth = static_cast<int>(indent / 2);
  // The 7 is the length of " class=". In the line above " class=" is at 8 and " rect=" at 21,
  // which leaves 21 - 8 - 7 = 6 characters, SPOPUP.
  window.className = line.substr(classAt + 7, rectAt - classAt - 7);
  ReadRect(line.substr(rectAt + 6), window.rect);
  // The first space after the client numbers starts the flags. Without flags it is the space
  // before text=, so flagsAt equals textAt and flags comes out empty.
  size_t flagsAt = line.find(' ', clientAt + 8);
  ReadRect(line.substr(clientAt + 8, flagsAt - clientAt - 8), window.client);
  window.flags = line.substr(flagsAt, textAt - flagsAt);
  // Takes off the opening ` text="` and the closing quote, 7 + 1 characters; a quote inside the
  // title stays.
  window.text = line.substr(textAt + 7, line.size() - textAt - 8);
  return window;
}

}  // namespace

RflSession::RflSession() {
  std::string pattern = std::filesystem::temp_directory_path() / "rfl-e2e-XXXXXX";
  // mkdtemp replaces the X's in pattern itself, so the directory's name is known after this call.
  if (mkdtemp(pattern.data()) == nullptr) {
    ADD_FAILURE() << "cannot make a directory for the run";
  }
  directory_ = pattern;
  std::filesystem::create_directory(directory_ / "system");
}

RflSession::~RflSession() {
  // The error_code overload reports a failed removal here instead of throwing out of the
  // destructor.
  std::error_code ignored;
  std::filesystem::remove_all(directory_, ignored);
}

std::string RflSession::Expand(const std::string& text) const {
  std::string expanded = text;
  const std::string marker = "{dir}";
  for (size_t at = expanded.find(marker); at != std::string::npos; at = expanded.find(marker, at)) {
    expanded.replace(at, marker.size(), directory_.string());
    // Continues behind the inserted path, so the path itself is not searched for the marker.
    at += directory_.string().size();
  }
  return expanded;
}

std::optional<std::string> RflSession::Profile() const {
  std::filesystem::path path = directory_ / "system" / "test.ini";
  // Keeps a missing profile apart from an empty one, which tests of an unwritten profile compare.
  if (!std::filesystem::exists(path)) {
    return std::nullopt;
  }
  return ReadFile(path);
}

void RflSession::WriteProfile(const std::string& bytes) const {
  std::ofstream(directory_ / "system" / "test.ini", std::ios::binary) << Expand(bytes);
}

Outcome RflSession::Run(const std::string& script,
                        const std::map<std::string, std::string>& environment) const {
  return RunProgram(RFL_TEST_PROGRAM, script, environment);
}

Outcome RflSession::RunProgram(const std::string& program, const std::string& script,
                               const std::map<std::string, std::string>& environment) const {
  std::string path = PathOf("run.script");
  // The temporary stream closes at the end of this statement, so the script is complete on disk
  // before the program starts.
  std::ofstream(path, std::ios::binary) << Expand(script);
  return Start(program, {"--display=headless", "--script=" + path}, environment);
}

Outcome RflSession::RunWith(std::vector<std::string> arguments,
                            const std::map<std::string, std::string>& environment) const {
  return Start(RFL_TEST_PROGRAM, std::move(arguments), environment);
}

Outcome RflSession::Start(const std::string& program, std::vector<std::string> arguments,
                          const std::map<std::string, std::string>& environment) const {
  ChildProcess::Options options;
  options.arguments = {program};
  options.arguments.insert(options.arguments.end(), arguments.begin(), arguments.end());
  options.arguments.push_back("--system-dir=" + PathOf("system"));
  options.setEnvironment = environment;
  // Without these a run that names no display cannot pick up the one the tests are started from.
  options.unsetEnvironment = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
  options.workingDirectory = directory_;
  Outcome outcome;
  outcome.exitCode = ChildProcess::Run(options, kPatience, &outcome.output, &outcome.errors);
  return outcome;
}

// Two names a and b give File1=a and File2=b, then File3= to File5= with nothing after the sign;
// names past the fifth are left out.
std::string ProfileText(const std::vector<std::string>& names, const std::string& lineEnd) {
  std::string text = "[MyFiles]" + lineEnd;
  for (int slot = 1; slot <= kSlots; ++slot) {
    size_t index = static_cast<size_t>(slot - 1);
    text +=
        "File" + std::to_string(slot) + "=" + (index < names.size() ? names[index] : "") + lineEnd;
  }
  return text;
}

std::string FileMenuDump(const std::vector<std::string>& names) {
  std::string dump =
      "popup &File\n  101 &New\n  102 &Open...\n  103 &Save\n  104 Save &as...\n  ---\n"
      "  105 &Print...\n  106 Page se&tup...\n  107 P&rinter setup...\n  ---\n";
  // The command counts from 5000 and the mnemonic from 1, so the second name is item 5001 with &2.
  // The separator below belongs to this block and is absent when there are no names.
  for (size_t index = 0; index < names.size(); ++index) {
    dump += "  " + std::to_string(5000 + index) + " &" + std::to_string(index + 1) + " " +
            names[index] + "\n";
  }
  if (!names.empty()) {
    dump += "  ---\n";
  }
  return dump + "  108 E&xit\n";
}

std::vector<WindowLine> ParseWindows(const std::string& output) {
  std::vector<WindowLine> windows;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    if (std::optional<WindowLine> window = ParseWindowLine(line)) {
      windows.push_back(*window);
    }
  }
  return windows;
}

std::optional<WindowLine> LastWindowOfClass(const std::string& output,
                                            const std::string& className) {
  std::optional<WindowLine> found;
  for (const WindowLine& window : ParseWindows(output)) {
    if (window.className == className) {
      // Overwrites the earlier match, so the window's state in the latest dump is what remains.
      found = window;
    }
  }
  return found;
}

size_t Occurrences(const std::string& text, const std::string& piece) {
  size_t count = 0;
  // Moves on by one character, so overlapping finds count too: "aa" occurs twice in "aaa".
  for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) {
    ++count;
  }
  return count;
}

}  // namespace desk16::testing
