/*
 * Holds posted messages in order, each with a window serial, so that Take can drop those whose
 * window is gone. Take returns the first message the filter accepts and counts the presses it
 * removes, which lets the menu handling tell whether anything was pressed between a key's down and
 * up.
 */
#include "platform/user/windows/MessageQueue.h"

#include "platform/user/windows/WindowTree.h"

namespace desk16 {
namespace {

bool IsPress(UINT message) {
  switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool MessageFilter::Accepts(const MSG& message) const {
  if (window && message.hwnd != window) {
    return false;
  }
  if (first == 0 && last == 0) {
    return true;
  }
  return message.message >= first && message.message <= last;
}

void MessageQueue::Post(const MSG& message, uint64_t serial) {
  messages_.push_back(QueuedMessage{message, serial});
}

void MessageQueue::PostMove(const MSG& message, uint64_t serial) {
  if (!messages_.empty()) {
    // Only the newest entry is ever replaced: two moves in a row become one, but a move, a press
    // and a move stay three, so the press keeps its place.
    QueuedMessage& last = messages_.back();
    if (last.message.message == message.message && last.message.hwnd == message.hwnd &&
        last.serial == serial) {
      last.message = message;
      return;
    }
  }
  Post(message, serial);
}

void MessageQueue::PostAhead(const std::vector<MSG>& messages, uint64_t serial) {
  // Each push goes to the very front, so the list is walked backwards: A and B put ahead of C end
  // up as A, B, C.
  for (auto message = messages.rbegin(); message != messages.rend(); ++message) {
    messages_.push_front(QueuedMessage{*message, serial});
  }
}

std::optional<MSG> MessageQueue::Take(const WindowTree& tree, const MessageFilter& filter,
                                      Removal removal) {
  for (auto entry = messages_.begin(); entry != messages_.end();) {
    bool threadMessage = !entry->message.hwnd;
    if (!threadMessage && !tree.IsSame(entry->message.hwnd, entry->serial)) {
      // Stale entries go even when the caller is only peeking or the filter would have passed them
      // over.
      entry = messages_.erase(entry);
      continue;
    }
    if (filter.Accepts(entry->message)) {
      MSG found = entry->message;
      if (removal == Removal::Remove) {
        messages_.erase(entry);
        pressesTaken_ += IsPress(found.message) ? 1 : 0;
      }
      return found;
    }
    ++entry;
  }
  return std::nullopt;
}

void MessageQueue::PostQuit(INT exitCode) {
  quitCode_ = exitCode;
}

}  // namespace desk16
