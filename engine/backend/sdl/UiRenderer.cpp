/*
 * Turns the canvases' images and texts into quads and draws them over the picture with four small
 * programs. Prepare walks the sorted canvases: DrawCanvas hands visible graphics to AddImage or
 * AddText, which set the current clip and pass their shapes down to AddVertices, where the
 * vertices, one clip per quad and the runs grow together. Prepare then compares this list with the
 * previous one and returns the region that differs. Draw uploads the same list and plays the runs
 * in order. Init must succeed first, and Prepare must precede Draw, which shows only what was laid
 * out.
 */
#include "engine/backend/sdl/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <unordered_map>

#include "engine/backend/sdl/GlVertexStream.h"
#include "engine/backend/sdl/ShaderSources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine
{

namespace
{

// The mode travels in params.x of a quad's vertices; BatchFor compares it exactly, which works
// because these constants are stored unaltered.
constexpr float ShapeMode = 0.0f;
constexpr float GlyphMode = 1.0f;
// "rounded" without an authored radius: reference pixels.
constexpr float DefaultRounding = 12.0f;

// Malformed bytes become U+FFFD, so a bad string still shows where it went wrong.
std::u32string DecodeUtf8(const std::string& text)
{
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();)
    {
        // The leading bits of the first byte give the sequence length; 0 marks a byte that cannot
        // start a character, such as a stray continuation byte.
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        // A sequence cut off by the end of the text is caught here too, so the loop below never
        // reads past the end.
        if (length == 0 || i + length > text.size())
        {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The mask strips the length bits from the first byte, and each further byte adds six
        // bits. For C3 A9 the length is 2, 0xC3 & 0x1F is 3, and 3 << 6 | 0x29 gives U+00E9.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k)
        {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = valid && (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        out.push_back(valid ? code : U'\uFFFD');
        // After a bad sequence only its first byte is skipped, so a good character right behind it
        // is still decoded.
        i += valid ? length : 1;
    }
    return out;
}

glm::vec2 AlignmentFactors(TextAlignment alignment)
{
    // Relies on the enum running row by row with three columns each: index 5 gives column 2 and
    // row 1, so {1.0, 0.5}, right and middle.
    const int index = static_cast<int>(alignment);
    // Columns left, centre, right; rows upper, middle, lower (0 top, 1 bottom).
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

// The cracked pane is drawn as line quads rather than as a distance field: the lines
// cover a few per cent of the screen, a per-pixel crack would cost every pixel.
constexpr int CrackIcon = 20; // the number of "crack" in the icon table
// Recognised by name in AddImage before the icon lookup, so it needs no entry in the icon table.
constexpr std::string_view FrameSprite = "frame";

// One crack line in units of the rectangle's shorter side, from its centre, y up.
struct CrackLine
{
    glm::vec2 from;
    glm::vec2 to;
    float width; // same units
};

// Fixed pseudo-random 0..1 per seed: the crack looks the same every time.
float CrackHash(int seed)
{
    // Unsigned arithmetic wraps by definition, so large products are fine here. The low 24 bits
    // fit a float exactly, and both 0 and 1 can come out.
    std::uint32_t x = static_cast<std::uint32_t>(seed) * 0x9E3779B1u + 0x7F4A7C15u;
    x ^= x >> 15;
    x *= 0x85EBCA77u;
    x ^= x >> 13;
    return static_cast<float>(x & 0xFFFFFFu) / static_cast<float>(0xFFFFFF);
}

// Rays from the point of impact that bend at every step and fork once, joined near the
// impact by broken rings.
std::vector<CrackLine> BuildCrack()
{
    constexpr int Rays = 9;
    constexpr int Steps = 7;
    constexpr int Rings = 3;
    const glm::vec2 impact{0.17f, 0.3f};
    std::vector<std::vector<glm::vec2>> points(Rays);
    for (int i = 0; i < Rays; ++i)
    {
        // Rays stand 40 degrees apart and the jitter adds at most 0.45 of that, 18 degrees, so
        // neighbours keep their order around the impact and the rings can join ray i to ray i + 1.
        const float angle = (static_cast<float>(i) + 0.45f * CrackHash(i)) * 6.2831853f / Rays;
        const glm::vec2 direction{std::cos(angle), std::sin(angle)};
        const glm::vec2 side{-direction.y, direction.x};
        points[i].push_back(impact);
        for (int k = 1; k <= Steps; ++k)
        {
            const float step = static_cast<float>(k);
            // The sideways bend is at most a quarter of the reach at step 1 and shrinks with the
            // root of the step, to an eighth at step 4, so the rays straighten outwards.
            const float bend = (CrackHash(100 + i * 13 + k) - 0.5f) * 0.5f / std::sqrt(step);
            // Reach grows as step to the power 1.5, varied by a quarter either way: at step 4 it
            // is 0.045 * 8 = 0.36, hence between 0.27 and 0.45. Pieces are thus short near the
            // impact and long far from it.
            const float reach =
                0.045f * step * std::sqrt(step) * (0.75f + 0.5f * CrackHash(200 + i * 5 + k * 17));
            points[i].push_back(impact + reach * (direction + bend * side));
        }
    }
    std::vector<CrackLine> lines;
    for (int i = 0; i < Rays; ++i)
    {
        for (int k = 1; k <= Steps; ++k)
        {
            // Lines taper along the ray, from 0.0055 on the first piece to 0.0025 on the seventh.
            const float t = static_cast<float>(k) / Steps;
            lines.push_back({points[i][k - 1], points[i][k], 0.006f + (0.0025f - 0.006f) * t});
        }
        // The fork leaves at step 3, 4 or 5, varying by ray; this must stay within Steps, as it
        // indexes the ray's points.
        const int forkAt = 3 + i % 3;
        const glm::vec2 base = points[i][forkAt];
        const glm::vec2 away = base - impact;
        // A rotation by the angle whose cosine is 0.8 and sine 0.6, about 37 degrees. It keeps the
        // length, so the fork measures 0.35 to 0.65 of the distance from the impact to its base.
        const glm::vec2 turned{0.8f * away.x - 0.6f * away.y, 0.6f * away.x + 0.8f * away.y};
        lines.push_back({base, base + turned * (0.35f + 0.3f * CrackHash(300 + i)), 0.0025f});
        for (int k = 1; k <= Rings; ++k)
        {
            // A link whose hash is 0.3 or less is left out, which breaks the rings. The modulo
            // below joins the last ray back to the first.
            if (CrackHash(400 + i * 31 + k) > 0.3f)
            {
                lines.push_back({points[i][k], points[(i + 1) % Rays][k], 0.003f});
            }
        }
    }
    return lines;
}

} // namespace

UiRenderer::~UiRenderer()
{
    // The names are still 0 if Init never ran or failed on a shader. Otherwise the GL context must
    // still be current here, because these are GL calls.
    if (m_Vao != 0)
    {
        glDeleteBuffers(1, &m_Buffer);
        glDeleteVertexArrays(1, &m_Vao);
    }
}

bool UiRenderer::Init()
{
    // GLSL wants the version line before anything else, so it is put in front here, and ahead of
    // the define for the fragment programs.
    const std::string vertex = std::string("#version 330 core\n") + ShaderSources::UiVertex;
    // One fragment source is built four times, each with a different define. The order must match
    // the Batch enum, because Draw picks a program by the enum's value.
    static constexpr std::array<const char*, BatchCount> defines = {"UI_FLAT", "UI_ROUNDED", "UI_ICON",
                                                                    "UI_GLYPH"};
    for (int i = 0; i < BatchCount; ++i)
    {
        const std::string fragment =
            std::string("#version 330 core\n#define ") + defines[i] + "\n" + ShaderSources::UiFragment;
        if (!m_Shaders[i].Build("ui", vertex.c_str(), fragment.c_str()))
        {
            return false;
        }
    }
    // A failure here does not fail Init: AddText checks the flag and returns, while images go on
    // drawing.
    m_HasFonts = m_Glyphs.Init();
    GlVertexStream::Create(m_Vao, m_Buffer);
    // The locations and component counts describe Vertex to the vertex shader; a changed field
    // needs its line here changed as well.
    GlVertexStream::Attribute(0, 2, sizeof(Vertex), offsetof(Vertex, position));
    GlVertexStream::Attribute(1, 2, sizeof(Vertex), offsetof(Vertex, uv));
    GlVertexStream::Attribute(2, 4, sizeof(Vertex), offsetof(Vertex, color));
    GlVertexStream::Attribute(3, 4, sizeof(Vertex), offsetof(Vertex, params));
    GlVertexStream::Attribute(4, 2, sizeof(Vertex), offsetof(Vertex, size));
    glBindVertexArray(0);
    return true;
}

int UiRenderer::IconFor(std::string_view sprite)
{
    // Built once, on first use. The keys are views of string literals, which live as long as the
    // program, and several names may share one number.
    static const std::unordered_map<std::string_view, int> icons = {
        {"circle", 1},   {"dot", 1},          {"ring", 2},      {"triangle", 3}, {"star", 4},
        {"check", 5},    {"tick", 5},         {"cross", 6},     {"close", 6},    {"plus", 7},
        {"minus", 8},    {"pause", 9},        {"play", 10},     {"back", 11},    {"arrow_left", 11},
        {"next", 12},    {"arrow_right", 12}, {"heart", 13},    {"health", 13},  {"shield", 14},
        {"lock", 15},    {"coin", 16},        {"coins", 16},    {"gem", 17},     {"gems", 17},
        {"missile", 18}, {"gear", 19},        {"settings", 19}, {"crack", 20},
    };
    const auto found = icons.find(sprite);
    return found == icons.end() ? 0 : found->second;
}

UiRenderer::Batch UiRenderer::BatchFor(const glm::vec4& params)
{
    // The order of the tests matters: a glyph wins over the rest, and an icon wins over its
    // radius. {0, 4, 12, 0} is therefore Icon, while {0, 0, 12, 0} is Rounded.
    if (params.x == GlyphMode)
    {
        return Batch::Glyph;
    }
    if (params.y != 0.0f)
    {
        return Batch::Icon;
    }
    // A radius of 0 or less gives square corners in the rounded program too.
    return params.z > 0.0f ? Batch::Rounded : Batch::Flat;
}

GlRegion UiRenderer::Prepare(const GlRegion& picture)
{
    // Swapping and then clearing keeps the previous frame for the comparison and reuses the
    // storage of the one before it, so a steady UI settles without new allocations for these
    // lists.
    std::swap(m_Vertices, m_LastVertices);
    std::swap(m_QuadClips, m_LastQuadClips);
    m_Vertices.clear();
    m_QuadClips.clear();
    m_Runs.clear();
    // Must be worked out before m_Picture is overwritten. Vertices are relative to the picture, so
    // equal quads in a moved or resized picture would not mean equal pixels.
    const bool comparable = m_Prepared && picture == m_Picture;
    m_Picture = picture;
    m_Clip = Clip{};
    Canvas::SortedCanvases(m_Canvases);
    for (const Canvas* canvas : m_Canvases)
    {
        DrawCanvas(*canvas);
    }
    m_Prepared = true;
    // A rebuilt atlas may have moved cells that unchanged quads still point at.
    const bool atlasKept = m_Glyphs.Generation() == m_AtlasGeneration;
    // The generation is read after the canvases are laid out, because laying them out is what asks
    // the atlas for glyphs.
    m_AtlasGeneration = m_Glyphs.Generation();
    return comparable && atlasKept ? ChangedQuads() : picture;
}

GlRegion UiRenderer::ChangedQuads() const
{
    // Quads are paired by their position in the list, not by identity. One inserted at the front
    // shifts those behind it, which then usually count as changed: more is redrawn than needed,
    // but no difference is missed.
    GlRegion changed;
    const auto add = [&](const std::vector<Vertex>& vertices, std::size_t quad)
    {
        // The bounds come from the six vertices rather than from two corners, because a line's
        // quad may lie at an angle.
        float left = vertices[quad * 6].position.x;
        float right = left;
        float top = vertices[quad * 6].position.y;
        float bottom = top;
        for (std::size_t i = quad * 6 + 1; i < quad * 6 + 6; ++i)
        {
            left = std::min(left, vertices[i].position.x);
            right = std::max(right, vertices[i].position.x);
            top = std::min(top, vertices[i].position.y);
            bottom = std::max(bottom, vertices[i].position.y);
        }
        // A pixel of margin: coverage is smoothed across the quad's edge.
        const int x0 = static_cast<int>(std::floor(left)) - 1;
        const int x1 = static_cast<int>(std::ceil(right)) + 1;
        const int y0 = static_cast<int>(std::floor(top)) - 1;
        const int y1 = static_cast<int>(std::ceil(bottom)) + 1;
        // Vertices count down from the picture's top, regions up from the framebuffer's bottom. In
        // a picture 600 high at y 0, a quad from 10 to 30 gives y0 = 9 and y1 = 31, so the region
        // starts at 569 and is 22 high.
        changed = GlRegion::Union(changed, {m_Picture.x + x0, m_Picture.y + m_Picture.height - y1, x1 - x0, y1 - y0});
    };
    const std::size_t quads = m_QuadClips.size();
    const std::size_t lastQuads = m_LastQuadClips.size();
    for (std::size_t quad = 0; quad < std::max(quads, lastQuads); ++quad)
    {
        // The two index tests must come first, as they guard the reads that follow. Comparing
        // bytes also covers colour, uv and params, not just the position.
        const bool same = quad < quads && quad < lastQuads && m_QuadClips[quad] == m_LastQuadClips[quad] &&
                          std::memcmp(&m_Vertices[quad * 6], &m_LastVertices[quad * 6], 6 * sizeof(Vertex)) == 0;
        if (same)
        {
            continue;
        }
        // Both places count: the new one has to be painted, and the old one has to be painted
        // over. A quad present in only one frame adds just its own.
        if (quad < quads)
        {
            add(m_Vertices, quad);
        }
        if (quad < lastQuads)
        {
            add(m_LastVertices, quad);
        }
    }
    return GlRegion::Intersection(changed, m_Picture);
}

void UiRenderer::Draw(const GlRegion& redraw)
{
    // Only reads what Prepare laid out, so one prepared frame can be drawn again with another
    // region.
    const GlRegion within = GlRegion::Intersection(redraw, m_Picture);
    if (m_Vertices.empty() || within.Empty())
    {
        return;
    }
    const int width = m_Picture.width;
    const int height = m_Picture.height;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(m_Picture.x, m_Picture.y, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colour is mixed by the source's alpha, while alpha adds up as coverage: 0.5 drawn over 0.5
    // leaves 0.5 + 0.5 * 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Uniforms belong to a program, so each of the four needs its own copy. Screen is the
    // picture's size, the space in which the vertices are given.
    for (GlShader& shader : m_Shaders)
    {
        shader.Use();
        shader.Set(Uniform::Screen, glm::vec2(static_cast<float>(width), static_cast<float>(height)));
        shader.Set(Uniform::Glyphs, 0);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_Glyphs.Texture());
    glBindVertexArray(m_Vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffer);
    // The whole list is uploaded even for a small redraw region, because the runs index into it by
    // vertex number.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_Vertices.size() * sizeof(Vertex)),
                 m_Vertices.data(), GL_STREAM_DRAW);
    // Always on: a graphic placed past the canvas edge must not draw over the bars.
    glEnable(GL_SCISSOR_TEST);
    for (const Run& run : m_Runs)
    {
        // Cutting each run to its own clip and to the redraw region limits what is painted; a run
        // left with nothing costs no draw call.
        const GlRegion box = GlRegion::Intersection(ScissorFor(run.clip), within);
        if (box.Empty())
        {
            continue;
        }
        m_Shaders[static_cast<int>(run.batch)].Use();
        glScissor(box.x, box.y, box.width, box.height);
        glDrawArrays(GL_TRIANGLES, run.first, run.count);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

void UiRenderer::DrawCanvas(const Canvas& canvas)
{
    // Passed along because sizes such as corner radii and font sizes are authored in reference
    // units, whereas the rectangles from ScreenRect are used unscaled.
    const float scale = canvas.ScaleFactor();
    for (const Graphic* graphic : canvas.Graphics())
    {
        if (!graphic->IsVisible())
        {
            continue;
        }
        // The two kinds of graphic say what they are, so no cast per component per frame.
        switch (graphic->Kind())
        {
        // The static casts rest on Kind alone: a graphic that reports the wrong kind would be read
        // as a type it is not.
        case GraphicKind::Image:
            AddImage(static_cast<const Image&>(*graphic), scale);
            break;
        case GraphicKind::Text:
            AddText(static_cast<const Text&>(*graphic), scale);
            break;
        case GraphicKind::Other:
            break;
        }
    }
}

void UiRenderer::SetClip(bool clipped, const Rect& clip)
{
    // Without clipping the rectangle passed in is dropped for a default one, so unclipped quads
    // compare equal. Otherwise leftover values would split runs and make unchanged quads look
    // changed.
    m_Clip = clipped ? Clip{true, clip} : Clip{};
}

GlRegion UiRenderer::ScissorFor(const Clip& clip) const
{
    if (!clip.clipped)
    {
        return m_Picture;
    }
    // Scissor boxes count from the framebuffer's bottom-left; the clip is in picture pixels
    // from the top-left, and never reaches past the picture.
    const Rect& rect = clip.rect;
    // Rounding goes outwards, so pixels partly inside the clip are kept. With a picture 600 high,
    // a clip from 100 to 150 below its top gives bottom 450 and top 500.
    const int left = std::max(0, static_cast<int>(std::floor(rect.x)));
    const int bottom = std::max(0, static_cast<int>(std::floor(m_Picture.height - rect.YMax())));
    const int right = std::min(m_Picture.width, static_cast<int>(std::ceil(rect.XMax())));
    const int top = std::min(m_Picture.height, static_cast<int>(std::ceil(m_Picture.height - rect.y)));
    // A clip wholly outside the picture would give a negative size; it becomes zero, as glScissor
    // rejects negative sizes.
    return {m_Picture.x + left, m_Picture.y + bottom, std::max(0, right - left), std::max(0, top - bottom)};
}

void UiRenderer::AddVertices(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d)
{
    // The corners must come in order around the shape, since the triangles are a b c and a c d,
    // and must share their params, since only the first corner's choose the program.
    const int first = static_cast<int>(m_Vertices.size());
    const Batch batch = BatchFor(a.params);
    // Only the latest run may grow. Joining an earlier one would change the drawing order: two
    // flat quads and then a glyph give runs of 12 vertices from 0 and 6 from 12.
    if (m_Runs.empty() || m_Runs.back().batch != batch || !(m_Runs.back().clip == m_Clip))
    {
        m_Runs.push_back({batch, m_Clip, first, 0});
    }
    m_Vertices.insert(m_Vertices.end(), {a, b, c, a, c, d});
    // Kept at exactly one clip per six vertices, because ChangedQuads finds a quad's vertices at
    // its clip's index times six.
    m_QuadClips.push_back(m_Clip);
    m_Runs.back().count += 6;
}

void UiRenderer::AddImage(const Image& image, float scale)
{
    const RectTransform* transform = image.GetRectTransform();
    if (transform == nullptr)
    {
        return;
    }
    Rect clip;
    // Set before the early returns; that is harmless, because each image or text sets the clip
    // anew before adding quads.
    const bool clipped = image.ClipRect(clip);
    SetClip(clipped, clip);
    const Rect rect = transform->ScreenRect();
    const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
    if (rect.width <= 0.0f || rect.height <= 0.0f || fill <= 0.0f)
    {
        return;
    }
    int icon = 0;
    float radius = image.cornerRadius * scale;
    // The brackets use the whole rectangle: neither the fill, once above zero, nor the corner
    // radius affects them.
    if (image.sprite == FrameSprite)
    {
        AddFrame(rect, image.DrawColor().ToVec4(), scale);
        return;
    }
    if (!image.sprite.empty())
    {
        Image::SpriteShape& shape = image.spriteShape;
        // The lookup is remembered on the image and repeated only when its sprite name changes,
        // which spares a hash and string comparisons per image per frame.
        if (shape.sprite != image.sprite)
        {
            shape.sprite = image.sprite;
            shape.icon = IconFor(image.sprite);
            // World wallpapers have no pictures here: a rounded panel in the world's tint.
            shape.panel = image.sprite == "rounded" || image.sprite.starts_with("wallpaper-");
            // The insertion succeeds once per name, so a name used by many images is logged a
            // single time.
            if (shape.icon == 0 && !shape.panel && m_UnknownSprites.insert(image.sprite).second)
            {
                Log::Warning("Sprite {} is not one of the drawn icons; shown as a rectangle", image.sprite);
            }
        }
        icon = shape.icon;
        // An authored radius wins over the default one.
        if (shape.panel && radius <= 0.0f)
        {
            radius = DefaultRounding * scale;
        }
    }
    if (icon == CrackIcon)
    {
        AddCrack(rect, image.DrawColor().ToVec4());
        return;
    }
    // The fill cuts the quad from the right, while the uv and size still describe the whole shape.
    // At 0.25 a bar 200 wide becomes a quad 50 wide with uv.x from 0 to 0.25 and size 200, so the
    // shape is cropped rather than squeezed.
    const Rect filled{rect.x, rect.y, rect.width * fill, rect.height};
    AddQuad(filled, {0.0f, 0.0f}, {fill, 1.0f}, image.DrawColor().ToVec4(),
            {ShapeMode, static_cast<float>(icon), radius, 0.0f}, {rect.width, rect.height});
}

void UiRenderer::AddCrack(const Rect& rect, const glm::vec4& color)
{
    // Built once and shared by the cracks on screen, as the lines are in units of the rectangle
    // and not in pixels.
    static const std::vector<CrackLine> crack = BuildCrack();
    // A faint wide band under each line frosts the glass, so the crack reads over a
    // bright sky too.
    const glm::vec4 frost{color.r, color.g, color.b, color.a * 0.18f};
    const float side = std::min(rect.width, rect.height);
    const glm::vec2 centre{rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
    // The crack's y points up and the window's points down, hence the minus. Scaling both axes by
    // the shorter side keeps the pattern undistorted.
    const auto toWindow = [&](glm::vec2 p) { return centre + glm::vec2(p.x, -p.y) * side; };
    for (const CrackLine& line : crack)
    {
        const glm::vec2 from = toWindow(line.from);
        const glm::vec2 to = toWindow(line.to);
        // Thin lines are held at 1.2 pixels so that they stay visible on small panes: 0.0025 * 400
        // is 1.0 and becomes 1.2, with a band of 4.8 under it.
        const float width = std::max(line.width * side, 1.2f);
        AddLine(from, to, width * 4.0f, frost);
        AddLine(from, to, width, color);
    }
}

void UiRenderer::AddFrame(const Rect& rect, const glm::vec4& color, float scale)
{
    const float width = std::max(5.0f * scale, 1.5f);
    // The arm follows the shorter side, so brackets on one edge never meet: a 100 by 60 rectangle
    // gets arms of 10.8.
    const float arm = std::min(rect.width, rect.height) * 0.18f;
    for (const float x : {rect.x, rect.x + rect.width})
    {
        for (const float y : {rect.y, rect.y + rect.height})
        {
            // The exact comparison holds because x was copied from rect.x just above. Arms start
            // at a corner and point inwards, towards the opposite one.
            const float towardsX = x == rect.x ? arm : -arm;
            const float towardsY = y == rect.y ? arm : -arm;
            AddLine({x, y}, {x + towardsX, y}, width, color);
            AddLine({x, y}, {x, y + towardsY}, width, color);
        }
    }
}

// A capsule from `from` to `to`, `width` window pixels across: an oriented quad whose
// shape is the rounded box of the plain-image path.
void UiRenderer::AddLine(glm::vec2 from, glm::vec2 to, float width, const glm::vec4& color)
{
    const glm::vec2 delta = to - from;
    const float length = std::sqrt(delta.x * delta.x + delta.y * delta.y);
    // A line without length has no direction, and the division below would be by zero. The alpha
    // test is repeated here because lines do not pass through AddQuad.
    if (length <= 0.0f || color.a <= 0.0f)
    {
        return;
    }
    const float half = width * 0.5f;
    // Half a width is added beyond each end, and the radius is half a width too, so the round caps
    // are centred on the end points. A line of length 10 and width 4 becomes a quad 14 by 4 with
    // radius 2.
    const glm::vec2 along = delta / length * half;
    const glm::vec2 across{-along.y, along.x};
    const glm::vec2 size{length + width, width};
    const glm::vec4 params{ShapeMode, 0.0f, half, 0.0f};
    const Vertex a{from - along + across, {0.0f, 0.0f}, color, params, size};
    const Vertex b{to + along + across, {1.0f, 0.0f}, color, params, size};
    const Vertex c{to + along - across, {1.0f, 1.0f}, color, params, size};
    const Vertex d{from - along - across, {0.0f, 1.0f}, color, params, size};
    AddVertices(a, b, c, d);
}

float UiRenderer::Measure(const std::u32string& line, bool bold, int pixelSize)
{
    float width = 0.0f;
    for (const char32_t character : line)
    {
        // The plain sum of advances, just as AddText moves its pen, so the measured width agrees
        // with where the glyphs land.
        width += static_cast<float>(m_Glyphs.Get(character, bold, pixelSize).advance);
    }
    return width;
}

std::vector<std::u32string> UiRenderer::LayOut(const std::u32string& text, bool bold, int pixelSize,
                                               float maxWidth, bool wrap)
{
    std::vector<std::u32string> lines;
    std::size_t start = 0;
    // The comparison includes the end, so a trailing newline yields a last, empty line and an
    // empty text yields one empty line. Setting start past the end finishes the loop.
    while (start <= text.size())
    {
        const std::size_t end = std::min(text.find(U'\n', start), text.size());
        const std::u32string paragraph = text.substr(start, end - start);
        if (!wrap || Measure(paragraph, bold, pixelSize) <= maxWidth)
        {
            lines.push_back(paragraph);
        }
        else
        {
            // Greedy: as many words as fit; a word wider than the line stands alone.
            std::u32string line;
            std::size_t wordStart = 0;
            while (wordStart <= paragraph.size())
            {
                const std::size_t wordEnd = std::min(paragraph.find(U' ', wordStart), paragraph.size());
                const std::u32string word = paragraph.substr(wordStart, wordEnd - wordStart);
                const std::u32string candidate = line.empty() ? word : line + U' ' + word;
                // The candidate is measured whole, spaces included. With characters 10 wide and 50
                // available, "ab cd" fits exactly, "ab cd ef" does not, and "ef" opens the next
                // line; the space at the break is dropped.
                if (!line.empty() && Measure(candidate, bold, pixelSize) > maxWidth)
                {
                    lines.push_back(line);
                    line = word;
                }
                else
                {
                    line = candidate;
                }
                wordStart = wordEnd + 1;
            }
            // The last line is still pending when the words run out.
            lines.push_back(line);
        }
        start = end + 1;
    }
    return lines;
}

void UiRenderer::AddText(const Text& text, float scale)
{
    const RectTransform* transform = text.GetRectTransform();
    if (!m_HasFonts || transform == nullptr || text.GetText().empty())
    {
        return;
    }
    Rect clip;
    const bool clipped = text.ClipRect(clip);
    SetClip(clipped, clip);
    const Rect rect = transform->ScreenRect();
    // Rounded to whole pixels and held within 4 to 256, so a tiny or huge canvas scale cannot ask
    // the atlas for an extreme size.
    const int pixelSize = std::clamp(static_cast<int>(std::lround(text.fontSize * scale)), 4, 256);
    Text::Layout& laidOut = text.layout;
    // These five values decide the line breaks and widths; anything new that affects them must
    // join the test. Colour, alignment and position are left out because they are applied afresh
    // each frame below.
    if (laidOut.text != text.GetText() || laidOut.bold != text.bold || laidOut.pixelSize != pixelSize ||
        laidOut.width != rect.width || laidOut.wrap != text.wrap)
    {
        laidOut.text = text.GetText();
        laidOut.bold = text.bold;
        laidOut.pixelSize = pixelSize;
        laidOut.width = rect.width;
        laidOut.wrap = text.wrap;
        laidOut.lines = LayOut(DecodeUtf8(text.GetText()), text.bold, pixelSize, rect.width, text.wrap);
        laidOut.lineWidths.clear();
        for (const std::u32string& line : laidOut.lines)
        {
            // Widths are measured after wrapping and stay parallel to the lines, since the drawing
            // loop indexes both together.
            laidOut.lineWidths.push_back(Measure(line, text.bold, pixelSize));
        }
    }
    const std::vector<std::u32string>& lines = laidOut.lines;
    const float lineSkip = static_cast<float>(m_Glyphs.LineSkip(text.bold, pixelSize));
    const glm::vec2 align = AlignmentFactors(text.alignment);
    const glm::vec4 color = text.DrawColor().ToVec4();
    // The alignment factor shares out the free height: a box of 100 with two lines of 20 leaves
    // 60, so middle starts 30 down. Text taller than its box gives a negative rest and spills
    // over, equally at both ends when centred.
    float top = rect.y + (rect.height - lineSkip * static_cast<float>(lines.size())) * align.y;
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        const std::u32string& line = lines[i];
        // The start is rounded to a whole pixel to keep glyphs from being smeared between pixels.
        float x = std::round(rect.x + (rect.width - laidOut.lineWidths[i]) * align.x);
        const float y = std::round(top);
        for (const char32_t character : line)
        {
            // Fetched from the atlas on each frame rather than kept in the layout, so the uv
            // coordinates are not tied to an old atlas.
            const GlyphAtlas::Glyph& glyph = m_Glyphs.Get(character, text.bold, pixelSize);
            // A character without a picture adds no quad but still moves the pen.
            if (glyph.width > 0)
            {
                const Rect cell{x, y, static_cast<float>(glyph.width), static_cast<float>(glyph.height)};
                AddQuad(cell, {glyph.u0, glyph.v0}, {glyph.u1, glyph.v1}, color,
                        {GlyphMode, 0.0f, 0.0f, 0.0f}, {cell.width, cell.height});
            }
            x += static_cast<float>(glyph.advance);
        }
        // The unrounded position is carried on and rounded separately for each line, so rounding
        // errors do not add up.
        top += lineSkip;
    }
}

void UiRenderer::AddQuad(const Rect& rect, const glm::vec2& uv0, const glm::vec2& uv1, const glm::vec4& color,
                         const glm::vec4& params, const glm::vec2& size)
{
    // Faded-out panels and texts stay in the hierarchy; they add nothing to the frame.
    if (color.a <= 0.0f)
    {
        return;
    }
    // The corners go clockwise on screen from the top left, the order AddVertices splits into two
    // triangles, and uv0 belongs to the top left.
    const Vertex topLeft{{rect.x, rect.y}, uv0, color, params, size};
    const Vertex topRight{{rect.XMax(), rect.y}, {uv1.x, uv0.y}, color, params, size};
    const Vertex bottomRight{{rect.XMax(), rect.YMax()}, uv1, color, params, size};
    const Vertex bottomLeft{{rect.x, rect.YMax()}, {uv0.x, uv1.y}, color, params, size};
    AddVertices(topLeft, topRight, bottomRight, bottomLeft);
}

} // namespace Engine
