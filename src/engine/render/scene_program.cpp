/*
 * Compiles one variant of the scene shader and feeds it the view, light, fog and material of a
 * call. The vertex stage works out position, lighting and fog, and the fragment stage adds the
 * sampled texture, the dissolving and the mixing in of fog. Defines switches parts of both stages,
 * so they have to change together. Use packs the settings into uniforms, and has to run before
 * each draw whose settings differ.
 */
#include "engine/render/scene_program.h"

#include <GLES3/gl3.h>

#include <string>

#include "engine/render/draw_list.h"
#include "engine/render/material.h"

namespace vantor {

namespace {

// Each column of a_rows holds a row of the instance's matrix, so vectors stand to its left. In
// WorldNormal, a scale of 2 along x divides the normal's x by 4 and multiplies it by 2, which
// halves it; the 1e-12 guards against a scale of 0. A normal.y of 0.5 gives half equator and half
// sky. RIM takes away alpha where the surface faces the eye, and a MIN_ALPHA of 1 restores it for
// opaque materials.
constexpr std::string_view kVertexStage = R"(
uniform mat4 u_viewProjection;
uniform vec4 u_settings[9];
#define EYE         u_settings[0].xyz
#define DEPTH_BIAS  u_settings[0].w
#define FORWARD     u_settings[1].xyz
#define RIM         u_settings[1].w
#define SKY         u_settings[2].rgb
#define FOG_START   u_settings[2].w
#define EQUATOR     u_settings[3].rgb
#define FOG_GROWTH  u_settings[3].w
#define GROUND      u_settings[4].rgb
#define SUN         u_settings[5].rgb
#define TOWARDS_SUN u_settings[6].xyz
#define COLOR       u_settings[7]
#define MIN_ALPHA   u_settings[8].x
#define COVER       u_settings[8].y

layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec4 a_texel;
layout(location = 5) in vec4 a_tint;
layout(location = 6) in mat3x4 a_rows;

// Opaque, it is red, green, blue and fog.
out vec4 v_color;
#ifndef IS_OPAQUE
out float v_fog;
#endif
#ifdef SAMPLES_EACH_PIXEL
out vec2 v_uv;
#endif
#ifdef DISSOLVES
out vec3 v_cell;
#endif

// Dividing by the squared scale keeps normals square to a surface that is scaled unevenly.
vec3 WorldNormal() {
  mat3 rows = mat3(a_rows);
  vec3 squaredScale = rows[0] * rows[0] + rows[1] * rows[1] + rows[2] * rows[2];
  return normalize(a_normal / max(squaredScale, 1e-12) * rows);
}

void main() {
  vec3 position = vec4(a_position, 1.0) * a_rows;
  vec3 normal = WorldNormal();
  // Left unclamped, it is exact across a triangle of any size.
  float fog = (dot(position - EYE, FORWARD) - FOG_START) * FOG_GROWTH;
  vec3 light = mix(EQUATOR, normal.y > 0.0 ? SKY : GROUND, abs(normal.y)) +
               SUN * max(dot(normal, TOWARDS_SUN), 0.0);

#ifdef IS_OPAQUE
  gl_Position = u_viewProjection * vec4(position, 1.0);
  v_color = vec4(COLOR.rgb * a_tint.rgb * light, fog);
#else
  vec3 towardsEye = normalize(EYE - position);
  gl_Position = u_viewProjection * vec4(position + towardsEye * DEPTH_BIAS, 1.0);
  v_fog = fog;
  vec4 color = COLOR * a_color * a_tint;
  color.a *= 1.0 - RIM * abs(dot(normal, towardsEye));
  color.a = clamp(color.a, MIN_ALPHA, 1.0);
  v_color = vec4(color.rgb * light, COVER) * color.a;
#endif

#ifdef SAMPLES_EACH_PIXEL
  v_uv = a_uv;
#elif defined(IS_OPAQUE)
  v_color.rgb *= a_texel.rgb;
#else
  v_color *= a_texel;
#endif
#ifdef DISSOLVES
  // The offset keeps flat faces off the borders between cells.
  v_cell = a_position * 2.5 + 0.137;
#endif
})";

// Cells are cubes of 0.4 units in the vertices' own space, each with a fixed number from 0 to 1.
// At a DISSOLVE of 0.3, a cell with 0.25 is gone, one with 0.35 is white and one with 0.6 is
// unchanged. The fog colour is multiplied by alpha to stay premultiplied, so additive surfaces,
// with alpha 0, fade to nothing.
constexpr std::string_view kFragmentStage = R"(
precision highp float;
uniform vec4 u_pixelSettings;
#define FOG_COLOR u_pixelSettings.rgb
#define DISSOLVE  u_pixelSettings.a

in vec4 v_color;
#ifndef IS_OPAQUE
in float v_fog;
#endif
#ifdef SAMPLES_EACH_PIXEL
uniform sampler2D u_texture;
in vec2 v_uv;
#endif
#ifdef DISSOLVES
in vec3 v_cell;
#endif
out vec4 o_color;

void main() {
#ifdef IS_OPAQUE
  vec4 color = vec4(v_color.rgb, 1.0);
  float fog = v_color.a;
#else
  vec4 color = v_color;
  float fog = v_fog;
#endif
#ifdef SAMPLES_EACH_PIXEL
  color *= texture(u_texture, v_uv);
#endif
#ifdef DISSOLVES
  // The surface breaks up into cubes, each flashing white before it goes.
  vec3 scrambled = fract(floor(v_cell) * vec3(0.317, 0.593, 0.731) + 0.21) * 17.0;
  float left = fract(dot(scrambled, scrambled.yzx)) - DISSOLVE;
  if (left < 0.0) discard;
  if (left < min(DISSOLVE, 0.1)) color.rgb = color.aaa;
#endif
  o_color = vec4(mix(color.rgb, FOG_COLOR * color.a, clamp(fog, 0.0, 1.0)), color.a);
})";

std::string Defines(const SceneProgram::Variant& variant) {
  // Each name needs a line of its own, as a directive ends with its line.
  return std::string(variant.isOpaque ? "#define IS_OPAQUE\n" : "") +
         (variant.samplesEachPixel ? "#define SAMPLES_EACH_PIXEL\n" : "") +
         (variant.dissolves ? "#define DISSOLVES\n" : "");
}

}  // namespace

SceneProgram::SceneProgram(const Variant& variant)
    : _program(kVertexStage, kFragmentStage, Defines(variant)),
      _viewProjection(_program.Uniform("u_viewProjection")),
      _settings(_program.Uniform("u_settings")),
      _pixelSettings(_program.Uniform("u_pixelSettings")) {}

void SceneProgram::Use(const SceneView& view, const Lighting& lighting, const Material& material) {
  const Color color = material.Color();
  const float minAlpha = material.Blend() == BlendMode::Opaque ? 1 : 0;
  // A premultiplied colour that covers nothing is simply added.
  const float cover = material.Blend() == BlendMode::Additive ? 0 : 1;
  // The order and the w places must match the defines in the vertex stage, and the nine entries
  // the size of u_settings.
  const Vec4 settings[] = {
      {view.position, material.DepthBias()},
      {view.Forward(), material.Rim()},
      {lighting.sky, lighting.fogStart},
      {lighting.equator, lighting.fogGrowth},
      {lighting.ground, 0},
      {lighting.sun, 0},
      {lighting.towardsSun, 0},
      {color.r, color.g, color.b, color.a},
      {minAlpha, cover, 0, 0},
  };
  const Vec4 pixelSettings(lighting.fogColor, material.Dissolve());

  // Uniforms are set in the program in use, so this comes first.
  _program.Use();
  glUniformMatrix4fv(_viewProjection, 1, GL_FALSE, &view.viewProjection[0].x);
  glUniform4fv(_settings, std::size(settings), &settings[0].x);
  glUniform4fv(_pixelSettings, 1, &pixelSettings.x);
}

}  // namespace vantor
