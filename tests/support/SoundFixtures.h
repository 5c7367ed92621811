// Small sound files made inside the tests: PCM WAVs, silent MP3 frames, a LAME-encoded tone.
#pragma once

#include <dlfcn.h>
#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace sound_fixtures {

inline void PutU32(std::string& s, uint32_t v) { AppendLE(s, v, 4); }
inline void PutU16(std::string& s, uint16_t v) { AppendLE(s, v, 2); }

// 16-bit PCM WAV file bytes of the given mono samples.
inline std::string Wav(const std::vector<int16_t>& pcm, int rate = 44100) {
  std::string s = "RIFF";
  PutU32(s, uint32_t(36 + pcm.size() * 2));
  s += "WAVEfmt ";
  PutU32(s, 16);
  PutU16(s, 1);  // PCM
  PutU16(s, 1);  // mono
  PutU32(s, uint32_t(rate));
  PutU32(s, uint32_t(rate * 2));
  PutU16(s, 2);
  PutU16(s, 16);
  s += "data";
  PutU32(s, uint32_t(pcm.size() * 2));
  for (int16_t v : pcm) PutU16(s, uint16_t(v));
  return s;
}

// A square wave of +-amplitude (period 100 frames), so its peak survives mixing exactly.
inline std::vector<int16_t> Square(int frames, int16_t amplitude) {
  std::vector<int16_t> pcm(static_cast<size_t>(frames));
  for (int i = 0; i < frames; ++i) pcm[size_t(i)] = (i / 50) % 2 ? int16_t(-amplitude) : amplitude;
  return pcm;
}

inline std::string SquareWav(double seconds, int16_t amplitude = 10000) {
  return Wav(Square(int(seconds * 44100), amplitude));
}

// MPEG-1 layer III frames (128 kbit/s, 44.1 kHz) with empty side information: silence.
inline std::string SilentMp3(int frames) {
  std::string s;
  for (int i = 0; i < frames; ++i) {
    s += std::string("\xFF\xFB\x90\x00", 4);
    s += std::string(413, '\0');
  }
  return s;
}

// A sine tone encoded as MP3 by LAME (loaded at run time: only the tests need it).
inline std::string ToneMp3(double seconds, double amplitude) {
  void* lib = dlopen("libmp3lame.so.0", RTLD_NOW);
  if (!lib) return "";
  auto init = reinterpret_cast<decltype(&lame_init)>(dlsym(lib, "lame_init"));
  auto inRate = reinterpret_cast<decltype(&lame_set_in_samplerate)>(dlsym(lib, "lame_set_in_samplerate"));
  auto channels = reinterpret_cast<decltype(&lame_set_num_channels)>(dlsym(lib, "lame_set_num_channels"));
  auto mode = reinterpret_cast<decltype(&lame_set_mode)>(dlsym(lib, "lame_set_mode"));
  auto params = reinterpret_cast<decltype(&lame_init_params)>(dlsym(lib, "lame_init_params"));
  auto encode = reinterpret_cast<decltype(&lame_encode_buffer)>(dlsym(lib, "lame_encode_buffer"));
  auto flush = reinterpret_cast<decltype(&lame_encode_flush)>(dlsym(lib, "lame_encode_flush"));
  auto close = reinterpret_cast<decltype(&lame_close)>(dlsym(lib, "lame_close"));
  std::string out;
  if (init && inRate && channels && mode && params && encode && flush && close) {
    lame_global_flags* lame = init();
    inRate(lame, 44100);
    channels(lame, 1);
    mode(lame, MONO);
    if (params(lame) >= 0) {
      const int frames = int(seconds * 44100);
      std::vector<short> pcm(static_cast<size_t>(frames));
      for (int i = 0; i < frames; ++i) pcm[size_t(i)] = short(amplitude * std::sin(2 * M_PI * 1000.0 * i / 44100));
      std::vector<unsigned char> buffer(size_t(frames) * 5 / 4 + 7200);
      const int n = encode(lame, pcm.data(), pcm.data(), frames, buffer.data(), int(buffer.size()));
      if (n >= 0) out.assign(reinterpret_cast<char*>(buffer.data()), size_t(n));
      const int m = flush(lame, buffer.data(), int(buffer.size()));
      if (m > 0) out.append(reinterpret_cast<char*>(buffer.data()), size_t(m));
    }
    close(lame);
  }
  dlclose(lib);
  return out;
}

// Largest absolute value of the 16-bit samples of a raw capture.
inline int PeakS16(const std::string& raw) {
  int peak = 0;
  for (size_t i = 0; i + 1 < raw.size(); i += 2) {
    const int v = int16_t(uint16_t(uint8_t(raw[i])) | uint16_t(uint8_t(raw[i + 1])) << 8);
    peak = std::max(peak, std::abs(v));
  }
  return peak;
}

}  // namespace sound_fixtures
