/*
 * Holds the GLSL text for drawing meshes, streams, the sky and the overlay, and for passes that
 * work on a finished picture or depth map. The prelude declares the Frame block and the functions
 * SkyColor, Haze and Ripple, which later sources use without declaring, so it has to come before
 * them when they are compiled. Each ShaderSource pairs a vertex stage with a fragment stage, and
 * several branch on preprocessor symbols, so that one source yields many variants. The numbered
 * vertex inputs have to agree with the Input enum. The uniforms uvTransform and surface change
 * their meaning from shader to shader.
 */
#include "engine/render/gl/shader_sources.h"

namespace Engine::Gl {

// The block's layout is that of `FrameUniforms`.
const char* const kShaderPrelude = R"(
precision highp float;
precision highp sampler2DShadow;

// Where a surface is looked up in the shadow maps is affine in its position and normal, so its vertices work it out
// for its pixels, which saves the pixels two matrix products. A surface lit on both sides turns its normal per pixel.
#if (defined(NEAR_SHADOW) || defined(FAR_SHADOW)) && !defined(TWO_SIDED)
#define SHADOWED_AT_VERTEX
#endif

layout(std140) uniform Frame {
    mat4 worldToClip;
    mat4 worldToNearShadow;
    mat4 worldToFarShadow;
    vec4 eye;            // w: 1 in perspective, 0 when rays are parallel
    vec4 viewForward;    // w: seconds, for wind and waves
    vec4 viewRight;      // Right and up reach the picture's edge at distance 1. w: the fade's dither phase
    vec4 viewUp;
    vec4 toSun;          // w: turn of the clouds in radians
    vec4 sunLight;       // Lights are linear. w: cloud cover
    vec4 skyLight;       // w: how far to step off a surface before testing the near shadow map
    vec4 groundLight;    // w: the same for the far one
    vec4 zenithColor;    // w: where the haze starts
    vec4 horizonColor;   // w: 1 / the haze's depth
    vec4 nearShadowPlace;  // Where each shadow map lies in the texture that holds both: scale, then offset
    vec4 farShadowPlace;
};

vec3 SkyColor(vec3 direction) {
    float low = 1.0 - clamp(direction.y, 0.0, 1.0);
    low *= low;
    return mix(zenithColor.rgb, horizonColor.rgb, low * low);
}

float Haze(float distance) {
    float depth = clamp((distance - zenithColor.w) * horizonColor.w, 0.0, 1.0);
    return depth * (0.65 + 0.35 * depth);
}

float Ripple(vec2 uv, float progress) {
    float behind = progress - 2.0 * length(uv - 0.5);
    return smoothstep(0.0, 0.03, behind) * (1.0 - 0.75 * smoothstep(0.05, 0.3, behind)) * (1.0 - progress * progress);
}
)";

// A mirroring world matrix flips the cofactors' sign, and the determinant's sign flips the normal
// back. Sway shifts a vertex by at most 0.15 times finish.w on each of x and z. FACADE splits the
// texture's alpha at a half: 0.25 gives the untinted texel and a gloss midway between 0.9 and the
// vertex's, 0.75 the vertex's own gloss and half its tint. FADE_OUT cuts the dither from both
// ends: a quarter into the band with fadeOut.z at 0.75, thresholds from 0.25 to 0.75 stay, about
// half the pixels. The near shadow map takes over within about 0.464 of its centre.
const ShaderSource kMeshShader{
    R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 finish;  // gloss, glow, paint, sway
layout(location = 5) in vec4 worldRow0;
layout(location = 6) in vec4 worldRow1;
layout(location = 7) in vec4 worldRow2;
layout(location = 8) in vec4 tint;
layout(location = 9) in vec4 paint;

uniform vec4 uvTransform;

invariant gl_Position;
#if defined(SHADOWED_AT_VERTEX) && defined(NEAR_SHADOW)
out vec3 nearAt;
#endif
#if defined(SHADOWED_AT_VERTEX) && defined(FAR_SHADOW)
out vec3 farAt;
#endif
#ifdef STILL_ONLY
out float stirring;
#endif
out vec3 world;
out vec3 worldNormal;
out vec4 surfaceColor;
out vec2 glossGlow;
out vec2 surfaceUv;

void main() {
    vec4 row0 = worldRow0, row1 = worldRow1, row2 = worldRow2;
    vec4 local = vec4(position, 1.0);
    world = vec3(dot(row0, local), dot(row1, local), dot(row2, local));
#ifdef STILL_ONLY
    stirring = finish.w;
#endif
    vec2 gust = abs(fract(viewForward.w * vec2(0.25, 0.2) + world.zx * 0.04 + world.y * 0.03) * 2.0 - 1.0);
    world.xz += (smoothstep(0.0, 1.0, gust) - 0.5) * finish.w * 0.3;
    gl_Position = worldToClip * vec4(world, 1.0);

    // The cofactors keep normals true under uneven scale.
    vec3 cofactor0 = cross(row1.xyz, row2.xyz);
    worldNormal = normal * mat3(cofactor0, cross(row2.xyz, row0.xyz), cross(row0.xyz, row1.xyz));
    worldNormal *= sign(dot(row0.xyz, cofactor0)) * inversesqrt(dot(worldNormal, worldNormal) + 1e-30);
    surfaceColor = color * tint * vec4(mix(vec3(1.0), paint.rgb, finish.z), 1.0);
    glossGlow = finish.xy;
    surfaceUv = uv * uvTransform.xy + uvTransform.zw;
#ifdef SHADOWED_AT_VERTEX
#ifdef WATER
    vec3 lift = vec3(0.0, 1.0, 0.0);
#else
    vec3 lift = worldNormal;
#endif
#ifdef NEAR_SHADOW
    nearAt = (worldToNearShadow * vec4(world + lift * skyLight.w, 1.0)).xyz;
#endif
#ifdef FAR_SHADOW
    farAt = (worldToFarShadow * vec4(world + lift * groundLight.w, 1.0)).xyz;
#endif
#endif
}
)",
    R"(
#if defined(SHADOWED_AT_VERTEX) && defined(NEAR_SHADOW)
in vec3 nearAt;
#endif
#if defined(SHADOWED_AT_VERTEX) && defined(FAR_SHADOW)
in vec3 farAt;
#endif
#ifdef STILL_ONLY
in float stirring;
#endif
in vec3 world;
in vec3 worldNormal;
in vec4 surfaceColor;
in vec2 glossGlow;
in vec2 surfaceUv;

uniform sampler2D surfaceTexture;
uniform sampler2D noiseTexture;
uniform sampler2DShadow shadowMaps;
uniform vec4 emission;
uniform vec4 surface;  // share of haze, 1 when haze fades it out instead, ripple progress, 1 when opaque
uniform mat4 worldToDecal;
uniform vec4 fadeOut;  // x: where it starts thinning out, y: 1 / the depth of that band, z: the share left in all
out vec4 pixel;

// From 0 to 1 from pixel to pixel, without a period that the eye can find: neighbours always differ by much, and the
// pattern runs along a slant that is not a row, a column or a diagonal. So a share of pixels thinned out reads as a
// soft dissolve in a still, where a fixed square pattern reads as an even grid of dots. The phase moves with the
// eye, so that the pattern is new in each frame of a moving view rather than stuck to the screen.
float Dither() {
    return fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715)) + viewRight.w));
}

// 1 in the middle of a shadow map, falling to 0 at its rim.
float Inside(vec3 at) {
    vec2 offCentre = abs(at.xy - 0.5);
    return clamp((0.5 - max(offCentre.x, offCentre.y)) * 14.0, 0.0, 1.0);
}

vec3 InShadowMaps(vec3 at, vec4 place) {
    return vec3(at.xy * place.xy + place.zw, at.z);
}

// Where the near map covers a place, the far one is not looked up: the coordinates are chosen first and the maps,
// which share a texture, looked up once, as a software rasteriser would look up both if a branch chose.
float Sunshine(vec3 normal) {
    vec3 at = vec3(0.0);
    float cover = 0.0;
#ifdef FAR_SHADOW
#ifdef SHADOWED_AT_VERTEX
    vec3 far = farAt;
#else
    vec3 far = (worldToFarShadow * vec4(world + normal * groundLight.w, 1.0)).xyz;
#endif
    at = InShadowMaps(far, farShadowPlace);
    cover = Inside(far);
#endif
#ifdef NEAR_SHADOW
#ifdef SHADOWED_AT_VERTEX
    vec3 near = nearAt;
#else
    vec3 near = (worldToNearShadow * vec4(world + normal * skyLight.w, 1.0)).xyz;
#endif
    bool nearer = Inside(near) > 0.5;
    at = nearer ? InShadowMaps(near, nearShadowPlace) : at;
    cover = nearer ? 1.0 : cover;
#endif
#if defined(NEAR_SHADOW) || defined(FAR_SHADOW)
    return mix(1.0, texture(shadowMaps, at), cover);
#else
    return 1.0;
#endif
}

// Adds the mirrored sky and the sun's glint.
vec3 Polish(vec3 color, vec3 normal, vec3 ray, float gloss, float shine) {
    vec3 mirrored = reflect(ray, normal);
    float grazing = 1.0 - abs(dot(ray, normal));
    grazing *= grazing;
    vec3 surroundings = SkyColor(mirrored) * (0.62 + 0.38 * smoothstep(-0.25, 0.1, mirrored.y));
    color = mix(color, surroundings, gloss * (0.3 * gloss + 0.55 * grazing * grazing));
    float glint = max(dot(mirrored, toSun.xyz), 0.0);
    glint = glint / (60.0 - 59.0 * glint);
    return color + sunLight.rgb * (glint * gloss * shine * 0.8);
}

vec3 Light(vec3 albedo, vec3 normal, vec3 ray, float gloss) {
    float facing = dot(normal, toSun.xyz);
    float shine = Sunshine(normal) * clamp(facing * 8.0, 0.0, 1.0);
    // Light bounced from sunlit surroundings tells shaded walls apart.
    float bounce = 1.0 + 0.22 * dot(normal.xz, vec2(-toSun.z, toSun.x));
    vec3 light = mix(groundLight.rgb, skyLight.rgb, normal.y * 0.5 + 0.5) * bounce +
                 sunLight.rgb * (shine * (0.2 + 0.8 * facing));
    // Colours are display values, so the linear light is applied as its square root.
    return Polish(albedo * sqrt(light), normal, ray, gloss, shine);
}

// Brightens and darkens level ground in blotches of a few centimetres to a few metres.
float Grain(vec3 normal) {
    float level = clamp(normal.y * 10.0 - 9.0, 0.0, 1.0) * clamp(1.5 - world.y, 0.0, 1.0);
    float noise = texture(noiseTexture, mat2(0.1, 0.04, -0.04, 0.1) * world.xz).x;
    return 1.0 + level * (noise - 0.5) * 0.3;
}

vec3 Waves(vec3 deep, vec3 ray, float distance) {
    float seconds = viewForward.w;
    vec2 slope = texture(noiseTexture, world.xz * 0.013 + seconds * vec2(0.010, 0.005)).zw +
                 texture(noiseTexture, world.zx * 0.037 - seconds * vec2(0.015, 0.020)).wz - 1.0;
    slope *= 1.0 / (1.0 + distance * 0.004);
    vec3 normal = normalize(vec3(slope.x, 1.6, slope.y));
    float shine = Sunshine(vec3(0.0, 1.0, 0.0));
    float crest = slope.x + slope.y;
    vec3 color = deep * (0.8 + 0.2 * shine + 0.25 * crest) + smoothstep(0.5, 0.62, crest) * 0.3;
    return Polish(color, normal, ray, 0.75, shine);
}

void main() {
#ifdef STILL_ONLY
    // Every corner of a triangle that stirs does, so this leaves out the whole of it and nothing else.
    if (stirring > 0.0) discard;
#endif
#ifdef FADE_OUT
    float threshold = Dither();
    if ((length(world - eye.xyz) - fadeOut.x) * fadeOut.y > threshold || threshold >= fadeOut.z) discard;
#endif
#ifdef DECAL
    vec4 projected = worldToDecal * vec4(world, 1.0);
    vec3 at = projected.xyz / projected.w;
    if (projected.w <= 0.0 || any(greaterThan(abs(at), vec3(1.0)))) discard;
    pixel = texture(surfaceTexture, at.xy * 0.5 + 0.5) * emission;
#else
    vec4 color = surfaceColor;
    float gloss = glossGlow.x;
#if defined(FACADE)
    vec4 texel = texture(surfaceTexture, surfaceUv);
    color.rgb = texel.rgb * mix(vec3(1.0), color.rgb, max(2.0 * texel.a - 1.0, 0.0));
    gloss = mix(0.9, gloss, min(2.0 * texel.a, 1.0));
#elif defined(TEXTURED)
    color *= texture(surfaceTexture, surfaceUv);
#endif
#ifdef RIPPLE
    color.a *= Ripple(surfaceUv, surface.z);
#endif
#ifdef CUTOUT
    if (color.a < 0.5) discard;
#endif

#ifndef DEPTH_ONLY
    vec3 fromEye = world - eye.xyz;
    float distance = length(fromEye);
    vec3 ray = mix(viewForward.xyz, fromEye / distance, eye.w);
#if defined(WATER)
    color.rgb = Waves(color.rgb, ray, distance);
#elif defined(LIT)
    vec3 normal = worldNormal * inversesqrt(dot(worldNormal, worldNormal) + 1e-12);
#ifdef TWO_SIDED
    normal = gl_FrontFacing ? normal : -normal;
#endif
#ifdef GRAIN
    color.rgb *= Grain(normal);
#endif
    color.rgb = mix(Light(color.rgb, normal, ray, gloss), color.rgb * 1.15, glossGlow.y) + emission.rgb;
#endif
    float haze = Haze(distance) * surface.x;
    pixel = vec4(mix(color.rgb, SkyColor(ray), haze * (1.0 - surface.y)),
                 max(color.a * (1.0 - haze * surface.y), surface.w));
#endif
#endif
}
)"};

const ShaderSource kStreamShader{
    R"(
layout(location = 0) in vec3 position;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
uniform vec4 uvTransform;
uniform vec4 surface;
out vec4 surfaceColor;
out vec2 surfaceUv;

void main() {
    gl_Position = worldToClip * vec4(position, 1.0);
    surfaceColor = vec4(color.rgb, color.a * (1.0 - Haze(length(position - eye.xyz)) * surface.x));
    surfaceUv = uv * uvTransform.xy + uvTransform.zw;
}
)",
    R"(
in vec4 surfaceColor;
in vec2 surfaceUv;
uniform sampler2D surfaceTexture;
uniform vec4 surface;
out vec4 pixel;

void main() {
    pixel = surfaceColor;
#if defined(RIPPLE)
    pixel.a *= Ripple(surfaceUv, surface.z);
#elif defined(TEXTURED)
    pixel *= texture(surfaceTexture, surfaceUv);
#endif
}
)"};

// Needs no vertex buffer: vertices 0, 1 and 2 land on (-1, -1), (3, -1) and (-1, 3), which covers
// the screen. Their depth is the farthest, so solids hide the sky, and the depth comparison has to
// accept equal values for it to show over a cleared depth of 1. The direction is affine across the
// picture, so it interpolates correctly but has to be normalized per pixel. Adding 0.28 keeps the
// cloud lookup finite at the horizon, where clouds fade out anyway. Cloud cover lowers the
// thickness needed: 0.75 with none, 0.5 at a half, 0.25 at full cover.
const ShaderSource kSkyShader{
    R"(
out vec3 toward;
out vec2 drifted;

void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
    gl_Position = vec4(corner, 1.0, 1.0);
    toward = viewForward.xyz + viewRight.xyz * corner.x + viewUp.xyz * corner.y;
    drifted = mat2(cos(toSun.w), sin(toSun.w), -sin(toSun.w), cos(toSun.w)) * toward.xz;
}
)",
    R"(
in vec3 toward;
in vec2 drifted;
uniform sampler2D noiseTexture;
out vec4 pixel;

void main() {
    float scale = inversesqrt(dot(toward, toward));
    vec3 ray = toward * scale;
    float aloft = smoothstep(0.02, 0.22, ray.y);
    float sunward = max(dot(ray, toSun.xyz), 0.0);
    vec3 color = SkyColor(ray) + sunLight.rgb * (aloft * 0.45 * sunward / (24.0 - 23.0 * sunward));
    color = mix(color, vec3(1.0, 0.99, 0.92), smoothstep(0.9990, 0.9994, sunward));

    // x is the cloud's thickness, y how much of the light reaches it.
    vec2 cloud = textureLod(noiseTexture, drifted * scale / (max(ray.y, 0.0) + 0.28) * 0.2, 0.0).xy;
    float thickness = cloud.x - (0.75 - 0.5 * sunLight.w);
    vec3 cloudColor = mix(mix(horizonColor.rgb, zenithColor.rgb, 0.18), vec3(1.0, 0.985, 0.95), cloud.y);
    pixel = vec4(mix(color, cloudColor, smoothstep(0.0, 0.07, thickness) * aloft * 0.95), 1.0);
}
)"};

// One triangle that covers the whole screen, for the passes that read a picture pixel by pixel.
constexpr const char* kWholeScreenTriangle = R"(
void main() {
    gl_Position = vec4(vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0, 0.0, 1.0);
}
)";

// Finds the edge that a pixel lies on, follows it both ways to the ends of its step, and blends the pixel with its
// neighbour across the edge by as much as a straight line between those ends would cover. With MARK_EDGES it copies
// every pixel and leaves the depth of those that lie on an edge at the cover's, and the rest at the farthest, for the
// whole filter to be drawn over the first alone.
const ShaderSource kEdgeFilterShader{kWholeScreenTriangle,
                                     R"(
uniform sampler2D surfaceTexture;
out vec4 pixel;

float Brightness(vec4 color) {
    return dot(color, vec4(0.35, 0.55, 0.1, 0.3));
}

float BrightnessAt(vec2 uv) {
    return Brightness(textureLod(surfaceTexture, uv, 0.0));
}

void main() {
    ivec2 size = textureSize(surfaceTexture, 0), at = ivec2(gl_FragCoord.xy);
    ivec2 low = max(at - 1, 0), high = min(at + 1, size - 1);
    vec4 centre = texelFetch(surfaceTexture, at, 0);
    float middle = Brightness(centre);
    vec2 before = vec2(Brightness(texelFetch(surfaceTexture, ivec2(low.x, at.y), 0)),
                       Brightness(texelFetch(surfaceTexture, ivec2(at.x, low.y), 0))) - middle;
    vec2 after = vec2(Brightness(texelFetch(surfaceTexture, ivec2(high.x, at.y), 0)),
                      Brightness(texelFetch(surfaceTexture, ivec2(at.x, high.y), 0))) - middle;
    vec2 steepest = max(abs(before), abs(after));
    float contrast = max(steepest.x, steepest.y);
#ifdef MARK_EDGES
    pixel = centre;
    gl_FragDepth = contrast < 0.06 ? 1.0 : gl_FragCoord.z;
    return;
#endif

    // At the corner of a step both axes differ alike; the edge goes on along the one whose diagonal differs too.
    vec2 texel = 1.0 / vec2(size), uv = gl_FragCoord.xy * texel;
    vec2 toward = mix(vec2(-1.0), vec2(1.0), step(abs(before), abs(after))) * texel;
    float levelness = abs(BrightnessAt(uv + toward * vec2(-1.0, 1.0)) - middle) -
                      abs(BrightnessAt(uv + toward * vec2(1.0, -1.0)) - middle);
    vec2 axis = steepest.y - steepest.x + 0.5 * levelness > 0.0 ? vec2(0.0, 1.0) : vec2(1.0, 0.0);
    vec2 across = toward * axis, along = texel * axis.yx;
    float rise = dot(mix(before, after, step(0.0, toward)), axis);

    vec2 reach = vec2(0.0), change = vec2(0.0), searching = vec2(1.0);
    for (float stride = 1.0; stride < 5.0 && searching != vec2(0.0); stride *= 1.45) {
        reach += searching * stride;
        change = vec2(BrightnessAt(uv + across * 0.5 - along * reach.x),
                      BrightnessAt(uv + across * 0.5 + along * reach.y)) - (middle + rise * 0.5);
        searching = step(abs(change), vec2(abs(rise) * 0.25));
    }
    bool stepsOverThisPixel = (reach.x < reach.y ? change.x : change.y) * rise > 0.0;
    float cover = stepsOverThisPixel ? 0.5 - (min(reach.x, reach.y) - 0.5) / (reach.x + reach.y - 1.0) : 0.0;
    float alone = abs(dot(before + after, vec2(0.25))) / contrast;  // Softens specks and hairlines.
    pixel = textureLod(surfaceTexture, uv + across * max(cover, 0.6 * alone * alone), 0.0);
}
)"};

const ShaderSource kStretchShader{kWholeScreenTriangle,
                                  R"(
uniform sampler2D surfaceTexture;
uniform vec4 uvTransform;  // xy: 1 / the target's size
out vec4 pixel;

void main() {
    pixel = textureLod(surfaceTexture, gl_FragCoord.xy * uvTransform.xy, 0.0);
}
)"};

// Writes depth and no colour, so it has effect only with the depth test enabled and depth writes
// on; GL skips depth writes while the test is off. Fetching by texel bypasses filtering, so depths
// are copied exactly and not averaged across an edge. The offset is in whole texels: with -256,
// the pixel whose centre is 300.5 gives 44.5, which truncates to texel 44. Fetches outside the
// source are not defined, so the area drawn has to stay within the map that is read. That map also
// has to have depth comparison off, as a plain sampler reads it.
const ShaderSource kDepthCopyShader{kWholeScreenTriangle,
                                    R"(
// A fragment shader's samplers are of low precision unless told otherwise, too low for depths.
uniform highp sampler2D surfaceTexture;
uniform vec4 uvTransform;  // xy: where the map read lies from the one drawn into, in texels

void main() {
    gl_FragDepth = texelFetch(surfaceTexture, ivec2(gl_FragCoord.xy + uvTransform.xy), 0).r;
}
)"};

// Maps screen pixels with the origin at the lower left to clip space: on a screen 1280 wide, x =
// 320 gives 320 * 2 / 1280 - 1 = -0.5. Because the screen's size is used and not the target's, the
// overlay fills a target of any resolution. The shine is a tent along shineCoordinate: with
// location 0.5, width 0.2 and gain 0.4, a pixel at 0.6 gains 0.2 on each colour channel, and from
// 0.7 on nothing. The floor under the width avoids dividing by zero. Both effects leave alpha
// alone. The components of surface have to keep the order in which OverlayPainter::Draw packs
// them.
const ShaderSource kOverlayShader{
    R"(
layout(location = 0) in vec2 position;
layout(location = 1) in float shineCoordinate;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
uniform vec4 uvTransform;  // xy: 2 / the screen's size
out vec4 surfaceColor;
out vec2 surfaceUv;
out float across;

void main() {
    gl_Position = vec4(position * uvTransform.xy - 1.0, 0.0, 1.0);
    surfaceColor = color;
    surfaceUv = uv;
    across = shineCoordinate;
}
)",
    R"(
in vec4 surfaceColor;
in vec2 surfaceUv;
in float across;
uniform sampler2D surfaceTexture;
uniform vec4 surface;  // shine location, width and gain; grey mix
out vec4 pixel;

void main() {
    pixel = surfaceColor;
#ifdef TEXTURED
    pixel *= texture(surfaceTexture, surfaceUv);
#endif
#ifdef IMAGE_EFFECTS
    pixel.rgb = mix(pixel.rgb, vec3(dot(pixel.rgb, vec3(0.3, 0.59, 0.11))), surface.w);
    pixel.rgb += surface.z * max(1.0 - abs(across - surface.x) / max(surface.y, 1e-5), 0.0);
#endif
}
)"};

}  // namespace Engine::Gl
