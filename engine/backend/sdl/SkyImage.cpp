#include "engine/backend/sdl/SkyImage.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Log.h"

namespace Engine
{

SkyImage::~SkyImage()
{
    Release();
}

namespace
{

// Where a point of the sky (a direction, in the sky's turned frame) lands in the picture
// drawn with `clipFromSky`, in pixels of a region `width` x `height`; false behind the view.
bool PixelOf(const glm::mat4& clipFromSky, const glm::vec3& direction, int width, int height,
             glm::vec2& pixel)
{
    const glm::vec4 clip = clipFromSky * glm::vec4(direction, 1.0f);
    if (clip.w <= 1e-6f)
    {
        return false;
    }
    pixel = glm::vec2(clip.x / clip.w * 0.5f * static_cast<float>(width),
                      clip.y / clip.w * 0.5f * static_cast<float>(height));
    return true;
}

} // namespace

float SkyImage::ShiftInPixels(const SkyUniforms& shown, const SkyUniforms& wanted, int width, int height)
{
    const glm::mat4 wantedClipFromSky = glm::inverse(wanted.skyFromClip);
    const glm::mat4 shownClipFromSky = glm::inverse(shown.skyFromClip);
    float shift = 0.0f;
    // The corners and the centre of the picture as the image shows them, where the wanted
    // view would draw them.
    for (const glm::vec2 corner : {glm::vec2(-1.0f, -1.0f), glm::vec2(1.0f, -1.0f), glm::vec2(-1.0f, 1.0f),
                                   glm::vec2(1.0f, 1.0f), glm::vec2(0.0f, 0.0f)})
    {
        const glm::vec4 far = shown.skyFromClip * glm::vec4(corner, 1.0f, 1.0f);
        glm::vec2 now;
        if (std::abs(far.w) <= 1e-6f ||
            !PixelOf(wantedClipFromSky, glm::vec3(far) / far.w, width, height, now))
        {
            return std::numeric_limits<float>::infinity();
        }
        shift = std::max(shift, glm::length(now - corner * 0.5f * glm::vec2(width, height)));
    }
    // The sun turns with the sky; where it is in view, its disc must not lag either.
    glm::vec2 sunShown;
    glm::vec2 sunWanted;
    const bool shownInView = PixelOf(shownClipFromSky, shown.sunDirection, width, height, sunShown);
    const bool wantedInView = PixelOf(wantedClipFromSky, wanted.sunDirection, width, height, sunWanted);
    if (shownInView != wantedInView)
    {
        return std::numeric_limits<float>::infinity();
    }
    if (shownInView)
    {
        shift = std::max(shift, glm::length(sunWanted - sunShown));
    }
    return shift;
}

bool SkyImage::NeedsShading(const SkyUniforms& sky, int width, int height) const
{
    if (!m_Shaded || m_Image.Framebuffer() == 0 || width != m_RegionWidth || height != m_RegionHeight)
    {
        return true;
    }
    if (sky == m_Shown)
    {
        return false;
    }
    // A sky turning slowly (the menus') moves by about a pixel a frame: shaded again once it
    // has moved by a texel, it looks the same for a fraction of the shading.
    const bool sameLook = sky.tint == m_Shown.tint && sky.sunColor == m_Shown.sunColor &&
                          sky.fogColor == m_Shown.fogColor && sky.fog == m_Shown.fog &&
                          sky.worldShade == m_Shown.worldShade;
    return !sameLook || ShiftInPixels(m_Shown, sky, width, height) >= MaxShiftPixels;
}

bool SkyImage::BeginShading(const SkyUniforms& sky, int width, int height)
{
    if (width != m_RegionWidth || height != m_RegionHeight)
    {
        Resize(width, height);
    }
    if (m_Image.Framebuffer() == 0)
    {
        return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_Image.Framebuffer());
    glViewport(0, 0, m_Image.Width(), m_Image.Height());
    glDisable(GL_SCISSOR_TEST);
    m_Shown = sky;
    m_Shaded = true;
    return true;
}

void SkyImage::CopyTo(GLuint framebuffer, const GlRegion& region, const GlRegion& within) const
{
    // Each texel to a square of Divisor pixels from the region's corner, the row and column
    // past an odd edge cut off by the scissor: a part copied alone shows just what the whole
    // copy shows there. Nearest: the sky is soft enough that filtering it changes nothing a
    // player sees, and the filtered stretch costs software rendering a sixth more.
    const GlRegion part = GlRegion::Intersection(region, within);
    const int left = (part.x - region.x) / Divisor;
    const int bottom = (part.y - region.y) / Divisor;
    const int right = std::min(m_Image.Width(), (part.x + part.width - region.x + Divisor - 1) / Divisor);
    const int top = std::min(m_Image.Height(), (part.y + part.height - region.y + Divisor - 1) / Divisor);
    if (part.Empty() || right <= left || top <= bottom)
    {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        return;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Image.Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(left, bottom, right, top, region.x + left * Divisor, region.y + bottom * Divisor,
                      region.x + right * Divisor, region.y + top * Divisor, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

void SkyImage::Resize(int width, int height)
{
    Release();
    const int imageWidth = std::max(1, (width + Divisor - 1) / Divisor);
    const int imageHeight = std::max(1, (height + Divisor - 1) / Divisor);
    if (!m_Image.Make(imageWidth, imageHeight, false))
    {
        Log::Warning("The sky's image of {}x{} cannot be drawn into; the sky is shaded at full size", imageWidth,
                     imageHeight);
        m_Image.Release();
    }
    // Tried once per size, not every frame.
    m_RegionWidth = width;
    m_RegionHeight = height;
}

void SkyImage::Release()
{
    m_Image.Release();
    m_RegionWidth = 0;
    m_RegionHeight = 0;
    m_Shaded = false;
}

} // namespace Engine
