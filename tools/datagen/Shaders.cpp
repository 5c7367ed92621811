// The menu backgrounds' shader sources: GLSL 1.10 under the names the game reads.
#include "DataGen.h"

namespace {

// Passes the position through the current matrices and the vector to the light (screen pixels, height in z).
const char kMenuVertex[] =
    "#version 110\n"
    "uniform mat4 modelViewProj;\n"
    "uniform mat4 texMatrix;\n"
    "uniform vec3 lightPosition;\n"
    "varying vec2 uv;\n"
    "varying vec3 toLight;\n"
    "void main() {\n"
    "  gl_Position = modelViewProj * gl_Vertex;\n"
    "  uv = (texMatrix * gl_MultiTexCoord0).xy;\n"
    "  toLight = lightPosition - gl_Vertex.xyz;\n"
    "  gl_FrontColor = gl_Color;\n"
    "}\n";

// Lights the base image by its tangent-space normal map; screen y grows down, the map's green points up.
// The light's height is stretched so that its direction shapes the relief across the whole screen while flat
// ground far from it keeps most of the image's own brightness; a soft glow marks the light itself.
const char kMenuPixel[] =
    "#version 110\n"
    "uniform sampler2D cgTexBase;\n"
    "uniform sampler2D cgTexNormal;\n"
    "varying vec2 uv;\n"
    "varying vec3 toLight;\n"
    "void main() {\n"
    "  vec4 base = texture2D(cgTexBase, uv);\n"
    "  vec3 n = normalize(texture2D(cgTexNormal, uv).rgb * 2.0 - 1.0);\n"
    "  vec3 l = normalize(vec3(toLight.x, -toLight.y, max(toLight.z, 1.0) * 6.0));\n"
    "  float diffuse = max(dot(n, l), 0.0);\n"
    "  float glow = 1.0 / (1.0 + dot(toLight.xy, toLight.xy) / 62500.0);\n"
    "  gl_FragColor = vec4(base.rgb * (0.68 + 0.42 * diffuse + 0.12 * glow), base.a) * gl_Color;\n"
    "}\n";

}  // namespace

void MakeShaders(GenSink& sink) {
  sink.AddBytes(GenPack::Shader, "MenuVertex.cg", kMenuVertex);
  sink.AddBytes(GenPack::Shader, "MenuPixel.cg", kMenuPixel);
}
