// 2-D and 3-D samples and songs over the fsound layer, kept in two fixed-capacity arrays by index.
#include "DaxAudio.h"

#include <climits>
#include <cstdio>
#include <new>

#include "DaxCore.h"
#include "DaxPackMan.h"
#include "win32.h"

namespace {

// Every audio error: a box owned by the engine window and the same text in the engine log.
void AudioError(const char* text) {
  if (!g_core) return;
  g_core->engineLog.Msg(text, "Critical error", MB_ICONEXCLAMATION);
  g_core->engineLog << text << "!!!\n\n";
}

// The texts that name a file are cut at 255 characters.
void AudioErrorWithFile(const char* format, const char* file) {
  char text[256];
  std::snprintf(text, sizeof text, format, file ? file : "");
  AudioError(text);
}

// Reads a file of a pack into the pack manager's buffer; false when the pack or the file fails.
bool ReadFromPack(const char* pack, const char* file) {
  CDaxPackMan* packMan = g_core ? g_core->packMan : nullptr;
  return packMan && packMan->LoadPackFile(pack) && packMan->LoadFileFromPack(file) &&
         packMan->GetCurrentFileSize() <= unsigned(INT_MAX);
}

char* PackBuffer() { return g_core->packMan->GetCurrentFilePointer(); }
int PackBufferSize() { return int(g_core->packMan->GetCurrentFileSize()); }

FSOUND_SAMPLE* LoadSampleFrom(const char* file, const char* pack, unsigned int mode) {
  if (!pack) return FSOUND_Sample_Load(FSOUND_FREE, file, mode, 0, 0);
  if (!ReadFromPack(pack, file)) return nullptr;
  return FSOUND_Sample_Load(FSOUND_FREE, PackBuffer(), mode | FSOUND_LOADMEMORY, 0, PackBufferSize());
}

// A 2-D sample with its loop mode, or null after the error.
FSOUND_SAMPLE* Load2D(const char* file, bool loop, const char* pack) {
  FSOUND_SAMPLE* sample = LoadSampleFrom(file, pack, FSOUND_2D);
  if (loop) FSOUND_Sample_SetMode(sample, FSOUND_LOOP_NORMAL);
  if (!sample) AudioErrorWithFile("Error: FSOUND (2D): Cannot load %s.", file);
  return sample;
}

// A song from disk or from the pack buffer already read (packRead), or null after the error.
FMUSIC_MODULE* LoadSong(const char* file, const char* pack, bool packRead) {
  if (!pack) {
    FMUSIC_MODULE* module = FMUSIC_LoadSong(file);
    if (!module) AudioErrorWithFile("Error: FMUSIC: Cannot load %s.", file);
    return module;
  }
  FMUSIC_MODULE* module =
      packRead ? FMUSIC_LoadSongEx(PackBuffer(), 0, PackBufferSize(), FSOUND_LOADMEMORY, nullptr, 512) : nullptr;
  if (!module) AudioErrorWithFile("Error: FMUSIC: Cannot load %s from packfile.", file);
  return module;
}

// Capacity c holds at most c - 1 entries; no array or capacity 0 holds none.
bool PastLast(const void* array, uint32_t n, uint32_t capacity) {
  return !array || capacity == 0 || n >= capacity - 1;
}

// Stores a loaded sample at the next index and hands that index out.
int Append(CSample* samples, uint32_t& count, FSOUND_SAMPLE* sample) {
  samples[count] = {sample, 0};
  return int(count++);
}

// An index that a load has handed out; -1 and others do nothing.
bool Loaded(const void* array, int index, uint32_t count) {
  return array && index >= 0 && uint32_t(index) < count;
}

// Replacing works only on an index a load has handed out: a sound put beyond the count could
// never play and the next load would take its place.
bool Replaceable(const void* array, unsigned int index, uint32_t count) {
  return index <= unsigned(INT_MAX) && Loaded(array, int(index), count);
}

}  // namespace

bool CDaxAudio::Init() {
  samples = nullptr;
  songs = nullptr;
  sampleCount = songCount = 0;
  sampleCapacity = songCapacity = 0;
  return true;
}

bool CDaxAudio::SetNumberOfChannels(unsigned int channels, unsigned int sampleEntries, unsigned int songEntries) {
  if (channels > unsigned(INT_MAX) || !FSOUND_Init(44100, int(channels), 0)) {
    if (g_core) g_core->engineLog.Msg("Failed to init FSOUND. (FSOUND_Init)", "Critical error", MB_ICONEXCLAMATION);
    if (g_core) g_core->engineLog << "ERROR: FSOUND_Init() != TRUE !!!\n\n";
    return false;
  }
  FSOUND_3D_SetDistanceFactor(1.0f);
  FSOUND_3D_SetRolloffFactor(1.0f);

  // A second call replaces the arrays of the first (its handles died with the reopened output).
  delete[] samples;
  delete[] songs;
  samples = new (std::nothrow) CSample[sampleEntries]();
  songs = new (std::nothrow) CSampleMusic[songEntries]();
  sampleCount = songCount = 0;
  if (!samples || !songs) {
    delete[] samples;
    delete[] songs;
    samples = nullptr;
    songs = nullptr;
    sampleCapacity = songCapacity = 0;
    FSOUND_Close();
    return false;
  }
  sampleCapacity = sampleEntries;
  songCapacity = songEntries;
  return true;
}

int CDaxAudio::LoadSoundfile2D(const char* file, bool loop, const char* pack) {
  if (PastLast(samples, sampleCount, sampleCapacity)) {
    AudioError("Error: FSOUND (2D): The sample-array is full!");
    return -1;
  }
  FSOUND_SAMPLE* sample = Load2D(file, loop, pack);
  if (!sample) return -1;
  return Append(samples, sampleCount, sample);
}

int CDaxAudio::LoadSoundfile3D(const char* file, bool loop, const char* pack) {
  if (PastLast(samples, sampleCount, sampleCapacity)) {
    AudioError("Error: FSOUND (3D): The sample-array is full!");
    return -1;
  }
  FSOUND_SAMPLE* sample = LoadSampleFrom(file, pack, FSOUND_HW3D | (loop ? FSOUND_LOOP_NORMAL : 0u));
  if (!sample) {
    AudioErrorWithFile("Error: FSOUND (3D): Cannot load %s.", file);
    return -1;
  }
  const int index = Append(samples, sampleCount, sample);
  FSOUND_Sample_SetMinMaxDistance(sample, 20.0f, 1.0e7f);
  return index;
}

int CDaxAudio::ReplaceSoundfile2D(unsigned int index, const char* file, bool loop, const char* pack) {
  if (!Replaceable(samples, index, sampleCount)) {
    AudioError("Error: FSOUND (2D): The sample-array is full!");
    return -1;
  }
  FSOUND_Sample_Free(samples[index].sample);
  samples[index] = {nullptr, 0};
  FSOUND_SAMPLE* sample = Load2D(file, loop, pack);
  if (!sample) return -1;
  samples[index] = {sample, 0};
  return int(index);
}

int CDaxAudio::LoadMusic(const char* file, bool loop, const char* pack) {
  const bool packRead = pack && ReadFromPack(pack, file);
  if (PastLast(songs, songCount, songCapacity)) {
    AudioError("Error: FMUSIC: The sample-array is full!");
    return -1;
  }
  FMUSIC_MODULE* module = LoadSong(file, pack, packRead);
  if (!module) return -1;
  if (loop) FMUSIC_SetLooping(module, true);
  songs[songCount].module = module;
  if (pack && g_core) g_core->engineLog << "done!";
  return int(songCount++);
}

int CDaxAudio::ReplaceMusic(unsigned int index, const char* file, bool loop, const char* pack) {
  const bool packRead = pack && ReadFromPack(pack, file);
  if (!Replaceable(songs, index, songCount)) {
    AudioError("Error: FMUSIC: The sample-array is full!");
    return -1;
  }
  FMUSIC_FreeSong(songs[index].module);
  songs[index].module = nullptr;
  FMUSIC_MODULE* module = LoadSong(file, pack, packRead);
  if (!module) return -1;
  if (loop) FMUSIC_SetLooping(module, true);
  songs[index].module = module;
  if (pack && g_core) g_core->engineLog << "done!";
  return 1;
}

void CDaxAudio::PlaySample(int index) {
  if (!Loaded(samples, index, sampleCount)) return;
  samples[index].channel = FSOUND_PlaySound(FSOUND_FREE, samples[index].sample);
}

void CDaxAudio::StopSample(int index) {
  if (!Loaded(samples, index, sampleCount)) return;
  const CSample& entry = samples[index];
  // The channel may have been taken over by another sound since.
  if (entry.sample && FSOUND_GetCurrentSample(entry.channel) == entry.sample) FSOUND_StopSound(entry.channel);
}

void CDaxAudio::SetSoundPos(int index, CVector3 pos) {
  if (!Loaded(samples, index, sampleCount)) return;
  const CSample& entry = samples[index];
  if (!entry.sample || FSOUND_GetCurrentSample(entry.channel) != entry.sample) return;
  const float position[3] = {pos.x, pos.y, pos.z};
  FSOUND_3D_SetAttributes(entry.channel, position, nullptr);
}

void CDaxAudio::SetListenerPos(CVector3 pos, CVector3 forward, CVector3 up) {
  // The map's y runs downwards: both directions are mirrored in y.
  const float position[3] = {pos.x, pos.y, pos.z};
  FSOUND_3D_Listener_SetAttributes(position, nullptr, forward.x, -forward.y, forward.z, up.x, -up.y, up.z);
}

void CDaxAudio::Update() { FSOUND_Update(); }

void CDaxAudio::PlayMusic(int index) {
  if (Loaded(songs, index, songCount)) FMUSIC_PlaySong(songs[index].module);
}

void CDaxAudio::StopMusic(int index) {
  if (Loaded(songs, index, songCount)) FMUSIC_StopSong(songs[index].module);
}

void CDaxAudio::StopAllMusic() { FMUSIC_StopAllSongs(); }

bool CDaxAudio::IsSongFinished(int index) {
  if (!Loaded(songs, index, songCount)) return true;
  return FMUSIC_IsFinished(songs[index].module);
}

void CDaxAudio::SetGlobalMusicVolume(unsigned int volume) {
  const int clamped = int(volume > 256u ? 256u : volume);
  for (uint32_t i = 0; songs && i < songCapacity; ++i)
    if (songs[i].module) FMUSIC_SetMasterVolume(songs[i].module, clamped);
}

void CDaxAudio::UnInit() {
  CDaxLog* log = g_core ? &g_core->engineLog : nullptr;
  if (log) *log << "<Stopping Playback>...";
  FMUSIC_StopAllSongs();
  if (log) *log << "done!...";
  if (log) *log << "<Deleting Arrays>...";
  delete[] samples;
  delete[] songs;
  samples = nullptr;
  songs = nullptr;
  sampleCount = songCount = 0;
  sampleCapacity = songCapacity = 0;
  if (log) *log << "done!...";
  if (log) *log << "<Closing FSOUND>...";
  FSOUND_Close();
  if (log) *log << "done!...";
}
