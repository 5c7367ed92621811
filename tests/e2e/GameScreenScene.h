// Mission scenes for the end-to-end runs and the screen review: a test operation written as a pack,
// loaded as the operation map would load it, turrets placed, and the mission started from the shop.
#pragma once

#include <string>
#include <vector>

class FrameDriver;

struct PlacedTurret {
  int type;
  int column, row;
};

// The test map: grass, a lake in the north, a road of three regions from the west edge of the start
// view to an HQ at (1400, 1150), and free concrete on rows 15 and 20 beside the road.
std::string SceneMapBytes(float hqHealth);

// Writes "GsScene.dp3" (the operation "scene.op" and its map) into the working directory.
// waves: SPAWN lines; extra: further keyword lines of the mission block.
void WriteSceneOperation(const std::string& waves, const std::string& extra = "", float hqHealth = 100);

// ResetGame, mission 0 of the scene operation as a campaign game, the turrets on their tiles, then
// the shop faded in and its Start clicked: the first frame of the mission has run. False when the
// operation cannot be loaded or the mission does not start.
bool StartSceneMission(FrameDriver& d, const std::vector<PlacedTurret>& turrets);
