// Loading everything at start-up behind the loading bar, the world resets and the teardown.
#include "app/GameInit.h"

CVector2* terrainVertices = nullptr;
CVector2* tileTexCoords = nullptr;
CVector2* detailTexCoords = nullptr;

bool AllocateTerrainArrays() { return false; }  // not built yet

void FreeTerrainArrays() {}  // not built yet

bool InitGame() { return false; }  // not built yet

void DrawLoadingBar(float) {}  // not built yet

void UnInitGame() {}  // not built yet

void ResetGame() {}  // not built yet

void ResetMission() {}  // not built yet
