// RFL Test's start: the application object lives for the whole run.
#include <memory>

#include "app/TestApp.h"
#include "platform/api/program.h"

int Desk16Main(HINSTANCE instance, INT showMode) {
  auto application = std::make_unique<TestApp>(instance, showMode);
  application->Start();
  int exitCode = application->Run();
  application.reset();
  return exitCode;
}
