// Loading everything at start-up behind the loading bar, the world resets and the teardown.
#pragma once

#include <string>

#include "DaxVector.h"

// The terrain arrays: 4096 corners each, tile t owns entries 4t..4t+3 (top-left, bottom-left,
// bottom-right, top-right). Allocated by InitGame, freed by UnInitGame.
extern CVector2* terrainVertices;
extern CVector2* tileTexCoords;
extern CVector2* detailTexCoords;

// Allocates the three terrain arrays, zeroed, with the vertices and detail coordinates filled in.
bool AllocateTerrainArrays();
void FreeTerrainArrays();

// The whole one-time initialisation; false when an image, the font or a manager fails.
bool InitGame();
// What made InitGame fail, for the start-up's message ("" after a success).
extern std::string initGameFailure;
// The loading screen at progress 0..1, then a buffer swap.
void DrawLoadingBar(float progress);
// Frees the terrain, the quadtree and the shaders, and resets the story.
void UnInitGame();
// Empties the whole game world (before a new game and when a game is left).
void ResetGame();
// Clears the world between two missions of one operation, keeping what the player built.
void ResetMission();
