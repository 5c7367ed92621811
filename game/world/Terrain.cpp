// The quadtree of visible tiles, the terrain drawing with its detail layer, and the water.
#include "world/Terrain.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <cmath>
#include <new>

#include "DaxTexMan.h"
#include "app/GLExtensions.h"
#include "app/GameApp.h"
#include "app/GameAssets.h"
#include "core/GameConfig.h"
#include "screens/ScreenStates.h"
#include "world/Campaign.h"
#include "world/ObjectManager.h"
#include "world/TileMap.h"

// Draws the ground inside the view, the objects on it, and the water. CQuadTree::Init splits the
// square world down to leaves of one tile each, and DrawVisible walks the tree from the root,
// dropping branches outside the view. DrawTerrain turns the scroll offset into that view, draws
// the tiles with or without a detail texture and then lets the object manager draw on top. The
// animated water advances two shared globals, one of which also places the static water. The tree
// must be built before the terrain can show any tiles.
CQuadTree quadTree;
// The highest node number given out so far. All levels of the BuildNode recursion share it, and
// Init resets it.
uint32_t quadTreeLastNode = 0;
float waterPhase = 0.0f;
float waterShift = 0.0f;

namespace {

// While this is set, tile indexes go to the observer and nothing is drawn for them; null brings
// the drawing back.
TileDrawObserver g_tileObserver = nullptr;

// Ten levels of splitting already make (4^11 - 1) / 3 = 1398101 nodes.
const uint32_t kMaxDepth = 10;
const char* const kQuadTreeError = "Error: An error occured during the initialization of the QuadTree.\n";

void DrawOneTile(unsigned int index) {
  if (g_tileObserver)
    g_tileObserver(index);
  else
    campaign.tileMap.DrawTile(index);
}

// The whole map as one quad with the overlay coordinates (u, u) .. (u + 6, u + 6) shifted by s.
void DrawMapQuad(float s) {
  glBegin(GL_QUADS);
  // The shift moves all four corners alike, so the picture slides without stretching. Six texture
  // lengths span the 2048 map units.
  glTexCoord2f(s, s);
  glVertex2f(0.0f, 0.0f);
  glTexCoord2f(s + 6.0f, s);
  glVertex2f(2048.0f, 0.0f);
  glTexCoord2f(s + 6.0f, s + 6.0f);
  glVertex2f(2048.0f, 2048.0f);
  glTexCoord2f(s, s + 6.0f);
  glVertex2f(0.0f, 2048.0f);
  glEnd();
}

}  // namespace

void SetTileDrawObserver(TileDrawObserver observer) { g_tileObserver = observer; }

bool CQuadTree::Init(float world, float leaf) {
  // Frees an earlier tree so that Init can be called again; nodes must be null or own an array at
  // this point.
  Free();
  worldSize = world;
  leafSize = leaf;
  nodes = nullptr;
  depth = 0;
  // Halving a world of 2048 down to a leaf of 64 takes 5 steps, which gives 1 + 4 + 16 + 64 + 256
  // + 1024 = 1365 nodes. The loop gives up at depth 11, which the node count below turns into an
  // error.
  if (leafSize < worldSize) {
    float s = worldSize;
    do {
      s *= 0.5f;
      depth += 1;
    } while (s > leafSize && depth <= kMaxDepth);
  }
  uint64_t count = 0;
  for (uint64_t level = 0, n = 1; level <= depth; ++level, n *= 4) count += n;
  // A leaf too small for the world (or not positive) counts as memory that cannot be had.
  nodeCount = depth <= kMaxDepth ? uint32_t(count) : 0;
  // The empty parentheses zero the nodes. Cull and DrawSubtree depend on this, because they
  // recognise an unbuilt node by its index still being 0.
  if (nodeCount > 0) nodes = new (std::nothrow) CQuadTreeNode[nodeCount]();
  if (!nodes) {
    engine.gameLog << kQuadTreeError << "Memory for nodes could not be allocated!\n";
    nodeCount = 0;
    return false;
  }
  quadTreeLastNode = 0;
  // The order is top left, top right, bottom left, bottom right. BuildNode takes sizes from it,
  // and Cull uses corners 0 and 3 as the extremes.
  const CVector2 root[4] = {CVector2(0, 0), CVector2(worldSize, 0), CVector2(0, worldSize),
                            CVector2(worldSize, worldSize)};
  BuildNode(root, 0, 0);
  for (uint32_t i = 0; i < nodeCount; ++i) {
    CQuadTreeNode& n = nodes[i];
    // The centre is used because it lies well inside the tile, whereas a corner is shared with its
    // neighbours.
    n.tileIndex = n.isLeaf ? uint32_t(CTileMap::TileIndexAt(n.centre.x, n.centre.y)) : 0;
  }
  return true;
}

void CQuadTree::Free() {
  delete[] nodes;
  nodes = nullptr;
}

// Nodes are numbered depth first. In a tree of depth 2 the root's children are 1, 6, 11 and 16,
// each followed by its own four leaves.
void CQuadTree::BuildNode(const CVector2 corners[4], uint32_t parent, uint32_t index) {
  if (quadTreeLastNode >= nodeCount) {
    engine.gameLog << kQuadTreeError << "Overflow detected!\n";
    return;
  }
  const float width = corners[1].x - corners[0].x;
  // Reached when the world is not the leaf size times a power of two: 2048 with a leaf of 100 goes
  // from 128 to 64, which is too narrow. Such a node stays zeroed and is skipped when drawing.
  if (width < leafSize) {
    engine.gameLog << kQuadTreeError << "Node size conflict detected!\n";
    return;
  }
  CQuadTreeNode& n = nodes[index];
  n.index = index;
  n.parent = parent;
  for (int k = 0; k < 4; ++k) n.corners[k] = corners[k];
  // The exact comparison works because halving a float of this size loses no digits.
  n.isLeaf = width == leafSize;
  n.tileIndex = 0;
  n.centre = CVector2(corners[0].x + (corners[1].x - corners[0].x) * 0.5f,
                      corners[0].y + (corners[2].y - corners[0].y) * 0.5f);
  if (n.isLeaf) return;

  const float x0 = corners[0].x, x1 = n.centre.x, x2 = corners[1].x;
  const float y0 = corners[0].y, y1 = n.centre.y, y2 = corners[2].y;
  const CVector2 quadrants[4][4] = {
      {CVector2(x0, y0), CVector2(x1, y0), CVector2(x0, y1), CVector2(x1, y1)},
      {CVector2(x1, y0), CVector2(x2, y0), CVector2(x1, y1), CVector2(x2, y1)},
      {CVector2(x0, y1), CVector2(x1, y1), CVector2(x0, y2), CVector2(x1, y2)},
      {CVector2(x1, y1), CVector2(x2, y1), CVector2(x1, y2), CVector2(x2, y2)},
  };
  for (int q = 0; q < 4; ++q) {
    quadTreeLastNode += 1;
    // The number is saved because the recursion below moves the shared counter on.
    const uint32_t child = quadTreeLastNode;
    // A node handed out past the end is refused at the next call; its slot then stays 0.
    if (child < nodeCount) nodes[index].children[q] = child;
    BuildNode(quadrants[q], index, child);
  }
}

void CQuadTree::DrawVisible(float left, float top, float right, float bottom) {
  view[0] = CVector2(left, top);
  view[1] = CVector2(right, top);
  view[2] = CVector2(left, bottom);
  view[3] = CVector2(right, bottom);
  if (nodes && nodeCount > 0) Cull(0);
}

// An overlap result of 0 drops the whole branch and 2 draws it without further tests; other values
// send the test down to the children.
void CQuadTree::Cull(uint32_t i) {
  const CQuadTreeNode& n = nodes[i];
  // Zeroed nodes have index 0, so this test rejects them everywhere but at the root.
  if (n.index != i) return;  // a node left unbuilt
  const unsigned int r = engine.math.ColTest_QuadMasterQuadSlave(view[0], view[3], n.corners[0], n.corners[3]);
  if (r == 0) return;
  // Leaves are drawn whole even when the view only cuts them.
  if (n.isLeaf) {
    DrawOneTile(n.tileIndex);
  } else if (r == 2) {
    DrawSubtree(i);
  } else {
    for (uint32_t c : n.children)
      if (c != 0) Cull(c);  // 0 is the root: a slot never filled
  }
}

void CQuadTree::DrawSubtree(uint32_t i) {
  const CQuadTreeNode& n = nodes[i];
  if (n.index != i) return;
  if (n.isLeaf) {
    DrawOneTile(n.tileIndex);
    return;
  }
  for (uint32_t c : n.children)
    if (c != 0) DrawSubtree(c);
}

void DrawTerrain() {
  // The offset is the negative of the view's corner: with (-300, -200) the view runs from (300,
  // 200) to (1324, 968).
  const float left = -scrollOffset.x;
  const float top = -scrollOffset.y;
  const float right = -scrollOffset.x + 1024.0f;
  const float bottom = -scrollOffset.y + 768.0f;
  // The function pointer is tested too, since the setting alone does not mean that the driver
  // offers the extension.
  if (!gameConfig.multitexturing || !pglActiveTextureARB) {
    glEnable(GL_TEXTURE_2D);
    engine.texMan->Bind(unsigned(texTiles));
    quadTree.DrawVisible(left, top, right, bottom);
    objectManager.Draw();
    return;
  }
  pglActiveTextureARB(GL_TEXTURE0_ARB);
  glEnable(GL_TEXTURE_2D);
  engine.texMan->Bind(unsigned(texTiles));
  pglActiveTextureARB(GL_TEXTURE1_ARB);
  // Modulate the detail texture with the tile colour, doubled: mid-grey detail leaves the tile as it is.
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE_ARB);
  glTexEnvf(GL_TEXTURE_ENV, GL_RGB_SCALE_ARB, 2.0f);
  glEnable(GL_TEXTURE_2D);
  engine.texMan->Bind(unsigned(texDetail));
  // Unit 0 is made active again before drawing, so later binds do not replace the detail texture
  // on unit 1.
  pglActiveTextureARB(GL_TEXTURE0_ARB);
  quadTree.DrawVisible(left, top, right, bottom);
  pglActiveTextureARB(GL_TEXTURE1_ARB);
  // Without this the object sprites would be multiplied by the detail texture as well.
  glDisable(GL_TEXTURE_2D);
  // The object manager binds its sheets to the active unit, which must be 0 for the sprites to
  // show.
  pglActiveTextureARB(GL_TEXTURE0_ARB);
  objectManager.Draw();
}

void DrawWaterAnimated(float ms) {
  const float twoPi = 6.2831859f;
  waterPhase += 0.001f * ms;
  // Subtracting a full turn, rather than setting 0, keeps the waves from jumping.
  if (waterPhase > twoPi) waterPhase -= twoPi;
  waterShift += 0.0001f * ms;
  // 2 is a whole number of texture lengths, so a repeating texture shows no jump. The wrap comes
  // about every 20 seconds.
  if (waterShift > 2.0f) waterShift -= 2.0f;

  // Rows and columns share the 33 wave values sin(phase + 0.2 pi k).
  float wave[33];
  // 32 cells have 33 edges, hence one value more than cells. The wave repeats every 10 edges, as
  // 10 * 0.2 pi is a full turn.
  for (int k = 0; k <= 32; ++k) wave[k] = std::sin(waterPhase + 0.2f * 3.1415927f * float(k));

  engine.texMan->Bind(unsigned(texWaterImage));
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  glBegin(GL_QUADS);
  for (int j = 0; j < 32; ++j) {
    const float a = wave[j], b = wave[j + 1];
    const float y0 = 64.0f * float(j), y1 = y0 + 64.0f;
    for (int i = 0; i < 32; ++i) {
      const float c = wave[i], d = wave[i + 1];
      const float x0 = 64.0f * float(i), x1 = x0 + 64.0f;
      // The row's wave shifts the horizontal coordinate and the column's wave the vertical one.
      // Neighbouring cells use the same values at a shared corner, so no seams open between them.
      glTexCoord2f(0.1f * float(i) + 0.1f * a, 0.1f * float(j) + 0.1f * c);
      glVertex2f(x0, y0);
      glTexCoord2f(0.1f * float(i + 1) + 0.1f * a, 0.1f * float(j) + 0.1f * d);
      glVertex2f(x1, y0);
      glTexCoord2f(0.1f * float(i + 1) + 0.1f * b, 0.1f * float(j + 1) + 0.1f * d);
      glVertex2f(x1, y1);
      glTexCoord2f(0.1f * float(i) + 0.1f * b, 0.1f * float(j + 1) + 0.1f * c);
      glVertex2f(x0, y1);
    }
  }
  glEnd();

  const float s = waterShift;
  engine.texMan->Bind(unsigned(texWater1));
  // The alpha of 0.4 lets the image below show through only if blending is already enabled, as it
  // is not switched on here.
  glColor4f(1.0f, 1.0f, 1.0f, 0.4f);
  DrawMapQuad(s);
  // The second overlay drifts the other way: (-s, -s) .. (6 - s, 6 - s).
  engine.texMan->Bind(unsigned(texWater2));
  glColor4f(1.0f, 1.0f, 1.0f, 0.4f);
  DrawMapQuad(-s);
}

void DrawWaterStatic() {
  engine.texMan->Bind(unsigned(texWater2));
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  // waterShift is read but not advanced, so the water stands still at the place the animation last
  // reached. It is the only layer here, hence the full alpha.
  DrawMapQuad(waterShift);
}
