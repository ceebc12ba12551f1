// A program the end-to-end tests start and watch: its standard output and error are collected
// through pipes, its standard input can be given, and it is always stopped in the end.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace desk16::testing {

using std::chrono::milliseconds;

class ChildProcess {
 public:
  struct Options {
    std::vector<std::string> arguments;  // the program first
    std::map<std::string, std::string> setEnvironment;
    std::vector<std::string> unsetEnvironment;
    std::string standardInput;
    std::string workingDirectory;  // empty: the test's own
  };

  explicit ChildProcess(const Options& options);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  // Kills the program if it still runs.
  ~ChildProcess();

  // Collects output until a line of standard output contains text; false at the timeout or
  // when the program ends first.
  bool WaitForOutput(const std::string& text, milliseconds timeout);
  // The exit code, or nothing when the program does not end in time (it is then killed) or
  // dies from a signal.
  std::optional<int> Wait(milliseconds timeout);
  void Signal(int signalNumber);
  pid_t Id() const { return pid_; }

  const std::string& Output() const { return output_; }
  const std::string& Errors() const { return errors_; }

  // Runs a program to its end and answers its exit code (nothing on a timeout).
  static std::optional<int> Run(const Options& options, milliseconds timeout,
                                std::string* output = nullptr, std::string* errors = nullptr);

 private:
  // Reads what is there, waiting at most timeout; false once both pipes are closed.
  bool Collect(milliseconds timeout);

  pid_t pid_ = -1;
  int outputPipe_ = -1;
  int errorPipe_ = -1;
  std::string output_;
  std::string errors_;
  std::optional<int> status_;
};

}  // namespace desk16::testing
