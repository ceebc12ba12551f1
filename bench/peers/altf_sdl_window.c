/* The floor for Alt+F: a bare SDL2 window (640x480, plain software framebuffer) that fills a
   rectangle the size of RFL Test's File drop-down when Alt+F is pressed and clears it on Escape,
   uploading only that rectangle. Runs until closed or killed.
     altf_sdl_window X Y W H
   Build: cc -O2 altf_sdl_window.c $(pkg-config --cflags --libs sdl2) -o altf_sdl_window */
#include <SDL.h>
#include <stdlib.h>

static void fill(SDL_Window *window, SDL_Rect *area, Uint8 red, Uint8 green, Uint8 blue) {
    SDL_Surface *surface = SDL_GetWindowSurface(window);
    SDL_FillRect(surface, area, SDL_MapRGB(surface->format, red, green, blue));
    if (area) SDL_UpdateWindowSurfaceRects(window, area, 1);
    else SDL_UpdateWindowSurface(window);
}

int main(int argc, char **argv) {
    if (argc != 5) return 2;
    SDL_Rect drop_down = {atoi(argv[1]), atoi(argv[2]), atoi(argv[3]), atoi(argv[4])};
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window *window = SDL_CreateWindow("RFL Test", SDL_WINDOWPOS_UNDEFINED,
                                          SDL_WINDOWPOS_UNDEFINED, 640, 480, 0);
    if (!window) return 1;
    fill(window, NULL, 0, 128, 128);
    SDL_Event event;
    while (SDL_WaitEvent(&event) && event.type != SDL_QUIT) {
        if (event.type != SDL_KEYDOWN) continue;
        if (event.key.keysym.sym == SDLK_f && (event.key.keysym.mod & KMOD_ALT))
            fill(window, &drop_down, 255, 255, 255);
        else if (event.key.keysym.sym == SDLK_ESCAPE)
            fill(window, &drop_down, 0, 128, 128);
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
