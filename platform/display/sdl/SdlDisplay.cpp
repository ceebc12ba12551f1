#include "platform/display/sdl/SdlDisplay.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/display/ClockMoments.h"
#include "platform/display/sdl/QuietStandardError.h"
#include "platform/kernel/Diagnostic.h"

namespace desk16 {
namespace {

constexpr const char* kDefaultTitle = "desk16";

SDL_SystemCursor HostCursor(CursorShape shape) {
  switch (shape) {
    case CursorShape::Arrow:
      return SDL_SYSTEM_CURSOR_ARROW;
    case CursorShape::Wait:
      return SDL_SYSTEM_CURSOR_WAIT;
    case CursorShape::SizeAll:
      return SDL_SYSTEM_CURSOR_SIZEALL;
    case CursorShape::SizeWestEast:
      return SDL_SYSTEM_CURSOR_SIZEWE;
    case CursorShape::SizeNorthSouth:
      return SDL_SYSTEM_CURSOR_SIZENS;
    case CursorShape::SizeNorthWestSouthEast:
      return SDL_SYSTEM_CURSOR_SIZENWSE;
    case CursorShape::SizeNorthEastSouthWest:
      return SDL_SYSTEM_CURSOR_SIZENESW;
  }
  return SDL_SYSTEM_CURSOR_ARROW;
}

// The window pixels a screen rectangle stands for, cut to the screen and to the window surface
// as it is now: the host's window manager may have sized the window against our wishes.
SDL_Rect WindowArea(const RECT& rect, int screenWidth, int screenHeight, int scale,
                    const SDL_Surface& target) {
  int left = std::max<int>(rect.left, 0) * scale;
  int top = std::max<int>(rect.top, 0) * scale;
  int right = std::min({rect.right * scale, screenWidth * scale, target.w});
  int bottom = std::min({rect.bottom * scale, screenHeight * scale, target.h});
  return SDL_Rect{left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

// The window surface holds 0x00RRGGBB words exactly as the screen does, so rows copy as they are.
bool SameLayoutAsScreen(const SDL_Surface& surface) {
  return surface.format->BytesPerPixel == 4 && surface.format->Rmask == 0x00FF0000 &&
         surface.format->Gmask == 0x0000FF00 && surface.format->Bmask == 0x000000FF;
}

uint32_t HostPixel(const SDL_Surface& target, uint32_t pixel, bool sameLayout) {
  if (sameLayout) {
    return pixel;
  }
  return SDL_MapRGB(target.format, (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

// Without a display SDL falls back to drivers that show nothing. Those serve only when asked
// for by name (SDL_VIDEODRIVER), as tests do.
void RefuseInvisibleDriver() {
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  const char* display = std::getenv("DISPLAY");
  std::string driver = SDL_GetCurrentVideoDriver();
  if ((asked == nullptr || *asked == '\0') && (driver == "offscreen" || driver == "dummy")) {
    SDL_Quit();
    if (display != nullptr && *display != '\0') {
      throw DisplayStartError("cannot reach the X display " + Diagnostic::Quoted(display) +
                              " that DISPLAY names");
    }
    throw DisplayStartError("no display to show a window on (SDL found only its \"" + driver +
                            "\" driver; is DISPLAY set?)");
  }
}

// SDL's video, on a driver that shows something; the libraries it tries on the way keep quiet.
void StartVideo() {
  // A plain software framebuffer is all we draw into; the accelerated one loads a GL stack
  // that costs ten times the memory.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // A click on the window while another has the focus reaches the program, as on the platform.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  int started = 0;
  {
    QuietStandardError quiet;
    started = SDL_Init(SDL_INIT_VIDEO);
  }
  if (started != 0) {
    throw DisplayStartError(std::string("SDL cannot start its video: ") + SDL_GetError());
  }
  RefuseInvisibleDriver();
}

// One window row from one screen row: each screen pixel becomes scale pixels side by side.
void FillRow(const SDL_Surface& target, uint8_t* row, const uint32_t* source, const SDL_Rect& area,
             int scale) {
  bool sameLayout = SameLayoutAsScreen(target);
  size_t bytesPerPixel = target.format->BytesPerPixel;
  if (sameLayout && scale == 1) {
    std::memcpy(row, source + area.x, static_cast<size_t>(area.w) * bytesPerPixel);
    return;
  }
  int end = area.x + area.w;
  int screenX = area.x / scale;
  if (bytesPerPixel == sizeof(uint32_t)) {
    auto* words = reinterpret_cast<uint32_t*>(row) - area.x;
    for (int windowX = area.x; windowX < end; ++screenX) {
      int runEnd = std::min((screenX + 1) * scale, end);
      std::fill(words + windowX, words + runEnd, HostPixel(target, source[screenX], sameLayout));
      windowX = runEnd;
    }
    return;
  }
  for (int windowX = area.x; windowX < end; ++windowX) {
    uint32_t pixel = HostPixel(target, source[windowX / scale], sameLayout);
    std::memcpy(row + static_cast<size_t>(windowX - area.x) * bytesPerPixel, &pixel, bytesPerPixel);
  }
}

}  // namespace

SdlDisplay::SdlDisplay(int width, int height, int scale, std::unique_ptr<ScriptRunner> script,
                       uint32_t pace)
    : width_(width),
      height_(height),
      scale_(scale),
      script_(std::move(script)),
      clock_(pace, ScriptRunner::kInputCommandMilliseconds),
      translator_(width, height, scale) {
  StartVideo();
  window_ = SDL_CreateWindow(kDefaultTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             width * scale, height * scale, SDL_WINDOW_SHOWN);
  if (window_ == nullptr || SDL_GetWindowSurface(window_) == nullptr) {
    std::string reason = SDL_GetError();
    SDL_Quit();
    throw DisplayStartError("SDL cannot open a " + std::to_string(width * scale) + "x" +
                            std::to_string(height * scale) + " window: " + reason);
  }
  SetCursor(CursorShape::Arrow);
}

void SdlDisplay::Probe() {
  StartVideo();
  SDL_Quit();
}

// A screen still attached moves back into memory of its own before the window goes.
SdlDisplay::~SdlDisplay() {
  if (screen_ != nullptr) {
    DetachScreen();
  }
  beeper_.Close();
  for (const auto& [shape, cursor] : cursors_) {
    if (cursor != nullptr) {
      SDL_FreeCursor(cursor);
    }
  }
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

uint32_t SdlDisplay::Milliseconds() {
  return clock_.Now(SDL_GetTicks());
}

// Sleeps in SDL_WaitEventTimeout until the host has an event, the script's next step is due or
// the window system's deadline (its next timer) comes; never polls.
void SdlDisplay::WaitForInput(InputSink& sink, std::optional<uint32_t> deadline) {
  for (;;) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (HandleEvent(event, sink)) {
        return;
      }
    }
    bool inputFed = false;
    std::optional<uint32_t> delay = NextWakeUp(deadline, sink, inputFed);
    if (inputFed || (deadline && HasCome(*deadline, Milliseconds()))) {
      return;
    }
    if (delay == 0u) {
      continue;
    }
    int got =
        delay ? SDL_WaitEventTimeout(&event, static_cast<int>(*delay)) : SDL_WaitEvent(&event);
    if (got != 0 && HandleEvent(event, sink)) {
      return;
    }
  }
}

// The real milliseconds to the earliest of the deadline, the end of a beep and the script's next
// step; a script step that is due runs here.
std::optional<uint32_t> SdlDisplay::NextWakeUp(std::optional<uint32_t> deadline, InputSink& sink,
                                               bool& inputFed) {
  beeper_.Silence();
  uint32_t real = SDL_GetTicks();
  std::optional<uint32_t> delay;
  auto soonest = [&delay](uint32_t milliseconds) {
    delay = delay ? std::min(*delay, milliseconds) : milliseconds;
  };
  if (deadline) {
    soonest(clock_.RealDelay(*deadline, real));
  }
  if (std::optional<uint32_t> toneEnd = beeper_.ToneEndsAt()) {
    soonest(HasCome(*toneEnd, real) ? 0 : *toneEnd - real);
  }
  if (script_) {
    // Once the script is over, input comes from the host alone: a window asking a question
    // inside the session end can still be answered there.
    ScriptStep step = script_->Advance(sink, clock_.Now(real));
    inputFed = step.progress == ScriptProgress::InputFed || step.progress == ScriptProgress::Ended;
    if (step.progress == ScriptProgress::Waiting) {
      if (step.inputTurn) {
        clock_.Pace(step.wakeAt, real);
      }
      soonest(clock_.RealDelay(step.wakeAt, real));
    }
  }
  return delay;
}

bool SdlDisplay::HandleEvent(const SDL_Event& event, InputSink& sink) {
  if (event.type == SDL_QUIT) {
    // Closing the window closes the program's windows; soon again, it ends the session.
    sink.HostWindowClosed();
    return true;
  }
  if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
    RenewWindowSurface();
  }
  if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                        event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
    PresentEverything();
    return false;
  }
  return translator_.Feed(event, recorder_ ? recorder_->Around(sink) : sink);
}

void SdlDisplay::AttachScreen(Surface& screen) {
  screen_ = &screen;
  LendWindowSurface();
}

void SdlDisplay::DetachScreen() {
  if (lent_ != nullptr) {
    screen_->GiveBack();
    lent_ = nullptr;
  }
  screen_ = nullptr;
  lastScreen_ = ScreenPixels{};
}

void SdlDisplay::RenewWindowSurface() {
  if (lent_ == nullptr) {
    return;
  }
  screen_->GiveBack();
  lent_ = nullptr;
  LendWindowSurface();
  // The picture moved; what is shown next comes from wherever it lives now.
  lastScreen_ =
      ScreenPixels{screen_->Pixels(), screen_->Width(), screen_->Height(), screen_->Stride()};
}

void SdlDisplay::LendWindowSurface() {
  SDL_Surface* target = SDL_GetWindowSurface(window_);
  if (screen_ == nullptr || target == nullptr || scale_ != 1 || !SameLayoutAsScreen(*target) ||
      SDL_MUSTLOCK(target) || target->w < screen_->Width() || target->h < screen_->Height() ||
      target->pitch % 4 != 0) {
    return;
  }
  screen_->Borrow(static_cast<uint32_t*>(target->pixels), target->pitch / 4);
  lent_ = target;
}

void SdlDisplay::Present(const ScreenPixels& screen, std::span<const RECT> damaged) {
  lastScreen_ = screen;
  if (lent_ != nullptr && screen.pixels == lent_->pixels) {
    PresentLent(damaged);
    return;
  }
  SDL_Surface* target = SDL_GetWindowSurface(window_);
  if (target == nullptr || screen.pixels == nullptr) {
    return;
  }
  std::vector<SDL_Rect> uploads = UploadAreas(damaged, *target);
  SDL_LockSurface(target);
  for (const SDL_Rect& area : uploads) {
    CopyToWindow(*target, area);
  }
  SDL_UnlockSurface(target);
  if (!uploads.empty()) {
    SDL_UpdateWindowSurfaceRects(window_, uploads.data(), static_cast<int>(uploads.size()));
  }
}

// The window surface is the screen: the host is only told what changed. A resize that the event
// queue has not reported yet has made the surface invalid; it is renewed and shown whole.
void SdlDisplay::PresentLent(std::span<const RECT> damaged) {
  std::vector<SDL_Rect> uploads = UploadAreas(damaged, *lent_);
  CoalesceWhenDense(uploads);
  if (uploads.empty() || SDL_UpdateWindowSurfaceRects(window_, uploads.data(),
                                                      static_cast<int>(uploads.size())) == 0) {
    return;
  }
  RenewWindowSurface();
  PresentEverything();
}

std::vector<SDL_Rect> SdlDisplay::UploadAreas(std::span<const RECT> damaged,
                                              const SDL_Surface& target) const {
  std::vector<SDL_Rect> areas;
  for (const RECT& rect : damaged) {
    SDL_Rect area = WindowArea(rect, std::min(width_, lastScreen_.width),
                               std::min(height_, lastScreen_.height), scale_, target);
    if (area.w != 0 && area.h != 0) {
      areas.push_back(area);
    }
  }
  return areas;
}

// A window that draws a drop-down reports its frame, edges and inside as rectangles of their own;
// the host is sent their bounding box as one upload instead, and with the screen in the window's
// own pixels the few unchanged pixels it adds are simply sent again.
void SdlDisplay::CoalesceWhenDense(std::vector<SDL_Rect>& areas) {
  if (areas.size() < 2) {
    return;
  }
  SDL_Rect bounds = areas.front();
  int64_t covered = 0;
  for (const SDL_Rect& area : areas) {
    SDL_UnionRect(&bounds, &area, &bounds);
    covered += int64_t{area.w} * area.h;
  }
  if (int64_t{bounds.w} * bounds.h * 4 <= covered * 5) {
    areas.assign(1, bounds);
  }
}

// Each screen pixel becomes a scale x scale block of the window: the first window row of a
// screen row is filled pixel by pixel, the others are copies of the row above.
void SdlDisplay::CopyToWindow(SDL_Surface& target, const SDL_Rect& area) {
  size_t rowBytes = static_cast<size_t>(area.w) * target.format->BytesPerPixel;
  for (int windowY = area.y; windowY < area.y + area.h; ++windowY) {
    uint8_t* row = static_cast<uint8_t*>(target.pixels) +
                   static_cast<size_t>(windowY) * target.pitch +
                   static_cast<size_t>(area.x) * target.format->BytesPerPixel;
    if (windowY % scale_ != 0) {
      std::memcpy(row, row - target.pitch, rowBytes);
      continue;
    }
    const uint32_t* source =
        lastScreen_.pixels + static_cast<size_t>(windowY / scale_) * lastScreen_.stride;
    FillRow(target, row, source, area, scale_);
  }
}

void SdlDisplay::PresentEverything() {
  if (lastScreen_.pixels == nullptr) {
    return;
  }
  RECT whole{0, 0, static_cast<int16_t>(lastScreen_.width),
             static_cast<int16_t>(lastScreen_.height)};
  Present(lastScreen_, std::span<const RECT>(&whole, 1));
}

void SdlDisplay::SetTitle(const std::string& title) {
  SDL_SetWindowTitle(window_, title.empty() ? kDefaultTitle : title.c_str());
}

void SdlDisplay::SetCursor(CursorShape shape) {
  SDL_Cursor*& cursor = cursors_[shape];
  if (cursor == nullptr) {
    cursor = SDL_CreateSystemCursor(HostCursor(shape));
  }
  if (cursor != nullptr) {
    SDL_SetCursor(cursor);
  }
}

// The host sends the motion back as an event, so the window system hears of it as of any other.
bool SdlDisplay::MovePointer(POINT screen) {
  if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) == 0) {
    return false;
  }
  SDL_WarpMouseInWindow(window_, screen.x * scale_ + scale_ / 2, screen.y * scale_ + scale_ / 2);
  return true;
}

void SdlDisplay::Beep() {
  beeper_.Beep(window_);
}

}  // namespace desk16

// For builds with LeakSanitizer: libdbus, which SDL uses on Linux, keeps a connection's buffers
// to the end of the process by design. Programs built without the sanitizer never call this.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n";
}
