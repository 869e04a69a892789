/*
 * Lights the scene per vertex and leaves shadow lookups and final tinting to the fragment shader.
 * Without STILL, an instance is a run of texels: the tint at 0, varied colours from 1 on with the
 * shear in their alpha, and three texels a bone from 4 on, so bone 2 starts at 4 + 3 * 2 = 10.
 * Fetch wraps with a bit mask, so TEXTURE_WIDTH must be a power of two. The shear moves only
 * gl_Position; lighting and shadow lookup use the unsheared position.
 */
#pragma once

#include <string_view>

namespace cellblock
{

// The scene's light, in gamma space. STILL is merged geometry that receives shadows; without it, instances. All that
// can be is worked out for each vertex, since without a graphics card the pixels are what costs.

inline constexpr std::string_view SCENE_VERTEX_SHADER = R"(
uniform mat4 viewProjection;
uniform vec3 eye;
uniform vec3 sun;
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndGloss;
layout(location = 2) in vec4 paint;
layout(location = 3) in vec4 boneVariedShading;
out vec4 lit;
out float base;

#ifdef STILL
uniform float shear;
uniform mat4 worldToShadow;
out vec3 shadowed;
out vec3 inShadowMap;
#else
uniform highp sampler2D instances;
uniform int firstTexel;
uniform int texelsPerInstance;

vec4 Fetch(int offset)
{
    int texel = firstTexel + gl_InstanceID * texelsPerInstance + offset;
    return texelFetch(instances, ivec2(texel & (TEXTURE_WIDTH - 1), texel / TEXTURE_WIDTH), 0);
}
#endif

void main()
{
    vec3 world = position;
    vec3 n = normalAndGloss.xyz;
    vec4 albedo = paint;
#ifndef STILL
    int bone = 4 + 3 * int(boneVariedShading.x);
    mat3x4 placement = mat3x4(Fetch(bone), Fetch(bone + 1), Fetch(bone + 2));
    world = vec4(position, 1.0) * placement;
    n = vec4(n, 0.0) * placement;
    vec4 varied = Fetch(max(int(boneVariedShading.y), 1));
    float shear = varied.a;
    albedo.rgb = boneVariedShading.y > 0.5 ? varied.rgb : albedo.rgb;
    albedo *= Fetch(0);
#endif
    n *= inversesqrt(dot(n, n) + 1e-12);

    vec3 view = normalize(eye - world);
    float specular = pow(max(dot(n, normalize(sun + view)), 0.0), 32.0);
    float fresnel = pow(1.0 - clamp(dot(n, view), 0.0, 0.999), 3.0);
    vec3 ambient = mix(vec3(0.60, 0.54, 0.64), vec3(0.72, 0.75, 0.87), n.y * 0.5 + 0.5)
                 + vec3(0.16, 0.18, 0.15) * max(-n.z, 0.0);
    vec3 sunlight = vec3(0.33, 0.28, 0.15) * max(dot(n, sun) + 0.2, 0.0);
    vec3 color = albedo.rgb * (ambient + sunlight) + normalAndGloss.w * (0.38 * specular + 0.22 * fresnel);

    bool isLit = boneVariedShading.z < 0.5;
    vec3 plain = albedo.rgb * (boneVariedShading.z > 1.5 ? vec3(0.30, 0.26, 0.36) : vec3(1.0));
    lit = vec4(isLit ? color : plain, albedo.a);

    // Below 1, the sides of things darken towards the floor.
    base = isLit ? max(world.y / 0.14, n.y) : 1.0;

#ifdef STILL
    // What lies flat is shadowed in a deeper tone of its own colour, never in grey.
    vec3 tinted = min(color, 1.0) * mix(albedo.rgb, vec3(1.0), 0.6) * vec3(0.85, 0.83, 0.93);
    shadowed = isLit ? mix(albedo.rgb * ambient, tinted, smoothstep(0.5, 1.0, n.y)) : plain;
    inShadowMap = (worldToShadow * vec4(world + n * vec3(0.012, 0.001, 0.012), 1.0)).xyz;
#endif
    gl_Position = viewProjection * vec4(world.xy, world.z + shear * world.y, 1.0);
})";

// Under STILL, two filtered depth comparisons on either side of the point are averaged, so one lit
// and one dark give a sun of 0.5. The lit colour is capped at 1 before the blend, or bright
// highlights would wash out partial shadow: 1.4 over a shadowed 0.4 gives 0.7 at half sun, not
// 0.9. The base is clamped here because it arrives unbounded from the vertices. GHOST replaces the
// alpha with 0.6 and lifts a channel of 0.4 to 0.4 * 0.65 + 0.35 = 0.61.
inline constexpr std::string_view SCENE_FRAGMENT_SHADER = R"(
in vec4 lit;
in float base;
out vec4 color;

#ifdef STILL
uniform highp sampler2DShadow shadowMap;
uniform float shadowTexel;
in vec3 shadowed;
in vec3 inShadowMap;
#endif

void main()
{
    color = lit;
#ifdef STILL
    vec3 apart = vec3(0.6, 0.5, 0.0) * shadowTexel;
    float sun = 0.5 * (texture(shadowMap, inShadowMap + apart) + texture(shadowMap, inShadowMap - apart));
    color.rgb = mix(shadowed, min(lit.rgb, 1.0), sun);
#endif
    color.rgb *= mix(vec3(0.8, 0.8, 0.9), vec3(1.0), clamp(base, 0.0, 1.0));
#ifdef GHOST
    // Lighter than the figure itself, and half seen, so that it reads as standing behind.
    color = vec4(mix(color.rgb, vec3(1.0), 0.35), 0.6);
#endif
})";

} // namespace cellblock
