// A map written as text: a grid of terrain letters, objects by name, regions and links by name;
// compiled into the editor's document and written as the editor writes a ".map" file.
#include "MapSource.h"

#include "MapCompile.h"
#include "MapDocument.h"
#include "MapFile.h"
#include "SourceFile.h"

// Turns map text into the bytes of a map file in two stages. Parse checks the lines and stores
// grid, objects and regions in the CMapSource, using the tables here to turn letters and names
// into cell numbers. Compile paints that data into the editor's global document, runs the compile
// passes and has the document written out. Parse must have succeeded first, because only a
// complete grid fills types and turns. As the document is global, two compiles must not overlap.
const CMapLetter kMapLetters[] = {
    {'~', 128, 0, "water"},
    {'.', 160, 0, "grass"},
    {'s', 224, 0, "sand"},
    {'e', 208, 0, "earth"},
    {'*', 240, 0, "snow"},
    {'^', 144, 0, "rock"},
    {'T', 176, 0, "forest"},
    {'g', 192, 0, "gravel"},
    {'d', 2, 0, "dirt"},
    {'i', 3, 0, "ice"},
    {'#', 112, 0, "free concrete: a turret pad"},
    {'c', 0, 0, "concrete"},
    {'w', 48, 0, "worn concrete"},
    {'x', 1, 0, "damaged concrete: a repair kit makes it a turret pad"},
    {'X', 17, 0, "broken concrete: a repair kit makes it a turret pad"},
    {'p', 64, 0, "paving"},
    {'D', 80, 0, "decoy pad: the ground of a Fake HQ"},
    {'=', 16, 0, "asphalt"},
    {'|', 32, 0, "road, lane line north to south"},
    {'-', 32, 1, "road, lane line west to east"},
};
// Counted here because the header declares the array without a size, so sizeof cannot measure it
// elsewhere.
const int kMapLetterCount = int(sizeof kMapLetters / sizeof kMapLetters[0]);

// A cell number counts within its size class: 3 is a hangar at 128, a rock at 64 and a crate at
// 32, so only both numbers together identify an object.
const CMapObjectName kMapObjectNames[] = {
    {"hq", 128, 0},          {"hangar", 128, 3},     {"barracks", 128, 4},   {"warehouse", 128, 5},
    {"fueltanks", 128, 6},   {"radar", 128, 7},      {"crag", 128, 8},       {"copse", 128, 9},
    {"ruin", 128, 10},       {"farmhouse", 128, 11}, {"helipad", 128, 12},   {"bunker", 128, 13},
    {"watertower", 128, 14}, {"tents", 128, 15},     {"tree", 64, 0},        {"pine", 64, 1},
    {"trees", 64, 2},        {"rock", 64, 3},        {"rocks", 64, 4},       {"sandbags", 64, 5},
    {"tent", 64, 6},         {"crates", 64, 7},      {"tanktraps", 64, 8},   {"tankwreck", 64, 9},
    {"hut", 64, 10},         {"deadtree", 64, 11},   {"watchtower", 64, 12}, {"drums", 64, 13},
    {"bush", 32, 0},         {"stone", 32, 1},       {"stump", 32, 2},       {"crate", 32, 3},
    {"sign", 32, 4},         {"barrel", 32, 5},      {"sandbag", 32, 6},     {"ammo", 32, 7},
    {"tuft", 32, 8},         {"cone", 32, 9},        {"sapling", 32, 10},    {"pebbles", 32, 11},
    {"lamp", 32, 14},        {"tyre", 32, 15},
};
const int kMapObjectNameCount = int(sizeof kMapObjectNames / sizeof kMapObjectNames[0]);

// Upper and lower case are different letters: 'd' is dirt, 'D' the decoy pad. The result points
// into the table and needs no freeing.
const CMapLetter* FindMapLetter(char letter) {
  for (const CMapLetter& l : kMapLetters)
    if (l.letter == letter) return &l;
  return nullptr;
}

const CMapObjectName* FindMapObjectName(const std::string& name) {
  for (const CMapObjectName& o : kMapObjectNames)
    if (name == o.name) return &o;
  return nullptr;
}

namespace {

// World units along one tile; sources give positions in tiles, so the 32-tile map is 2048 units
// wide.
const float kTile = 64.0f;
// Compile indexes g_regions by region number without a test of its own, so the check against this
// limit in Parse is what bounds that index.
const int kRegionSlots = 128;

bool IsName(const std::string& word) {
  if (word.empty()) return false;
  for (char c : word)
    if (!(c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

// The editor's health of a new object of each class.
float NewObjectHealth(int sizeClass) { return sizeClass == 128 ? 100.0f : sizeClass == 64 ? 60.0f : 20.0f; }

}  // namespace

// Works in two passes, since a link may name a region written further down. After a failure
// objects and regions may hold part of the new map while name still has its former value.
bool CMapSource::Parse(const std::string& text, const std::string& path, std::string* error) {
  CSourceFile file;
  file.path = path;
  if (!file.Parse(text, "grid", error)) return false;
  objects.clear();
  regions.clear();
  bool haveGrid = false;
  // Links are resolved once every region is known: (line, from, to names).
  std::vector<const CSourceLine*> linkLines;

  for (const CSourceLine& line : file.lines) {
    const std::vector<std::string>& w = line.words;
    auto fail = [&](const std::string& message) {
      *error = file.Error(line, message);
      return false;
    };
    if (!line.texts.empty()) return fail("a map has no texts");
    if (w[0] == "grid") {
      if (haveGrid) return fail("a second grid");
      if (line.raw.size() != size_t(kSourceMapSide)) return fail("the grid needs 32 rows");
      for (int row = 0; row < kSourceMapSide; ++row) {
        const std::string& r = line.raw[row];
        // A row's errors name its own line.
        const std::string where =
            path + ":" + std::to_string(line.number + 1 + row) + ": grid row " + std::to_string(row);
        if (r.size() != size_t(kSourceMapSide)) {
          *error = where + " needs 32 letters, has " + std::to_string(r.size());
          return false;
        }
        for (int column = 0; column < kSourceMapSide; ++column) {
          const CMapLetter* letter = FindMapLetter(r[column]);
          if (!letter) {
            *error = where + ": unknown letter '" + r[column] + "'";
            return false;
          }
          // Stored row by row, as SourceType reads it: column 5 of row 2 goes to index 69.
          types[row * kSourceMapSide + column] = letter->type;
          turns[row * kSourceMapSide + column] = letter->turns;
        }
      }
      haveGrid = true;
    } else if (w[0] == "hq" || w[0] == "obj") {
      const bool hq = w[0] == "hq";
      const size_t need = hq ? 3 : 4;
      if (w.size() != need) return fail(hq ? "hq X Y" : "obj NAME X Y");
      const CMapObjectName* object = FindMapObjectName(hq ? "hq" : w[1]);
      if (!object) return fail("unknown object '" + w[1] + "'");
      float x, y;
      // The position is the last two words in both forms: words 1 and 2 after hq, words 2 and 3
      // after obj NAME.
      if (!ReadSourceNumber(w[need - 2], &x) || !ReadSourceNumber(w[need - 1], &y))
        return fail("the position is no number");
      // The edges themselves are refused, unlike for region corners, which may be 0 or 32. The
      // negated form also turns away a NaN, for which every comparison is false.
      if (!(x > 0 && x < kSourceMapSide && y > 0 && y < kSourceMapSide)) return fail("the object lies off the map");
      objects.push_back({object->sizeClass, object->cell, CVector2(x * kTile, y * kTile)});
    } else if (w[0] == "region") {
      if (w.size() != 6) return fail("region NAME X1 Y1 X2 Y2");
      if (!IsName(w[1])) return fail("a region name holds letters, digits and '_'");
      // Links and waves find regions by name, so a name must stand for one region only.
      if (RegionIndex(w[1]) >= 0) return fail("region '" + w[1] + "' is written twice");
      if (int(regions.size()) >= kRegionSlots) return fail("a map holds at most 128 regions");
      float c[4];
      for (int i = 0; i < 4; ++i)
        if (!ReadSourceNumber(w[2 + i], &c[i])) return fail("a corner is no number");
      for (float v : c)
        if (v < 0 || v > kSourceMapSide) return fail("the region reaches off the map");
      if (!(c[2] > c[0] && c[3] > c[1])) return fail("the second corner must lie right of and below the first");
      // The place in this list becomes the region's slot in the map file and the number in an
      // operation's SPAWN lines, so the order of the source must be kept.
      regions.push_back(
          {w[1], CVector2(c[0] * kTile, c[1] * kTile), CVector2(c[2] * kTile, c[3] * kTile), {}, line.number});
    } else if (w[0] == "link") {
      if (w.size() < 3) return fail("link FROM TO...");
      // The pointers stay valid because file.lines is not changed again before Parse returns.
      linkLines.push_back(&line);
    } else {
      return fail("unknown keyword '" + w[0] + "'");
    }
  }
  if (!haveGrid) {
    *error = path + ": the map has no grid";
    return false;
  }
  for (const CSourceLine* line : linkLines) {
    const int from = RegionIndex(line->words[1]);
    if (from < 0) {
      *error = file.Error(*line, "no region '" + line->words[1] + "'");
      return false;
    }
    // One line may name several targets, and further lines for the same region add to its list:
    // "link a b c" gives a two links.
    for (size_t i = 2; i < line->words.size(); ++i) {
      const int to = RegionIndex(line->words[i]);
      if (to < 0) {
        *error = file.Error(*line, "no region '" + line->words[i] + "'");
        return false;
      }
      // Tested before adding, so a fifth link fails; a region record has room for four, and
      // Compile would drop the rest.
      if (regions[from].links.size() == 4) {
        *error = file.Error(*line, "region '" + line->words[1] + "' has more than four links");
        return false;
      }
      regions[from].links.push_back(to);
    }
  }
  name = SourceStem(path);
  return true;
}

// During the first pass of Parse this sees just the regions read so far, which is enough to find a
// name written twice.
int CMapSource::RegionIndex(const std::string& regionName) const {
  for (size_t i = 0; i < regions.size(); ++i)
    if (regions[i].name == regionName) return int(i);
  return -1;
}

// Const for the source only: the global document is overwritten. It is reset first, so nothing of
// an earlier map remains.
std::vector<unsigned char> CMapSource::Compile() const {
  NewMapDocument();
  // Free slots keep their corners in the editor; a compiled map starts from zero corners so it never
  // depends on the map compiled before it.
  for (CRegion& r : g_regions)
    r = CRegion{CVector2(), CVector2(), {kRegionFree, kRegionFree, kRegionFree, kRegionFree}};
  for (int i = 0; i < kSourceMapSide * kSourceMapSide; ++i) {
    SetTileCell(&g_tiles[i], types[i]);
    // The turn matters even where the cell is the same: '|' and '-' both paint cell 32 and differ
    // by one quarter turn.
    RotateTileCell(&g_tiles[i], turns[i]);
  }
  // The passes work on the document's tiles; types keeps the painted letters, so SourceType gives
  // the same answers before and after.
  CompileMapOn(g_tiles, kSourceMapSide, kSourceMapSide);
  for (const CMapSourceObject& o : objects) {
    // A reference, so that the object lands in the document's own list.
    std::vector<CMapObject>& list = o.sizeClass == 128 ? g_objects128 : o.sizeClass == 64 ? g_objects64 : g_objects32;
    list.push_back(NewMapObject(o.cell, o.pos, NewObjectHealth(o.sizeClass)));
  }
  for (size_t i = 0; i < regions.size(); ++i) {
    CRegion& r = g_regions[i];
    r.topLeft = regions[i].topLeft;
    r.bottomRight = regions[i].bottomRight;
    // Unused places get kNoLink, while slots without a region keep kRegionFree from above: a
    // region with two links ends in two kNoLink entries.
    for (int k = 0; k < 4; ++k) r.links[k] = k < int(regions[i].links.size()) ? regions[i].links[k] : kNoLink;
  }
  return MapFileBytes();
}
