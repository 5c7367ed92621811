// Sound output over SDL_mixer 1.2, MP3 decoded by libmpg123; silent bookkeeping without a device.
#include "fsound.h"

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>
#include <mpg123.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <set>
#include <vector>

// The chunk plays straight out of pcm, so pcm must not be resized or freed while the chunk exists.
struct FSOUND_SAMPLE {
  std::vector<uint8_t> pcm;  // in the output format
  Mix_Chunk* chunk;          // null when silent
  // Length at the output rate; one frame holds a value for each output channel.
  unsigned int frames;
  bool looping;
  bool is3d;
  float minDistance;
  float maxDistance;
};

struct FMUSIC_MODULE {
  std::vector<uint8_t> data;  // the song's bytes; the mixer reads them while the song lives
  // Belongs to the module and not to the mixer, and reads from data; FreeSong closes it after the
  // music is freed.
  SDL_RWops* rw;
  Mix_Music* music;  // null when silent
  bool looping;
  int volume;
  double seconds;                           // silent mode: the song's length, 0 when unknown
  std::chrono::steady_clock::time_point end;  // silent mode: when the song started last ends
};

namespace {

typedef std::chrono::steady_clock Clock;

const int kMaxChannels = 1024;

struct Channel {
  FSOUND_SAMPLE* current;  // last sample started here
  // Busy settles whether the sound is still running; FSOUND_Update clears the flag for sounds that
  // have ended.
  bool active;             // started and not stopped (it may still have ended on its own)
  bool looping;
  bool is3d;
  uint64_t order;          // start order, for taking the oldest
  Clock::time_point end;   // silent mode: when a non-looping sound ends
  float position[3];
  // Distance attenuation from 0 to 1, without the master volume, which is multiplied in when the
  // value is used.
  float gain;
  // -1 is fully left, 1 fully right.
  float pan;
};

// One instance serves the whole layer. Master volume, rolloff and listener are not reset by
// FSOUND_Init or FSOUND_Close, so they can be set before opening and carry over to the next one.
struct State {
  bool open = false;
  bool silent = false;
  bool sdlAudio = false;
  int rate = 44100;
  int bytesPerFrame = 4;
  Uint16 format = AUDIO_S16SYS;
  int outChannels = 2;
  std::vector<Channel> channels;
  // The handles in existence. Callers' pointers are looked up here before they are dereferenced,
  // so a freed handle is refused by address as long as no newer sample has that address.
  std::set<FSOUND_SAMPLE*> samples;
  std::set<FMUSIC_MODULE*> songs;
  FMUSIC_MODULE* playingSong = nullptr;
  uint64_t starts = 0;
  int masterVolume = 256;
  float distanceFactor = 1.0f;
  float rolloff = 1.0f;
  FSOUND_TestListener listener = {{0, 0, 0}, {0, 0, 0}, {0, 0, 1}, {0, 1, 0}};
};

State g;

int Clamp256(int volume) { return volume < 0 ? 0 : volume > 256 ? 256 : volume; }

bool KnownSample(FSOUND_SAMPLE* sample) { return sample && g.samples.count(sample) != 0; }
bool KnownSong(FMUSIC_MODULE* module) { return module && g.songs.count(module) != 0; }
bool ValidChannel(int channel) { return g.open && channel >= 0 && channel < int(g.channels.size()); }

// The index must be valid. Without a device the clock decides: a looping sound stays busy until
// stopped, another until its computed end.
bool Busy(int index) {
  const Channel& c = g.channels[size_t(index)];
  if (!c.active) return false;
  if (!g.silent) return Mix_Playing(index) != 0;
  return c.looping || Clock::now() < c.end;
}

// Attenuation and pan of a 3-D channel from the listener; 2-D channels stay centred at full.
void Place(Channel& c) {
  // These defaults are the result for a 2-D channel or one without a sample.
  c.gain = 1.0f;
  c.pan = 0.0f;
  if (!c.is3d || !c.current) return;
  const FSOUND_TestListener& l = g.listener;
  const float rel[3] = {c.position[0] - l.position[0], c.position[1] - l.position[1],
                        c.position[2] - l.position[2]};
  const float distance = std::sqrt(rel[0] * rel[0] + rel[1] * rel[1] + rel[2] * rel[2]);
  const float minD = c.current->minDistance;
  const float maxD = c.current->maxDistance;
  // Inside the minimum distance the sound stays at full gain; past the maximum it stops getting
  // quieter, because d is capped.
  if (std::isfinite(distance) && distance > minD) {
    const float d = distance < maxD ? distance : maxD;
    // With minD 2, distance 6 and rolloff 1 the gain is 2 / (2 + 4) = 0.33; rolloff 0 gives 1 at
    // every distance.
    const float denominator = minD + g.rolloff * (d - minD);
    c.gain = denominator > 0.0f ? minD / denominator : 1.0f;
    if (c.gain > 1.0f) c.gain = 1.0f;
  }
  const float* f = l.forward;
  const float* t = l.top;
  // Cross product of top and forward: top (0,1,0) and forward (0,0,1) give right (1,0,0). The
  // vectors need not have unit length, as the pan divides by this one's length.
  const float right[3] = {t[1] * f[2] - t[2] * f[1], t[2] * f[0] - t[0] * f[2], t[0] * f[1] - t[1] * f[0]};
  const float rightLength = std::sqrt(right[0] * right[0] + right[1] * right[1] + right[2] * right[2]);
  // A source at the listener's position, or forward parallel to top, gives no direction, and the
  // sound stays centred.
  if (distance > 0.0f && rightLength > 0.0f && std::isfinite(distance * rightLength)) {
    // The cosine of the angle between the source and the right axis: a source at (3,0,4) from a
    // listener facing +z has distance 5 and pan 3 / 5 = 0.6.
    const float pan = (rel[0] * right[0] + rel[1] * right[1] + rel[2] * right[2]) / (distance * rightLength);
    c.pan = pan < -1.0f ? -1.0f : pan > 1.0f ? 1.0f : pan;
  }
}

// Hands a channel's volume (master volume included) and pan to the mixer.
void Apply(int index) {
  Channel& c = g.channels[size_t(index)];
  // Done in silent mode too, so gain and pan are kept up to date without a mixer.
  Place(c);
  if (g.silent) return;
  // A gain of 0.5 with master volume 128 gives 0.25, which is 32 on the mixer's scale of 128.
  const float gain = c.gain * float(g.masterVolume) / 256.0f;
  Mix_Volume(index, int(std::lround(gain * MIX_MAX_VOLUME)));
  const float pan = c.pan;
  // The side away from the sound is lowered while the near one stays full: pan 0.6 gives left 102
  // and right 255, and pan 0 gives 255 on both.
  const Uint8 left = Uint8(std::lround(255.0f * (1.0f - (pan > 0.0f ? pan : 0.0f))));
  const Uint8 right = Uint8(std::lround(255.0f * (1.0f + (pan < 0.0f ? pan : 0.0f))));
  Mix_SetPanning(index, left, right);
}

// Accepts regular files only, so a directory or a pipe fails before it is opened. An empty file
// counts as read; the caller rejects the empty result.
bool ReadWholeFile(const char* path, std::vector<uint8_t>* out) {
  struct stat st;
  if (!path || stat(path, &st) != 0 || !S_ISREG(st.st_mode)) return false;
  std::FILE* file = std::fopen(path, "rb");
  if (!file) return false;
  out->resize(size_t(st.st_size));
  const bool read = out->empty() || std::fread(out->data(), 1, out->size(), file) == out->size();
  std::fclose(file);
  return read;
}

// The bytes a load names: a file (or a part of it) or a block of memory.
bool SourceBytes(const char* nameOrData, bool memory, int offset, int length, std::vector<uint8_t>* out) {
  if (!nameOrData || offset < 0 || length < 0) return false;
  if (memory) {
    // A memory block carries no size of its own, so here a length of 0 is an error, not "up to the
    // end" as for files.
    if (length == 0) return false;
    const uint8_t* begin = reinterpret_cast<const uint8_t*>(nameOrData) + offset;
    out->assign(begin, begin + length);
    return true;
  }
  if (!ReadWholeFile(nameOrData, out) || size_t(offset) > out->size()) return false;
  // From a file of 100 bytes, offset 40 with length 0 takes the last 60; length 70 would end at
  // 110 and fails.
  const size_t end = length == 0 ? out->size() : size_t(offset) + size_t(length);
  if (end > out->size()) return false;
  out->assign(out->begin() + offset, out->begin() + long(end));
  return !out->empty();
}

bool IsWav(const std::vector<uint8_t>& d) {
  return d.size() >= 12 && std::memcmp(d.data(), "RIFF", 4) == 0 && std::memcmp(d.data() + 8, "WAVE", 4) == 0;
}

bool IsMp3(const std::vector<uint8_t>& d) {
  if (d.size() >= 3 && std::memcmp(d.data(), "ID3", 3) == 0) return true;
  // A frame header: 11 sync bits, a version other than "reserved", a layer.
  return d.size() >= 4 && d[0] == 0xFF && (d[1] & 0xE0) == 0xE0 && (d[1] & 0x18) != 0x08 && (d[1] & 0x06) != 0;
}

// Converts PCM of any SDL format to the output format.
bool Convert(const uint8_t* pcm, size_t bytes, Uint16 format, int channels, int rate, std::vector<uint8_t>* out) {
  // SDL takes the channel count as a Uint8 and the length as an int, so both are checked before
  // the casts below.
  if (bytes == 0 || bytes > 0x3FFFFFFF || channels < 1 || channels > 255) return false;
  SDL_AudioCVT cvt;
  const int built = SDL_BuildAudioCVT(&cvt, format, Uint8(channels), rate, g.format, Uint8(g.outChannels), g.rate);
  if (built < 0) return false;
  // Zero means the input already has the output format, and a copy is enough.
  if (built == 0) {
    out->assign(pcm, pcm + bytes);
  } else {
    // SDL converts in place, so the buffer needs len_mult times the input size, with the input at
    // its front. It is cut to the real result length afterwards.
    out->assign(bytes * size_t(cvt.len_mult), 0);
    std::memcpy(out->data(), pcm, bytes);
    cvt.buf = out->data();
    cvt.len = int(bytes);
    if (SDL_ConvertAudio(&cvt) != 0) return false;
    out->resize(size_t(cvt.len_cvt));
  }
  // Drops an incomplete last frame: with 4-byte frames, 4098 bytes become 4096. Less than one
  // frame leaves nothing, which counts as failure.
  out->resize(out->size() - out->size() % size_t(g.bytesPerFrame));
  return !out->empty();
}

// Little-endian, read byte by byte, so neither alignment nor the host's byte order matters: 34 12
// in hex gives 0x1234.
uint16_t U16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
uint32_t U32(const uint8_t* p) { return uint32_t(U16(p)) | uint32_t(U16(p + 2)) << 16; }

// What a WAV's "fmt " and "data" chunks say.
struct WavLayout {
  int tag = 0;  // 1 integer PCM, 3 float (an extensible file's sub-format)
  int channels = 0;
  int rate = 0;
  int bits = 0;
  // Points into the vector given to ReadWavLayout, which must outlive this layout.
  const uint8_t* samples = nullptr;
  size_t bytes = 0;
};

// Walks the chunks behind the 12-byte header and stops at the first "data" chunk. It succeeds if a
// usable "fmt " chunk came before that one.
bool ReadWavLayout(const std::vector<uint8_t>& d, WavLayout* w) {
  bool format = false;
  size_t at = 12;
  while (at + 8 <= d.size()) {
    const uint8_t* id = d.data() + at;
    const size_t size = U32(id + 4);
    at += 8;
    // A size field may claim more than the file holds, so reads are limited to what is there.
    const size_t held = std::min(size, d.size() - at);
    const uint8_t* body = d.data() + at;
    if (std::memcmp(id, "fmt ", 4) == 0 && held >= 16) {
      w->tag = U16(body);
      w->channels = U16(body + 2);
      w->rate = int(std::min<uint32_t>(U32(body + 4), 0x7FFFFFFF));
      w->bits = U16(body + 14);
      // An extensible header names the real format in the first two bytes of its sub-format field,
      // at offset 24, hence the 26 bytes required.
      if (w->tag == 0xFFFE && held >= 26) w->tag = U16(body + 24);
      format = true;
    } else if (std::memcmp(id, "data", 4) == 0) {
      w->samples = body;
      w->bytes = held;
      return format;
    }
    // Compared with the remaining bytes before adding, so a huge size cannot carry the position
    // past the end and on with the loop.
    if (size > d.size() - at) break;
    at += size + (size & 1);  // chunks are padded to even sizes
  }
  return false;
}

// 24- and 32-bit integer and 32-bit float samples, which SDL's WAV reader refuses: kept to 16 bits.
bool DecodeWideWav(const WavLayout& w, std::vector<uint8_t>* out) {
  const size_t width = size_t(w.bits / 8);
  if (w.channels < 1) return false;
  // Dividing first rounds down to whole frames: 20 bytes of 24-bit stereo hold 3 frames of 6
  // bytes, so 6 samples.
  const size_t count = w.bytes / (width * size_t(w.channels)) * size_t(w.channels);
  std::vector<int16_t> pcm(count);
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* p = w.samples + i * width;
    if (w.tag == 3) {
      float f;
      std::memcpy(&f, p, 4);
      // NaN becomes silence and values outside -1 to 1 are clipped, so the product below fits 16
      // bits.
      f = std::isnan(f) ? 0.0f : f < -1.0f ? -1.0f : f > 1.0f ? 1.0f : f;
      pcm[i] = int16_t(std::lround(f * 32767.0f));
    } else {
      // The 24-bit sample 56 34 12 in hex is read from its second byte and gives 0x1234.
      pcm[i] = int16_t(U16(p + width - 2));  // the top 16 bits of the little-endian sample
    }
  }
  return Convert(reinterpret_cast<const uint8_t*>(pcm.data()), pcm.size() * 2, AUDIO_S16SYS, w.channels, w.rate,
                 out);
}

// A copy whose RIFF size and chunk sizes claim no more bytes than the file holds.
std::vector<uint8_t> WavWithFittedChunks(const std::vector<uint8_t>& d) {
  std::vector<uint8_t> f(d);
  auto put = [&f](size_t at, size_t v) {
    for (int i = 0; i < 4; ++i) f[at + size_t(i)] = uint8_t(v >> (8 * i));
  };
  // The RIFF size counts what follows the first 8 bytes. The subtraction relies on the 12-byte
  // minimum that IsWav checked.
  if (U32(f.data() + 4) > f.size() - 8) put(4, f.size() - 8);
  size_t at = 12;
  while (at + 8 <= f.size()) {
    const size_t size = U32(f.data() + at + 4);
    const size_t left = f.size() - at - 8;
    // A "data" header at offset 36 of a 100-byte file leaves 100 - 36 - 8 = 56 bytes, so a claimed
    // 1000 becomes 56. Nothing can follow such a chunk, and the walk ends.
    if (size > left) {
      put(at + 4, left);
      break;
    }
    at += 8 + size + (size & 1);
  }
  return f;
}

bool DecodeWav(const std::vector<uint8_t>& d, std::vector<uint8_t>* out) {
  WavLayout layout;
  // Layouts that cannot be read, and widths other than the two below, go on to SDL's reader, which
  // decides for itself.
  if (ReadWavLayout(d, &layout)) {
    const bool wideInteger = layout.tag == 1 && (layout.bits == 24 || layout.bits == 32);
    const bool wideFloat = layout.tag == 3 && layout.bits == 32;
    if (wideInteger || wideFloat) return DecodeWideWav(layout, out);
  }
  // SDL allocates what a chunk header declares: a damaged size could ask for gigabytes for a few bytes.
  const std::vector<uint8_t> fitted = WavWithFittedChunks(d);
  SDL_RWops* rw = SDL_RWFromConstMem(fitted.data(), int(fitted.size()));
  if (!rw) return false;
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  // The 1 makes SDL close rw on failure as well, so neither path closes it here.
  if (!SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) return false;
  const bool converted = Convert(buffer, length, spec.format, spec.channels, spec.freq, out);
  SDL_FreeWAV(buffer);
  return converted;
}

bool DecodeMp3(const std::vector<uint8_t>& d, std::vector<uint8_t>* out) {
  mpg123_handle* mh = mpg123_new(nullptr, nullptr);
  if (!mh) return false;
  mpg123_param(mh, MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
  const long* rates = nullptr;
  size_t rateCount = 0;
  mpg123_rates(&rates, &rateCount);
  // Clears the accepted formats, then allows signed 16-bit output at each rate, because the result
  // is handed to Convert as AUDIO_S16SYS.
  mpg123_format_none(mh);
  for (size_t i = 0; i < rateCount; ++i) mpg123_format(mh, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);

  std::vector<uint8_t> pcm;
  long rate = 0;
  int channels = 0;
  int encoding = 0;
  // The whole input is fed at once, so the loop below just drains the decoder.
  bool ok = mpg123_open_feed(mh) == MPG123_OK && mpg123_feed(mh, d.data(), d.size()) == MPG123_OK;
  unsigned char buffer[16384];
  while (ok) {
    size_t done = 0;
    const int result = mpg123_read(mh, buffer, sizeof buffer, &done);
    // Appended before the result is looked at, since a read that reports the end can still deliver
    // bytes.
    pcm.insert(pcm.end(), buffer, buffer + done);
    if (result == MPG123_NEW_FORMAT) {
      mpg123_getformat(mh, &rate, &channels, &encoding);
    } else if (result != MPG123_OK) {
      // Asking for more is the normal end here, as everything has been fed already; other codes
      // reject the file.
      ok = result == MPG123_NEED_MORE || result == MPG123_DONE;
      break;
    }
  }
  mpg123_delete(mh);
  // The rate stays 0 if the decoder never announced a format, as with data that holds no decodable
  // frame.
  return ok && rate > 0 && Convert(pcm.data(), pcm.size(), AUDIO_S16SYS, channels, int(rate), out);
}

// Samples are decoded by content: WAV or MP3.
bool DecodeSound(const std::vector<uint8_t>& bytes, std::vector<uint8_t>* pcm) {
  // The header decides once: a WAV that fails to decode is not tried as MP3.
  return IsWav(bytes) ? DecodeWav(bytes, pcm) : IsMp3(bytes) && DecodeMp3(bytes, pcm);
}

// A song's length in seconds for silent mode, where nothing plays it: measured for the formats
// the layer decodes itself (WAV, MP3), 0 for the others.
double SongSeconds(const std::vector<uint8_t>& bytes) {
  std::vector<uint8_t> pcm;
  if (!DecodeSound(bytes, &pcm)) return 0.0;
  // With 4-byte frames at 44100 Hz, 441000 bytes are 110250 frames, or 2.5 seconds.
  return double(pcm.size() / size_t(g.bytesPerFrame)) / double(g.rate);
}

// Song formats the mixer's music player knows, told by their first bytes (silent mode checks them).
bool LooksLikeSong(const std::vector<uint8_t>& d) {
  static const struct {
    size_t offset;
    const char* magic;
  } kMagic[] = {{0, "RIFF"}, {0, "FORM"}, {0, "OggS"}, {0, "fLaC"}, {0, "MThd"}, {0, "IMPM"},
                {0, "Extended Module:"}, {44, "SCRM"}, {1080, "M.K."}, {1080, "4CHN"}, {1080, "8CHN"}};
  for (const auto& m : kMagic) {
    const size_t length = std::strlen(m.magic);
    // Some module formats keep their mark far into the file, so the length is checked against
    // offset plus mark: "M.K." at 1080 needs at least 1084 bytes.
    if (d.size() >= m.offset + length && std::memcmp(d.data() + m.offset, m.magic, length) == 0) return true;
  }
  return IsMp3(d);
}

// Channels are halted before the chunk is freed, as the mixer reads from it. Clearing current
// keeps channels from pointing at a deleted sample.
void FreeSample(FSOUND_SAMPLE* sample) {
  for (size_t i = 0; i < g.channels.size(); ++i) {
    if (g.channels[i].current != sample) continue;
    if (!g.silent) Mix_HaltChannel(int(i));
    g.channels[i].current = nullptr;
    g.channels[i].active = false;
  }
  // Frees just the chunk record; the sound data belongs to pcm and goes with the sample.
  if (sample->chunk) Mix_FreeChunk(sample->chunk);
  g.samples.erase(sample);
  delete sample;
}

// The order follows who reads from whom: the music reads through rw, and rw reads the module's
// data, which is deleted last.
void FreeSong(FMUSIC_MODULE* module) {
  if (g.playingSong == module) g.playingSong = nullptr;
  if (module->music) Mix_FreeMusic(module->music);
  if (module->rw) SDL_RWclose(module->rw);  // closing frees it (and what it wraps)
  g.songs.erase(module);
  delete module;
}

}  // namespace

// Succeeds without a sound device too, in silent mode; false means an argument out of range.
// Calling it while open closes first, which frees the existing samples and songs.
bool FSOUND_Init(int mixRate, int maxChannels, unsigned int /*flags*/) {
  if (mixRate < 8000 || mixRate > 192000 || maxChannels < 1 || maxChannels > kMaxChannels) return false;
  if (g.open) FSOUND_Close();
  mpg123_init();

  // Silent is assumed until the device is open, its format is known and the channels are
  // allocated.
  g.silent = true;
  g.rate = mixRate;
  g.format = AUDIO_S16SYS;
  g.outChannels = 2;
  g.sdlAudio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (g.sdlAudio && Mix_OpenAudio(mixRate, AUDIO_S16SYS, 2, 1024) == 0) {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) && channels >= 1 && channels <= 8 &&
        Mix_AllocateChannels(maxChannels) == maxChannels) {
      g.silent = false;
      // The device may grant something other than what was asked, so its real values become the
      // target of Convert.
      g.rate = rate;
      g.format = format;
      g.outChannels = channels;
    } else {
      Mix_CloseAudio();
    }
  }
  if (g.silent && g.sdlAudio) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g.sdlAudio = false;
  }
  // The low byte of an SDL format is its bits per sample: 16 / 8 * 2 channels = 4 bytes.
  g.bytesPerFrame = int(g.format & 0xFF) / 8 * g.outChannels;
  g.channels.assign(size_t(maxChannels), Channel{});
  for (Channel& c : g.channels) c.gain = 1.0f;
  g.starts = 0;
  g.open = true;
  return true;
}

void FSOUND_Close() {
  if (!g.open) return;
  // Playback stops first, then songs and samples are freed while the mixer is still open, since
  // freeing them calls it; the device and SDL's audio go last.
  if (!g.silent) {
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
  }
  while (!g.songs.empty()) FreeSong(*g.songs.begin());
  while (!g.samples.empty()) FreeSample(*g.samples.begin());
  if (!g.silent) Mix_CloseAudio();
  if (g.sdlAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g.sdlAudio = false;
  g.channels.clear();
  g.open = false;
}

// Meant to be called regularly: it retires sounds that have ended and places the running 3-D ones
// again, which also picks up a changed rolloff or distance range.
void FSOUND_Update() {
  for (size_t i = 0; i < g.channels.size(); ++i) {
    Channel& c = g.channels[i];
    if (!c.active) continue;
    if (!Busy(int(i)))
      c.active = false;
    else if (c.is3d)
      Apply(int(i));
  }
}

void FSOUND_SetSFXMasterVolume(int volume) {
  // Kept even while closed; the loop below touches the channels only when open.
  g.masterVolume = Clamp256(volume);
  for (size_t i = 0; g.open && i < g.channels.size(); ++i) Apply(int(i));
}

int FSOUND_GetSFXMasterVolume() { return g.masterVolume; }

int FSOUND_GetMaxChannels() { return g.open ? int(g.channels.size()) : 0; }

FSOUND_SAMPLE* FSOUND_Sample_Load(int /*index*/, const char* nameOrData, unsigned int mode, int offset, int length) {
  if (!g.open) return nullptr;
  std::vector<uint8_t> bytes;
  if (!SourceBytes(nameOrData, (mode & FSOUND_LOADMEMORY) != 0, offset, length, &bytes)) return nullptr;
  std::vector<uint8_t> pcm;
  if (!DecodeSound(bytes, &pcm)) return nullptr;

  // Until FSOUND_Sample_SetMinMaxDistance is called, a 3-D sample is at full gain within distance
  // 1.
  FSOUND_SAMPLE* sample = new FSOUND_SAMPLE{std::move(pcm), nullptr, 0, (mode & FSOUND_LOOP_NORMAL) != 0,
                                            (mode & FSOUND_HW3D) != 0, 1.0f, 1.0e9f};
  sample->frames = unsigned(sample->pcm.size() / size_t(g.bytesPerFrame));
  if (!g.silent) {
    // The mixer takes the pointer without copying, so this must come after pcm has moved to its
    // final place in the sample.
    sample->chunk = Mix_QuickLoad_RAW(sample->pcm.data(), Uint32(sample->pcm.size()));
    if (!sample->chunk) {
      delete sample;
      return nullptr;
    }
  }
  g.samples.insert(sample);
  return sample;
}

// With both flags set, off wins, as it is tested last; with neither, nothing changes. A channel
// copies the setting when it starts, so a running sound keeps its own.
bool FSOUND_Sample_SetMode(FSOUND_SAMPLE* sample, unsigned int mode) {
  if (!KnownSample(sample)) return false;
  if (mode & FSOUND_LOOP_NORMAL) sample->looping = true;
  if (mode & FSOUND_LOOP_OFF) sample->looping = false;
  return true;
}

void FSOUND_Sample_Free(FSOUND_SAMPLE* sample) {
  if (KnownSample(sample)) FreeSample(sample);
}

bool FSOUND_Sample_SetMinMaxDistance(FSOUND_SAMPLE* sample, float minDistance, float maxDistance) {
  // The negated comparisons also refuse NaN.
  if (!KnownSample(sample) || !(minDistance > 0.0f) || !(maxDistance >= minDistance)) return false;
  sample->minDistance = minDistance;
  sample->maxDistance = maxDistance;
  return true;
}

unsigned int FSOUND_Sample_GetLength(FSOUND_SAMPLE* sample) { return KnownSample(sample) ? sample->frames : 0; }

// Returns the channel used, or -1. A free channel is the lowest one not busy, while a channel
// named by the caller is taken over even if it is playing.
int FSOUND_PlaySound(int channel, FSOUND_SAMPLE* sample) {
  if (!g.open || !KnownSample(sample)) return -1;
  int index = -1;
  if (channel == FSOUND_FREE) {
    for (int i = 0; i < int(g.channels.size()) && index < 0; ++i)
      if (!Busy(i)) index = i;
    // All busy: the oldest non-looping sound gives way; looping ones are never cut.
    if (index < 0) {
      uint64_t oldest = UINT64_MAX;
      for (int i = 0; i < int(g.channels.size()); ++i) {
        const Channel& c = g.channels[size_t(i)];
        // With channels started as 5 (looping), 7 and 9, the one started as 7 is replaced. If
        // every channel loops, index stays -1 and the call fails.
        if (!c.looping && c.order < oldest) {
          oldest = c.order;
          index = i;
        }
      }
    }
  } else if (ValidChannel(channel)) {
    index = channel;
  }
  if (index < 0) return -1;

  Channel& c = g.channels[size_t(index)];
  // -1 repeats without end and 0 plays once. On failure the channel's record is left as it was.
  if (!g.silent && Mix_PlayChannel(index, sample->chunk, sample->looping ? -1 : 0) != index) return -1;
  c.current = sample;
  c.active = true;
  c.looping = sample->looping;
  c.is3d = sample->is3d;
  c.order = ++g.starts;
  // 22050 frames at 44100 Hz last 500000 microseconds. The product is 64-bit because 32 bits would
  // overflow above 4294 frames.
  c.end = Clock::now() + std::chrono::microseconds(uint64_t(sample->frames) * 1000000u / unsigned(g.rate));
  // Each start puts the channel back at the origin, so a 3-D position has to be set after the
  // sound is started.
  c.position[0] = c.position[1] = c.position[2] = 0.0f;
  Apply(index);  // after the start: starting a channel clears its mixer effects
  return index;
}

bool FSOUND_StopSound(int channel) {
  if (!ValidChannel(channel)) return false;
  if (!g.silent) Mix_HaltChannel(channel);
  Channel& c = g.channels[size_t(channel)];
  c.active = false;
  // A stopped channel forgets its sample, whereas one that ended by itself goes on reporting it
  // through FSOUND_GetCurrentSample.
  c.current = nullptr;
  return true;
}

bool FSOUND_IsPlaying(int channel) { return ValidChannel(channel) && Busy(channel); }

FSOUND_SAMPLE* FSOUND_GetCurrentSample(int channel) {
  return ValidChannel(channel) ? g.channels[size_t(channel)].current : nullptr;
}

void FSOUND_3D_SetDistanceFactor(float scale) {
  if (scale > 0.0f) g.distanceFactor = scale;
}

void FSOUND_3D_SetRolloffFactor(float scale) {
  // Running sounds pick this up the next time they are placed, for example in FSOUND_Update.
  // Negative values and NaN are ignored.
  if (scale >= 0.0f) g.rolloff = scale;
}

bool FSOUND_3D_SetAttributes(int channel, const float* position, const float* /*velocity*/) {
  if (!ValidChannel(channel) || !position) return false;
  Channel& c = g.channels[size_t(channel)];
  std::memcpy(c.position, position, sizeof c.position);
  // On an inactive channel the position is merely stored, and the next FSOUND_PlaySound there
  // resets it.
  if (c.active) Apply(channel);
  return true;
}

void FSOUND_3D_Listener_SetAttributes(const float* position, const float* velocity, float forwardX, float forwardY,
                                      float forwardZ, float topX, float topY, float topZ) {
  FSOUND_TestListener& l = g.listener;
  // A null position keeps the old one, while a null velocity means standing still.
  if (position) std::memcpy(l.position, position, sizeof l.position);
  if (velocity)
    std::memcpy(l.velocity, velocity, sizeof l.velocity);
  else
    l.velocity[0] = l.velocity[1] = l.velocity[2] = 0.0f;
  l.forward[0] = forwardX;
  l.forward[1] = forwardY;
  l.forward[2] = forwardZ;
  l.top[0] = topX;
  l.top[1] = topY;
  l.top[2] = topZ;
  // The listener can be set before FSOUND_Init; once open, the active 3-D channels are placed
  // again at once.
  for (size_t i = 0; g.open && i < g.channels.size(); ++i)
    if (g.channels[i].active && g.channels[i].is3d) Apply(int(i));
}

FMUSIC_MODULE* FMUSIC_LoadSong(const char* name) { return FMUSIC_LoadSongEx(name, 0, 0, 0, nullptr, 0); }

// With a device the mixer must accept the song; in silent mode its first bytes are checked and its
// length measured where possible. A failed load frees what was made and returns null.
FMUSIC_MODULE* FMUSIC_LoadSongEx(const char* nameOrData, int offset, int length, unsigned int mode,
                                 const int* /*sampleList*/, int /*sampleListCount*/) {
  if (!g.open) return nullptr;
  FMUSIC_MODULE* module = new FMUSIC_MODULE{{}, nullptr, nullptr, false, 256, 0.0, Clock::time_point()};
  bool loaded = SourceBytes(nameOrData, (mode & FSOUND_LOADMEMORY) != 0, offset, length, &module->data) &&
                module->data.size() < 0x7FFFFFFF;
  if (loaded && g.silent) {
    loaded = LooksLikeSong(module->data);
    if (loaded) module->seconds = SongSeconds(module->data);
  } else if (loaded) {
    module->rw = SDL_RWFromConstMem(module->data.data(), int(module->data.size()));
    // MUS_NONE lets the mixer recognise the format, and the final 0 leaves rw with the module, so
    // the failure path below has to close it.
    module->music = module->rw ? Mix_LoadMUSType_RW(module->rw, MUS_NONE, 0) : nullptr;
    loaded = module->music != nullptr;
  }
  if (!loaded) {
    if (module->rw) SDL_RWclose(module->rw);  // closing frees it (and what it wraps)
    delete module;
    return nullptr;
  }
  g.songs.insert(module);
  return module;
}

bool FMUSIC_FreeSong(FMUSIC_MODULE* module) {
  if (!KnownSong(module)) return false;
  FreeSong(module);
  return true;
}

bool FMUSIC_PlaySong(FMUSIC_MODULE* module) {
  if (!KnownSong(module)) return false;
  if (!g.silent) {
    if (Mix_PlayMusic(module->music, module->looping ? -1 : 1) != 0) return false;
    // The mixer has one music volume, so the song's own is set again at each start: 64 of 256
    // gives 32 of 128.
    Mix_VolumeMusic(module->volume * MIX_MAX_VOLUME / 256);
  }
  // Silent songs are timed like silent sounds: a looping one never ends.
  module->end = module->looping ? Clock::time_point::max()
                                : Clock::now() + std::chrono::microseconds(int64_t(module->seconds * 1e6));
  // One song plays at a time; the one before it counts as finished from here on.
  g.playingSong = module;
  return true;
}

// Stopping a known song that is not the current one succeeds and leaves the current one playing.
bool FMUSIC_StopSong(FMUSIC_MODULE* module) {
  if (!KnownSong(module)) return false;
  if (g.playingSong == module) {
    if (!g.silent) Mix_HaltMusic();
    g.playingSong = nullptr;
  }
  return true;
}

void FMUSIC_StopAllSongs() {
  if (!g.open) return;
  if (!g.silent) Mix_HaltMusic();
  g.playingSong = nullptr;
}

bool FMUSIC_SetLooping(FMUSIC_MODULE* module, bool looping) {
  if (!KnownSong(module)) return false;
  // Read when the song starts, so a change during play takes effect at the next FMUSIC_PlaySong.
  module->looping = looping;
  return true;
}

bool FMUSIC_IsFinished(FMUSIC_MODULE* module) {
  if (!KnownSong(module) || g.playingSong != module) return true;
  // A silent song of unknown length has 0 seconds, so unless it loops it is finished as soon as it
  // starts.
  if (g.silent) return Clock::now() >= module->end;
  return !Mix_PlayingMusic();
}

bool FMUSIC_SetMasterVolume(FMUSIC_MODULE* module, int volume) {
  if (!KnownSong(module)) return false;
  module->volume = Clamp256(volume);
  // Another song's volume is just remembered, so that it does not alter the one playing.
  if (g.playingSong == module && !g.silent) Mix_VolumeMusic(module->volume * MIX_MAX_VOLUME / 256);
  return true;
}

bool FSOUND_Test_IsSilent() { return g.silent; }

FSOUND_TestListener FSOUND_Test_GetListener() { return g.listener; }

bool FSOUND_Test_GetChannel(int channel, FSOUND_TestChannel* out) {
  if (!ValidChannel(channel) || !out) return false;
  Channel& c = g.channels[size_t(channel)];
  // Placed afresh, so the result reflects the present listener and position even without an
  // FSOUND_Update in between.
  Place(c);
  out->gain = c.gain * float(g.masterVolume) / 256.0f;
  out->pan = c.pan;
  out->looping = c.looping;
  return true;
}
