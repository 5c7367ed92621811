// The quadtree of visible tiles, the terrain drawing and the water.
#include "world/Terrain.h"

CQuadTree quadTree;
uint32_t quadTreeLastNode = 0;
float waterPhase = 0.0f;
float waterShift = 0.0f;

bool CQuadTree::Init(float, float) { return true; }  // not built yet

void CQuadTree::Free() {}  // not built yet

void CQuadTree::DrawVisible(float, float, float, float) {}  // not built yet

void CQuadTree::BuildNode(const CVector2*, uint32_t, uint32_t) {}  // not built yet

void CQuadTree::Cull(uint32_t) {}  // not built yet

void CQuadTree::DrawSubtree(uint32_t) {}  // not built yet

void DrawTerrain() {}  // not built yet

void DrawWaterAnimated(float) {}  // not built yet

void DrawWaterStatic() {}  // not built yet
