// The mission results over the frozen battlefield: next mission, retry, back.
#include "screens/MissionResults.h"

void ScreenMissionResults(float) {}  // not built yet

void OnMouseMissionResults(bool, unsigned int, int, int) {}  // not built yet
