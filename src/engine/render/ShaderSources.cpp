#include "engine/render/Shaders.h"

namespace engine::shaders {

// The lit world, shaded per vertex where that is exact for the game's flat-shaded meshes (the sun and
// the sky's light on a face), per pixel where it is not (shadow, fog, the glossy highlight). Defines:
// TEXTURED (sample the material's texture), SHADOWED (the sun's shadow map), UNLIT (colour as it is),
// GLOSSY (the sun's highlight), DOUBLE_SIDED (faces lit from either side), INSTANCED (one copy per
// placement in the instance attributes).
const char* const WORLD_VERTEX = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aTexCoord;
layout(location = 4) in float aGlow;
#ifdef INSTANCED
layout(location = 5) in mat4 aInstance; // the copy's placement, before uModel
#endif
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform vec4 uColor;
uniform float uGlowScale;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
uniform float uAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uCameraForward;
// Each pixel pays for every value passed to it, so the lighting is summed here as far as it can be:
// vLit is the surface colour times every light but the sun's where a shadow may fall on it, vSunLit
// the surface colour times the sun's light on the face.
out vec4 vLit;
out float vDepth; // m along the view, for the fog
#ifdef TEXTURED
out vec2 vTexCoord;
#endif
#ifdef SHADOWED
out vec3 vSunLit;
out vec3 vShadow;
#endif
#ifdef GLOSSY
out vec3 vSun;
out vec3 vNormal;
out vec3 vToEye;
#endif
void main()
{
#ifdef INSTANCED
    mat4 model = uModel * aInstance;
#else
    mat4 model = uModel;
#endif
    vec4 world = model * vec4(aPosition, 1.0);
    vec3 n = normalize(mat3(model) * aNormal);
    vec4 base = aColor * uColor;
    vDepth = dot(world.xyz - uCameraPosition, uCameraForward);
#ifdef TEXTURED
    vTexCoord = aTexCoord;
#endif
#ifdef UNLIT
    vec3 light = vec3(1.0) + aGlow * uGlowScale;
    vec3 sun = vec3(0.0);
#else
    float facing = dot(n, uSunDirection);
#ifdef DOUBLE_SIDED
    facing = abs(facing);
#endif
    vec3 light = mix(uGroundColor, uSkyColor, n.y * 0.5 + 0.5) * uAmbient + aGlow * uGlowScale;
    vec3 sun = uSunColor * max(facing, 0.0);
#endif
#ifdef SHADOWED
    vLit = vec4(base.rgb * light, base.a);
    vSunLit = base.rgb * sun;
    // Pushed out along the normal a little, so lit faces do not shadow themselves.
    vShadow = (uShadowMatrix * vec4(world.xyz + n * 0.06, 1.0)).xyz;
#else
    vLit = vec4(base.rgb * (light + sun), base.a);
#endif
#ifdef GLOSSY
    vSun = sun;
    vNormal = n;
    vToEye = uCameraPosition - world.xyz;
#endif
    gl_Position = uViewProjection * world;
}
)";

const char* const WORLD_FRAGMENT = R"(
in vec4 vLit;
in float vDepth;
#ifdef TEXTURED
in vec2 vTexCoord;
uniform sampler2D uTexture;
#endif
#ifdef SHADOWED
in vec3 vSunLit;
in vec3 vShadow;
uniform highp sampler2DShadow uShadowMap;
uniform vec2 uShadowTexel; // 1 / the map's size
uniform float uShadowStrength;
#endif
#ifdef GLOSSY
in vec3 vSun;
in vec3 vNormal;
in vec3 vToEye;
uniform float uGloss;
uniform vec3 uSunDirection;
#endif
uniform vec3 uEmission;
uniform vec3 uFogColor;
uniform vec2 uFog; // start, 1 / (end - start); both 0 for no fog
layout(location = 0) out vec4 outColor;
void main()
{
    vec4 color = vLit;
#ifdef SHADOWED
    // Only inside the shadowed square, fading out toward its edge.
    vec2 edge = abs(vShadow.xy * 2.0 - 1.0);
    float reach = max(edge.x, edge.y);
    float lit = 1.0;
    if (reach < 1.0) {
        // One filtered look a pixel, moved by half a texel in a two-by-two pattern over the screen:
        // neighbouring pixels see the map at four places, which softens the shadow's edge over two
        // texels for the price of one look (the edge smoothing pass blends the pattern further).
        vec2 cell = mod(floor(gl_FragCoord.xy), 2.0) - 0.5;
        float sum = 4.0 * texture(uShadowMap, vec3(vShadow.xy + cell * uShadowTexel, vShadow.z));
        lit = max(sum * 0.25, clamp(reach * 5.0 - 4.0, 0.0, 1.0));
    }
    color.rgb += vSunLit * (1.0 - uShadowStrength * (1.0 - lit));
#endif
#ifdef TEXTURED
    color *= texture(uTexture, vTexCoord);
#endif
    color.rgb += uEmission;
#ifdef GLOSSY
    float highlight = max(dot(normalize(vNormal), normalize(uSunDirection + normalize(vToEye))), 0.0);
    highlight *= highlight;
    highlight *= highlight;
    highlight *= highlight;
    highlight *= highlight;
    highlight *= highlight; // the 32nd power: a small, sharp highlight
#ifdef SHADOWED
    color.rgb += vSun * (highlight * uGloss * (1.0 - uShadowStrength * (1.0 - lit)));
#else
    color.rgb += vSun * (highlight * uGloss);
#endif
#endif
    float haze = clamp((vDepth - uFog.x) * uFog.y, 0.0, 1.0);
    outColor = vec4(mix(color.rgb, uFogColor, haze * (2.0 - haze)), color.a);
}
)";

// Depth from the sun, for the shadow map.
const char* const DEPTH_VERTEX = R"(
layout(location = 0) in vec3 aPosition;
#ifdef INSTANCED
layout(location = 5) in mat4 aInstance;
#endif
uniform mat4 uModel;
uniform mat4 uViewProjection;
void main()
{
#ifdef INSTANCED
    gl_Position = uViewProjection * (uModel * (aInstance * vec4(aPosition, 1.0)));
#else
    gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0));
#endif
}
)";

const char* const DEPTH_FRAGMENT = R"(
layout(location = 0) out vec4 outColor;
void main()
{
    outColor = vec4(1.0);
}
)";

// The sky: one triangle over the screen at the far plane, drawn where the world left the depth clear.
const char* const SKY_VERTEX = R"(
layout(location = 0) in vec2 aPosition;
uniform mat4 uInverseViewProjection;
out vec3 vRay;
void main()
{
    vec4 far = uInverseViewProjection * vec4(aPosition, 1.0, 1.0);
    vec4 near = uInverseViewProjection * vec4(aPosition, -1.0, 1.0);
    vRay = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(aPosition, 1.0, 1.0);
}
)";

const char* const SKY_FRAGMENT = R"(
in vec3 vRay;
uniform vec3 uSkyColor;
uniform vec3 uHorizonColor;
uniform vec3 uGroundColor;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform float uSunDisc; // cosine of the disc's radius; above 1 hides it
layout(location = 0) out vec4 outColor;
void main()
{
    vec3 ray = normalize(vRay);
    float up = ray.y;
    vec3 color = up > 0.0 ? mix(uHorizonColor, uSkyColor, sqrt(up))
                          : mix(uHorizonColor, uGroundColor, min(-up * 6.0, 1.0));
    float toSun = max(dot(ray, uSunDirection), 0.0);
    float glow = toSun * toSun;
    glow *= glow;
    glow *= glow;
    glow *= glow;
    color += uSunColor * (0.3 * glow);
    color = mix(color, vec3(1.0, 0.98, 0.9), clamp((toSun - uSunDisc) * 2500.0, 0.0, 1.0));
    outColor = vec4(color, 1.0);
}
)";

// One triangle over the screen, for the passes that work on the drawn frame.
const char* const SCREEN_VERTEX = R"(
layout(location = 0) in vec2 aPosition;
void main()
{
    gl_Position = vec4(aPosition, 0.0, 1.0);
}
)";

// Smooths the drawn world's edges in one cheap pass: where a pixel stands out from its four
// neighbours (a step of a jagged edge), it is blended with the neighbour across the edge, more the
// thinner the step. Five unfiltered reads a pixel: on a software rasteriser filtered reads cost
// several times more.
const char* const SMOOTH_FRAGMENT = R"(
uniform sampler2D uScene;
uniform ivec2 uLast; // the scene's size less one
layout(location = 0) out vec4 outColor;
float Luma(vec3 c)
{
    return dot(c, vec3(0.299, 0.587, 0.114));
}
void main()
{
    ivec2 p = ivec2(gl_FragCoord.xy);
    vec3 m = texelFetch(uScene, p, 0).rgb;
    vec3 n = texelFetch(uScene, ivec2(p.x, min(p.y + 1, uLast.y)), 0).rgb;
    vec3 s = texelFetch(uScene, ivec2(p.x, max(p.y - 1, 0)), 0).rgb;
    vec3 e = texelFetch(uScene, ivec2(min(p.x + 1, uLast.x), p.y), 0).rgb;
    vec3 w = texelFetch(uScene, ivec2(max(p.x - 1, 0), p.y), 0).rgb;
    float lm = Luma(m), ln = Luma(n), ls = Luma(s), le = Luma(e), lw = Luma(w);
    float lo = min(lm, min(min(ln, ls), min(le, lw)));
    float hi = max(lm, max(max(ln, ls), max(le, lw)));
    float range = hi - lo;
    // How far the pixel stands out of its neighbours' mean, for the range around it.
    float stand = clamp(abs((ln + ls + le + lw) * 0.25 - lm) / max(range, 0.0001), 0.0, 1.0);
    float blend = stand * stand * (3.0 - 2.0 * stand) * 0.6 * step(max(0.05, hi * 0.1), range);
    // An edge along x changes most across y: blend toward the row above or below, else the column.
    bool isAlongX = abs(ln + ls - 2.0 * lm) >= abs(le + lw - 2.0 * lm);
    vec3 across = isAlongX ? (abs(ln - lm) >= abs(ls - lm) ? n : s) : (abs(le - lm) >= abs(lw - lm) ? e : w);
    outColor = vec4(mix(m, across, blend), 1.0);
}
)";

// Speed over the drawn world, blended: streaks rushing out from the middle and a glow at the edges.
const char* const SPEED_FRAGMENT = R"(
uniform vec2 uScreen;
uniform float uStreaks;
uniform vec3 uTintColor;
uniform float uTint;
uniform float uTime;
layout(location = 0) out vec4 outColor;
void main()
{
    vec2 p = gl_FragCoord.xy / uScreen * 2.0 - 1.0;
    p.x *= uScreen.x / uScreen.y;
    float r = length(p);
    float edge = smoothstep(0.55, 1.6, r);
    // 64 lanes round the middle; a third carry a streak, each with its own pace and place.
    float lane = atan(p.y, p.x) * 10.1859 + 32.0;
    float id = floor(lane);
    float seed = fract(sin(id * 12.9898) * 43758.5453);
    float across = abs(fract(lane) - 0.5) * 2.0;
    float dash = fract(r * 0.8 - uTime * (1.2 + seed) + seed * 5.0);
    float streak = step(0.66, seed) * (1.0 - smoothstep(0.05, 0.3, across)) * smoothstep(0.55, 0.8, dash) *
                   smoothstep(0.35, 0.9, r);
    float glow = uTint * edge * edge;
    float alpha = clamp(streak * uStreaks * 0.55 + glow * 0.6, 0.0, 1.0);
    vec3 color = mix(uTintColor, vec3(1.0), streak * uStreaks);
    outColor = vec4(color, alpha);
}
)";

// Soft ground shadows: a square fading from its centre, darkening what is under it.
const char* const BLOB_VERTEX = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in float aOpacity;
uniform mat4 uViewProjection;
out vec2 vCorner;
out float vOpacity;
void main()
{
    vCorner = aCorner;
    vOpacity = aOpacity;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const BLOB_FRAGMENT = R"(
in vec2 vCorner;
in float vOpacity;
layout(location = 0) out vec4 outColor;
void main()
{
    float d = length(vCorner);
    outColor = vec4(0.0, 0.0, 0.0, vOpacity * (1.0 - smoothstep(0.35, 1.0, d)));
}
)";

// The 2D layer: solid, picture and glyph quads with fills, rounded corners and a bevel.
const char* const UI_VERTEX = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aTexCoord;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec4 aShape; // fill kind, fill amount, corner radius, bevel
layout(location = 5) in vec3 aSize;  // quad width, height (pixels), glyph flag
uniform vec2 uScreen;
out vec2 vTexCoord;
out vec4 vColor;
out vec2 vLocal;
out vec4 vShape;
out vec3 vSize;
void main()
{
    vTexCoord = aTexCoord;
    vColor = aColor;
    vLocal = aLocal;
    vShape = aShape;
    vSize = aSize;
    vec2 clip = aPosition / uScreen * 2.0 - 1.0;
    gl_Position = vec4(clip.x, -clip.y, 0.0, 1.0);
}
)";

// Defines: SHAPED (fills along an edge, rounded corners, the bevel), RADIAL (a fill round the centre).
// Glyphs and plain quads take neither, so the bulk of the layer stays cheap.
const char* const UI_FRAGMENT = R"(
in vec2 vTexCoord;
in vec4 vColor;
in vec2 vLocal;
in vec4 vShape;
in vec3 vSize;
uniform sampler2D uTexture;
layout(location = 0) out vec4 outColor;
void main()
{
    vec4 color = vColor;
    vec4 texel = texture(uTexture, vTexCoord);
    if (vSize.z > 0.5) {
        color.a *= texel.r;
    } else {
        color *= texel;
    }
#ifdef SHAPED
    float fill = vShape.x;
    float at = fill < 1.5 ? vLocal.x : 1.0 - vLocal.y;
#ifdef RADIAL
    vec2 d = vLocal - 0.5;
    at = fract(atan(d.x, -d.y) / 6.2831853 + 1.0);
#endif
    if (fill > 0.5 && at > vShape.y) {
        discard;
    }
    float radius = vShape.z;
    vec2 q = abs((vLocal - 0.5) * vSize.xy) - (vSize.xy * 0.5 - radius);
    float outside = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
    color.a *= clamp(0.5 - outside, 0.0, 1.0);
    float bevel = vShape.w;
    float fromTop = vLocal.y * vSize.y;
    float fromBottom = (1.0 - vLocal.y) * vSize.y;
    color.rgb += bevel * 0.22 * (1.0 - smoothstep(0.0, max(vSize.y * 0.45, 1.0), fromTop));
    color.rgb *= 1.0 - bevel * 0.3 * (1.0 - smoothstep(0.0, 4.0, fromBottom));
#endif
    outColor = color;
}
)";

// Developer lines in the world: a colour a vertex, faded by uAlpha (the pass behind the world).
const char* const DEBUG_VERTEX = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main()
{
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const DEBUG_FRAGMENT = R"(
in vec4 vColor;
uniform float uAlpha;
layout(location = 0) out vec4 outColor;
void main()
{
    outColor = vec4(vColor.rgb, vColor.a * uAlpha);
}
)";

} // namespace engine::shaders
