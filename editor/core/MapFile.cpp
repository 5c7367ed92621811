// Saving and loading the editor's map as a ".map" file.
#include "MapFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <new>
#include <sys/stat.h>

#include "EditorDialogs.h"
#include "MapDocument.h"
#include "MapRecords.h"
#include "atomicfile.h"
#include "win32.h"

namespace {

// Both ends are inclusive, so a single type has first equal to last. The table's ranges do not
// overlap, so their order does not affect the result; a new overlapping range would make the
// earlier entry win.
struct MinimapRange {
  uint8_t first, last;
  uint8_t r, g, b;
};

// Tile types and their minimap colours; a type in no range is shown as water blue.
const MinimapRange kMinimapRanges[] = {
    {0, 1, 128, 128, 128},     {16, 17, 128, 128, 128},   {32, 33, 128, 128, 128},
    {48, 48, 128, 128, 128},   {64, 64, 128, 128, 128},   {80, 80, 128, 128, 128},
    {96, 96, 128, 128, 128},   {112, 112, 128, 128, 128}, {2, 2, 125, 115, 80},
    {6, 15, 125, 115, 80},     {22, 31, 125, 115, 80},    {38, 47, 125, 115, 80},
    {54, 63, 125, 115, 80},    {3, 3, 0, 200, 255},       {65, 69, 100, 50, 0},
    {81, 85, 100, 50, 0},      {129, 133, 100, 50, 0},    {145, 149, 100, 50, 0},
    {161, 165, 100, 50, 0},    {177, 181, 100, 50, 0},    {193, 202, 100, 50, 0},
    {208, 218, 100, 50, 0},    {70, 74, 85, 125, 30},     {86, 90, 85, 125, 30},
    {97, 101, 85, 125, 30},    {113, 117, 85, 125, 30},   {134, 138, 85, 125, 30},
    {150, 154, 85, 125, 30},   {160, 160, 85, 125, 30},   {225, 229, 85, 125, 30},
    {241, 245, 85, 125, 30},   {75, 79, 155, 150, 0},     {91, 95, 155, 150, 0},
    {107, 111, 155, 150, 0},   {123, 127, 155, 150, 0},   {139, 143, 155, 150, 0},
    {155, 159, 155, 150, 0},   {224, 224, 155, 150, 0},   {144, 144, 60, 60, 60},
    {171, 175, 230, 230, 255}, {187, 191, 230, 230, 255}, {203, 207, 230, 230, 255},
    {219, 223, 230, 230, 255}, {240, 240, 230, 230, 255}, {176, 176, 55, 95, 45},
    {192, 192, 205, 205, 205},
};
const uint8_t kOtherTypeColour[3] = {30, 85, 130};

// The whole document as read from a file, before it replaces the open one.
struct MapContents {
  CMapTile tiles[kMapTiles];
  std::vector<CMapObject> objects[3];  // classes 128, 64, 32
  CRegion regions[kMapRegions];
};

// Reads a map file front to back, never more than the file holds.
struct MapFileReader {
  // Borrowed: the reader never closes it, LoadMapFile does.
  std::FILE* file;
  uint64_t left;  // bytes of the file not read yet

  // Reads the next count bytes; false when the file holds fewer or the read fails.
  bool Take(size_t count, unsigned char* out) {
    // The size test comes first, so a request larger than the rest of the file reads nothing. left
    // shrinks only after a full read.
    if (count > left || std::fread(out, 1, count, file) != count) return false;
    left -= count;
    return true;
  }
};

// Reads one object list: its count, then its records, which the bytes left must hold.
bool ReadObjects(MapFileReader* in, std::vector<CMapObject>* objects, uint32_t* count) {
  unsigned char countBytes[4];
  if (!in->Take(sizeof countBytes, countBytes)) return false;
  *count = GetU32LE(countBytes);
  // Checked before reserve, so a damaged count cannot ask for more memory than the file's own size
  // justifies. Dividing the bytes left also avoids a product that could overflow.
  if (*count > in->left / kMapObjectBytes) return false;
  try {
    objects->reserve(*count);  // a count this machine cannot hold fails here, before any read
  } catch (const std::bad_alloc&) {
    return false;
  }
  // Room for 256 records at a time, so the stack use stays fixed whatever the count: 600 objects
  // are read as 256, 256 and 88.
  unsigned char records[kMapObjectBytes * 256];
  for (uint32_t done = 0; done < *count;) {
    const uint32_t chunk = std::min<uint32_t>(*count - done, 256);
    if (!in->Take(size_t(chunk) * kMapObjectBytes, records)) return false;
    for (uint32_t i = 0; i < chunk; ++i) objects->push_back(GetMapObject(records + i * kMapObjectBytes));
    done += chunk;
  }
  return true;
}

// A used slot leads only to slots 0..127; anything else is an empty link.
void CheckLinks(CRegion* region) {
  // The first link alone decides whether the slot is free; a free slot keeps its links as read, so
  // its marker is not turned into an empty link.
  if (region->links[0] == kRegionFree) return;
  for (int32_t& link : region->links)
    if (link < 0 || link >= kMapRegions) link = kNoLink;
}

// Reads and checks the whole file in the order the log tells it; false when the data ends early.
bool ParseMapFile(MapFileReader* in, const char* path, MapContents* map) {
  CDaxLog& log = g_engine.gameLog;
  for (CRegion& region : map->regions) FreeRegionSlot(&region);

  // The region block is read into this same buffer further down, so the tile block must stay at
  // least as large as the region block.
  std::vector<unsigned char> block(kMapTilesBlockBytes);
  if (!in->Take(kMapTilesBlockBytes, block.data())) return false;
  for (int i = 0; i < kMapTiles; ++i) {
    CMapTile& tile = map->tiles[i];
    tile = GetMapTile(block.data() + i * kMapTileBytes);
    // The corners come from the tile's index, not from the file: index 33 is row 1, column 1,
    // whatever corners the record gave.
    TileCorners(i, &tile.topLeft, &tile.bottomRight);
  }

  // The open document's lists are not touched here; the lists being filled belong to map, and
  // TakeIn exchanges them once everything has been read.
  log << "\nClearing objects..." << path;
  uint32_t count128 = 0, count64 = 0, count32 = 0;
  log << "\nLoading objects 128..." << path;
  if (!ReadObjects(in, &map->objects[0], &count128)) return false;
  log << "\nLoading objets 64..." << path;
  if (!ReadObjects(in, &map->objects[1], &count64)) return false;
  log << "\nLoading objets 32..." << path;
  if (!ReadObjects(in, &map->objects[2], &count32)) return false;
  log << "\ndone!" << path;
  log << "\nRead number of Objects 128: " << count128 << "!\n";
  log << "Read number of Objects  64: " << count64 << "!\n";
  log << "Read number of Objects  32: " << count32 << "!\n";

  if (!in->Take(kMapRegionsBlockBytes, block.data())) return false;
  for (int i = 0; i < kMapRegions; ++i) {
    map->regions[i] = GetRegion(block.data() + i * kRegionBytes);
    CheckLinks(&map->regions[i]);
  }
  return true;  // the minimap block and anything after it are never read
}

// The log gets the path appended to logText, while the box shows boxText alone.
void ReportLoadFailure(const char* logText, const char* path, const char* boxText) {
  g_engine.gameLog << logText << path << "\n";
  g_engine.gameLog.Msg(boxText, "Error", MB_ICONEXCLAMATION);
}

// Replaces the open document, and is called only after a complete parse. Swapping the object lists
// avoids copying them and leaves the old objects in map, which frees them when it is destroyed.
void TakeIn(MapContents* map, const char* path) {
  std::copy(std::begin(map->tiles), std::end(map->tiles), g_tiles);
  g_objects128.swap(map->objects[0]);
  g_objects64.swap(map->objects[1]);
  g_objects32.swap(map->objects[2]);
  std::copy(std::begin(map->regions), std::end(map->regions), g_regions);
  // A path longer than 127 characters is cut to fit and still zero-ended.
  std::snprintf(g_mapPath, sizeof g_mapPath, "%s", path);
  g_linkPick = -1;  // the picked slot belonged to the old map
}

// Writes a four-byte count and then the records, so an empty list still takes four bytes. The
// caller provides the room and moves its own pointer on by the same amount.
void WriteObjects(unsigned char* out, const std::vector<CMapObject>& objects) {
  PutU32LE(out, static_cast<uint32_t>(objects.size()));
  for (size_t i = 0; i < objects.size(); ++i) PutMapObject(out + 4 + i * kMapObjectBytes, objects[i]);
}

// True for whatever stat can reach, directories included; any stat error counts as not existing.
bool FileExists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

}  // namespace

// The comparison is done in 32 bits, so type 300 does not wrap round to 44 but falls through to
// the default colour. Type 100 lies in 97 to 101 and gives 85, 125, 30.
void MinimapColour(uint32_t type, unsigned char rgb[3]) {
  for (const MinimapRange& range : kMinimapRanges) {
    if (type >= range.first && type <= range.last) {
      rgb[0] = range.r;
      rgb[1] = range.g;
      rgb[2] = range.b;
      return;
    }
  }
  std::memcpy(rgb, kOtherTypeColour, 3);
}

// The buffer gets its full size once and is then filled through a moving pointer with no bounds
// checks, so kEmptyMapFileBytes must cover the tiles, three counts, regions and minimap. The order
// of the blocks must match what ParseMapFile reads.
std::vector<unsigned char> MapFileBytes() {
  const size_t objectCount = g_objects128.size() + g_objects64.size() + g_objects32.size();
  std::vector<unsigned char> bytes(kEmptyMapFileBytes + kMapObjectBytes * objectCount);
  unsigned char* out = bytes.data();
  for (const CMapTile& tile : g_tiles) {
    PutMapTile(out, tile);
    out += kMapTileBytes;
  }
  for (const std::vector<CMapObject>* objects : {&g_objects128, &g_objects64, &g_objects32}) {
    WriteObjects(out, *objects);
    out += 4 + kMapObjectBytes * objects->size();
  }
  for (const CRegion& region : g_regions) {
    PutRegion(out, region);
    out += kRegionBytes;
  }
  // Three bytes per tile, derived from the tile types on each save, so the minimap follows the
  // current tiles.
  for (const CMapTile& tile : g_tiles) {
    MinimapColour(tile.type, out);
    out += 3;
  }
  return bytes;
}

std::string MapFileNameWithEnding(const char* name) {
  std::string path = name ? name : "";
  const size_t n = path.size();
  // The length test guards the subtraction: with fewer than four characters n - 4 would wrap and
  // compare would throw. "town" becomes "town.map", "town.MAP" becomes "town.MAP.map", and a null
  // or empty name becomes ".map".
  if (n < 4 || path.compare(n - 4, 4, ".map") != 0) path += ".map";
  return path;
}

bool WriteMapFile(const char* path) {
  CDaxLog& log = g_engine.gameLog;
  const std::string target = path ? path : "";
  bool ok = false;
  // A null or empty path skips the write and ends in the same failure message as a failed one.
  if (!target.empty()) {
    log << "Number of Objects 128: " << unsigned(g_objects128.size()) << "!\n";
    log << "Number of Objects  64: " << unsigned(g_objects64.size()) << "!\n";
    log << "Number of Objects  32: " << unsigned(g_objects32.size()) << "!\n";
    const std::vector<unsigned char> bytes = MapFileBytes();
    ok = WriteFileAtomic(target.c_str(), bytes.data(), bytes.size());
  }
  if (!ok) {
    log << "\nCould not write the map file " << target.c_str() << "\n";
    log.Msg("The map could not be saved!", "Error", MB_ICONEXCLAMATION);
  }
  return ok;
}

void SaveMapFile() {
  char fileName[kFileNameSize] = {};
  if (!RunMapFileDialog(true, fileName, sizeof fileName)) {
    g_engine.gameLog << "SAVING A MAP FILE ERROR";
    return;
  }
  const std::string path = MapFileNameWithEnding(fileName);
  // Tested on the completed name, because the dialog saw only what was typed: entering "town" must
  // ask about an existing "town.map". Without a window layer the answer is No, so an existing file
  // is kept.
  if (FileExists(path) && !AskYesNo((path + " already exists.\nDo you want to replace it?").c_str(), "Replace?")) {
    g_engine.gameLog << "SAVING A MAP FILE ERROR";
    return;
  }
  WriteMapFile(path.c_str());
}

// True means that a file was chosen, not that it loaded; LoadMapFile reports its own failures.
bool OpenMapFile() {
  char fileName[kFileNameSize] = {};
  if (!RunMapFileDialog(false, fileName, sizeof fileName)) {
    g_engine.gameLog << "LOADING A MAP FILE ERROR";
    return false;
  }
  LoadMapFile(fileName);
  return true;
}

void LoadMapFile(const char* path) {
  CDaxLog& log = g_engine.gameLog;
  log << "\nLoading a map...";
  if (!path) {
    log << "\nNo path given...\n";
    log.Msg("No path was given!", "", 0);
    return;
  }
  log << "\nPath given...\n" << path;
  // Only regular files: a device or a pipe could feed bytes without end.
  MapFileReader in = {nullptr, 0};
  // The size found here becomes the reader's limit. A path that is not a regular file is never
  // opened, and it ends in the same null check as a failed fopen.
  if (Win32_RegularFileSize(path, &in.left)) in.file = std::fopen(path, "rb");
  if (!in.file) {
    ReportLoadFailure("\nCould not open the map file ", path, "The map file could not be opened!");
    return;
  }
  log << "\nFile open. Reading..." << path;
  // The file is parsed into a separate document, so a failure halfway leaves the open map
  // untouched. It lives on the heap because its tile and region arrays are large.
  std::unique_ptr<MapContents> map(new MapContents());
  const bool parsed = ParseMapFile(&in, path, map.get());
  // Closed before the result is looked at, so success and failure both release the file.
  std::fclose(in.file);
  if (!parsed) {
    ReportLoadFailure("\nThe map file is damaged and was not loaded: ", path,
                      "The map file is damaged and was not loaded!");
    return;
  }
  TakeIn(map.get(), path);
}
