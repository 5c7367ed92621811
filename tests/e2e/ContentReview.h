// Review pictures of the game content: every map of the campaign packs seen whole, with its regions,
// links and HQs drawn over it.
#pragma once

#include <functional>
#include <string>

class FrameDriver;

// After the start-up: one picture per map, named "NN-map-<name>" from the number first on.
bool ContentMapPictures(FrameDriver& d, const std::function<void(const std::string&)>& shot, int first);
