// The story screen: plays the story, then unlocks the next entry; polls ESC.
#include "screens/StoryScreen.h"

void ScreenStory(float) {}  // not built yet
