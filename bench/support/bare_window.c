/* The bare window the window benchmarks compare the game with: it opens a window as the game
 * does (450 x 800, resizable, high-density aware, an accelerated renderer with vsync, linear
 * scaling) and presents cleared frames: one at once, then one whenever the window asks to be
 * redrawn, until it is closed or killed. Built by the benchmarks themselves:
 *   cc bare_window.c $(sdl2-config --cflags --libs) */
#include <SDL.h>

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          450, 800, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return 1;
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return 1;
    int redraw = 1;
    for (;;) {
        if (redraw) {
            SDL_SetRenderDrawColor(renderer, 40, 30, 20, 255);
            SDL_RenderClear(renderer);
            SDL_RenderPresent(renderer);
            redraw = 0;
        }
        SDL_Event e;
        if (!SDL_WaitEventTimeout(&e, 1000)) continue;
        if (e.type == SDL_QUIT) break;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) redraw = 1;
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
