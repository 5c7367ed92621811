// The game's six music loops, synthesised from drum patterns, chord progressions, bass lines and melodies.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "DataGen.h"
#include "Synth.h"

using namespace synth;

namespace {

const int kRate = 44100;

int N(double seconds) { return Frames(seconds, kRate); }

// ---- Instruments: each renders one note (mono) of a pitch, a held length and a velocity. ----

using Instrument = std::function<Wave(float midi, double seconds, float velocity)>;

Wave Kick(GenRandom& rng) {
  Wave w = Thump(N(0.45), kRate, 150.0f, 47.0f, 0.03f, 0.16f);
  Wave click = WhiteNoise(N(0.01), rng);
  Filter(click, kRate, Pass::High, 3000.0f, 0.7f);
  Mul(click, Decay(N(0.01), kRate, 0.0002f, 0.002f));
  Mix(w, click, 0, 0.25f);
  Saturate(w, 1.5f);
  return w;
}

// A snare; tight for the field drum of a march, looser for a backbeat.
Wave Snare(GenRandom& rng, bool tight) {
  int n = N(0.35);
  Wave w = Thump(n, kRate, tight ? 330.0f : 240.0f, tight ? 300.0f : 180.0f, 0.02f, tight ? 0.04f : 0.06f);
  Scale(w, 0.5f);
  Wave rattle = WhiteNoise(n, rng);
  Filter(rattle, kRate, Pass::High, tight ? 2500.0f : 1500.0f, 0.7f);
  Mul(rattle, Decay(n, kRate, 0.0008f, tight ? 0.07f : 0.1f));
  Mix(w, rattle, 0, 0.8f);
  Wave body = WhiteNoise(n, rng);
  Filter(body, kRate, Pass::Band, 900.0f, 0.8f);
  Mul(body, Decay(n, kRate, 0.0008f, 0.04f));
  Mix(w, body, 0, 0.5f);
  return w;
}

// Metallic noise: six square waves at clashing frequencies, high-passed (hats and cymbals).
Wave Metal(int frames) {
  Wave w(size_t(frames), 0.0f);
  for (float hz : {205.3f, 304.4f, 369.6f, 522.7f, 540.0f, 800.0f}) Mix(w, Osc(Shape::Square, frames, hz * 1.7f, kRate), 0, 0.2f);
  return w;
}

Wave HiHat(GenRandom& rng, float decay) {
  int n = N(decay * 5.0f);
  Wave w = Metal(n);
  Mix(w, WhiteNoise(n, rng), 0, 0.5f);
  Filter(w, kRate, Pass::High, 7000.0f, 0.8f);
  Mul(w, Decay(n, kRate, 0.0004f, decay));
  return w;
}

Wave Crash(GenRandom& rng) {
  int n = N(2.5);
  Wave w = Metal(n);
  Mix(w, WhiteNoise(n, rng), 0, 0.8f);
  Filter(w, kRate, Pass::High, 4000.0f, 0.7f);
  Mul(w, Decay(n, kRate, 0.002f, 0.7f));
  return w;
}

// Orchestral timpani: a tuned drum with a slight pitch fall and a soft mallet noise.
Wave Timpani(GenRandom& rng, float midi, float velocity) {
  float hz = MidiToHz(midi);
  int n = N(1.6);
  Wave w = Osc(Shape::Sine, Glide(n, kRate, hz * 1.04f, hz, 0.05f), kRate);
  Mul(w, Decay(n, kRate, 0.002f, 0.55f));
  Wave over = Osc(Shape::Sine, n, hz * 1.5f, kRate);
  Mul(over, Decay(n, kRate, 0.002f, 0.25f));
  Mix(w, over, 0, 0.35f);
  Wave mallet = WhiteNoise(N(0.1), rng);
  Filter(mallet, kRate, Pass::Low, 900.0f, 0.7f);
  Mul(mallet, Decay(N(0.1), kRate, 0.001f, 0.02f));
  Mix(w, mallet, 0, 0.4f);
  Scale(w, velocity);
  return w;
}

Wave Tom(GenRandom& rng, float midi, float velocity) {
  float hz = MidiToHz(midi);
  int n = N(0.5);
  Wave w = Thump(n, kRate, hz * 1.6f, hz, 0.04f, 0.14f);
  Wave skin = WhiteNoise(n, rng);
  Filter(skin, kRate, Pass::Band, hz * 4.0f, 1.0f);
  Mul(skin, Decay(n, kRate, 0.001f, 0.03f));
  Mix(w, skin, 0, 0.3f);
  Scale(w, velocity);
  return w;
}

// A vibrato pitch curve: depth in semitones, coming in after a delay.
Wave Vibrato(int frames, float midi, float rateHz, float depth, float delay) {
  Wave hz(static_cast<size_t>(frames));
  int d = N(delay);
  for (int i = 0; i < frames; ++i) {
    float amount = i < d ? 0.0f : std::min(1.0f, float(i - d) / float(N(0.3) + 1));
    float m = midi + depth * amount * float(std::sin(2.0 * kPi * rateHz * i / kRate));
    hz[size_t(i)] = MidiToHz(m);
  }
  return hz;
}

// Saws detuned around a pitch curve: the raw tone of pads, strings and brass.
Wave Ensemble(const Wave& hz, const std::vector<float>& detunes) {
  Wave w(hz.size(), 0.0f);
  double phase = 0.13;
  for (float d : detunes) {
    Wave f = hz;
    Scale(f, d);
    Mix(w, Osc(Shape::Saw, f, kRate, phase), 0, 1.0f / float(detunes.size()));
    phase += 0.37;
  }
  return w;
}

Wave Bass(float midi, double seconds, float bright) {
  int n = N(seconds + 0.08);
  float hz = MidiToHz(midi);
  Wave w = Osc(Shape::Saw, n, hz, kRate);
  Mix(w, Osc(Shape::Sine, n, hz * 0.5f, kRate), 0, 0.6f);
  Filter(w, kRate, Pass::Low, Glide(n, kRate, 250.0f + 2200.0f * bright, 180.0f + 300.0f * bright, 0.09f), 1.6f);
  Mul(w, Adsr(n, kRate, 0.004f, 0.25f, 0.75f, 0.03f, float(seconds)));
  return w;
}

Wave Pad(float midi, double seconds, float bright) {
  int n = N(seconds + 1.2);
  Wave w = Ensemble(Wave(size_t(n), MidiToHz(midi)), {1.0f, 1.0035f, 0.9965f, 1.007f});
  Filter(w, kRate, Pass::Low, 500.0f + 1800.0f * bright, 0.8f);
  Mul(w, Adsr(n, kRate, 0.6f, 1.0f, 0.85f, 0.6f, float(seconds)));
  return w;
}

Wave Strings(float midi, double seconds, float velocity) {
  int n = N(seconds + 0.5);
  Wave w = Ensemble(Vibrato(n, midi, 5.3f, 0.12f, 0.25f), {1.0f, 1.004f, 0.996f});
  Filter(w, kRate, Pass::Low, 1200.0f + 2500.0f * velocity, 0.7f);
  Filter(w, kRate, Pass::High, 120.0f, 0.7f);
  Mul(w, Adsr(n, kRate, 0.18f, 0.5f, 0.85f, 0.3f, float(seconds)));
  return w;
}

Wave Brass(float midi, double seconds, float velocity) {
  int n = N(seconds + 0.25);
  Wave w = Ensemble(Vibrato(n, midi, 5.0f, 0.1f, 0.3f), {1.0f, 1.003f});
  // The brightness swells with the breath, as a horn's does.
  Wave cutoff = Adsr(n, kRate, 0.06f, 0.35f, 0.6f, 0.15f, float(seconds));
  for (float& c : cutoff) c = 350.0f + c * (1200.0f + 3000.0f * velocity);
  Filter(w, kRate, Pass::Low, cutoff, 1.1f);
  Mul(w, Adsr(n, kRate, 0.035f, 0.3f, 0.8f, 0.12f, float(seconds)));
  Saturate(w, 1.5f);
  return w;
}

// Plucked string (Karplus-Strong): a noise burst circulating in a damped delay line.
Wave Pluck(GenRandom& rng, float midi, double seconds, float damping) {
  int n = N(seconds + 0.2);
  // The averaging filter delays by half a sample; an all-pass supplies the fraction that the
  // whole-sample line cannot, so high notes stay in tune.
  double period = kRate / double(MidiToHz(midi)) - 0.5;
  int p = std::max(2, int(period));
  float frac = float(std::min(0.999, std::max(0.001, period - p)));
  float c = (1.0f - frac) / (1.0f + frac);
  Wave line = WhiteNoise(p, rng);
  Filter(line, kRate, Pass::Low, 4000.0f, 0.7f);
  Wave w(static_cast<size_t>(n));
  int at = 0;
  float last = 0.0f, apIn = 0.0f, apOut = 0.0f;
  for (int i = 0; i < n; ++i) {
    float cur = line[size_t(at)];
    float avg = (cur + last) * 0.5f * damping;
    last = cur;
    apOut = c * avg + apIn - c * apOut;
    apIn = avg;
    line[size_t(at)] = apOut;
    w[size_t(i)] = cur;
    if (++at >= p) at = 0;
  }
  Mul(w, Adsr(n, kRate, 0.001f, 10.0f, 1.0f, 0.06f, float(seconds)));
  return w;
}

// Soft electric piano / bell: phase modulation with a falling index.
Wave Keys(float midi, double seconds, float ratio, float index, float decay) {
  int n = N(seconds + decay * 2.0f);
  float hz = MidiToHz(midi);
  Wave w(static_cast<size_t>(n));
  double k = std::exp(-1.0 / (0.35 * kRate));
  double idx = index;
  for (int i = 0; i < n; ++i) {
    double t = double(i) / kRate;
    double mod = std::sin(2.0 * kPi * hz * ratio * t) * idx;
    w[size_t(i)] = float(std::sin(2.0 * kPi * hz * t + mod) * 0.8 + std::sin(2.0 * kPi * hz * 1.003 * t) * 0.2);
    idx = 0.15 + (idx - 0.15) * k;
  }
  Mul(w, Decay(n, kRate, 0.003f, decay));
  return w;
}

// A wordless choir "ah": a vibrato saw through three vowel formants.
Wave Choir(float midi, double seconds) {
  int n = N(seconds + 0.8);
  Wave src = Ensemble(Vibrato(n, midi, 4.8f, 0.15f, 0.2f), {1.0f, 1.005f, 0.995f});
  Wave w(size_t(n), 0.0f);
  for (auto [hz, gain] : {std::pair<float, float>{750.0f, 1.0f}, {1150.0f, 0.6f}, {2800.0f, 0.25f}}) {
    Wave f = src;
    Filter(f, kRate, Pass::Band, hz, 5.0f);
    Mix(w, f, 0, gain);
  }
  Mul(w, Adsr(n, kRate, 0.5f, 1.0f, 0.9f, 0.6f, float(seconds)));
  return w;
}

// Renders each distinct note once; repeated notes reuse the rendering.
struct NoteCache {
  Instrument play;
  std::map<std::tuple<int, int, int>, Wave> notes;

  const Wave& Get(float midi, double seconds, float velocity) {
    auto key = std::make_tuple(int(std::lround(midi * 4.0f)), int(std::lround(seconds * 200.0)),
                               int(std::lround(velocity * 8.0f)));
    auto it = notes.find(key);
    if (it == notes.end()) it = notes.emplace(key, play(midi, seconds, velocity)).first;
    return it->second;
  }
};

// ---- Score: chords by name, notes by name, patterns of sixteenths. ----

struct Chord {
  int root = 0;  // pitch class, C = 0
  bool minor = false;
};

int PitchClass(const std::string& s, size_t& i) {
  static const int kLetters[7] = {9, 11, 0, 2, 4, 5, 7};  // A to G
  int pc = kLetters[(s[i] - 'A') % 7];
  ++i;
  if (i < s.size() && s[i] == '#') pc += 1, ++i;
  else if (i < s.size() && s[i] == 'b') pc -= 1, ++i;
  return (pc + 12) % 12;
}

// "Dm Bb C A" -> one chord per bar.
std::vector<Chord> Chords(const std::string& text) {
  std::vector<Chord> out;
  std::istringstream in(text);
  std::string word;
  while (in >> word) {
    size_t i = 0;
    Chord c;
    c.root = PitchClass(word, i);
    c.minor = i < word.size() && word[i] == 'm';
    out.push_back(c);
  }
  return out;
}

// The pitch of a pitch class in the octave window starting at low.
float InWindow(int pitchClass, int low) { return float(low + ((pitchClass - low) % 12 + 12) % 12); }

// Chord tone k: 0 root, 1 third, 2 fifth, 3 octave, 4 upper third; placed from the window at low.
float ChordTone(const Chord& c, int k, int low) {
  float root = InWindow(c.root, low);
  static const int kMajor[5] = {0, 4, 7, 12, 16};
  static const int kMinor[5] = {0, 3, 7, 12, 15};
  const int* steps = c.minor ? kMinor : kMajor;
  return root + float(steps[unsigned(k) % 5u]);
}

// The chord tone a pattern letter plays, or -1 for a hold or a rest.
int ToneOfLetter(char c) {
  switch (c) {
    case 'R': return 0;
    case 'O': return 3;
    case '5': return 2;
    default: return c >= '0' && c <= '4' ? c - '0' : -1;
  }
}

struct Score {
  SynthSong song;
  std::vector<Chord> chords;  // one per bar
  GenRandom rng;

  explicit Score(uint32_t seed) : rng(seed) {}
  const Chord& ChordAt(int step) const { return chords[size_t(step / 16) % chords.size()]; }

  // A little human unevenness in loudness.
  float Human() { return rng.Range(0.92f, 1.05f); }

  // Drum hits from a pattern of sixteenths, repeated over bars [from, to):
  // 'X' accent, 'x' normal, 'g' ghost, 'r' two thirty-seconds, '.' rest.
  void Hits(const Wave& hit, const std::string& pattern, int from, int to, float gain, float pan) {
    for (int s = from * 16; s < to * 16; ++s) {
      char c = pattern[size_t(s - from * 16) % pattern.size()];
      float v = c == 'X' ? 1.0f : c == 'x' ? 0.7f : c == 'g' ? 0.35f : c == 'r' ? 0.5f : 0.0f;
      if (v == 0.0f) continue;
      song.Place(hit, s, gain * v * Human(), pan);
      if (c == 'r') song.Place(hit, s + 0.5, gain * v * Human(), pan);
    }
  }

  // Tuned hits on the chord's root (timpani, toms), same pattern letters.
  void TunedHits(NoteCache& drum, const std::string& pattern, int from, int to, int low, float gain, float pan) {
    for (int s = from * 16; s < to * 16; ++s) {
      char c = pattern[size_t(s - from * 16) % pattern.size()];
      float v = c == 'X' ? 1.0f : c == 'x' ? 0.7f : c == 'g' ? 0.35f : 0.0f;
      if (v == 0.0f) continue;
      song.Place(drum.Get(InWindow(ChordAt(s).root, low), 1.0, v), s, gain * Human(), pan);
    }
  }

  // Notes from chord tones: '0'..'4' chord tone, 'R' root, 'O' octave, '5' fifth, '-' holds the
  // note before, '.' rest. Each note lasts until the next letter that is not a hold.
  void Line(NoteCache& voice, const std::string& pattern, int from, int to, int low, float velocity, float gain, float pan) {
    int begin = from * 16, end = to * 16;
    for (int s = begin; s < end; ++s) {
      char c = pattern[size_t(s - begin) % pattern.size()];
      const int k = ToneOfLetter(c);
      if (k < 0) continue;
      int len = Held(pattern, begin, s, end);
      float midi = ChordTone(ChordAt(s), k, low);
      song.Place(voice.Get(midi, song.Seconds(len) * 0.92, velocity), s, gain * Human(), pan);
    }
  }

  // Whole chords: 'X' strikes the chord's three tones, '-' holds, '.' rest.
  void Block(NoteCache& voice, const std::string& pattern, int from, int to, int low, float velocity, float gain, float spread) {
    int begin = from * 16, end = to * 16;
    for (int s = begin; s < end; ++s) {
      if (pattern[size_t(s - begin) % pattern.size()] != 'X') continue;
      int len = Held(pattern, begin, s, end);
      // A chord held into the next bar that strikes the same chord again simply goes on sounding.
      while (s + len < end && (s + len) % 16 == 0 && pattern[size_t(s + len - begin) % pattern.size()] == 'X' &&
             SameChord(ChordAt(s), ChordAt(s + len)))
        len += Held(pattern, begin, s + len, end);
      for (int k = 0; k < 3; ++k) {
        float midi = ChordTone(ChordAt(s), k, low);
        song.Place(voice.Get(midi, song.Seconds(len) * 0.97, velocity), s, gain * Human(), spread * float(k - 1));
      }
      s += len - 1;
    }
  }

  // Steps from a strike at s up to the next letter that is not a hold.
  static int Held(const std::string& pattern, int begin, int s, int end) {
    int len = 1;
    while (s + len < end && pattern[size_t(s + len - begin) % pattern.size()] == '-') ++len;
    return len;
  }

  static bool SameChord(const Chord& a, const Chord& b) { return a.root == b.root && a.minor == b.minor; }

  // A melody of named notes from a bar on: "D5:4 F5:2 r:2" (name with octave, or r for a rest, then sixteenths).
  void Melody(NoteCache& voice, const std::string& notes, int fromBar, float velocity, float gain, float pan, int transpose = 0) {
    std::istringstream in(notes);
    std::string word;
    double s = fromBar * 16;
    while (in >> word) {
      size_t colon = word.find(':');
      int len = std::atoi(word.c_str() + colon + 1);
      if (word[0] != 'r') {
        size_t i = 0;
        int pc = PitchClass(word, i);
        int octave = word[i] - '0';
        float midi = float(12 * (octave + 1) + pc + transpose);
        song.Place(voice.Get(midi, song.Seconds(len) * 0.95, velocity), s, gain * Human(), pan);
      }
      s += len;
    }
  }

  // The mix: a room over everything, no offset, gentle saturation, a peak well below the effects.
  GenSound Master(float room, float wet) {
    Reverb(song.left, song.right, kRate, room, 0.6f, wet, true);
    RemoveDc(song.left, kRate, true);
    RemoveDc(song.right, kRate, true);
    ToPeak(1.0f);
    Saturate(song.left, 1.6f);
    Saturate(song.right, 1.6f);
    ToPeak(0.36f);
    return ToSound(song.left, song.right, kRate);
  }

  // Scales both channels alike so the louder one peaks at the given level.
  void ToPeak(float peak) {
    float p = std::max(Peak(song.left), Peak(song.right));
    if (p <= 0.0f) return;
    Scale(song.left, peak / p);
    Scale(song.right, peak / p);
  }
};

// The instruments of one track, each with its own note cache.
struct Band {
  GenRandom rng;
  Wave kick, snare, fieldSnare, hat, openHat, crash;
  NoteCache timpani, tom, bass, darkBass, pad, strings, brass, pluck, keys, bell, choir;

  explicit Band(uint32_t seed) : rng(seed) {
    kick = Kick(rng);
    snare = Snare(rng, false);
    fieldSnare = Snare(rng, true);
    hat = HiHat(rng, 0.025f);
    openHat = HiHat(rng, 0.12f);
    crash = Crash(rng);
    timpani.play = [this](float m, double, float v) { return Timpani(rng, m, v); };
    tom.play = [this](float m, double, float v) { return Tom(rng, m, v); };
    bass.play = [](float m, double s, float v) { return Bass(m, s, v); };
    darkBass.play = [](float m, double s, float v) { return Bass(m, s, v * 0.3f); };
    pad.play = [](float m, double s, float v) { return Pad(m, s, v); };
    strings.play = [](float m, double s, float v) { return Strings(m, s, v); };
    brass.play = [](float m, double s, float v) { return Brass(m, s, v); };
    pluck.play = [this](float m, double s, float v) { return Pluck(rng, m, s, 0.994f + 0.005f * v); };
    keys.play = [](float m, double s, float v) { return Keys(m, s, 1.0f, 1.5f * v, 1.1f); };
    bell.play = [](float m, double s, float v) { return Keys(m, s, 3.5f, 2.0f * v, 0.9f); };
    choir.play = [](float m, double s, float) { return Choir(m, s); };
  }
};

// ---- The tracks. Each ends on a chord that leads back to its first bar. ----

// Title: a martial theme in D minor, field drums, timpani and brass.
GenSound TitleSong() {
  Score sc(0x71713001u);
  Band b(0x71713002u);
  sc.song.Init(kRate, 100.0, 32);
  sc.chords = Chords("Dm Dm Bb C Dm Dm Gm A  Dm Dm Bb C Dm Dm Gm A  Bb C Dm Dm Gm Bb A A  Dm Dm Bb C Dm Dm Gm A");
  sc.Hits(b.fieldSnare, "X..xX.x.X.xxXrrr", 0, 32, 0.45f, 0.15f);
  sc.Hits(b.kick, "X.......X.......", 0, 32, 0.5f, 0.0f);
  sc.TunedHits(b.timpani, "X.......x...x...", 0, 32, 38, 0.6f, -0.2f);
  for (int bar : {0, 8, 16, 24}) sc.song.Place(b.crash, bar * 16, 0.25f, 0.3f);
  sc.Line(b.darkBass, "R.RRR.RRR.RRR.RR", 0, 32, 38, 0.6f, 0.5f, 0.0f);
  sc.Block(b.strings, "X---------------", 0, 32, 57, 0.5f, 0.16f, 0.5f);
  sc.Block(b.pad, "X---------------", 8, 32, 50, 0.4f, 0.12f, 0.6f);
  const std::string themeA = "D5:3 D5:1 D5:4 A5:8  Bb5:4 A5:4 F5:4 D5:4  Bb5:4 G5:4 F5:8  C5:4 E5:4 F5:4 G5:4"
                             "  D5:3 D5:1 D5:4 A5:4 Bb5:4  D6:8 Bb5:4 A5:4  G5:4 Bb5:4 A5:4 G5:4  A5:12 r:4";
  const std::string themeB = "Bb5:8 D6:8  C6:8 A5:8  D6:4 F6:4 E6:4 D6:4  A5:16"
                             "  G5:4 Bb5:4 D6:8  F6:4 D6:4 Bb5:8  C#6:8 A5:8  E5:8 C#5:4 A4:4";
  sc.Melody(b.brass, themeA, 8, 0.8f, 0.34f, 0.1f);
  sc.Melody(b.brass, themeA, 8, 0.6f, 0.2f, -0.3f, -12);
  sc.Melody(b.brass, themeB, 16, 0.9f, 0.34f, 0.1f);
  sc.Melody(b.strings, themeB, 16, 0.7f, 0.16f, -0.4f, -12);
  sc.Melody(b.brass, themeA, 24, 1.0f, 0.36f, 0.1f);
  sc.Melody(b.strings, themeA, 24, 0.8f, 0.18f, -0.4f, 12);
  return sc.Master(0.8f, 0.35f);
}

// Story: calm and sombre in A minor; slow strings, choir, soft keys, no drums.
GenSound StoryTrack() {
  Score sc(0x5701E001u);
  Band b(0x5701E002u);
  sc.song.Init(kRate, 70.0, 20);
  sc.chords = Chords("Am F C G  Am F Dm E  F G Em Am  Dm Am F E  Am F Dm E");
  sc.Block(b.strings, "X---------------", 0, 20, 55, 0.3f, 0.2f, 0.5f);
  sc.Block(b.choir, "X---------------", 8, 16, 60, 0.5f, 0.12f, 0.6f);
  sc.Line(b.darkBass, "R---------------", 0, 20, 33, 0.3f, 0.35f, 0.0f);
  sc.Line(b.keys, "0.1.2.3.2.1.2.1.", 0, 20, 57, 0.5f, 0.13f, 0.25f);
  sc.TunedHits(b.timpani, "x...............", 0, 1, 33, 0.35f, 0.0f);
  sc.TunedHits(b.timpani, "x...............", 8, 9, 33, 0.35f, 0.0f);
  const std::string melody = "E5:8 C5:4 B4:4  A4:8 C5:8  D5:12 F5:4  E5:16"
                             "  F5:8 A5:4 F5:4  G5:8 E5:8  E5:8 G5:4 E5:4  A4:16"
                             "  D5:4 F5:4 A5:8  A5:8 E5:8  F5:8 D5:4 C5:4  B4:16";
  sc.Melody(b.bell, melody, 4, 0.5f, 0.2f, -0.15f);
  sc.Melody(b.strings, melody, 8, 0.4f, 0.1f, 0.3f, -12);
  return sc.Master(0.9f, 0.45f);
}

// Game 1: driving and tense in E minor, four to the floor, pulsing bass.
GenSound Game01() {
  Score sc(0x6A3E0101u);
  Band b(0x6A3E0102u);
  sc.song.Init(kRate, 126.0, 40);
  sc.chords = Chords("Em Em C D  Em Em C D  Em Em C D  Em Em C B"
                     "  Am Em C B  Am Em C B  Am Em C B  Am Em C B  Em F Em B  Em F Em B");
  sc.Hits(b.kick, "X...X...X...X...", 0, 40, 0.6f, 0.0f);
  sc.Hits(b.snare, "....X.......X...", 4, 40, 0.38f, 0.05f);
  sc.Hits(b.openHat, "..x...x...x...x.", 0, 40, 0.13f, 0.3f);
  sc.Hits(b.hat, "gxgxgxgxgxgxgxgx", 16, 40, 0.12f, -0.3f);
  for (int bar : {0, 16, 32}) sc.song.Place(b.crash, bar * 16, 0.22f, -0.3f);
  sc.Line(b.bass, "R.R.R.R.R.R.R.R.", 0, 16, 28, 0.5f, 0.5f, 0.0f);
  sc.Line(b.bass, "RRRRRRRORRRRRROR", 16, 40, 28, 0.6f, 0.45f, 0.0f);
  sc.Block(b.pad, "X---------------", 0, 40, 52, 0.3f, 0.13f, 0.6f);
  sc.Line(b.pluck, "0120312031203120", 16, 40, 64, 0.6f, 0.1f, 0.4f);
  const std::string motif = "A5:4 G5:4 E5:8  B4:12 r:4  C5:4 E5:4 G5:4 E5:4  F#5:8 D#5:8";
  sc.Melody(b.brass, motif, 16, 0.7f, 0.22f, -0.1f);
  sc.Melody(b.brass, motif, 24, 0.9f, 0.24f, -0.1f, 12);
  sc.Melody(b.strings, "E5:16 F5:16 E5:16 D#5:16  E5:16 F5:16 G5:16 F#5:16", 32, 0.6f, 0.2f, -0.2f);
  return sc.Master(0.6f, 0.25f);
}

// Game 2: ominous and heavy in C minor, half-time drums, low brass stabs, a music box above.
GenSound Game02() {
  Score sc(0x6A3E0201u);
  Band b(0x6A3E0202u);
  sc.song.Init(kRate, 98.0, 28);
  sc.chords = Chords("Cm Cm Ab G  Cm Cm Ab G  Fm Cm Ab G  Fm Cm Ab G  Fm Cm Ab G  Cm Db Cm G  Cm Db Cm G");
  sc.Hits(b.kick, "X.........X.....", 0, 28, 0.65f, 0.0f);
  sc.Hits(b.snare, "........X.......", 0, 28, 0.45f, 0.0f);
  sc.Hits(b.hat, "x.x.x.x.x.x.x.xg", 0, 28, 0.12f, 0.25f);
  sc.TunedHits(b.tom, "............XxXx", 3, 4, 45, 0.35f, -0.2f);
  for (int bar : {7, 11, 15, 19, 23, 27}) sc.TunedHits(b.tom, "............XxXx", bar, bar + 1, 45, 0.35f, -0.2f);
  for (int bar : {0, 8, 20}) sc.song.Place(b.crash, bar * 16, 0.2f, 0.3f);
  sc.Line(b.darkBass, "R-------R-----5-", 0, 28, 24, 0.6f, 0.55f, 0.0f);
  sc.Block(b.brass, "X-....X-X-......", 0, 28, 43, 0.5f, 0.14f, 0.4f);
  sc.Block(b.strings, "X---------------", 8, 28, 55, 0.3f, 0.14f, 0.6f);
  sc.Line(b.bell, "0.2.1.2.3.2.1.2.", 8, 28, 72, 0.4f, 0.06f, 0.35f);
  sc.Melody(b.brass, "C5:12 D5:4  Eb5:8 D5:8  C5:8 Eb5:8  D5:16  C5:12 D5:4  Eb5:8 G5:8  F5:4 Eb5:4 D5:4 C5:4  B4:16",
            8, 0.6f, 0.2f, -0.15f, -12);
  sc.Melody(b.strings, "G5:16 Ab5:16 G5:16 D5:16  G5:16 Ab5:16 G5:16 B4:16", 20, 0.5f, 0.18f, -0.2f);
  return sc.Master(0.7f, 0.3f);
}

// Game 3: urgent battle in A minor, fast drums with rolls, octave bass, string ostinato.
GenSound Game03() {
  Score sc(0x6A3E0301u);
  Band b(0x6A3E0302u);
  sc.song.Init(kRate, 140.0, 40);
  sc.chords = Chords("Am Am F G  Am Am F G  Am Am F G  Am Am F G"
                     "  Dm Am F E  Dm Am F E  Dm Am F E  Dm Am F E  Am G F E  Am G F E");
  sc.Hits(b.kick, "X..X..X.X..X..X.", 0, 40, 0.6f, 0.0f);
  sc.Hits(b.snare, "....X.......X..g....X.......Xrrr", 0, 40, 0.4f, 0.05f);
  sc.Hits(b.hat, "XxxxXxxxXxxxXxxx", 0, 40, 0.1f, -0.3f);
  for (int bar : {0, 16, 32}) sc.song.Place(b.crash, bar * 16, 0.22f, 0.3f);
  sc.Line(b.bass, "ROROROROROROROROR", 0, 40, 33, 0.6f, 0.45f, 0.0f);
  sc.Line(b.strings, "0505050505050505", 0, 40, 57, 0.5f, 0.09f, 0.35f);
  sc.Block(b.pad, "X---------------", 0, 40, 52, 0.35f, 0.12f, 0.6f);
  sc.TunedHits(b.timpani, "X.......X.......", 16, 40, 33, 0.45f, -0.2f);
  const std::string theme = "A5:4 A5:2 C6:2 D6:4 E6:4  D6:4 C6:4 A5:8  F5:4 A5:4 C6:4 D6:4  E6:16";
  sc.Melody(b.brass, theme, 16, 0.9f, 0.25f, -0.1f);
  sc.Melody(b.brass, theme, 20, 0.9f, 0.25f, -0.1f);
  sc.Melody(b.brass, theme, 24, 1.0f, 0.25f, -0.1f);
  sc.Melody(b.brass, "D6:4 C6:4 A5:8  E6:4 D6:4 B5:8  C6:4 A5:4 F5:8  G#5:16", 28, 1.0f, 0.25f, -0.1f);
  sc.Melody(b.strings, "E6:16 D6:16 C6:16 B5:16  A5:16 B5:16 C6:16 G#5:16", 32, 0.8f, 0.2f, -0.3f);
  return sc.Master(0.6f, 0.25f);
}

// Game 4: suspense in F sharp minor; sparse syncopated drums, plucked ostinato, a creeping pad.
GenSound Game04() {
  Score sc(0x6A3E0401u);
  Band b(0x6A3E0402u);
  sc.song.Init(kRate, 105.0, 32);
  sc.chords = Chords("F#m F#m D C#  F#m F#m D C#  Bm F#m G C#  Bm F#m G C#"
                     "  F#m F#m D C#  F#m F#m D C#  Bm F#m G C#  Bm D G C#");
  sc.Hits(b.kick, "X.....X...X.....", 0, 32, 0.55f, 0.0f);
  sc.Hits(b.snare, "....g.......x..g", 8, 32, 0.3f, 0.1f);
  sc.Hits(b.hat, "gxgggxggxgxggxgg", 0, 32, 0.08f, 0.35f);
  sc.TunedHits(b.tom, "..............Xx", 7, 8, 42, 0.3f, -0.3f);
  sc.TunedHits(b.tom, "..............Xx", 15, 16, 42, 0.3f, -0.3f);
  sc.TunedHits(b.tom, "..............Xx", 31, 32, 42, 0.3f, -0.3f);
  sc.Line(b.darkBass, "R.....R...R.....", 0, 32, 30, 0.5f, 0.5f, 0.0f);
  sc.Line(b.pluck, "0.2.1.2.0.2.1.2.", 0, 32, 54, 0.5f, 0.14f, -0.35f);
  sc.Line(b.pluck, "..3...4...3...2.", 16, 32, 66, 0.5f, 0.09f, 0.4f);
  sc.Block(b.pad, "X---------------", 0, 32, 54, 0.25f, 0.13f, 0.6f);
  sc.Melody(b.bell, "C#6:12 r:4  D6:8 C#6:8  B5:12 r:4  A5:8 G#5:8  B5:12 r:4  A5:8 F#5:8  G5:8 B5:8  G#5:16",
            8, 0.4f, 0.13f, 0.2f);
  sc.Melody(b.strings, "F#5:16 A5:16 F#5:16 E#5:16  F#5:16 A5:16 B5:16 G#5:16", 24, 0.5f, 0.14f, -0.2f);
  return sc.Master(0.75f, 0.3f);
}

}  // namespace

void MakeMusic(GenSink& sink) {
  struct Track {
    const char* name;
    GenSound (*make)();
    GenSound sound;
  };
  Track tracks[] = {{"TitleSong.mp3", TitleSong, {}}, {"Story.mp3", StoryTrack, {}}, {"Game01.mp3", Game01, {}},
                    {"Game02.mp3", Game02, {}},       {"Game03.mp3", Game03, {}},      {"Game04.mp3", Game04, {}}};
  // Each track has its own seeds and state, so rendering them side by side gives the same result.
  std::vector<std::thread> workers;
  for (Track& t : tracks) workers.emplace_back([&t] { t.sound = t.make(); });
  for (std::thread& w : workers) w.join();
  for (Track& t : tracks) sink.AddSound(GenPack::Music, t.name, t.sound);
}
