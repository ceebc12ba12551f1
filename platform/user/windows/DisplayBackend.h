// The interface a display back-end offers the window manager: a few calls, input in, pixels out.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/api/types.h"
#include "platform/gdi/Surface.h"
#include "platform/user/windows/InputSink.h"

namespace desk16 {

// A read-only view of the screen's 32-bit pixels (0x00RRGGBB), row after row.
struct ScreenPixels {
  const uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int stride = 0;  // pixels from one row to the next
};

// The two-headed sizing arrows point along the directions they size in: left and right, up and
// down, and the two diagonals.
enum class CursorShape {
  Arrow,
  Wait,
  SizeAll,
  SizeWestEast,
  SizeNorthSouth,
  SizeNorthWestSouthEast,
  SizeNorthEastSouthWest,
};

class DisplayBackend {
 public:
  virtual ~DisplayBackend() = default;

  // The milliseconds clock of the platform: real time under SDL, virtual time headless.
  virtual uint32_t Milliseconds() = 0;

  // Called when the queue is empty and nothing waits to be painted. Blocks until at least one
  // input has been fed to sink or the deadline (on the Milliseconds clock, for timers) has come.
  virtual void WaitForInput(InputSink& sink, std::optional<uint32_t> deadline) = 0;

  // The screen the platform draws on, from its start to its end. A display whose own pixels can
  // hold the screen as they are lends them (Surface::Borrow), so that Present copies nothing; it
  // calls Surface::GiveBack before they go (its window remade) and after DetachScreen.
  virtual void AttachScreen(Surface&) {}
  virtual void DetachScreen() {}

  // Shows the damaged rectangles of the screen.
  virtual void Present(const ScreenPixels& screen, std::span<const RECT> damaged) = 0;

  virtual void SetTitle(const std::string& title) = 0;
  virtual void SetCursor(CursorShape shape) = 0;
  // Puts the pointer at a screen point; false for a display that cannot (a script's pointer is
  // where the script says).
  virtual bool MovePointer(POINT) { return false; }
  virtual void Beep() = 0;
};

}  // namespace desk16
