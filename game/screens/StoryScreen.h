// The story screen: plays the story, then unlocks the next entry; polls ESC.
#pragma once

void ScreenStory(float ms);
// The end of a story (finished or ESC): reset it, title music, the entry counts as completed,
// the savegame, and the fade back to the operation map.
void EndStory();
