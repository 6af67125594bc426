// Checks a generated cards folder: all 79 images present, decodable,
// 360x620 RGBA with transparent rounded corners, and no two alike.
// Two cards count as alike when fewer than 1% of their pixels differ
// noticeably (any channel by more than kTolerance).
//
//   verify_cards CARDS_DIR
#include "verify/Image.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kFaces = 78, kWidth = 360, kHeight = 620;
constexpr int kTolerance = 24;

std::string FileName(int i) {
  if (i == kFaces) return "back.png";
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d.png", i);
  return buf;
}

bool PixelsDiffer(std::uint32_t a, std::uint32_t b) {
  for (int shift = 0; shift < 32; shift += 8) {
    const int d = static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff);
    if (d > kTolerance || d < -kTolerance) return true;
  }
  return false;
}

// Counts differing pixels, stopping once `enough` is reached. Rows are
// visited from the middle outwards: the pictures differ there, while the
// shared frame at the top and bottom would only slow the early exit.
long CountDifferences(const verify::Image& a, const verify::Image& b, long enough) {
  long count = 0;
  for (int k = 0; k < kHeight; ++k) {
    // 310, 309, 311, 308, ... 619, 0
    const int y = kHeight / 2 + ((k % 2) ? -(k + 1) / 2 : k / 2);
    for (int x = 0; x < kWidth; ++x)
      if (PixelsDiffer(a.Pixel(x, y), b.Pixel(x, y)) && ++count >= enough) return count;
  }
  return count;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s CARDS_DIR\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  int faults = 0;
  auto fault = [&](const std::string& msg) {
    std::fprintf(stderr, "FAULT: %s\n", msg.c_str());
    ++faults;
  };

  std::vector<std::unique_ptr<verify::Image>> cards;
  std::vector<int> indices;
  for (int i = 0; i <= kFaces; ++i) {
    const std::string name = FileName(i);
    auto img = std::make_unique<verify::Image>(dir + "/" + name);
    if (!img->Ok()) {
      fault(name + ": cannot load (" + img->Error() + ")");
      continue;
    }
    if (img->Width() != kWidth || img->Height() != kHeight) {
      fault(name + ": " + std::to_string(img->Width()) + "x" + std::to_string(img->Height()) + ", expected 360x620");
      continue;
    }
    if (!img->HasAlpha()) {
      fault(name + ": no alpha channel");
      continue;
    }
    // Rounded corners: the very corner is clear, the middle is solid.
    for (const auto& [x, y] :
         {std::pair{0, 0}, std::pair{kWidth - 1, 0}, std::pair{0, kHeight - 1}, std::pair{kWidth - 1, kHeight - 1}})
      if (verify::Image::Alpha(img->Pixel(x, y)) != 0) fault(name + ": corner pixel is not transparent");
    if (verify::Image::Alpha(img->Pixel(kWidth / 2, kHeight / 2)) != 255) fault(name + ": centre is not opaque");
    cards.push_back(std::move(img));
    indices.push_back(i);
  }

  const long pixels = static_cast<long>(kWidth) * kHeight;
  const long minimum = pixels / 100;
  int pairs = 0;
  for (std::size_t a = 0; a < cards.size(); ++a)
    for (std::size_t b = a + 1; b < cards.size(); ++b) {
      ++pairs;
      const long diff = CountDifferences(*cards[a], *cards[b], minimum);
      if (diff < minimum)
        fault(FileName(indices[a]) + " and " + FileName(indices[b]) + " are nearly identical (" + std::to_string(diff) +
              " of " + std::to_string(pixels) + " pixels differ)");
    }

  std::printf("verify_cards: %zu of %d images loaded, %d pairs compared, %d fault(s)\n", cards.size(), kFaces + 1,
              pairs, faults);
  return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
