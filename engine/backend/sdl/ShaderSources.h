#pragma once

// GLSL 3.30 sources of the window backend's programs.
namespace Engine::ShaderSources
{

// The world bends away from the camera: at distance d ahead, points drop by
// _CurveStrength * d^2 / 1000 world units and slide sideways by _TiltStrength * d^2 / 1000.
inline constexpr const char* WorldBend = R"(
uniform float uCurve;
uniform float uTilt;
vec4 BendEye(vec4 eye)
{
    float d = max(-eye.z, 0.0);
    float k = d * d * 0.001;
    eye.y -= uCurve * k;
    eye.x += uTilt * k;
    return eye;
}
)";

// Linear fog by distance from the camera, as a factor that is still to be clamped to 0..1:
// distance is near enough linear across the low-poly triangles for the vertices to work
// it out, and the clamp per pixel keeps the edge where fog starts.
inline constexpr const char* MeshFog = R"(
uniform int uFog;
uniform vec2 uFogRange;
uniform vec3 uCameraPosition;
float FogFactor(vec3 world)
{
    if (uFog == 0)
        return 0.0;
    return (length(world - uCameraPosition) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001);
}
)";

// Meshes are drawn instanced: each instance's model matrix comes in locations 3 to 6.
// Normals go through its cofactor matrix, which is the inverse transpose up to a scale,
// turned round for mirroring scales.
inline constexpr const char* MeshInstance = R"(
layout(location = 3) in mat4 aModel;
vec3 NormalToWorld(vec3 normal)
{
    mat3 m = mat3(aModel);
    vec3 c0 = cross(m[1], m[2]);
    vec3 n = c0 * normal.x + cross(m[2], m[0]) * normal.y + cross(m[0], m[1]) * normal.z;
    return dot(m[0], c0) < 0.0 ? -n : n;
}
)";

// Any mix of directional and point lights, lit per pixel.
inline constexpr const char* MeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uView;
uniform mat4 uProjection;
out vec3 vNormal;
out vec4 vColor;
out vec3 vWorld;
out float vFog;
void main()
{
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = NormalToWorld(aNormal);
    vColor = aColor;
    vFog = FogFactor(world.xyz);
    gl_Position = uProjection * BendEye(uView * world);
}
)";

inline constexpr const char* MeshFragment = R"(
in vec3 vNormal;
in vec4 vColor;
in vec3 vWorld;
in float vFog;
out vec4 fragColor;
uniform vec4 uColor;
uniform float uUnlit;      // 0 lit .. 1 unlit
uniform vec3 uAmbient;
uniform int uLightCount;
uniform vec4 uLightVector[8]; // xyz: direction towards the light, or position; w: 0 directional, 1 point
uniform vec4 uLightColor[8];  // rgb: colour times intensity; w: range
uniform float uWorldShade;    // 0 untouched .. 1 black
uniform vec3 uFogColor;
void main()
{
    vec4 base = vColor * uColor;
    vec3 n = normalize(vNormal) * (gl_FrontFacing ? 1.0 : -1.0);
    vec3 light = uAmbient;
    for (int i = 0; i < uLightCount; ++i)
    {
        vec3 toLight = uLightVector[i].xyz;
        float attenuation = 1.0;
        if (uLightVector[i].w > 0.5)
        {
            toLight = uLightVector[i].xyz - vWorld;
            float fade = clamp(1.0 - length(toLight) / max(uLightColor[i].w, 0.001), 0.0, 1.0);
            attenuation = fade * fade;
            toLight = normalize(toLight);
        }
        light += uLightColor[i].rgb * max(dot(n, toLight), 0.0) * attenuation;
    }
    vec3 color = mix(base.rgb * light, base.rgb, uUnlit);
    color *= 1.0 - clamp(uWorldShade, 0.0, 1.0);
    fragColor = vec4(mix(color, uFogColor, clamp(vFog, 0.0, 1.0)), base.a);
}
)";

// The common case of a single directional light (the sun): the vertices work out how
// much each face turns to it, which is exact for the flat-shaded faces, and each pixel
// is left with a few multiplications. Software rendering pays for every one of them.
inline constexpr const char* SunMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uView;
uniform mat4 uProjection;
uniform vec4 uColor;
uniform vec3 uSunVector; // unit, towards the sun
out vec4 vBase;
out float vFacing; // cosine between the outer normal and the sun
out float vFog;
void main()
{
    vec4 world = aModel * vec4(aPosition, 1.0);
    vBase = aColor * uColor;
    vFacing = dot(normalize(NormalToWorld(aNormal)), uSunVector);
    vFog = FogFactor(world.xyz);
    gl_Position = uProjection * BendEye(uView * world);
}
)";

inline constexpr const char* SunMeshFragment = R"(
in vec4 vBase;
in float vFacing;
in float vFog;
out vec4 fragColor;
uniform float uUnlit; // 0 lit .. 1 unlit
uniform vec3 uAmbient;
uniform vec3 uSunColor;
uniform float uWorldShade; // 0 untouched .. 1 black
uniform vec3 uFogColor;
void main()
{
    float facing = max(gl_FrontFacing ? vFacing : -vFacing, 0.0);
    vec3 color = mix(vBase.rgb * (uAmbient + uSunColor * facing), vBase.rgb, uUnlit);
    color *= 1.0 - clamp(uWorldShade, 0.0, 1.0);
    fragColor = vec4(mix(color, uFogColor, clamp(vFog, 0.0, 1.0)), vBase.a);
}
)";

// A full-screen triangle; the sky reconstructs each pixel's view direction.
inline constexpr const char* FullScreenVertex = R"(
out vec2 vUv;
void main()
{
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 1.0, 1.0);
}
)";

// The sky's view direction of each corner; it varies linearly across the window, so
// the pixels only normalise it.
inline constexpr const char* SkyVertex = R"(
uniform mat4 uSkyFromClip; // rotation-only view and projection, inverted, then the sky's turn
out vec3 vDirection;
void main()
{
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vec4 far = uSkyFromClip * vec4(corner * 2.0 - 1.0, 1.0, 1.0);
    vDirection = far.xyz / far.w;
    gl_Position = vec4(corner * 2.0 - 1.0, 1.0, 1.0);
}
)";

inline constexpr const char* SkyFragment = R"(
in vec3 vDirection; // in the sky's own turned frame
out vec4 fragColor;
uniform vec3 uTint;
uniform vec3 uSunDirection; // in the same frame
uniform vec3 uSunColor;
uniform int uFog;
uniform vec3 uFogColor;
uniform float uWorldShade;

// Sine-free: sin is slow in software rendering.
float Hash(vec2 p)
{
    vec3 q = fract(vec3(p.xyx) * 0.1031);
    q += dot(q, q.yzx + 33.33);
    return fract((q.x + q.y) * q.z);
}
float Noise(vec2 p)
{
    vec2 i = floor(p);
    vec2 f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash(i), Hash(i + vec2(1, 0)), u.x), mix(Hash(i + vec2(0, 1)), Hash(i + vec2(1, 1)), u.x), u.y);
}
float Clouds(vec2 p)
{
    return Noise(p) * 0.65 + Noise(p * 2.3 + 7.0) * 0.35;
}
void main()
{
    vec3 direction = normalize(vDirection);
    float h = direction.y;
    vec3 zenith = vec3(0.20, 0.40, 0.78);
    vec3 horizon = vec3(0.70, 0.80, 0.92);
    vec3 ground = vec3(0.36, 0.38, 0.44);
    // One pow for both halves: pow is two transcendental calls per pixel here.
    float up = h > 0.0 ? 1.0 : 0.0;
    vec3 color = mix(horizon, mix(ground, zenith, up), pow(abs(h), mix(0.45, 0.55, up)));
    if (h > 0.0)
    {
        vec2 p = direction.xz / (h + 0.12) * 1.4;
        float cloud = smoothstep(0.52, 0.78, Clouds(p)) * smoothstep(0.0, 0.2, h);
        color = mix(color, vec3(0.97, 0.97, 1.0), cloud * 0.75);
    }
    color *= uTint;
    // sun^12 and sun^600 by multiplications.
    float s = max(dot(direction, uSunDirection), 0.0);
    float s4 = s * s;
    s4 *= s4;
    float s12 = s4 * s4 * s4;
    float s24 = s12 * s12;
    float s48 = s24 * s24;
    float s96 = s48 * s48;
    float s192 = s96 * s96;
    float s600 = s192 * s192 * s192 * s24;
    color += uSunColor * (s600 * 1.5 + s12 * 0.12);
    if (uFog != 0)
    {
        color = mix(color, uFogColor, (1.0 - smoothstep(0.0, 0.18, abs(h))) * 0.85);
    }
    color *= 1.0 - clamp(uWorldShade, 0.0, 1.0);
    fragColor = vec4(color, 1.0);
}
)";

// Particles and trails: world positions, expanded in eye space by aOffset (world units).
inline constexpr const char* BillboardVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aOffset;
layout(location = 2) in vec2 aShape;
layout(location = 3) in vec4 aColor;
uniform mat4 uView;
uniform mat4 uProjection;
out vec2 vShape;
out vec4 vColor;
out float vDistance;
void main()
{
    vec4 eye = uView * vec4(aPosition, 1.0);
    eye.xy += aOffset;
    vShape = aShape;
    vColor = aColor;
    vDistance = length(eye.xyz);
    gl_Position = uProjection * BendEye(eye);
}
)";

inline constexpr const char* BillboardFragment = R"(
in vec2 vShape; // -1..1 across the sprite; the alpha falls off towards the rim
in vec4 vColor;
in float vDistance;
out vec4 fragColor;
uniform int uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
void main()
{
    float r = length(vShape);
    float alpha = vColor.a * (1.0 - smoothstep(0.45, 1.0, r));
    if (alpha < 0.004)
        discard;
    vec3 color = vColor.rgb;
    if (uFog != 0)
    {
        float f = clamp((vDistance - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
        color = mix(color, uFogColor, f);
        alpha *= 1.0 - f * 0.5;
    }
    fragColor = vec4(color, alpha);
}
)";

// Bloom, first pass, on an image an eighth of the window's size: the bright part,
// blurred over 3 x 3 of its pixels, times the vignette, which is smooth enough to be
// worked out at this size; alpha carries the vignette itself.
inline constexpr const char* GlowFragment = R"(
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uSmall;
uniform vec2 uTexel; // one pixel of the small image
void main()
{
    vec3 sum = vec3(0.0);
    for (int y = -1; y <= 1; ++y)
        for (int x = -1; x <= 1; ++x)
            sum += max(texture(uSmall, vUv + vec2(x, y) * uTexel).rgb - vec3(0.8), vec3(0.0));
    vec2 centred = vUv - 0.5;
    float vignette = mix(0.55, 1.0, smoothstep(0.85, 0.3, length(centred * vec2(1.0, 0.85))));
    fragColor = vec4(sum / 9.0 * 1.2 * vignette, vignette);
}
)";

// Bloom, second pass, blended over the frame with (ONE, SRC_ALPHA): the frame keeps
// `vignette` of itself and gains the glow, so one texture read per pixel does both.
inline constexpr const char* PostFragment = R"(
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uGlow;
void main()
{
    fragColor = texture(uGlow, vUv);
}
)";

// The UI, in window pixels. aParams: x mode (0 shape, 1 glyph), y icon (0 plain),
// z corner radius in pixels; aSize: the whole rectangle in pixels (for the shapes).
// The fragment part is built four times, with one of UI_FLAT, UI_ROUNDED, UI_ICON or
// UI_GLYPH defined: the software rasteriser runs every branch of a shader for every
// pixel, so a plain panel must not pay for the icon table.
inline constexpr const char* UiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aParams;
layout(location = 4) in vec2 aSize;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
flat out vec4 vParams;
flat out vec2 vSize;
void main()
{
    vUv = aUv;
    vColor = aColor;
    vParams = aParams;
    vSize = aSize;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

inline constexpr const char* UiFragment = R"(
in vec2 vUv;
in vec4 vColor;
flat in vec4 vParams;
flat in vec2 vSize;
out vec4 fragColor;
uniform sampler2D uGlyphs;

float Box(vec2 p, vec2 halfSize, float radius)
{
    vec2 q = abs(p) - halfSize + radius;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}
float Segment(vec2 p, vec2 a, vec2 b, float width)
{
    vec2 pa = p - a;
    vec2 ba = b - a;
    float h = clamp(dot(pa, ba) / dot(ba, ba), 0.0, 1.0);
    return length(pa - ba * h) - width;
}
float Triangle(vec2 p, vec2 a, vec2 b, vec2 c)
{
    vec2 e0 = b - a, e1 = c - b, e2 = a - c;
    vec2 v0 = p - a, v1 = p - b, v2 = p - c;
    vec2 pq0 = v0 - e0 * clamp(dot(v0, e0) / dot(e0, e0), 0.0, 1.0);
    vec2 pq1 = v1 - e1 * clamp(dot(v1, e1) / dot(e1, e1), 0.0, 1.0);
    vec2 pq2 = v2 - e2 * clamp(dot(v2, e2) / dot(e2, e2), 0.0, 1.0);
    float s = sign(e0.x * e2.y - e0.y * e2.x);
    vec2 d = min(min(vec2(dot(pq0, pq0), s * (v0.x * e0.y - v0.y * e0.x)),
                     vec2(dot(pq1, pq1), s * (v1.x * e1.y - v1.y * e1.x))),
                 vec2(dot(pq2, pq2), s * (v2.x * e2.y - v2.y * e2.x)));
    return -sqrt(d.x) * sign(d.y);
}
float Star(vec2 p, float r, float inner)
{
    const vec2 k1 = vec2(0.809016994, -0.587785252);
    const vec2 k2 = vec2(-k1.x, k1.y);
    p.x = abs(p.x);
    p -= 2.0 * max(dot(k1, p), 0.0) * k1;
    p -= 2.0 * max(dot(k2, p), 0.0) * k2;
    p.x = abs(p.x);
    p.y -= r;
    vec2 ba = inner * vec2(-k1.y, k1.x) - vec2(0.0, 1.0);
    float h = clamp(dot(p, ba) / dot(ba, ba), 0.0, r);
    return length(p - ba * h) * sign(p.y * ba.x - p.x * ba.y);
}
// Icons in a unit square centred on 0 (y up), distance in the same units.
float Icon(int icon, vec2 p)
{
    if (icon == 1) return length(p) - 0.45;                                   // circle
    if (icon == 2) return abs(length(p) - 0.38) - 0.07;                       // ring
    if (icon == 3) return Triangle(p, vec2(-0.42, -0.36), vec2(0.42, -0.36), vec2(0.0, 0.4)); // triangle
    if (icon == 4) return Star(p, 0.48, 0.45);                                       // star
    if (icon == 5) return min(Segment(p, vec2(-0.34, 0.0), vec2(-0.08, -0.28), 0.08),
                              Segment(p, vec2(-0.08, -0.28), vec2(0.36, 0.3), 0.08)); // check
    if (icon == 6) return min(Segment(p, vec2(-0.3, -0.3), vec2(0.3, 0.3), 0.08),
                              Segment(p, vec2(-0.3, 0.3), vec2(0.3, -0.3), 0.08));  // cross
    if (icon == 7) return min(Segment(p, vec2(-0.35, 0.0), vec2(0.35, 0.0), 0.08),
                              Segment(p, vec2(0.0, -0.35), vec2(0.0, 0.35), 0.08)); // plus
    if (icon == 8) return Segment(p, vec2(-0.35, 0.0), vec2(0.35, 0.0), 0.08);  // minus
    if (icon == 9) return min(Box(p - vec2(-0.16, 0.0), vec2(0.09, 0.34), 0.02),
                              Box(p - vec2(0.16, 0.0), vec2(0.09, 0.34), 0.02)); // pause
    if (icon == 10) return Triangle(p, vec2(-0.28, -0.38), vec2(-0.28, 0.38), vec2(0.4, 0.0)); // play
    if (icon == 11) return min(Segment(p, vec2(0.12, 0.34), vec2(-0.2, 0.0), 0.08),
                               Segment(p, vec2(-0.2, 0.0), vec2(0.12, -0.34), 0.08)); // back (chevron left)
    if (icon == 12) return min(Segment(p, vec2(-0.12, 0.34), vec2(0.2, 0.0), 0.08),
                               Segment(p, vec2(0.2, 0.0), vec2(-0.12, -0.34), 0.08)); // next (chevron right)
    if (icon == 13)                                                            // heart
    {
        vec2 q = vec2(abs(p.x), p.y + 0.1);
        float lobe = length(q - vec2(0.17, 0.15)) - 0.2;
        float tip = Triangle(q, vec2(0.0, -0.42), vec2(0.35, 0.08), vec2(0.0, 0.2));
        return min(lobe, tip);
    }
    if (icon == 14)                                                            // shield
    {
        float top = Box(p - vec2(0.0, 0.12), vec2(0.34, 0.26), 0.06);
        float point = Triangle(vec2(abs(p.x), p.y), vec2(0.0, -0.44), vec2(0.34, -0.05), vec2(0.0, 0.0));
        return min(top, point);
    }
    if (icon == 15) return min(Box(p - vec2(0.0, -0.12), vec2(0.3, 0.24), 0.05),  // lock
                               abs(length(vec2(p.x, max(p.y - 0.14, 0.0))) - 0.19) - 0.06);
    if (icon == 16) return max(length(p) - 0.45, -(abs(length(p) - 0.3) - 0.03)); // coin
    if (icon == 17) return min(Triangle(p, vec2(-0.4, 0.12), vec2(0.4, 0.12), vec2(0.0, -0.42)), // gem
                               min(Triangle(p, vec2(-0.4, 0.12), vec2(-0.22, 0.34), vec2(0.22, 0.34)),
                                   Triangle(p, vec2(-0.4, 0.12), vec2(0.22, 0.34), vec2(0.4, 0.12))));
    if (icon == 18) return min(min(Box(p, vec2(0.08, 0.3), 0.06),                // missile
                                   Triangle(p, vec2(-0.08, 0.28), vec2(0.08, 0.28), vec2(0.0, 0.45))),
                               Triangle(vec2(abs(p.x), p.y), vec2(0.0, -0.2), vec2(0.22, -0.42), vec2(0.0, -0.36)));
    if (icon == 19)                                                            // gear
    {
        float a = atan(p.y, p.x);
        float teeth = smoothstep(-0.2, 0.2, cos(a * 8.0)) * 0.08;
        return max(length(p) - 0.34 - teeth, -(length(p) - 0.13));
    }
    return Box(p, vec2(0.5), 0.0);
}
void main()
{
    vec2 pixel = (vUv - 0.5) * vSize; // from the centre, y down
#if defined(UI_GLYPH)
    float alpha = texture(uGlyphs, vUv).r;
#elif defined(UI_FLAT)
    // Only pixels with their centre inside the quad are shaded, so the square box's
    // distance is its inside branch: the same edge coverage without the rounding.
    vec2 q = abs(pixel) - vSize * 0.5;
    float alpha = clamp(0.5 - max(q.x, q.y), 0.0, 1.0);
#elif defined(UI_ROUNDED)
    float radius = min(vParams.z, min(vSize.x, vSize.y) * 0.5);
    float alpha = clamp(0.5 - Box(pixel, vSize * 0.5, radius), 0.0, 1.0);
#else
    float side = min(vSize.x, vSize.y);
    vec2 p = vec2(pixel.x, -pixel.y) / side;
    float alpha = clamp(0.5 - Icon(int(vParams.y + 0.5), p) * side, 0.0, 1.0);
#endif
    fragColor = vec4(vColor.rgb, vColor.a * alpha);
}
)";

} // namespace Engine::ShaderSources
