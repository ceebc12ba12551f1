#include "platform/display/sdl/SdlDisplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "ScriptFakes.h"
#include "platform/display/ScriptParser.h"
#include "platform/gdi/Surface.h"

namespace desk16 {
namespace {

using testing::FakeScriptHost;
using testing::RecordingSink;

// SDL's dummy video driver gives a window surface in memory, so the back-end's own work
// (uploading, scaling, turning events into input) is tested without an X server.
class SdlDisplayTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }

  static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

  static SDL_Event Key(Uint32 type, SDL_Scancode scancode, SDL_Keycode symbol, Uint16 mod) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = symbol;
    event.key.keysym.mod = mod;
    return event;
  }

  static SDL_Event Text(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    SDL_strlcpy(event.text.text, text, sizeof event.text.text);
    return event;
  }

  // Takes every queued event, as a program idling long enough would.
  void Drain(SdlDisplay& display) {
    while (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
      display.WaitForInput(sink, display.Milliseconds());
    }
  }

  RecordingSink sink;
};

TEST_F(SdlDisplayTest, UploadsOnlyDamagedRectanglesAtEveryScale) {
  for (int scale : {1, 2, 3}) {
    SdlDisplay display(8, 4, scale, nullptr);
    SDL_Surface* window = SDL_GetWindowSurface(display.Window());
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->w, 8 * scale);
    ASSERT_EQ(window->h, 4 * scale);
    SDL_FillRect(window, nullptr, SDL_MapRGB(window->format, 0, 0, 0));

    std::vector<uint32_t> screen(8 * 4);
    for (size_t index = 0; index < screen.size(); ++index) {
      screen[index] = 0x00102030 + static_cast<uint32_t>(index);
    }
    RECT damaged[] = {{1, 1, 3, 2}, {7, 3, 20, 9}};
    display.Present(ScreenPixels{screen.data(), 8, 4, 8}, damaged);

    auto windowPixel = [&](int x, int y) {
      uint32_t pixel = static_cast<uint32_t*>(window->pixels)[y * window->pitch / 4 + x];
      Uint8 red, green, blue;
      SDL_GetRGB(pixel, window->format, &red, &green, &blue);
      return (uint32_t{red} << 16) | (uint32_t{green} << 8) | blue;
    };
    for (int y = 0; y < window->h; ++y) {
      for (int x = 0; x < window->w; ++x) {
        int screenX = x / scale, screenY = y / scale;
        bool inDamage =
            (screenX >= 1 && screenX < 3 && screenY == 1) || (screenX == 7 && screenY == 3);
        uint32_t expected = inDamage ? screen[screenY * 8 + screenX] : 0;
        ASSERT_EQ(windowPixel(x, y), expected) << "scale " << scale << " at " << x << "," << y;
      }
    }
  }
}

// The host's window manager may size the window against our wishes (a tiling one does); the
// upload then fills what the smaller surface holds and writes nothing past it.
TEST_F(SdlDisplayTest, UploadsIntoAWindowTheHostMadeSmaller) {
  SdlDisplay display(8, 4, 2, nullptr);
  SDL_SetWindowSize(display.Window(), 6, 3);
  Drain(display);
  SDL_Surface* window = SDL_GetWindowSurface(display.Window());
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->w, 6);
  ASSERT_EQ(window->h, 3);

  std::vector<uint32_t> screen(8 * 4, 0x00FFFFFF);
  RECT whole{0, 0, 8, 4};
  display.Present(ScreenPixels{screen.data(), 8, 4, 8}, std::span<const RECT>(&whole, 1));
  for (int y = 0; y < window->h; ++y) {
    for (int x = 0; x < window->w; ++x) {
      uint32_t pixel = static_cast<uint32_t*>(window->pixels)[y * window->pitch / 4 + x];
      Uint8 red, green, blue;
      SDL_GetRGB(pixel, window->format, &red, &green, &blue);
      // The last row holds the top half of a screen row: it is filled too.
      ASSERT_EQ(red & green & blue, 0xFF) << x << "," << y;
    }
  }
}

uint32_t Pattern(int x, int y) {
  return 0x00102030 + static_cast<uint32_t>(y * 16 + x);
}

uint32_t WindowPixel(SDL_Window* window, int x, int y) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  uint32_t pixel = static_cast<uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
  Uint8 red, green, blue;
  SDL_GetRGB(pixel, surface->format, &red, &green, &blue);
  return (uint32_t{red} << 16) | (uint32_t{green} << 8) | blue;
}

// At scale 1 the screen is the window surface itself; when the host resizes the window, SDL
// remakes the surface and the picture moves with it, into the new surface when that can hold
// the screen, else into memory of the screen's own.
TEST_F(SdlDisplayTest, AtScaleOneTheScreenIsTheWindowSurfaceAcrossResizes) {
  Surface screen(8, 4, PixelFormat::Colour, DamageTracking::On);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 8; ++x) {
      screen.Row(y)[x] = Pattern(x, y);
    }
  }
  SdlDisplay display(8, 4, 1, nullptr);
  display.AttachScreen(screen);
  ASSERT_TRUE(display.LendsItsPixels());
  EXPECT_EQ(screen.Pixels(), SDL_GetWindowSurface(display.Window())->pixels);
  screen.Row(2)[3] = 0x00ABCDEF;
  EXPECT_EQ(WindowPixel(display.Window(), 3, 2), 0x00ABCDEFu) << "drawn without a copy";
  screen.Row(2)[3] = Pattern(3, 2);

  struct Resize {
    int width, height;
    bool drainFirst;  // false: the next Present finds the surface gone before the event comes
    bool lends;
  };
  for (Resize resize :
       {Resize{12, 6, false, true}, Resize{10, 5, true, true}, Resize{6, 3, true, false}}) {
    SCOPED_TRACE(resize.width);
    SDL_SetWindowSize(display.Window(), resize.width, resize.height);
    if (resize.drainFirst) {
      Drain(display);
    }
    RECT whole{0, 0, 8, 4};
    display.Present(ScreenPixels{screen.Pixels(), 8, 4, screen.Stride()},
                    std::span<const RECT>(&whole, 1));
    Drain(display);
    ASSERT_EQ(display.LendsItsPixels(), resize.lends);
    EXPECT_EQ(screen.IsBorrowed(), resize.lends);
    for (int y = 0; y < std::min(4, resize.height); ++y) {
      for (int x = 0; x < std::min(8, resize.width); ++x) {
        ASSERT_EQ(screen.Pixel(x, y), Pattern(x, y)) << x << "," << y;
        ASSERT_EQ(WindowPixel(display.Window(), x, y), Pattern(x, y)) << x << "," << y;
      }
    }
  }
  display.DetachScreen();
  EXPECT_FALSE(screen.IsBorrowed());
  EXPECT_EQ(screen.Pixel(7, 3), Pattern(7, 3));
}

TEST_F(SdlDisplayTest, AScreenStillAttachedKeepsItsPictureWhenTheDisplayGoes) {
  Surface screen(8, 4, PixelFormat::Colour, DamageTracking::On);
  screen.Row(1)[2] = Pattern(2, 1);
  {
    SdlDisplay display(8, 4, 1, nullptr);
    display.AttachScreen(screen);
    ASSERT_TRUE(screen.IsBorrowed());
  }
  EXPECT_FALSE(screen.IsBorrowed());
  EXPECT_EQ(screen.Pixel(2, 1), Pattern(2, 1));
}

TEST_F(SdlDisplayTest, AtOtherScalesTheScreenKeepsItsOwnPixels) {
  Surface screen(8, 4, PixelFormat::Colour, DamageTracking::On);
  SdlDisplay display(8, 4, 2, nullptr);
  display.AttachScreen(screen);
  EXPECT_FALSE(display.LendsItsPixels());
  EXPECT_FALSE(screen.IsBorrowed());
}

TEST_F(SdlDisplayTest, TurnsHostEventsIntoPlatformInput) {
  SdlDisplay display(320, 200, 2, nullptr);
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 21;
  motion.motion.y = 41;
  Push(motion);
  SDL_Event button{};
  button.type = SDL_MOUSEBUTTONDOWN;
  button.button.button = SDL_BUTTON_RIGHT;
  button.button.state = SDL_PRESSED;
  button.button.x = 9999;
  button.button.y = 3;
  Push(button);
  Push(Key(SDL_KEYDOWN, SDL_SCANCODE_A, SDLK_a, KMOD_LSHIFT));
  Push(Text("A"));
  Push(Key(SDL_KEYUP, SDL_SCANCODE_A, SDLK_a, KMOD_LSHIFT));
  Push(Key(SDL_KEYDOWN, SDL_SCANCODE_S, SDLK_s, KMOD_LCTRL));
  Push(Key(SDL_KEYDOWN, SDL_SCANCODE_RALT, SDLK_RALT, KMOD_NONE));
  Push(Key(SDL_KEYDOWN, SDL_SCANCODE_F10, SDLK_F10, KMOD_NONE));
  Push(Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_NONE));
  // An AZERTY keyboard: the key in the Q position types A.
  Push(Key(SDL_KEYDOWN, SDL_SCANCODE_Q, SDLK_a, KMOD_NONE));
  Push(Text("a"));
  // The keypad moves the caret with Num Lock off and types digits with it on.
  Push(Key(SDL_KEYDOWN, SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NONE));
  Push(Key(SDL_KEYDOWN, SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM));
  Push(Text("8"));
  Push(Text("\xc3\xa9"));
  // The extra key of European keyboards, left of Z: "<" on a German one.
  Push(Key(SDL_KEYDOWN, SDL_SCANCODE_NONUSBACKSLASH, SDLK_LESS, KMOD_NONE));
  Push(Text("<"));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  Drain(display);

  std::vector<std::string> expected = {
      "move 10,20",
      "right down 319,1",
      "key down 0x41 scan 0x1e text=A",
      "key up 0x41 scan 0x1e",
      "key down 0x53 scan 0x1f text=0x13",
      "key down 0x12 scan 0x38 extended",
      "key down 0x79 scan 0x44",
      "key down 0x0d scan 0x1c text=0x0d",
      "key down 0x41 scan 0x10 text=a",
      "key down 0x26 scan 0x48",
      "key down 0x68 scan 0x48 text=8",
      "chars 0xc30xa9",
      "key down 0xe2 scan 0x56 text=<",
      "host closed",
  };
  EXPECT_EQ(sink.log, expected);
}

// A compose sequence or an input method may give a key more than one character: the key keeps
// the first, and the rest follows as characters without a key, none of them lost.
TEST_F(SdlDisplayTest, TextLongerThanOneCharacterBehindAKeyArrivesWhole) {
  SdlDisplay display(64, 64, 1, nullptr);
  Push(Key(SDL_KEYDOWN, SDL_SCANCODE_E, SDLK_e, KMOD_NONE));
  Push(Text("\xc3\xa9t\xc3\xa9!"));
  Drain(display);
  std::vector<std::string> expected = {"key down 0x45 scan 0x12 text=0xc30xa9", "chars t0xc30xa9!"};
  EXPECT_EQ(sink.log, expected);
}

TEST_F(SdlDisplayTest, WaitsUntilTheDeadlineWhenNothingHappens) {
  SdlDisplay display(64, 64, 1, nullptr);
  uint32_t start = display.Milliseconds();
  display.WaitForInput(sink, start + 60);
  EXPECT_GE(display.Milliseconds(), start + 60);
  EXPECT_TRUE(sink.log.empty());
}

TEST_F(SdlDisplayTest, AScriptDrivesItInRealTime) {
  FakeScriptHost host;
  auto script = std::make_unique<ScriptRunner>(
      ScriptParser::Parse("echo shown\nwait 30\nmove 5 5\n", "demo.script"), host);
  SdlDisplay display(64, 64, 1, std::move(script));
  uint32_t start = display.Milliseconds();
  display.WaitForInput(sink, std::nullopt);
  EXPECT_EQ(host.printed, "shown\n");
  EXPECT_EQ(sink.log, std::vector<std::string>{"move 5,5"});
  EXPECT_GE(display.Milliseconds(), start + 30 + ScriptRunner::kInputCommandMilliseconds);
  display.WaitForInput(sink, std::nullopt);
  EXPECT_EQ(sink.log.back(), "end forced");

  // A window waiting inside the session end then hears from the host alone, and the display
  // sleeps until then rather than coming back at once.
  uint32_t afterEnd = display.Milliseconds();
  display.WaitForInput(sink, afterEnd + 60);
  EXPECT_GE(display.Milliseconds(), afterEnd + 60);
  EXPECT_EQ(sink.log.size(), 2u);
}

}  // namespace
}  // namespace desk16
