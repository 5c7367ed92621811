// The operation map: the campaign entries as numbered points that open an operation or a story.
#include "screens/OperationMap.h"

uint8_t operationMapBackHovered = 0;

void ScreenOperationMap(float) {}  // not built yet

void OnMouseOperationMap(bool, unsigned int, int, int) {}  // not built yet

void OnKeyOperationMap(bool, unsigned int) {}  // not built yet
