// What the engine calls back in its host: the key and mouse functions registered with CDaxInput.
#pragma once

// pressed, SDL key symbol (below 256; letters arrive lower-case).
typedef void (*KeyCallback)(bool pressed, unsigned int key);
// pressed, SDL button number (1 left, 2 middle, 3 right, 4/5 wheel), window position.
typedef void (*MouseCallback)(bool pressed, unsigned int button, int x, int y);
