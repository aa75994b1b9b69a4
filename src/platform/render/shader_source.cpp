#include "platform/render/shader_source.h"

namespace pellora {
namespace {

std::string VersionLine(ShaderTarget target) {
  return target == ShaderTarget::WebGl2 ? "#version 300 es\nprecision highp float;\n" : "#version 330 core\n";
}

constexpr const char* MeshVertexBody = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec2 vUv;
void main() {
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv;
  gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
)";

// A key light from the upper left, a soft fill from the opposite side, and a highlight.
constexpr const char* MeshFragmentBody = R"(
in vec3 vNormal;
in vec2 vUv;
uniform sampler2D uMainTex;
uniform vec4 uColor;
uniform vec3 uLightDir;
uniform vec3 uTowardEye;
uniform float uLit;
uniform float uSpecular;
out vec4 fragColor;
void main() {
  vec4 base = texture(uMainTex, vUv) * uColor;
  if (uLit < 0.5) {
    fragColor = base;
    return;
  }
  vec3 n = normalize(vNormal);
  float key = max(dot(n, uLightDir), 0.0);
  float fill = max(dot(n, -uLightDir), 0.0) * 0.15;
  vec3 halfway = normalize(uLightDir + uTowardEye);
  float highlight = pow(max(dot(n, halfway), 0.0), 48.0) * uSpecular;
  fragColor = vec4(base.rgb * (0.5 + 0.55 * key + fill) + vec3(highlight), base.a);
}
)";

constexpr const char* UiVertexBody = R"(
layout(location = 0) in vec2 aPixel;
layout(location = 1) in vec2 aUv;
uniform vec2 uScreen;
out vec2 vUv;
void main() {
  vUv = aUv;
  gl_Position = vec4(aPixel / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// A font's atlas holds distances to the outline in alpha, 0.5 on it: the edge is smoothed over
// about one screen pixel whatever the size.
constexpr const char* UiFragmentBody = R"(
in vec2 vUv;
uniform sampler2D uMainTex;
uniform vec4 uColor;
uniform float uDistanceField;
out vec4 fragColor;
void main() {
  vec4 texel = texture(uMainTex, vUv);
  if (uDistanceField > 0.5) {
    float edge = max(fwidth(texel.a) * 0.75, 0.001);
    texel = vec4(1.0, 1.0, 1.0, smoothstep(0.5 - edge, 0.5 + edge, texel.a));
  }
  fragColor = texel * uColor;
}
)";

}  // namespace

std::string MeshVertexShader(ShaderTarget target) { return VersionLine(target) + MeshVertexBody; }
std::string MeshFragmentShader(ShaderTarget target) { return VersionLine(target) + MeshFragmentBody; }

}  // namespace pellora

namespace pellora {

std::string UiVertexShader(ShaderTarget target) { return VersionLine(target) + UiVertexBody; }
std::string UiFragmentShader(ShaderTarget target) { return VersionLine(target) + UiFragmentBody; }

}  // namespace pellora
