// Sound synthesis helpers of the data generator: oscillators, noise, envelopes, filters, reverb, a loop sequencer.
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {

// Band-limiting correction at a waveform step (t phase in cycles, dt phase increment).
double PolyBlep(double t, double dt) {
  // At t = 0 this returns -1 and just before t = 1 it nears +1, so a saw that jumps from +1 to -1
  // meets at 0 from both sides. With dt = 0 neither branch is taken, which also avoids dividing by
  // zero.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// Runs step(i, write) over a circular signal: first over the warm frames that lead up to its end
// (going round more than once when the signal is shorter) without writing, then over the whole
// signal, so a processor's memory at the start is that of the end.
template <typename Step>
void RunLoop(int frames, int warm, bool loop, Step step) {
  if (loop && frames > 0) {
    // Chosen so that the warm run ends on the last frame: with 100 frames and warm = 250 it starts
    // at 50, and 250 steps later the index is back at 0. The outer remainder turns a start of 100
    // into 0 when warm is a multiple of frames.
    int at = int(((long long)frames - warm % frames) % frames);
    for (int k = 0; k < warm; ++k) {
      step(at, false);
      if (++at == frames) at = 0;
    }
  }
  for (int i = 0; i < frames; ++i) step(i, true);
}

// Eases the last frames of an envelope to zero so a cut-off tail never clicks.
void EaseOut(Wave& w, int frames) {
  int n = int(w.size());
  frames = std::min(n, frames);
  // i counts back from the end, so the last sample is multiplied by 0 and earlier ones by a smooth
  // rise toward 1. A zero or negative frame count leaves the wave as it is, which the envelopes
  // below rely on.
  for (int i = 0; i < frames; ++i) {
    float x = float(i) / float(frames);
    w[size_t(n - 1 - i)] *= x * x * (3.0f - 2.0f * x);
  }
}

}  // namespace

int Frames(double seconds, int rate) { return std::max(0, int(std::lround(seconds * rate))); }

float MidiToHz(float note) { return float(440.0 * std::pow(2.0, (note - 69.0) / 12.0)); }

Wave Osc(Shape shape, const Wave& hz, int rate, double phase) {
  Wave out(hz.size());
  double t = phase - std::floor(phase);
  for (size_t i = 0; i < hz.size(); ++i) {
    // The limit of half a cycle per sample keeps t below 1.5, so the single subtraction at the end
    // of the loop is enough to wrap it, and keeps the two correction zones of PolyBlep from
    // overlapping.
    double dt = std::min(0.5, std::max(0.0, double(hz[i]) / rate));
    double v = 0.0;
    switch (shape) {
      case Shape::Sine:
        v = std::sin(2.0 * kPi * t);
        break;
      case Shape::Saw:
        v = 2.0 * t - 1.0 - PolyBlep(t, dt);
        break;
      case Shape::Square: {
        // The square also falls at half a cycle. t2 is the phase measured from that fall, so the
        // same correction serves both edges with the sign reversed.
        double t2 = t + 0.5;
        if (t2 >= 1.0) t2 -= 1.0;
        v = (t < 0.5 ? 1.0 : -1.0) + PolyBlep(t, dt) - PolyBlep(t2, dt);
        break;
      }
      case Shape::Triangle:
        // Runs from 1 at t = 0 to -1 at t = 0.5 and back. It has no jump, so it takes no step
        // correction.
        v = 4.0 * std::fabs(t - 0.5) - 1.0;
        break;
    }
    out[i] = float(v);
    t += dt;
    if (t >= 1.0) t -= 1.0;
  }
  return out;
}

Wave Osc(Shape shape, int frames, float hz, int rate, double phase) {
  return Osc(shape, Wave(size_t(std::max(0, frames)), hz), rate, phase);
}

Wave Thump(int frames, int rate, float hzStart, float hzEnd, float glideSeconds, float decaySeconds) {
  Wave w = Osc(Shape::Sine, Glide(frames, rate, hzStart, hzEnd, glideSeconds), rate);
  Mul(w, Decay(frames, rate, 0.001f, decaySeconds));
  return w;
}

Wave WhiteNoise(int frames, GenRandom& rng) {
  Wave w(size_t(std::max(0, frames)));
  for (float& s : w) s = rng.Unit() * 2.0f - 1.0f;
  return w;
}

Wave PinkNoise(int frames, GenRandom& rng) {
  // Sum of leaky integrators at spread corners (a common pinking approximation).
  Wave w(size_t(std::max(0, frames)));
  float b0 = 0, b1 = 0, b2 = 0, b3 = 0, b4 = 0, b5 = 0, b6 = 0;
  for (float& s : w) {
    float white = rng.Unit() * 2.0f - 1.0f;
    b0 = 0.99886f * b0 + white * 0.0555179f;
    b1 = 0.99332f * b1 + white * 0.0750759f;
    b2 = 0.96900f * b2 + white * 0.1538520f;
    b3 = 0.86650f * b3 + white * 0.3104856f;
    b4 = 0.55000f * b4 + white * 0.5329522f;
    b5 = -0.7616f * b5 - white * 0.0168980f;
    s = (b0 + b1 + b2 + b3 + b4 + b5 + b6 + white * 0.5362f) * 0.2f;
    // Set after the sum, so this term reaches the output one sample late.
    b6 = white * 0.115926f;
  }
  return w;
}

Wave BrownNoise(int frames, GenRandom& rng) {
  Wave w(size_t(std::max(0, frames)));
  float y = 0.0f;
  for (float& s : w) {
    // The factor 0.995 leaks a little of the sum away at each sample; without it the random walk
    // would drift without bound.
    y = y * 0.995f + (rng.Unit() * 2.0f - 1.0f) * 0.1f;
    s = y * 2.5f;
  }
  return w;
}

Wave Glide(int frames, int rate, float start, float end, float seconds) {
  Wave w(size_t(std::max(0, frames)));
  // The distance to the end value shrinks to about 37% over the given seconds: from 200 to 50, the
  // value there is about 105. With seconds at 0 or less, the first sample is the start value and
  // the rest are the end value.
  double k = seconds > 0.0f ? std::exp(-1.0 / (double(seconds) * rate)) : 0.0;
  double d = start - end;
  for (float& s : w) {
    s = float(end + d);
    d *= k;
  }
  return w;
}

Wave Line(int frames, float start, float end) {
  Wave w(size_t(std::max(0, frames)));
  // Dividing by frames - 1 puts the end value on the last sample; a single frame gets the start
  // value instead of a division by zero.
  for (int i = 0; i < frames; ++i) w[i] = start + (end - start) * (frames > 1 ? float(i) / float(frames - 1) : 0.0f);
  return w;
}

Wave Decay(int frames, int rate, float attack, float decay) {
  Wave w(size_t(std::max(0, frames)));
  int a = std::max(1, Frames(attack, rate));
  double k = std::exp(-1.0 / (std::max(1e-4, double(decay)) * rate));
  double v = 1.0;
  for (int i = 0; i < frames; ++i) {
    if (i < a) {
      w[i] = float(i) / float(a);
    } else {
      w[i] = float(v);
      v *= k;
    }
  }
  // The fade covers at most a tenth of the wave and stays out of the attack. If the attack fills
  // the whole wave, the count is zero or negative and nothing is faded.
  EaseOut(w, std::min(frames - a, frames / 10));
  return w;
}

Wave Adsr(int frames, int rate, float attack, float decay, float sustain, float release, float gate) {
  Wave w(size_t(std::max(0, frames)));
  double a = std::max(1.0, double(attack) * rate);
  double kd = std::exp(-1.0 / (std::max(1e-4, double(decay)) * rate));
  double kr = std::exp(-1.0 / (std::max(1e-4, double(release)) * rate));
  int g = Frames(gate, rate);
  double v = 0.0;
  for (int i = 0; i < frames; ++i) {
    if (i < g) {
      if (i < a)
        v = std::max(v, double(i) / a);
      else
        v = sustain + (v - sustain) * kd;
    } else {
      // The release falls from whatever level the gate's end found, even in the middle of the
      // attack, so there is no jump there.
      v *= kr;
    }
    w[i] = float(v);
  }
  EaseOut(w, std::min(frames - g, frames / 10));
  return w;
}

void Mul(Wave& w, const Wave& by) {
  size_t n = std::min(w.size(), by.size());
  for (size_t i = 0; i < n; ++i) w[i] *= by[i];
  // The product ends with the shorter input, so a short envelope also cuts the wave to its length.
  w.resize(n);
}

void Scale(Wave& w, float gain) {
  for (float& s : w) s *= gain;
}

void Mix(Wave& dst, const Wave& src, int offset, float gain, bool wrap) {
  int n = int(dst.size());
  if (n == 0) return;
  for (size_t i = 0; i < src.size(); ++i) {
    long long j = (long long)offset + (long long)i;
    if (wrap) {
      // The remainder keeps the sign of j: for n = 10, -3 stays -3 and the next line makes it 7. A
      // source longer than the destination goes round again and adds to itself.
      j %= n;
      if (j < 0) j += n;
    } else if (j < 0 || j >= n) {
      continue;
    }
    dst[size_t(j)] += src[i] * gain;
  }
}

float Peak(const Wave& w) {
  float p = 0.0f;
  for (float s : w) p = std::max(p, std::fabs(s));
  return p;
}

float Rms(const Wave& w) {
  if (w.empty()) return 0.0f;
  double sum = 0.0;
  for (float s : w) sum += double(s) * s;
  return float(std::sqrt(sum / double(w.size())));
}

void Normalise(Wave& w, float peak) {
  float p = Peak(w);
  if (p > 0.0f) Scale(w, peak / p);
}

void Saturate(Wave& w, float drive) {
  if (drive <= 0.0f) return;
  // Quiet samples pass almost unchanged, while loud ones approach 1 / drive: with drive = 2, a
  // sample of 1 becomes about 0.48.
  for (float& s : w) s = std::tanh(s * drive) / drive;
}

void Fade(Wave& w, int rate, float inSeconds, float outSeconds) {
  int n = int(w.size());
  int a = std::min(n, Frames(inSeconds, rate));
  int b = std::min(n, Frames(outSeconds, rate));
  for (int i = 0; i < a; ++i) w[i] *= float(i) / float(a);
  for (int i = 0; i < b; ++i) w[n - 1 - i] *= float(i) / float(b);
}

void RemoveDc(Wave& w, int rate, bool loop) {
  float k = float(std::exp(-2.0 * kPi * 10.0 / rate));
  float x1 = 0.0f, y1 = 0.0f;
  // Writing in place works because x1 keeps the unfiltered sample for the next step, and the warm
  // run leaves the wave untouched.
  RunLoop(int(w.size()), rate, loop, [&](int i, bool write) {
    float x = w[i];
    float y = x - x1 + k * y1;
    x1 = x;
    y1 = y;
    if (write) w[i] = y;
  });
}

void Filter(Wave& w, int rate, Pass pass, const Wave& cutoff, float q, bool loop) {
  // Topology-preserving state-variable filter (trapezoidal integrators): stable under fast sweeps.
  double k = 1.0 / std::max(0.3, double(q));
  double ic1 = 0.0, ic2 = 0.0;
  double lastHz = -1.0, a1 = 0.0, a2 = 0.0, a3 = 0.0;
  int n = int(std::min(w.size(), cutoff.size()));
  Wave out(w.begin(), w.begin() + n);
  RunLoop(n, rate / 2, loop, [&](int i, bool write) {
    // The upper limit keeps the tangent below away from its pole at half the sample rate.
    double hz = std::min(double(rate) * 0.49, std::max(10.0, double(cutoff[i])));
    // The tangent is computed again only when the cutoff changes; the starting value of -1 forces
    // it on the first step.
    if (hz != lastHz) {
      double g = std::tan(kPi * hz / rate);
      a1 = 1.0 / (1.0 + g * (g + k));
      a2 = g * a1;
      a3 = g * a2;
      lastHz = hz;
    }
    double v0 = w[i];
    double v3 = v0 - ic2;
    double v1 = a1 * ic1 + a2 * v3;
    double v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2.0 * v1 - ic1;
    ic2 = 2.0 * v2 - ic2;
    if (!write) return;
    switch (pass) {
      case Pass::Low: out[i] = float(v2); break;
      case Pass::Band: out[i] = float(v1); break;
      case Pass::High: out[i] = float(v0 - k * v1 - v2); break;
    }
  });
  w.swap(out);
}

void Filter(Wave& w, int rate, Pass pass, float cutoff, float q, bool loop) {
  Filter(w, rate, pass, Wave(w.size(), cutoff), q, loop);
}

void Reverb(Wave& left, Wave& right, int rate, float size, float damping, float wet, bool loop) {
  // Eight damped combs in parallel and four all-passes in series per channel; the right channel's
  // delays are slightly longer, which decorrelates the two sides.
  static const int kCombs[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
  static const int kPasses[4] = {556, 441, 341, 225};
  const int spread = 23;
  // The delays are counted in samples at 44100 Hz, so they are scaled to last equally long at
  // other rates: 1116 becomes 558 at 22050.
  double scale = double(rate) / 44100.0;
  // Stays between 0.7 and 0.98; at 1 or more the combs would not die away.
  float feedback = 0.7f + 0.28f * std::min(1.0f, std::max(0.0f, size));
  float damp = 0.4f * std::min(1.0f, std::max(0.0f, damping));
  int n = int(std::min(left.size(), right.size()));
  // Both sides hear the mid signal so a panned source still fills the room.
  Wave in(static_cast<size_t>(n));
  // Taken before either side is changed, since the loop below adds reverb to the left first and
  // the right must still hear the dry mix.
  for (int i = 0; i < n; ++i) in[i] = (left[i] + right[i]) * 0.5f * 0.03f;

  for (int ch = 0; ch < 2; ++ch) {
    Wave& w = ch == 0 ? left : right;
    std::vector<Wave> combs(8), passes(4);
    std::vector<int> ci(8, 0), pi(4, 0);
    std::vector<float> store(8, 0.0f);
    for (int c = 0; c < 8; ++c) combs[c].assign(size_t(std::max(1.0, (kCombs[c] + ch * spread) * scale)), 0.0f);
    for (int p = 0; p < 4; ++p) passes[p].assign(size_t(std::max(1.0, (kPasses[p] + ch * spread) * scale)), 0.0f);
    Wave out(size_t(n), 0.0f);
    RunLoop(n, rate * 8, loop, [&](int i, bool write) {
      float x = in[i];
      float acc = 0.0f;
      for (int c = 0; c < 8; ++c) {
        Wave& buf = combs[c];
        float y = buf[size_t(ci[c])];
        // A low-pass inside the feedback path, so high tones fade sooner than low ones with each
        // trip round the comb.
        store[c] = y * (1.0f - damp) + store[c] * damp;
        buf[size_t(ci[c])] = x + store[c] * feedback;
        if (++ci[c] >= int(buf.size())) ci[c] = 0;
        acc += y;
      }
      for (int p = 0; p < 4; ++p) {
        Wave& buf = passes[p];
        float b = buf[size_t(pi[p])];
        buf[size_t(pi[p])] = acc + b * 0.5f;
        acc = b - acc;
        if (++pi[p] >= int(buf.size())) pi[p] = 0;
      }
      if (write) out[i] = acc;
    });
    for (int i = 0; i < n; ++i) w[i] += out[i] * wet;
  }
}

void Echo(Wave& w, int rate, float seconds, float feedback, float wet) {
  int d = std::max(1, Frames(seconds, rate));
  Wave line(w.size(), 0.0f);
  for (size_t i = 0; i < w.size(); ++i) {
    float delayed = i >= size_t(d) ? line[i - size_t(d)] : 0.0f;
    // The line stores the dry sample plus its own fed-back past. With wet and feedback at 0.5, the
    // repeats come at 0.5, 0.25 and 0.125. Repeats past the end of the wave are dropped.
    line[i] = w[i] + delayed * feedback;
    w[i] += delayed * wet;
  }
}

namespace {
int16_t ToPcm(float s) {
  // Clamped first because a louder sample would not fit in 16 bits.
  float c = std::min(1.0f, std::max(-1.0f, s));
  return int16_t(std::lround(c * 32767.0f));
}
}  // namespace

GenSound ToSound(const Wave& mono, int rate) {
  GenSound sound;
  sound.sampleRate = rate;
  sound.channels = 1;
  sound.samples.resize(mono.size());
  for (size_t i = 0; i < mono.size(); ++i) sound.samples[i] = ToPcm(mono[i]);
  return sound;
}

GenSound ToSound(const Wave& left, const Wave& right, int rate) {
  GenSound sound;
  sound.sampleRate = rate;
  sound.channels = 2;
  size_t n = std::min(left.size(), right.size());
  sound.samples.resize(n * 2);
  for (size_t i = 0; i < n; ++i) {
    sound.samples[2 * i] = ToPcm(left[i]);
    sound.samples[2 * i + 1] = ToPcm(right[i]);
  }
  return sound;
}

void SynthSong::Init(int sampleRate, double bpm, int bars, int stepsPerBar) {
  rate = sampleRate;
  // A step is a quarter of a beat and may hold a fractional number of frames: 5512.5 at 120 bpm
  // and 44100 Hz.
  stepFrames = double(rate) * 60.0 / (bpm * 4.0);
  steps = bars * stepsPerBar;
  frames = int(std::lround(stepFrames * steps));
  left.assign(size_t(frames), 0.0f);
  right.assign(size_t(frames), 0.0f);
}

// Rounds the whole position, not each step, so errors do not add up: with 5512.5 frames a step,
// step 1 is at 5513 and step 2 at 11025.
int SynthSong::FrameOf(double step) const { return int(std::lround(step * stepFrames)); }

double SynthSong::Seconds(double count) const { return count * stepFrames / rate; }

void SynthSong::Place(const Wave& note, double step, float gain, float pan) {
  // Maps pan -1..1 to an angle from 0 to a quarter turn. Cosine and sine then keep the summed
  // power equal: the centre gives each side about 0.707. The wrapped mix carries a tail past the
  // end back to the start of the loop.
  double p = (std::min(1.0f, std::max(-1.0f, pan)) + 1.0) * kPi / 4.0;
  int at = FrameOf(step);
  Mix(left, note, at, gain * float(std::cos(p)), true);
  Mix(right, note, at, gain * float(std::sin(p)), true);
}

void SynthSong::Place(const Wave& noteLeft, const Wave& noteRight, double step, float gain) {
  int at = FrameOf(step);
  Mix(left, noteLeft, at, gain, true);
  Mix(right, noteRight, at, gain, true);
}

}  // namespace synth
