// Every object on the map.
#include "world/ObjectManager.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include "DaxTexMan.h"
#include "app/GameApp.h"
#include "world/Campaign.h"
#include "world/EffectManager.h"
#include "world/EnemyManager.h"
#include "world/SpriteQuad.h"

// Holds, draws and damages the map's objects. Init loads one sprite sheet per size, and Draw
// paints the HQ list before the props. An impact passed to DamageProps wears down class-32 props;
// a broken one gets a new cell through SetTile, and a barrel passes its blast on to enemyManager.
// SaveTargets and RestoreTargets form a checkpoint of the HQ list alone.
CObjectManager objectManager;

namespace {

const char kGraphicsPack[] = "data/Graphics.dp3";

// One sprite quad of half side h centred on the object, in the sheet bound now.
void DrawSprite(const CMapObject& o, float h) {
  // The quad is centred on the origin, so the matrix moves to the object and back; without the
  // second move, offsets would add up from sprite to sprite.
  glTranslatef(o.pos.x, o.pos.y, 0.0f);
  DrawSpriteQuad(o.texTopLeft, o.texBottomRight, h, h);
  glTranslatef(-o.pos.x, -o.pos.y, 0.0f);
}

void DrawList(const std::vector<CMapObject>& list, int texture, float h) {
  engine.texMan->Bind(unsigned(texture));
  for (const CMapObject& o : list) DrawSprite(o, h);
}

}  // namespace

bool CObjectManager::Init() {
  if (!engine.texMan) return false;
  int* const slots[3] = {&tex128, &tex64, &tex32};
  const char* const files[3] = {"Objects128.dds", "Objects64.dds", "Objects32.dds"};
  for (int i = 0; i < 3; ++i) {
    *slots[i] = engine.texMan->Add(files[i], false, kGraphicsPack);
    if (*slots[i] == -1) return false;
  }
  return true;
}

// index is a position in the list as it stands now; RemoveDestroyedFakeHQs shifts hqList, so do
// not keep one across that call.
void CObjectManager::SetTile(int list, unsigned int index, unsigned int cell) {
  std::vector<CMapObject>* objects = nullptr;
  switch (list) {
    case 1: objects = &hqList; break;
    case 128: objects = &props128; break;
    case 64: objects = &props64; break;
    case 32: objects = &props32; break;
    default: return;
  }
  if (index >= objects->size()) return;
  CMapObject& o = (*objects)[index];
  ObjectCellTex(cell, &o.texTopLeft, &o.texBottomRight);
}

void CObjectManager::Draw() {
  if (!engine.texMan) return;
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Clamps the texture bound now (the tile atlas the terrain leaves bound), as the game always did.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  for (const CMapObject& o : hqList) {
    // HQs are drawn even as ruins, while a destroyed Fake HQ vanishes at once, though it stays
    // listed until RemoveDestroyedFakeHQs.
    if (IsHQ(o.type)) {
      engine.texMan->Bind(unsigned(tex128));
      DrawSprite(o, 64.0f);
    } else if (!o.destroyed) {
      engine.texMan->Bind(unsigned(tex64));
      DrawSprite(o, 32.0f);
    }
  }
  DrawList(props128, tex128, 64.0f);
  DrawList(props64, tex64, 32.0f);
  DrawList(props32, tex32, 16.0f);
}

void CObjectManager::DamageProps(CVector2 pos, float radius, float damage) {
  // By index: the barrel's blast runs the enemies' damage, which never touches this list.
  for (size_t i = 0; i < props32.size(); ++i) {
    if (props32[i].destroyed) continue;
    if (!(GetDistance(props32[i].pos, pos) < radius + 26.0f)) continue;
    const uint32_t type = props32[i].type;
    // These types take double damage. At 30 health and damage 20, type 3 falls to -10 and breaks,
    // while type 5 keeps 10. Exactly 0 does not break either.
    if (type == 3 || type == 6 || type == 7) {
      props32[i].health -= 2.0f * damage;
      if (!(props32[i].health < 0.0f)) continue;
      props32[i].health = 0.0f;
      props32[i].destroyed = 1;
      SetTile(32, unsigned(i), 12);
      effectManager.AddExplosion(1, props32[i].pos);
    } else if (type == 5) {
      props32[i].health -= damage;
      if (!(props32[i].health < 0.0f)) continue;
      props32[i].health = 0.0f;
      props32[i].destroyed = 1;
      SetTile(32, unsigned(i), 13);
      const CVector2 barrel = props32[i].pos;
      enemyManager.DamageArea(1, barrel, 50.0f, 35.0f, false);
      effectManager.AddExplosion(5, barrel);
    }
  }
}

void CObjectManager::RemoveDestroyedFakeHQs() {
  for (size_t i = 0; i < hqList.size();) {
    // An erase moves the next entry to i, so i stays. Ruined HQs are kept, and intactHQs needs no
    // recount because it leaves Fake HQs out.
    if (IsFakeHQ(hqList[i].type) && hqList[i].destroyed == 1) hqList.erase(hqList.begin() + long(i));
    else ++i;
  }
}

void CObjectManager::Clear() {
  hqList.clear();
  props128.clear();
  props64.clear();
  props32.clear();
}

void CObjectManager::SaveTargets() { savedHqList = hqList; }

// Without the recount intactHQs would still reflect the HQs lost since SaveTargets.
void CObjectManager::RestoreTargets() {
  hqList = savedHqList;
  campaign.mission.CountIntactHQs();
}
