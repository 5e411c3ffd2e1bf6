#pragma once

#include <epoxy/gl.h>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/backend/sdl/GlBlitTarget.h"
#include "engine/backend/sdl/GlRegion.h"

namespace Engine
{

// Everything the sky's shader reads: two frames with equal values draw the same sky.
struct SkyUniforms
{
    glm::mat4 skyFromClip{1.0f};
    glm::vec3 tint{1.0f};
    glm::vec3 sunDirection{0.0f, 1.0f, 0.0f};
    glm::vec3 sunColor{1.0f};
    glm::vec3 fogColor{0.0f};
    int fog = 0;
    float worldShade = 0.0f;

    bool operator==(const SkyUniforms&) const = default;
};

// The sky shaded into an image of half the picture's width and height, then stretched
// under the meshes. Software rendering pays for the clouds and the sun at every shaded
// pixel: a quarter of them and one copy cost well under shading the whole picture where the
// sky fills most of it, as in the menus (the sky is soft; the meshes drawn over it keep
// their sharp edges). A sky that has not changed since the image was shaded, or has turned
// by less than one of the image's texels, is only copied again.
class SkyImage
{
public:
    static constexpr int Divisor = 2;
    // How far, in pixels of the picture, the sky may have moved before it is shaded again:
    // one texel of the image, the least it shows moving (a smaller shift only nudges where
    // each texel samples the sky).
    static constexpr float MaxShiftPixels = static_cast<float>(Divisor);

    SkyImage() = default;
    SkyImage(const SkyImage&) = delete;
    SkyImage& operator=(const SkyImage&) = delete;
    ~SkyImage();

    // Whether the image must be shaded again for `sky` under a region `width` x `height`
    // (a new sky or size, or one moved by a pixel or more); false when it shows that sky.
    bool NeedsShading(const SkyUniforms& sky, int width, int height) const;
    // Binds the image, sized for a region `width` x `height`, to shade `sky` into; the
    // caller shades the whole of it. False when no image can be made (then the caller
    // shades the sky itself, behind its meshes).
    bool BeginShading(const SkyUniforms& sky, int width, int height);
    // Stretches the image over the part `within` of `region` of `framebuffer` (the caller's
    // scissor keeps it there) and leaves that framebuffer bound.
    void CopyTo(GLuint framebuffer, const GlRegion& region, const GlRegion& within) const;
    void Release();

    // How far apart, in pixels of a region `width` x `height`, the skies of `shown` and
    // `wanted` draw the same points (of the picture's corners and centre, and the sun);
    // infinite when a point leaves the view.
    static float ShiftInPixels(const SkyUniforms& shown, const SkyUniforms& wanted, int width, int height);

private:
    void Resize(int width, int height);

    GlBlitTarget m_Image;
    int m_RegionWidth = 0;
    int m_RegionHeight = 0;
    bool m_Shaded = false;
    SkyUniforms m_Shown; // what the image shows
};

} // namespace Engine
