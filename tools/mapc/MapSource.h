// A map written as text: a grid of terrain letters, objects by name, regions and links by name;
// compiled into the editor's document and written as the editor writes a ".map" file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "MapRecords.h"

const int kSourceMapSide = 32;

// One letter of the tile grid.
struct CMapLetter {
  char letter;
  uint32_t type;  // tile type (atlas cell)
  int turns;      // clockwise quarter turns of its cell
  const char* meaning;
};
// Every letter a grid may hold.
extern const CMapLetter kMapLetters[];
extern const int kMapLetterCount;
// The letter's entry, or null.
const CMapLetter* FindMapLetter(char letter);

// A named object of the three sprite sheets.
struct CMapObjectName {
  const char* name;
  int sizeClass;  // 128, 64 or 32
  uint32_t cell;  // sheet cell, the object's type
};
extern const CMapObjectName kMapObjectNames[];
extern const int kMapObjectNameCount;
const CMapObjectName* FindMapObjectName(const std::string& name);

struct CMapSourceObject {
  int sizeClass;
  uint32_t cell;
  CVector2 pos;  // world units
};

struct CMapSourceRegion {
  std::string name;
  CVector2 topLeft, bottomRight;  // world units
  std::vector<int> links;         // region indices, at most four
  int line;                       // where it was written
};

class CMapSource {
 public:
  // Reads a map source; name is the map's name (the ".map" file is name + ".map").
  // False with "path:line: message" for anything it cannot take.
  bool Parse(const std::string& text, const std::string& path, std::string* error);
  // Index of a region by name, -1 when there is none.
  int RegionIndex(const std::string& regionName) const;
  // The tile types before the compile, index row * 32 + column.
  uint32_t SourceType(int column, int row) const { return types[row * kSourceMapSide + column]; }
  // The ".map" file: the grid painted into the editor's document, compiled with the editor's passes,
  // the objects and regions added, and the document written by the editor's map writer.
  std::vector<unsigned char> Compile() const;

  std::string name;
  uint32_t types[kSourceMapSide * kSourceMapSide];
  int turns[kSourceMapSide * kSourceMapSide];
  std::vector<CMapSourceObject> objects;  // in file order
  std::vector<CMapSourceRegion> regions;  // index = region slot
};
