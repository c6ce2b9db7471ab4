// GLSL 3.30 sources of the renderer's two programs: lit, instanced meshes (one directional light per
// vertex, ambient, emission, an unlit switch), and textured, tinted quads for sprites, particles and
// the 2D overlay.
#pragma once

namespace gw::shaders {

// Attribute locations shared with the vertex layouts.
inline constexpr unsigned kMeshPosition = 0;
inline constexpr unsigned kMeshNormal = 1;
inline constexpr unsigned kInstanceModel = 2;   // four columns: 2..5
inline constexpr unsigned kInstanceNormal = 6;  // three columns: 6..8
inline constexpr unsigned kInstanceColor = 9;
// The rgb part is added after lighting. Alpha is the unlit switch: 0 keeps the lit result, 1 gives
// plain iColor and drops the added emission too.
inline constexpr unsigned kInstanceEmission = 10;

inline constexpr unsigned kQuadPosition = 0;
inline constexpr unsigned kQuadUv = 1;
inline constexpr unsigned kQuadColor = 2;

// The layout numbers repeat the constants above as literals, so both must change together.
// uToLight has to be unit length and point towards the light. With colour 0.5, ambient 0.2, light
// 0.8 and a dot product of 0.5, the lit value is 0.5 * (0.2 + 0.4) = 0.3.
inline constexpr const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 iModel0;
layout(location = 3) in vec4 iModel1;
layout(location = 4) in vec4 iModel2;
layout(location = 5) in vec4 iModel3;
layout(location = 6) in vec3 iNormal0;
layout(location = 7) in vec3 iNormal1;
layout(location = 8) in vec3 iNormal2;
layout(location = 9) in vec4 iColor;
layout(location = 10) in vec4 iEmission;
uniform mat4 uViewProjection;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 vColor;
void main() {
  mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
  gl_Position = uViewProjection * (model * vec4(aPosition, 1.0));
  vec3 n = normalize(mat3(iNormal0, iNormal1, iNormal2) * aNormal);
  vec3 lit = iColor.rgb * (uAmbient + uLightColor * max(dot(n, uToLight), 0.0)) + iEmission.rgb;
  vColor = vec4(mix(lit, iColor.rgb, iEmission.a), iColor.a);
}
)";

inline constexpr const char* kMeshFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// There is no model matrix, so corners must arrive already placed in the space uViewProjection
// maps from.
inline constexpr const char* kQuadVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
  vUv = aUv;
  vColor = aColor;
}
)";

// The texture is read before the test because implicit derivatives are undefined inside a branch
// that differs between pixels. Every corner of a plain quad needs u below -0.5, or interpolation
// crosses the threshold and textures part of it.
inline constexpr const char* kQuadFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  // Plain-colour quads carry a negative u, so they batch with whatever texture is bound.
  vec4 texel = texture(uTexture, vUv);
  if (vUv.x < -0.5) texel = vec4(1.0);
  fragColor = texel * vColor;
}
)";

}  // namespace gw::shaders
