// The operation map: the campaign entries as numbered points that open an operation or a story.
#pragma once

#include <cstdint>

extern uint8_t operationMapBackHovered;  // the Back button was hovered in the last frame

void ScreenOperationMap(float ms);
void OnMouseOperationMap(bool pressed, unsigned int button, int x, int y);
void OnKeyOperationMap(bool pressed, unsigned int key);
