// A simple player of the game content through the frame driver. In the shop it buys the dearest
// automatic turret on offer that the cash pays for, else the dearest machine gun, rocket or pulse
// turret, and puts each on the free pad nearest an HQ, until the cash buys none; in the mission it
// keeps the crosshair on the enemy nearest an HQ.
#pragma once

class FrameDriver;

// In the shop: buys and places by the rule through the shop's icons and the map view, then is back
// in the shop. Returns the number of turrets placed.
int PlayerBuysTurrets(FrameDriver& d);
// In the shop: clicks Start, then centres the view on the HQs by the minimap.
bool PlayerStartsMission(FrameDriver& d);
// In the mission: aims until a result screen (or maxPasses of 50 ms); true when one was reached.
bool PlayerFights(FrameDriver& d, int maxPasses);
