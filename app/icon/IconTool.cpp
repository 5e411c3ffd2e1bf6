// varnel-icon SIZE FILE: writes the game's icon as a SIZE x SIZE PNG (run by the build for
// the installed desktop icons).
#include <cstdlib>
#include <iostream>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "app/icon/JetIcon.h"

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::cerr << "usage: varnel-icon SIZE FILE\n";
        return 2;
    }
    const int size = std::atoi(argv[1]);
    if (size < 8 || size > 1024)
    {
        std::cerr << "varnel-icon: SIZE must be 8 to 1024\n";
        return 2;
    }
    std::vector<std::uint8_t> pixels = VarnelApp::JetIcon::Render(size);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size, size, 32, size * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr)
    {
        std::cerr << "varnel-icon: " << SDL_GetError() << "\n";
        return 1;
    }
    const bool written = IMG_SavePNG(surface, argv[2]) == 0;
    SDL_FreeSurface(surface);
    if (!written)
    {
        std::cerr << "varnel-icon: " << argv[2] << ": " << IMG_GetError() << "\n";
        return 1;
    }
    return 0;
}
