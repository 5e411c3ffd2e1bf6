/*
 * Rasterises characters on demand and packs them into one texture, row by row. Get answers from
 * the glyph map or else picks a font through FontsFor, renders the character, finds it a cell with
 * Place and uploads its coverage. Fonts, glyphs and packing position are dropped together by
 * Reset, which runs when the texture is full or too many font sizes are open. Get and LineSkip can
 * both trigger it, so a reference from Get holds only until a later call resets, and a changed
 * Generation tells callers that their coordinates are old.
 */
#include "engine/backend/sdl/GlyphAtlas.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/core/Log.h"

namespace Engine
{

namespace
{
constexpr const char* PlayRegular = "/usr/share/fonts/truetype/play/Play-Regular.ttf";
constexpr const char* PlayBold = "/usr/share/fonts/truetype/play/Play-Bold.ttf";
constexpr const char* DejaVuRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* DejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// Many sizes of one text (an animated counter) must not fill memory with fonts.
constexpr std::size_t MaxOpenSizes = 24;
} // namespace

// Fonts are closed before TTF_Quit, since they belong to the library it shuts down. The flag keeps
// TTF_Quit from running when TTF_Init never succeeded.
GlyphAtlas::~GlyphAtlas()
{
    for (auto& [key, fonts] : m_Fonts)
    {
        if (fonts.primary)
        {
            TTF_CloseFont(fonts.primary);
        }
        if (fonts.fallback)
        {
            TTF_CloseFont(fonts.fallback);
        }
    }
    if (m_Texture != 0)
    {
        glDeleteTextures(1, &m_Texture);
    }
    if (m_TtfStarted)
    {
        TTF_Quit();
    }
}

bool GlyphAtlas::Init()
{
    if (TTF_Init() != 0)
    {
        Log::Error("Text cannot be drawn: SDL_ttf does not start ({})", TTF_GetError());
        return false;
    }
    // Set before the font check, so the destructor still shuts SDL_ttf down when Init fails
    // further on.
    m_TtfStarted = true;
    auto pick = [](const char* path)
    { return std::filesystem::exists(path) ? std::string(path) : std::string(); };
    m_Paths[0][0] = pick(PlayRegular);
    m_Paths[1][0] = pick(PlayBold);
    m_Paths[0][1] = pick(DejaVuRegular);
    m_Paths[1][1] = pick(DejaVuBold);
    // Only the regular faces count here, because FontsFor uses them in place of a missing bold
    // one.
    if (m_Paths[0][0].empty() && m_Paths[0][1].empty())
    {
        Log::Error("Text cannot be drawn: neither {} nor {} exists", PlayRegular, DejaVuRegular);
        return false;
    }
    glGenTextures(1, &m_Texture);
    glBindTexture(GL_TEXTURE_2D, m_Texture);
    std::vector<unsigned char> empty(static_cast<std::size_t>(Size) * Size, 0);
    // Rows are single bytes with no padding; under GL's default alignment of 4, a row 13 pixels
    // wide would be read as 16 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, Size, Size, 0, GL_RED, GL_UNSIGNED_BYTE, empty.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return true;
}

GlyphAtlas::Fonts& GlyphAtlas::FontsFor(bool bold, int pixelSize)
{
    const int key = pixelSize * 2 + (bold ? 1 : 0);
    const auto found = m_Fonts.find(key);
    if (found != m_Fonts.end())
    {
        return found->second;
    }
    // Reset also clears the glyphs and bumps the generation, so opening a 25th font key makes
    // cached coordinates stale even with room left in the texture.
    if (m_Fonts.size() >= MaxOpenSizes)
    {
        Reset();
    }
    auto open = [&](int fallback) -> TTF_Font*
    {
        const std::string& path =
            !m_Paths[bold][fallback].empty() ? m_Paths[bold][fallback] : m_Paths[0][fallback];
        return path.empty() ? nullptr : TTF_OpenFont(path.c_str(), pixelSize);
    };
    // A pair in which neither font opened is stored as well, so the failure is logged once per key
    // and not for each character.
    Fonts fonts{open(0), open(1)};
    if (fonts.primary == nullptr && fonts.fallback == nullptr)
    {
        Log::Error("No font opens at {} pixels: {}", pixelSize, TTF_GetError());
    }
    return m_Fonts.emplace(key, fonts).first->second;
}

// The texture keeps its old pixels; new glyphs simply overwrite them from the top-left corner on.
void GlyphAtlas::Reset()
{
    for (auto& [key, fonts] : m_Fonts)
    {
        if (fonts.primary)
        {
            TTF_CloseFont(fonts.primary);
        }
        if (fonts.fallback)
        {
            TTF_CloseFont(fonts.fallback);
        }
    }
    m_Fonts.clear();
    m_Glyphs.clear();
    m_ShelfX = m_ShelfY = m_ShelfHeight = 0;
    ++m_Generation;
}

int GlyphAtlas::LineSkip(bool bold, int pixelSize)
{
    Fonts& fonts = FontsFor(bold, pixelSize);
    TTF_Font* font = fonts.primary ? fonts.primary : fonts.fallback;
    return font ? TTF_FontLineSkip(font) : pixelSize;
}

// Fills shelves from left to right, each as tall as its tallest cell, with a one-pixel gap so
// linear filtering does not blend neighbours. With the shelf at x 2040, y 0 and height 30, a cell
// 20 wide would end at 2060, past 2048, so it goes to x 0, y 31. False leaves x and y untouched.
bool GlyphAtlas::Place(int width, int height, int& x, int& y)
{
    if (width > Size || height > Size)
    {
        return false;
    }
    if (m_ShelfX + width > Size)
    {
        m_ShelfX = 0;
        m_ShelfY += m_ShelfHeight + 1;
        m_ShelfHeight = 0;
    }
    if (m_ShelfY + height > Size)
    {
        return false;
    }
    x = m_ShelfX;
    y = m_ShelfY;
    m_ShelfX += width + 1;
    m_ShelfHeight = std::max(m_ShelfHeight, height);
    return true;
}

const GlyphAtlas::Glyph& GlyphAtlas::Get(char32_t character, bool bold, int pixelSize)
{
    // Bit 0 is bold, bits 1 to 16 the size and the character sits above: 'A' (65) in bold at 16
    // pixels gives 65 * 131072 + 32 + 1 = 8519713.
    const std::uint64_t key = (static_cast<std::uint64_t>(character) << 17) |
                              (static_cast<std::uint64_t>(pixelSize & 0xFFFF) << 1) | (bold ? 1u : 0u);
    if (const auto found = m_Glyphs.find(key); found != m_Glyphs.end())
    {
        return found->second;
    }
    Fonts& fonts = FontsFor(bold, pixelSize);
    TTF_Font* font = fonts.primary;
    // With no fallback font the primary is kept even for a character it lacks.
    if (font == nullptr || !TTF_GlyphIsProvided32(font, character))
    {
        font = fonts.fallback ? fonts.fallback : fonts.primary;
    }
    Glyph glyph;
    int advance = 0;
    SDL_Surface* rendered = nullptr;
    if (font != nullptr &&
        TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, nullptr, &advance) == 0)
    {
        glyph.advance = advance;
        rendered = TTF_RenderGlyph32_Blended(font, character, SDL_Color{255, 255, 255, 255});
    }
    SDL_Surface* pixels =
        rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (pixels != nullptr && (pixels->w > Size || pixels->h > Size))
    {
        SDL_FreeSurface(pixels);
        pixels = nullptr; // larger than the whole atlas: advance only
    }
    int x = 0;
    int y = 0;
    if (pixels != nullptr && !Place(pixels->w, pixels->h, x, y))
    {
        // Full: start again; glyphs already laid out this frame may show stale cells once.
        const int generation = static_cast<int>(m_Generation);
        Reset();
        Log::Info("Glyph atlas full; rebuilt (generation {})", generation + 1);
        SDL_FreeSurface(pixels);
        SDL_FreeSurface(rendered);
        // Ends after one more level: cells larger than the atlas were ruled out above, so Place
        // succeeds on the emptied texture. The call also reopens the font, which Reset has closed.
        return Get(character, bold, pixelSize);
    }
    if (pixels != nullptr)
    {
        std::vector<unsigned char> alpha(static_cast<std::size_t>(pixels->w) * pixels->h);
        SDL_LockSurface(pixels);
        for (int row = 0; row < pixels->h; ++row)
        {
            // Pitch counts bytes and the pointer steps in 4-byte pixels, hence the division.
            const auto* source =
                static_cast<const std::uint32_t*>(pixels->pixels) + row * (pixels->pitch / 4);
            for (int column = 0; column < pixels->w; ++column)
            {
                // The glyph is rendered in white, so its shape is in the alpha, the top byte of
                // ARGB8888: 0x80FFFFFF gives 128.
                alpha[static_cast<std::size_t>(row) * pixels->w + column] =
                    static_cast<unsigned char>(source[column] >> 24);
            }
        }
        SDL_UnlockSurface(pixels);
        glBindTexture(GL_TEXTURE_2D, m_Texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels->w, pixels->h, GL_RED, GL_UNSIGNED_BYTE, alpha.data());
        glyph.width = pixels->w;
        glyph.height = pixels->h;
        glyph.u0 = static_cast<float>(x) / Size;
        glyph.v0 = static_cast<float>(y) / Size;
        glyph.u1 = static_cast<float>(x + pixels->w) / Size;
        glyph.v1 = static_cast<float>(y + pixels->h) / Size;
    }
    SDL_FreeSurface(pixels);
    SDL_FreeSurface(rendered);
    // Reached without pixels too: a character that failed to render is remembered with zero size
    // and is not tried again until a reset.
    return m_Glyphs.emplace(key, glyph).first->second;
}

} // namespace Engine
