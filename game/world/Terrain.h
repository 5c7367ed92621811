// The battlefield's ground: the quadtree of visible tiles, the terrain drawing and the water.
#pragma once

#include <cstdint>

#include "DaxVector.h"

struct CQuadTreeNode {
  bool isLeaf;            // the node's side equals leafSize
  uint32_t children[4];   // top-left, top-right, bottom-left, bottom-right (inner nodes)
  uint32_t parent;        // the root names itself
  uint32_t index;
  CVector2 corners[4];    // top-left, top-right, bottom-left, bottom-right in world units
  CVector2 centre;
  uint32_t tileIndex;     // leaves: the tile under the centre; 0 for inner nodes
};

class CQuadTree {
 public:
  CQuadTreeNode* nodes;  // index 0 = root, in pre-order; owned
  CVector2 view[4];      // the view rectangle: top-left, top-right, bottom-left, bottom-right
  uint32_t nodeCount;
  float worldSize;
  float leafSize;
  uint32_t depth;

  bool Init(float worldSize, float leafSize);
  void Free();
  // Draws every tile that lies in the rectangle or touches it.
  void DrawVisible(float left, float top, float right, float bottom);
  void BuildNode(const CVector2 corners[4], uint32_t parent, uint32_t index);
  void Cull(uint32_t index);
  void DrawSubtree(uint32_t index);
};

extern CQuadTree quadTree;
// The node handed out last while the tree is built.
extern uint32_t quadTreeLastNode;
// Water state: phase in radians and overlay shift.
extern float waterPhase;
extern float waterShift;

// The visible tiles under scrollOffset, then the map objects.
void DrawTerrain();
// Advances (by ms) and draws the animated water; 0 ms draws it standing still.
void DrawWaterAnimated(float ms);
void DrawWaterStatic();

// While set, the quadtree hands each visible tile index here instead of drawing it (tests only).
typedef void (*TileDrawObserver)(unsigned int tileIndex);
void SetTileDrawObserver(TileDrawObserver observer);
