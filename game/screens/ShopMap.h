// The shop's map view: look at the map, place turrets and objects, sell turrets (states 6, 10, 11, 12).
#pragma once

#include <cstdint>

void ScreenShopMap(float ms);
void OnMouseShopMap(bool pressed, unsigned int button, int x, int y);
void OnMousePlaceTurret(bool pressed, unsigned int button, int x, int y);
void OnMousePlaceObject(bool pressed, unsigned int button, int x, int y);
void OnMouseSellTurret(bool pressed, unsigned int button, int x, int y);
