// Sound output for the engine and the game: samples on numbered channels, 3-D placement and songs.
//
// Contract (see platform/unix/fsound.cpp):
// - FSOUND_Init opens the sound output with a mixing rate and a number of channels (1..1024).
//   Without a usable audio device it runs silent and still succeeds: every call keeps its
//   bookkeeping (channels, current samples, lengths), nothing is heard. It fails only for
//   arguments out of range. A second Init closes the first.
// - FSOUND_Close frees every sample and song and closes the output; safe without Init and twice.
//   Handles from before a Close are dead: every call ignores handles it does not know.
// - FSOUND_Sample_Load: from a path (offset/length select a part of the file, length 0 = to the
//   end) or, with FSOUND_LOADMEMORY, from length bytes at name + offset. The data is decoded at
//   once, so the caller's buffer may change afterwards. WAV (RIFF/WAVE) and MP3 are detected by
//   content, not by name. The index argument is ignored (every sample is a new one). Null on
//   failure. FSOUND_LOOP_NORMAL in the mode makes the sample loop; FSOUND_HW3D makes it 3-D.
// - FSOUND_Sample_SetMode, _Free, _SetMinMaxDistance accept null and unknown handles. Freeing
//   a sample stops the channels that play it.
// - FSOUND_PlaySound with FSOUND_FREE takes the lowest free channel; when every channel is busy
//   it takes the channel of the oldest non-looping sound, never the channel of a looping one;
//   a number 0..channels-1 plays on that channel. Returns the channel, or -1.
// - FSOUND_GetCurrentSample: the sample last started on the channel (also once it has ended),
//   null after FSOUND_StopSound and for invalid channels. FSOUND_StopSound and FSOUND_IsPlaying
//   accept any number.
// - FSOUND_SetSFXMasterVolume: 0..256, clamped; scales every sample channel (256 = full, 0 = mute).
// - 3-D: the volume of a 3-D channel falls off as minDist / (minDist + rolloff * (d - minDist))
//   beyond its sample's minimum distance, d capped at the maximum distance; its pan is the
//   direction of the source along the listener's right (up x forward, -1 left .. +1 right).
//   Channel positions take effect at once, listener changes at once; FSOUND_Update re-applies
//   both and reaps channels that have ended. 2-D channels are centred at full volume.
//   Velocities and the distance factor are kept but change nothing (no Doppler shift).
// - FMUSIC: songs from a path or from memory (copied), one plays at a time; looping off by
//   default; FMUSIC_SetMasterVolume 0..256 per song, clamped. FMUSIC_IsFinished is true unless
//   the song is playing; in silent mode a non-looping song ends after its length (measured for
//   WAV and MP3 songs; songs of other formats end at once). FMUSIC_StopAllSongs is safe without
//   Init and twice.
// - WAV samples: 8- and 16-bit integer, 24- and 32-bit integer and 32-bit float (plain or
//   extensible format), any rate and channel count; wider samples keep their top 16 bits.
#pragma once

#include "DaxExport.h"

typedef struct FSOUND_SAMPLE FSOUND_SAMPLE;
typedef struct FMUSIC_MODULE FMUSIC_MODULE;

// Channel and sample index meaning "any free one".
enum : int { FSOUND_FREE = -1 };

// Sample modes and load flags (combinable).
enum : unsigned int {
  FSOUND_LOOP_OFF = 0x0001u,
  FSOUND_LOOP_NORMAL = 0x0002u,
  FSOUND_2D = 0x0100u,
  FSOUND_HW3D = 0x0200u,
  FSOUND_LOADMEMORY = 0x8000u,
};

DAX_API bool FSOUND_Init(int mixRate, int maxChannels, unsigned int flags);
DAX_API void FSOUND_Close();
DAX_API void FSOUND_Update();
DAX_API void FSOUND_SetSFXMasterVolume(int volume);
DAX_API int FSOUND_GetSFXMasterVolume();
DAX_API int FSOUND_GetMaxChannels();

DAX_API FSOUND_SAMPLE* FSOUND_Sample_Load(int index, const char* nameOrData, unsigned int mode, int offset,
                                          int length);
DAX_API bool FSOUND_Sample_SetMode(FSOUND_SAMPLE* sample, unsigned int mode);
DAX_API void FSOUND_Sample_Free(FSOUND_SAMPLE* sample);
DAX_API bool FSOUND_Sample_SetMinMaxDistance(FSOUND_SAMPLE* sample, float minDistance, float maxDistance);
// Length in sample frames at the output rate; 0 for null and unknown handles.
DAX_API unsigned int FSOUND_Sample_GetLength(FSOUND_SAMPLE* sample);

DAX_API int FSOUND_PlaySound(int channel, FSOUND_SAMPLE* sample);
DAX_API bool FSOUND_StopSound(int channel);
DAX_API bool FSOUND_IsPlaying(int channel);
DAX_API FSOUND_SAMPLE* FSOUND_GetCurrentSample(int channel);

// Vectors are three floats x, y, z; null velocity means none.
DAX_API void FSOUND_3D_SetDistanceFactor(float scale);
DAX_API void FSOUND_3D_SetRolloffFactor(float scale);
DAX_API bool FSOUND_3D_SetAttributes(int channel, const float* position, const float* velocity);
DAX_API void FSOUND_3D_Listener_SetAttributes(const float* position, const float* velocity, float forwardX,
                                              float forwardY, float forwardZ, float topX, float topY,
                                              float topZ);

DAX_API FMUSIC_MODULE* FMUSIC_LoadSong(const char* name);
DAX_API FMUSIC_MODULE* FMUSIC_LoadSongEx(const char* nameOrData, int offset, int length, unsigned int mode,
                                         const int* sampleList, int sampleListCount);
DAX_API bool FMUSIC_FreeSong(FMUSIC_MODULE* module);
DAX_API bool FMUSIC_PlaySong(FMUSIC_MODULE* module);
DAX_API bool FMUSIC_StopSong(FMUSIC_MODULE* module);
DAX_API void FMUSIC_StopAllSongs();
DAX_API bool FMUSIC_SetLooping(FMUSIC_MODULE* module, bool looping);
DAX_API bool FMUSIC_IsFinished(FMUSIC_MODULE* module);
DAX_API bool FMUSIC_SetMasterVolume(FMUSIC_MODULE* module, int volume);

// Test seams.
struct FSOUND_TestListener {
  float position[3];
  float velocity[3];
  float forward[3];
  float top[3];
};
struct FSOUND_TestChannel {
  float gain;  // 3-D attenuation times the master volume, 0..1
  float pan;   // -1 left .. +1 right
  bool looping;
};
DAX_API bool FSOUND_Test_IsSilent();
DAX_API FSOUND_TestListener FSOUND_Test_GetListener();
// False for channels out of range.
DAX_API bool FSOUND_Test_GetChannel(int channel, FSOUND_TestChannel* out);
