// The floor a window costs: an SDL window of the game's size that clears and fills one rectangle per
// frame, paced at 60 frames a second the way the game paces itself. bench/window_cpu.py runs it next
// to the game's main menu to compare what a still menu costs against what any window costs.
//
//     bare_window [--frames N]
//
// Like the game, it writes one byte to the pipe named by STARHOP_FIRST_FRAME_FD after its first frame.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr double kFrameSeconds = 1.0 / 60.0;

void signalFirstFrame() {
    const char* fd = std::getenv("STARHOP_FIRST_FRAME_FD");
    if (!fd || !*fd) return;
    char byte = 1;
    if (::write(std::atoi(fd), &byte, 1) != 1) std::fprintf(stderr, "bare_window: cannot signal the first frame\n");
}
} // namespace

int main(int argc, char** argv) {
    long frames = 600;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--frames") == 0) frames = std::atol(argv[i + 1]);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                                          kHeight, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    const double ticksPerSecond = double(SDL_GetPerformanceFrequency());
    for (long frame = 1; frame <= frames; ++frame) {
        const Uint64 start = SDL_GetPerformanceCounter();
        for (SDL_Event event; SDL_PollEvent(&event);)
            if (event.type == SDL_QUIT) frame = frames;
        SDL_SetRenderDrawColor(renderer, 40, 44, 70, 255);
        SDL_RenderClear(renderer);
        const SDL_Rect box{kWidth / 2 - 150, kHeight / 2 - 40, 300, 80};
        SDL_SetRenderDrawColor(renderer, 230, 180, 60, 255);
        SDL_RenderFillRect(renderer, &box);
        SDL_RenderPresent(renderer);
        if (frame == 1) signalFirstFrame();
        const double spent = double(SDL_GetPerformanceCounter() - start) / ticksPerSecond;
        if (spent < kFrameSeconds) SDL_Delay(Uint32((kFrameSeconds - spent) * 1000.0));
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
