/*
 * Renders a click into 16-bit samples. One loop mixes filtered noise and three decaying sines into
 * a buffer of doubles, which is then faded at its end and scaled to the requested peak. Filter
 * history, noise state and phases carry over between samples, so these must be computed in order,
 * and the fade must precede the peak search for the scaling to fit the final shape.
 */
#include "ClickSynth.h"

#include <algorithm>
#include <cmath>

namespace snd {
namespace {

constexpr double kPi = 3.14159265358979323846;

// RBJ band-pass biquad (constant peak gain).
class BandPass {
 public:
  // All coefficients are divided by a0 once here. The x1 coefficient of this band-pass is zero,
  // which is why operator() has no such term.
  BandPass(double hz, double q, double rate) {
    const double w = 2 * kPi * hz / rate, alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
    b0_ = alpha / a0;
    b2_ = -alpha / a0;
    a1_ = -2 * std::cos(w) / a0;
    a2_ = (1 - alpha) / a0;
  }
  double operator()(double x) {
    const double y = b0_ * x + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  double b0_, b2_, a1_, a2_;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace

std::vector<std::int16_t> SynthesizeClick(const ClickParams& p) {
  const auto n = static_cast<std::size_t>(std::lround(p.seconds * p.sampleRate));
  std::vector<double> mix(n, 0.0);
  const double rate = p.sampleRate;

  BandPass tickFilter(3600, 0.9, rate);
  // The seed must not be zero: xorshift maps zero to itself, and the noise would become a constant
  // -1.
  std::uint32_t noise = p.noiseSeed;
  double phase = 0, phaseHigh = 0, phaseBody = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / rate;
    // xorshift32 white noise in [-1, 1]
    noise ^= noise << 13;
    noise ^= noise >> 17;
    noise ^= noise << 5;
    const double white = static_cast<double>(noise) / 2147483648.0 - 1.0;

    const double attack = t < 0.0012 ? 0.5 - 0.5 * std::cos(kPi * t / 0.0012) : 1.0;
    const double tick = tickFilter(white) * std::min(1.0, t / 0.0004) * std::exp(-t / 0.0035);

    // Tone glides down ~200 Hz in the first few milliseconds, like a struck tine.
    const double hz = p.toneHz + 200 * std::exp(-t / 0.015);
    // Phases are accumulated because the pitch changes; sin(2πft) with a moving f would give the
    // wrong glide.
    phase += 2 * kPi * hz / rate;
    phaseHigh += 2 * kPi * hz * 2.71 / rate;
    phaseBody += 2 * kPi * 520 / rate;
    const double tone =
        attack * (std::sin(phase) * std::exp(-t / 0.024) + 0.3 * std::sin(phaseHigh) * std::exp(-t / 0.012) +
                  0.25 * std::sin(phaseBody) * std::exp(-t / 0.018));
    mix[i] = 1.6 * tick + tone;
  }

  // Fade the last 15 ms so the file ends on silence.
  const auto fade = static_cast<std::size_t>(0.015 * rate);
  // k = 0 multiplies the last sample by 0. The test against n covers clips shorter than the fade,
  // which is 661 samples at 44100 Hz.
  for (std::size_t k = 0; k < fade && k < n; ++k)
    mix[n - 1 - k] *= 0.5 - 0.5 * std::cos(kPi * static_cast<double>(k) / static_cast<double>(fade));

  double peak = 0;
  for (double v : mix) peak = std::max(peak, std::abs(v));
  // An all-zero or empty mix gets gain 0 instead of a division by zero.
  const double gain = peak > 0 ? p.peak / peak : 0.0;
  std::vector<std::int16_t> out(n);
  for (std::size_t i = 0; i < n; ++i)
    out[i] = static_cast<std::int16_t>(std::clamp(std::lround(mix[i] * gain * 32767.0), -32767L, 32767L));
  return out;
}

}  // namespace snd
