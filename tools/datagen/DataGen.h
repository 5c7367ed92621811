// The data generator's shared types: images, sounds and the sink that writes them under their names.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// An image in memory: RGBA, 8 bits per channel, row 0 at the top.
struct GenImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4

  GenImage() = default;
  GenImage(int w, int h) : width(w), height(h), rgba(size_t(w) * h * 4, 0) {}
  uint8_t* At(int x, int y) { return &rgba[(size_t(y) * width + x) * 4]; }
  const uint8_t* At(int x, int y) const { return &rgba[(size_t(y) * width + x) * 4]; }
};

// Mono or stereo 16-bit PCM.
struct GenSound {
  int sampleRate = 44100;
  int channels = 1;
  std::vector<int16_t> samples;  // interleaved
};

// The four packs of data/ and the loose files beside them.
enum class GenPack { Graphics, SoundFX, Music, Shader, Loose };

// Collects every file; the writers encode it by the name's extension:
// ".bmp" 24-bit bottom-up, ".tga" 32-bit with alpha (or 24-bit when alpha is false),
// ".jpg" baseline 3-channel, ".dds" uncompressed A8R8G8B8, ".wav" PCM, ".mp3" MP3.
class GenSink {
 public:
  virtual ~GenSink() = default;
  virtual void AddImage(GenPack pack, const std::string& name, const GenImage& image, bool alpha = true) = 0;
  virtual void AddSound(GenPack pack, const std::string& name, const GenSound& sound) = 0;
  virtual void AddBytes(GenPack pack, const std::string& name, const std::string& bytes) = 0;
  // An extra picture for the review contact sheet only (never packed).
  virtual void AddPreview(const std::string& title, const GenImage& image) = 0;
  // A module that cannot make its files (a missing input) says why; the run then ends with an error.
  virtual void Fail(const std::string& message) { (void)message; }
};

// Deterministic noise and random numbers for the art (never the C library's generator).
class GenRandom {
 public:
  explicit GenRandom(uint32_t seed) : state_(seed ? seed : 1) {}
  uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  float Unit() { return float(Next() & 0xFFFFFF) / float(0x1000000); }  // 0 to below 1
  float Range(float a, float b) { return a + (b - a) * Unit(); }

 private:
  uint32_t state_;
};

// The generator's modules; main calls each once.
void MakeWorldArt(GenSink& sink);   // tiles, objects, enemies, turrets, shots, effects, weather
// Menus, backgrounds with bump maps, icons, HUD, help images, and the mission previews drawn from the
// maps of the content sources in contentDir (content/).
void MakeScreenArt(GenSink& sink, const std::string& contentDir);
void MakeFontAndText(GenSink& sink);  // Font01.tga and data/Fontwidth_std.fwf
void MakeSounds(GenSink& sink);     // effects (WAV)
void MakeMusic(GenSink& sink);      // six looping tracks (MP3)
void MakeShaders(GenSink& sink);    // MenuVertex.cg and MenuPixel.cg (GLSL)
