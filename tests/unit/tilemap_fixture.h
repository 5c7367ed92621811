// A small map made with the editor's own document and file code, for the game's map tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuildConfig.h"
#include "MapDocument.h"
#include "MapFile.h"
#include "PackWriter.h"
#include "TestSupport.h"
#include "TileCells.h"

// A placed object as the editor makes it: the sheet cell of its type and the health of its class.
inline CMapObject EditorObject(uint32_t type, float x, float y, float health) {
  return NewMapObject(type, CVector2(x, y), health);
}

// The editor's document: a few meaningful tiles (one turned), three HQs among the class-128 props,
// one class-64 object, a plain prop and a barrel of class 32, and three used region slots.
inline void BuildFixtureDocument() {
  NewMapDocument();
  SetMapTile(0, 112);
  SetMapTile(1, 128);
  SetMapTile(33, 80);
  SetMapTile(34, 17);
  SetMapTile(40, 53);
  RotateMapTile(40, 1);
  SetMapTile(1023, 96);
  g_objects128 = {EditorObject(0, 160, 160, 100), EditorObject(5, 300, 200, 100), EditorObject(0, 500, 420, 100),
                  EditorObject(0, 900, 700, 100)};
  g_objects64 = {EditorObject(9, 700, 300, 60)};
  g_objects32 = {EditorObject(6, 400, 600, 20), EditorObject(5, 460, 600, 20)};
  g_regions[0] = {CVector2(0, 0), CVector2(128, 128), {1, -1, -1, -1}};
  g_regions[1] = {CVector2(256, 0), CVector2(384, 192), {0, 127, 1, -1}};
  g_regions[127] = {CVector2(1800, 1800), CVector2(2040, 2040), {-1, -1, -1, -1}};
}

inline std::string FixtureMapBytes() {
  BuildFixtureDocument();
  const std::vector<unsigned char> bytes = MapFileBytes();
  return std::string(bytes.begin(), bytes.end());
}

// The map bytes as file on disk and, when pack is given, also inside that pack (the game's cipher).
inline void WriteMapFiles(const std::string& file, const std::string& bytes, const char* pack) {
  WriteFileBytes(file, bytes);
  if (!pack) return;
  std::string error;
  ASSERT_TRUE(WritePack(pack, {{file, file}}, BK3_PACK_PHRASE, &error)) << error;
}
