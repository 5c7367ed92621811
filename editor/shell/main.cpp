// Bulwark3_Editor: the map editor program.
#include "EditorShell.h"

int main() { return RunEditor(); }
