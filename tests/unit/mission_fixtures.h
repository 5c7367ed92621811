// Shared set-up of the campaign, mission and wave tests: packs of text files, HQ-list objects.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "BuildConfig.h"
#include "MapRecords.h"
#include "PackFiles.h"
#include "TestSupport.h"

// Writes an enciphered pack holding the given files (into the current scratch directory).
inline void WriteGamePack(const std::string& pack, const PackFiles& files) {
  std::string error;
  ASSERT_TRUE(WritePackFiles(pack, files, BK3_PACK_PHRASE, &error)) << error;
}

// An HQ-list object: type 0 HQ, 14 or 15 Fake HQ.
inline CMapObject Building(uint32_t type, float x, float y, float health) {
  CMapObject o{};
  o.type = type;
  o.pos = CVector2(x, y);
  o.health = health;
  return o;
}
