// The shop between briefing and fight.
#include "screens/Shop.h"

const int32_t turretPrices[13] = {15, 50, 75, 105, 45, 75, 55, 85, 100, 115, 65, 110, 90};
const int32_t strikePrices[4] = {25, 50, 35, 40};
const int32_t objectPrices[4] = {2, 4, 10, 8};

int32_t selectedTurretType = 0;
int32_t selectedTurretPrice = 0;
int32_t selectedObjectType = 0;
int32_t selectedObjectPrice = 0;

void ScreenShop(float) {}  // not built yet

void OnMouseShop(bool, unsigned int, int, int) {}  // not built yet
