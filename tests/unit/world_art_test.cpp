// World art: compiled terrain borders join without seams, and every image has the size and cells its reader takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "DataGen.h"
#include "MapCompile.h"
#include "WorldArt.h"

namespace {

struct CaptureSink : GenSink {
  std::map<std::string, GenImage> images;
  std::map<std::string, GenImage> previews;
  void AddImage(GenPack, const std::string& name, const GenImage& image, bool) override { images[name] = image; }
  void AddSound(GenPack, const std::string&, const GenSound&) override {}
  void AddBytes(GenPack, const std::string&, const std::string&) override {}
  void AddPreview(const std::string& title, const GenImage& image) override { previews[title] = image; }
};

int PixelDiff(const GenImage& img, int x0, int y0, int x1, int y1) {
  const uint8_t* a = img.At(x0, y0);
  const uint8_t* b = img.At(x1, y1);
  return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

bool PowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }

// Where a sprite's first cell puts its pixels of one kind: their centroid less the cell's centre, in cell sides.
// kind 0: every opaque pixel, measured from the centre of their bounding box instead (a thin nose or barrel
// stretches the box forward of the body's mass); 1: cockpit glass (blue); 2: exhaust glow (hot yellow);
// 3: every opaque pixel (a streak fading behind its head).
struct Offset {
  float x = 0, y = 0;
  int pixels = 0;
};
Offset FeatureOffset(const GenImage& img, int cells, int kind) {
  const int w = img.width / cells, h = img.height;
  double sx = 0, sy = 0;
  int n = 0, x0 = w, x1 = -1, y0 = h, y1 = -1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint8_t* p = img.At(x, y);
      if (p[3] < 128) continue;
      const bool glass = p[2] > p[0] + 30 && p[2] > p[1] + 10;
      const bool hot = p[0] > 230 && p[1] > 170 && p[2] < 200;
      if ((kind == 1 && !glass) || (kind == 2 && !hot)) continue;
      sx += x + 0.5;
      sy += y + 0.5;
      ++n;
      x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
  Offset o;
  o.pixels = n;
  if (n == 0) return o;
  const double cx = kind == 0 ? (x0 + x1 + 1) * 0.5 : w * 0.5, cy = kind == 0 ? (y0 + y1 + 1) * 0.5 : h * 0.5;
  o.x = float((sx / n - cx) / w);
  o.y = float((sy / n - cy) / h);
  return o;
}

// The strips of the sprites the game turns: every enemy and turret, by file name.
std::map<std::string, GenImage> EnemyAndTurretStrips() {
  CaptureSink sink;
  WaMakeEnemies(sink);
  WaMakeTurrets(sink);
  return sink.images;
}

}  // namespace

// Every tile border of the compiled patches (block, single tile, diagonal, L) must change no more from one
// side to the other than the picture changes between neighbouring pixels on either side of it.
TEST(WorldArt, CompiledBorderPatchesShowNoSeam) {
  CaptureSink sink;
  WaMakeTiles(sink);
  int patches = 0;
  for (const auto& [title, img] : sink.previews) {
    if (title.rfind("Tiles pass", 0) != 0) continue;
    ++patches;
    ASSERT_EQ(img.width % 64, 0);
    ASSERT_EQ(img.height % 64, 0);
    for (int vertical = 0; vertical < 2; ++vertical) {
      const int lines = (vertical ? img.width : img.height) / 64;
      const int segments = (vertical ? img.height : img.width) / 64;
      for (int k = 1; k < lines; ++k) {
        for (int s = 0; s < segments; ++s) {
          long across = 0, inside = 0;
          for (int i = s * 64; i < s * 64 + 64; ++i) {
            const int b = k * 64;
            if (vertical) {
              across += PixelDiff(img, b - 1, i, b, i);
              inside += PixelDiff(img, b - 2, i, b - 1, i) + PixelDiff(img, b, i, b + 1, i);
            } else {
              across += PixelDiff(img, i, b - 1, i, b);
              inside += PixelDiff(img, i, b - 2, i, b - 1) + PixelDiff(img, i, b, i, b + 1);
            }
          }
          EXPECT_LE(across, inside + 64 * 6) << title << (vertical ? " column " : " row ") << k << " segment " << s;
        }
      }
    }
  }
  EXPECT_EQ(patches, 23);
}

// The seam test sees every border piece: on the patches of each pass the editor's compile lays all seven cells
// of the family, and all of them inside the part of the map that the sheet shows.
TEST(WorldArt, PatchesShowEveryPieceOfEveryFamily) {
  for (int p = 0; p < kCompilePassCount; ++p) {
    SCOPED_TRACE("pass " + std::to_string(p + 1));
    const CompilePass& pass = kCompilePasses[p];
    const std::vector<CMapTile> map = WaCompiledPatches(p);
    ASSERT_EQ(map.size(), 1024u);
    std::set<uint32_t> shown;
    for (int i = 0; i < 1024; ++i) {
      const int x = i % 32, y = i / 32;
      if (x >= kPatchLeft && x < kPatchLeft + kPatchWidth && y >= kPatchTop && y < kPatchTop + kPatchHeight)
        shown.insert(map[i].type);
      else
        EXPECT_EQ(map[i].type, pass.b) << "tile " << i << " changed outside the sheet's view";
    }
    for (uint32_t piece : {0u, 2u, 3u, 16u, 17u, 18u, 20u}) EXPECT_TRUE(shown.count(pass.c + piece)) << "C+" << piece;
  }
}

// Sizes, strips and sheets as the game's managers cut them: frames side by side in square cells.
TEST(WorldArt, ImagesHaveTheCellsTheirReadersCut) {
  CaptureSink sink;
  MakeWorldArt(sink);
  struct Expect {
    std::string name;
    int cells;  // square cells side by side; 0 = any power-of-two picture
  };
  std::vector<Expect> expected = {
      {"Tiles.dds", 1},         {"Objects128.dds", 1},    {"Objects64.dds", 1},      {"Objects32.dds", 1},
      {"Water1.bmp", 1},        {"Water2.bmp", 1},        {"WaterImage.jpg", 1},     {"Detail.jpg", 1},
      {"Bullet001.tga", 0},     {"Bullet002.tga", 0},     {"Bullet003.tga", 0},      {"Bullet004.tga", 0},
      {"Bullet005.tga", 0},     {"Bullet006.tga", 0},     {"Bullet007.tga", 0},      {"Bullet008.tga", 0},
      {"Bullet009.dds", 32},    {"explMine.tga", 1},      {"explMineBig.tga", 1},    {"Effect001.dds", 16},
      {"Effect002.dds", 32},    {"Effect003.dds", 16},    {"Effect004.dds", 16},     {"Effect005.dds", 16},
      {"Effect006.dds", 16},    {"Effect007.dds", 16},    {"Effect008.dds", 32},     {"Particle001.tga", 16},
      {"Particle002.tga", 8},   {"Particle003.tga", 1},   {"Particle004.tga", 1},    {"skyRain.tga", 1},
      {"skySnow.tga", 1},       {"skyFog.tga", 1},        {"FriendlyPlane001.tga", 1}, {"Shield.tga", 1}};
  const char* enemies[24] = {"civilian", "solim", "solir", "solis", "solib", "solik", "jeep", "tank",
                             "htank", "spider", "truck", "truckn", "orgel", "shielder", "drone", "plane",
                             "planek", "ljet", "hjet", "speedboat", "battleship", "carrier", "heli", "stank"};
  const int frames[24] = {8, 8, 8, 8, 8, 8, 2, 2, 2, 8, 2, 2, 2, 2, 8, 1, 1, 1, 1, 2, 1, 1, 8, 2};
  for (int t = 0; t < 24; ++t) expected.push_back({std::string("Enemy_") + enemies[t] + ".tga", frames[t]});
  for (int t = 1; t <= 13; ++t) expected.push_back({"Turret" + std::to_string(t) + ".tga", 4});

  EXPECT_EQ(sink.images.size(), expected.size());
  for (const Expect& e : expected) {
    auto it = sink.images.find(e.name);
    ASSERT_NE(it, sink.images.end()) << e.name;
    const GenImage& img = it->second;
    EXPECT_TRUE(PowerOfTwo(img.width) && PowerOfTwo(img.height)) << e.name;
    if (e.cells > 0) {
      EXPECT_EQ(img.width, img.height * e.cells) << e.name;
    }
  }
  // Water shows the layer beneath through the atlas; land and concrete are solid.
  const GenImage& atlas = sink.images["Tiles.dds"];
  auto alphaAtCell = [&](int type) { return atlas.At((type % 16) * 64 + 32, (type / 16) * 64 + 32)[3]; };
  EXPECT_EQ(alphaAtCell(128), 0);
  for (int solid : {160, 224, 208, 240, 144, 176, 192, 2, 3, 112, 96, 80, 1, 17, 33})
    EXPECT_EQ(alphaAtCell(solid), 255) << solid;
}

// Enemies face the image's top edge at heading 0, turrets and shots its bottom edge, the strike planes
// (drawn upright, flying to the right) its right edge. A sprite shows its front by a thin nose or barrel
// ahead of its mass, by cockpit glass ahead of the middle, by its exhaust glow behind the middle, or as a
// streak by its opaque head ahead of the middle.
TEST(WorldArt, SpritesFaceTheEdgeTheirDrawingTurnsForward) {
  CaptureSink sink;
  MakeWorldArt(sink);
  struct Case {
    const char* name;
    int cells;
    float fx, fy;  // forward in image coordinates (y down)
    int kind;      // as FeatureOffset
    float least;   // how far ahead (negative: behind) the feature must lie, in cell sides
  } cases[] = {
      {"Enemy_tank.tga", 2, 0, -1, 0, 0.02f},     {"Enemy_htank.tga", 2, 0, -1, 0, 0.02f},
      {"Enemy_battleship.tga", 1, 0, -1, 0, 0.02f}, {"Enemy_speedboat.tga", 2, 0, -1, 0, 0.02f},
      {"Enemy_solir.tga", 8, 0, -1, 0, 0.02f},    {"Enemy_spider.tga", 8, 0, -1, 0, 0.02f},
      {"Enemy_plane.tga", 1, 0, -1, 1, 0.1f},     {"Enemy_ljet.tga", 1, 0, -1, 1, 0.1f},
      {"Enemy_heli.tga", 8, 0, -1, 1, 0.1f},      {"Turret1.tga", 4, 0, 1, 0, 0.02f},
      {"Turret5.tga", 4, 0, 1, 0, 0.02f},         {"Turret13.tga", 4, 0, 1, 0, 0.02f},
      {"Bullet005.tga", 1, 0, 1, 2, -0.1f},       {"Bullet008.tga", 1, 0, 1, 2, -0.1f},
      {"Bullet001.tga", 1, 0, 1, 3, 0.1f},        {"Bullet007.tga", 1, 0, 1, 3, 0.1f},
      {"FriendlyPlane001.tga", 1, 1, 0, 1, 0.1f}};
  for (const Case& c : cases) {
    ASSERT_TRUE(sink.images.count(c.name)) << c.name;
    const Offset o = FeatureOffset(sink.images[c.name], c.cells, c.kind);
    ASSERT_GT(o.pixels, 0) << c.name;
    const float ahead = o.x * c.fx + o.y * c.fy;
    if (c.kind == 0) EXPECT_LE(ahead, -c.least) << c.name << ": the body's mass must lie behind a forward nose";
    else if (c.least > 0) EXPECT_GE(ahead, c.least) << c.name;
    else EXPECT_LE(ahead, c.least) << c.name;
  }
}

// An effect or particle strip is cut into square cells and the record is removed right after its last cell:
// no cell may show its square (alpha along its border), and the last cell has almost faded out.
TEST(WorldArt, EffectStripsStayInsideTheirCellsAndFadeOut) {
  CaptureSink sink;
  WaMakeShots(sink);
  WaMakeEffects(sink);
  for (const char* name : {"Effect001.dds", "Effect002.dds", "Effect003.dds", "Effect004.dds", "Effect005.dds",
                           "Effect006.dds", "Effect007.dds", "Effect008.dds", "Particle001.tga", "Particle002.tga",
                           "Bullet009.dds"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(sink.images.count(name));
    const GenImage& img = sink.images[name];
    const int side = img.height, cells = img.width / side;
    int lastCell = 0;
    for (int c = 0; c < cells; ++c) {
      int border = 0;
      for (int i = 0; i < side; ++i) {
        border = std::max({border, int(img.At(c * side, i)[3]), int(img.At(c * side + side - 1, i)[3]),
                           int(img.At(c * side + i, 0)[3]), int(img.At(c * side + i, side - 1)[3])});
        if (c == cells - 1)
          for (int j = 0; j < side; ++j) lastCell = std::max(lastCell, int(img.At(c * side + i, j)[3]));
      }
      EXPECT_LE(border, 12) << "cell " << c;
    }
    EXPECT_LE(lastCell, 64);
  }
}

// The game draws exactly one cell of a strip, so a muzzle flash, barrel or rotor blade that runs past the
// cell's edge is cut off: every enemy and turret cell keeps its outer ring (a 32nd of its side) almost clear.
TEST(WorldArt, SpriteCellsStayClearOfTheirEdges) {
  for (const auto& [name, img] : EnemyAndTurretStrips()) {
    const int side = img.height, cells = img.width / side, ring = std::max(1, side / 32);
    for (int c = 0; c < cells; ++c) {
      int edge = 0;
      for (int i = 0; i < side; ++i)
        for (int d = 0; d < ring; ++d)
          edge = std::max({edge, int(img.At(c * side + d, i)[3]), int(img.At(c * side + side - 1 - d, i)[3]),
                           int(img.At(c * side + i, d)[3]), int(img.At(c * side + i, side - 1 - d)[3])});
      EXPECT_LE(edge, 12) << name << " cell " << c;
    }
  }
}

// A firing frame must read as firing: it differs clearly from the frame beside it. Walkers fire in frame 0,
// two-frame vehicles in frame 1, turrets in cell 1 after the idle cell 0.
TEST(WorldArt, FiringFramesShowTheirShot) {
  for (const auto& [name, img] : EnemyAndTurretStrips()) {
    const int side = img.height, cells = img.width / side;
    if (cells == 1 || name == "Enemy_civilian.tga") continue;  // one picture only, or never fires
    const bool turret = name.rfind("Turret", 0) == 0;
    const int firing = turret || cells == 2 ? 1 : 0, resting = firing == 1 ? 0 : 1;
    int changed = 0;
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) {
        const uint8_t* a = img.At(firing * side + x, y);
        const uint8_t* b = img.At(resting * side + x, y);
        int d = 0;
        for (int k = 0; k < 4; ++k) d += std::abs(a[k] - b[k]);
        changed += d > 120;
      }
    EXPECT_GT(changed, side * side / 200) << name;
  }
}

// The game turns enemies and turrets, so their shadow must not lean one way (a drop shadow to the lower right
// would point up and left on a turret aiming up): across the cells of a strip, the translucent black of the
// shadow stays centred under the solid pixels from left to right.
TEST(WorldArt, TurnedSpritesCastNoLeaningShadow) {
  for (const auto& [name, img] : EnemyAndTurretStrips()) {
    const int side = img.height, cells = img.width / side;
    double lean = 0;
    for (int c = 0; c < cells; ++c) {
      double solidX = 0, solid = 0, shadowX = 0, shadow = 0;
      for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
          const uint8_t* p = img.At(c * side + x, y);
          if (p[3] >= 200) {
            solidX += x;
            solid += 1;
          } else if (p[3] >= 10 && std::max({p[0], p[1], p[2]}) <= 40) {
            shadowX += double(x) * p[3];
            shadow += p[3];
          }
        }
      ASSERT_GT(solid, 0) << name;
      ASSERT_GT(shadow, 0) << name << ": no shadow at all";
      lean += (shadowX / shadow - solidX / solid) / side;
    }
    EXPECT_LT(std::fabs(lean / cells), 0.02) << name;
  }
}

// The shop places the decoy as cell 15 of the 64 sheet mirrored left to right and shows cell 14 once it is
// hit: cell 14 must be the damaged form of the mirrored cell 15, or the decoy flips over at its first hit.
TEST(WorldArt, DamagedDecoyFacesLikeThePlacedOne) {
  CaptureSink sink;
  WaMakeObjects(sink);
  const GenImage& sheet = sink.images["Objects64.dds"];
  ASSERT_EQ(sheet.width, 256);
  auto cell = [&](int k, int x, int y) { return sheet.At((k % 4) * 64 + x, (k / 4) * 64 + y); };
  long mirrored = 0, unmirrored = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      for (int c = 0; c < 4; ++c) {
        mirrored += std::abs(cell(14, x, y)[c] - cell(15, 63 - x, y)[c]);
        unmirrored += std::abs(cell(14, x, y)[c] - cell(15, x, y)[c]);
      }
  EXPECT_LT(mirrored * 3, unmirrored * 2);
}
