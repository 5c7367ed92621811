// The map view of Placement, Region and Link mode: tiles, grid, objects, regions, links and the overlay.
#pragma once

// Clamps the scroll offset and draws the map under the scroll and the zoom; the argument is not used.
// Does not swap buffers.
void DrawMap(float elapsed);
