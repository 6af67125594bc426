// Minimal RIFF WAVE writer: 16-bit PCM, mono.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace snd {

// Throws std::runtime_error if the file cannot be written.
void WriteWavMono16(const std::string& path, const std::vector<std::int16_t>& samples, std::uint32_t sampleRate);

}  // namespace snd
