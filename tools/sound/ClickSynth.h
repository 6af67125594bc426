// The UI click: a short band-passed noise tick over a small bell-like tone.
#pragma once

#include <cstdint>
#include <vector>

namespace snd {

struct ClickParams {
  std::uint32_t sampleRate = 44100;
  // Every menu move waits for the clip's length, so the click is short: it has decayed below -40 dB
  // by about 0.11 s and the last 15 ms fade to silence.
  double seconds = 0.13;
  double toneHz = 1450;  // settles here after a slight downward glide
  double peak = 0.5;     // output peak, full scale = 1; soft, well short of clipping
  std::uint32_t noiseSeed = 0x2545f491u;
};

// Deterministic: the same parameters always give the same samples.
std::vector<std::int16_t> SynthesizeClick(const ClickParams& p = {});

}  // namespace snd
