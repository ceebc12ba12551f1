// The file a recording goes to, written as it happens: every entry reaches the file with one
// write as soon as it is made, so a run that crashes keeps what came before. The entry written
// last may be replaced (a click that turned out to be the first of a double click).
#pragma once

#include <sys/types.h>

#include <string>

namespace desk16 {

class RecordFile {
 public:
  // Creates or empties path; throws std::runtime_error saying why it cannot.
  explicit RecordFile(const std::string& path);
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;
  ~RecordFile();

  // Whole lines, each ending in a line break.
  void Append(const std::string& entry);
  void ReplaceLast(const std::string& entry);

 private:
  void Write(const std::string& entry);
  void Fail(const std::string& what);

  std::string path_;
  int descriptor_ = -1;
  off_t lastStart_ = 0;
  off_t end_ = 0;
  bool failed_ = false;
};

}  // namespace desk16
