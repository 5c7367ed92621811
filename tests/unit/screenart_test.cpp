// Screen art of the data generator: the names and sizes the game loads, alpha where it blends, relief maps.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "DataGen.h"
#include "ScreenArt.h"
#include "TestSupport.h"
#include "WorldArt.h"

namespace {

struct Recorded {
  GenImage image;
  bool alpha;
  GenPack pack;
};

class RecordingSink : public GenSink {
 public:
  std::map<std::string, Recorded> images;
  std::vector<std::string> duplicates;

  void AddImage(GenPack pack, const std::string& name, const GenImage& image, bool alpha) override {
    if (!images.emplace(name, Recorded{image, alpha, pack}).second) duplicates.push_back(name);
  }
  void AddSound(GenPack, const std::string&, const GenSound&) override {}
  void AddBytes(GenPack, const std::string&, const std::string&) override {}
  void AddPreview(const std::string&, const GenImage&) override {}
};

bool PowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }

// Every screen image the game loads from the graphics pack.
std::set<std::string> ExpectedNames() {
  std::set<std::string> names = {
      "StatBarE.bmp",  "StatBarF.bmp",      "HQHealthBarLow.bmp", "HQHealthBarUp.bmp", "CheckOn.tga",
      "CheckOff.tga",  "Loader0.jpg",       "Loader1.jpg",        "CrossHair001.tga",  "CrossHair002.tga",
      "Minimap.jpg",   "flag_deu.dds",      "flag_eng.dds",       "MisDone.tga",       "MenuMainTitle.dds",
      "MinimapFrame.dds", "HowTo_eng.jpg",  "HowTo_ger.jpg",      "GlowBox.tga",       "Results.dds",
      "MapPoint.tga",  "ShopIcnSell.bmp"};
  for (const char* bg : {"BG_Veteran", "BG_Challenges", "TurretShopBG", "MenuMainBG", "GenericBG", "WorldBG"}) {
    names.insert(std::string(bg) + ".jpg");
    names.insert(std::string(bg) + "_bump.jpg");
  }
  for (int i = 1; i <= 4; ++i) {
    names.insert("RadioImg0" + std::to_string(i) + ".bmp");
    names.insert("ShopIcnAir00" + std::to_string(i) + ".bmp");
    names.insert("ShopIcnObj00" + std::to_string(i) + ".bmp");
  }
  for (int i = 1; i <= 13; ++i) names.insert("ShopIcn00" + std::to_string(i) + ".bmp");
  for (int i = 0; i < 8; ++i) names.insert("VetPrev00" + std::to_string(i) + ".dds");
  for (int i = 0; i < 6; ++i) names.insert("ChaPrev00" + std::to_string(i) + ".dds");
  return names;
}

int TransparentPixels(const GenImage& image) {
  int count = 0;
  for (size_t i = 3; i < image.rgba.size(); i += 4) count += image.rgba[i] < 16;
  return count;
}

}  // namespace

TEST(ScreenArt, MakesEveryScreenImageOnceWithTextureSizesAndAlpha) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "full-size painting is too slow under the sanitizers";
#endif
  RecordingSink sink;
  MakeScreenArt(sink, std::string(BK3_SOURCE_DIR) + "/content");
  EXPECT_TRUE(sink.duplicates.empty());
  std::set<std::string> made;
  for (const auto& [name, rec] : sink.images) made.insert(name);
  EXPECT_EQ(made, ExpectedNames());  // "ShopIcn0010.bmp", not "ShopIcn010.bmp"

  for (const auto& [name, rec] : sink.images) {
    SCOPED_TRACE(name);
    EXPECT_EQ(rec.pack, GenPack::Graphics);
    EXPECT_TRUE(PowerOfTwo(rec.image.width) && PowerOfTwo(rec.image.height));
    ASSERT_EQ(rec.image.rgba.size(), size_t(rec.image.width) * rec.image.height * 4);
    const std::string ext = name.substr(name.size() - 4);
    // Images the game blends carry real transparency; the others are opaque.
    const bool blended = ext == ".dds" ? name.find("Prev") == std::string::npos : ext == ".tga";
    EXPECT_EQ(rec.alpha, ext == ".tga" || ext == ".dds");
    if (blended)
      EXPECT_GT(TransparentPixels(rec.image), 0);
    else
      EXPECT_EQ(TransparentPixels(rec.image), 0);
  }
  EXPECT_EQ(sink.images["HowTo_eng.jpg"].image.height, 2048);
  EXPECT_NE(sink.images["HowTo_eng.jpg"].image.rgba, sink.images["HowTo_ger.jpg"].image.rgba);
  EXPECT_EQ(sink.images["CrossHair002.tga"].image.width, 32);

  // Each relief map is a unit normal map of its picture's size with real relief in it.
  for (const char* bg : {"BG_Veteran", "BG_Challenges", "TurretShopBG", "MenuMainBG", "GenericBG", "WorldBG"}) {
    SCOPED_TRACE(bg);
    const GenImage& picture = sink.images[std::string(bg) + ".jpg"].image;
    const GenImage& bump = sink.images[std::string(bg) + "_bump.jpg"].image;
    ASSERT_EQ(bump.width, picture.width);
    ASSERT_EQ(bump.height, picture.height);
    int tilted = 0, bad = 0;
    for (size_t i = 0; i < bump.rgba.size(); i += 4) {
      const double x = bump.rgba[i] / 127.5 - 1, y = bump.rgba[i + 1] / 127.5 - 1, z = bump.rgba[i + 2] / 127.5 - 1;
      bad += std::fabs(std::sqrt(x * x + y * y + z * z) - 1.0) > 0.03 || z <= 0;
      tilted += z < 0.95;
    }
    EXPECT_EQ(bad, 0);
    EXPECT_GT(tilted, bump.width * bump.height / 100);
  }
}

// A mission preview is its operation's own map: water in the top half, grass below, an HQ, and the
// one region the waves start from marked; each tile is 4 x 4 pixels.
TEST(ScreenArtPreviews, DrawTheOperationsMapWithItsHqAndWhereTheWavesStart) {
  ScratchDir dir("previews");
  std::filesystem::create_directories(dir.Path("extra"));
  std::filesystem::create_directories(dir.Path("maps"));
  std::string grid = "grid\n";
  for (int row = 0; row < 32; ++row) grid += std::string(32, row < 16 ? '~' : '.') + "\n";
  WriteFileBytes(dir.Path("maps/Half.bkmap"), grid + "end\nhq 24 24\nregion spare 1 1 3 3\nregion gate 8 20 12 24\n");
  const std::string mission = "mission 0\ntitle\n en T\ndesc1\n en D\ndesc2\n en D\ncash 100\n";
  WriteFileBytes(dir.Path("extra/Op.bkop"),
                 "languages en\nmissions 1\nmap Half\n" + mission + "spawn solim gate 0 100 5\n");
  WriteFileBytes(dir.Path("extra/Lost.bkop"), "languages en\nmissions 1\nmap Nowhere\n" + mission);
  const GenImage atlas = WaTileAtlas(), water = WaWaterBase();

  GenImage preview;
  std::string error;
  ASSERT_TRUE(screenart::MissionPreview(dir.path, "Op", atlas, water, &preview, &error)) << error;
  ASSERT_EQ(preview.width, 128);
  ASSERT_EQ(preview.height, 128);
  auto near = [&](int x, int y, uint32_t rgb) {
    const uint8_t* p = preview.At(x, y);
    for (int c = 0; c < 3; ++c)
      if (std::abs(int(p[c]) - int((rgb >> (16 - 8 * c)) & 255)) > 24) return false;
    return true;
  };
  const uint8_t* sea = preview.At(64, 24);
  const uint8_t* grass = preview.At(64, 112);
  EXPECT_TRUE(sea[2] > sea[0] + 40 && sea[2] > sea[1]) << "water in the top half";
  EXPECT_TRUE(grass[1] > grass[0] && grass[1] > grass[2]) << "grass below";
  EXPECT_TRUE(near(96, 96, screenart::kHqHeart)) << "the HQ at tile corner (24, 24)";
  EXPECT_TRUE(near(96 - 4, 96 + 3, screenart::kHqMark));
  EXPECT_TRUE(near(32, 88, screenart::kSpawnMark)) << "the left side of the region the waves start in";
  EXPECT_FALSE(near(4, 4, screenart::kSpawnMark)) << "a region no wave starts in is not marked";
  EXPECT_FALSE(near(16, 64, screenart::kSpawnMark));

  EXPECT_FALSE(screenart::MissionPreview(dir.path, "Lost", atlas, water, &preview, &error));
  EXPECT_NE(error.find("maps/Nowhere.bkmap"), std::string::npos) << error;
  EXPECT_FALSE(screenart::MissionPreview(dir.path, "Missing", atlas, water, &preview, &error));
  EXPECT_NE(error.find("extra/Missing.bkop"), std::string::npos) << error;
}

TEST(ScreenArt, TwoRunsPaintTheSameBytes) {
  RecordingSink first, second;
  screenart::MakeShopIcons(first);
  screenart::MakePortraits(first);
  screenart::MakeShopIcons(second);
  screenart::MakePortraits(second);
  ASSERT_EQ(first.images.size(), 26u);
  for (const auto& [name, rec] : first.images) EXPECT_EQ(rec.image.rgba, second.images[name].image.rgba) << name;
}

// The shader lights with green pointing to the image top, while rows grow downwards.
TEST(ScreenArtNormalMap, TiltsTowardsTheSlope) {
  struct Case {
    const char* what;
    float dx, dy;    // height step per pixel to the right and downwards
    int r, g;        // expected sign of (channel - 128): -1, 0, +1
  } cases[] = {
      {"flat", 0, 0, 0, 0},
      {"rising to the right faces left", 0.05f, 0, -1, 0},
      {"rising downwards faces up", 0, 0.05f, 0, 1},
      {"rising upwards faces down", 0, -0.05f, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<float> height(16 * 16);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) height[y * 16 + x] = 0.5f + c.dx * x + c.dy * y;
    const GenImage map = screenart::NormalMap(height, 16, 16, 8.0f);
    const uint8_t* p = map.At(8, 8);
    auto sign = [](int v) { return v > 1 ? 1 : v < -1 ? -1 : 0; };
    EXPECT_EQ(sign(p[0] - 128), c.r);
    EXPECT_EQ(sign(p[1] - 128), c.g);
    EXPECT_GT(p[2], 200);
    EXPECT_EQ(p[3], 255);
  }
}

// The game draws the aiming cross and the minimap frame with t = 0 at their top edge: they are stored
// upside down, so the cross's red mark shows at its upper right and the frame's "N" above the map.
TEST(ScreenArt, PicturesDrawnUpsideDownAreStoredFlipped) {
  RecordingSink sink;
  screenart::MakeHudPieces(sink);
  struct Case {
    const char* name;
    bool (*marked)(const uint8_t* p);
    bool right;  // the mark also lies in the right half
  } cases[] = {
      {"CrossHair001.tga", [](const uint8_t* p) { return p[3] > 128 && p[0] > 180 && p[1] < 140; }, true},
      {"MinimapFrame.dds", [](const uint8_t* p) { return p[3] > 128 && p[0] > 180 && p[2] + 40 < p[0]; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const GenImage& image = sink.images[c.name].image;
    ASSERT_GT(image.width, 0);
    long below = 0, above = 0, rightHalf = 0, marked = 0;
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x) {
        if (!c.marked(image.At(x, y))) continue;
        ++marked;
        (y >= image.height / 2 ? below : above) += 1;
        rightHalf += x >= image.width / 2;
      }
    ASSERT_GT(marked, 0);
    EXPECT_GT(below, 4 * above) << "stored in the lower half, shown in the upper";
    if (c.right) {
      EXPECT_GT(rightHalf, marked * 3 / 4);
    }
  }
}

// The main menu stretches the 1024 x 256 title over 300 rows: lettered squeezed by 256/300, its "3" stretched
// back must have the height of a "3" lettered at full size, and keep its width.
TEST(ScreenArt, TitleIsLetteredForItsStretchedDrawing) {
  RecordingSink sink;
  screenart::MakeMenuPieces(sink);
  const GenImage& title = sink.images["MenuMainTitle.dds"].image;
  ASSERT_EQ(title.width, 1024);
  ASSERT_EQ(title.height, 256);
  screenart::ArtCanvas canvas(1024, 300);
  screenart::MetalText(canvas.cr, "3", 512, 200, 150, 7, 1);
  const GenImage upright = canvas.Image();
  // Size of the rightmost run of inked columns: the "3" with its rim and shadow.
  auto lastGlyph = [](const GenImage& img, int* width, int* height) {
    int right = -1, left = -1, top = img.height, bottom = -1;
    for (int x = img.width - 1; x >= 0; --x) {
      bool ink = false;
      for (int y = 0; y < img.height; ++y)
        if (img.At(x, y)[3] > 128) {
          ink = true;
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
      if (ink && right < 0) right = x;
      if (!ink && right >= 0) break;
      if (ink) left = x;
    }
    *width = right - left + 1;
    *height = bottom - top + 1;
  };
  int w = 0, h = 0, uprightW = 0, uprightH = 0;
  lastGlyph(title, &w, &h);
  lastGlyph(upright, &uprightW, &uprightH);
  ASSERT_GT(uprightH, 50);
  EXPECT_NEAR(w, uprightW, 3);
  EXPECT_NEAR(h * 300.0 / 256.0, uprightH, uprightH * 0.03);
}
