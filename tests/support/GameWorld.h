// Headless, deterministic runs of the game world: the game's global engine with logs, pack manager
// and input (no window, no sound device) in a scratch directory, seeded generators, recorded
// sounds, world globals back at their start, and one world frame in the mission screen's order.
#pragma once

#include <string>
#include <vector>

#include "TestSupport.h"

struct SoundEvent {
  bool play;  // false: a stop
  int index;  // the sample index (see AssignDistinctSampleIndices)
};

// Records every PlaySample and StopSample of the game while it lives.
class SoundRecorder {
 public:
  SoundRecorder();
  ~SoundRecorder();
  const std::vector<SoundEvent>& Events() const;
  // The indices of the plays, in order.
  std::vector<int> Played() const;
  int PlayCount(int index) const;
  void Clear();
};

// Seeds the game's generator and restarts the engine's own sequence.
void SeedGame(unsigned int seed);
// How many numbers the game generator has handed out since SeedGame(seed); -1 beyond max. It takes
// three more numbers itself to find its place.
int DrawsSinceSeed(unsigned int seed, int max = 100000);
// Gives every sound global a distinct index: the effects 0..17 in load order (sndButton 0 ..
// sndRain 17), then musicTracks[n] = 18 + n.
void AssignDistinctSampleIndices();
// Every manager, the campaign, the HUD messages and the shared globals as a new game finds them.
void ResetWorldGlobals();
// One world frame with ms: mouseMap from mouseScreen, then campaign, spawn list, HUD, enemies,
// turrets, shots, effects and strikes, each updated once.
void SimFrame(float ms);

// The whole headless set-up for one test: scratch directory, engine, terrain arrays, reset globals,
// distinct sample indices, seed, pack pass phrase, and a sound recorder.
class GameWorld {
 public:
  explicit GameWorld(const std::string& name, unsigned int seed = 1);
  ~GameWorld();
  std::string GameLog() const;

  ScratchDir dir;
  SoundRecorder sounds;
};
