// Every object on the map: the HQ list (HQs and Fake HQs, the targets) and the props of three sizes.
#pragma once

#include <cstdint>
#include <vector>

#include "DaxVector.h"
#include "MapRecords.h"

// HQ-list types: 0 to 2 are HQs, 14 and 15 Fake HQs.
inline bool IsHQ(uint32_t type) { return type <= 2; }
inline bool IsFakeHQ(uint32_t type) { return type == 14 || type == 15; }

class CObjectManager {
 public:
  std::vector<CMapObject> hqList;       // HQs (type 0) and Fake HQs (type 15)
  std::vector<CMapObject> savedHqList;  // checkpoint copy of hqList
  std::vector<CMapObject> props128;     // class-128 objects of every type but 0
  std::vector<CMapObject> props64;      // class-64 objects
  std::vector<CMapObject> props32;      // class-32 objects: destructible props and barrels
  int tex128;  // "Objects128.dds"
  int tex64;   // "Objects64.dds"
  int tex32;   // "Objects32.dds"

  bool Init();
  // Sprite cell of entry index of a list: 1 hqList, 128, 64 or 32 the prop lists; others change nothing.
  void SetTile(int list, unsigned int index, unsigned int cell);
  void Draw();
  // Damages the class-32 props around an impact.
  void DamageProps(CVector2 pos, float radius, float damage);
  void RemoveDestroyedFakeHQs();
  // Empties every list but savedHqList.
  void Clear();
  void SaveTargets();
  // hqList := savedHqList, then recounts the mission's intact HQs.
  void RestoreTargets();
};

extern CObjectManager objectManager;
