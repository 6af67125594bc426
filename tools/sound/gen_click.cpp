// Writes the button click sound as a WAV file.
#include "ClickSynth.h"
#include "Wav.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT.wav\n", argv[0]);
    return 2;
  }
  try {
    const std::filesystem::path out(argv[1]);
    // A bare file name has an empty parent path, which leaves no directory to create.
    if (out.has_parent_path()) std::filesystem::create_directories(out.parent_path());
    // One object feeds both the synthesis and the header, so the stated sample rate matches the
    // samples and the pitch stays right.
    const snd::ClickParams params;
    snd::WriteWavMono16(out.string(), snd::SynthesizeClick(params), params.sampleRate);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gen_click: %s\n", e.what());
    return 1;
  }
  return 0;
}
