// The window of the texture and font GL tests, and GL feedback capture of what they draw.
#pragma once

#include <GL/gl.h>
#include <SDL/SDL.h>

#include <cmath>
#include <vector>

// A 1024 x 768 OpenGL window with a 2-D pixel projection: origin top-left, y downwards.
class TestWindow {
 public:
  TestWindow() {
    open = SDL_Init(SDL_INIT_VIDEO) == 0 && SDL_SetVideoMode(1024, 768, 32, SDL_OPENGL) != nullptr;
    if (!open) return;
    glViewport(0, 0, 1024, 768);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 1024, 768, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
  }
  ~TestWindow() { SDL_Quit(); }
  bool open;
};

// One vertex of a drawn polygon: its position in the 2-D projection and its texture coordinates.
struct FbVertex {
  float x, y, s, t;
  bool Near(const FbVertex& o) const {
    return std::fabs(x - o.x) < 1e-3f && std::fabs(y - o.y) < 1e-3f && std::fabs(s - o.s) < 1e-6f &&
           std::fabs(t - o.t) < 1e-6f;
  }
};

// Every vertex of the polygons that draw() emits; feedback gives window coordinates (y upwards).
template <typename Draw>
std::vector<FbVertex> Feedback(Draw draw) {
  std::vector<GLfloat> buffer(1 << 16);
  glFeedbackBuffer(GLsizei(buffer.size()), GL_3D_COLOR_TEXTURE, buffer.data());
  glRenderMode(GL_FEEDBACK);
  draw();
  const GLint used = glRenderMode(GL_RENDER);
  std::vector<FbVertex> vertices;
  for (GLint i = 0; i < used;) {
    const GLint token = GLint(buffer[size_t(i++)]);
    if (token != GL_POLYGON_TOKEN) continue;  // no other primitives are drawn
    const GLint n = GLint(buffer[size_t(i++)]);
    for (GLint v = 0; v < n; ++v, i += 11) {
      const GLfloat* p = &buffer[size_t(i)];  // x, y, z, colour (4), texture (4)
      vertices.push_back({p[0], 768.0f - p[1], p[7], p[8]});
    }
  }
  return vertices;
}

// True when the drawn vertices are exactly the expected corners: each drawn vertex is one of them
// and each of them is drawn (a quad may arrive as two triangles).
inline bool SameCorners(const std::vector<FbVertex>& drawn, const std::vector<FbVertex>& expected) {
  for (const FbVertex& d : drawn) {
    bool found = false;
    for (const FbVertex& e : expected) found = found || d.Near(e);
    if (!found) return false;
  }
  for (const FbVertex& e : expected) {
    bool found = false;
    for (const FbVertex& d : drawn) found = found || d.Near(e);
    if (!found) return false;
  }
  return !drawn.empty();
}
