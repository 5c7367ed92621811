// The game's tile map: maps written by the editor load from disk and packs, damaged maps change nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "app/GameInit.h"
#include "tilemap_fixture.h"
#include "world/Campaign.h"
#include "world/ObjectManager.h"
#include "world/TileMap.h"

namespace {

// The map is part of the global campaign, but a load also fills tileTexCoords and the lists of
// objectManager, so the tests have to look at all three.
CTileMap& Map() { return campaign.tileMap; }

// Order matters and floats are compared exactly, so a list with the same objects in another order,
// or with a NaN in it, counts as different.
bool SameObjects(const std::vector<CMapObject>& a, const std::vector<CMapObject>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const CMapObject &x = a[i], &y = b[i];
    if (x.destroyed != y.destroyed || x.type != y.type || !(x.texTopLeft == y.texTopLeft) ||
        !(x.texBottomRight == y.texBottomRight) || !(x.pos == y.pos) || x.health != y.health)
      return false;
  }
  return true;
}

// Works on its own copy, so the editor's lists keep the health that was written to the file.
std::vector<CMapObject> WithHealth(std::vector<CMapObject> objects, float health) {
  for (CMapObject& o : objects) o.health = health;
  return objects;
}

// The game's state after loading the fixture equals the editor's document, as the game reads it.
void ExpectFixtureLoaded() {
  // The expected values are read from the editor's globals, so the fixture document must still be
  // in them, unchanged since its bytes were made.
  for (int i = 0; i < 1024; ++i) {
    ASSERT_EQ(Map().type[i], g_tiles[i].type) << "tile " << i;
    // The two sides store the corners in different orders, so game[1] (BL) pairs with file[2] and
    // game[3] (TR) with file[1]. Tile 40 is turned, which shows that the file's own corners are
    // used and not ones worked out from the type.
    const CVector2* game = tileTexCoords + 4 * i;  // TL, BL, BR, TR
    const CVector2* file = g_tiles[i].tex;         // TL, TR, BL, BR
    ASSERT_TRUE(game[0] == file[0] && game[3] == file[1] && game[1] == file[2] && game[2] == file[3]) << "tile " << i;
  }
  std::vector<CMapObject> hqs, props128;
  // The file keeps HQs and props of class 128 in one list, while the game splits them by type 0
  // and keeps their order: types 0, 5, 0, 0 give three HQs and one prop.
  for (const CMapObject& o : g_objects128) (o.type == 0 ? hqs : props128).push_back(o);
  EXPECT_EQ(hqs.size(), 3u);
  EXPECT_TRUE(SameObjects(objectManager.hqList, hqs));
  EXPECT_TRUE(SameObjects(objectManager.props128, props128));
  // The file holds health 60 for class 64 and 20 for class 32, yet the game must end up with 50
  // and 10, so these values do not come from the file.
  EXPECT_TRUE(SameObjects(objectManager.props64, WithHealth(g_objects64, 50.0f)));
  EXPECT_TRUE(SameObjects(objectManager.props32, WithHealth(g_objects32, 10.0f)));
  EXPECT_EQ(std::memcmp(Map().regions, g_regions, sizeof g_regions), 0);
}

// Compared as a whole, so it fits one load of exactly this name in a fresh world. The 4 counts the
// HQs too, as the split comes after the file's count.
const char kLoadLog[] =
    "Loading a map...fixture.map\n  Reading tiles...\n  Resetting objects...\n  Reading 128ers (found 4)\n"
    "  Reading 64ers (found 1)\n  Reading 32ers (found 2)\n  Reading regions...\n  Reading minimap...\n"
    "\ndone!\n\n";

}  // namespace

TEST(TileMap, EditorMapLoadsFromDiskAndFromPack) {
  for (const bool fromPack : {false, true}) {
    SCOPED_TRACE(fromPack ? "pack" : "disk");
    GameWorld world(fromPack ? "tilemap-pack" : "tilemap-disk");
      WriteMapFiles("fixture.map", FixtureMapBytes(), fromPack ? "maps.dp3" : nullptr);
    if (fromPack) std::remove("fixture.map");  // only the pack holds it now
    ASSERT_TRUE(Map().LoadMap("fixture.map", fromPack ? "maps.dp3" : nullptr));
    ExpectFixtureLoaded();
    EXPECT_EQ(world.GameLog(), kLoadLog);
  }
}

TEST(TileMap, SecondLoadRestoresTheFileAndKeepsTheCheckpoint) {
  GameWorld world("tilemap-reload");
  WriteMapFiles("fixture.map", FixtureMapBytes(), nullptr);
  ASSERT_TRUE(Map().LoadMap("fixture.map", nullptr));
  objectManager.SaveTargets();
  const std::vector<CMapObject> saved = objectManager.savedHqList;
  // Each change below hits a different part of the state: tiles, a flag, a list's length and a
  // prop's health. A load that appended instead of replacing would leave 4 + 3 = 7 HQs.
  Map().SetTile(0, TileTurret);        // a turret placed
  Map().SetTile(34, TileFreeConcrete);  // a repair kit used
  objectManager.hqList[0].destroyed = 1;
  objectManager.hqList.push_back(EditorObject(15, 64, 64, 100));
  objectManager.props32[0].health = 0.0f;
  ASSERT_TRUE(Map().LoadMap("fixture.map", nullptr));
  ExpectFixtureLoaded();
  EXPECT_TRUE(SameObjects(objectManager.savedHqList, saved));
}

TEST(TileMap, DamagedMapsAreRefusedAndNothingChanges) {
  const std::string good = FixtureMapBytes();
  // 1024 tiles of 36 bytes (type, then four corners) make 36864. Each object list is a 4-byte
  // count and 36 bytes a record, which puts the counts at 36864, 37012 and 37052 and the regions
  // at 37128, with 32 bytes each.
  const size_t count128At = 36864;
  const size_t count64At = count128At + 4 + 36 * 4;
  const size_t count32At = count64At + 4 + 36;
  const size_t regionsAt = count32At + 4 + 36 * 2;
  // The offsets above assume 4 + 1 + 2 = 7 objects. If the fixture changes, this stops the test
  // before the damages hit the wrong fields.
  ASSERT_EQ(good.size(), 44044u + 36 * 7);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Damage {
    const char* what;
    std::function<void(std::string&)> apply;
  };
  // Each entry breaks one rule in an otherwise good file. The counts also probe overflow:
  // 0x80000000 * 36 is 0 in 32 bits, so a size check done in 32 bits would let it pass. One record
  // too many in class 32 takes 36 bytes from the regions and leaves the end short.
  const Damage damages[] = {
      {"empty file", [](std::string& b) { b.clear(); }},
      {"cut inside the tiles", [](std::string& b) { b.resize(1000); }},
      {"cut before a count", [&](std::string& b) { b.resize(count64At + 2); }},
      {"cut inside the class-32 records", [&](std::string& b) { b.resize(count32At + 40); }},
      {"cut inside the regions", [&](std::string& b) { b.resize(regionsAt + 100); }},
      {"one minimap byte short", [](std::string& b) { b.pop_back(); }},
      {"count128 0xFFFFFFFF", [&](std::string& b) { SetU32(b, count128At, 0xFFFFFFFFu); }},
      {"count32 one too many", [&](std::string& b) { SetU32(b, count32At, 3); }},
      {"count64 0x80000000", [&](std::string& b) { SetU32(b, count64At, 0x80000000u); }},
      {"link 128", [&](std::string& b) { SetU32(b, regionsAt + 32 * 1 + 20, 128); }},
      {"link 200 in a free slot", [&](std::string& b) { SetU32(b, regionsAt + 32 * 5 + 28, 200); }},
      {"link -3", [&](std::string& b) { SetU32(b, regionsAt + 16, uint32_t(-3)); }},
      {"tile type 256", [](std::string& b) { SetU32(b, 36 * 7, 256); }},
      {"tile corner NaN", [&](std::string& b) { SetF32(b, 36 * 7 + 12, nan); }},
      {"object type 16", [&](std::string& b) { SetU32(b, count64At + 4 + 4, 16); }},
      {"object position NaN", [&](std::string& b) { SetF32(b, count32At + 4 + 36 + 24, nan); }},
      {"object health infinite", [&](std::string& b) { SetF32(b, count128At + 4 + 32, inf); }},
      {"region corner infinite", [&](std::string& b) { SetF32(b, regionsAt + 32 * 127 + 8, -inf); }},
  };

  GameWorld world("tilemap-damaged");
  WriteMapFiles("fixture.map", good, "maps.dp3");
  ASSERT_TRUE(Map().LoadMap("fixture.map", nullptr));
  // A good load does not set this value, so the comparison also notices a refused load that resets
  // the strikes. It must come before the snapshot.
  Map().strikeStock[2] = 3;
  const CTileMap before = Map();
  // The texture corners live outside CTileMap, 4 for each of 1024 tiles, and need a snapshot of
  // their own.
  const std::vector<CVector2> texBefore(tileTexCoords, tileTexCoords + 4096);

  auto expectRefused = [&](const char* file, const char* pack) {
    const size_t logBefore = world.GameLog().size();
    EXPECT_FALSE(Map().LoadMap(file, pack));
    // Even damage in the regions or the minimap must be reported before "Resetting objects..."
    // appears: the whole file is checked before any state is touched.
    EXPECT_EQ(world.GameLog().substr(logBefore),
              std::string("Loading a map...") + file + "\n  Reading tiles...\nError: Cannot find tilemap '" + file +
                  "'!\n");
    EXPECT_EQ(std::memcmp(&Map(), &before, sizeof before), 0);
    EXPECT_TRUE(std::equal(texBefore.begin(), texBefore.end(), tileTexCoords));
    ExpectFixtureLoaded();
  };
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.what);
    // Starts from the good bytes each time, so damages do not add up.
    std::string bytes = good;
    d.apply(bytes);
    WriteFileBytes("bad.map", bytes);
    expectRefused("bad.map", nullptr);
  }
  {
    SCOPED_TRACE("missing file on disk");
    expectRefused("nothing.map", nullptr);
  }
  {
    SCOPED_TRACE("missing file in the pack");
    expectRefused("nothing.map", "maps.dp3");
  }
  {
    SCOPED_TRACE("missing pack");
    // fixture.map does exist on disk here, so this also shows that a load from a pack does not
    // fall back to the disk.
    expectRefused("fixture.map", "nothing.dp3");
  }
}

TEST(TileMap, EveryLinkFromMinusTwoTo127AndTrailingBytesLoad) {
  std::string bytes = FixtureMapBytes();
  // Same layout as in the damage test, 37128. Offsets 20, 24 and 28 in a region are links 1 to 3;
  // link 0 keeps the fixture's 1.
  const size_t regionsAt = 36864 + 4 + 36 * 4 + 4 + 36 + 4 + 36 * 2;
  SetU32(bytes, regionsAt + 32 * 0 + 20, uint32_t(-2));
  SetU32(bytes, regionsAt + 32 * 0 + 24, 127);
  SetU32(bytes, regionsAt + 32 * 0 + 28, uint32_t(-1));
  // Extra bytes at the end are accepted, whereas a single missing byte is refused.
  bytes += "trailing";
  GameWorld world("tilemap-links");
  WriteMapFiles("links.map", bytes, nullptr);
  ASSERT_TRUE(Map().LoadMap("links.map", nullptr));
  EXPECT_EQ(Map().regions[0].links[0], 1);
  EXPECT_EQ(Map().regions[0].links[1], -2);
  EXPECT_EQ(Map().regions[0].links[2], 127);
  EXPECT_EQ(Map().regions[0].links[3], -1);
}

// The index is column + 32 * row with 64 units a tile: (63.9, 64) is column 0, row 1, so 32.
// Truncation turns -10 / 64 into column 0, where rounding down would give -1.
TEST(TileMap, TileIndexTruncatesTowardZeroAndCentres) {
  struct Case {
    float x, y;
    int index;
  };
  // (2050, 100) is off the map yet gives tile 64: callers test the range first.
  for (const Case& c : {Case{63.9f, 64.0f, 32}, Case{-10.0f, 5.0f, 0}, Case{0.0f, 0.0f, 0}, Case{64.0f, 0.0f, 1},
                        Case{2047.9f, 2047.9f, 1023}, Case{2050.0f, 100.0f, 64}}) {
    EXPECT_EQ(CTileMap::TileIndexAt(c.x, c.y), c.index) << c.x << ", " << c.y;
  }
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Coordinates that fit no int must still give an index outside the map, so that a later range
  // check on the index catches them.
  const int offMap = CTileMap::TileIndexAt(nan, 1e30f);
  EXPECT_TRUE(offMap < 0 || offMap > 1023);
  struct Point {
    float x, y;
    bool onMap;
  };
  // The map is half open, from 0 up to but not including 2048 on both axes, and NaN is off it.
  // Whatever passes OnMap must give an index from 0 to 1023.
  for (const Point& p : {Point{0, 0, true}, Point{2047.99f, 2047.99f, true}, Point{2048, 5, false},
                         Point{5, 2048, false}, Point{-0.01f, 5, false}, Point{2050, 100, false}, Point{nan, 5, false},
                         Point{5, nan, false}}) {
    EXPECT_EQ(CTileMap::OnMap(p.x, p.y), p.onMap) << p.x << ", " << p.y;
    if (p.onMap) {
      EXPECT_TRUE(CTileMap::TileIndexAt(p.x, p.y) >= 0 && CTileMap::TileIndexAt(p.x, p.y) <= 1023);
    }
  }
  // Tile 33 is column 1, row 1, so its centre is 64 + 32 = 96 on both axes.
  EXPECT_TRUE(CTileMap::TileCenter(33) == CVector2(96, 96));
  EXPECT_TRUE(CTileMap::TileCenter(0) == CVector2(32, 32));
  EXPECT_TRUE(CTileMap::TileCenter(1023) == CVector2(2016, 2016));
}

TEST(TileMap, SetTileGivesTheUnrotatedCellInTheGameCornerOrder) {
  GameWorld world("tilemap-settile");
  NewMapDocument();
  for (unsigned int type : {0u, 53u, 112u, 255u}) {
    SCOPED_TRACE(type);
    SetMapTile(7, type);
    Map().SetTile(7, type);
    EXPECT_EQ(Map().type[7], type);
    // Tile 7 owns the four corners from 4 * 7 = 28.
    const CVector2* game = tileTexCoords + 28;
    const CVector2* editor = g_tiles[7].tex;  // TL, TR, BL, BR
    EXPECT_TRUE(game[0] == editor[0] && game[1] == editor[2] && game[2] == editor[3] && game[3] == editor[1]);
  }
  // The v axis runs upwards, so the top of row 15 is 1 - 15/16 = 1/16. This relies on 255 being
  // the last type of the loop.
  EXPECT_TRUE(tileTexCoords[28] == CVector2(15.0f / 16, 1.0f / 16)) << "type 255: column 15, top of row 15";
  Map().SetTile(1024, 5);  // past the map: ignored
}

TEST(TileMap, ResetFreesEveryRegionAndTheStrikesOnly) {
  GameWorld world("tilemap-reset");
  WriteMapFiles("fixture.map", FixtureMapBytes(), nullptr);
  ASSERT_TRUE(Map().LoadMap("fixture.map", nullptr));
  // Nonzero stocks, so that the zeros after Reset prove something.
  for (int i = 0; i < 4; ++i) Map().strikeStock[i] = i + 1;
  Map().Reset();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Map().strikeStock[i], 0);
  for (int r = 0; r < 128; ++r) {
    // A link of -2 marks a free slot, while -1 is an unused link in a used one. The corners and
    // the tiles must survive the reset.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Map().regions[r].links[k], -2);
    EXPECT_TRUE(Map().regions[r].topLeft == g_regions[r].topLeft && Map().regions[r].bottomRight == g_regions[r].bottomRight);
  }
  EXPECT_EQ(Map().type[0], 112u);
}

TEST(TileMap, TileTypesWithAMeaning) {
  for (uint32_t type = 0; type < 256; ++type) {
    // All 256 types are tried, so giving a meaning to one more type in either function fails here
    // until this list follows.
    const bool damaged = type == 1 || type == 17 || type == 33;
    const bool special = damaged || type == 80 || type == 96 || type == 112 || type == 128;
    EXPECT_EQ(IsDamagedConcrete(type), damaged) << type;
    EXPECT_EQ(TakesMine(type), !special) << type;
  }
}
