// The least that any SDL game costs: a window, a renderer and one frame. Prints its peak memory in MiB.
#include <cstdio>
#include <cstdlib>

#include <sys/resource.h>

#include <SDL.h>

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

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%ld\n", usage.ru_maxrss / 1024);
    std::fflush(stdout);
    std::_Exit(EXIT_SUCCESS);
}
