// Campaign packs for the end-to-end runs of the menus.
#include "MenusCampaign.h"

#include <cairo.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <fstream>

#include "BuildConfig.h"
#include "DataGen.h"
#include "FrameDriver.h"
#include "GenWriters.h"
#include "MapDocument.h"
#include "MapFile.h"
#include "MapRecords.h"
#include "PackFiles.h"
#include "TileCells.h"
#include "DaxInput.h"
#include "app/GameApp.h"
#include "screens/GameScreen.h"
#include "world/TileMap.h"
#include "world/TurretManager.h"
#include "screens/ScreenStates.h"
#include "world/Campaign.h"
#include "world/EffectManager.h"
#include "world/EnemyManager.h"
#include "world/ObjectManager.h"

// Builds campaign packs in memory, writes them into a driver's run folder, and steers the real
// game through its menus with mouse and key events. Operation texts, story scripts, a map made by
// the editor's code and pictures painted with cairo are collected as named files, and one helper
// writes them as a pack. The packs have to be in place before the game opens them, so a test
// writes them first and clicks afterwards. The steering functions share the game's globals: they
// queue input, run passes of the main loop and read screenState to see where the game has arrived.
// The entry tables here feed both sides, the index of the pack and the points a test clicks.
const char* const kMenusEntryFiles[5] = {"Intro.sty", "Bridge.op", "Convoy.sty", "Hill.op", "Coast.op"};
const int kMenusEntryPoints[5][2] = {{190, 560}, {330, 450}, {600, 430}, {690, 270}, {850, 430}};
const MenusRgb kMenusStoryMark = {40, 110, 200};
// Centre of the first story image: CampaignFiles places it at (256, 140) with a size of 512 x 256,
// so 256 + 512 / 2 = 512 and 140 + 256 / 2 = 268. Moving or resizing that image in the intro
// script means changing this point too.
const int kMenusStoryMarkPoint[2] = {512, 268};

namespace {

// A pack of the run folder's campaign folder. The folder links the build's packs, and the writer
// follows links: the link goes first, so the build's pack stays as it is.
bool WriteCampaignPack(FrameDriver& d, const std::string& pack, const PackFiles& files, const char* phrase) {
  // The result is ignored because the folder may already exist, as it does when a second pack is
  // written. A folder that really cannot be made shows up as a failed write below.
  mkdir(d.RunPath("data/MyCampagnes").c_str(), 0755);
  const std::string path = d.RunPath("data/MyCampagnes/" + pack);
  std::remove(path.c_str());
  std::string error;
  const bool ok = WritePackFiles(path, files, phrase, &error);
  if (!ok) std::fprintf(stderr, "menus campaign: %s\n", error.c_str());
  return ok;
}

// Both corners are included, and tiles are numbered row by row with 32 to a row: column 9, row 9
// is tile 9 * 32 + 9 = 297. There is no range check, so the corners must stay within 0 to 31.
void FillTiles(int c0, int r0, int c1, int r1, unsigned int type) {
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c) SetMapTile(unsigned(r * 32 + c), type);
}

// Grass with a river, a square of concrete around the HQ, and one road of two regions from the
// top-left corner to the HQ.
std::string BaseMapBytes() {
  // The map is built in the editor's global document, so a call discards whatever map was being
  // edited there before.
  NewMapDocument();
  FillTiles(20, 0, 23, 31, 128);
  CompileMap();
  // MenusStartMission looks for type 112 when it places a turret, so this square must stay.
  // Columns and rows 9 to 15 cover 576 to 1024 at 64 units a tile, which centres the square on the
  // HQ at (800, 800).
  FillTiles(9, 9, 15, 15, 112);
  g_objects128 = {NewMapObject(0, CVector2(800, 800), 100)};
  g_objects64 = {NewMapObject(9, CVector2(400, 1100), 60)};
  g_objects32 = {NewMapObject(5, CVector2(500, 500), 20), NewMapObject(6, CVector2(532, 500), 20)};
  // The two vectors are opposite corners and the list holds links to following regions, with -1
  // for an unused slot. Region 0 leads to region 1, which leads nowhere further and encloses the
  // HQ.
  g_regions[0] = {CVector2(100, 100), CVector2(300, 300), {1, -1, -1, -1}};
  g_regions[1] = {CVector2(700, 700), CVector2(900, 900), {-1, -1, -1, -1}};
  const std::vector<unsigned char> bytes = MapFileBytes();
  return std::string(bytes.begin(), bytes.end());
}

// A picture drawn with cairo, as a GenImage.
GenImage Paint(int w, int h, void (*paint)(cairo_t*, int, int)) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(s);
  paint(cr, w, h);
  cairo_destroy(cr);
  // Cairo may still hold pending drawing; the flush is required before the pixels are read
  // directly.
  cairo_surface_flush(s);
  GenImage image(w, h);
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // ARGB32 is a 32-bit word in the machine's byte order, so shifting finds the channels on any
      // machine, while rows must be stepped by the stride, which may exceed w * 4. Cairo's colours
      // are premultiplied by alpha; dropping alpha is right only because the painters first cover
      // the whole surface with an opaque ground.
      const uint32_t p = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
      uint8_t* o = image.At(x, y);
      o[0] = uint8_t(p >> 16);
      o[1] = uint8_t(p >> 8);
      o[2] = uint8_t(p);
      o[3] = 255;
    }
  cairo_surface_destroy(s);
  return image;
}

// A situation map: the river, the front line and the enemy's arrows; a blue HQ mark in the middle.
void PaintFront(cairo_t* cr, int w, int h) {
  cairo_set_source_rgb(cr, 0.42, 0.45, 0.30);
  cairo_paint(cr);
  cairo_set_source_rgba(cr, 0.2, 0.22, 0.14, 0.5);
  cairo_set_line_width(cr, 1);
  // The half-pixel offset centres a line of width 1 on a pixel column, which keeps it sharp
  // instead of smeared over two.
  for (int x = 0; x < w; x += 32) {
    cairo_move_to(cr, x + 0.5, 0);
    cairo_line_to(cr, x + 0.5, h);
  }
  for (int y = 0; y < h; y += 32) {
    cairo_move_to(cr, 0, y + 0.5);
    cairo_line_to(cr, w, y + 0.5);
  }
  cairo_stroke(cr);
  cairo_set_source_rgb(cr, 0.25, 0.45, 0.65);
  cairo_set_line_width(cr, 18);
  cairo_move_to(cr, 380, 0);
  cairo_curve_to(cr, 330, 90, 420, 160, 360, h);
  cairo_stroke(cr);
  cairo_set_source_rgb(cr, 0.75, 0.12, 0.1);
  cairo_set_line_width(cr, 7);
  // River and arrows use fixed coordinates meant for a width of 512. On the 256-wide picture of
  // the story campaign they lie beyond the right edge, since the leftmost arrow tip is at x = 290,
  // and only ground, grid and mark remain.
  for (int i = 0; i < 3; ++i) {
    const double y = 50 + 70 * i;
    cairo_move_to(cr, 470, y);
    cairo_line_to(cr, 300, y + 20);
    cairo_stroke(cr);
    cairo_move_to(cr, 290, y + 21);
    cairo_line_to(cr, 318, y + 4);
    cairo_line_to(cr, 322, y + 34);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  // Painted last and opaque, so nothing covers the colour a test reads in the middle.
  cairo_set_source_rgb(cr, kMenusStoryMark.r / 255.0, kMenusStoryMark.g / 255.0, kMenusStoryMark.b / 255.0);
  cairo_rectangle(cr, w / 2 - 24, h / 2 - 24, 48, 48);
  cairo_fill(cr);
}

// Trucks on a desert road.
void PaintConvoy(cairo_t* cr, int w, int h) {
  cairo_set_source_rgb(cr, 0.72, 0.62, 0.42);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0.45, 0.40, 0.32);
  cairo_set_line_width(cr, 40);
  cairo_move_to(cr, 0, h * 0.7);
  cairo_curve_to(cr, w * 0.3, h * 0.4, w * 0.6, h * 0.9, w, h * 0.35);
  cairo_stroke(cr);
  cairo_set_source_rgb(cr, 0.25, 0.3, 0.2);
  for (int i = 0; i < 4; ++i) {
    // Save and restore undo the shift and turn of one truck; without them the next truck's would
    // add to it.
    cairo_save(cr);
    cairo_translate(cr, 40 + 55 * i, h * 0.58 - 8 * std::sin(i * 1.3));
    cairo_rotate(cr, -0.2);
    cairo_rectangle(cr, -16, -9, 32, 18);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

// A night sky over hills.
void PaintHills(cairo_t* cr, int w, int h) {
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(sky, 0, 0.05, 0.07, 0.18);
  cairo_pattern_add_color_stop_rgb(sky, 1, 0.35, 0.22, 0.25);
  cairo_set_source(cr, sky);
  cairo_paint(cr);
  // The context keeps its own reference to the gradient, so this only gives up ours.
  cairo_pattern_destroy(sky);
  cairo_set_source_rgb(cr, 0.08, 0.1, 0.08);
  cairo_move_to(cr, 0, h);
  cairo_curve_to(cr, w * 0.2, h * 0.5, w * 0.5, h * 0.8, w * 0.7, h * 0.55);
  cairo_curve_to(cr, w * 0.85, h * 0.45, w * 0.95, h * 0.7, w, h * 0.6);
  cairo_line_to(cr, w, h);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 1.0, 0.8, 0.4);
  cairo_arc(cr, w * 0.72, h * 0.5, 5, 0, 2 * M_PI);
  cairo_fill(cr);
}

// JPEG is lossy and may shift flat colours a little, so it serves the pictures whose exact colours
// are not given in a constant.
std::string Jpeg(const GenImage& image) { return EncodeJPEG(image, 92); }
// TGA keeps pixel values exactly, which kMenusStoryMark depends on.
std::string Tga(const GenImage& image) { return EncodeTGA(image, false); }

// Captions start with a space because CampaignFiles appends them straight after the y coordinate.
struct Texts {
  const char* captions[5];
  const char* intro[2];
  const char* convoy[2];
};

const Texts kEnglish = {
    {" The war begins", " Operation Bridge: hold the river crossing", " The convoy",
     " Operation Hill: the last ridge", " Operation Coast"},
    {"Spring. The enemy stands at the river.", "Hold the bridge until our tanks arrive."},
    {"The convoy got through.", "Now the hills must be taken."}};
// Umlauts are single Latin-1 bytes in octal. An octal escape ends after three digits, whereas a
// hex escape would swallow a following letter such as the b in "\374bergang".
const Texts kGerman = {
    {" Der Krieg beginnt", " Operation Br\374cke: Haltet den Fluss\374bergang", " Der Konvoi",
     " Operation H\374gel: der letzte Kamm", " Operation K\374ste"},
    {"Fr\374hling. Der Feind steht am Fluss.", "Haltet die Br\374cke, bis unsere Panzer kommen."},
    {"Der Konvoi ist durchgekommen.", "Jetzt m\374ssen die H\374gel genommen werden."}};

// Map, first cash and music are written for mission 0 only. With title "Operation Bridge" and two
// missions, the titles become "Operation Bridge" and "Operation Bridge (2)", with CASHB 300 and
// 400.
std::string Operation(const std::string& title, int missions, int cashA) {
  std::string op = "NUM_MISSIONS " + std::to_string(missions) + "\n";
  for (int m = 0; m < missions; ++m) {
    op += "START_MISSION " + std::to_string(m) + "\n";
    if (m == 0) op += "TILES Base.map\nCASHA " + std::to_string(cashA) + "\nMUSIC 1\n";
    op += "TITLE " + title + (m ? " (" + std::to_string(m + 1) + ")" : "") + "\n";
    op += "DESC1 Hold the HQ.\nDESC2 One scout comes down the road.\n";
    op += "CASHB " + std::to_string(300 + 100 * m) + "\n";
    op += "SPAWN 1 0 0 10 1\n";
  }
  return op;
}

// Keywords, files, points and captions are matched by position, so the four lists must keep one
// order. The first index line comes out as "ADD_STORY Intro.sty 190 560 The war begins".
PackFiles CampaignFiles(const Texts& t) {
  std::string index;
  const char* keywords[5] = {"ADD_STORY", "ADD_MISSION", "ADD_STORY", "ADD_MISSION", "ADD_MISSION"};
  for (int i = 0; i < 5; ++i)
    index += std::string(keywords[i]) + " " + kMenusEntryFiles[i] + " " + std::to_string(kMenusEntryPoints[i][0]) +
             " " + std::to_string(kMenusEntryPoints[i][1]) + t.captions[i] + "\n";
  const std::string intro = std::string("MUSIC 0\nADD_IMG 0 90 256 140 512 256 StoryFront.tga\n") +
                            "ADD_TEXT 5 90 512 440 30 1 " + t.intro[0] + "\nADD_TEXT 20 90 512 490 24 1 " +
                            t.intro[1] + "\n";
  const std::string convoy = std::string("MUSIC 0\nADD_IMG 0 80 384 160 256 256 StoryConvoy.jpg\n") +
                             "ADD_IMG 40 80 384 160 256 256 StoryHills.jpg\nADD_TEXT 5 80 512 460 30 1 " +
                             t.convoy[0] + "\nADD_TEXT 45 80 512 510 24 1 " + t.convoy[1] + "\n";
  // The operations name Base.map in their TILES line and the stories name their pictures, so those
  // files have to travel in the same pack.
  PackFiles files = {{"CampagneInfo.cfg", index},
                 {"Intro.sty", intro},
                 {"Convoy.sty", convoy},
                 {"Bridge.op", Operation("Operation Bridge", 2, 2000)},
                 {"Hill.op", Operation("Operation Hill", 1, 2500)},
                 {"Coast.op", Operation("Operation Coast", 1, 3000)},
                 {"Base.map", BaseMapBytes()},
                 {"StoryFront.tga", Tga(Paint(512, 256, PaintFront))},
                 {"StoryConvoy.jpg", Jpeg(Paint(256, 256, PaintConvoy))},
                 {"StoryHills.jpg", Jpeg(Paint(256, 256, PaintHills))}};
  // File names count from 0 and titles from 1: Veteran000.op is titled "Veteran 1".
  for (int i = 0; i < 8; ++i)
    files.push_back({"Veteran00" + std::to_string(i) + ".op", Operation("Veteran " + std::to_string(i + 1), 1, 4000)});
  for (const char* name : {"Rescue1", "Rescue2", "Survival1", "Survival2", "Cash1", "Cash2"})
    files.push_back({std::string(name) + ".op", Operation(name, 1, 3000)});
  return files;
}

}  // namespace

bool WriteMenusMainCampaign(FrameDriver& d) {
  return WriteCampaignPack(d, "CampMain_eng.dpX", CampaignFiles(kEnglish), BK3_PACK_PHRASE) &&
         WriteCampaignPack(d, "CampMain_deu.dpX", CampaignFiles(kGerman), BK3_PACK_PHRASE);
}

bool WriteMenusStoryCampaign(FrameDriver& d) {
  std::string index;
  // The entries cycle through three story files and five heights. The last, i = 29, is Part2.sty
  // at (912, 540) with the caption "Chapter 30".
  for (int i = 0; i < 30; ++i)
    index += "ADD_STORY Part" + std::to_string(i % 3) + ".sty " + std::to_string(100 + 28 * i) + " " +
             std::to_string(300 + (i % 5) * 60) + " Chapter " + std::to_string(i + 1) + "\n";
  PackFiles files = {{"CampagneInfo.cfg", index},
                 {"Front.jpg", Jpeg(Paint(256, 256, PaintFront))},
                 {"Convoy.jpg", Jpeg(Paint(256, 256, PaintConvoy))},
                 {"Hills.jpg", Jpeg(Paint(256, 256, PaintHills))}};
  const char* images[3] = {"Front.jpg", "Convoy.jpg", "Hills.jpg"};
  // Each part shows its own image and then the next, wrapping round: Part2 shows Hills.jpg, then
  // Front.jpg. Every image is thus used by two stories.
  for (int i = 0; i < 3; ++i)
    files.push_back({"Part" + std::to_string(i) + ".sty",
                     std::string("ADD_IMG 0 12 200 200 256 256 ") + images[i] + "\nADD_IMG 2 12 560 200 256 256 " +
                         images[(i + 1) % 3] + "\nADD_TEXT 1 12 512 520 28 1 Chapter\n"});
  return WriteCampaignPack(d, "CampMain_eng.dpX", files, BK3_PACK_PHRASE) &&
         WriteCampaignPack(d, "CampMain_deu.dpX", files, BK3_PACK_PHRASE);
}

bool WriteMenusSelfmadePack(FrameDriver& d, const std::string& file) {
  const PackFiles files = {{"CampagneInfo.cfg", "ADD_STORY Start.sty 300 400 My own war\nADD_MISSION Mine.op 600 400 My own base\n"},
                       {"Start.sty", "ADD_TEXT 0 20 512 380 36 1 A campaign of my own.\n"},
                       {"Mine.op", Operation("My base", 1, 1500)},
                       {"Base.map", BaseMapBytes()}};
  // The null phrase is what makes this a pack without key.
  return WriteCampaignPack(d, file, files, nullptr);
}

bool MenusPoint(FrameDriver& d, int x, int y) {
  d.MoveMouse(x, y);
  // Comparing floats exactly is sound here, as whole screen coordinates have exact float values.
  return d.RunUntil([x, y] { return mouseScreen.x == float(x) && mouseScreen.y == float(y); }, 50, 16.0f);
}

void MenusClick(FrameDriver& d, int x, int y) {
  // The result is not checked; a click that went astray shows in the screen state, which callers
  // should test afterwards.
  MenusPoint(d, x, y);
  d.Click(x, y);
  d.RunFrames(1, 16.0f);
}

void MenusHoldEscape(FrameDriver& d) {
  d.KeyDown(27);
  // The pass must run between press and release: a screen that polls the key would miss both if
  // they arrived together. The release is handled by the next pass.
  d.RunFrames(1, 16.0f);
  d.KeyUp(27);
}

bool MenusSettle(FrameDriver& d) {
  // Also succeeds when no fade was running, so success alone does not tell which screen was
  // reached.
  return d.RunUntil([] { return screenState != ScreenState::Fade; }, 100, 50.0f);
}

// The file is 20 bytes: three little-endian 32-bit numbers, five flag bytes and three zeros. The
// brace list keeps the zero bytes, where a plain C string would end at the first one, and the char
// casts are needed because a run-time int may not narrow inside braces.
std::string MenusConfigBytes(bool english, bool particles) {
  // Scroll speeds 5 and 5, volume 8, shaders, water and multitexturing on.
  std::string bytes = {5, 0, 0, 0, 5, 0, 0, 0, 8, 0, 0, 0, 1, 1, 1, char(particles ? 1 : 0), char(english ? 1 : 0), 0, 0, 0};
  return bytes;
}

bool MenusStartMission(FrameDriver& d, bool turret) {
  if (screenState != ScreenState::Shop) return false;
  if (turret) {
    MenusClick(d, 77, 456);  // the automatic machine gun
    if (screenState != ScreenState::PlaceTurret) return false;
    // A free concrete tile the view shows away from the edges that scroll it.
    const size_t before = turretManager.turrets.size();
    // Tiles are tried in order until the turret count grows, so one that refuses the turret merely
    // costs a click. The scroll offset is read anew for each tile: with an offset of (-288, -416),
    // a tile centre at (800, 800) is clicked at (512, 384).
    for (unsigned int tile = 0; tile < 1024 && turretManager.turrets.size() == before; ++tile) {
      const CVector2 c = CTileMap::TileCenter(int(tile));
      const int x = int(c.x + scrollOffset.x), y = int(c.y + scrollOffset.y);
      if (campaign.tileMap.type[tile] != 112 || x < 150 || x > 870 || y < 150 || y > 620) continue;
      MenusClick(d, x, y);
    }
    if (turretManager.turrets.size() == before) return false;
    // The right button leaves placing mode. Press and release get a pass each, and the shop must
    // be back before Start can be clicked.
    d.ButtonDown(3);
    d.RunFrames(1, 16.0f);
    d.ButtonUp(3);
    d.RunFrames(1, 16.0f);
    if (screenState != ScreenState::Shop) return false;
  }
  MenusClick(d, 812, 610);  // Start
  return screenState == ScreenState::Game;
}

bool MenusWinMission(FrameDriver& d, int32_t resultState) {
  // At most 1000 * 50 ms, or 50 seconds of game clock. The caller names the result screen because
  // campaign missions and challenges end on different ones.
  return d.RunUntil([resultState] { return screenState == resultState; }, 1000, 50.0f);
}

bool MenusQuitMission(FrameDriver& d, int32_t resultState) {
  // In a mission a queued press and release is enough, unlike in the menus, where MenusHoldEscape
  // keeps the key down over a pass.
  d.Key(27);
  d.RunFrames(1, 16.0f);
  if (screenState != ScreenState::QuitDialog) return false;
  MenusClick(d, 435, 355);  // Yes
  return screenState == resultState;
}
