// The map view: every tile and object in immediate mode each frame, then regions, links and a text overlay.
#include "MapView.h"

#include <GL/gl.h>

#include "DaxTexMan.h"
#include "DaxVideo.h"
#include "EditCommands.h"
#include "MapDocument.h"
#include "WindowSeams.h"

namespace {

// Draws one frame of the map from back to front, so later layers cover earlier ones. DrawMap
// clears the buffers, sets zoom and scroll and draws the tiles, then the grid, objects, regions
// and links whose flags are on. The overlay comes last and drops the transform to write at window
// positions. The helpers share the OpenGL state, so those that switch texturing off turn it back
// on before they return.
const float kZoomedDrawScale = 0.4f;
const float kMapExtent = float(kMapSide * kTileSize);

// A region slot is free when its first link holds kRegionFree, so that entry doubles as the slot's
// marker.
bool IsUsed(const CRegion& region) { return region.links[0] != kRegionFree; }

CVector2 Centre(const CRegion& region) {
  return CVector2((region.topLeft.x + region.bottomRight.x) * 0.5f, (region.topLeft.y + region.bottomRight.y) * 0.5f);
}

// The tex array runs top-left, top-right, bottom-left, bottom-right, while the quad goes round its
// edge from the bottom-left, hence the index order 2, 0, 1, 3.
void DrawTiles() {
  g_engine.texMan->Bind(unsigned(g_tilesTexture));
  glColor3f(1.0f, 1.0f, 1.0f);
  glBegin(GL_QUADS);
  for (const CMapTile& tile : g_tiles) {
    glTexCoord2f(tile.tex[2].x, tile.tex[2].y);
    glVertex2f(tile.topLeft.x, tile.bottomRight.y);
    glTexCoord2f(tile.tex[0].x, tile.tex[0].y);
    glVertex2f(tile.topLeft.x, tile.topLeft.y);
    glTexCoord2f(tile.tex[1].x, tile.tex[1].y);
    glVertex2f(tile.bottomRight.x, tile.topLeft.y);
    glTexCoord2f(tile.tex[3].x, tile.tex[3].y);
    glVertex2f(tile.bottomRight.x, tile.bottomRight.y);
  }
  glEnd();
}

void DrawGrid() {
  glDisable(GL_TEXTURE_2D);
  glColor3f(0.6f, 0.6f, 0.6f);
  glLineWidth(1.0f);
  glBegin(GL_LINES);
  // The bound is inclusive because kMapSide tiles need kMapSide + 1 lines each way to close the
  // far edges.
  for (int i = 0; i <= kMapSide; ++i) {
    const float at = float(kTileSize * i);
    glVertex2f(at, 0);
    glVertex2f(at, kMapExtent);
    glVertex2f(0, at);
    glVertex2f(kMapExtent, at);
  }
  glEnd();
  // DrawObjects sets no colour of its own, so the grey must not stay current.
  glColor3f(1.0f, 1.0f, 1.0f);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
}

void DrawObjectList(const std::vector<CMapObject>& objects, int texture, float half) {
  g_engine.texMan->Bind(unsigned(texture));
  glBegin(GL_QUADS);
  for (const CMapObject& o : objects) {
    // pos is the centre of the object, so a half of 64 gives a quad 128 units wide.
    const float x1 = o.pos.x - half, x2 = o.pos.x + half, y1 = o.pos.y - half, y2 = o.pos.y + half;
    glTexCoord2f(o.texTopLeft.x, o.texTopLeft.y);
    glVertex2f(x1, y1);
    glTexCoord2f(o.texBottomRight.x, o.texTopLeft.y);
    glVertex2f(x2, y1);
    glTexCoord2f(o.texBottomRight.x, o.texBottomRight.y);
    glVertex2f(x2, y2);
    glTexCoord2f(o.texTopLeft.x, o.texBottomRight.y);
    glVertex2f(x1, y2);
  }
  glEnd();
}

void DrawObjects() {
  glEnable(GL_BLEND);
  DrawObjectList(g_objects128, g_objects128Texture, 64.0f);
  DrawObjectList(g_objects64, g_objects64Texture, 32.0f);
  DrawObjectList(g_objects32, g_objects32Texture, 16.0f);
  glDisable(GL_BLEND);
}

void DrawRegions() {
  glEnable(GL_BLEND);
  glDisable(GL_TEXTURE_2D);
  glColor4f(0.0f, 0.2f, 0.7f, 0.4f);
  for (const CRegion& region : g_regions)
    if (IsUsed(region)) g_engine.gfx.DrawQuad(region.topLeft, region.bottomRight);
  // The second pass outlines the same quads. The polygon mode persists, so it goes back to fill
  // before the labels are printed.
  glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
  glColor4f(0.3f, 0.6f, 1.0f, 1.0f);
  for (const CRegion& region : g_regions)
    if (IsUsed(region)) g_engine.gfx.DrawQuad(region.topLeft, region.bottomRight);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  glEnable(GL_TEXTURE_2D);
  glColor4f(0.0f, 1.0f, 1.0f, 1.0f);
  for (int i = 0; i < kMapRegions; ++i) {
    const CRegion& region = g_regions[i];
    if (IsUsed(region)) g_engine.video->text.PrintString(region.topLeft.x + 8, region.topLeft.y + 8, i, 20, 0);
  }
}

// Each link a line fading from light at its source region to dark at its target.
void DrawLinks() {
  glDisable(GL_BLEND);
  glDisable(GL_TEXTURE_2D);
  glLineWidth(4.0f);
  glBegin(GL_LINES);
  for (const CRegion& region : g_regions) {
    if (!IsUsed(region)) continue;
    for (int32_t link : region.links) {
      // Skips entries that are no region index, which would otherwise read outside g_regions.
      if (link < 0 || link >= kMapRegions) continue;
      const CVector2 from = Centre(region), to = Centre(g_regions[link]);
      glColor4f(1.0f, 1.0f, 0.6f, 1.0f);
      glVertex2f(from.x, from.y);
      glColor4f(0.4f, 0.4f, 0.0f, 1.0f);
      glVertex2f(to.x, to.y);
    }
  }
  glEnd();
  glEnable(GL_TEXTURE_2D);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
}

void DrawOverlay(int cursorX, int cursorY) {
  glLoadIdentity();
  glEnable(GL_BLEND);
  glColor3f(1.0f, 1.0f, 1.0f);
  CDaxText& text = g_engine.video->text;
  text.PrintString(5, 30, "(X|Y):", 18, 0);
  // Subtracting the scroll turns a window position into a map position: in the unzoomed view,
  // cursor 300 with scroll -200 reads 500.
  text.PrintString(70, 30, float(cursorX) - g_scroll.x, 18, 0);
  text.PrintString(130, 30, float(cursorY) - g_scroll.y, 18, 0);
  text.PrintString(5, 55, "# Obj:", 18, 0);
  text.PrintString(80, 55, unsigned(g_objects128.size() + g_objects64.size() + g_objects32.size()), 18, 0);
  text.PrintString(5, 5, g_mapPath, 18, 0);
  glDisable(GL_BLEND);
}

}  // namespace

void DrawMap(float) {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glLoadIdentity();
  glEnable(GL_TEXTURE_2D);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // The scale is set before the translation, so the scroll counts in map units and is scaled too:
  // x 1000 with scroll -500 lands at 0.4 * 500 = 200.
  if (g_zoom) glScalef(kZoomedDrawScale, kZoomedDrawScale, kZoomedDrawScale);
  int cursorX, cursorY;
  CursorInWindow(&cursorX, &cursorY);
  ClampScroll();
  glTranslatef(g_scroll.x, g_scroll.y, 0.0f);
  DrawTiles();
  if (g_showGrid) DrawGrid();
  if (g_showObjects) DrawObjects();
  if (g_showRegions) DrawRegions();
  if (g_showLinks) DrawLinks();
  DrawOverlay(cursorX, cursorY);
}
