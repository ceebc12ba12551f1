// The window system's own directory, where a profile named without a directory lives.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace desk16 {

// Replaces the default (the --system-dir option); an empty directory restores the default.
void SetSystemDirectory(std::string directory);

// The directory set, else $XDG_CONFIG_HOME/desk16 (when that is an absolute path), else
// $HOME/.config/desk16, with the home directory taken from the user database when HOME is unset.
std::string SystemDirectory();

// Creates the system directory and any missing parents, owner-only, unless it exists. Only
// writes call this, so reading never leaves a directory behind. Answers why it failed, or
// nothing.
std::optional<std::string> CreateSystemDirectory();

// The path a profile file name denotes: a name without '/' names a file in the system
// directory; any other name is used as given.
std::string ProfilePath(std::string_view fileName);

// Whether fileName lives in the system directory.
bool NamesSystemFile(std::string_view fileName);

}  // namespace desk16
