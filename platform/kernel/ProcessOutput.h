// The process's standard output and error, as the platform ends a process without unwinding.
#pragma once

namespace desk16 {

class ProcessOutput {
 public:
  // Every C stream: whatever the program or the platform printed reaches its reader before
  // _exit, which flushes nothing. The C++ standard streams, synchronized with stdio as they are
  // by default, keep no buffer of their own, so this covers them too. The platform itself
  // prints through stdio: <iostream> would have every program build the standard streams and
  // their locales at start, which touches a good part of libstdc++.
  static void Flush();
};

}  // namespace desk16
