// One run of RFL Test as a user starts it headless: a directory of its own to work in (the File
// Open dialog lists it), a system directory holding test.ini, and a script to drive it.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "ProgramOutcome.h"

namespace desk16::testing {

class RflSession {
 public:
  RflSession();
  RflSession(const RflSession&) = delete;
  RflSession& operator=(const RflSession&) = delete;
  ~RflSession();

  const std::filesystem::path& Directory() const { return directory_; }
  std::string PathOf(const std::string& name) const { return directory_ / name; }
  // text with every "{dir}" replaced by the working directory.
  std::string Expand(const std::string& text) const;

  // test.ini in the system directory; nothing when there is none.
  std::optional<std::string> Profile() const;
  void WriteProfile(const std::string& bytes) const;

  // Runs the program on script (expanded), headless, in the working directory.
  Outcome Run(const std::string& script,
              const std::map<std::string, std::string>& environment = {}) const;
  // Another program built on RFL Test's windows, the same way.
  Outcome RunProgram(const std::string& program, const std::string& script,
                     const std::map<std::string, std::string>& environment = {}) const;
  // RFL Test with the arguments given instead of a script of the session's own.
  Outcome RunWith(std::vector<std::string> arguments,
                  const std::map<std::string, std::string>& environment = {}) const;

 private:
  Outcome Start(const std::string& program, std::vector<std::string> arguments,
                const std::map<std::string, std::string>& environment) const;

  std::filesystem::path directory_;
};

// The bytes SaveToProfile leaves for these names, newest first, with empty slots up to five, in
// a file whose lines end in lineEnd.
std::string ProfileText(const std::vector<std::string>& names, const std::string& lineEnd = "\r\n");
// What `dump menu` prints for the File menu with these names in its recent-files block.
std::string FileMenuDump(const std::vector<std::string>& names);

// One line of `dump windows`.
struct WindowLine {
  int depth = 0;
  std::string className;
  int rect[4] = {};
  int client[4] = {};
  std::string flags;  // " visible active", as printed
  std::string text;
};
// Every window line of output, in order; a later dump's lines follow an earlier one's.
std::vector<WindowLine> ParseWindows(const std::string& output);
// The lines of the last dump that holds a window of className, or nothing.
std::optional<WindowLine> LastWindowOfClass(const std::string& output,
                                            const std::string& className);

// How often piece occurs in text.
size_t Occurrences(const std::string& text, const std::string& piece);

}  // namespace desk16::testing
