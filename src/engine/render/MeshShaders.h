// The shaders of meshes and of the shadows on them. They must be cheap without a graphics card, so light is worked
// out for each vertex, and only GLOSSY and WATER surfaces, which define those words, do more for each pixel than haze.
#pragma once

#include <string_view>

namespace Tervallo::inline Engine::MeshShaders {

// Light is worked out before interpolation. A surface side-on to the sun still gets 0.25 of it,
// and sunlight fades out where the dot product falls to about -0.29. A tone of 0 or more is itself
// the blend between gradientBottom and gradientTop; a negative one asks for the blend by world
// height, which needs two different values in gradientRange. Haze is passed on unclamped, because
// it is linear in position and interpolates exactly that way. An interpolated vNormal shortens and
// is normalized again for each pixel, while the flat vToEye keeps its length.
inline constexpr std::string_view SURFACE_VERTEX = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndTone;
layout(location = 2) in vec4 color;
uniform mat4 viewProjection, model, normalMatrix;
uniform vec3 eye, toSun, sunLight, skyLight, groundLight;
uniform vec4 hazePlane, gradientTop, gradientBottom, waterTint;
uniform vec2 gradientRange;
uniform float unlit;
invariant gl_Position;
out vec4 vColor;
out float vHaze;
#if defined(GLOSSY)
out vec3 vNormal;
flat out vec3 vToEye;
#elif defined(WATER)
out vec2 vPlace;
#endif

void main() {
    vec4 world = model * vec4(position, 1.0);
    gl_Position = viewProjection * world;
    vec3 facing = normalize(mat3(normalMatrix) * normalAndTone.xyz);
    float tone = normalAndTone.w;

    // The sun reaches a little around the back, which keeps round things soft.
    float sunlit = clamp(dot(facing, toSun) * 0.85 + 0.25, 0.0, 1.0);
    vec3 light = mix(groundLight, skyLight, facing.y * 0.5 + 0.5) + sunLight * sunlit;
    float byHeight = clamp((world.y - gradientRange.x) / (gradientRange.y - gradientRange.x), 0.0, 1.0);
    vColor = color * mix(gradientBottom, gradientTop, tone < 0.0 ? byHeight : tone);
    vColor.rgb *= mix(light, vec3(1.0), unlit);
    vHaze = dot(hazePlane, world);
#if defined(GLOSSY)
    vNormal = facing;
    vToEye = normalize(eye - world.xyz);
#elif defined(WATER)
    vColor.rgb = mix(vColor.rgb, waterTint.rgb, waterTint.a);
    // Not the place in the world, which jumps when the origin shifts.
    vPlace = position.xz * vec2(length(model[0].xyz), length(model[2].xyz));
#endif
})";

// Haze is eased: at vHaze 0.5, clear is 0.5 and 0.75 of hazeShare is mixed in. The final product
// with alpha makes the colour premultiplied. On water, swell bends the crests, and ripplePhase
// runs through the two in opposite directions; since Wave repeats in each unit, the phase can wrap
// by a whole number without a jump. A water glint needs crests.y above 0.65 as well as a high
// crests.x. Ripples fade with the eighth power of clear, so at 0.5 just 1/256 of them is left.
inline constexpr std::string_view SURFACE_FRAGMENT = R"(
uniform vec3 hazeColor, toSun, shineColor;
uniform float hazeShare, shine, ripplePhase;
in vec4 vColor;
in float vHaze;
out vec4 result;
#if defined(GLOSSY)
in vec3 vNormal;
flat in vec3 vToEye;
#elif defined(WATER)
in vec2 vPlace;

// Rises and falls smoothly between 0 and 1, once in each unit.
vec2 Wave(vec2 at) {
    vec2 ramp = abs(fract(at) * 2.0 - 1.0);
    return ramp * ramp * (3.0 - 2.0 * ramp);
}
#endif

void main() {
    vec3 color = vColor.rgb;
    float clear = 1.0 - clamp(vHaze, 0.0, 1.0);
#if defined(GLOSSY)
    vec3 facing = normalize(vNormal);
    float glint = smoothstep(0.93, 0.995, dot(facing, normalize(toSun + vToEye)));
    float rim = 1.0 - max(dot(facing, vToEye), 0.0);
    color = mix(color, shineColor, shine * (0.55 * glint + 0.3 * rim * rim * rim));
#elif defined(WATER)
    // Every wavelength along x divides 100, so that pieces of scenery join without a seam.
    vec2 swell = Wave(vPlace.x * vec2(0.09, -0.14) + vPlace.y * vec2(0.083, 0.171) + ripplePhase);
    vec2 crests = Wave(vPlace.x * vec2(0.0, 0.17) + vPlace.y * vec2(0.46, 0.21) + swell * 0.42 - ripplePhase);
    float glint = clamp((crests.x * (0.8 + 0.2 * crests.y) - 0.93) * 24.0, 0.0, 1.0);
    float sheen = clamp((crests.x * 0.6 + swell.y * 0.25 + crests.y * 0.15 - 0.55) * 9.0, 0.0, 1.0);
    // Far off, ripples are finer than the pixels and would only flicker.
    float near = clear * clear;
    near *= near;
    color = mix(color, shineColor, shine * near * near * (0.4 * glint + 0.09 * sheen));
#endif
    result = vec4(mix(color, hazeColor, (1.0 - clear * clear) * hazeShare), 1.0) * vColor.a;
})";

// Measures the surface from origin in units of reach, so that -1 and 1 are the limits on each
// axis; no part of reach may be 0. The w part tells how far the surface faces up.
inline constexpr std::string_view SHADOW_VERTEX = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
uniform mat4 viewProjection, model, normalMatrix;
uniform vec3 origin, reach;
invariant gl_Position;
out vec4 vPlace;

void main() {
    vec4 world = model * vec4(position, 1.0);
    gl_Position = viewProjection * world;
    vPlace = vec4((world.xyz - origin) / reach, normalize(mat3(normalMatrix) * normal).y);
})";

// The sum of fourth powers gives a rounded square: halfway out along one axis it is 0.0625, still
// full strength, and at 1 nothing is left. Above the origin the shadow is gone at a sixth of the
// reach, below it at the whole reach. Surfaces that are upright or face down get none, and it is
// full from an upward part of 0.4.
inline constexpr std::string_view SHADOW_FRAGMENT = R"(
uniform vec4 color;
in vec4 vPlace;
out vec4 result;

void main() {
    vec2 squared = vPlace.xz * vPlace.xz;
    float outline = 1.0 - smoothstep(0.08, 1.0, dot(squared, squared));
    float nearness = clamp(min(1.0 + vPlace.y, 1.0 - 6.0 * vPlace.y), 0.0, 1.0);
    result = color * outline * nearness * nearness * clamp(vPlace.w * 2.5, 0.0, 1.0);
})";

} // namespace Tervallo::inline Engine::MeshShaders
