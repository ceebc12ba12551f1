// Where GetMessage and PeekMessage find the next message, in the platform's order: posted
// messages and input first, then the quit message, then painting, then timers. When nothing is
// there, GetMessage shows what was drawn and waits for the display's next input.
#pragma once

#include <optional>

#include "platform/user/windows/MessageQueue.h"

namespace desk16 {

class MessagePump {
 public:
  // False for WM_QUIT.
  static bool Get(MSG& message, const MessageFilter& filter);
  static bool Peek(MSG& message, const MessageFilter& filter, Removal removal);

 private:
  static std::optional<MSG> Next(const MessageFilter& filter, Removal removal);
  static std::optional<MSG> NextPaint(const MessageFilter& filter);
  static std::optional<MSG> NextTimer(const MessageFilter& filter);
  // Answers false when no input can ever come.
  static bool Idle(const MessageFilter& filter);
};

}  // namespace desk16
