#pragma once

#include <filesystem>

#include <SDL.h>
#include <SDL_image.h>

namespace VarnelTest
{

struct Rgb
{
    int r = 0, g = 0, b = 0;
};

// A PNG read back into memory, rows top-down, for checking rendered pixels.
class PngPicture
{
public:
    explicit PngPicture(const std::filesystem::path& file)
    {
        if (SDL_Surface* loaded = IMG_Load(file.string().c_str()))
        {
            m_Surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~PngPicture() { SDL_FreeSurface(m_Surface); }
    PngPicture(const PngPicture&) = delete;
    PngPicture& operator=(const PngPicture&) = delete;

    bool Loaded() const { return m_Surface != nullptr; }
    int Width() const { return m_Surface->w; }
    int Height() const { return m_Surface->h; }
    Rgb At(int x, int y) const
    {
        const auto* row = static_cast<const unsigned char*>(m_Surface->pixels) + y * m_Surface->pitch;
        return {row[x * 3], row[x * 3 + 1], row[x * 3 + 2]};
    }
    // Pixels in the box [x0, x1) x [y0, y1) for which `test` holds.
    template <typename Test> int Count(int x0, int y0, int x1, int y1, Test test) const
    {
        int count = 0;
        for (int y = y0; y < y1; ++y)
        {
            for (int x = x0; x < x1; ++x)
            {
                count += test(At(x, y)) ? 1 : 0;
            }
        }
        return count;
    }
    // The same as a share (0..1) of the box.
    template <typename Test> double Share(int x0, int y0, int x1, int y1, Test test) const
    {
        return static_cast<double>(Count(x0, y0, x1, y1, test)) / ((x1 - x0) * (y1 - y0));
    }

private:
    SDL_Surface* m_Surface = nullptr;
};

} // namespace VarnelTest
