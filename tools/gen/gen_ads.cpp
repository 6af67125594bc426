// Writes the house adverts into OUT_DIR: house_N.png for each N given, or
// all of them. The build asks for one per command so they draw in parallel.
#include "../art/Adverts.h"
#include "../art/Canvas.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUT_DIR [INDEX...]\n", argv[0]);
    return 2;
  }
  try {
    std::vector<int> which;
    for (int a = 2; a < argc; ++a) which.push_back(std::stoi(argv[a]));
    if (which.empty())
      for (int i = 0; i < art::ads::kCount; ++i) which.push_back(i);
    for (int i : which) {
      art::Canvas canvas(art::ads::kWidth, art::ads::kHeight);
      art::ads::DrawHouseAdvert(canvas.Cr(), i);
      canvas.SavePng(std::string(argv[1]) + "/house_" + std::to_string(i) + ".png", art::Canvas::Png::Palette);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gen_ads: %s\n", e.what());
    return 1;
  }
  return 0;
}
