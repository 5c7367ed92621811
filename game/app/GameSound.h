// Every sound the game starts or stops goes through here: the engine's audio object, and a test can watch.
#pragma once

// Plays / stops the sample of an index that a load handed out; -1 does nothing.
void PlaySample(int index);
void StopSample(int index);

// Stops all six music tracks. PlayMusic: stops them, then plays track n (0..5; other values do nothing).
void StopAllMusic();
void PlayMusic(int n);

// Told of every PlaySample (play true) and StopSample while set, in call order (tests only).
typedef void (*SoundObserver)(bool play, int index);
void SetSoundObserver(SoundObserver observer);
