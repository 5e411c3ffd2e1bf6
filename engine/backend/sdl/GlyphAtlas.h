#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

#include <SDL_ttf.h>
#include <epoxy/gl.h>

namespace Engine
{

// Glyphs rendered by SDL_ttf into one shared single-channel texture, on first use. The
// game's font (Play, regular and bold) comes first; glyphs it lacks, or everything when
// it is missing, come from DejaVu Sans. Each glyph is a cell as tall as the font's line
// (top at the line's top), so laying text out is adding advances.
class GlyphAtlas
{
public:
    struct Glyph
    {
        float u0 = 0.0f, v0 = 0.0f, u1 = 0.0f, v1 = 0.0f;
        int width = 0; // cell, pixels
        int height = 0;
        int advance = 0; // pen movement, pixels
    };

    GlyphAtlas() = default;
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;
    ~GlyphAtlas();

    // False (with a log line) when no font at all can be opened.
    bool Init();
    // A glyph of `pixelSize`; a zero-sized one when the character cannot be drawn.
    const Glyph& Get(char32_t character, bool bold, int pixelSize);
    int LineSkip(bool bold, int pixelSize);
    GLuint Texture() const { return m_Texture; }
    // Bumped when the atlas filled up and started again: cached texture coordinates are stale.
    std::uint64_t Generation() const { return m_Generation; }

    static constexpr int Size = 2048;

private:
    struct Fonts
    {
        TTF_Font* primary = nullptr;
        TTF_Font* fallback = nullptr;
    };
    Fonts& FontsFor(bool bold, int pixelSize);
    bool Place(int width, int height, int& x, int& y);
    void Reset();

    std::string m_Paths[2][2];    // [bold][fallback]
    std::map<int, Fonts> m_Fonts; // key: pixelSize * 2 + bold
    std::unordered_map<std::uint64_t, Glyph> m_Glyphs;
    GLuint m_Texture = 0;
    int m_ShelfX = 0;
    int m_ShelfY = 0;
    int m_ShelfHeight = 0;
    std::uint64_t m_Generation = 0;
    bool m_TtfStarted = false;
};

} // namespace Engine
