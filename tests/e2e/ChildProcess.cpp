/*
 * Runs a program as a child process with its three standard streams on pipes, gathers what it
 * writes and reports its exit code. The constructor prepares everything, forks and hands the input
 * to a thread. Both waiting methods then call Collect again and again, so that a full pipe does
 * not stall the child. A pipe descriptor of -1 means that stream has ended, and status_ stays
 * empty until the child has been reaped.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string_view>
#include <thread>

namespace desk16::testing {
namespace {

using Clock = std::chrono::steady_clock;

void MakePipe(int ends[2]) {
  // Close-on-exec keeps stray pipe ends out of started programs. A child that inherited the write
  // end of its own input would never see that input end.
  if (pipe2(ends, O_CLOEXEC) != 0) {
    throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
  }
}

// This process's environment with the options' changes, as NAME=VALUE.
std::vector<std::string> EnvironmentFor(const ChildProcess::Options& options) {
  std::map<std::string, std::string> variables;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    std::string_view text(*entry);
    size_t equals = text.find('=');
    if (equals != std::string_view::npos) {
      // Splits at the first equals sign, so A=b=c gives the name A and the value b=c.
      variables[std::string(text.substr(0, equals))] = std::string(text.substr(equals + 1));
    }
  }
  for (const auto& [name, value] : options.setEnvironment) {
    variables[name] = value;
  }
  // Runs after the additions, so a name that is both set and unset ends up unset.
  for (const std::string& name : options.unsetEnvironment) {
    variables.erase(name);
  }
  std::vector<std::string> environment;
  for (const auto& [name, value] : variables) {
    environment.push_back(name + "=" + value);
  }
  return environment;
}

// The pointers reach into the given strings, which must therefore outlive the result and stay
// unchanged. The null at the end is how execve finds the end of the list.
std::vector<char*> NullTerminated(const std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (const std::string& text : strings) {
    pointers.push_back(const_cast<char*>(text.c_str()));
  }
  pointers.push_back(nullptr);
  return pointers;
}

// All the child needs to become the program, made before the fork, messages included.
struct Launch {
  const char* directory;
  char* const* argv;
  char* const* envp;
  std::string cannotEnter;
  std::string cannotRun;
};

void Say(const std::string& line) {
  [[maybe_unused]] ssize_t ignored = write(STDERR_FILENO, line.data(), line.size());
}

// Between fork and exec only what cannot block on a lock another thread held at the fork:
// everything the program needs was made beforehand.
[[noreturn]] void BecomeProgram(const Launch& launch, int input, int output, int error) {
  // The copies made by dup2 do not carry close-on-exec, so these three survive execve while the
  // original pipe ends close.
  dup2(input, STDIN_FILENO);
  dup2(output, STDOUT_FILENO);
  dup2(error, STDERR_FILENO);
  if (*launch.directory != '\0' && chdir(launch.directory) != 0) {
    Say(launch.cannotEnter);
    _exit(127);
  }
  // Returns only on failure. It does not search PATH, and a relative program path is resolved from
  // the directory just entered. _exit then skips the exit handlers and buffered output inherited
  // from the parent.
  execve(launch.argv[0], launch.argv, launch.envp);
  Say(launch.cannotRun);
  _exit(127);
}

// Feeds standard input from a thread of its own, so a large input cannot block the start.
void FeedInput(int input, std::string text) {
  // The thread owns its copy of the text because, once detached, it may outlive both the options
  // and the ChildProcess.
  std::thread([input, text = std::move(text)] {
    size_t written = 0;
    while (written < text.size()) {
      // A write may take only part of the text, so the loop goes on from where it stopped. It
      // gives up on an error, such as a child that has closed its input.
      ssize_t count = write(input, text.data() + written, text.size() - written);
      if (count <= 0) {
        break;
      }
      written += static_cast<size_t>(count);
    }
    // Closing the last write end is what tells the child that its input is over.
    close(input);
  }).detach();
}

}  // namespace

ChildProcess::ChildProcess(const Options& options) {
  std::vector<std::string> environment = EnvironmentFor(options);
  std::vector<char*> argv = NullTerminated(options.arguments);
  std::vector<char*> envp = NullTerminated(environment);
  // An empty argument list throws here, in at(0), before any pipe is open or any process started.
  Launch launch{options.workingDirectory.c_str(), argv.data(), envp.data(),
                "cannot enter " + options.workingDirectory + "\n",
                "cannot run " + options.arguments.at(0) + "\n"};
  int input[2], output[2], error[2];
  MakePipe(input);
  MakePipe(output);
  MakePipe(error);
  // Must come before the input thread starts: writing to a child that has already gone would
  // otherwise kill this whole process. The setting is process-wide.
  signal(SIGPIPE, SIG_IGN);
  pid_ = fork();
  if (pid_ == 0) {
    BecomeProgram(launch, input[0], output[1], error[1]);
  }
  // Saved at once, since the close calls below may overwrite errno.
  int forkError = errno;
  // The parent must let go of the child's ends. While it held the write ends of output and error,
  // reading would never reach their end.
  for (int descriptor : {input[0], output[1], error[1]}) {
    close(descriptor);
  }
  if (pid_ < 0) {
    for (int descriptor : {input[1], output[0], error[0]}) {
      close(descriptor);
    }
    throw std::runtime_error(std::string("fork: ") + std::strerror(forkError));
  }
  outputPipe_ = output[0];
  errorPipe_ = error[0];
  FeedInput(input[1], options.standardInput);
}

ChildProcess::~ChildProcess() {
  if (!status_) {
    // A child still running is killed, and Wait then reaps it so that no zombie stays behind.
    kill(pid_, SIGKILL);
    Wait(milliseconds(2000));
  }
  for (int descriptor : {outputPipe_, errorPipe_}) {
    if (descriptor >= 0) {
      close(descriptor);
    }
  }
}

// Returns false only when both streams have ended; a timeout without data still gives true. One
// call reads at most 4096 bytes from each pipe, so callers loop.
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
    // A hang-up also wakes poll, and read then returns 0. Setting the descriptor to -1 keeps it
    // from being polled or closed again.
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
  // Searches all the output gathered so far, so text that arrived before the call counts as well.
  while (output_.find(text) == std::string::npos) {
    auto left = std::chrono::duration_cast<milliseconds>(end - Clock::now());
    if (left.count() <= 0 || !Collect(left)) {
      return output_.find(text) != std::string::npos;
    }
  }
  return true;
}

// Gives no value both when time runs out and when a signal ended the child. Once the status is
// stored, later calls no longer ask the system for it.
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
      // SIGKILL cannot be caught or ignored, so the blocking waitpid that follows can be relied on
      // to reap the child.
      kill(pid_, SIGKILL);
      waitpid(pid_, &status, 0);
      status_ = status;
      return std::nullopt;
    }
    // Reading while waiting matters: a child that fills a pipe blocks in its write and would never
    // exit.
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
  // Once a child is reaped, the system may give its process number to another program, which the
  // signal would then hit.
  if (!status_) {
    kill(pid_, signalNumber);
  }
}

std::optional<int> ChildProcess::Run(const Options& options, milliseconds timeout,
                                     std::string* output, std::string* errors) {
  ChildProcess child(options);
  std::optional<int> exitCode = child.Wait(timeout);
  // Copied after a timeout too, so the caller can see how far the program got.
  if (output != nullptr) {
    *output = child.Output();
  }
  if (errors != nullptr) {
    *errors = child.Errors();
  }
  return exitCode;
}

}  // namespace desk16::testing
