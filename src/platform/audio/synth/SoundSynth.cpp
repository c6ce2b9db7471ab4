#include "platform/audio/synth/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/audio/AudioClipLibrary.h"

namespace gw {

namespace {

constexpr float kRate = static_cast<float>(AudioClip::kSampleRate);
constexpr float kTwoPi = 2.f * std::numbers::pi_v<float>;

using Signal = std::vector<float>;

Signal Silence(float seconds) {
  return Signal(static_cast<size_t>(seconds * kRate), 0.f);
}

float TimeAt(size_t i) {
  return static_cast<float>(i) / kRate;
}

// Raised-cosine rise over `attack`, then exponential fall with time constant `decay`; 0 before `start`.
float Pluck(float t, float start, float attack, float decay) {
  const float local = t - start;
  if (local < 0.f) return 0.f;
  if (local < attack) return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * local / attack);
  return std::exp(-(local - attack) / decay);
}

// Deterministic white noise in [-1, 1] (xorshift32).
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed) {}
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.f - 1.f;
  }

 private:
  uint32_t state_;
};

// Chamberlin state-variable filter; cutoff may change per sample.
class BandFilter {
 public:
  explicit BandFilter(float q) : damping_(1.f / q) {}
  // Returns {low, band} outputs for one input sample.
  std::pair<float, float> Step(float input, float cutoffHz) {
    const float f = 2.f * std::sin(std::numbers::pi_v<float> * std::min(cutoffHz, kRate / 6.f) / kRate);
    low_ += f * band_;
    const float high = input - low_ - damping_ * band_;
    band_ += f * high;
    return {low_, band_};
  }

 private:
  float damping_;
  float low_ = 0.f;
  float band_ = 0.f;
};

// A tone with a few harmonics of decreasing strength: warm rather than a bare sine.
float Tone(float phase, float brightness) {
  return std::sin(phase) + brightness * 0.5f * std::sin(2.f * phase) +
         brightness * 0.25f * std::sin(3.f * phase);
}

void AddNote(Signal& s, float start, float hz, float attack, float decay, float gain, float brightness) {
  const size_t first = static_cast<size_t>(start * kRate);
  for (size_t i = first; i < s.size(); ++i) {
    const float t = TimeAt(i);
    s[i] += gain * Pluck(t, start, attack, decay) * Tone(kTwoPi * hz * (t - start), brightness);
  }
}

// Bell-like strike: inharmonic partials that die faster the higher they are.
void AddPing(Signal& s, float start, float hz, float gain) {
  constexpr float kRatios[] = {1.f, 2.76f, 5.40f};
  constexpr float kGains[] = {1.f, 0.45f, 0.2f};
  constexpr float kDecays[] = {0.12f, 0.06f, 0.03f};
  const size_t first = static_cast<size_t>(start * kRate);
  for (size_t i = first; i < s.size(); ++i) {
    const float t = TimeAt(i);
    float v = 0.f;
    for (size_t p = 0; p < 3; ++p) {
      v += kGains[p] * Pluck(t, start, 0.002f, kDecays[p]) * std::sin(kTwoPi * hz * kRatios[p] * (t - start));
    }
    s[i] += gain * v;
  }
}

// Removes DC with a one-pole high-pass, fades both ends so nothing clicks, and scales the peak to
// `level` of full scale.
std::vector<int16_t> Finish(Signal s, float level) {
  float previousIn = 0.f;
  float previousOut = 0.f;
  for (float& x : s) {
    const float out = 0.995f * (previousOut + x - previousIn);
    previousIn = x;
    previousOut = out;
    x = out;
  }
  const size_t fade = std::min(s.size() / 4, static_cast<size_t>(0.004f * kRate));
  for (size_t i = 0; i < fade; ++i) {
    const float g = static_cast<float>(i) / static_cast<float>(fade);
    s[i] *= g;
    s[s.size() - 1 - i] *= g;
  }
  float peak = 0.f;
  for (float x : s) peak = std::max(peak, std::abs(x));
  const float scale = peak > 0.f ? level * 32767.f / peak : 0.f;
  std::vector<int16_t> pcm(s.size());
  std::transform(s.begin(), s.end(), pcm.begin(), [scale](float x) {
    return static_cast<int16_t>(std::clamp(std::lround(x * scale), -32767L, 32767L));
  });
  return pcm;
}

// Traffic-light tap: a short bright noise tick with a faint pitched body.
Signal Click() {
  Signal s = Silence(0.05f);
  Noise noise(0x1234567u);
  BandFilter filter(2.5f);
  for (size_t i = 0; i < s.size(); ++i) {
    const float t = TimeAt(i);
    const float env = Pluck(t, 0.f, 0.001f, 0.007f);
    const float band = filter.Step(noise.Next(), 3200.f).second;
    s[i] = env * (band + 0.35f * std::sin(kTwoPi * 1800.f * t));
  }
  return s;
}

// A car pulling away: a buzzing engine note that climbs in pitch, with a throb per engine turn.
Signal CarStart() {
  Signal s = Silence(0.9f);
  BandFilter filter(0.8f);
  float phase = 0.f;
  for (size_t i = 0; i < s.size(); ++i) {
    const float t = TimeAt(i);
    const float hz = 70.f * std::pow(2.f, t / 0.9f);  // one octave up over the clip
    phase += kTwoPi * hz / kRate;
    float buzz = 0.f;
    for (int n = 1; n <= 8; ++n) buzz += std::sin(static_cast<float>(n) * phase) / static_cast<float>(n);
    const float throb = 0.75f + 0.25f * std::sin(0.5f * phase);
    const float env = std::min(1.f, t / 0.08f) * std::min(1.f, (0.9f - t) / 0.3f);
    s[i] = env * throb * filter.Step(buzz, 900.f + 600.f * t).first;
  }
  return s;
}

// A car in its place: two rising tones, like a cheerful chirp.
Signal CarPark() {
  Signal s = Silence(0.38f);
  AddNote(s, 0.f, 880.f, 0.006f, 0.05f, 1.f, 0.3f);
  AddNote(s, 0.15f, 1318.5f, 0.006f, 0.07f, 1.f, 0.3f);
  return s;
}

// Two cars colliding: a burst of noise that darkens as it fades, over a falling low thump.
Signal Crash() {
  Signal s = Silence(0.8f);
  Noise noise(0xC0FFEEu);
  BandFilter filter(0.7f);
  float phase = 0.f;
  for (size_t i = 0; i < s.size(); ++i) {
    const float t = TimeAt(i);
    const float cutoff = 800.f + 5200.f * std::exp(-t / 0.12f);
    const float burst = filter.Step(noise.Next(), cutoff).first * Pluck(t, 0.f, 0.002f, 0.14f);
    phase += kTwoPi * (45.f + 45.f * std::exp(-t / 0.08f)) / kRate;
    const float thump = std::sin(phase) * Pluck(t, 0.f, 0.004f, 0.15f);
    s[i] = 0.8f * burst + 0.9f * thump;
  }
  return s;
}

// Level won: a rising C major arpeggio ending on a held high C over the chord.
Signal Fanfare() {
  Signal s = Silence(1.3f);
  constexpr float kNotes[] = {523.25f, 659.25f, 783.99f};
  for (size_t n = 0; n < 3; ++n)
    AddNote(s, 0.12f * static_cast<float>(n), kNotes[n], 0.008f, 0.35f, 0.55f, 0.5f);
  AddNote(s, 0.36f, 1046.5f, 0.01f, 0.45f, 0.7f, 0.5f);
  AddNote(s, 0.36f, 523.25f, 0.02f, 0.5f, 0.3f, 0.2f);
  return s;
}

// Reward coins: quick bright pings climbing in pitch.
Signal Coins() {
  Signal s = Silence(0.7f);
  constexpr float kPings[] = {1568.f, 2093.f, 2637.f, 3136.f};
  for (size_t n = 0; n < 4; ++n) AddPing(s, 0.085f * static_cast<float>(n), kPings[n], 1.f);
  return s;
}

// A car leaving the screen: noise through a band that sweeps up as it swells and fades.
Signal Whoosh() {
  Signal s = Silence(0.6f);
  Noise noise(0xBADA55u);
  BandFilter filter(3.f);
  for (size_t i = 0; i < s.size(); ++i) {
    const float t = TimeAt(i);
    const float u = t / 0.6f;
    const float swell = std::pow(std::sin(std::numbers::pi_v<float> * u), 2.f) * (1.f - 0.4f * u);
    s[i] = swell * filter.Step(noise.Next(), 350.f + 2000.f * u * u).second;
  }
  return s;
}

// Panel button: a soft short sine blip.
Signal ButtonTick() {
  Signal s = Silence(0.06f);
  for (size_t i = 0; i < s.size(); ++i) {
    const float t = TimeAt(i);
    s[i] = Pluck(t, 0.f, 0.002f, 0.012f) * std::sin(kTwoPi * 1200.f * t);
  }
  return s;
}

// A tap the game cannot take: two soft low notes stepping down, quieter and duller than a click.
Signal Nope() {
  Signal s = Silence(0.3f);
  AddNote(s, 0.f, 392.f, 0.008f, 0.05f, 1.f, 0.15f);
  AddNote(s, 0.11f, 293.7f, 0.008f, 0.07f, 1.f, 0.15f);
  return s;
}

struct Recipe {
  std::string_view name;
  Signal (*make)();
  float level;  // peak, as a share of full scale
};

constexpr Recipe kRecipes[] = {
    {"Click", &Click, 0.6f},   {"CarStart", &CarStart, 0.5f},     {"CarPark", &CarPark, 0.6f},
    {"Crash", &Crash, 0.75f},  {"Fanfare", &Fanfare, 0.7f},       {"Coins", &Coins, 0.55f},
    {"Whoosh", &Whoosh, 0.5f}, {"ButtonTick", &ButtonTick, 0.5f}, {"Nope", &Nope, 0.4f},
};

}  // namespace

AudioClip SoundSynth::Make(std::string_view name) {
  for (const Recipe& recipe : kRecipes) {
    if (recipe.name == name) return AudioClip(std::string(name), 1, Finish(recipe.make(), recipe.level));
  }
  throw std::invalid_argument("no synthesised sound is called \"" + std::string(name) + "\"");
}

void SoundSynth::RegisterAll() {
  for (std::string_view name : kClipNames)
    AudioClipLibrary::Instance().AddLazy(std::string(name), [name] { return Make(name); });
}

}  // namespace gw
