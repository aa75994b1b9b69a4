#pragma once

#include <string>

namespace pellora {

// Desktop GL 3.3 core or WebGL2: the same shader bodies, each behind its own version line.
enum class ShaderTarget { Gl33Core, WebGl2 };

// Lit or unlit, textured by "_MainTex" and tinted by the material's colour.
std::string MeshVertexShader(ShaderTarget target);
std::string MeshFragmentShader(ShaderTarget target);
// Screen-space quads of the UI pass, in pixels, textured and tinted.
std::string UiVertexShader(ShaderTarget target);
std::string UiFragmentShader(ShaderTarget target);

}  // namespace pellora
