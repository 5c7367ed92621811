// The data generator's encoders, read back by the decoders the engine uses (DevIL, mpg123).
#include <gtest/gtest.h>

#include <IL/il.h>
#include <mpg123.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "GenWriters.h"
#include "fsound.h"

namespace {

// 16 x 8, four 4-pixel-wide quadrants per half: distinct colours and alphas in every corner region.
GenImage Corners() {
  // Each region is 8 pixels wide and 4 high. The number q counts them row by row: 0 top left, 1
  // top right, 2 bottom left, 3 bottom right. As all colours differ, a flipped or mirrored picture
  // cannot pass for the right one.
  GenImage image(16, 8);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 16; ++x) {
      uint8_t* p = image.At(x, y);
      const int q = (y < 4 ? 0 : 2) + (x < 8 ? 0 : 1);
      const uint8_t colours[4][4] = {{220, 30, 30, 255}, {30, 220, 30, 128}, {30, 30, 220, 64}, {230, 230, 40, 0}};
      for (int c = 0; c < 4; ++c) p[c] = colours[q][c];
    }
  }
  return image;
}

// Decodes with DevIL, row 0 at the top, as RGBA.
std::vector<uint8_t> DecodeWithDevIL(ILenum type, const std::string& bytes, int* w, int* h) {
  ilInit();
  ILuint id;
  ilGenImages(1, &id);
  ilBindImage(id);
  // The origin has to be set before loading, because DevIL turns the rows while it loads. Without
  // it, formats stored from the bottom up could come back upside down.
  ilEnable(IL_ORIGIN_SET);
  ilOriginFunc(IL_ORIGIN_UPPER_LEFT);
  std::vector<uint8_t> rgba;
  // If loading or conversion fails, the result stays empty and w and h keep their values, so
  // callers test for an empty result first.
  if (ilLoadL(type, bytes.data(), ILuint(bytes.size())) && ilConvertImage(IL_RGBA, IL_UNSIGNED_BYTE)) {
    *w = ilGetInteger(IL_IMAGE_WIDTH);
    *h = ilGetInteger(IL_IMAGE_HEIGHT);
    const ILubyte* data = ilGetData();
    // The pixels belong to DevIL, so they are copied before the image is deleted.
    rgba.assign(data, data + size_t(*w) * *h * 4);
  }
  ilDeleteImages(1, &id);
  ilShutDown();
  return rgba;
}

}  // namespace

TEST(DataGenWriters, ImagesDecodeUprightWithTheirColoursAndAlpha) {
  struct Case {
    const char* name;
    ILenum type;
    bool alpha;  // alpha kept by the format
    int tolerance;
  };
  // The first letter of the name decides whether alpha is asked for, so the two .tga cases cover
  // both kinds. BMP and JPG are asked for it as well but are expected to come back opaque. JPG
  // loses detail and gets a tolerance.
  const Case cases[] = {{"a.bmp", IL_BMP, false, 0},
                        {"a.tga", IL_TGA, true, 0},
                        {"b.tga", IL_TGA, false, 0},
                        {"a.dds", IL_DDS, true, 0},
                        {"a.jpg", IL_JPG, false, 24}};
  const GenImage image = Corners();
  for (const Case& c : cases) {
    std::string bytes, error;
    ASSERT_TRUE(EncodeImageByName(c.name, image, c.name[0] == 'a', &bytes, &error)) << error;
    int w = 0, h = 0;
    const std::vector<uint8_t> rgba = DecodeWithDevIL(c.type, bytes, &w, &h);
    ASSERT_FALSE(rgba.empty()) << c.name << " does not decode";
    ASSERT_EQ(w, 16);
    ASSERT_EQ(h, 8);
    // The points are mirror images of each other, 7 - 1 = 6 and 15 - 2 = 13, and one falls in each
    // region, so any flip swaps two colours.
    for (int y : {1, 6}) {
      for (int x : {2, 13}) {
        const uint8_t* want = image.At(x, y);
        const uint8_t* got = &rgba[(size_t(y) * w + x) * 4];
        for (int ch = 0; ch < 3; ++ch)
          EXPECT_NEAR(got[ch], want[ch], c.tolerance) << c.name << " at " << x << "," << y << " channel " << ch;
        // A format without alpha has to decode to 255, even where the source pixel is fully
        // transparent.
        EXPECT_EQ(got[3], c.alpha ? want[3] : 255) << c.name << " alpha at " << x << "," << y;
      }
    }
  }
}

TEST(DataGenWriters, RefusesSizesAndNamesTheEngineCannotLoad) {
  std::string bytes, error;
  // 100 is not a power of two; the 64 by 1 image below passes, since 1 is one.
  EXPECT_FALSE(EncodeImageByName("a.bmp", GenImage(100, 64), false, &bytes, &error));
  EXPECT_NE(error.find("power of two"), std::string::npos);
  EXPECT_FALSE(EncodeImageByName("a.png", GenImage(64, 64), false, &bytes, &error));
  // The ending is matched with its case, so "TGA" is not taken for "tga".
  EXPECT_FALSE(EncodeImageByName("a.TGA", GenImage(64, 64), false, &bytes, &error));
  EXPECT_TRUE(EncodeImageByName("a.tga", GenImage(64, 1), true, &bytes, &error));
  GenSound empty;
  EXPECT_FALSE(EncodeSoundByName("a.wav", empty, &bytes, &error));
  GenSound odd;
  odd.channels = 2;
  // Three samples in two channels leave the last frame half filled.
  odd.samples.assign(3, 0);
  EXPECT_FALSE(EncodeSoundByName("a.mp3", odd, &bytes, &error));
}

TEST(DataGenWriters, Mp3IsGaplessWithoutTagsAndDecodesToTheSameTone) {
  for (int channels : {1, 2}) {
    GenSound tone;
    tone.channels = channels;
    // This is one second of sound at 44100 Hz, with the same sample written to each channel.
    const int frames = 44100;
    for (int i = 0; i < frames; ++i) {
      const int16_t v = int16_t(std::lround(12000.0 * std::sin(2 * M_PI * 440.0 * i / 44100.0)));
      for (int c = 0; c < channels; ++c) tone.samples.push_back(v);
    }
    const std::string mp3 = EncodeMP3(tone);
    ASSERT_FALSE(mp3.empty());
    EXPECT_EQ(uint8_t(mp3[0]), 0xFF) << "starts with a frame, no ID3v2 tag";
    // An ID3v1 tag takes up the last 128 bytes of a file and begins with "TAG".
    EXPECT_NE(mp3.compare(mp3.size() - 128, 3, "TAG"), 0) << "no ID3v1 tag";
    EXPECT_EQ(mp3.find("Xing"), std::string::npos);
    EXPECT_NE(mp3.find("Info"), std::string::npos) << "the Info frame gives the exact length";
    EXPECT_EQ(EncodeMP3(tone), mp3) << "the same bytes every time";

    mpg123_init();
    mpg123_handle* mh = mpg123_new(nullptr, nullptr);
    ASSERT_NE(mh, nullptr);
    ASSERT_EQ(mpg123_open_feed(mh), MPG123_OK);
    std::vector<unsigned char> out(1 << 16);
    std::vector<int16_t> pcm;
    size_t done = 0;
    // The first call hands over the whole file. The later calls pass no input and just fetch what
    // is left, until the decoder asks for more.
    int result = mpg123_decode(mh, reinterpret_cast<const unsigned char*>(mp3.data()), mp3.size(), out.data(),
                               out.size(), &done);
    long rate = 0;
    int gotChannels = 0, encoding = 0;
    while (result != MPG123_ERR && result != MPG123_NEED_MORE) {
      // The decoder reports the format through its result before the samples, and the rate and
      // channel count can be read from then on.
      if (result == MPG123_NEW_FORMAT) mpg123_getformat(mh, &rate, &gotChannels, &encoding);
      const int16_t* s = reinterpret_cast<const int16_t*>(out.data());
      // The decoder counts in bytes, and a sample has two.
      pcm.insert(pcm.end(), s, s + done / 2);
      result = mpg123_decode(mh, nullptr, 0, out.data(), out.size(), &done);
    }
    // The call that ends the loop may have delivered samples too, so they are added here;
    // otherwise the length could come out short.
    const int16_t* s = reinterpret_cast<const int16_t*>(out.data());
    pcm.insert(pcm.end(), s, s + done / 2);
    mpg123_delete(mh);
    EXPECT_EQ(rate, 44100);
    EXPECT_EQ(gotChannels, channels);
    EXPECT_EQ(pcm.size(), tone.samples.size()) << "no encoder delay or padding";
    // MP3 does not keep the samples exactly, so loudness is compared within a tenth, while the
    // length must match to the sample. The sums reach about 3e12, far beyond an int.
    double energyIn = 0, energyOut = 0;
    for (int16_t v : tone.samples) energyIn += double(v) * v;
    for (int16_t v : pcm) energyOut += double(v) * v;
    EXPECT_NEAR(energyOut / energyIn, 1.0, 0.1) << channels << " channels";
  }
}

TEST(DataGenWriters, WavHeaderDescribesThePcm) {
  GenSound sound;
  sound.sampleRate = 22050;
  sound.channels = 2;
  sound.samples = {1, -1, 300, -300};
  const std::string wav = EncodeWAV(sound);
  // The header has 44 bytes and four samples of two bytes make 8.
  ASSERT_EQ(wav.size(), 44u + 8u);
  // Bytes are joined with the lowest first. The step through uint8_t stops a negative char from
  // filling the upper bits with ones.
  auto u32 = [&](size_t at) { return uint32_t(uint8_t(wav[at])) | uint32_t(uint8_t(wav[at + 1])) << 8 |
                                     uint32_t(uint8_t(wav[at + 2])) << 16 | uint32_t(uint8_t(wav[at + 3])) << 24; };
  EXPECT_EQ(wav.substr(0, 4), "RIFF");
  // The RIFF size leaves out its own first 8 bytes: 52 - 8 = 44.
  EXPECT_EQ(u32(4), 44u);
  EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(u32(24), 22050u);
  // Bytes per second: two channels of two bytes make 4 for each frame.
  EXPECT_EQ(u32(28), 22050u * 4);
  EXPECT_EQ(u32(40), 8u);
  // The third sample starts at 44 + 2 * 2 = 48, and 300 is 0x012C.
  EXPECT_EQ(uint8_t(wav[48]), 0x2C);  // 300 little-endian
  EXPECT_EQ(uint8_t(wav[49]), 0x01);
}

TEST(DataGenWriters, Mp3LoadsIntoTheSoundLayerWithExactlyItsSamples) {
  GenSound tone;
  tone.channels = 2;
  // An MP3 frame holds 1152 samples and 30000 is no multiple of it, so padding left in by the
  // encoder or the loader would show in the length.
  for (int i = 0; i < 30000; ++i) {
    const int16_t v = int16_t(std::lround(9000.0 * std::sin(2 * M_PI * 220.0 * i / 44100.0)));
    tone.samples.push_back(v);
    tone.samples.push_back(v);
  }
  const std::string mp3 = EncodeMP3(tone);
  ASSERT_TRUE(FSOUND_Init(44100, 8, 0));
  // With FSOUND_LOADMEMORY the pointer is the data itself, and so its size has to be passed as
  // well.
  FSOUND_SAMPLE* sample = FSOUND_Sample_Load(FSOUND_FREE, mp3.data(), FSOUND_2D | FSOUND_LOADMEMORY, 0,
                                             int(mp3.size()));
  ASSERT_NE(sample, nullptr);
  // The length counts frames, not the 60000 single samples of both channels.
  EXPECT_EQ(FSOUND_Sample_GetLength(sample), 30000u);  // a looped track has no gap at its seam
  FSOUND_Close();
}
