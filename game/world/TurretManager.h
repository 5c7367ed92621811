// The player's turrets: the thirteen types, their aiming, firing and drawing.
#pragma once

#include <cstdint>
#include <vector>

#include "DaxVector.h"

struct CTurret {
  int32_t type;        // 0..12
  int32_t tile;        // the tile it stands on
  uint32_t frame;      // cell 0..3 of the firing animation
  float frameTimer;
  uint8_t firing;      // 1 while the firing animation runs
  float reloadTimer;   // ms until it may fire again; ready below 0
  float reload;        // ms between two shots
  CVector2 pos;        // centre of its tile
  float halfSize;
  float heading;       // aim direction in degrees; 45 when placed
  int32_t target;      // index into the enemy list of the enemy last chosen, -1 for none
};

class CTurretManager {
 public:
  std::vector<CTurret> turrets;  // in placement order
  int32_t textures[13];          // "Turret%d.tga": type t uses number t + 1

  bool Init();
  void AddTurret(int type, int tile);
  void Update(float ms);
  void Draw();
  void Clear();
  // The nearest enemy that is not a civilian, -1 if none.
  int FindNearestEnemy(CVector2 pos);
  // The enemy of the highest priority score, -1 if none.
  int FindBestTarget();
};

extern CTurretManager turretManager;
