// The story player.
#include "screens/StoryPlayer.h"

void CStory::Reset() {}  // not built yet

bool CStory::Load(const char*, const char*) { return false; }  // not built yet

void CStory::Update(float) {}  // not built yet

void CStory::Draw() {}  // not built yet
