// Standard error sent to /dev/null for as long as the object lives: the libraries SDL loads to
// look for a display or a sound device (Wayland's, ALSA's) print their failures there, many
// lines for what desk16 says in one. Only around those probes, which run on the main thread
// before anything of ours can have a line to write.
#pragma once

namespace desk16 {

class QuietStandardError {
 public:
  QuietStandardError();
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;
  ~QuietStandardError();

 private:
  int saved_ = -1;
};

}  // namespace desk16
