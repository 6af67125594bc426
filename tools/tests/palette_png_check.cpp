// Checks the palette PNG writer on a drawing like the card art: soft
// indigo-violet gradients and a glow, gold line work, antialiased rounded
// corners and a translucent band. The file must be a palette PNG that
// decoders turn back into RGBA, clear and opaque pixels must keep their
// alpha exactly, gradients must keep their local average (no bands), the
// bytes must not change between runs, and it must be far smaller than RGBA.
//
//   palette_png_check SCRATCH_DIR
#include "../art/Canvas.h"
#include "../art/PngWriter.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

namespace {

int faults = 0;

// Records a failure and carries on, so one run can report several. The count decides the exit
// status at the end of main.
void Fault(const std::string& msg) {
  std::fprintf(stderr, "FAULT: %s\n", msg.c_str());
  ++faults;
}

constexpr int kW = 480, kH = 320;
// The translucent band on the right and the line work at the bottom; the
// rest is smooth gradient.
constexpr int kBandX = 400, kLinesY = 250;

// Paints the sample in layers: opaque sky left of kBandX, then the two glows, line work and disc
// over it, and last the band on the right. On a clear canvas the band and the antialiased corners
// are the translucent parts; over an opaque background every pixel ends up opaque.
void DrawSample(cairo_t* cr) {
  cairo_new_path(cr);
  const double r = 24, pi = std::numbers::pi;
  cairo_arc(cr, r, r, r, pi, 1.5 * pi);
  cairo_arc(cr, kW - r, r, r, 1.5 * pi, 2 * pi);
  cairo_arc(cr, kW - r, kH - r, r, 0, 0.5 * pi);
  cairo_arc(cr, r, kH - r, r, 0.5 * pi, pi);
  cairo_close_path(cr);
  // The clip stays on the context after this function returns, so later drawing through the same
  // cr is also held inside the rounded outline.
  cairo_clip(cr);

  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, kH);
  cairo_pattern_add_color_stop_rgb(sky, 0, 0x0d / 255.0, 0x0a / 255.0, 0x2a / 255.0);
  cairo_pattern_add_color_stop_rgb(sky, 1, 0x3a / 255.0, 0x1d / 255.0, 0x5c / 255.0);
  cairo_set_source(cr, sky);
  cairo_rectangle(cr, 0, 0, kBandX, kH);
  cairo_fill(cr);
  // The context keeps its own reference to the source pattern, so ours can be dropped as soon as
  // drawing is done. The same holds for each pattern below.
  cairo_pattern_destroy(sky);

  cairo_pattern_t* glow = cairo_pattern_create_radial(200, 120, 0, 200, 120, 150);
  cairo_pattern_add_color_stop_rgba(glow, 0, 0.62, 0.55, 0.85, 0.6);
  cairo_pattern_add_color_stop_rgba(glow, 1, 0.62, 0.55, 0.85, 0.0);
  cairo_set_source(cr, glow);
  cairo_rectangle(cr, 0, 0, kBandX, kH);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);

  cairo_pattern_t* rose = cairo_pattern_create_radial(330, 70, 0, 330, 70, 90);
  cairo_pattern_add_color_stop_rgba(rose, 0, 0.85, 0.45, 0.62, 0.5);
  cairo_pattern_add_color_stop_rgba(rose, 1, 0.85, 0.45, 0.62, 0.0);
  cairo_set_source(cr, rose);
  cairo_rectangle(cr, 0, 0, kBandX, kH);
  cairo_fill(cr);
  cairo_pattern_destroy(rose);

  cairo_pattern_t* gold = cairo_pattern_create_linear(0, kLinesY, kBandX, kH);
  cairo_pattern_add_color_stop_rgb(gold, 0, 0.96, 0.86, 0.60);
  cairo_pattern_add_color_stop_rgb(gold, 0.5, 0.66, 0.47, 0.20);
  cairo_pattern_add_color_stop_rgb(gold, 1, 0.93, 0.78, 0.45);
  cairo_set_source(cr, gold);
  cairo_set_line_width(cr, 1.6);
  // The six curves gather in one path and are stroked once, so where they cross the gold is not
  // blended twice.
  for (int i = 0; i < 6; ++i) {
    cairo_move_to(cr, 30, kLinesY + 8 + 10 * i);
    cairo_curve_to(cr, 140, kLinesY + 20 * i - 30, 260, kLinesY + 40, kBandX - 30, kLinesY + 4 + 9 * i);
  }
  cairo_stroke(cr);
  cairo_pattern_destroy(gold);

  cairo_pattern_t* disc = cairo_pattern_create_linear(70, 60, 150, 160);
  cairo_pattern_add_color_stop_rgb(disc, 0, 0.97, 0.88, 0.62);
  cairo_pattern_add_color_stop_rgb(disc, 0.55, 0.68, 0.48, 0.20);
  cairo_pattern_add_color_stop_rgb(disc, 1, 0.92, 0.76, 0.42);
  cairo_set_source(cr, disc);
  cairo_arc(cr, 110, 110, 60, 0, 2 * std::numbers::pi);
  cairo_fill(cr);
  cairo_pattern_destroy(disc);

  cairo_pattern_t* band = cairo_pattern_create_linear(0, 0, 0, kH);
  // Alpha climbs from 0.15 to 0.85, roughly 38 to 217 in 8 bits, which makes the palette cover a
  // wide range of translucent values.
  cairo_pattern_add_color_stop_rgba(band, 0, 0.85, 0.70, 0.40, 0.15);
  cairo_pattern_add_color_stop_rgba(band, 1, 0.85, 0.70, 0.40, 0.85);
  cairo_set_source(cr, band);
  cairo_rectangle(cr, kBandX, 0, kW - kBandX, kH);
  cairo_fill(cr);
  cairo_pattern_destroy(band);
}

// A file that cannot be opened gives an empty vector, which ReadChunks then rejects as too short
// for the signature.
std::vector<unsigned char> ReadBytes(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// PNG stores integers with the high byte first. The caller must make sure that i + 3 is inside d;
// ReadChunks does so with its loop condition.
std::uint32_t Be32(const std::vector<unsigned char>& d, std::size_t i) {
  return (std::uint32_t{d[i]} << 24) | (std::uint32_t{d[i + 1]} << 16) | (std::uint32_t{d[i + 2]} << 8) | d[i + 3];
}

// The defaults describe a failed read: ok turns true when IEND is reached, and the -1 values match
// no real PNG header.
struct Chunks {
  bool ok = false;
  int colourType = -1, bitDepth = -1;
  std::size_t paletteEntries = 0;
  std::vector<unsigned char> trns;
};

// Walks the chunks after the 8-byte signature. Each has a 4-byte length, a 4-byte type, the body
// and a 4-byte CRC, so an empty chunk takes 12 bytes. Truncated data returns early with ok still
// false; the CRC is stepped over, not compared.
Chunks ReadChunks(const std::vector<unsigned char>& d) {
  Chunks c;
  static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (d.size() < 8 || !std::equal(sig, sig + 8, d.begin())) return c;
  for (std::size_t p = 8; p + 12 <= d.size();) {
    const std::uint32_t len = Be32(d, p);
    // The length comes from the file, so it is checked before the body is touched.
    if (p + 12 + len > d.size()) return c;
    const std::string type(d.begin() + static_cast<long>(p) + 4, d.begin() + static_cast<long>(p) + 8);
    const std::size_t body = p + 8;
    if (type == "IHDR" && len >= 13) {
      c.bitDepth = d[body + 8];
      c.colourType = d[body + 9];
    } else if (type == "PLTE") {
      // Entries are three bytes of RGB, so a full palette of 256 has a length of 768.
      c.paletteEntries = len / 3;
    } else if (type == "tRNS") {
      c.trns.assign(d.begin() + static_cast<long>(body), d.begin() + static_cast<long>(body + len));
    } else if (type == "IEND") {
      c.ok = true;
      break;
    }
    p += 12 + len;
  }
  return c;
}

// Takes a channel out of a cairo pixel by shifting the native-endian word: 0 is blue, 1 green, 2
// red and 3 alpha.
int Channel(std::uint32_t p, int c) { return static_cast<int>((p >> (8 * c)) & 0xff); }

// Checks one written image against the surface it came from.
void CheckImage(cairo_surface_t* source, const std::string& path, bool expectTranslucent) {
  // The chunk layout is judged first, then the decoded pixels. Faults that leave nothing to
  // compare return early; the others let the remaining checks run.
  const auto bytes = ReadBytes(path);
  const Chunks ch = ReadChunks(bytes);
  if (!ch.ok) {
    Fault(path + ": not a well-formed PNG");
    return;
  }
  if (ch.colourType != 3 || ch.bitDepth != 8) Fault(path + ": expected an 8-bit palette image");
  if (ch.paletteEntries == 0 || ch.paletteEntries > 256) Fault(path + ": palette size out of range");
  // The emptiness test must come first, as it guards trns[0]. tRNS may be shorter than the
  // palette, since PNG treats the entries past its end as opaque.
  if (ch.trns.empty() || ch.trns.size() > ch.paletteEntries || ch.trns[0] != 0)
    Fault(path + ": tRNS must exist and start with the clear entry");
  // The clear entry has alpha 0 and does not count as translucent here, so an opaque image can
  // still carry it.
  const bool anyTranslucent = std::any_of(ch.trns.begin(), ch.trns.end(), [](int a) { return a > 0 && a < 255; });
  if (anyTranslucent != expectTranslucent) Fault(path + ": translucent palette entries not as expected");

  cairo_surface_t* decoded = cairo_image_surface_create_from_png(path.c_str());
  if (cairo_surface_status(decoded) != CAIRO_STATUS_SUCCESS) {
    Fault(path + ": cairo cannot decode it");
    // cairo returns a surface object even when loading fails, so it is destroyed on this path too.
    cairo_surface_destroy(decoded);
    return;
  }
  // Pending drawing has to reach the pixel memory before it is read directly.
  cairo_surface_flush(source);
  const int w = cairo_image_surface_get_width(source), h = cairo_image_surface_get_height(source);
  if (cairo_image_surface_get_format(decoded) != CAIRO_FORMAT_ARGB32)
    Fault(path + ": decodes without an alpha channel");
  // The loops below use the source's size for both images, so a mismatch must stop here or they
  // could read outside the decoded one.
  if (cairo_image_surface_get_width(decoded) != w || cairo_image_surface_get_height(decoded) != h) {
    Fault(path + ": decoded size differs");
    cairo_surface_destroy(decoded);
    return;
  }
  auto pixel = [](cairo_surface_t* s, int x, int y) {
    // The stride counts bytes and may include padding, so the row is found with byte arithmetic
    // before the cast to 32-bit pixels.
    const unsigned char* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
    return reinterpret_cast<const std::uint32_t*>(row)[x];
  };

  long alphaChanged = 0, translucentOff = 0, wild = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const std::uint32_t a = pixel(source, x, y), b = pixel(decoded, x, y);
      const int sa = Channel(a, 3), da = Channel(b, 3);
      // Alpha 0 and 255 must survive exactly, so 255 turning into 254 counts. In between there is
      // some tolerance: 100 may become 124 but not 125.
      if ((sa == 0 || sa == 255) && da != sa) ++alphaChanged;
      if (sa > 0 && sa < 255 && std::abs(sa - da) > 24) ++translucentOff;
      for (int c = 0; c < 3; ++c)
        if (std::abs(Channel(a, c) - Channel(b, c)) > 24) ++wild;
    }
  if (alphaChanged) Fault(path + ": " + std::to_string(alphaChanged) + " clear or opaque pixels changed alpha");
  if (translucentOff) Fault(path + ": " + std::to_string(translucentOff) + " translucent pixels far off in alpha");
  if (wild) Fault(path + ": " + std::to_string(wild) + " pixels with a channel off by more than 24");

  // A band is a step the original does not have: over a few pixels the
  // average moves away from the original by more than the dither's own
  // ripple. Count 4x4 windows of smooth opaque original whose average is
  // off by over 2 levels; edges are left out, their error is masked.
  auto smoothWindow = [&](int wx, int wy) {
    // Each pixel is compared with its right and lower neighbours, so a 4x4 window reads a 5x5
    // area. That is why the loops below require wx + 5 and wy + 5 to fit.
    for (int y = wy; y < wy + 4; ++y)
      for (int x = wx; x < wx + 4; ++x) {
        if (Channel(pixel(source, x, y), 3) != 255) return false;
        for (int c = 0; c < 3; ++c) {
          const int v = Channel(pixel(source, x, y), c);
          if (std::abs(v - Channel(pixel(source, x + 1, y), c)) > 6 ||
              std::abs(v - Channel(pixel(source, x, y + 1), c)) > 6)
            return false;
        }
      }
    return true;
  };
  long windows = 0, banded = 0;
  for (int wy = 0; wy + 5 <= h; wy += 2)
    for (int wx = 0; wx + 5 <= std::min(w, kBandX); wx += 2) {
      if (!smoothWindow(wx, wy)) continue;
      ++windows;
      for (int c = 0; c < 3; ++c) {
        // The differences are summed with their signs, so dither that goes up and down cancels
        // out. Eight pixels at +5 and eight at -5 give 0, while sixteen at +3 give 48 and count as
        // a band.
        int sum = 0;
        for (int y = wy; y < wy + 4; ++y)
          for (int x = wx; x < wx + 4; ++x) sum += Channel(pixel(decoded, x, y), c) - Channel(pixel(source, x, y), c);
        // 16 pixels times 2 levels: a sum of 32 still passes. The break counts a window once even
        // if several channels are off.
        if (std::abs(sum) > 2 * 16) {
          ++banded;
          break;
        }
      }
    }
  // With no smooth window the share is set to 100, so a check that measured nothing fails and
  // there is no division by zero.
  const double share = windows ? 100.0 * static_cast<double>(banded) / static_cast<double>(windows) : 100.0;
  // Steps of 2 give 198 by 158 positions, 31284 in all, on the 480x320 sample. Too few smooth ones
  // would make the percentage mean little, so changes to DrawSample must keep enough plain
  // gradient.
  if (windows < 20000) Fault(path + ": only " + std::to_string(windows) + " smooth windows to check");
  // Plain nearest colour, without the dither, puts about 1% over here.
  if (share > 0.5) Fault(path + ": " + std::to_string(share) + "% of smooth windows are off by over 2 levels");
  std::printf("%s: %zu bytes, %zu colours, %.2f%% of %ld smooth windows off by over 2 levels\n", path.c_str(),
              bytes.size(), ch.paletteEntries, share, windows);
  cairo_surface_destroy(decoded);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s SCRATCH_DIR\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  try {
    art::EnsureDir(dir);
    art::Canvas canvas(kW, kH);
    DrawSample(canvas.Cr());
    const std::string first = dir + "/sample.png", again = dir + "/sample_again.png";
    const std::string rgba = dir + "/sample_rgba.png";
    canvas.SavePng(first, art::Canvas::Png::Palette);
    // The same surface is saved a second time under another name so that the bytes can be compared
    // below.
    canvas.SavePng(again, art::Canvas::Png::Palette);
    canvas.SavePng(rgba, art::Canvas::Png::Rgba);
    CheckImage(canvas.Surface(), first, true);
    if (ReadBytes(first) != ReadBytes(again)) Fault("two runs on the same image wrote different bytes");
    const auto paletteSize = std::filesystem::file_size(first), rgbaSize = std::filesystem::file_size(rgba);
    // Exactly half still passes: for an RGBA file of 100000 bytes the palette file may have up to
    // 50000.
    if (paletteSize * 2 > rgbaSize)
      Fault("palette file is " + std::to_string(paletteSize) + " bytes, not under half of RGBA's " +
            std::to_string(rgbaSize));

    // Fully opaque, like the adverts: still decodes with alpha, nothing
    // but the reserved entry is translucent.
    art::Canvas opaque(kW, kH);
    // This must be painted before DrawSample sets its clip, or the corners outside the rounded
    // outline would stay clear.
    cairo_set_source_rgb(opaque.Cr(), 0x0d / 255.0, 0x0a / 255.0, 0x2a / 255.0);
    cairo_paint(opaque.Cr());
    DrawSample(opaque.Cr());
    const std::string solid = dir + "/opaque.png";
    opaque.SavePng(solid, art::Canvas::Png::Palette);
    CheckImage(opaque.Surface(), solid, false);
  } catch (const std::exception& e) {
    // An exception counts as a fault, so the summary is still printed and the exit status reports
    // failure.
    Fault(e.what());
  }
  std::printf("palette_png_check: %d fault(s)\n", faults);
  return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
