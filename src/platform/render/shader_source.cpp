#include "platform/render/shader_source.h"

#include "platform/render/ui_batches.h"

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
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aBox;
layout(location = 4) in vec4 aShape;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec4 vBox;
out vec4 vShape;
void main() {
  vUv = aUv;
  vColor = aColor;
  vBox = aBox;
  vShape = aShape;
  gl_Position = vec4(aPixel / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Each vertex carries its quad's whole look, so quads of many colours and shapes share a draw:
// vBox is the point's offset from the quad's centre and the quad's half size, in pixels along
// its own sides; vShape is the corner radius and the edge's softness in pixels, whether the
// texture holds a font's distances, and which texture unit to sample. A font's atlas holds
// distances to the outline in alpha, 0.5 on it: the edge is smoothed over about one screen
// pixel whatever the size. The gradients are taken before the unit is chosen, since
// derivatives inside a branch that differs between pixels are undefined.
constexpr const char* UiFragmentBody = R"(
in vec2 vUv;
in vec4 vColor;
in vec4 vBox;
in vec4 vShape;
UNITS
out vec4 fragColor;
float RoundedBox(vec2 p, vec2 halfSize, float radius) {
  vec2 q = abs(p) - halfSize + radius;
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}
void main() {
  vec4 texel = Sample(vShape.w, vUv, dFdx(vUv), dFdy(vUv));
  float edge = max(fwidth(texel.a) * 0.75, 0.001);
  if (vShape.z > 0.5) texel = vec4(1.0, 1.0, 1.0, smoothstep(0.5 - edge, 0.5 + edge, texel.a));
  float coverage = 1.0;
  if (vShape.x > 0.0 || vShape.y > 0.0) {
    float radius = min(vShape.x, min(vBox.z, vBox.w));
    float soft = max(vShape.y, 0.5);
    coverage = 1.0 - smoothstep(-soft, soft, RoundedBox(vBox.xy, vBox.zw, radius));
  }
  fragColor = texel * vColor * vec4(1.0, 1.0, 1.0, coverage);
}
)";

}  // namespace

std::string MeshVertexShader(ShaderTarget target) { return VersionLine(target) + MeshVertexBody; }
std::string MeshFragmentShader(ShaderTarget target) { return VersionLine(target) + MeshFragmentBody; }

}  // namespace pellora

namespace pellora {

std::string UiVertexShader(ShaderTarget target) { return VersionLine(target) + UiVertexBody; }
std::string UiFragmentShader(ShaderTarget target) {
  std::string units;
  std::string chain = "vec4 Sample(float unit, vec2 uv, vec2 dx, vec2 dy) {\n";
  for (std::size_t unit = 0; unit < UiTextureUnits; ++unit) {
    const std::string name = "uTex" + std::to_string(unit);
    units += "uniform sampler2D " + name + ";\n";
    const std::string sample = "return textureGrad(" + name + ", uv, dx, dy);\n";
    chain += unit + 1 < UiTextureUnits ? "  if (unit < " + std::to_string(unit) + ".5) " + sample : "  " + sample;
  }
  std::string body = UiFragmentBody;
  body.replace(body.find("UNITS"), 5, units + chain + "}");
  return VersionLine(target) + body;
}

}  // namespace pellora
