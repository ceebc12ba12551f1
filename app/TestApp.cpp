/*
 * Hands the framework the instance, the show mode and a parentless TestWindow titled "RFL Test".
 */
#include "app/TestApp.h"

#include "app/TestWindow.h"

TestApp::TestApp(HINSTANCE instance, INT showMode) : Application("WINAPP", instance, showMode) {}

std::unique_ptr<desk16::WindowObject> TestApp::CreateMainWindow() {
  return std::make_unique<TestWindow>(nullptr, "RFL Test");
}
