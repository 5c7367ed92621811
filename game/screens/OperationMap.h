// The operation map: the campaign entries as numbered points that open an operation or a story.
#pragma once

#include <cstdint>

extern uint8_t operationMapBackHovered;  // the Back button was hovered in the last frame

void ScreenOperationMap(float ms);
void OnMouseOperationMap(bool pressed, unsigned int button, int x, int y);
void OnKeyOperationMap(bool pressed, unsigned int key);

// The hover step of the Back button: on arrival "ButtonOver.wav" and, with menu particles on,
// ten particles of kind 2 at the mouse. True while it is hovered.
bool UpdateOperationMapBackHover();
// The entry being played is done: progress := max(progress, currentEntry + 1), held at most at
// the last entry, and the log line saying so.
void CompleteCurrentEntry();
