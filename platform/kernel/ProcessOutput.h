// The process's standard output and error, as the platform ends a process without unwinding.
#pragma once

namespace desk16 {

class ProcessOutput {
 public:
  // Both C++ streams and every C stream: whatever the program or the platform printed reaches
  // its reader before _exit, which flushes nothing.
  static void Flush();
};

}  // namespace desk16
