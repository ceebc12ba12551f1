/*
 * Turns a script's name into text and then into a parsed Script. Read picks standard input or
 * opens the named file, and both go through the same size-limited loop; Load hands the parser the
 * text only once it is complete. Failures to open or read leave as ScriptSourceError, naming the
 * source.
 */
#include "platform/display/ScriptSource.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/display/ScriptParser.h"

namespace desk16 {
namespace {

// Reads descriptor to its end, refusing to hold more than the largest script: a device that
// never ends (/dev/zero) is stopped at once instead of filling memory.
std::string ReadLimited(int descriptor, const std::string& shownName) {
  std::string text;
  char chunk[65536];
  for (;;) {
    ssize_t count = read(descriptor, chunk, sizeof chunk);
    // A signal interrupted the read before any byte arrived, so it is tried again.
    if (count < 0 && errno == EINTR) {
      continue;
    }
    if (count < 0) {
      throw ScriptSourceError("cannot read " + shownName + ": " + std::strerror(errno));
    }
    if (count == 0) {
      return text;
    }
    // Tested before the append, so text never outgrows the limit: exactly 4194304 bytes pass, one
    // more throws.
    if (text.size() + static_cast<size_t>(count) > ScriptSource::kMaxSize) {
      throw ScriptSourceError("cannot read " + shownName + ": a script may hold at most " +
                              std::to_string(ScriptSource::kMaxSize >> 20) + " MiB");
    }
    text.append(chunk, static_cast<size_t>(count));
  }
}

}  // namespace

std::string ScriptSource::Read(const std::string& name) {
  if (name == kStandardInput) {
    return ReadLimited(STDIN_FILENO, "the script from standard input");
  }
  std::string shownName = "script " + name;
  int descriptor = open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (descriptor < 0) {
    throw ScriptSourceError("cannot read " + shownName + ": " + std::strerror(errno));
  }
  struct stat status {};
  // Opening a directory for reading succeeds, so it is told apart here, before the first read.
  if (fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode)) {
    close(descriptor);
    throw ScriptSourceError("cannot read " + shownName + ": it is a directory");
  }
  try {
    std::string text = ReadLimited(descriptor, shownName);
    close(descriptor);
    return text;
  } catch (const ScriptSourceError&) {
    close(descriptor);
    throw;
  }
}

Script ScriptSource::Load(const std::string& name) {
  std::string shownName = name == kStandardInput ? "standard input" : name;
  return ScriptParser::Parse(Read(name), shownName);
}

}  // namespace desk16
