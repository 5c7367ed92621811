// Review pictures of the game content: every map of the campaign packs seen whole, with its regions,
// links and HQs drawn over it.
#pragma once

#include <functional>
#include <string>

class FrameDriver;

// After the start-up: one picture per map, named "NN-map-<name>" from the number first on.
bool ContentMapPictures(FrameDriver& d, const std::function<void(const std::string&)>& shot, int first);

// The main campaign as a player meets it, before the start-up (every entry open): the operation map,
// the prologue, then the first mission of every operation a few seconds in, with the turrets a simple
// player bought; numbered from first on.
bool ContentCampaignPictures(FrameDriver& d, const std::function<void(const std::string&)>& shot, int first);

// The German campaign, before the start-up: the operation map with a caption, the first operation's
// briefing in the shop and its first radio message.
bool ContentGermanPictures(FrameDriver& d, const std::function<void(const std::string&)>& shot, int first);
