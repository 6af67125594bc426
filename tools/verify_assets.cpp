// Checks the generated UI pieces, house adverts, icons and click sound
// against what the app expects of them.
//
//   verify_assets ASSETS_DIR
#include "verify/Image.h"
#include "verify/WavInfo.h"
#include "verify/XmlCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

namespace {

// The checks load the files under ui, ads, icons and sounds and compare sizes, sample pixels,
// markup and audio with fixed expectations. Each problem goes through Fault, which prints it and
// raises this shared count. A fault doesn't end the run, so one run can report problems in several
// files. Pixels at fixed positions are read only after LoadSized has confirmed the size. At the
// end main turns the count into the exit status.
int faults = 0;

void Fault(const std::string& msg) {
  std::fprintf(stderr, "FAULT: %s\n", msg.c_str());
  ++faults;
}

using verify::Image;

// True when the image loaded as RGBA at the expected size; otherwise reports why.
bool LoadSized(const Image& img, const std::string& name, int w, int h) {
  // The tests run in order and stop at the first failure, so an image gets one message here at
  // most. Callers must skip their pixel checks when this returns false.
  if (!img.Ok()) {
    Fault(name + ": cannot load (" + img.Error() + ")");
    return false;
  }
  if (img.Width() != w || img.Height() != h) {
    Fault(name + ": " + std::to_string(img.Width()) + "x" + std::to_string(img.Height()) + ", expected " +
          std::to_string(w) + "x" + std::to_string(h));
    return false;
  }
  if (!img.HasAlpha()) {
    Fault(name + ": no alpha channel");
    return false;
  }
  return true;
}

// Scans every pixel for the highest alpha, so a result near 0 means the image is blank or almost
// so. An image without pixels gives 0.
int MaxAlpha(const Image& img) {
  int m = 0;
  for (int y = 0; y < img.Height(); ++y)
    for (int x = 0; x < img.Width(); ++x) m = std::max(m, Image::Alpha(img.Pixel(x, y)));
  return m;
}

// Compares each channel separately, limits included, and ignores alpha. With tol 3, a red of 0x0d
// (13) accepts 10 to 16.
bool Near(std::uint32_t p, int r, int g, int b, int tol) {
  return std::abs(Image::Red(p) - r) <= tol && std::abs(Image::Green(p) - g) <= tol &&
         std::abs(Image::Blue(p) - b) <= tol;
}

void CheckUi(const std::string& dir) {
  struct Piece {
    const char* name;
    int w, h;
  };
  for (const Piece& p : {Piece{"button.png", 880, 220}, Piece{"button_small.png", 300, 160}, Piece{"row.png", 880, 140},
                         Piece{"switch_off.png", 130, 76}, Piece{"switch_on.png", 130, 76},
                         Piece{"topbar.png", 1080, 220}, Piece{"back.png", 160, 160}, Piece{"close.png", 160, 160},
                         Piece{"slot.png", 200, 344}, Piece{"panel.png", 1020, 880}, Piece{"emblem.png", 520, 520}}) {
    const Image img(dir + "/" + p.name);
    if (!LoadSized(img, std::string("ui/") + p.name, p.w, p.h)) continue;
    // The empty-slot outline is meant to be faint; everything else has solid gold.
    const int solid = std::string(p.name) == "slot.png" ? 100 : 200;
    if (MaxAlpha(img) < solid) Fault(std::string("ui/") + p.name + ": nothing visible drawn");
  }
  // Translucent pieces must let the sky through somewhere inside.
  for (const char* name : {"button.png", "panel.png"}) {
    // A load failure was already reported by the loop above, so here it is passed over silently.
    // The centre comes from the image's own size, which keeps the read in range even when that
    // size is wrong.
    const Image img(dir + "/" + name);
    if (img.Ok() && Image::Alpha(img.Pixel(img.Width() / 2, img.Height() / 2)) >= 255)
      Fault(std::string("ui/") + name + ": centre is opaque, expected translucent");
  }

  const Image border(dir + "/border.png");
  if (LoadSized(border, "ui/border.png", 920, 260)) {
    // Clear where the 880x220 button sits, bright along its edge.
    for (int y = 40; y < 220; y += 10)
      for (int x = 60; x < 860; x += 10)
        if (Image::Alpha(border.Pixel(x, y)) != 0) {
          Fault("ui/border.png: not transparent inside at " + std::to_string(x) + "," + std::to_string(y));
          // The break leaves only the x loop. Setting y to 220 ends the outer loop too, so the
          // piece gets one fault and not one for each bad grid point.
          y = 220;
          break;
        }
    // With the button centred in the 920x260 border, its top edge is at (260 - 220) / 2 = 20. Row
    // 18 is just above that, and 460 is the middle column.
    if (Image::Alpha(border.Pixel(460, 18)) < 200) Fault("ui/border.png: no bright frame above the button");
  }

  const Image bg(dir + "/bg.png");
  if (LoadSized(bg, "ui/bg.png", 8, 512)) {
    const std::uint32_t top = bg.Pixel(4, 0), mid = bg.Pixel(4, 256), bottom = bg.Pixel(4, 511);
    if (!Near(top, 0x0d, 0x0a, 0x2a, 3)) Fault("ui/bg.png: top is not #0d0a2a");
    if (!Near(bottom, 0x3a, 0x1d, 0x5c, 3)) Fault("ui/bg.png: bottom is not #3a1d5c");
    // Sum of the three channel midpoints: 35 + 19 + 67 = 121. The middle row must total more than
    // 127 to count as lifted, so a plain two-colour gradient fails.
    const int linearMid = (0x0d + 0x3a) / 2 + (0x0a + 0x1d) / 2 + (0x2a + 0x5c) / 2;
    if (Image::Red(mid) + Image::Green(mid) + Image::Blue(mid) <= linearMid + 6)
      Fault("ui/bg.png: middle is not lifted above a straight blend");
    for (int y = 0; y < 512; ++y)
      if (Image::Alpha(bg.Pixel(0, y)) != 255) {
        Fault("ui/bg.png: not opaque");
        break;
      }
  }
}

void CheckAdverts(const std::string& dir) {
  // One fingerprint per creative, built from its red channel. The largest possible value is 215 *
  // 129 samples * 255 * 5, about 35 million, which fits even a 32-bit long.
  long sums[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    const std::string name = "ads/house_" + std::to_string(i) + ".png";
    const Image img(dir + "/house_" + std::to_string(i) + ".png");
    if (!LoadSized(img, name, 900, 1500)) continue;
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{899, 1499}, std::pair{450, 750}})
      if (Image::Alpha(img.Pixel(x, y)) != 255) Fault(name + ": expected a fully opaque creative");
    // Samples every seventh pixel in both directions. The weight of 1 to 5 depends on position, so
    // the same reds arranged differently will usually give another sum.
    for (int y = 0; y < 1500; y += 7)
      for (int x = 0; x < 900; x += 7) sums[i] += Image::Red(img.Pixel(x, y)) * (1 + (x + y) % 5);
  }
  if (sums[0] == sums[1] || sums[1] == sums[2] || sums[0] == sums[2]) Fault("ads: two creatives look the same");
}

void CheckIcons(const std::string& dir) {
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    const std::string name = "icons/tarot-" + std::to_string(size) + ".png";
    const Image img(dir + "/tarot-" + std::to_string(size) + ".png");
    if (!LoadSized(img, name, size, size)) continue;
    if (Image::Alpha(img.Pixel(0, 0)) != 0) Fault(name + ": corner should be outside the rounded square");
    if (Image::Alpha(img.Pixel(size / 2, size / 2)) != 255) Fault(name + ": centre should be opaque");
  }
  // Binary mode keeps line endings as stored, so the offsets CheckXml reports match the bytes of
  // the file.
  std::ifstream f(dir + "/tarot.svg", std::ios::binary);
  if (!f) {
    Fault("icons/tarot.svg: missing");
    return;
  }
  std::stringstream ss;
  ss << f.rdbuf();
  const std::string text = ss.str();
  const auto xml = verify::CheckXml(text);
  if (!xml.wellFormed) {
    Fault("icons/tarot.svg: malformed XML: " + xml.problem);
    return;
  }
  if (xml.root != "svg") Fault("icons/tarot.svg: root element is <" + xml.root + ">, expected <svg>");
  // A plain text match: the attribute must be written with double quotes and no spaces around the
  // equals sign.
  if (xml.rootTag.find("xmlns=\"http://www.w3.org/2000/svg\"") == std::string::npos)
    Fault("icons/tarot.svg: missing the SVG namespace");
  // Looks only in the root's start tag, so a 256 among the drawing's coordinates doesn't count.
  if (xml.rootTag.find("256") == std::string::npos) Fault("icons/tarot.svg: not sized 256");
  if (text.find("<path") == std::string::npos) Fault("icons/tarot.svg: draws nothing");
}

void CheckClick(const std::string& path) {
  const auto w = verify::ReadWav(path);
  if (!w.ok) {
    Fault("sounds/click.wav: " + w.problem);
    return;
  }
  if (w.format != 1 || w.channels != 1 || w.bits != 16 || w.sampleRate != 44100)
    Fault("sounds/click.wav: expected PCM 16-bit mono 44100 Hz");
  // One sample per frame, as the file is expected to be mono. The limits below allow roughly 5292
  // to 6615 samples.
  const double seconds = static_cast<double>(w.samples.size()) / 44100.0;
  if (seconds < 0.12 || seconds > 0.15) Fault("sounds/click.wav: lasts " + std::to_string(seconds) + " s");
  int peak = 0;
  // Widening to int first lets -32768 become 32768, which a 16-bit value can't hold.
  for (auto s : w.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  if (peak >= 32767) Fault("sounds/click.wav: clipped");
  if (peak < 3000) Fault("sounds/click.wav: almost silent");
  // The empty test must come first, since front and back need at least one sample.
  if (!w.samples.empty() && (std::abs(w.samples.front()) > 200 || std::abs(w.samples.back()) > 200))
    Fault("sounds/click.wav: does not start and end near silence");
  // A click decays: the first 30 ms carry far more energy than the last 40 ms.
  const std::size_t head = 44100 * 30 / 1000, tail = 44100 * 40 / 1000;
  // head is 1323 samples and tail 1764, so more than 3087 are needed to keep the two windows from
  // overlapping.
  if (w.samples.size() > head + tail) {
    double e0 = 0, e1 = 0;
    for (std::size_t i = 0; i < head; ++i) e0 += std::pow(w.samples[i], 2);
    for (std::size_t i = w.samples.size() - tail; i < w.samples.size(); ++i) e1 += std::pow(w.samples[i], 2);
    // These are sums of squares, so a factor of 100 means roughly ten times the amplitude. A fully
    // silent file gives 0 on both sides and passes here; the peak test above reports it.
    if (e0 < 100 * e1) Fault("sounds/click.wav: does not decay like a click");
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s ASSETS_DIR\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  CheckUi(dir + "/ui");
  CheckAdverts(dir + "/ads");
  CheckIcons(dir + "/icons");
  CheckClick(dir + "/sounds/click.wav");
  std::printf("verify_assets: %d Fault(s)\n", faults);
  // Returning the count itself would be risky: where exit statuses keep only 8 bits, 256 faults
  // would read as success.
  return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
