// main() of every program on desk16 built for the web: the program itself starts at Desk16Main.
#include "platform/api/program.h"
#include "platform/display/web/WebLauncher.h"

int main(int argc, char** argv) {
  return desk16::WebLauncher::Run(argc, argv, &Desk16Main);
}
