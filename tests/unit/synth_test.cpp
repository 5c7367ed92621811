// Tests of the data generator's sounds: loops that join their start, effects at rest, music under the effects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "DataGen.h"
#include "Synth.h"

using namespace synth;

namespace {

class SoundRecorder : public GenSink {
 public:
  struct Entry {
    GenPack pack;
    std::string name;
    GenSound sound;
  };
  std::vector<Entry> sounds;

  void AddImage(GenPack, const std::string&, const GenImage&, bool) override {}
  void AddSound(GenPack pack, const std::string& name, const GenSound& sound) override {
    sounds.push_back({pack, name, sound});
  }
  void AddBytes(GenPack, const std::string&, const std::string&) override {}
  void AddPreview(const std::string&, const GenImage&) override {}
};

double Sample(const GenSound& s, size_t frame, int channel) {
  return s.samples[frame * size_t(s.channels) + size_t(channel)] / 32768.0;
}

size_t FrameCount(const GenSound& s) { return s.samples.size() / size_t(s.channels); }

// A click is a jump from one sample to the next that the signal itself hardly ever makes:
// the step from the last frame back to the first must stay within the signal's own 99.9th percentile.
void ExpectSeamless(const GenSound& s, const std::string& name) {
  size_t n = FrameCount(s);
  ASSERT_GT(n, 2u) << name;
  for (int c = 0; c < s.channels; ++c) {
    std::vector<double> steps;
    for (size_t i = 1; i < n; ++i) steps.push_back(std::fabs(Sample(s, i, c) - Sample(s, i - 1, c)));
    std::sort(steps.begin(), steps.end());
    double usual = steps[steps.size() * 999 / 1000];
    double seam = std::fabs(Sample(s, 0, c) - Sample(s, n - 1, c));
    EXPECT_LE(seam, usual) << name << " channel " << c;
  }
}

// Name, pack, channels and rate of the i-th recorded sound.
void ExpectFormat(const SoundRecorder::Entry& e, const std::string& name, GenPack pack, int channels) {
  EXPECT_EQ(e.name, name);
  EXPECT_EQ(e.pack, pack) << e.name;
  EXPECT_EQ(e.sound.channels, channels) << e.name;
  EXPECT_EQ(e.sound.sampleRate, 44100) << e.name;
}

double Peak(const GenSound& s) {
  double p = 0.0;
  for (int16_t v : s.samples) p = std::max(p, std::fabs(v / 32768.0));
  return p;
}

}  // namespace

// Looped processing must give what the processor would give in the middle of an endless repetition.
TEST(Synth, LoopedFilterAndReverbMatchAnEndlessRepetition) {
  const int rate = 8000;
  GenRandom rng(7);
  Wave one = WhiteNoise(rate / 2, rng);
  Wave looped = one;
  Wave loopedRight = one;
  Filter(looped, rate, Pass::Low, 900.0f, 4.0f, true);
  loopedRight = looped;
  Reverb(looped, loopedRight, rate, 0.8f, 0.5f, 0.5f, true);

  // The same half second played 40 times over; the last copy has long reached the steady state.
  Wave many;
  for (int i = 0; i < 40; ++i) many.insert(many.end(), one.begin(), one.end());
  Filter(many, rate, Pass::Low, 900.0f, 4.0f);
  Wave manyRight = many;
  Reverb(many, manyRight, rate, 0.8f, 0.5f, 0.5f);
  size_t last = many.size() - one.size();
  double worst = 0.0;
  for (size_t i = 0; i < one.size(); ++i) {
    worst = std::max(worst, double(std::fabs(looped[i] - many[last + i])));
    worst = std::max(worst, double(std::fabs(loopedRight[i] - manyRight[last + i])));
  }
  EXPECT_LT(worst, 1e-3);
}

TEST(Synth, SongNotesPastTheEndWrapToTheStart) {
  SynthSong song;
  song.Init(1000, 150.0, 1);  // 100 frames a sixteenth, 16 steps
  ASSERT_EQ(song.frames, 1600);
  Wave note(250, 1.0f);
  song.Place(note, 15.0, 1.0f, -1.0f);  // starts 100 frames before the end, hard left
  double left = 0.0, right = 0.0;
  for (int i = 0; i < song.frames; ++i) left += song.left[size_t(i)], right += song.right[size_t(i)];
  EXPECT_NEAR(left, 250.0, 1e-3);
  EXPECT_NEAR(right, 0.0, 1e-3);
  EXPECT_FLOAT_EQ(song.left[149], 1.0f);  // the wrapped part
  EXPECT_FLOAT_EQ(song.left[150], 0.0f);
  EXPECT_FLOAT_EQ(song.left[1499], 0.0f);
  EXPECT_FLOAT_EQ(song.left[1500], 1.0f);
}

TEST(Sounds, EveryEffectIsShortMonoAtRestAndTheSameEachRun) {
  SoundRecorder a, b;
  MakeSounds(a);
  MakeSounds(b);
  const std::vector<std::string> names = {
      "Button.wav", "Cannon.wav",    "Energy.wav", "Explosion.wav", "ExplosionMini.wav", "Splatter.wav",
      "Wave.wav",   "ShieldOn.wav",  "ShieldOff.wav", "ButtonOver.wav", "Buy.wav",         "NoCash.wav",
      "Burn.wav",   "Flak.wav",      "Civillian.wav", "FireRing.wav",   "Message.wav",     "Rain.wav"};
  ASSERT_EQ(a.sounds.size(), names.size());
  for (size_t i = 0; i < names.size(); ++i) {
    const auto& e = a.sounds[i];
    const GenSound& s = e.sound;
    ExpectFormat(e, names[i], GenPack::SoundFX, 1);
    EXPECT_EQ(s.samples, b.sounds[i].sound.samples) << e.name << " differs between runs";
    double seconds = double(FrameCount(s)) / s.sampleRate;
    double peak = Peak(s);
    EXPECT_GT(peak, 0.2) << e.name;
    EXPECT_LT(peak, 0.99) << e.name << " must not clip";
    if (e.name == "Rain.wav") {
      EXPECT_GE(seconds, 4.0);
      ExpectSeamless(s, e.name);
    } else {
      EXPECT_GT(seconds, 0.03) << e.name;
      EXPECT_LT(seconds, 3.0) << e.name;
      EXPECT_LT(std::fabs(Sample(s, 0, 0)), 0.01) << e.name << " starts with a click";
      EXPECT_LT(std::fabs(Sample(s, FrameCount(s) - 1, 0)), 0.01) << e.name << " stops short";
    }
  }
}

#if defined(__SANITIZE_ADDRESS__)
#define BK3_SLOW_UNDER_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BK3_SLOW_UNDER_SANITIZER 1
#endif
#endif

TEST(Music, SixStereoLoopsOfAMinuteThatJoinSeamlesslyBelowTheEffects) {
#ifdef BK3_SLOW_UNDER_SANITIZER
  GTEST_SKIP() << "six minutes of synthesis take too long under the sanitizers";
#endif
  SoundRecorder r;
  MakeMusic(r);
  const std::vector<std::string> names = {"TitleSong.mp3", "Story.mp3",  "Game01.mp3",
                                          "Game02.mp3",    "Game03.mp3", "Game04.mp3"};
  ASSERT_EQ(r.sounds.size(), names.size());
  for (size_t i = 0; i < names.size(); ++i) {
    const auto& e = r.sounds[i];
    const GenSound& s = e.sound;
    ExpectFormat(e, names[i], GenPack::Music, 2);
    EXPECT_GE(double(FrameCount(s)) / s.sampleRate, 60.0) << e.name;
    double peak = Peak(s);
    EXPECT_GT(peak, 0.1) << e.name;
    EXPECT_LE(peak, 0.5) << e.name << " must sit under the effects";
    ExpectSeamless(s, e.name);
    // No gap at the join: both ends carry sound.
    for (size_t from : {size_t(0), FrameCount(s) - 2205}) {
      double sum = 0.0;
      for (size_t f = from; f < from + 2205; ++f) sum += Sample(s, f, 0) * Sample(s, f, 0);
      EXPECT_GT(std::sqrt(sum / 2205.0), 0.003) << e.name << " is silent near frame " << from;
    }
  }
}
