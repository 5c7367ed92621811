// The story screen: plays the story, then unlocks the next entry; polls ESC.
#pragma once

#include <cstdint>

void ScreenStory(float ms);
