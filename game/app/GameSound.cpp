// Every sound the game starts or stops goes through here.
#include "app/GameSound.h"

#include "DaxAudio.h"
#include "app/GameApp.h"
#include "app/GameAssets.h"

namespace {
// Passes play and stop requests to the engine's audio object. The observer, when set, hears of
// each request first, even without an audio object. PlayMusic uses the same path, so its six stops
// are reported before the play.
SoundObserver g_observer = nullptr;
}

void SetSoundObserver(SoundObserver observer) { g_observer = observer; }

void PlaySample(int index) {
  if (g_observer) g_observer(true, index);
  if (engine.audio) engine.audio->PlaySample(index);
}

void StopSample(int index) {
  if (g_observer) g_observer(false, index);
  if (engine.audio) engine.audio->StopSample(index);
}

void StopAllMusic() {
  for (int32_t track : musicTracks) StopSample(track);
}

void PlayMusic(int n) {
  if (n < 0 || n > 5) return;
  StopAllMusic();
  PlaySample(musicTracks[n]);
}
