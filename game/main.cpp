// Bulwark 3: the game program's entry point.
#include "app/GameApp.h"

int main() { return RunGame(); }
