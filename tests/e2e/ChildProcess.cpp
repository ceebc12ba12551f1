#include "ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace desk16::testing {
namespace {

using Clock = std::chrono::steady_clock;

void MakePipe(int ends[2]) {
  if (pipe2(ends, O_CLOEXEC) != 0) {
    throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
  }
}

[[noreturn]] void BecomeProgram(const ChildProcess::Options& options, int input, int output,
                                int error) {
  dup2(input, STDIN_FILENO);
  dup2(output, STDOUT_FILENO);
  dup2(error, STDERR_FILENO);
  if (!options.workingDirectory.empty() && chdir(options.workingDirectory.c_str()) != 0) {
    std::fprintf(stderr, "cannot enter %s: %s\n", options.workingDirectory.c_str(),
                 std::strerror(errno));
    _exit(127);
  }
  for (const auto& [name, value] : options.setEnvironment) {
    setenv(name.c_str(), value.c_str(), 1);
  }
  for (const std::string& name : options.unsetEnvironment) {
    unsetenv(name.c_str());
  }
  std::vector<char*> argv;
  for (const std::string& argument : options.arguments) {
    argv.push_back(const_cast<char*>(argument.c_str()));
  }
  argv.push_back(nullptr);
  execv(argv[0], argv.data());
  std::fprintf(stderr, "cannot run %s: %s\n", argv[0], std::strerror(errno));
  _exit(127);
}

// Feeds standard input from a thread of its own, so a large input cannot block the start.
void FeedInput(int input, std::string text) {
  std::thread([input, text = std::move(text)] {
    size_t written = 0;
    while (written < text.size()) {
      ssize_t count = write(input, text.data() + written, text.size() - written);
      if (count <= 0) {
        break;
      }
      written += static_cast<size_t>(count);
    }
    close(input);
  }).detach();
}

}  // namespace

ChildProcess::ChildProcess(const Options& options) {
  int input[2], output[2], error[2];
  MakePipe(input);
  MakePipe(output);
  MakePipe(error);
  signal(SIGPIPE, SIG_IGN);
  pid_ = fork();
  if (pid_ == 0) {
    BecomeProgram(options, input[0], output[1], error[1]);
  }
  close(input[0]);
  close(output[1]);
  close(error[1]);
  outputPipe_ = output[0];
  errorPipe_ = error[0];
  FeedInput(input[1], options.standardInput);
}

ChildProcess::~ChildProcess() {
  if (!status_) {
    kill(pid_, SIGKILL);
    Wait(milliseconds(2000));
  }
  for (int descriptor : {outputPipe_, errorPipe_}) {
    if (descriptor >= 0) {
      close(descriptor);
    }
  }
}

bool ChildProcess::Collect(milliseconds timeout) {
  std::vector<pollfd> watched;
  for (int descriptor : {outputPipe_, errorPipe_}) {
    if (descriptor >= 0) {
      watched.push_back(pollfd{descriptor, POLLIN, 0});
    }
  }
  if (watched.empty()) {
    return false;
  }
  if (poll(watched.data(), watched.size(), static_cast<int>(timeout.count())) <= 0) {
    return true;
  }
  for (const pollfd& entry : watched) {
    if (entry.revents == 0) {
      continue;
    }
    char buffer[4096];
    ssize_t count = read(entry.fd, buffer, sizeof buffer);
    bool isOutput = entry.fd == outputPipe_;
    if (count <= 0) {
      close(entry.fd);
      (isOutput ? outputPipe_ : errorPipe_) = -1;
      continue;
    }
    (isOutput ? output_ : errors_).append(buffer, static_cast<size_t>(count));
  }
  return true;
}

bool ChildProcess::WaitForOutput(const std::string& text, milliseconds timeout) {
  Clock::time_point end = Clock::now() + timeout;
  while (output_.find(text) == std::string::npos) {
    auto left = std::chrono::duration_cast<milliseconds>(end - Clock::now());
    if (left.count() <= 0 || !Collect(left)) {
      return output_.find(text) != std::string::npos;
    }
  }
  return true;
}

std::optional<int> ChildProcess::Wait(milliseconds timeout) {
  Clock::time_point end = Clock::now() + timeout;
  int status = 0;
  while (!status_) {
    pid_t done = waitpid(pid_, &status, WNOHANG);
    if (done == pid_) {
      status_ = status;
      break;
    }
    if (Clock::now() >= end) {
      kill(pid_, SIGKILL);
      waitpid(pid_, &status, 0);
      status_ = status;
      return std::nullopt;
    }
    Collect(milliseconds(10));
  }
  // What the program wrote before it ended; a process it left behind may hold the pipes open.
  Clock::time_point drainEnd = Clock::now() + milliseconds(1000);
  while ((outputPipe_ >= 0 || errorPipe_ >= 0) && Clock::now() < drainEnd) {
    Collect(milliseconds(50));
  }
  return WIFEXITED(*status_) ? std::optional<int>(WEXITSTATUS(*status_)) : std::nullopt;
}

void ChildProcess::Signal(int signalNumber) {
  if (!status_) {
    kill(pid_, signalNumber);
  }
}

std::optional<int> ChildProcess::Run(const Options& options, milliseconds timeout,
                                     std::string* output, std::string* errors) {
  ChildProcess child(options);
  std::optional<int> exitCode = child.Wait(timeout);
  if (output != nullptr) {
    *output = child.Output();
  }
  if (errors != nullptr) {
    *errors = child.Errors();
  }
  return exitCode;
}

}  // namespace desk16::testing
