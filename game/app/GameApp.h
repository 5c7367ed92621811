// The program's spine: start-up, one pass of the main loop and shut-down, shared by main and the frame driver.
#pragma once

#include "DaxCore.h"

// The one engine core of the game.
extern CDaxCore engine;

// Set with quitRequested when a campaign or a mission cannot be loaded: the program then exits with 1.
extern bool abnormalEnd;

// Engine, settings, window, extensions, HUD and every asset, in the start-up order; ends in the main menu.
// False after a failure, which is logged and written to standard error.
bool GameStartUp();
// One pass of the main loop: pump the input, then (while active) one frame of the current screen.
void GameLoopPass();
// Game teardown and engine shut-down; returns the exit code (0, or 1 after an abnormal end).
int GameShutDown();
// The whole program: start-up, passes until quitRequested, shut-down; the exit code.
int RunGame();

// Every buffer swap of the game goes through here, so a test can read the frame just before it.
void SwapGameBuffers();
typedef void (*SwapObserver)();
// Called before each swap while set (tests only).
void SetSwapObserver(SwapObserver observer);
