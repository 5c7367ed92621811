// Everything the two sides fire (shots, beams) and the player's mines.
#pragma once

#include <cstdint>
#include <vector>

#include "DaxVector.h"

// One shot, beam or mine.
struct CBullet {
  uint8_t isBeam;    // 1 in a beam record
  uint8_t owner;     // 1 fired by the player, 0 by an enemy
  float damage;      // at the impact (flame: per fire tick; mine: when it explodes)
  float halfWidth;   // across the flight direction
  float halfLength;  // along the flight direction
  int32_t type;      // shot type 0..12
  CVector2 pos;      // current position; a beam's start point
  float heading;     // drawing angle in degrees; 0 for a beam
  CVector2 dir;      // flight vector per unit of speed; a beam's end point
  CVector2 impact;   // where the shot ends; (0, 0) for a beam
  float speed;       // units per ms; a beam's opacity
  float remaining;   // distance still to fly
  int32_t frame;     // flame animation cell 0..31
  float frameTimer;
  float trailTimer;
};

class CBulletManager {
 public:
  std::vector<CBullet> shots;       // flying shots and beams, in creation order
  std::vector<CBullet> mines;       // types 9 (small) and 10 (big), in placement order
  std::vector<CBullet> savedMines;  // checkpoint copy of mines
  int32_t textures[13];             // one per shot type

  bool Init();
  // Types 9 and 10 go to mines, all others to shots.
  void AddShot(CVector2 pos, CVector2 target, CVector2 halfSize, float speed, int32_t type, CVector2 spread,
               float extraRange, float damage, uint8_t owner);
  // An instant hit at the end point plus a fading beam picture.
  void AddBeam(float x1, float y1, float x2, float y2, float halfWidth, float damage, uint8_t byPlayer);
  void Update(float ms);
  void Draw();
  void DrawMines();
  // Empties shots and mines (not savedMines).
  void Clear();
  void SaveMines();
  void RestoreMines();
};

extern CBulletManager bulletManager;
