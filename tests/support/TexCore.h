// Test helpers for textures and fonts: a core with its pack and texture managers, and small images.
#pragma once

#include <IL/il.h>

#include <cstdint>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "DaxPackMan.h"
#include "DaxTexMan.h"

// A log-only core (see CoreFixture.h) that also holds a pack manager and a texture manager with
// the given number of slots (0: none set).
class TexCore : public LogOnlyCore {
 public:
  TexCore(const std::string& name, unsigned int slots) : LogOnlyCore(name) {
    core.packMan = &pack;
    core.texMan = &tex;
    pack.Init();
    tex.Init();
    if (slots) tex.SetNumberOfTextures(slots);
  }
  ~TexCore() {
    tex.UnInit();
    pack.UnInit();
  }

  CDaxPackMan pack{};
  CDaxTexMan tex{};
};

struct Rgba {
  uint8_t r, g, b, a;
};

// Pixels in rows, the top row first.
struct TestImage {
  int width;
  int height;
  std::vector<Rgba> pixels;
  const Rgba& At(int x, int y) const { return pixels[size_t(y * width + x)]; }
};

// 24-bit uncompressed BMP, rows bottom-up and padded to 4 bytes.
inline std::string BmpBytes(const TestImage& img) {
  const int rowSize = (img.width * 3 + 3) / 4 * 4;
  std::string out = "BM";
  AppendLE(out, uint32_t(54 + rowSize * img.height), 4);
  AppendLE(out, 0, 4);
  AppendLE(out, 54, 4);
  AppendLE(out, 40, 4);
  AppendLE(out, uint32_t(img.width), 4);
  AppendLE(out, uint32_t(img.height), 4);
  AppendLE(out, 1, 2);
  AppendLE(out, 24, 2);
  for (int i = 0; i < 6; ++i) AppendLE(out, 0, 4);
  for (int y = img.height - 1; y >= 0; --y) {
    for (int x = 0; x < img.width; ++x) {
      const Rgba& p = img.At(x, y);
      out += {char(p.b), char(p.g), char(p.r)};
    }
    out.append(size_t(rowSize - img.width * 3), '\0');
  }
  return out;
}

// Uncompressed truecolour TGA of 24 or 32 bits, bottom-left origin unless topLeft.
inline std::string TgaBytes(const TestImage& img, int bits, bool topLeft) {
  std::string out;
  out += {0, 0, 2};
  out.append(5, '\0');
  AppendLE(out, 0, 2);
  AppendLE(out, 0, 2);
  AppendLE(out, uint32_t(img.width), 2);
  AppendLE(out, uint32_t(img.height), 2);
  out.push_back(char(bits));
  out.push_back(char((bits == 32 ? 8 : 0) | (topLeft ? 0x20 : 0)));
  for (int i = 0; i < img.height; ++i) {
    const int y = topLeft ? i : img.height - 1 - i;
    for (int x = 0; x < img.width; ++x) {
      const Rgba& p = img.At(x, y);
      out += {char(p.b), char(p.g), char(p.r)};
      if (bits == 32) out.push_back(char(p.a));
    }
  }
  return out;
}

// Uncompressed A8R8G8B8 DDS (or R8G8B8 with bits 24), top row first.
inline std::string DdsBytes(const TestImage& img, int bits = 32) {
  const bool alpha = bits == 32;
  std::string out = "DDS ";
  AppendLE(out, 124, 4);
  AppendLE(out, 0x100F, 4);  // caps, height, width, pitch, pixel format
  AppendLE(out, uint32_t(img.height), 4);
  AppendLE(out, uint32_t(img.width), 4);
  AppendLE(out, uint32_t(img.width * bits / 8), 4);
  AppendLE(out, 0, 4);  // depth
  AppendLE(out, 0, 4);  // mipmap count
  for (int i = 0; i < 11; ++i) AppendLE(out, 0, 4);
  AppendLE(out, 32, 4);
  AppendLE(out, alpha ? 0x41 : 0x40, 4);  // RGB, with alpha or without
  AppendLE(out, 0, 4);
  AppendLE(out, uint32_t(bits), 4);
  AppendLE(out, 0x00FF0000, 4);
  AppendLE(out, 0x0000FF00, 4);
  AppendLE(out, 0x000000FF, 4);
  AppendLE(out, alpha ? 0xFF000000 : 0, 4);
  AppendLE(out, 0x1000, 4);  // texture
  for (int i = 0; i < 4; ++i) AppendLE(out, 0, 4);
  for (const Rgba& p : img.pixels) {
    out += {char(p.b), char(p.g), char(p.r)};
    if (alpha) out.push_back(char(p.a));
  }
  return out;
}

// A baseline 3-channel JPEG written by DevIL.
inline bool WriteJpeg(const TestImage& img, const std::string& path) {
  std::vector<uint8_t> rgb;
  for (const Rgba& p : img.pixels) rgb.insert(rgb.end(), {p.r, p.g, p.b});
  ILuint image = 0;
  ilGenImages(1, &image);
  ilBindImage(image);
  bool ok = ilTexImage(ILuint(img.width), ILuint(img.height), 1, 3, IL_RGB, IL_UNSIGNED_BYTE, rgb.data());
  ilRegisterOrigin(IL_ORIGIN_UPPER_LEFT);
  ilSetInteger(IL_JPG_QUALITY, 99);
  ok = ok && ilSave(IL_JPG, path.c_str());
  ilDeleteImages(1, &image);
  return ok;
}
