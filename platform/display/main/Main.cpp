// main() of every program on desk16: the program itself starts at Desk16Main.
#include "platform/api/program.h"
#include "platform/display/launch/Launcher.h"

int main(int argc, char** argv) {
  return desk16::Launcher::Run(argc, argv, &Desk16Main);
}
