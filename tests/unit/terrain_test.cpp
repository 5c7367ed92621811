// The quadtree: its build in pre-order, the tiles the cull draws for a view, and its failure checks.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "world/Terrain.h"

namespace {

std::vector<unsigned> g_drawn;

void RecordTile(unsigned int index) { g_drawn.push_back(index); }

// The tiles DrawVisible reports for a view rectangle, in drawing order.
std::vector<unsigned> Visible(float left, float top, float right, float bottom) {
  g_drawn.clear();
  SetTileDrawObserver(RecordTile);
  quadTree.DrawVisible(left, top, right, bottom);
  SetTileDrawObserver(nullptr);
  return g_drawn;
}

std::set<unsigned> Block(int col0, int col1, int row0, int row1) {
  std::set<unsigned> tiles;
  for (int r = row0; r <= row1; ++r)
    for (int c = col0; c <= col1; ++c) tiles.insert(unsigned(c + 32 * r));
  return tiles;
}

}  // namespace

TEST(TerrainQuadTree, BuildsFiveLevelsInPreOrderWithOneLeafPerTile) {
  GameWorld world("terrain-build");
  ASSERT_TRUE(quadTree.Init(2048, 64));
  EXPECT_EQ(quadTree.depth, 5u);
  ASSERT_EQ(quadTree.nodeCount, 1365u);
  EXPECT_EQ(quadTreeLastNode, 1364u);

  std::set<unsigned> tiles;
  unsigned leaves = 0;
  for (uint32_t i = 0; i < quadTree.nodeCount; ++i) {
    const CQuadTreeNode& n = quadTree.nodes[i];
    ASSERT_EQ(n.index, i);
    const float side = n.corners[1].x - n.corners[0].x;
    EXPECT_EQ(n.corners[2].y - n.corners[0].y, side);
    EXPECT_EQ(n.corners[3].x, n.corners[1].x);
    EXPECT_EQ(n.corners[3].y, n.corners[2].y);
    EXPECT_EQ(n.centre.x, n.corners[0].x + side / 2);
    EXPECT_EQ(n.centre.y, n.corners[0].y + side / 2);
    EXPECT_EQ(n.isLeaf, side == 64.0f);
    if (n.isLeaf) {
      ++leaves;
      const unsigned tile = unsigned(n.corners[0].x / 64) + 32 * unsigned(n.corners[0].y / 64);
      EXPECT_EQ(n.tileIndex, tile);
      tiles.insert(n.tileIndex);
      continue;
    }
    EXPECT_EQ(n.tileIndex, 0u);
    // Pre-order: the first child follows its parent, each next child follows the previous subtree.
    EXPECT_EQ(n.children[0], i + 1);
    const uint32_t subtree = (n.children[1] - n.children[0]);
    for (int q = 0; q < 4; ++q) {
      const CQuadTreeNode& c = quadTree.nodes[n.children[q]];
      EXPECT_EQ(n.children[q], n.children[0] + uint32_t(q) * subtree);
      EXPECT_EQ(c.parent, i);
      EXPECT_EQ(c.corners[0].x, q % 2 ? n.centre.x : n.corners[0].x);
      EXPECT_EQ(c.corners[0].y, q / 2 ? n.centre.y : n.corners[0].y);
    }
  }
  EXPECT_EQ(leaves, 1024u);
  EXPECT_EQ(tiles.size(), 1024u);
  EXPECT_EQ(*tiles.rbegin(), 1023u);
  EXPECT_EQ(quadTree.nodes[0].parent, 0u);
}

TEST(TerrainQuadTree, DrawsExactlyTheTilesInOrTouchingTheView) {
  struct Case {
    float scrollX, scrollY;
    int col0, col1, row0, row1;
  };
  const Case cases[] = {
      {0, 0, 0, 16, 0, 12},          // 221 tiles: the right and bottom edges touch column 16 and row 12
      {-64, -64, 0, 17, 0, 13},      // aligned: both edges touch
      {-512, -768, 7, 24, 11, 24},   // the shop's start: 18 x 14 = 252
      {-100, -37, 1, 17, 0, 12},     // unaligned
      {-1024, -1280, 15, 31, 19, 31},  // bottom-right corner of the map
  };
  GameWorld world("terrain-cull");
  ASSERT_TRUE(quadTree.Init(2048, 64));
  for (const Case& c : cases) {
    const std::vector<unsigned> drawn = Visible(-c.scrollX, -c.scrollY, -c.scrollX + 1024, -c.scrollY + 768);
    const std::set<unsigned> unique(drawn.begin(), drawn.end());
    EXPECT_EQ(unique.size(), drawn.size()) << "a tile drawn twice at " << c.scrollX << "," << c.scrollY;
    EXPECT_EQ(unique, Block(c.col0, c.col1, c.row0, c.row1)) << c.scrollX << "," << c.scrollY;
  }
  EXPECT_EQ(quadTree.view[0].x, 1024.0f);
  EXPECT_EQ(quadTree.view[3].y, 1280.0f + 768.0f);
  // A view beyond the map draws nothing.
  EXPECT_TRUE(Visible(3000, 3000, 4024, 3768).empty());
}

TEST(TerrainQuadTree, SecondInitStartsItsCounterAgainAndTheOverflowTestStopsAtTheLastNode) {
  GameWorld world("terrain-reinit");
  ASSERT_TRUE(quadTree.Init(2048, 64));
  ASSERT_TRUE(quadTree.Init(2048, 64));
  EXPECT_EQ(quadTreeLastNode, 1364u);
  EXPECT_EQ(Visible(0, 0, 1024, 768).size(), 221u);
  EXPECT_EQ(world.GameLog().find("Overflow"), std::string::npos);

  // Too few nodes for the sizes: building stops at the array's end and says so.
  quadTree.Free();
  quadTree.nodeCount = 5;
  quadTree.leafSize = 64;
  quadTree.nodes = new CQuadTreeNode[5]();
  quadTreeLastNode = 0;
  const CVector2 root[4] = {CVector2(0, 0), CVector2(2048, 0), CVector2(0, 2048), CVector2(2048, 2048)};
  quadTree.BuildNode(root, 0, 0);
  EXPECT_NE(world.GameLog().find("Error: An error occured during the initialization of the QuadTree.\n"
                                 "Overflow detected!\n"),
            std::string::npos);
  Visible(0, 0, 1024, 768);  // the partial tree is walked without leaving the array
  quadTree.Free();
  EXPECT_EQ(quadTree.nodes, nullptr);
}

TEST(TerrainQuadTree, SizesThatDoNotHalveDownToTheLeafLeaveNodesUnbuiltAndDrawNothingOfThem) {
  GameWorld world("terrain-odd-size");
  ASSERT_TRUE(quadTree.Init(192, 64));
  EXPECT_NE(world.GameLog().find("Node size conflict detected!\n"), std::string::npos);
  EXPECT_TRUE(Visible(0, 0, 1024, 768).empty());

  ASSERT_TRUE(quadTree.Init(64, 64));  // the root is the only leaf
  EXPECT_EQ(quadTree.nodeCount, 1u);
  EXPECT_EQ(Visible(0, 0, 1024, 768), (std::vector<unsigned>{0}));

  // A leaf that can never be reached fails like memory that cannot be had.
  for (float leaf : {0.0f, -64.0f, 0.001f}) {
    EXPECT_FALSE(quadTree.Init(2048, leaf)) << leaf;
    EXPECT_EQ(quadTree.nodes, nullptr);
  }
  EXPECT_NE(world.GameLog().find("Memory for nodes could not be allocated!\n"), std::string::npos);
}
