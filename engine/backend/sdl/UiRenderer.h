#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <epoxy/gl.h>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/backend/sdl/GlRegion.h"
#include "engine/backend/sdl/GlShader.h"
#include "engine/backend/sdl/GlyphAtlas.h"
#include "engine/ui/Rect.h"

namespace Engine
{

class Canvas;
class GameObject;
class Image;
class Text;

// The UI over the 3D view: every enabled Canvas in sorting order, each drawing its
// hierarchy depth first (parents under children, siblings in order), images as
// rounded rectangles or procedural icons and texts from the glyph atlas, clipped by
// the masks above them. A frame is laid out whole first, then drawn: comparing its quads
// with the last frame's tells what of the picture the UI changed.
class UiRenderer
{
public:
    UiRenderer() = default;
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;
    ~UiRenderer();

    // False (with a log line) when the shader does not build; without fonts texts are
    // skipped but images still draw.
    bool Init();
    // Lays out this frame's UI for `picture` of framebuffer 0 (nothing of it reaches beyond)
    // and says what of the picture differs from the last frame laid out: empty when nothing,
    // the whole picture when the picture or the glyph atlas changed.
    GlRegion Prepare(const GlRegion& picture);
    // Draws the prepared frame, only within `redraw`.
    void Draw(const GlRegion& redraw);

    // The icon number of a procedural sprite name; 0 for a plain rectangle.
    static int IconFor(std::string_view sprite);

    // Which fragment program draws a quad: each does only its own maths per pixel.
    enum class Batch
    {
        Flat,    // square corners, no icon
        Rounded, // rounded rectangles and the crack's capsules
        Icon,
        Glyph,
    };
    // From a quad's mode, icon and corner radius (the vertex `params`).
    static Batch BatchFor(const glm::vec4& params);

private:
    struct Vertex
    {
        glm::vec2 position; // picture pixels, top-left origin
        glm::vec2 uv;
        glm::vec4 color;
        glm::vec4 params; // mode, icon, corner radius
        glm::vec2 size;   // of the whole shape, pixels
    };

    void DrawCanvas(const Canvas& canvas);
    void AddImage(const Image& image, float scale);
    void AddText(const Text& text, float scale);
    void AddQuad(const Rect& rect, const glm::vec2& uv0, const glm::vec2& uv1, const glm::vec4& color,
                 const glm::vec4& params, const glm::vec2& size);
    // The "crack" sprite: a shattered pane over the whole rectangle.
    void AddCrack(const Rect& rect, const glm::vec4& color);
    // Four corner brackets around the rectangle: a sight that frames without covering.
    void AddFrame(const Rect& rect, const glm::vec4& color, float scale);
    void AddLine(glm::vec2 from, glm::vec2 to, float width, const glm::vec4& color);
    struct Clip
    {
        bool clipped = false;
        Rect rect;
        bool operator==(const Clip&) const = default;
    };
    // A stretch of the frame's quads drawn by one program within one clip: the order of
    // drawing, and so the blending, stays that of the hierarchy.
    struct Run
    {
        Batch batch;
        Clip clip;
        int first; // vertex
        int count;
    };

    void SetClip(bool clipped, const Rect& clip);
    // Two triangles of the current clip, in the program their shape needs.
    void AddVertices(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    // The picture's region (framebuffer pixels) that a quad of the last frame or this one
    // covers where the two differ.
    GlRegion ChangedQuads() const;
    GlRegion ScissorFor(const Clip& clip) const;
    std::vector<std::u32string> LayOut(const std::u32string& text, bool bold, int pixelSize, float maxWidth,
                                       bool wrap);
    float Measure(const std::u32string& line, bool bold, int pixelSize);

    static constexpr int BatchCount = 4;
    std::array<GlShader, BatchCount> m_Shaders;
    GlyphAtlas m_Glyphs;
    bool m_HasFonts = false;
    GLuint m_Vao = 0;
    GLuint m_Buffer = 0;
    // This frame's and the last one's, six vertices and one clip a quad; kept for capacity.
    std::vector<Vertex> m_Vertices;
    std::vector<Vertex> m_LastVertices;
    std::vector<Clip> m_QuadClips;
    std::vector<Clip> m_LastQuadClips;
    std::vector<Run> m_Runs;
    std::vector<Canvas*> m_Canvases; // this frame's, kept for its capacity
    Clip m_Clip;
    GlRegion m_Picture;
    std::uint64_t m_AtlasGeneration = 0;
    bool m_Prepared = false; // a last frame to compare with
    std::unordered_set<std::string> m_UnknownSprites;
};

} // namespace Engine
