// The smallest program that shows a picture in an SDL2 window the way desk16's display does
// (a software window surface, 640x480): it fills the surface, presents it once and ends. The
// floor that RFL Test's start in a window is measured against.
#include <SDL.h>

#include <cstdio>

int main(int, char**) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "sdl_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("Bare SDL", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        640, 480, SDL_WINDOW_SHOWN);
  SDL_Surface* surface = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
  if (surface == nullptr) {
    std::fprintf(stderr, "sdl_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0xC0, 0xC0, 0xC0));
  if (SDL_UpdateWindowSurface(window) != 0) {
    std::fprintf(stderr, "sdl_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
