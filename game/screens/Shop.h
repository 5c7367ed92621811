// The shop between briefing and fight: turrets, strikes and objects with their prices and tooltips.
#pragma once

#include <cstdint>

#include "DaxVector.h"

// Prices by turret type, strike type and buildable object (small mine, big mine, Fake HQ, repair kit).
extern const int32_t turretPrices[13];
extern const int32_t strikePrices[4];
extern const int32_t objectPrices[4];

// The shop's choice, read by the placement callbacks of the map view.
extern int32_t selectedTurretType;
extern int32_t selectedTurretPrice;
extern int32_t selectedObjectType;
extern int32_t selectedObjectPrice;

// The offered item under a mouse position: -1 where none, price 0 when nothing is hovered.
struct CShopHover {
  int32_t turret;
  int32_t strike;
  int32_t object;
  int32_t price;
};
CShopHover ShopHoverAt(CVector2 mouse);

void ScreenShop(float ms);
void OnMouseShop(bool down, unsigned int button, int x, int y);
