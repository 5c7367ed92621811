// Pictures of the campaign's stories, painted in the style of the game's screen art.
#pragma once

#include <string>
#include <vector>

#include "DataGen.h"

// The names of every story picture (the file names the stories show).
std::vector<std::string> StoryPictureNames();
// Paints the picture of that name; false for a name that is not one of them.
bool MakeStoryPicture(const std::string& name, GenImage* image);
