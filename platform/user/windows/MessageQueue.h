// The posted messages of the one thread, held weakly: each records the window's serial, and a
// message whose window is gone (or whose handle now names another window) is dropped.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "platform/api/user.h"

namespace desk16 {

class WindowTree;

struct QueuedMessage {
  MSG message;
  uint64_t serial = 0;  // 0 for a message to no window (a thread message)
};

struct MessageFilter {
  HWND window;  // null: any window
  UINT first = 0;
  UINT last = 0;  // 0 and 0: every message

  bool Accepts(const MSG& message) const;
};

enum class Removal { Keep, Remove };

class MessageQueue {
 public:
  void Post(const MSG& message, uint64_t serial);
  // A pointer move replaces a move to the same window still waiting at the end of the queue,
  // so a busy program sees where the pointer is, not every place it has been.
  void PostMove(const MSG& message, uint64_t serial);
  // Puts messages before everything queued, in their order: the characters TranslateMessage
  // makes come before the next key.
  void PostAhead(const std::vector<MSG>& messages, uint64_t serial);
  // The oldest message that passes filter and whose window still lives; stale messages met on
  // the way are dropped.
  std::optional<MSG> Take(const WindowTree& tree, const MessageFilter& filter, Removal removal);
  bool Empty() const { return messages_.empty(); }
  // How many key and button presses have been taken out of the queue: whoever sees a key go
  // down and come up can tell whether anything was pressed between, whichever window took it.
  uint32_t PressesTaken() const { return pressesTaken_; }
  void Clear() { messages_.clear(); }

  void PostQuit(INT exitCode);
  // The quit message is answered once the queue holds nothing else for the filter.
  std::optional<INT> QuitCode() const { return quitCode_; }
  void ClearQuit() { quitCode_.reset(); }

 private:
  std::deque<QueuedMessage> messages_;
  std::optional<INT> quitCode_;
  uint32_t pressesTaken_ = 0;
};

}  // namespace desk16
