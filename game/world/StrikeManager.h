// The four strikes the player launches with the keys 1 to 4, and the shield they raise.
#pragma once

#include <cstdint>
#include <vector>

#include "DaxVector.h"

// 0 Acid strike, 1 Napalm shower, 2 FireWall, 3 Shield.
struct CStrike {
  int32_t type;
  float duration;  // time left, units of 10 ms
  CVector2 pos;    // launch position (the Napalm shower's moves)
  float timer;     // time to the next bomb or salvo, units of 10 ms
};

class CStrikeManager {
 public:
  std::vector<CStrike> strikes;  // in launch order
  uint8_t shieldActive;          // 1 while a Shield runs: HQs take no damage
  int32_t shieldTexture;         // "Shield.tga"
  int32_t planeTexture;          // "FriendlyPlane001.tga"

  bool Init();
  void AddStrike(int32_t type, float x, float y);
  void Update(float ms);
  void Draw();
  // Empties strikes; shieldActive drops at the next Update.
  void Clear();
};

extern CStrikeManager strikeManager;
