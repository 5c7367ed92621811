// 2-D and 3-D samples and songs over the fsound layer, kept in two fixed-capacity arrays by index.
#pragma once

#include <cstdint>

#include "DaxExport.h"
#include "DaxSample.h"
#include "DaxSampleMusic.h"
#include "DaxVector.h"
#include "fsound.h"

class DAX_API CDaxAudio {
 public:
  CSample* samples;
  CSampleMusic* songs;
  uint32_t sampleCount;  // the next sample load goes to this index
  uint32_t songCount;
  uint32_t sampleCapacity;
  uint32_t songCapacity;

  bool Init();
  void UnInit();
  // Starts sound output and creates both arrays.
  bool SetNumberOfChannels(unsigned int channels, unsigned int samples, unsigned int songs);

  // Loads return the new index or -1; pack null reads the file from disk.
  int LoadSoundfile2D(const char* file, bool loop, const char* pack);
  int LoadSoundfile3D(const char* file, bool loop, const char* pack);
  int ReplaceSoundfile2D(unsigned int index, const char* file, bool loop, const char* pack);
  int LoadMusic(const char* file, bool loop, const char* pack);
  int ReplaceMusic(unsigned int index, const char* file, bool loop, const char* pack);

  void PlaySample(int index);
  void StopSample(int index);
  void SetSoundPos(int index, CVector3 pos);
  void SetListenerPos(CVector3 pos, CVector3 forward, CVector3 up);
  void Update();

  void PlayMusic(int index);
  void StopMusic(int index);
  void StopAllMusic();
  bool IsSongFinished(int index);
  void SetGlobalMusicVolume(unsigned int volume);
};
