// Map files: exact bytes, save and load round trips, damaged files, the commands and their logs.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "EditorDialogs.h"
#include "MapDocument.h"
#include "MapFile.h"
#include "TestSupport.h"
#include "atomicfile.h"

namespace {

// The minimap table as the format states it, one colour per line of types.
struct MinimapLine {
  // Words separated by blanks, each a single type such as "48" or an inclusive range such as
  // "6-15"; MinimapLineOfType splits them.
  const char* types;
  uint8_t r, g, b;
};
// The types of the lines together have to cover 0..255 without gap or overlap. MinimapLineOfType
// reports overlaps, and the last loop of EveryTypeHasItsColour reports gaps.
const MinimapLine kMinimap[] = {
    {"0 1 16 17 32 33 48 64 80 96 112", 128, 128, 128},
    {"2 6-15 22-31 38-47 54-63", 125, 115, 80},
    {"3", 0, 200, 255},
    {"65-69 81-85 129-133 145-149 161-165 177-181 193-202 208-218", 100, 50, 0},
    {"70-74 86-90 97-101 113-117 134-138 150-154 160 225-229 241-245", 85, 125, 30},
    {"75-79 91-95 107-111 123-127 139-143 155-159 224", 155, 150, 0},
    {"144", 60, 60, 60},
    {"171-175 187-191 203-207 219-223 240", 230, 230, 255},
    {"176", 55, 95, 45},
    {"192", 205, 205, 205},
    {"4 5 18-21 34-37 49-53 102-106 118-122 128 166-170 182-186 230-239 246-255", 30, 85, 130},
};
// Index of the last line of kMinimap, also used for tile types of 256 and above. Inserting a line
// into the table means moving this index along.
const int kOtherLine = 10;

// Which line of the table each type 0..255 is on; -1 when none (the table must cover each once).
std::vector<int> MinimapLineOfType() {
  std::vector<int> line(256, -1);
  for (int l = 0; l < int(sizeof kMinimap / sizeof kMinimap[0]); ++l) {
    std::istringstream words(kMinimap[l].types);
    std::string word;
    while (words >> word) {
      int first = 0, last = 0;
      // For "6-15" sscanf converts two numbers. For "48" it converts one and leaves last at 0, so
      // the range is closed here as 48..48; without this the loop below would skip the type.
      if (std::sscanf(word.c_str(), "%d-%d", &first, &last) != 2) last = first;
      for (int t = first; t <= last; ++t) {
        EXPECT_EQ(line[t], -1) << "type " << t << " twice in the table";
        line[t] = l;
      }
    }
  }
  return line;
}

// One object in the order of its file record: the destroyed byte and three padding bytes, the type
// in 4 bytes, then seven floats, which gives 4 + 4 + 28 = 36 bytes.
struct SampleObject {
  uint8_t destroyed;
  uint32_t type;
  float tlx, tly, brx, bry, x, y, health;
};
const SampleObject k128[] = {{0, 0, 0.0f, 1.0f, 0.25f, 0.75f, 100.0f, 200.0f, 100.0f},
                             {0, 5, 0.25f, 0.75f, 0.5f, 0.5f, 1000.5f, 64.0f, 100.0f}};
const SampleObject k64[] = {{0, 15, 0.75f, 0.25f, 1.0f, 0.0f, 3.25f, 7.5f, 60.0f}};
const SampleObject k32[] = {{0, 1, 0.25f, 1.0f, 0.5f, 0.75f, 2047.0f, 1.0f, 20.0f},
                            {1, 2, 0.5f, 1.0f, 0.75f, 0.75f, 30.0f, 40.0f, 20.0f},
                            {0, 3, 0.75f, 1.0f, 1.0f, 0.75f, 50.0f, 60.0f, 20.0f}};
// The entries of k128, k64 and k32 together, 2 + 1 + 3. It sizes the expected file, so it has to
// change with the arrays.
const size_t kSampleObjects = 6;

// One region slot as the file holds it: four corner floats in 16 bytes, then four links in 16
// bytes, so 32 bytes per slot. A links[0] of -2 marks the slot as free.
struct SampleRegion {
  int slot;
  float tlx, tly, brx, bry;
  int32_t links[4];
};
// Slot 2 was freed by a right-click: only links[0] is -2, its corners and other links stay.
const SampleRegion kRegions[] = {{0, 10, 20, 200, 300, {1, 2, -1, -1}},
                                 {1, 64, 64, 128, 128, {0, 0, 127, -1}},
                                 {2, 5, 5, 50, 50, {-2, 0, -1, 1}},
                                 {127, 1500, 1600, 2000, 2040, {0, -1, -1, -1}}};

// Tile 33 carries its atlas cell turned a quarter clockwise; tile 5 has a type beyond the atlas.
const float kTurned33[8] = {0.0625f, 0.8125f, 0.0625f, 0.875f, 0.125f, 0.8125f, 0.125f, 0.875f};
// Tiles 0..1023 run through the types 0..255 four times, so the saved minimap meets each colour
// line; tile 5 with type 300 adds the case beyond the table.
uint32_t SampleTileType(int i) { return i == 5 ? 300u : uint32_t(i % 256); }
// Tile i, float k: tile 2 with k = 3 gives 1.0 + 0.375 = 1.375. The eight values of a tile differ,
// so a swapped corner or coordinate shows, and they are exact in binary, so the file can be
// compared byte for byte.
float SampleTileTex(int i, int k) {
  if (i == 33) return kTurned33[k];
  return float(i) * 0.5f + float(k) * 0.125f;
}

CMapObject MakeObject(const SampleObject& s) {
  CMapObject o;
  o.destroyed = s.destroyed;
  std::memset(o.padding, 0xAB, 3);  // memory junk that the file must not carry
  o.type = s.type;
  o.texTopLeft = CVector2(s.tlx, s.tly);
  o.texBottomRight = CVector2(s.brx, s.bry);
  o.pos = CVector2(s.x, s.y);
  o.health = s.health;
  return o;
}

// Writes the sample into the global document. It replaces the three object lists but sets just the
// slots named in kRegions, so it has to run on a fresh map: ExpectedSampleFile counts on the other
// slots being free with zero corners. The tiles' topLeft and bottomRight are left alone because
// the file does not carry them.
void FillSampleMap() {
  for (int i = 0; i < kMapTiles; ++i) {
    g_tiles[i].type = SampleTileType(i);
    for (int k = 0; k < 4; ++k) g_tiles[i].tex[k] = CVector2(SampleTileTex(i, 2 * k), SampleTileTex(i, 2 * k + 1));
  }
  g_objects128.clear();
  g_objects64.clear();
  g_objects32.clear();
  for (const SampleObject& s : k128) g_objects128.push_back(MakeObject(s));
  for (const SampleObject& s : k64) g_objects64.push_back(MakeObject(s));
  for (const SampleObject& s : k32) g_objects32.push_back(MakeObject(s));
  for (const SampleRegion& s : kRegions) {
    g_regions[s.slot].topLeft = CVector2(s.tlx, s.tly);
    g_regions[s.slot].bottomRight = CVector2(s.brx, s.bry);
    std::memcpy(g_regions[s.slot].links, s.links, sizeof s.links);
  }
}

// Writes a count and its 36-byte records into a string that is already long enough, and returns
// the offset just behind them, so that the three classes can be chained. Two objects at 36864 end
// at 36864 + 4 + 72 = 36940.
size_t PutObjects(std::string& bytes, size_t at, const SampleObject* objects, size_t count) {
  SetU32(bytes, at, uint32_t(count));
  at += 4;
  for (size_t i = 0; i < count; ++i, at += 36) {
    const SampleObject& s = objects[i];
    bytes[at] = char(s.destroyed);  // bytes 1..3 stay zero
    SetU32(bytes, at + 4, s.type);
    const float f[7] = {s.tlx, s.tly, s.brx, s.bry, s.x, s.y, s.health};
    for (int k = 0; k < 7; ++k) SetF32(bytes, at + 8 + 4 * k, f[k]);
  }
  return at;
}

// The sample map's file, byte by byte.
std::string ExpectedSampleFile() {
  // 44044 is the size without objects: 36864 for tiles, 12 for the three counts, 4096 for regions
  // and 3072 for the minimap. The zero fill already supplies the object padding and the corners of
  // free slots.
  std::string bytes(44044 + 36 * kSampleObjects, '\0');
  for (int i = 0; i < 1024; ++i) {
    SetU32(bytes, 36 * i, SampleTileType(i));
    for (int k = 0; k < 8; ++k) SetF32(bytes, 36 * i + 4 + 4 * k, SampleTileTex(i, k));
  }
  size_t at = 36864;
  at = PutObjects(bytes, at, k128, 2);
  at = PutObjects(bytes, at, k64, 1);
  at = PutObjects(bytes, at, k32, 3);
  EXPECT_EQ(at, 36876 + 36 * kSampleObjects);
  // First every slot is written as free, with -2 in its four links; the slots of kRegions are then
  // written over that.
  for (int slot = 0; slot < 128; ++slot) SetU32(bytes, at + 32 * slot + 16, uint32_t(-2));
  for (int slot = 0; slot < 128; ++slot)
    for (int k = 1; k < 4; ++k) SetU32(bytes, at + 32 * slot + 16 + 4 * k, uint32_t(-2));
  for (const SampleRegion& s : kRegions) {
    const size_t r = at + 32 * s.slot;
    const float f[4] = {s.tlx, s.tly, s.brx, s.bry};
    for (int k = 0; k < 4; ++k) SetF32(bytes, r + 4 * k, f[k]);
    for (int k = 0; k < 4; ++k) SetU32(bytes, r + 16 + 4 * k, uint32_t(s.links[k]));
  }
  at += 4096;
  const std::vector<int> line = MinimapLineOfType();
  for (int i = 0; i < 1024; ++i) {
    const uint32_t type = SampleTileType(i);
    // The comparison also protects the lookup: line has 256 entries, so type 300 of tile 5 must go
    // to kOtherLine without indexing it.
    const MinimapLine& c = kMinimap[type < 256 ? line[type] : kOtherLine];
    bytes[at + 3 * i] = char(c.r);
    bytes[at + 3 * i + 1] = char(c.g);
    bytes[at + 3 * i + 2] = char(c.b);
  }
  return bytes;
}

// Turns the bytes of MapFileBytes into a string so that they compare directly with what
// ReadFileBytes returns.
std::string Bytes(const std::vector<unsigned char>& v) { return std::string(v.begin(), v.end()); }

// Everything a load must not touch, set away from the defaults.
void SetViewState() {
  g_mode = kModeLink;
  g_pickCategory = kPickObject64;
  g_pickTile = 77;
  g_pickObject[0] = 1;
  g_pickObject[1] = 2;
  g_pickObject[2] = 3;
  g_scroll = CVector2(-300, -400);
  g_zoom = true;
  g_showGrid = g_showRegions = g_showObjects = g_showLinks = false;
  g_regionDragStart = CVector2(5, 6);
  g_tilesTexture = 1;
  g_objects128Texture = 2;
  g_objects64Texture = 3;
  g_objects32Texture = 4;
  // ExpectViewStateKept leaves this one out, because the outcome decides it: a successful load
  // resets it to -1, while a refused file keeps the 4.
  g_linkPick = 4;
}

void ExpectViewStateKept() {
  EXPECT_EQ(g_mode, kModeLink);
  EXPECT_EQ(g_pickCategory, kPickObject64);
  EXPECT_EQ(g_pickTile, 77u);
  // The picks 1, 2 and 3 become the digits of one number, so a lost or swapped pick changes the
  // result. The texture check below does the same with four digits.
  EXPECT_EQ(g_pickObject[0] * 100 + g_pickObject[1] * 10 + g_pickObject[2], 123u);
  EXPECT_TRUE(g_scroll == CVector2(-300, -400));
  EXPECT_TRUE(g_zoom);
  EXPECT_FALSE(g_showGrid || g_showRegions || g_showObjects || g_showLinks);
  EXPECT_TRUE(g_regionDragStart == CVector2(5, 6));
  EXPECT_EQ(g_tilesTexture * 1000 + g_objects128Texture * 100 + g_objects64Texture * 10 + g_objects32Texture, 1234);
}

// The corners are not in the file and have to be derived from the tile index, 32 tiles to a row
// and 64 units to a tile: tile 33 is column 1, row 1 and spans (64, 64) to (128, 128).
void ExpectCornersFromIndex() {
  for (int i = 0; i < kMapTiles; ++i) {
    const float x = float(i % 32 * 64), y = float(i / 32 * 64);
    ASSERT_TRUE(g_tiles[i].topLeft == CVector2(x, y)) << i;
    ASSERT_TRUE(g_tiles[i].bottomRight == CVector2(x + 64, y + 64)) << i;
  }
}

std::string g_dialogAnswer;
bool g_dialogOk = true;
bool g_dialogSave = false;
// Takes the place of the file dialog. It expects an empty name buffer of 512 bytes and answers
// like a cancelled dialog otherwise. The name is filled in even when g_dialogOk is false, so a
// command that looks at the buffer and not at the result would be caught.
bool AnswerDialog(bool save, char* fileName, unsigned int size) {
  g_dialogSave = save;
  if (fileName[0] != '\0' || size != 512) return false;
  std::snprintf(fileName, size, "%s", g_dialogAnswer.c_str());
  return g_dialogOk;
}

bool g_replaceAnswer = false;
std::string g_questionText;
// Records caption and text joined by "|", so one comparison covers both, and an empty
// g_questionText means that nothing was asked.
bool AnswerQuestion(const char* text, const char* caption) {
  g_questionText = std::string(caption) + "|" + text;
  return g_replaceAnswer;
}

// Gives each test a new engine object with its log, an empty map, no path and no link pick. Both
// window hooks start as null, which stands for an editor without a window layer; tests that need
// answers install AnswerDialog and AnswerQuestion themselves.
class MapFileTest : public ::testing::Test {
 protected:
  MapFileTest() : dir(::testing::UnitTest::GetInstance()->current_test_info()->name()) {
    g_engine = CDaxCore();
    g_engine.gameLog.Init("logGame.txt");
    g_core = &g_engine;
    NewMapDocument();
    g_mapPath[0] = '\0';
    g_linkPick = -1;
    g_mapFileDialog = nullptr;
    g_yesNoQuestion = nullptr;
  }
  ~MapFileTest() override { g_core = nullptr; }

  // Deletes the log after reading it, so the next call returns just the messages written in
  // between. Tests also call it and drop the result to clear away the messages of their setup.
  std::string TakeLog() {
    std::string log = ReadFileBytes("logGame.txt");
    std::remove("logGame.txt");
    return log;
  }

  // Members are built in this order and destroyed in reverse, so the scratch directory exists
  // before the constructor body starts the log and outlives the box recorder.
  ScratchDir dir;
  BoxRecorder boxes;
};

}  // namespace

TEST_F(MapFileTest, NewMapIsTheFormatsEmptyFile) {
  std::string expected(44044, '\0');
  // Tile type 160 in an atlas of 16 by 16 cells: column 160 % 16 = 0 and row 160 / 16 = 10, so the
  // top edge is 1 - 10/16 = 0.375 and the bottom edge 0.3125. The order is top left, top right,
  // bottom left, bottom right.
  const float cell160[8] = {0.0f, 0.375f, 0.0625f, 0.375f, 0.0f, 0.3125f, 0.0625f, 0.3125f};
  for (int i = 0; i < 1024; ++i) {
    SetU32(expected, 36 * i, 160);
    for (int k = 0; k < 8; ++k) SetF32(expected, 36 * i + 4 + 4 * k, cell160[k]);
  }
  for (int slot = 0; slot < 128; ++slot)
    for (int k = 0; k < 4; ++k) SetU32(expected, 36876 + 32 * slot + 16 + 4 * k, uint32_t(-2));
  // The minimap starts at 36876 + 4096 = 40972, and each pixel has the colour of the line that
  // lists type 160.
  for (int i = 0; i < 1024; ++i) {
    expected[40972 + 3 * i] = char(85);
    expected[40973 + 3 * i] = char(125);
    expected[40974 + 3 * i] = char(30);
  }
  ExpectCornersFromIndex();
  ASSERT_TRUE(WriteMapFile("new.map"));
  EXPECT_EQ(ReadFileBytes("new.map"), expected);
  EXPECT_EQ(TakeLog(), "Number of Objects 128: 0!\nNumber of Objects  64: 0!\nNumber of Objects  32: 0!\n");
  EXPECT_FALSE(FileExists("new.map.tmp"));
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(MapFileTest, SavedBytesMatchTheFormatByHand) {
  FillSampleMap();
  ASSERT_TRUE(WriteMapFile("sample.map"));
  const std::string expected = ExpectedSampleFile();
  const std::string saved = ReadFileBytes("sample.map");
  // The size is asserted first because the loop below indexes both strings by the saved length.
  // That loop stops at the first difference and names its offset, which is easier to trace than
  // two unequal strings of 44 KB.
  ASSERT_EQ(saved.size(), 44044u + 36 * 6);
  for (size_t i = 0; i < saved.size(); ++i) ASSERT_EQ(int(uint8_t(saved[i])), int(uint8_t(expected[i]))) << "offset " << i;
  EXPECT_EQ(TakeLog(), "Number of Objects 128: 2!\nNumber of Objects  64: 1!\nNumber of Objects  32: 3!\n");

  // Each further object adds its 36 bytes.
  g_objects64.push_back(g_objects64[0]);
  ASSERT_TRUE(WriteMapFile("sample.map"));
  EXPECT_EQ(ReadFileBytes("sample.map").size(), 44044u + 36 * 7);
}

TEST_F(MapFileTest, LoadGivesBackTheSavedDocumentAndOnlyThat) {
  FillSampleMap();
  ASSERT_TRUE(WriteMapFile("round.map"));
  const std::string saved = ReadFileBytes("round.map");
  TakeLog();

  NewMapDocument();
  for (CMapTile& tile : g_tiles) tile.topLeft = tile.bottomRight = CVector2(-1, -1);  // set again by the load
  // A leftover in a list that the load has to empty first; if it stayed, the list would hold four
  // objects and not three.
  g_objects32.push_back(MakeObject(k128[0]));
  std::strcpy(g_mapPath, "old.map");
  SetViewState();
  LoadMapFile("round.map");

  EXPECT_EQ(Bytes(MapFileBytes()), saved);
  ExpectCornersFromIndex();
  ExpectViewStateKept();
  EXPECT_EQ(g_linkPick, -1);
  EXPECT_STREQ(g_mapPath, "round.map");
  ASSERT_EQ(g_objects32.size(), 3u);
  EXPECT_EQ(g_objects32[1].destroyed, 1);
  EXPECT_EQ(g_objects32[2].type, 3u);
  EXPECT_TRUE(g_tiles[33].tex[0] == CVector2(0.0625f, 0.8125f));
  EXPECT_EQ(g_tiles[5].type, 300u);
  EXPECT_EQ(g_regions[2].links[0], -2);
  EXPECT_EQ(g_regions[2].links[3], 1);
  EXPECT_TRUE(g_regions[2].bottomRight == CVector2(50, 50));
  // Slot 3 is not in kRegions, so it has to come back as free.
  EXPECT_EQ(g_regions[3].links[0], -2);
  EXPECT_EQ(g_regions[127].links[0], 0);
  EXPECT_TRUE(boxes.Boxes().empty());

  const std::string p = "round.map";
  // The messages are compared byte for byte, with the path after each step and the counts at the
  // end, so a change of wording in the loader has to be repeated here.
  EXPECT_EQ(TakeLog(), "\nLoading a map...\nPath given...\n" + p + "\nFile open. Reading..." + p +
                           "\nClearing objects..." + p + "\nLoading objects 128..." + p +
                           "\nLoading objets 64..." + p + "\nLoading objets 32..." + p + "\ndone!" + p +
                           "\nRead number of Objects 128: 2!\nRead number of Objects  64: 1!\n"
                           "Read number of Objects  32: 3!\n");

  // Saving what was loaded must give the same bytes again, so nothing in the file is lost or
  // altered on the way through memory.
  ASSERT_TRUE(WriteMapFile("again.map"));
  EXPECT_EQ(ReadFileBytes("again.map"), saved);
}

TEST_F(MapFileTest, LoadReadsOnlyTheBytesTheCountsNeed) {
  // A map followed by a huge (sparse) tail loads as the map; the tail is never read or held.
  FillSampleMap();
  ASSERT_TRUE(WriteMapFile("tail.map"));
  const std::string saved = ReadFileBytes("tail.map");
  // Extends the file with zeros to 2^36 bytes, 64 GiB. A loader that sized its buffer by the file
  // length would need that much memory. The cast comes before the shift because 1 << 36 does not
  // fit a 32-bit int.
  ASSERT_EQ(truncate("tail.map", off_t(1) << 36), 0);
  NewMapDocument();
  LoadMapFile("tail.map");
  EXPECT_TRUE(boxes.Boxes().empty());
  EXPECT_EQ(Bytes(MapFileBytes()), saved);
  EXPECT_STREQ(g_mapPath, "tail.map");
}

// In a used slot a link may be -1 for none or 0..127 for a region; 200, 128, -2 and -5 are stored
// here and come back as -1. Slot 2 begins with -2 and is free, so its other links, 999 and -7
// among them, stay as stored.
TEST_F(MapFileTest, LoadEmptiesLinksOutsideTheRegionSlots) {
  std::string bytes = Bytes(MapFileBytes());
  const size_t regions = 36876;
  const int32_t stored[][4] = {{200, 3, -2, 128}, {-1, -5, 127, 0}, {-2, 999, -7, 2}};
  const int32_t loaded[][4] = {{-1, 3, -1, -1}, {-1, -1, 127, 0}, {-2, 999, -7, 2}};
  for (int slot = 0; slot < 3; ++slot)
    for (int k = 0; k < 4; ++k) SetU32(bytes, regions + 32 * slot + 16 + 4 * k, uint32_t(stored[slot][k]));
  bytes.resize(40972);  // a file without its minimap still holds every block that is read
  WriteFileBytes("links.map", bytes);

  LoadMapFile("links.map");
  EXPECT_TRUE(boxes.Boxes().empty());
  for (int slot = 0; slot < 3; ++slot)
    for (int k = 0; k < 4; ++k) EXPECT_EQ(g_regions[slot].links[k], loaded[slot][k]) << slot << "," << k;
}

TEST_F(MapFileTest, DamagedFilesLoadNothing) {
  FillSampleMap();
  ASSERT_TRUE(WriteMapFile("good.map"));
  const std::string good = ReadFileBytes("good.map");
  // Offsets of the blocks behind the sample's objects: the class 64 count at 36940, the class 32
  // count at 36980 and the regions at 37092. They follow from 2, 1 and 3 records of 36 bytes and
  // move with the sample arrays.
  const size_t objects64 = 36864 + 4 + 72, objects32 = objects64 + 4 + 36, regions = objects32 + 4 + 108;
  struct Case {
    const char* name;
    size_t keep;  // bytes kept of the good file
    size_t countAt;
    uint32_t count;  // written at countAt when countAt is not 0
  };
  // The cuts fall inside and between the blocks. Of the huge counts, 0x80000000 times 36 wraps to
  // 0 in 32 bits, so a size check done in that width would let it pass. In the last case 108 +
  // 4096 + 3072 = 7276 bytes follow the count; 202 records need 7272 and would fit, 203 need 7308
  // and do not.
  const Case cases[] = {
      {"empty", 0, 0, 0},
      {"in the tiles", 36863, 0, 0},
      {"before the first count", 36864, 0, 0},
      {"in the first count", 36866, 0, 0},
      {"in the class 128 records", 36868 + 40, 0, 0},
      {"in the class 64 count", objects64 + 3, 0, 0},
      {"in the class 64 records", objects64 + 4 + 35, 0, 0},
      {"before the class 32 count", objects32, 0, 0},
      {"in the class 32 records", objects32 + 4 + 100, 0, 0},
      {"before the regions", regions, 0, 0},
      {"in the regions", regions + 4095, 0, 0},
      {"huge class 128 count", good.size(), 36864, 0xFFFFFFFFu},
      {"huge class 64 count", good.size(), objects64, 0x80000000u},
      {"class 32 count one beyond the bytes", good.size(), objects32, 3 + (4096 + 3072) / 36 + 1},
  };
  // Each case loads over a different open map, which must stay as it is.
  NewMapDocument();
  g_tiles[7].type = 42;
  g_objects64.push_back(MakeObject(k64[0]));
  g_regions[9].links[0] = 3;
  std::strcpy(g_mapPath, "open.map");
  SetViewState();
  // A snapshot of the open map as file bytes; each failed load below is measured against it, so
  // even a partly applied file would show.
  const std::string open = Bytes(MapFileBytes());
  TakeLog();

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string bytes = good.substr(0, c.keep);
    if (c.countAt) SetU32(bytes, c.countAt, c.count);
    WriteFileBytes("bad.map", bytes);
    boxes.Clear();
    LoadMapFile("bad.map");
    EXPECT_EQ(Bytes(MapFileBytes()), open);
    EXPECT_STREQ(g_mapPath, "open.map");
    EXPECT_EQ(g_linkPick, 4);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "The map file is damaged and was not loaded!");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Error");
    const std::string log = TakeLog();
    EXPECT_NE(log.find("\nFile open. Reading...bad.map"), std::string::npos);
    const std::string last = "\nThe map file is damaged and was not loaded: bad.map\n";
    // Has to stop the test when the log is too short, since the subtraction below is unsigned and
    // would wrap to a position outside the string.
    ASSERT_GE(log.size(), last.size());
    EXPECT_EQ(log.substr(log.size() - last.size()), last);
  }
  ExpectCornersFromIndex();
  ExpectViewStateKept();

  // No file, a folder, a device without end, and no path at all.
  mkdir("folder.map", 0755);
  const struct {
    const char* path;
    const char* box;
    const char* caption;
    const char* log;
  } missing[] = {
      {"nothing.map", "The map file could not be opened!", "Error",
       "\nLoading a map...\nPath given...\nnothing.map\nCould not open the map file nothing.map\n"},
      {"folder.map", "The map file could not be opened!", "Error",
       "\nLoading a map...\nPath given...\nfolder.map\nCould not open the map file folder.map\n"},
      {"/dev/zero", "The map file could not be opened!", "Error",
       "\nLoading a map...\nPath given...\n/dev/zero\nCould not open the map file /dev/zero\n"},
      {nullptr, "No path was given!", "", "\nLoading a map...\nNo path given...\n"},
  };
  for (const auto& m : missing) {
    SCOPED_TRACE(m.path ? m.path : "null");
    boxes.Clear();
    LoadMapFile(m.path);
    EXPECT_EQ(Bytes(MapFileBytes()), open);
    EXPECT_STREQ(g_mapPath, "open.map");
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, m.box);
    EXPECT_EQ(boxes.Boxes()[0].caption, m.caption);
    EXPECT_EQ(TakeLog(), m.log);
  }
  // The recorder is cleared at the start of each round, so it still holds the box of the last
  // case, the null path.
  EXPECT_EQ(boxes.Boxes()[0].type, 0u);
}

TEST_F(MapFileTest, LongPathIsShownCutTo127Characters) {
  // The padding makes the name 205 characters long for a scratch path of up to 200: path, slash,
  // the rest of 200 in 'n', and ".map". That is well over the 127 that are kept for display, while
  // the file itself is still opened by its full name.
  const std::string name = dir.path + "/" + std::string(200 - dir.path.size(), 'n') + ".map";
  ASSERT_TRUE(WriteMapFile(name.c_str()));
  LoadMapFile(name.c_str());
  EXPECT_EQ(std::string(g_mapPath), name.substr(0, 127));
}

// The ending counts just at the very end and in lower case, so "a.MAP" and "dir.map/x" both get
// another one. A null name is treated like an empty one.
TEST(MapFileName, EndingIsAppendedUnlessPresent) {
  const struct {
    const char* typed;
    const char* path;
  } names[] = {{"a", "a.map"},   {"a.map", "a.map"},     {"a.MAP", "a.MAP.map"}, {"", ".map"},
               {"map", "map.map"}, {".map", ".map"}, {"dir.map/x", "dir.map/x.map"}, {nullptr, ".map"}};
  for (const auto& n : names) EXPECT_EQ(MapFileNameWithEnding(n.typed), n.path) << (n.typed ? n.typed : "null");
}

TEST_F(MapFileTest, SaveCommandAsksAndKeepsOldFilesOnFailure) {
  g_mapFileDialog = AnswerDialog;
  g_yesNoQuestion = AnswerQuestion;
  for (const char* typed : {"a", "b.map", "c.MAP"}) {
    g_dialogAnswer = typed;
    SaveMapFile();
    EXPECT_TRUE(g_dialogSave);
  }
  EXPECT_EQ(ReadFileBytes("a.map").size(), 44044u);
  EXPECT_EQ(ReadFileBytes("b.map").size(), 44044u);
  EXPECT_EQ(ReadFileBytes("c.MAP.map").size(), 44044u);
  EXPECT_FALSE(FileExists("c.MAP"));
  EXPECT_EQ(g_questionText, "");  // no file was there yet
  TakeLog();

  // An existing file is replaced only after a Yes about its final name.
  g_objects128.push_back(MakeObject(k128[0]));
  g_dialogAnswer = "a";
  g_replaceAnswer = false;
  SaveMapFile();
  EXPECT_EQ(g_questionText, "Replace?|a.map already exists.\nDo you want to replace it?");
  EXPECT_EQ(ReadFileBytes("a.map").size(), 44044u);
  EXPECT_EQ(TakeLog(), "SAVING A MAP FILE ERROR");
  g_replaceAnswer = true;
  SaveMapFile();
  EXPECT_EQ(ReadFileBytes("a.map").size(), 44044u + 36);

  // Without a window layer nobody can answer, and nothing is replaced.
  g_yesNoQuestion = nullptr;
  // Without objects a save would shrink the file to 44044 bytes, so the unchanged 44080 prove that
  // nothing was written.
  g_objects128.clear();
  SaveMapFile();
  EXPECT_EQ(ReadFileBytes("a.map").size(), 44044u + 36);

  // A cancelled dialog.
  g_dialogOk = false;
  g_dialogAnswer = "never";
  TakeLog();
  SaveMapFile();
  EXPECT_EQ(TakeLog(), "SAVING A MAP FILE ERROR");
  EXPECT_FALSE(FileExists("never.map"));
  // The one box so far is the replace question from the save without a hook; the cancelled dialog
  // adds none.
  EXPECT_TRUE(boxes.Boxes().size() == 1 && boxes.Boxes()[0].caption == "Replace?");

  // A failed write tells the user and leaves the old file whole.
  boxes.Clear();
  // With this object a completed write would give 44080 bytes, so 44044 shows that b.map is still
  // the old file.
  g_objects128.push_back(MakeObject(k128[0]));
  AtomicFileFailRenameForTests(true);
  EXPECT_FALSE(WriteMapFile("b.map"));
  // Switched off again at once, so that the failures below come from their own causes: a folder in
  // the way, a missing directory and a null path. With the forced one that makes the four boxes
  // counted further down.
  AtomicFileFailRenameForTests(false);
  EXPECT_EQ(ReadFileBytes("b.map").size(), 44044u);
  mkdir("folder.map", 0755);
  EXPECT_FALSE(WriteMapFile("folder.map"));
  EXPECT_FALSE(FileExists("folder.map.tmp"));
  EXPECT_FALSE(WriteMapFile("no/such/dir/x.map"));
  EXPECT_FALSE(WriteMapFile(nullptr));
  ASSERT_EQ(boxes.Boxes().size(), 4u);
  for (const RecordedBox& box : boxes.Boxes()) {
    EXPECT_EQ(box.text, "The map could not be saved!");
    EXPECT_EQ(box.caption, "Error");
  }
  EXPECT_NE(TakeLog().find("\nCould not write the map file folder.map\n"), std::string::npos);
}

TEST_F(MapFileTest, LoadCommandRunsTheOpenDialog) {
  FillSampleMap();
  ASSERT_TRUE(WriteMapFile("picked.map"));
  const std::string saved = ReadFileBytes("picked.map");
  NewMapDocument();
  const std::string empty = Bytes(MapFileBytes());
  TakeLog();

  EXPECT_FALSE(OpenMapFile());  // no window layer yet: nothing to choose from
  EXPECT_EQ(TakeLog(), "LOADING A MAP FILE ERROR");

  g_mapFileDialog = AnswerDialog;
  g_dialogAnswer = "picked.map";
  // The dialog still fills in "picked.map", a file that exists, so the command has to go by the
  // refusal and leave the empty map and path alone.
  g_dialogOk = false;
  EXPECT_FALSE(OpenMapFile());
  EXPECT_FALSE(g_dialogSave);
  EXPECT_EQ(TakeLog(), "LOADING A MAP FILE ERROR");
  EXPECT_EQ(Bytes(MapFileBytes()), empty);
  EXPECT_STREQ(g_mapPath, "");

  g_dialogOk = true;
  EXPECT_TRUE(OpenMapFile());
  EXPECT_EQ(Bytes(MapFileBytes()), saved);
  EXPECT_STREQ(g_mapPath, "picked.map");
}

TEST(MapMinimap, EveryTypeHasItsColour) {
  const std::vector<int> line = MinimapLineOfType();
  for (uint32_t type : {0u, 3u, 144u, 255u, 256u, 300u, 0xFFFFFFFFu}) {
    const MinimapLine& c = kMinimap[type < 256 ? line[type] : kOtherLine];
    // Preset to a colour that is not in the table, so an output left unwritten fails the
    // comparison.
    unsigned char rgb[3] = {1, 2, 3};
    MinimapColour(type, rgb);
    // Packs the three channels into one number, so that a single comparison covers them: type 3
    // gives 0 * 65536 + 200 * 256 + 255 = 51455.
    EXPECT_EQ(rgb[0] * 65536 + rgb[1] * 256 + rgb[2], c.r * 65536 + c.g * 256 + c.b) << type;
  }
  for (int t = 0; t < 256; ++t) EXPECT_NE(line[t], -1) << "type " << t << " missing from the table";
}
