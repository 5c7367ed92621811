// The shop's map view: look at the map, place turrets and objects, sell turrets (states 6, 10, 11, 12).
#include "screens/ShopMap.h"

void ScreenShopMap(float) {}  // not built yet

void OnMouseShopMap(bool, unsigned int, int, int) {}  // not built yet

void OnMousePlaceTurret(bool, unsigned int, int, int) {}  // not built yet

void OnMousePlaceObject(bool, unsigned int, int, int) {}  // not built yet

void OnMouseSellTurret(bool, unsigned int, int, int) {}  // not built yet
