// The editor's key and mouse commands: picks, painting, objects, regions, links, fill and scroll.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditCommands.h"
#include "EditorDialogs.h"
#include "MapCompile.h"
#include "MapDocument.h"
#include "TileCells.h"

namespace {

// Drives OnMouse, OnKey and ScrollBy with window coordinates and checks what they leave in the
// global map, pick, region and link state. That state outlives a test, so SetUp resets it and the
// result then depends on the order of the clicks alone. Questions to the user go through
// g_yesNoQuestion, where Answer logs them and replies with g_answer. Expected positions follow
// from map position = window position minus g_scroll, with tiles of 64 pixels when not zoomed.
std::vector<std::string> g_asked;
bool g_answer = false;
bool Answer(const char* text, const char* caption) {
  g_asked.push_back(std::string(caption) + "|" + text);
  return g_answer;
}

class EditorCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    NewMapDocument();
    g_mode = kModePlacement;
    g_pickCategory = kPickTile;
    g_pickTile = 0;
    g_pickObject[0] = g_pickObject[1] = g_pickObject[2] = 0;
    g_scroll = CVector2();
    g_zoom = false;
    g_linkPick = -1;
    // A release measures from the last press even without a press of its own, so a start left by
    // an earlier test could turn a lone release into a region.
    g_regionDragStart = CVector2();
    g_asked.clear();
    g_answer = false;
    g_yesNoQuestion = Answer;
  }
  void TearDown() override { g_yesNoQuestion = nullptr; }

  // Both halves are sent because commands differ in the one they act on: an object is placed on
  // the press, a region is made on the release.
  static void Click(unsigned button, int x, int y) {
    OnMouse(true, button, x, y);
    OnMouse(false, button, x, y);
  }
  static void Drag(int x1, int y1, int x2, int y2) {
    OnMouse(true, 1, x1, y1);
    OnMouse(false, 1, x2, y2);
  }
  // links[0] doubles as the slot's free mark, so the corners and the other three links say nothing
  // about whether a slot is in use.
  static int UsedRegions() {
    int used = 0;
    for (const CRegion& r : g_regions) used += r.links[0] != kRegionFree;
    return used;
  }
  // Writes the slot directly, past the drag's length test and choice of slot. Setting the links
  // also takes the slot into use, since links[0] no longer holds kRegionFree.
  static void MakeRegion(int slot, float x1, float y1, float x2, float y2) {
    g_regions[slot].topLeft = CVector2(x1, y1);
    g_regions[slot].bottomRight = CVector2(x2, y2);
    for (int32_t& l : g_regions[slot].links) l = kNoLink;
  }
  static std::vector<int32_t> Links(int slot) {
    return std::vector<int32_t>(g_regions[slot].links, g_regions[slot].links + 4);
  }
};

const std::string kFillAsked = std::string("Fill?|") + kFillQuestion;

}  // namespace

TEST_F(EditorCommands, TileClicksPaintInsideTheMapOnly) {
  // With scroll -0.9, x 2047 becomes 2047.9, still column 31, and y 100 is row 1, hence tile 32 +
  // 31. With scroll 100, x 100 lands on 0, and the edge itself does not paint. With scroll -64, x
  // 10 becomes 74, column 1.
  struct Case {
    // The zoomed cases pin the tile size: 100 lying in column 3 needs more than 25 pixels a tile,
    // and 820 lying past 32 columns allows at most 25.625.
    bool zoom;
    float scrollX;
    int x, y;
    int tile;  // -1: nothing painted
  } cases[] = {
      {false, 0, 0, 100, -1},   {false, 0, 2048, 100, -1}, {false, -0.9f, 2047, 100, 32 + 31},
      {false, 0, 1, 1, 0},      {false, 0, 100, 0, -1},    {false, 100, 100, 100, -1},
      {false, -64, 10, 10, 1},  {true, 0, 100, 30, 32 + 3}, {true, 0, 820, 10, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "zoom " << c.zoom << " scroll " << c.scrollX << " at " << c.x << ", " << c.y);
    NewMapDocument();
    g_zoom = c.zoom;
    g_scroll = CVector2(c.scrollX, 0);
    g_pickTile = 7;
    Click(1, c.x, c.y);
    // A case with tile -1 matches no index, so the same line then demands that the whole map still
    // holds 160.
    for (int i = 0; i < kMapTiles; ++i) ASSERT_EQ(g_tiles[i].type, i == c.tile ? 7u : 160u) << "tile " << i;
  }
}

TEST_F(EditorCommands, RightClickTurnsATileAndPaintingUnturnsIt) {
  g_pickTile = 7;
  OnMouse(true, 3, 70, 10);
  OnMouse(true, 3, 70, 10);
  OnMouse(false, 3, 70, 10);  // releases do nothing
  EXPECT_EQ(g_tiles[1].type, 160u);
  EXPECT_EQ(TileCellTurns(g_tiles[1]), 2);
  OnMouse(true, 3, 3000, 10);  // outside the map
  Click(1, 70, 10);
  EXPECT_EQ(g_tiles[1].type, 7u);
  EXPECT_EQ(TileCellTurns(g_tiles[1]), 0);
}

TEST_F(EditorCommands, RegionAndLinkModesNeverPaint) {
  g_pickTile = 7;
  for (EditMode mode : {kModeRegion, kModeLink}) {
    g_mode = mode;
    Click(1, 100, 100);
    OnMouse(true, 3, 100, 100);
  }
  for (const CMapTile& t : g_tiles) {
    ASSERT_EQ(t.type, 160u);
    ASSERT_EQ(TileCellTurns(t), 0);
  }
}

TEST_F(EditorCommands, ObjectsArePlacedUnsnappedAndDeletedOneAtATime) {
  // The picks are indexed by class: 0 for 128, 1 for 64, 2 for 32. A sheet has 4 cells a side, so
  // cell 6 has u from 2/4 = 0.5 to 0.75. v counts from the bottom: 1 - 1/4 = 0.75 at the cell's
  // top, 0.5 below.
  g_pickObject[0] = 6;  // class 128: column 2, row 1
  g_pickObject[1] = 15;
  g_pickObject[2] = 1;
  g_pickCategory = kPickObject128;
  Click(1, 300, 300);
  g_pickCategory = kPickObject64;
  g_scroll = CVector2(500, 0);
  Click(1, 100, 50);  // beyond the map's left edge
  g_pickCategory = kPickObject32;
  g_scroll = CVector2();
  Click(1, 310, 290);  // inside the class-128 object
  ASSERT_EQ(g_objects128.size(), 1u);
  ASSERT_EQ(g_objects64.size(), 1u);
  ASSERT_EQ(g_objects32.size(), 1u);
  const CMapObject& big = g_objects128[0];
  EXPECT_EQ(big.destroyed, 0);
  EXPECT_EQ(big.padding[0] | big.padding[1] | big.padding[2], 0);
  EXPECT_EQ(big.type, 6u);
  EXPECT_EQ(big.texTopLeft.x, 0.5f);
  EXPECT_EQ(big.texTopLeft.y, 0.75f);
  EXPECT_EQ(big.texBottomRight.x, 0.75f);
  EXPECT_EQ(big.texBottomRight.y, 0.5f);
  EXPECT_EQ(big.pos.x, 300.0f);
  EXPECT_EQ(big.health, 100.0f);
  EXPECT_EQ(g_objects64[0].pos.x, -400.0f);
  EXPECT_EQ(g_objects64[0].health, 60.0f);
  EXPECT_EQ(g_objects64[0].texBottomRight.y, 0.0f);
  EXPECT_EQ(g_objects32[0].health, 20.0f);
  EXPECT_EQ(g_objects32[0].texTopLeft.x, 0.25f);

  // Whatever class is picked, the class-128 object goes first, one per click; squares are strict.
  OnMouse(true, 3, 310, 290);
  // Both objects cover 310, 290, since the big one reaches 64 pixels from its centre at 300, 300.
  // Class 32 is the picked one, yet it stays.
  EXPECT_EQ(g_objects128.size(), 0u);
  EXPECT_EQ(g_objects32.size(), 1u);
  OnMouse(true, 3, 326, 290);  // exactly 16 from the small one's centre
  EXPECT_EQ(g_objects32.size(), 1u);
  OnMouse(true, 3, 325, 290);
  EXPECT_EQ(g_objects32.size(), 0u);
  EXPECT_EQ(g_objects64.size(), 1u);
}

TEST_F(EditorCommands, PalettePicksByAreaAndCell) {
  g_mode = kModeSelection;
  // The atlas lies between 20 and 500 with 16 cells a side, 30 pixels each: 79, 51 gives column 59
  // / 30 = 1 and row 31 / 30 = 1, so cell 17. The sheets have 4 cells a side. Border positions
  // such as y 20 or x 500 miss.
  struct Case {
    int x, y;
    bool hit;
    PickCategory category;
    uint32_t cell;
  } cases[] = {
      {21, 21, true, kPickTile, 0},        {499, 499, true, kPickTile, 255},   {50, 20, false, kPickTile, 0},
      {500, 100, false, kPickTile, 0},     {79, 51, true, kPickTile, 17},      {541, 21, true, kPickObject128, 0},
      {959, 439, true, kPickObject128, 15}, {960, 100, false, kPickTile, 0},  {541, 501, true, kPickObject32, 0},
      {667, 627, true, kPickObject32, 15}, {668, 600, false, kPickTile, 0},    {691, 501, true, kPickObject64, 0},
      {929, 739, true, kPickObject64, 15}, {800, 740, false, kPickTile, 0},    {600, 460, false, kPickTile, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "at " << c.x << ", " << c.y);
    // 99 is not an expected cell, so a pick that was left alone can be told from one that was
    // written.
    g_pickCategory = kPickObject64;
    g_pickTile = g_pickObject[0] = g_pickObject[1] = g_pickObject[2] = 99;
    OnMouse(false, 1, c.x, c.y);  // a release picks nothing
    EXPECT_EQ(g_pickCategory, kPickObject64);
    OnMouse(true, 1, c.x, c.y);
    // The order has to follow the values of PickCategory, because the index k is compared with
    // c.category below.
    const uint32_t picked[4] = {g_pickTile, g_pickObject[0], g_pickObject[1], g_pickObject[2]};
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(picked[k], c.hit && k == c.category ? c.cell : 99u) << "pick of category " << k;
    EXPECT_EQ(g_pickCategory, c.hit ? c.category : kPickObject64);
  }
}

TEST_F(EditorCommands, FillAsksFirstFromTheKeyAndFromTheAtlas) {
  g_pickTile = 9;
  OnKey(true, 'f');
  EXPECT_EQ(g_asked, std::vector<std::string>{kFillAsked});
  EXPECT_EQ(g_tiles[0].type, 160u);  // answered No
  g_answer = true;
  // One tile is turned beforehand, so the zero turns checked below show that the fill resets the
  // corners as well as the types.
  RotateMapTile(5, 1);
  OnKey(true, 'f');
  for (const CMapTile& t : g_tiles) {
    ASSERT_EQ(t.type, 9u);
    ASSERT_EQ(TileCellTurns(t), 0);
  }
  // The right button on the atlas fills with the cell under it and leaves the pick alone.
  g_mode = kModeSelection;
  OnMouse(true, 3, 79, 51);
  EXPECT_EQ(g_asked.size(), 3u);
  EXPECT_EQ(g_tiles[1023].type, 17u);
  EXPECT_EQ(g_pickTile, 9u);
  OnMouse(true, 3, 600, 100);  // a sheet: no question
  EXPECT_EQ(g_asked.size(), 3u);
}

TEST_F(EditorCommands, KeysActOnPressOnly) {
  g_pickCategory = kPickObject128;
  Click(1, 100, 100);
  SetMapTile(100, 128);
  // The keys that must do nothing come first, while there is still a water tile to compile, an
  // object to remove and a zoom to switch.
  OnKey(false, 'c');
  OnKey(false, 'r');
  OnKey(false, 'y');
  OnKey(true, 'x');
  OnKey(true, 'C');
  EXPECT_EQ(g_tiles[68].type, 160u);
  EXPECT_EQ(g_objects128.size(), 1u);
  EXPECT_FALSE(g_zoom);
  OnKey(true, 'c');
  EXPECT_EQ(g_tiles[68].type, 122u);  // the cap above the water tile
  OnKey(true, 'r');
  EXPECT_TRUE(g_objects128.empty());
  EXPECT_TRUE(g_asked.empty());  // the callers ask before removing
  OnKey(true, 'y');
  EXPECT_TRUE(g_zoom);
  OnKey(true, 'y');
  EXPECT_FALSE(g_zoom);
}

TEST_F(EditorCommands, RegionDragsMakeRegionsOnlyRightAndDownOverFifty) {
  g_mode = kModeRegion;
  // 30 across and 40 down is sqrt(900 + 1600) = 50, and the limit has to be exceeded; 31 across
  // gives about 50.6. The last three are long enough but run left, up or flat.
  struct Case {
    int x1, y1, x2, y2;
    bool made;
  } cases[] = {
      {100, 100, 130, 140, false},  // exactly 50 long
      {100, 100, 131, 140, true},   {200, 200, 100, 300, false}, {200, 200, 300, 100, false},
      {200, 200, 260, 200, false},  // no height
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2);
    NewMapDocument();
    g_scroll = CVector2(-10, -20);
    Drag(c.x1, c.y1, c.x2, c.y2);
    ASSERT_EQ(UsedRegions(), c.made ? 1 : 0);
    if (c.made) {
      EXPECT_EQ(g_regions[0].topLeft.x, c.x1 + 10.0f);
      EXPECT_EQ(g_regions[0].bottomRight.y, c.y2 + 20.0f);
      EXPECT_EQ(Links(0), (std::vector<int32_t>{-1, -1, -1, -1}));
    }
  }
  // A release without its own press uses the last press position.
  NewMapDocument();
  g_scroll = CVector2();
  // 10, 10 to 30, 30 is about 28 long, too short. The next release measures from the same press to
  // 200, 200 and makes the region, because a release does not clear the start.
  OnMouse(true, 1, 10, 10);
  OnMouse(false, 1, 30, 30);
  OnMouse(false, 1, 200, 200);
  EXPECT_EQ(UsedRegions(), 1);
  EXPECT_EQ(g_regions[0].topLeft.x, 10.0f);
  // With every slot used a drag creates nothing.
  for (int i = 0; i < kMapRegions; ++i) MakeRegion(i, 0, 0, 1, 1);
  Drag(300, 300, 400, 400);
  EXPECT_EQ(g_regions[127].bottomRight.x, 1.0f);
}

TEST_F(EditorCommands, FreeingARegionClearsLinksToItAndItsSlotIsReused) {
  MakeRegion(0, 0, 0, 500, 500);
  MakeRegion(3, 100, 100, 200, 200);  // inside region 0, higher index
  MakeRegion(4, 600, 600, 700, 700);
  g_regions[0].links[1] = 3;
  g_regions[4].links[0] = 3;
  g_regions[4].links[2] = 3;
  g_regions[3].links[1] = 4;
  g_mode = kModeRegion;
  OnMouse(true, 3, 600, 650);  // on region 4's edge: inside no region strictly
  OnMouse(false, 3, 150, 150);
  EXPECT_EQ(UsedRegions(), 3);
  OnMouse(true, 3, 150, 150);  // inside regions 0 and 3: the higher index goes
  EXPECT_EQ(Links(3), (std::vector<int32_t>{-2, 4, -1, -1}));  // only links[0] marks it free
  EXPECT_EQ(Links(0), (std::vector<int32_t>{-1, -1, -1, -1}));
  EXPECT_EQ(Links(4), (std::vector<int32_t>{-1, -1, -1, -1}));
  EXPECT_EQ(g_regions[3].topLeft.x, 100.0f);
  // Slots 0 and 4 are in use, so the three drags take 1, 2 and 3 in turn; the slot just freed gets
  // no preference.
  Drag(10, 10, 90, 90);  // lowest free slot: 1
  EXPECT_EQ(Links(1), (std::vector<int32_t>{-1, -1, -1, -1}));
  Drag(300, 300, 400, 400);
  EXPECT_EQ(g_regions[2].topLeft.x, 300.0f);
  Drag(800, 800, 900, 900);
  EXPECT_EQ(g_regions[3].topLeft.x, 800.0f);
}

TEST_F(EditorCommands, LinkClicksPickThenLink) {
  MakeRegion(2, 0, 0, 100, 100);
  MakeRegion(5, 200, 0, 300, 100);
  g_mode = kModeLink;
  // With no pick a click picks the region; the next one links the pick to the region under it and
  // clears the pick. Two rounds store the same target twice, so duplicates are accepted.
  for (int x : {50, 250, 50, 250}) Click(1, x, 50);
  EXPECT_EQ(Links(2), (std::vector<int32_t>{5, 5, -1, -1}));
  EXPECT_EQ(g_linkPick, -1);
  for (int x : {50, 250, 50, 250}) Click(1, x, 50);
  EXPECT_EQ(Links(2), (std::vector<int32_t>{5, 5, 5, 5}));
  // A fifth link is not added and the pick stays; the right button forgets it.
  Click(1, 50, 50);
  Click(1, 250, 50);
  EXPECT_EQ(g_linkPick, 2);
  EXPECT_EQ(Links(5), (std::vector<int32_t>{-1, -1, -1, -1}));
  OnMouse(true, 3, 900, 900);
  EXPECT_EQ(g_linkPick, -1);
  // Edges count; a click on nothing keeps the pick; the same region twice links nothing.
  Click(1, 100, 100);
  Click(1, 150, 50);
  Click(1, 50, 50);
  EXPECT_EQ(g_linkPick, 2);
  OnMouse(true, 3, 0, 0);
  // Under overlapping regions the first click picks the lower one and links it to the next at once.
  MakeRegion(7, 220, 20, 280, 80);
  // Region 7 lies inside region 5. The click picks 5 first, then meets 7 with a pick already set
  // and links 5 to it, which clears the pick again.
  Click(1, 250, 50);
  EXPECT_EQ(Links(5), (std::vector<int32_t>{7, -1, -1, -1}));
  EXPECT_EQ(g_linkPick, -1);
}

TEST_F(EditorCommands, FreeingThePickedRegionForgetsThePick) {
  MakeRegion(0, 0, 0, 100, 100);
  MakeRegion(5, 200, 0, 300, 100);
  g_mode = kModeLink;
  Click(1, 50, 50);
  ASSERT_EQ(g_linkPick, 0);
  g_mode = kModeRegion;
  OnMouse(true, 3, 50, 50);
  EXPECT_EQ(g_linkPick, -1);
  // The slot is made again elsewhere; the next link click starts a new pick instead of linking it.
  Drag(400, 0, 500, 100);
  ASSERT_EQ(g_regions[0].topLeft.x, 400.0f);
  g_mode = kModeLink;
  // If 0 were still the pick, this click on region 5 would add a link from the new region in slot
  // 0, which its four -1 entries rule out.
  Click(1, 250, 50);
  EXPECT_EQ(g_linkPick, 5);
  EXPECT_EQ(Links(0), (std::vector<int32_t>{-1, -1, -1, -1}));
}

TEST_F(EditorCommands, ScrollStaysInsideItsLimits) {
  // x is held within -1124 to 100 and y within -1480 to 100, so 80 + 50 = 130 ends at 100. The
  // last case has no step at all: a scroll already out of range is still pulled in on both axes.
  struct Case {
    float x, y, dx, dy, wantX, wantY;
  } cases[] = {
      {0, 0, 50, 0, 50, 0},         {80, 0, 50, 0, 100, 0},      {0, 80, 0, 50, 0, 100},
      {-1100, 0, -50, 0, -1124, 0}, {0, -1450, 0, -50, 0, -1480}, {200, -2000, 0, 0, 100, -1480},
  };
  for (const Case& c : cases) {
    g_scroll = CVector2(c.x, c.y);
    ScrollBy(c.dx, c.dy);
    EXPECT_EQ(g_scroll.x, c.wantX);
    EXPECT_EQ(g_scroll.y, c.wantY);
  }
}
