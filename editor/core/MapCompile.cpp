// Tile cells and the terrain-transition compile: the rule tables and the two-phase pass.
#include "MapCompile.h"

namespace {

// Replaces tiles along the border between two terrains with transition pieces. Each pass names a
// terrain A, a terrain B and the first cell C of a set of pieces; every A tile takes a turn, in
// which rules test its eight neighbours and rewrite some of them, never the tile itself. Corner
// pieces come in a first phase, because some rules of the second look for them. Passes run in
// table order on the same tiles, so each sees what the earlier ones wrote.
enum Neighbour { N, NE, E, SE, S, SW, W, NW, kNeighbours };
// Row numbers grow downward, so north is -1 in y.
const int kDx[kNeighbours] = {0, 1, 1, 1, 0, -1, -1, -1};
const int kDy[kNeighbours] = {-1, -1, 0, 1, 1, 1, 0, -1};

// What a rule tests of a neighbour; a missing neighbour is no type at all.
enum Test { kIsA, kNotA, kIsB, kIsCorner /* is C+16 */ };

struct Condition {
  Neighbour at;
  Test test;
};
struct Action {
  Neighbour at;
  uint32_t offset;  // added to C
  // Quarter turns from the unrotated cell, not from the tile's present rotation, since SetTileCell
  // resets that first.
  int turns;
};
// A rule: all its conditions hold, then each of its actions sets a neighbour.
struct Rule {
  int conditionCount;
  Condition conditions[5];
  int actionCount;
  Action actions[2];
};

// Corner pieces.
const Rule kPhase1[] = {
    {3, {{E, kIsB}, {NE, kIsA}, {SE, kNotA}}, 1, {{E, 16, 3}}},
    {3, {{W, kIsB}, {NW, kIsA}, {SW, kNotA}}, 1, {{W, 16, 0}}},
    {3, {{W, kIsB}, {NW, kNotA}, {SW, kIsA}}, 1, {{W, 16, 1}}},
    {3, {{E, kIsB}, {NE, kNotA}, {SE, kIsA}}, 1, {{E, 16, 2}}},
};

// Straight edges, outer corners, the pieces beside a corner, caps and the ends of edges.
const Rule kPhase2[] = {
    {5, {{E, kIsB}, {N, kIsA}, {S, kIsA}, {NE, kNotA}, {SE, kNotA}}, 1, {{E, 0, 1}}},
    {5, {{W, kIsB}, {N, kIsA}, {S, kIsA}, {NW, kNotA}, {SW, kNotA}}, 1, {{W, 0, 3}}},
    {5, {{N, kIsB}, {W, kIsA}, {E, kIsA}, {NW, kNotA}, {NE, kNotA}}, 1, {{N, 0, 0}}},
    {5, {{S, kIsB}, {W, kIsA}, {E, kIsA}, {SW, kNotA}, {SE, kNotA}}, 1, {{S, 0, 2}}},
    {5, {{N, kIsB}, {E, kIsB}, {NW, kNotA}, {NE, kNotA}, {SE, kNotA}}, 2, {{N, 2, 0}, {E, 3, 1}}},
    {5, {{N, kIsB}, {W, kIsB}, {NW, kNotA}, {NE, kNotA}, {SW, kNotA}}, 2, {{N, 3, 0}, {W, 2, 3}}},
    {5, {{E, kIsB}, {S, kIsB}, {NE, kNotA}, {SE, kNotA}, {SW, kNotA}}, 2, {{E, 2, 1}, {S, 3, 2}}},
    {5, {{W, kIsB}, {S, kIsB}, {NW, kNotA}, {SW, kNotA}, {SE, kNotA}}, 2, {{W, 3, 3}, {S, 2, 2}}},
    {5, {{W, kIsA}, {E, kIsA}, {NE, kIsA}, {NW, kNotA}, {N, kIsCorner}}, 1, {{N, 18, 3}}},
    {5, {{W, kIsA}, {E, kIsA}, {NW, kIsA}, {NE, kNotA}, {N, kIsCorner}}, 1, {{N, 17, 3}}},
    {5, {{W, kIsA}, {E, kIsA}, {SE, kIsA}, {SW, kNotA}, {S, kIsCorner}}, 1, {{S, 17, 1}}},
    {5, {{W, kIsA}, {E, kIsA}, {SW, kIsA}, {SE, kNotA}, {S, kIsCorner}}, 1, {{S, 18, 1}}},
    {5, {{N, kIsA}, {S, kIsA}, {SW, kIsA}, {NW, kNotA}, {W, kIsCorner}}, 1, {{W, 17, 2}}},
    {5, {{N, kIsA}, {S, kIsA}, {NW, kIsA}, {SW, kNotA}, {W, kIsCorner}}, 1, {{W, 18, 2}}},
    {5, {{N, kIsA}, {S, kIsA}, {SE, kIsA}, {NE, kNotA}, {E, kIsCorner}}, 1, {{E, 18, 0}}},
    {5, {{N, kIsA}, {S, kIsA}, {NE, kIsA}, {SE, kNotA}, {E, kIsCorner}}, 1, {{E, 17, 0}}},
    {5, {{N, kIsB}, {W, kNotA}, {E, kNotA}, {NW, kNotA}, {NE, kNotA}}, 1, {{N, 20, 3}}},
    {5, {{E, kIsB}, {N, kNotA}, {S, kNotA}, {NE, kNotA}, {SE, kNotA}}, 1, {{E, 20, 0}}},
    {5, {{S, kIsB}, {W, kNotA}, {E, kNotA}, {SW, kNotA}, {SE, kNotA}}, 1, {{S, 20, 1}}},
    {5, {{W, kIsB}, {N, kNotA}, {S, kNotA}, {NW, kNotA}, {SW, kNotA}}, 1, {{W, 20, 2}}},
    {5, {{E, kIsB}, {S, kIsA}, {N, kNotA}, {NE, kNotA}, {SE, kNotA}}, 1, {{E, 3, 1}}},
    {5, {{E, kIsB}, {N, kIsA}, {S, kNotA}, {NE, kNotA}, {SE, kNotA}}, 1, {{E, 2, 1}}},
    {5, {{S, kIsB}, {W, kIsA}, {E, kNotA}, {SW, kNotA}, {SE, kNotA}}, 1, {{S, 3, 2}}},
    {5, {{S, kIsB}, {E, kIsA}, {W, kNotA}, {SW, kNotA}, {SE, kNotA}}, 1, {{S, 2, 2}}},
    {5, {{W, kIsB}, {S, kIsA}, {N, kNotA}, {NW, kNotA}, {SW, kNotA}}, 1, {{W, 2, 3}}},
    {5, {{W, kIsB}, {N, kIsA}, {S, kNotA}, {NW, kNotA}, {SW, kNotA}}, 1, {{W, 3, 3}}},
    {5, {{N, kIsB}, {W, kIsA}, {E, kNotA}, {NW, kNotA}, {NE, kNotA}}, 1, {{N, 2, 0}}},
    {5, {{N, kIsB}, {E, kIsA}, {W, kNotA}, {NW, kNotA}, {NE, kNotA}}, 1, {{N, 3, 0}}},
};

// The eight neighbours of one turn, read once at its start.
struct Surroundings {
  int index[kNeighbours];  // -1: no neighbour there
  // Signed and wider than a tile type, so that -1 for a missing neighbour equals no real type.
  int64_t type[kNeighbours];
};

Surroundings Read(const CMapTile* tiles, int width, int height, int x, int y) {
  Surroundings s;
  for (int n = 0; n < kNeighbours; ++n) {
    const int nx = x + kDx[n], ny = y + kDy[n];
    const bool inside = nx >= 0 && nx < width && ny >= 0 && ny < height;
    s.index[n] = inside ? ny * width + nx : -1;
    s.type[n] = inside ? int64_t(tiles[s.index[n]].type) : -1;
  }
  return s;
}

// Beyond the map's edge only kNotA holds, so the edge counts as "not A" and never as B or a
// corner.
bool Holds(const Condition& condition, const Surroundings& s, uint32_t a, uint32_t b, uint32_t c) {
  const int64_t t = s.type[condition.at];
  switch (condition.test) {
    case kIsA: return t == int64_t(a);
    case kNotA: return t != int64_t(a);
    case kIsB: return t == int64_t(b);
    case kIsCorner: return t == int64_t(c) + 16;
  }
  return false;
}

// In the pass {128, 160, 102}, take a 128 tile with 160 to the east, 128 to the north-east and
// anything else to the south-east: the first corner rule sets the eastern tile to 102 + 16 = 118,
// turned three times.
void Apply(const Rule& rule, const Surroundings& s, CMapTile* tiles, uint32_t a, uint32_t b, uint32_t c) {
  for (int i = 0; i < rule.conditionCount; ++i)
    if (!Holds(rule.conditions[i], s, a, b, c)) return;
  for (int i = 0; i < rule.actionCount; ++i) {
    const Action& action = rule.actions[i];
    const int at = s.index[action.at];
    // In the present tables each action's target is also tested for B or a corner, which a missing
    // neighbour fails; this check covers rules that lack such a test.
    if (at < 0) continue;
    SetTileCell(&tiles[at], c + action.offset);
    RotateTileCell(&tiles[at], action.turns);
  }
}

template <size_t kCount>
void RunPhase(const Rule (&rules)[kCount], CMapTile* tiles, int width, int height, uint32_t a, uint32_t b,
              uint32_t c) {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (tiles[y * width + x].type != a) continue;
      // All rules of a turn judge this one snapshot, so a neighbour rewritten by one rule still
      // looks unchanged to the next, and the later match wins. The following tiles do see the new
      // types.
      const Surroundings s = Read(tiles, width, height, x, y);
      for (const Rule& rule : rules) Apply(rule, s, tiles, a, b, c);
    }
  }
}

// Exact comparison works because turning only moves corner values around and never recalculates
// them.
bool SameTex(const CVector2 left[4], const CVector2 right[4]) {
  for (int i = 0; i < 4; ++i)
    if (left[i].x != right[i].x || left[i].y != right[i].y) return false;
  return true;
}

}  // namespace

const CompilePass kCompilePasses[kCompilePassCount] = {
    {128, 160, 102}, {128, 224, 230}, {128, 208, 166}, {128, 240, 235}, {208, 160, 198}, {224, 208, 65},
    {224, 160, 70},  {240, 160, 97},  {240, 208, 161}, {144, 224, 107}, {144, 208, 129}, {144, 160, 134},
    {192, 224, 139}, {144, 240, 171}, {176, 208, 193}, {176, 240, 203}, {176, 160, 225}, {224, 2, 6},
    {144, 2, 11},    {208, 2, 38},    {160, 2, 43},    {3, 240, 33},    {128, 3, 75},
};

// Corners go top left, top right, bottom left, bottom right, in an atlas of 16 x 16 cells with v
// falling from 1. Type 118 is column 6, row 7: u from 0.375 to 0.4375, v from 0.5625 to 0.5.
void UnrotatedTileTex(uint32_t type, CVector2 tex[4]) {
  const float c = float(type % 16);
  const float r = float(type / 16);
  tex[0] = CVector2(c / 16.0f, 1.0f - r / 16.0f);
  tex[1] = CVector2((c + 1.0f) / 16.0f, 1.0f - r / 16.0f);
  tex[2] = CVector2(c / 16.0f, 1.0f - (r + 1.0f) / 16.0f);
  tex[3] = CVector2((c + 1.0f) / 16.0f, 1.0f - (r + 1.0f) / 16.0f);
}

void SetTileCell(CMapTile* tile, uint32_t type) {
  tile->type = type;
  UnrotatedTileTex(type, tile->tex);
}

// Each turn is a quarter clockwise: the corner shown at the top left moves to the top right. Four
// turns restore the cell, and the type stays the same.
void RotateTileCell(CMapTile* tile, int turns) {
  for (int i = 0; i < turns; ++i) {
    const CVector2 topLeft = tile->tex[0], topRight = tile->tex[1];
    const CVector2 bottomLeft = tile->tex[2], bottomRight = tile->tex[3];
    tile->tex[0] = bottomLeft;
    tile->tex[1] = topLeft;
    tile->tex[2] = bottomRight;
    tile->tex[3] = topRight;
  }
}

// Finds the rotation by turning a fresh cell of the same type until its corners match, giving 0 to
// 3, or -1 if the coordinates are no rotation of that cell.
int TileCellTurns(const CMapTile& tile) {
  CMapTile turned;
  SetTileCell(&turned, tile.type);
  for (int turns = 0; turns < 4; ++turns) {
    if (SameTex(turned.tex, tile.tex)) return turns;
    RotateTileCell(&turned, 1);
  }
  return -1;
}

void CompileTransitionsOn(CMapTile* tiles, int width, int height, uint32_t a, uint32_t b, uint32_t c) {
  if (!tiles || width <= 0 || height <= 0) return;
  // Must run before the second phase, whose kIsCorner rules look for the C + 16 pieces set here.
  RunPhase(kPhase1, tiles, width, height, a, b, c);
  RunPhase(kPhase2, tiles, width, height, a, b, c);
}

// Table order settles disputes: a 160 tile that the first pass turns into a piece of set 102 is no
// longer 160 when the {208, 160, 198} pass comes.
void CompileMapOn(CMapTile* tiles, int width, int height) {
  for (const CompilePass& pass : kCompilePasses) CompileTransitionsOn(tiles, width, height, pass.a, pass.b, pass.c);
}
