// The heads-up display and the radio messages.
#include "hud/Hud.h"

CHud hud;

bool CHud::Init() { return true; }  // not built yet: nothing loaded

void CHud::Draw() {}  // not built yet

void CHud::Update(float) {}  // not built yet

void CHud::ClearMessages() { messages.clear(); }

void CHud::DrawImage(float, float, unsigned int, float, float) {}  // not built yet

void CHud::DrawImageRotated(float, float, float, unsigned int, float) {}  // not built yet

void CHud::DrawMessageFrame(float, float) {}  // not built yet
