// Sound synthesis helpers of the data generator: oscillators, noise, envelopes, filters, reverb, a loop sequencer.
#pragma once

#include <vector>

#include "DataGen.h"

namespace synth {

// A mono signal of float samples, nominally -1 to 1.
using Wave = std::vector<float>;

constexpr double kPi = 3.14159265358979323846;

enum class Shape { Sine, Saw, Square, Triangle };
enum class Pass { Low, Band, High };

// Frames of a duration at a rate.
int Frames(double seconds, int rate);
float MidiToHz(float note);

// Oscillators; the frequency may change per sample. Saw and square are band-limited (polyBLEP).
Wave Osc(Shape shape, const Wave& hz, int rate, double phase = 0.0);
Wave Osc(Shape shape, int frames, float hz, int rate, double phase = 0.0);
// A sine with an exponential pitch glide and an exponential decay: kicks, thumps and booms.
Wave Thump(int frames, int rate, float hzStart, float hzEnd, float glideSeconds, float decaySeconds);

// Noise: white, pink (-3 dB per octave) and brown (-6 dB per octave), all about -1 to 1.
Wave WhiteNoise(int frames, GenRandom& rng);
Wave PinkNoise(int frames, GenRandom& rng);
Wave BrownNoise(int frames, GenRandom& rng);

// Control curves: value glides from start to end with the given time constant, or a straight line.
Wave Glide(int frames, int rate, float start, float end, float seconds);
Wave Line(int frames, float start, float end);
// Amplitude envelopes, 0 to 1: attack then exponential decay; and attack/decay/sustain/release
// with a gate. Both ease to zero over their last tenth (after the gate), so a cut-off tail never clicks.
Wave Decay(int frames, int rate, float attack, float decay);
Wave Adsr(int frames, int rate, float attack, float decay, float sustain, float release, float gate);

// Sample-wise arithmetic; a shorter operand counts as zero (Add) or stops the product (Mul).
void Mul(Wave& w, const Wave& by);
void Scale(Wave& w, float gain);
// Adds src * gain into dst from offset on; with wrap the part past the end continues at the start.
void Mix(Wave& dst, const Wave& src, int offset, float gain, bool wrap = false);
float Peak(const Wave& w);
float Rms(const Wave& w);
// Scales so the highest absolute sample is peak.
void Normalise(Wave& w, float peak);
// Soft saturation (tanh shaped) with a drive factor; unity gain for small signals.
void Saturate(Wave& w, float drive);
// Short linear fades at both ends so the signal starts and ends at rest.
void Fade(Wave& w, int rate, float inSeconds, float outSeconds);
// Removes a constant offset (one-pole high pass at 10 Hz).
void RemoveDc(Wave& w, int rate, bool loop = false);

// State-variable filter; cutoff per sample or fixed, q 0.5 (soft) to about 20 (ringing).
// With loop the signal is treated as circular: the filter is run in over its end first,
// so the result joins its own start without a seam.
void Filter(Wave& w, int rate, Pass pass, const Wave& cutoff, float q, bool loop = false);
void Filter(Wave& w, int rate, Pass pass, float cutoff, float q, bool loop = false);

// Stereo room reverb (comb and all-pass network); size 0 to 1, damping 0 to 1, wet added to dry.
// With loop the tail of the end continues over the start.
void Reverb(Wave& left, Wave& right, int rate, float size, float damping, float wet, bool loop = false);
// Feedback echo on a mono signal.
void Echo(Wave& w, int rate, float seconds, float feedback, float wet);

// 16-bit PCM; mono, or stereo interleaved from two channels. Samples beyond -1..1 are clipped.
GenSound ToSound(const Wave& mono, int rate);
GenSound ToSound(const Wave& left, const Wave& right, int rate);

// A stereo loop laid out in sixteenth steps of a tempo; notes that run past the end wrap to the start.
struct SynthSong {
  int rate = 44100;
  double stepFrames = 0.0;  // frames of one sixteenth note
  int steps = 0;
  int frames = 0;
  Wave left, right;

  void Init(int sampleRate, double bpm, int bars, int stepsPerBar = 16);
  int FrameOf(double step) const;
  double Seconds(double steps) const;
  // Places a note; pan -1 left to 1 right (equal power).
  void Place(const Wave& note, double step, float gain, float pan);
  // Places a stereo note.
  void Place(const Wave& noteLeft, const Wave& noteRight, double step, float gain);
};

}  // namespace synth
