// The game's sound effects, synthesised: clicks, shots, explosions, strikes, radio and rain.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "DataGen.h"
#include "Synth.h"

using namespace synth;

namespace {

const int kRate = 44100;

int N(double seconds) { return Frames(seconds, kRate); }

// A burst of filtered noise: the building block of clicks, cracks and crackle.
Wave NoiseBurst(GenRandom& rng, double seconds, Pass pass, float hz, float q, float attack, float decay) {
  Wave w = WhiteNoise(N(seconds), rng);
  Filter(w, kRate, pass, hz, q);
  Mul(w, Decay(N(seconds), kRate, attack, decay));
  return w;
}

// Noise swept through a filter whose cutoff glides from one frequency to another.
Wave NoiseSweep(Wave noise, Pass pass, float hzStart, float hzEnd, float glide, float q, float attack, float decay) {
  int n = int(noise.size());
  Filter(noise, kRate, pass, Glide(n, kRate, hzStart, hzEnd, glide), q);
  Mul(noise, Decay(n, kRate, attack, decay));
  return noise;
}

// Low rumble: brown noise below a cutoff, shaped by an envelope.
Wave Rumble(GenRandom& rng, float hz, const Wave& env) {
  Wave w = BrownNoise(int(env.size()), rng);
  Filter(w, kRate, Pass::Low, hz, 0.7f);
  Mul(w, env);
  return w;
}

// Scatters short crackles over [from, to) seconds, denser and louder at the start.
void Crackle(Wave& w, GenRandom& rng, int count, double from, double to, float gain, float hzLow, float hzHigh) {
  for (int i = 0; i < count; ++i) {
    float u = rng.Unit();
    double t = from + (to - from) * u * u;
    float hz = rng.Range(hzLow, hzHigh);
    float g = gain * rng.Range(0.3f, 1.0f) * (1.0f - 0.7f * u);
    float len = rng.Range(0.0015f, 0.006f);
    Wave c = NoiseBurst(rng, len * 3.0, Pass::Band, hz, 1.5f, 0.0003f, len);
    Mix(w, c, N(t), g);
  }
}

// A decaying bell of inharmonic partials.
Wave Bell(double seconds, float hz, const std::vector<std::pair<float, float>>& partials, float decay) {
  Wave w(size_t(N(seconds)), 0.0f);
  float d = decay;
  for (const auto& [ratio, gain] : partials) {
    Wave p = Osc(Shape::Sine, N(seconds), hz * ratio, kRate);
    Mul(p, Decay(N(seconds), kRate, 0.001f, d));
    Mix(w, p, 0, gain);
    d *= 0.75f;
  }
  return w;
}

// A tone with short ramps at both ends (beeps, buzzes).
Wave Tone(Shape shape, double seconds, float hz, float ramp) {
  Wave w = Osc(shape, N(seconds), hz, kRate);
  Fade(w, kRate, ramp, ramp);
  return w;
}

void RoomMono(Wave& w, double tail, float size, float damping, float wet) {
  w.resize(w.size() + size_t(N(tail)), 0.0f);
  Wave r = w;
  Reverb(w, r, kRate, size, damping, wet);
}

// Every effect ends the same way: no offset, at rest at both ends, a set peak.
// The last fifth of an effect fades out smoothly so that a tail never stops short.
Wave Finish(Wave w, float peak) {
  RemoveDc(w, kRate);
  Fade(w, kRate, 0.001f, 0.0f);
  int n = int(w.size());
  int tail = std::min(n / 5, N(0.35));
  for (int i = 0; i < tail; ++i) {
    float x = float(i) / float(tail);
    w[size_t(n - 1 - i)] *= x * x * (3.0f - 2.0f * x);
  }
  Normalise(w, peak);
  return w;
}

Wave MakeButton(GenRandom& rng) {
  Wave w(size_t(N(0.09)), 0.0f);
  Mix(w, NoiseBurst(rng, 0.02, Pass::Band, 3500.0f, 1.0f, 0.0003f, 0.003f), 0, 0.9f);
  Wave body = Osc(Shape::Sine, Glide(N(0.06), kRate, 1600.0f, 1250.0f, 0.01f), kRate);
  Mul(body, Decay(N(0.06), kRate, 0.0008f, 0.012f));
  Mix(w, body, 0, 0.7f);
  // The switch springs back: a second, quieter click.
  Mix(w, NoiseBurst(rng, 0.015, Pass::Band, 2600.0f, 1.2f, 0.0003f, 0.0025f), N(0.032), 0.45f);
  return Finish(w, 0.7f);
}

Wave MakeButtonOver(GenRandom& rng) {
  Wave w = Osc(Shape::Sine, Glide(N(0.06), kRate, 1900.0f, 2400.0f, 0.008f), kRate);
  Mul(w, Decay(N(0.06), kRate, 0.002f, 0.011f));
  Mix(w, NoiseBurst(rng, 0.01, Pass::High, 5000.0f, 0.7f, 0.0002f, 0.0015f), 0, 0.2f);
  return Finish(w, 0.42f);
}

Wave MakeBuy(GenRandom& rng) {
  Wave w(size_t(N(0.75)), 0.0f);
  // "Ka": the drawer's clunk, then "ching": two small bells.
  Mix(w, NoiseBurst(rng, 0.05, Pass::Band, 1200.0f, 1.0f, 0.0005f, 0.012f), 0, 0.6f);
  Mix(w, Thump(N(0.06), kRate, 260.0f, 160.0f, 0.01f, 0.02f), 0, 0.5f);
  const std::vector<std::pair<float, float>> partials = {{1.0f, 1.0f}, {2.0f, 0.35f}, {2.76f, 0.3f}, {5.4f, 0.12f}};
  Mix(w, Bell(0.65, 2093.0f, partials, 0.28f), N(0.05), 0.5f);
  Mix(w, Bell(0.6, 2637.0f, partials, 0.32f), N(0.11), 0.55f);
  Mix(w, NoiseBurst(rng, 0.2, Pass::High, 7000.0f, 0.7f, 0.002f, 0.05f), N(0.05), 0.12f);
  return Finish(w, 0.7f);
}

Wave MakeNoCash(GenRandom&) {
  Wave w(size_t(N(0.42)), 0.0f);
  Mix(w, Tone(Shape::Square, 0.13, 233.0f, 0.004f), 0, 0.8f);
  Mix(w, Tone(Shape::Square, 0.13, 236.5f, 0.004f), 0, 0.4f);
  Wave low = Tone(Shape::Square, 0.22, 155.0f, 0.004f);
  Mul(low, Adsr(N(0.22), kRate, 0.003f, 0.15f, 0.6f, 0.05f, 0.2f));
  Mix(w, low, N(0.16), 0.9f);
  Filter(w, kRate, Pass::Low, 1800.0f, 0.8f);
  return Finish(w, 0.55f);
}

// A blast: a sine thump falling in pitch, an optional crack, noise closing from bright to dull,
// a low rumble and flying debris, driven hard and given a room.
struct Blast {
  double seconds;
  float thumpFrom, thumpTo, thumpGlide, thumpDecay;
  float crack;
  float noiseFrom, noiseTo, noiseGlide, noiseDecay, noiseGain;
  float rumbleHz, rumbleDecay, rumbleGain;
  int debris;
  float drive, roomTail, roomSize, roomWet;
};

Wave MakeBlast(GenRandom& rng, const Blast& b) {
  int n = N(b.seconds);
  Wave w(size_t(n), 0.0f);
  Mix(w, Thump(n, kRate, b.thumpFrom, b.thumpTo, b.thumpGlide, b.thumpDecay), 0, 1.0f);
  if (b.crack > 0.0f) Mix(w, NoiseBurst(rng, 0.12, Pass::High, 1500.0f, 0.7f, 0.0004f, 0.025f), 0, b.crack);
  Mix(w, NoiseSweep(WhiteNoise(n, rng), Pass::Low, b.noiseFrom, b.noiseTo, b.noiseGlide, 0.7f, 0.002f, b.noiseDecay), 0,
      b.noiseGain);
  if (b.rumbleGain > 0.0f) Mix(w, Rumble(rng, b.rumbleHz, Decay(n, kRate, 0.03f, b.rumbleDecay)), 0, b.rumbleGain);
  Crackle(w, rng, b.debris, 0.04, b.seconds * 0.7, 0.35f, 1200.0f, 5000.0f);
  Saturate(w, b.drive);
  RoomMono(w, b.roomTail, b.roomSize, 0.5f, b.roomWet);
  return w;
}

Wave MakeCannon(GenRandom& rng) {
  return Finish(MakeBlast(rng, {1.6, 115.0f, 38.0f, 0.07f, 0.33f, 0.7f, 3500.0f, 180.0f, 0.12f, 0.22f, 1.0f,
                                260.0f, 0.5f, 0.6f, 0, 2.0f, 0.4f, 0.8f, 0.5f}),
                0.9f);
}

Wave MakeEnergy(GenRandom& rng) {
  Wave w(size_t(N(0.95)), 0.0f);
  // Charge: a rising whine.
  Wave charge = Osc(Shape::Sine, Line(N(0.12), 400.0f, 2800.0f), kRate);
  Mul(charge, Line(N(0.12), 0.0f, 1.0f));
  Mix(w, charge, 0, 0.35f);
  // Discharge: detuned saws falling in pitch through a resonant sweep.
  int n = N(0.8);
  Wave shot(size_t(n), 0.0f);
  for (float detune : {1.0f, 1.013f, 0.987f}) {
    Mix(shot, Osc(Shape::Saw, Glide(n, kRate, 1900.0f * detune, 70.0f, 0.09f), kRate), 0, 0.4f);
  }
  Filter(shot, kRate, Pass::Low, Glide(n, kRate, 12000.0f, 300.0f, 0.12f), 5.0f);
  Mul(shot, Decay(n, kRate, 0.001f, 0.22f));
  Mix(w, shot, N(0.11), 1.0f);
  Mix(w, NoiseSweep(WhiteNoise(n, rng), Pass::Band, 9000.0f, 1500.0f, 0.15f, 2.0f, 0.001f, 0.12f), N(0.11), 0.5f);
  Crackle(w, rng, 25, 0.11, 0.6, 0.5f, 3000.0f, 9000.0f);
  Echo(w, kRate, 0.07f, 0.3f, 0.3f);
  return Finish(w, 0.8f);
}

Wave MakeExplosion(GenRandom& rng) {
  return Finish(MakeBlast(rng, {2.3, 85.0f, 28.0f, 0.15f, 0.5f, 0.0f, 6000.0f, 140.0f, 0.35f, 0.5f, 1.3f,
                                220.0f, 0.8f, 0.7f, 45, 3.0f, 0.5f, 0.85f, 0.6f}),
                0.95f);
}

Wave MakeExplosionMini(GenRandom& rng) {
  return Finish(MakeBlast(rng, {0.8, 170.0f, 55.0f, 0.04f, 0.13f, 0.0f, 7000.0f, 350.0f, 0.1f, 0.13f, 1.0f,
                                0.0f, 0.0f, 0.0f, 12, 2.0f, 0.25f, 0.6f, 0.4f}),
                0.8f);
}

Wave MakeSplatter(GenRandom& rng) {
  Wave w(size_t(N(0.5)), 0.0f);
  Mix(w, NoiseSweep(WhiteNoise(N(0.2), rng), Pass::Band, 2600.0f, 450.0f, 0.04f, 2.0f, 0.001f, 0.045f), 0, 1.2f);
  Mix(w, Thump(N(0.15), kRate, 130.0f, 60.0f, 0.02f, 0.04f), 0, 0.6f);
  // Drops landing: small pitched blips that rise quickly.
  for (int i = 0; i < 7; ++i) {
    double t = 0.05 + 0.32 * rng.Unit();
    float hz = rng.Range(500.0f, 900.0f);
    Wave drop = Osc(Shape::Sine, Glide(N(0.03), kRate, hz, hz * 2.2f, 0.008f), kRate);
    Mul(drop, Decay(N(0.03), kRate, 0.0008f, 0.008f));
    Mix(w, drop, N(t), rng.Range(0.12f, 0.3f));
    Mix(w, NoiseBurst(rng, 0.02, Pass::Band, hz * 3.0f, 2.0f, 0.0005f, 0.004f), N(t), 0.15f);
  }
  return Finish(w, 0.75f);
}

Wave MakeWave(GenRandom& rng) {
  int n = N(0.9);
  Wave w(size_t(n), 0.0f);
  Wave hz = Glide(n, kRate, 700.0f, 70.0f, 0.12f);
  Wave a = Osc(Shape::Sine, hz, kRate);
  Scale(hz, 1.5f);
  Mix(a, Osc(Shape::Triangle, hz, kRate), 0, 0.4f);
  Wave wobble = Osc(Shape::Sine, n, 28.0f, kRate);
  for (int i = 0; i < n; ++i) a[i] *= 0.7f + 0.3f * wobble[i];
  Mul(a, Decay(n, kRate, 0.004f, 0.22f));
  Mix(w, a, 0, 1.0f);
  Mix(w, NoiseSweep(PinkNoise(n, rng), Pass::Band, 5000.0f, 300.0f, 0.15f, 3.0f, 0.006f, 0.2f), 0, 0.9f);
  RoomMono(w, 0.4, 0.7f, 0.4f, 0.5f);
  return Finish(w, 0.8f);
}

// The shield's hum: detuned saws through a resonant filter, pitch and cutoff following the curves.
Wave ShieldHum(const Wave& pitch, const Wave& cutoff, const Wave& amp) {
  int n = int(pitch.size());
  Wave w(size_t(n), 0.0f);
  for (float detune : {1.0f, 1.006f, 0.994f, 2.003f}) {
    Wave hz = pitch;
    Scale(hz, detune);
    Mix(w, Osc(detune > 1.5f ? Shape::Sine : Shape::Saw, hz, kRate), 0, detune > 1.5f ? 0.5f : 0.35f);
  }
  Filter(w, kRate, Pass::Low, cutoff, 6.0f);
  Mul(w, amp);
  return w;
}

Wave MakeShieldOn(GenRandom& rng) {
  int n = N(1.4);
  Wave w = ShieldHum(Glide(n, kRate, 110.0f, 220.0f, 0.3f), Glide(n, kRate, 250.0f, 5000.0f, 0.35f),
                     Adsr(n, kRate, 0.05f, 0.5f, 0.6f, 0.25f, 1.0f));
  // A shimmer settles on top once the field stands.
  Wave shimmer = Osc(Shape::Sine, n, 1760.0f, kRate);
  Wave trem = Osc(Shape::Sine, n, 11.0f, kRate);
  Wave env = Adsr(n, kRate, 0.5f, 0.3f, 0.8f, 0.25f, 1.0f);
  for (int i = 0; i < n; ++i) shimmer[i] *= env[i] * (0.6f + 0.4f * trem[i]);
  Mix(w, shimmer, 0, 0.12f);
  Mix(w, NoiseBurst(rng, 0.3, Pass::High, 4000.0f, 0.7f, 0.005f, 0.06f), 0, 0.15f);
  RoomMono(w, 0.3, 0.6f, 0.5f, 0.4f);
  return Finish(w, 0.75f);
}

Wave MakeShieldOff(GenRandom& rng) {
  int n = N(1.1);
  Wave w = ShieldHum(Glide(n, kRate, 230.0f, 45.0f, 0.3f), Glide(n, kRate, 5000.0f, 150.0f, 0.3f),
                     Decay(n, kRate, 0.005f, 0.32f));
  Crackle(w, rng, 14, 0.0, 0.35, 0.35f, 3000.0f, 8000.0f);
  RoomMono(w, 0.3, 0.6f, 0.5f, 0.4f);
  return Finish(w, 0.75f);
}

Wave MakeBurn(GenRandom& rng) {
  int n = N(1.2);
  Wave w(size_t(n), 0.0f);
  Wave fire = PinkNoise(n, rng);
  Filter(fire, kRate, Pass::Band, Glide(n, kRate, 300.0f, 1400.0f, 0.15f), 0.9f);
  Mul(fire, Adsr(n, kRate, 0.06f, 0.3f, 0.45f, 0.3f, 0.6f));
  Mix(w, fire, 0, 1.0f);
  Wave sizzle = WhiteNoise(n, rng);
  Filter(sizzle, kRate, Pass::High, 5000.0f, 0.7f);
  Mul(sizzle, Decay(n, kRate, 0.05f, 0.35f));
  Mix(w, sizzle, 0, 0.15f);
  Crackle(w, rng, 45, 0.02, 1.0, 0.6f, 2000.0f, 7000.0f);
  return Finish(w, 0.75f);
}

Wave MakeFlak(GenRandom& rng) {
  Wave w(size_t(N(0.8)), 0.0f);
  Mix(w, NoiseBurst(rng, 0.06, Pass::High, 1000.0f, 0.7f, 0.0003f, 0.012f), 0, 1.0f);
  Mix(w, Thump(N(0.25), kRate, 230.0f, 90.0f, 0.02f, 0.06f), 0, 0.8f);
  Mix(w, NoiseBurst(rng, 0.3, Pass::Band, 900.0f, 0.8f, 0.001f, 0.08f), 0, 0.8f);
  Saturate(w, 2.0f);
  // High in the open: a far echo and a wide room.
  Echo(w, kRate, 0.12f, 0.3f, 0.3f);
  RoomMono(w, 0.3, 0.75f, 0.6f, 0.5f);
  return Finish(w, 0.85f);
}

Wave MakeCivillian(GenRandom&) {
  // A cheerful rising arpeggio: someone made it to safety.
  Wave w(size_t(N(0.75)), 0.0f);
  const float notes[3] = {84.0f, 88.0f, 91.0f};
  for (int i = 0; i < 3; ++i) {
    double len = i == 2 ? 0.5 : 0.2;
    float hz = MidiToHz(notes[i]);
    Wave tone = Osc(Shape::Sine, N(len), hz, kRate);
    Mix(tone, Osc(Shape::Triangle, N(len), hz * 2.0f, kRate), 0, 0.15f);
    Mul(tone, Decay(N(len), kRate, 0.004f, i == 2 ? 0.18f : 0.09f));
    Mix(w, tone, N(0.085 * i), 0.8f);
  }
  RoomMono(w, 0.0, 0.5f, 0.5f, 0.3f);
  return Finish(w, 0.55f);
}

Wave MakeFireRing(GenRandom& rng) {
  int n = N(2.1);
  Wave w(size_t(n), 0.0f);
  Mix(w, Thump(N(0.9), kRate, 90.0f, 38.0f, 0.1f, 0.25f), 0, 0.7f);
  Wave amp = Adsr(n, kRate, 0.12f, 0.5f, 0.5f, 0.45f, 1.2f);
  // The flames roar out and up, then settle.
  Wave cutoff = Line(N(0.45), 250.0f, 2400.0f);
  Wave settle = Glide(n - N(0.45), kRate, 2400.0f, 700.0f, 0.4f);
  cutoff.insert(cutoff.end(), settle.begin(), settle.end());
  Wave roar = PinkNoise(n, rng);
  Filter(roar, kRate, Pass::Band, cutoff, 1.4f);
  Mul(roar, amp);
  Mix(w, roar, 0, 1.3f);
  Mix(w, Rumble(rng, 180.0f, amp), 0, 0.8f);
  Crackle(w, rng, 70, 0.05, 1.8, 0.45f, 2000.0f, 7000.0f);
  Saturate(w, 1.5f);
  RoomMono(w, 0.4, 0.8f, 0.5f, 0.5f);
  return Finish(w, 0.9f);
}

Wave MakeMessage(GenRandom& rng) {
  Wave w(size_t(N(0.5)), 0.0f);
  // Squelch as the radio keys up, two beeps, squelch as it lets go.
  Mix(w, NoiseBurst(rng, 0.06, Pass::Band, 2500.0f, 0.7f, 0.001f, 0.05f), 0, 0.35f);
  Mix(w, Tone(Shape::Sine, 0.07, 1200.0f, 0.003f), N(0.07), 0.8f);
  Mix(w, Tone(Shape::Sine, 0.09, 1600.0f, 0.003f), N(0.17), 0.8f);
  Mix(w, NoiseBurst(rng, 0.07, Pass::Band, 2200.0f, 0.7f, 0.002f, 0.05f), N(0.3), 0.3f);
  Filter(w, kRate, Pass::High, 350.0f, 0.7f);
  Filter(w, kRate, Pass::Low, 3200.0f, 0.7f);
  Saturate(w, 2.0f);
  return Finish(w, 0.6f);
}

// Rain: a loop whose end runs on into its start. Every filter treats the signal as circular
// and every drop that would overhang the end wraps to the start.
Wave MakeRain(GenRandom& rng) {
  const double seconds = 8.0;
  int n = N(seconds);
  Wave w = PinkNoise(n, rng);
  Filter(w, kRate, Pass::High, 400.0f, 0.7f, true);
  Filter(w, kRate, Pass::Low, 6500.0f, 0.7f, true);
  Scale(w, 0.5f);
  Wave hiss = WhiteNoise(n, rng);
  Filter(hiss, kRate, Pass::High, 6000.0f, 0.7f, true);
  Mix(w, hiss, 0, 0.08f);
  for (int i = 0; i < int(seconds * 70); ++i) {
    int at = int(rng.Unit() * n);
    float hz = rng.Range(1800.0f, 8000.0f);
    float len = rng.Range(0.002f, 0.006f);
    Wave drop = NoiseBurst(rng, len * 4.0, Pass::Band, hz, 2.0f, 0.0003f, len);
    Mix(w, drop, at, rng.Range(0.05f, 0.3f), true);
  }
  // Now and then a heavier drop on a puddle.
  for (int i = 0; i < int(seconds * 6); ++i) {
    int at = int(rng.Unit() * n);
    float hz = rng.Range(900.0f, 2200.0f);
    Wave plop = Osc(Shape::Sine, Glide(N(0.03), kRate, hz, hz * 1.8f, 0.01f), kRate);
    Mul(plop, Decay(N(0.03), kRate, 0.001f, 0.008f));
    Mix(w, plop, at, rng.Range(0.05f, 0.15f), true);
  }
  // A slow swell that repeats exactly twice per loop.
  for (int i = 0; i < n; ++i) w[i] *= 1.0f + 0.15f * float(std::sin(2.0 * kPi * 2.0 * i / n));
  RemoveDc(w, kRate, true);
  Normalise(w, 0.45f);
  return w;
}

}  // namespace

void MakeSounds(GenSink& sink) {
  struct Effect {
    const char* name;
    Wave (*make)(GenRandom&);
  };
  static const Effect kEffects[] = {
      {"Button.wav", MakeButton},       {"Cannon.wav", MakeCannon},
      {"Energy.wav", MakeEnergy},       {"Explosion.wav", MakeExplosion},
      {"ExplosionMini.wav", MakeExplosionMini}, {"Splatter.wav", MakeSplatter},
      {"Wave.wav", MakeWave},           {"ShieldOn.wav", MakeShieldOn},
      {"ShieldOff.wav", MakeShieldOff}, {"ButtonOver.wav", MakeButtonOver},
      {"Buy.wav", MakeBuy},             {"NoCash.wav", MakeNoCash},
      {"Burn.wav", MakeBurn},           {"Flak.wav", MakeFlak},
      {"Civillian.wav", MakeCivillian}, {"FireRing.wav", MakeFireRing},
      {"Message.wav", MakeMessage},     {"Rain.wav", MakeRain},
  };
  uint32_t seed = 0x5EED0001u;
  for (const Effect& e : kEffects) {
    GenRandom rng(seed++);
    sink.AddSound(GenPack::SoundFX, e.name, ToSound(e.make(rng), kRate));
  }
}
