// The mode menu: main campaign, veteran missions, challenges, self-made campaigns, back.
#pragma once

#include <cstdint>

extern int32_t hoveredModeItem;  // item hovered in the last mode-menu frame, -1 for none

// The main campaign packs by language; the veteran missions and the challenges always read the English one.
extern const char kMainCampaignEng[];
extern const char kMainCampaignDeu[];

void ScreenModeMenu(float ms);
void OnMouseModeMenu(bool pressed, unsigned int button, int x, int y);
