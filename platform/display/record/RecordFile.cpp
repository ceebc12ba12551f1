/*
 * Writes entries straight to a descriptor the object owns and tracks where the last entry starts
 * and ends. After entries of 10 and 8 bytes, lastStart_ is 10 and end_ is 18; a replacement of 12
 * bytes cuts the file to 10, ends at 22 and can itself be replaced. The first failure sets
 * failed_, after which nothing more is written.
 */
#include "platform/display/record/RecordFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "platform/kernel/Diagnostic.h"

namespace desk16 {

RecordFile::RecordFile(const std::string& path) : path_(path) {
  descriptor_ = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (descriptor_ < 0) {
    throw std::runtime_error("cannot write the recording " + Diagnostic::Quoted(path) + ": " +
                             std::strerror(errno));
  }
}

RecordFile::~RecordFile() {
  if (descriptor_ >= 0) {
    close(descriptor_);
  }
}

void RecordFile::Append(const std::string& entry) {
  lastStart_ = end_;
  Write(entry);
}

void RecordFile::ReplaceLast(const std::string& entry) {
  if (failed_) {
    return;
  }
  // Truncating does not move the write position, so without the seek the new entry would follow a
  // gap of zero bytes.
  if (ftruncate(descriptor_, lastStart_) != 0 || lseek(descriptor_, lastStart_, SEEK_SET) < 0) {
    Fail("replace its last line");
    return;
  }
  end_ = lastStart_;
  Write(entry);
}

void RecordFile::Write(const std::string& entry) {
  size_t written = 0;
  while (!failed_ && written < entry.size()) {
    ssize_t count = write(descriptor_, entry.data() + written, entry.size() - written);
    if (count < 0 && errno == EINTR) {
      continue;
    }
    if (count <= 0) {
      Fail("write to it");
      return;
    }
    written += static_cast<size_t>(count);
  }
  end_ += static_cast<off_t>(written);
}

// The run goes on without its recording: the program matters more than the script of it.
void RecordFile::Fail(const std::string& what) {
  failed_ = true;
  Diagnostic::Report("the recording " + Diagnostic::Quoted(path_) + " stops: cannot " + what +
                     " (" + std::strerror(errno) + ")");
}

}  // namespace desk16
