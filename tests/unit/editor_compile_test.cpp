// Tile cells and the transition compile: turns, the rule tables on small figures, map edges, every pass.
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "MapCompile.h"
#include "MapDocument.h"
#include "TileCells.h"

namespace {

struct Cell {
  int x, y;
  uint32_t type;
  int turns;
};

// A grid of one type with a figure of A tiles on it.
std::vector<CMapTile> Grid(int width, int height, uint32_t fill, const std::vector<std::pair<int, int>>& a,
                           uint32_t typeA) {
  std::vector<CMapTile> tiles(size_t(width) * height);
  for (CMapTile& tile : tiles) SetTileCell(&tile, fill);
  for (const auto& p : a) SetTileCell(&tiles[size_t(p.second) * width + p.first], typeA);
  return tiles;
}

// Every tile other than the figure and the expected cells still holds the fill, unturned.
void ExpectGrid(const std::vector<CMapTile>& tiles, int width, uint32_t fill,
                const std::vector<std::pair<int, int>>& a, uint32_t typeA, const std::vector<Cell>& expected) {
  std::map<int, Cell> want;
  for (const auto& p : a) want[p.second * width + p.first] = {p.first, p.second, typeA, 0};
  for (const Cell& c : expected) want[c.y * width + c.x] = c;
  for (int i = 0; i < int(tiles.size()); ++i) {
    const auto it = want.find(i);
    const uint32_t type = it == want.end() ? fill : it->second.type;
    const int turns = it == want.end() ? 0 : it->second.turns;
    EXPECT_EQ(tiles[i].type, type) << "tile (" << i % width << ", " << i / width << ")";
    EXPECT_EQ(TileCellTurns(tiles[i]), turns) << "tile (" << i % width << ", " << i / width << ")";
  }
}

}  // namespace

TEST(EditorCompile, TurnsPermuteTheCornersClockwise) {
  CMapTile tile;
  SetTileCell(&tile, 37);  // column 5, row 2
  const CVector2 tl(5 / 16.f, 1 - 2 / 16.f), tr(6 / 16.f, 1 - 2 / 16.f), bl(5 / 16.f, 1 - 3 / 16.f),
      br(6 / 16.f, 1 - 3 / 16.f);
  const CVector2 unrotated[4] = {tl, tr, bl, br};
  const CVector2 oneTurn[4] = {bl, tl, br, tr};
  struct Case {
    int turns;
    const CVector2* tex;
  } cases[] = {{0, unrotated}, {-3, unrotated}, {1, oneTurn}, {4, unrotated}, {5, oneTurn}};
  for (const Case& c : cases) {
    CMapTile turned = tile;
    RotateTileCell(&turned, c.turns);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(turned.tex[i].x, c.tex[i].x) << c.turns << " turns, corner " << i;
      EXPECT_EQ(turned.tex[i].y, c.tex[i].y) << c.turns << " turns, corner " << i;
    }
  }
  RotateTileCell(&tile, 3);
  EXPECT_EQ(TileCellTurns(tile), 3);
  std::swap(tile.tex[0], tile.tex[1]);  // a mirror is no turn
  EXPECT_EQ(TileCellTurns(tile), -1);
  SetTileCell(&tile, 37);
  EXPECT_EQ(TileCellTurns(tile), 0);
}

// The figures of the generator's patches (block, single, diagonal, L) compiled by the first pass:
// water (128) in grass (160), family from 102.
TEST(EditorCompile, FourFiguresOfTheFirstPass) {
  const int w = 19, h = 8;
  const std::vector<std::pair<int, int>> a = {
      {1, 2},  {2, 2},  {3, 2},  {1, 3},  {2, 3},  {3, 3},  {1, 4},  {2, 4},  {3, 4},   // 3 x 3 block
      {6, 3},                                                                      // single tile
      {9, 2},  {10, 3}, {11, 4},                                                   // diagonal
      {14, 2}, {14, 3}, {14, 4}, {15, 4}, {16, 4}, {14, 5}, {15, 5}, {16, 5}};     // L
  const std::vector<Cell> expected = {
      // block: edges of 102 between end pieces 105 and 104, turned to face the water
      {1, 1, 105, 0}, {2, 1, 102, 0}, {3, 1, 104, 0}, {4, 2, 105, 1}, {4, 3, 102, 1}, {4, 4, 104, 1},
      {1, 5, 104, 2}, {2, 5, 102, 2}, {3, 5, 105, 2}, {0, 2, 104, 3}, {0, 3, 102, 3}, {0, 4, 105, 3},
      // single: a cap (122) on each side, diagonals untouched
      {6, 2, 122, 3}, {7, 3, 122, 0}, {6, 4, 122, 1}, {5, 3, 122, 2},
      // diagonal: corner pieces (118) from the first phase between the steps, caps at both ends
      {10, 2, 118, 2}, {11, 3, 118, 2}, {9, 3, 118, 0}, {10, 4, 118, 0},
      {9, 1, 122, 3}, {8, 2, 122, 2}, {12, 4, 122, 0}, {11, 5, 122, 1},
      // L: the first phase's corner at (15, 3) becomes the inner piece 120 in the second phase
      {14, 1, 122, 3}, {15, 2, 105, 1}, {13, 2, 104, 3}, {13, 3, 102, 3}, {15, 3, 120, 0}, {13, 4, 102, 3},
      {16, 3, 104, 0}, {17, 4, 105, 1}, {13, 5, 105, 3}, {14, 6, 104, 2}, {15, 6, 102, 2}, {17, 5, 104, 1},
      {16, 6, 105, 2}};
  std::vector<CMapTile> tiles = Grid(w, h, 160, a, 128);
  CompileTransitionsOn(tiles.data(), w, h, 128, 160, 102);
  ExpectGrid(tiles, w, 160, a, 128, expected);
}

// The editor's map: neighbours end at the map's edges and at the ends of every row.
TEST(EditorCompile, NothingCrossesTheMapEdgesOrRowEnds) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> a;
    std::vector<Cell> expected;
  } cases[] = {
      {"top row", {{10, 0}}, {{11, 0, 122, 0}, {10, 1, 122, 1}, {9, 0, 122, 2}}},
      {"bottom row", {{10, 31}}, {{10, 30, 122, 3}, {11, 31, 122, 0}, {9, 31, 122, 2}}},
      {"column 0", {{0, 5}}, {{0, 4, 122, 3}, {1, 5, 122, 0}, {0, 6, 122, 1}}},
      {"column 31", {{31, 5}}, {{31, 4, 122, 3}, {31, 6, 122, 1}, {30, 5, 122, 2}}},
      {"corner tile 0", {{0, 0}}, {{1, 0, 122, 0}, {0, 1, 122, 1}}},
      {"corner tile 1023", {{31, 31}}, {{31, 30, 122, 3}, {30, 31, 122, 2}}},
      // column 31 of row 5 and column 0 of row 6 are no neighbours: each is a single tile
      {"row ends",
       {{31, 5}, {0, 6}},
       {{31, 4, 122, 3}, {31, 6, 122, 1}, {30, 5, 122, 2}, {0, 5, 122, 3}, {1, 6, 122, 0}, {0, 7, 122, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewMapDocument();
    for (const auto& p : c.a) SetMapTile(unsigned(p.second * kMapSide + p.first), 128);
    CompileTransitions(128, 160, 102);
    ExpectGrid(std::vector<CMapTile>(g_tiles, g_tiles + kMapTiles), kMapSide, 160, c.a, 128, c.expected);
  }
}

// Compile map runs each pass of its table: one tile of A in a map of B gets caps of C + 20 all round.
TEST(EditorCompile, CompileMapRunsEveryPass) {
  const uint32_t passes[23][3] = {
      {128, 160, 102}, {128, 224, 230}, {128, 208, 166}, {128, 240, 235}, {208, 160, 198}, {224, 208, 65},
      {224, 160, 70},  {240, 160, 97},  {240, 208, 161}, {144, 224, 107}, {144, 208, 129}, {144, 160, 134},
      {192, 224, 139}, {144, 240, 171}, {176, 208, 193}, {176, 240, 203}, {176, 160, 225}, {224, 2, 6},
      {144, 2, 11},    {208, 2, 38},    {160, 2, 43},    {3, 240, 33},    {128, 3, 75}};
  for (const auto& pass : passes) {
    SCOPED_TRACE(testing::Message() << "pass " << pass[0] << " in " << pass[1]);
    const uint32_t cap = pass[2] + 20;
    NewMapDocument();
    for (int i = 0; i < kMapTiles; ++i) SetMapTile(i, pass[1]);
    SetMapTile(12 * 32 + 12, pass[0]);
    CompileMap();
    ExpectGrid(std::vector<CMapTile>(g_tiles, g_tiles + kMapTiles), kMapSide, pass[1], {{12, 12}}, pass[0],
               {{12, 11, cap, 3}, {13, 12, cap, 0}, {12, 13, cap, 1}, {11, 12, cap, 2}});
  }
}
