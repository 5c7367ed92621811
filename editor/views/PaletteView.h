// The palette screen of Selection mode: the tile atlas and the three object sheets for picking.
#pragma once

// Draws the palette in window pixels; the argument is not used. Does not swap buffers.
void DrawPalette(float elapsed);
