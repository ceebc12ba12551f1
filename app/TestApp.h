// RFL Test's application object: an ordinary application whose main window is a TestWindow.
#pragma once

#include <memory>

#include "platform/framework/Application.h"

class TestApp : public desk16::Application {
 public:
  TestApp(HINSTANCE instance, INT showMode);

  std::unique_ptr<desk16::WindowObject> CreateMainWindow() override;
};
