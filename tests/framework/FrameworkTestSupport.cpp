/*
 * Makes a program end throw inside a test, passes the display a press and release for one key, and
 * turns watched messages into trace names.
 */
#include "tests/framework/FrameworkTestSupport.h"

#include "platform/user/windows/CreationFailure.h"
#include "platform/user/windows/SessionEnd.h"

namespace desk16 {

void FrameworkTest::SetUp() {
  // Installed ahead of the base setup, so a program end during that setup throws too.
  processEnder = [](int exitCode) { throw ProgramEnded{exitCode}; };
  WindowTest::SetUp();
}

void FrameworkTest::TearDown() {
  CreationFailure::FailNext("");
  WindowTest::TearDown();
}

void FrameworkTest::FeedKey(UINT virtualKey, const std::string& text) {
  // The lambda captures by value and so keeps its own copy of the text.
  display.Feed([virtualKey, text](InputSink& sink) {
    sink.KeyChanged(KeyEvent{virtualKey, 0, false, KeyAction::Press, false, text});
    sink.KeyChanged(KeyEvent{virtualKey, 0, false, KeyAction::Release, false, ""});
  });
}

std::string MessageName(UINT message) {
  switch (message) {
    case WM_GETMINMAXINFO:
      return "WM_GETMINMAXINFO";
    case WM_NCCREATE:
      return "WM_NCCREATE";
    case WM_NCCALCSIZE:
      return "WM_NCCALCSIZE";
    case WM_CREATE:
      return "WM_CREATE";
    case WM_SHOWWINDOW:
      return "WM_SHOWWINDOW";
    case WM_DESTROY:
      return "WM_DESTROY";
    case WM_NCDESTROY:
      return "WM_NCDESTROY";
    default:
      // An unlisted message keeps its number: WM_USER + 10 gives "message 1034".
      return "message " + std::to_string(message);
  }
}

}  // namespace desk16
