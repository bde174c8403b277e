// The least that any SDL game costs: a window, a renderer and one frame. Prints its peak memory in MiB,
// then what of it is the GL driver's code, other code, and the rest.
#include <cstdio>
#include <cstdlib>

#include <SDL.h>

#include "ResidentMemory.h"

int main() {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || SDL_CreateWindowAndRenderer(1280, 720, 0, &window, &renderer) != 0) {
        std::fprintf(stderr, "%s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    SDL_RenderClear(renderer);
    SDL_RenderFillRect(renderer, nullptr);
    SDL_RenderPresent(renderer);

    const ResidentMemory now = readResidentMemory();
    std::printf("%.0f %.1f %.1f %.1f\n", peakResidentMiB(), now.glDriverCodeMiB, now.otherCodeMiB,
                now.anonymousMiB);
    std::fflush(stdout);
    std::_Exit(EXIT_SUCCESS);
}
