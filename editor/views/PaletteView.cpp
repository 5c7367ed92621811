// The palette screen: atlas and sheets cell by cell, the picked cell highlighted, grid lines, hover label.
#include "PaletteView.h"

#include <GL/gl.h>

#include "DaxTexMan.h"
#include "DaxVideo.h"
#include "EditCommands.h"
#include "MapDocument.h"
#include "WindowSeams.h"

namespace {

// Draws the picking screen in window pixels, with no scroll or zoom. DrawPalette sets the OpenGL
// state, draws the four areas cell by cell, lays the grid lines over them and finally names the
// cell under the cursor. Position, cell size and label of an area come from kPaletteAreas, while
// its texture and current pick are looked up by category.
void Quad(float x1, float y1, float x2, float y2, float u1, float v1, float u2, float v2) {
  glBegin(GL_QUADS);
  glTexCoord2f(u1, v1);
  glVertex2f(x1, y1);
  glTexCoord2f(u2, v1);
  glVertex2f(x2, y1);
  glTexCoord2f(u2, v2);
  glVertex2f(x2, y2);
  glTexCoord2f(u1, v2);
  glVertex2f(x1, y2);
  glEnd();
}

int TextureOf(PickCategory category) {
  switch (category) {
    case kPickObject128: return g_objects128Texture;
    case kPickObject64: return g_objects64Texture;
    case kPickObject32: return g_objects32Texture;
    default: return g_tilesTexture;
  }
}

// g_pickObject has no slot for tiles, so object categories are shifted down by one.
uint32_t PickOf(PickCategory category) { return category == kPickTile ? g_pickTile : g_pickObject[category - 1]; }

const PaletteArea& AreaOf(PickCategory category) {
  for (const PaletteArea& area : kPaletteAreas)
    if (area.category == category) return area;
  return kPaletteAreas[0];
}

// One area's cells, each drawn without blending, the picked one with a yellow overlay.
void DrawArea(const PaletteArea& area) {
  g_engine.texMan->Bind(unsigned(TextureOf(area.category)));
  const float n = float(area.cells);
  for (int r = 0; r < area.cells; ++r) {
    for (int c = 0; c < area.cells; ++c) {
      // Repeated for each cell because the highlight below leaves blending on.
      glDisable(GL_BLEND);
      const float x1 = float(area.left + area.size * c), y1 = float(area.top + area.size * r);
      const float x2 = x1 + area.size, y2 = y1 + area.size;
      // Rows count downwards but v falls from 1 at the top. With 16 cells a side, row 2, column 3
      // spans u 0.1875 to 0.25 and v 0.875 to 0.8125; n is a float so that these divisions keep
      // their fractions.
      Quad(x1, y1, x2, y2, c / n, 1.0f - r / n, (c + 1) / n, 1.0f - (r + 1) / n);
      // Cells are numbered row by row, so row 2, column 3 of 16 is 35. The category must match
      // too, since the same number can occur in several areas.
      if (uint32_t(r * area.cells + c) == PickOf(area.category) && g_pickCategory == area.category) {
        glEnable(GL_BLEND);
        glDisable(GL_TEXTURE_2D);
        glColor4f(1.0f, 1.0f, 0.0f, 0.5f);
        Quad(x1, y1, x2, y2, 0, 0, 0, 0);
        // Back to white, or the following cells would be drawn with the highlight's colour.
        glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
        glEnable(GL_TEXTURE_2D);
      }
    }
  }
}

void Line(float x1, float y1, float x2, float y2) {
  glVertex2f(x1, y1);
  glVertex2f(x2, y2);
}

void DrawGridLines() {
  glDisable(GL_TEXTURE_2D);
  glColor3f(0.0f, 0.0f, 0.0f);
  glLineWidth(2.0f);
  glBegin(GL_LINES);
  // These positions are written out here, not read from kPaletteAreas, so both must change
  // together. The first grid has 16 steps of 30 from 20 to 500; the others have 4 steps, such as
  // 540 + 4 * 105 = 960.
  for (int i = 0; i <= 16; ++i) {
    const float at = 20.0f + 30.0f * i;
    Line(at, 20, at, 500);
    Line(20, at, 500, at);
  }
  for (int i = 0; i <= 4; ++i) {
    Line(540.0f + 105 * i, 20, 540.0f + 105 * i, 440);
    Line(540.0f + 32 * i, 500, 540.0f + 32 * i, 628);
    Line(690.0f + 60 * i, 500, 690.0f + 60 * i, 740);
    Line(540, 20.0f + 105 * i, 960, 20.0f + 105 * i);
    Line(540, 500.0f + 32 * i, 668, 500.0f + 32 * i);
    Line(690, 500.0f + 60 * i, 930, 500.0f + 60 * i);
  }
  glEnd();
}

void DrawHoverLabel() {
  int x, y;
  CursorInWindow(&x, &y);
  PickCategory category;
  uint32_t cell;
  if (!PaletteCellAt(x, y, &category, &cell)) return;
  CDaxText& text = g_engine.video->text;
  glEnable(GL_BLEND);
  text.PrintString(5, 5, AreaOf(category).label, 20, 0);
  text.PrintString(category == kPickTile ? 100.0f : 140.0f, 5, int(cell), 20, 0);
  glDisable(GL_BLEND);
}

}  // namespace

void DrawPalette(float) {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glLoadIdentity();
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  for (PickCategory category : {kPickTile, kPickObject128, kPickObject64, kPickObject32}) DrawArea(AreaOf(category));
  DrawGridLines();
  // DrawGridLines leaves texturing off and the colour black, so both are reset before the label.
  glEnable(GL_TEXTURE_2D);
  glColor3f(1.0f, 1.0f, 1.0f);
  DrawHoverLabel();
}
