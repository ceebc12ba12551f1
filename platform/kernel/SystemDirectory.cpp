#include "platform/kernel/SystemDirectory.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/kernel/KernelPlatform.h"

namespace desk16 {
namespace {

std::string HomeDirectory() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') {
    return home;
  }
  const passwd* entry = getpwuid(getuid());
  if (entry != nullptr && entry->pw_dir != nullptr && entry->pw_dir[0] != '\0') {
    return entry->pw_dir;
  }
  return ".";
}

bool MakeDirectory(const std::string& path) {
  return mkdir(path.c_str(), 0700) == 0 || errno == EEXIST;
}

}  // namespace

// A relative directory is taken from where the program started, so that a later change of the
// current directory (the file dialogs make one) does not move the profiles.
void SetSystemDirectory(std::string directory) {
  std::error_code error;
  std::filesystem::path absolute =
      directory.empty() ? std::filesystem::path() : std::filesystem::absolute(directory, error);
  KernelPlatform::Current().ChooseSystemDirectory(error ? std::move(directory)
                                                        : absolute.lexically_normal().string());
}

std::string SystemDirectory() {
  const std::string& chosen = KernelPlatform::Current().ChosenSystemDirectory();
  if (!chosen.empty()) {
    return chosen;
  }
  const char* configHome = std::getenv("XDG_CONFIG_HOME");
  if (configHome != nullptr && configHome[0] == '/') {
    return std::string(configHome) + "/desk16";
  }
  return HomeDirectory() + "/.config/desk16";
}

std::optional<std::string> CreateSystemDirectory() {
  std::string directory = SystemDirectory();
  struct stat status {};
  if (stat(directory.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
    return std::nullopt;
  }
  // Each missing level in turn, so that a fresh home gets ~/.config as well.
  for (size_t slash = directory.find('/', 1); slash != std::string::npos;
       slash = directory.find('/', slash + 1)) {
    if (!MakeDirectory(directory.substr(0, slash))) {
      break;  // the last level reports the reason
    }
  }
  if (!MakeDirectory(directory)) {
    return "cannot create the system directory " + directory + ": " + std::strerror(errno);
  }
  if (stat(directory.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
    return "cannot use the system directory " + directory + ": not a directory";
  }
  return std::nullopt;
}

std::string ProfilePath(std::string_view fileName) {
  if (!NamesSystemFile(fileName)) {
    return std::string(fileName);
  }
  return SystemDirectory() + "/" + std::string(fileName);
}

bool NamesSystemFile(std::string_view fileName) {
  return fileName.find('/') == std::string_view::npos;
}

}  // namespace desk16
