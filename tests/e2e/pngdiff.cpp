// pngdiff: measures screenshots so end-to-end tests can assert what is on screen.
//
// Positions are in canvas units (the app's 1080 x 1920 canvas) and are mapped onto each screenshot
// by that screenshot's own scale, so one command reads a 450 x 800 window capture and a 1080 x 1920
// headless shot alike. Screenshots must have the canvas's 9:16 proportions.
//
//   pngdiff size IMG
//   pngdiff mean IMG [--region X Y W H] [--pixels] [--near R G B --tol T]
//       mean colour; with --near, fails unless every channel is within T of R G B; with --pixels,
//       IMG may have any shape and the region is in its own pixels (a letterbox bar, say)
//   pngdiff diff A B [--region X Y W H] [--picture] [--cell C] [--max M] [--min M] [--out DIFF.png]
//       mean absolute difference (0..255) of the region in A and in B, both brought to the coarser
//       of the two grids (or to cells of C canvas units) by area averaging. With --picture, B is an
//       asset (any size) as the app would draw it stretched over the region, and only its opaque
//       parts count. Prints "mean=... over=...%" (cells differing by more than 48). With --any-shape
//       (and no --region), A and B are whole screenshots of any one shape (a window of another
//       shape against a headless shot of the same size).
//   pngdiff match IMG --region X Y W H [--region ...] [--cell C] [--max M] [--margin D] PICTURE...
//       which picture each region shows, one line "BEST MEAN SECOND MEAN2" per region; --max bounds
//       the best difference, --margin requires the runner-up to be at least D worse
//   pngdiff runs IMG --column X --color R G B --tol T --min-length L
//       vertical runs of pixels near a colour down one column, one "Y0 Y1" line each (canvas units)
//
// Exit status: 0 measured and within bounds, 1 out of bounds (or no run found), 2 bad usage or an
// unreadable image.
#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {
constexpr double kCanvasW = 1080, kCanvasH = 1920;
constexpr double kStrongCell = 48;

[[noreturn]] void Fail(const std::string& message) {
  std::fprintf(stderr, "pngdiff: %s\n", message.c_str());
  std::exit(2);
}

struct Image {
  std::string path;
  int w = 0, h = 0;
  std::vector<unsigned char> rgba;  // w * h * 4, straight alpha
  const unsigned char* At(int x, int y) const {
    return &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4];
  }
};

// A rectangle in an image's own pixels.
struct Box {
  double x = 0, y = 0, w = 0, h = 0;
};

struct Rect {
  double x = 0, y = 0, w = kCanvasW, h = kCanvasH;
};

// Screenshots are opaque whatever their alpha says (a headless shot keeps the blend's alpha), and a
// capture in other proportions would be letterboxed, putting every canvas position off.
Image Load(const char* path, bool screenshot, bool nine_by_sixteen = true) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path)) Fail(std::string("cannot read ") + path + ": " + png.message);
  png.format = PNG_FORMAT_RGBA;
  std::vector<png_byte> bytes(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, bytes.data(), 0, nullptr))
    Fail(std::string("cannot decode ") + path + ": " + png.message);
  Image img;
  img.path = path;
  img.w = static_cast<int>(png.width);
  img.h = static_cast<int>(png.height);
  img.rgba = std::move(bytes);
  if (screenshot) {
    for (std::size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = 255;
    double aspect = static_cast<double>(img.w) / img.h;
    if (nine_by_sixteen && std::fabs(aspect / (kCanvasW / kCanvasH) - 1) > 0.01)
      Fail(std::string(path) + " is " + std::to_string(img.w) + "x" + std::to_string(img.h) +
           ", not in the canvas's 9:16 proportions");
  }
  return img;
}

void Save(const char* path, int w, int h, const std::vector<unsigned char>& rgb) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(w);
  png.height = static_cast<png_uint_32>(h);
  png.format = PNG_FORMAT_RGB;
  if (!png_image_write_to_file(&png, path, 0, rgb.data(), w * 3, nullptr)) Fail(std::string("cannot write ") + path);
}

Box OnScreenshot(const Image& img, const Rect& r) {
  const double sx = img.w / kCanvasW, sy = img.h / kCanvasH;
  return {r.x * sx, r.y * sy, r.w * sx, r.h * sy};
}
Box Whole(const Image& img) { return {0, 0, static_cast<double>(img.w), static_cast<double>(img.h)}; }

// Source pixels covering [a, b) and how much of each: area averaging weighs thin lines and text by
// what they cover instead of dropping or doubling them.
std::vector<std::pair<int, double>> Span(double a, double b, int limit) {
  std::vector<std::pair<int, double>> out;
  for (int i = std::max(0, static_cast<int>(std::floor(a))); i < limit && i < b; ++i) {
    double cover = std::min<double>(b, i + 1) - std::max<double>(a, i);
    if (cover > 1e-9) out.emplace_back(i, cover);
  }
  return out;
}

// The box resampled to gw x gh cells: mean colour (weighted by alpha) and mean alpha.
std::vector<float> Grid(const Image& img, const Box& b, int gw, int gh) {
  std::vector<float> out(static_cast<std::size_t>(gw) * static_cast<std::size_t>(gh) * 4, 0);
  // One cell a pixel, aligned: a copy (the usual case for the coarser of two screenshots).
  if (b.w == gw && b.h == gh && b.x == std::floor(b.x) && b.y == std::floor(b.y) && b.x + gw <= img.w &&
      b.y + gh <= img.h) {
    for (int j = 0; j < gh; ++j)
      for (int i = 0; i < gw; ++i) {
        const unsigned char* p = img.At(static_cast<int>(b.x) + i, static_cast<int>(b.y) + j);
        float* o = &out[(static_cast<std::size_t>(j) * static_cast<std::size_t>(gw) + static_cast<std::size_t>(i)) * 4];
        for (int c = 0; c < 4; ++c) o[c] = p[c];
      }
    return out;
  }
  std::vector<std::vector<std::pair<int, double>>> cols(static_cast<std::size_t>(gw));
  for (int i = 0; i < gw; ++i)
    cols[static_cast<std::size_t>(i)] = Span(b.x + b.w * i / gw, b.x + b.w * (i + 1) / gw, img.w);
  for (int j = 0; j < gh; ++j) {
    auto rows = Span(b.y + b.h * j / gh, b.y + b.h * (j + 1) / gh, img.h);
    for (int i = 0; i < gw; ++i) {
      double acc[3] = {0, 0, 0}, alpha = 0, area = 0;
      for (auto [y, wy] : rows)
        for (auto [x, wx] : cols[static_cast<std::size_t>(i)]) {
          const unsigned char* p = img.At(x, y);
          double w = wx * wy, a = p[3] / 255.0;
          for (int c = 0; c < 3; ++c) acc[c] += p[c] * w * a;
          alpha += w * a;
          area += w;
        }
      float* o = &out[(static_cast<std::size_t>(j) * static_cast<std::size_t>(gw) + static_cast<std::size_t>(i)) * 4];
      for (int c = 0; c < 3; ++c) o[c] = alpha > 0 ? static_cast<float>(acc[c] / alpha) : 0.0f;
      o[3] = area > 0 ? static_cast<float>(255 * alpha / area) : 0.0f;
    }
  }
  return out;
}

double Number(const char* s, const char* what) {
  char* end = nullptr;
  double v = std::strtod(s, &end);
  if (end == s || *end) Fail(std::string(what) + " takes a number, not '" + s + "'");
  return v;
}

struct Options {
  std::optional<Rect> region;  // the last --region; match takes them all
  std::vector<Rect> regions;
  std::optional<double> max, min, tol, column, minLength, cell, margin;
  std::optional<std::array<double, 3>> near, color;
  bool picture = false, pixels = false, anyShape = false;
  const char* out = nullptr;
  std::vector<const char*> rest;  // arguments that are not options (match's pictures)
};

Options ParseOptions(int argc, char** argv, int from) {
  Options o;
  auto need = [&](int i, int n) {
    if (i + n >= argc) Fail(std::string(argv[i]) + " needs " + std::to_string(n) + " value(s)");
  };
  for (int i = from; i < argc; ++i) {
    std::string k = argv[i];
    if (k == "--region") {
      need(i, 4);
      Rect r{Number(argv[i + 1], "--region"), Number(argv[i + 2], "--region"), Number(argv[i + 3], "--region"),
             Number(argv[i + 4], "--region")};
      if (r.w <= 0 || r.h <= 0 || r.x < 0 || r.y < 0)
        Fail("--region takes X Y W H with X, Y at least 0 and W, H above 0");
      o.region = r;
      o.regions.push_back(r);
      i += 4;
    } else if (k == "--near" || k == "--color") {
      need(i, 3);
      std::array<double, 3> c{Number(argv[i + 1], argv[i]), Number(argv[i + 2], argv[i]), Number(argv[i + 3], argv[i])};
      (k == "--near" ? o.near : o.color) = c;
      i += 3;
    } else if (k == "--max" || k == "--min" || k == "--tol" || k == "--column" || k == "--min-length" ||
               k == "--cell" || k == "--margin") {
      need(i, 1);
      double v = Number(argv[i + 1], argv[i]);
      if (k == "--max")
        o.max = v;
      else if (k == "--min")
        o.min = v;
      else if (k == "--tol")
        o.tol = v;
      else if (k == "--column")
        o.column = v;
      else if (k == "--min-length")
        o.minLength = v;
      else if (k == "--cell") {
        if (v <= 0) Fail("--cell takes a positive size");
        o.cell = v;
      } else
        o.margin = v;
      ++i;
    } else if (k == "--picture") {
      o.picture = true;
    } else if (k == "--pixels") {
      o.pixels = true;
    } else if (k == "--any-shape") {
      o.anyShape = true;
    } else if (k == "--out") {
      need(i, 1);
      o.out = argv[++i];
    } else if (k.rfind("--", 0) == 0) {
      Fail("unknown option " + k);
    } else {
      o.rest.push_back(argv[i]);
    }
  }
  if (!o.pixels)
    for (const Rect& r : o.regions)
      if (r.x + r.w > kCanvasW + 1e-6 || r.y + r.h > kCanvasH + 1e-6)
        Fail("--region must lie inside the 1080 x 1920 canvas");
  return o;
}

struct Difference {
  double mean = 0, overPct = 0;
  int gw = 0, gh = 0;
  std::vector<unsigned char> picture;  // per cell, for --out
};

// The comparison grid for box ba of a and box bb of b: the coarser of the two, so that the finer
// image is averaged down and the coarser one is never invented up; or cells of a set canvas size.
std::pair<int, int> GridSize(const Box& ba, const Box& bb, std::optional<double> cell, const Rect& r) {
  if (cell)
    return {std::max(1, static_cast<int>(std::lround(r.w / *cell))),
            std::max(1, static_cast<int>(std::lround(r.h / *cell)))};
  return {std::max(1, static_cast<int>(std::lround(std::min(ba.w, bb.w)))),
          std::max(1, static_cast<int>(std::lround(std::min(ba.h, bb.h))))};
}

// Cell by cell on two grids of the same size. Cells where b is not opaque (a picture's transparent
// corners) do not count.
Difference Compare(const std::vector<float>& ga, const std::vector<float>& gb, int gw, int gh,
                   const std::string& bName) {
  Difference d;
  d.gw = gw;
  d.gh = gh;
  std::size_t cells = static_cast<std::size_t>(gw) * static_cast<std::size_t>(gh), counted = 0, over = 0;
  double total = 0;
  d.picture.assign(cells * 3, 0);
  for (std::size_t i = 0; i < cells; ++i) {
    if (gb[i * 4 + 3] < 250) continue;
    double v = 0;
    for (std::size_t c = 0; c < 3; ++c) v += static_cast<double>(std::fabs(ga[i * 4 + c] - gb[i * 4 + c]));
    v /= 3;
    total += v;
    ++counted;
    if (v > kStrongCell) ++over;
    d.picture[i * 3] = d.picture[i * 3 + 1] = d.picture[i * 3 + 2] = static_cast<unsigned char>(std::min(255.0, v * 4));
  }
  if (counted == 0) Fail("nothing opaque to compare in " + bName);
  d.mean = total / static_cast<double>(counted);
  d.overPct = 100.0 * static_cast<double>(over) / static_cast<double>(counted);
  return d;
}

Difference Compare(const Image& a, const Box& ba, const Image& b, const Box& bb, std::optional<double> cell,
                   const Rect& r) {
  auto [gw, gh] = GridSize(ba, bb, cell, r);
  return Compare(Grid(a, ba, gw, gh), Grid(b, bb, gw, gh), gw, gh, b.path);
}

int Mean(const char* path, const Options& o) {
  Image img = Load(path, !o.pixels);
  Box box = OnScreenshot(img, o.region.value_or(Rect{}));
  if (o.pixels) {
    box = o.region ? Box{o.region->x, o.region->y, o.region->w, o.region->h} : Whole(img);
    if (box.x + box.w > img.w || box.y + box.h > img.h) Fail("--region leaves the image");
  }
  const auto grid = Grid(img, box, 1, 1);
  const double cell[3] = {grid[0], grid[1], grid[2]};
  std::printf("%.1f %.1f %.1f\n", cell[0], cell[1], cell[2]);
  if (!o.near) return 0;
  if (!o.tol) Fail("--near needs --tol");
  for (std::size_t c = 0; c < 3; ++c)
    if (std::fabs(cell[c] - (*o.near)[c]) > *o.tol) {
      std::fprintf(stderr, "pngdiff: mean colour %.1f %.1f %.1f of %s is not within %.1f of %.0f %.0f %.0f\n", cell[0],
                   cell[1], cell[2], path, *o.tol, (*o.near)[0], (*o.near)[1], (*o.near)[2]);
      return 1;
    }
  return 0;
}

int Diff(const char* pathA, const char* pathB, const Options& o) {
  if (o.anyShape && (o.region || o.picture)) Fail("--any-shape compares whole screenshots: no --region or --picture");
  Image a = Load(pathA, true, !o.anyShape), b = Load(pathB, !o.picture, !o.anyShape);
  if (o.anyShape && std::fabs(static_cast<double>(a.w) * b.h / (static_cast<double>(a.h) * b.w) - 1) > 0.01)
    Fail(std::string(pathA) + " and " + pathB + " have different shapes");
  Rect r = o.region.value_or(Rect{});
  Difference d = Compare(a, OnScreenshot(a, r), b, o.picture ? Whole(b) : OnScreenshot(b, r), o.cell, r);
  std::printf("mean=%.2f over=%.2f%%\n", d.mean, d.overPct);
  if (o.out) Save(o.out, d.gw, d.gh, d.picture);
  bool ok = true;
  if (o.max && d.mean > *o.max) {
    std::fprintf(stderr, "pngdiff: %s and %s differ by %.2f on average, more than %.2f\n", pathA, pathB, d.mean,
                 *o.max);
    ok = false;
  }
  if (o.min && d.mean < *o.min) {
    std::fprintf(stderr, "pngdiff: %s and %s differ by only %.2f on average, less than %.2f\n", pathA, pathB, d.mean,
                 *o.min);
    ok = false;
  }
  return ok ? 0 : 1;
}

int Match(const char* path, const Options& o) {
  if (o.regions.empty()) Fail("match needs --region");
  if (o.rest.size() < 2) Fail("match needs at least two pictures to choose between");
  Image shot = Load(path, true);
  std::vector<Image> pictures;
  for (const char* p : o.rest) pictures.push_back(Load(p, false));
  // Places of one size share a grid size, so each picture is resampled once, not once a place.
  std::vector<std::map<std::pair<int, int>, std::vector<float>>> resampled(pictures.size());
  bool ok = true;
  for (const Rect& r : o.regions) {
    Box where = OnScreenshot(shot, r);
    std::vector<std::pair<double, const char*>> scores;
    std::map<std::pair<int, int>, std::vector<float>> shotGrids;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      auto size = GridSize(where, Whole(pictures[i]), o.cell, r);
      auto& grid = resampled[i][size];
      if (grid.empty()) grid = Grid(pictures[i], Whole(pictures[i]), size.first, size.second);
      auto& here = shotGrids[size];
      if (here.empty()) here = Grid(shot, where, size.first, size.second);
      scores.emplace_back(Compare(here, grid, size.first, size.second, pictures[i].path).mean, o.rest[i]);
    }
    std::sort(scores.begin(), scores.end());
    std::printf("%s %.2f %s %.2f\n", scores[0].second, scores[0].first, scores[1].second, scores[1].first);
    if (o.max && scores[0].first > *o.max) {
      std::fprintf(stderr,
                   "pngdiff: no picture matches %s at %.0f,%.0f: the nearest, %s, differs by %.2f (more than %.2f)\n",
                   path, r.x, r.y, scores[0].second, scores[0].first, *o.max);
      ok = false;
    }
    if (o.margin && scores[1].first - scores[0].first < *o.margin) {
      std::fprintf(stderr, "pngdiff: %s is ambiguous at %.0f,%.0f: %s %.2f and %s %.2f are closer than %.2f\n", path,
                   r.x, r.y, scores[0].second, scores[0].first, scores[1].second, scores[1].first, *o.margin);
      ok = false;
    }
  }
  return ok ? 0 : 1;
}

int Runs(const char* path, const Options& o) {
  if (!o.column || !o.color || !o.tol || !o.minLength) Fail("runs needs --column, --color, --tol and --min-length");
  Image img = Load(path, true);
  const double sx = img.w / kCanvasW, sy = img.h / kCanvasH;
  int x = std::clamp(static_cast<int>(*o.column * sx), 0, img.w - 1);
  auto near = [&](int y) {
    const unsigned char* p = img.At(x, y);
    for (std::size_t c = 0; c < 3; ++c)
      if (std::fabs(p[c] - (*o.color)[c]) > *o.tol) return false;
    return true;
  };
  int found = 0;
  for (int y = 0; y < img.h;) {
    if (!near(y)) {
      ++y;
      continue;
    }
    int start = y;
    while (y < img.h && near(y)) ++y;
    double y0 = start / sy, y1 = y / sy;
    if (y1 - y0 >= *o.minLength) {
      std::printf("%.0f %.0f\n", y0, y1);
      ++found;
    }
  }
  return found > 0 ? 0 : 1;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: pngdiff size|mean|diff|match|runs IMG ... (see the header of pngdiff.cpp)\n");
    return 2;
  }
  std::string cmd = argv[1];
  if (cmd == "size") {
    Image img = Load(argv[2], false);
    std::printf("%d %d\n", img.w, img.h);
    return 0;
  }
  // Only match takes a list; a stray word elsewhere is a typo that would otherwise be ignored.
  auto plain = [&](int from) {
    Options o = ParseOptions(argc, argv, from);
    if (!o.rest.empty()) Fail(std::string("unexpected argument ") + o.rest.front());
    if (o.regions.size() > 1) Fail("only match takes more than one --region");
    return o;
  };
  if (cmd == "mean") return Mean(argv[2], plain(3));
  if (cmd == "diff") {
    if (argc < 4) Fail("diff needs two images");
    return Diff(argv[2], argv[3], plain(4));
  }
  if (cmd == "match") return Match(argv[2], ParseOptions(argc, argv, 3));
  if (cmd == "runs") return Runs(argv[2], plain(3));
  Fail("unknown command " + cmd);
}
