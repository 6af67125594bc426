#include "Quantizer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace art {
namespace {

// Work happens in premultiplied RGBA, the space the pixels are blended in,
// so an error on a faint edge pixel counts as little as it shows.
constexpr std::size_t kChannels = 4;  // r, g, b, a
// Green carries most of the perceived lightness, blue the least; alpha is
// weighted like a colour because it moves every channel at once.
constexpr double kWeight[kChannels] = {1.0, 1.2, 0.8, 1.0};

// A pixel whose largest step to a neighbour is at most this is part of a
// smooth area: there a wrong shade shows as a band, so it weighs fully when
// choosing the palette and gets dithered. Steeper pixels sit on edges and
// line work, where neighbours mask small errors.
constexpr int kSmoothStep = 6;
// How fast a pixel's say in the palette falls off above that, and the floor
// that keeps thin lines and small sparkles represented.
constexpr double kMaskingStep = 4.0;
constexpr double kEdgeFloor = 0.02;
// Colour weights are damped so that the gold and the small glows still win
// entries against the purple background, which covers most of every image.
constexpr double kCountExponent = 0.5;
constexpr int kRefinePasses = 4;

// Smooth areas are dithered from a lightly blurred copy: gradients drawn in
// 8 bits carry one-level steps in each channel at different places, which
// would otherwise turn into needless pattern changes. The range limit keeps
// the blur from crossing into a neighbouring shape.
constexpr std::size_t kBlurRadius = 3;
constexpr int kBlurRange = 6;
// Where a gradient changes by at most kStripFlat over a strip of kStripRows
// rows, the whole strip is dithered from its mean colour, so its rows repeat
// every two lines and deflate stores most of them as long matches. This is
// what keeps dithering affordable; steeper areas use each row's own colour.
constexpr std::size_t kStripRows = 4;
constexpr double kStripFlat = 1.0;
// 2x2 ordered dither: the finest pattern, so the least visible one.
constexpr int kThreshold[2][2] = {{0, 2}, {3, 1}};
// Share of each candidate's error carried into the next one; below 1 keeps
// the mix to close neighbours of the target, so no coarse texture appears.
constexpr double kMixError = 0.75;
// On edges a neighbour's entry is reused when it is this close (per unit of
// local contrast, up to a cap): the line stays where it was, and deflate
// gets longer repeats.
constexpr double kReuseShare = 0.2;
constexpr double kReuseCap = 6.0;

using Vec = std::array<double, kChannels>;

Vec Unpack(std::uint32_t p) {
  return {double((p >> 16) & 0xff), double((p >> 8) & 0xff), double(p & 0xff), double(p >> 24)};
}

double Distance(const Vec& a, const Vec& b) {
  double d = 0;
  for (std::size_t c = 0; c < kChannels; ++c) d += kWeight[c] * (a[c] - b[c]) * (a[c] - b[c]);
  return d;
}

double LargestChannelError(const Vec& a, const Vec& b) {
  double m = 0;
  for (std::size_t c = 0; c < kChannels; ++c) m = std::max(m, std::fabs(a[c] - b[c]));
  return m;
}

struct Colour {
  std::uint32_t argb;  // cairo word, kept as the sort key
  double weight;       // damped sum of the pixels' visibility
  Vec v;
};

struct Sums {
  double n = 0;
  Vec s{}, q{};
  void Add(const Colour& c) {
    n += c.weight;
    for (std::size_t k = 0; k < kChannels; ++k) {
      s[k] += c.weight * c.v[k];
      q[k] += c.weight * c.v[k] * c.v[k];
    }
  }
  double Error() const {
    if (n <= 0) return 0;
    double e = 0;
    for (std::size_t k = 0; k < kChannels; ++k) e += kWeight[k] * (q[k] - s[k] * s[k] / n);
    return std::max(0.0, e);
  }
  Vec Mean() const {
    Vec m{};
    for (std::size_t k = 0; k < kChannels; ++k) m[k] = s[k] / n;
    return m;
  }
};

// A run of colours of one kind (opaque or translucent) that becomes one
// palette entry unless it is split further.
struct Box {
  std::size_t begin, end;
  bool translucent;
  double error;  // weighted squared distances to the box mean
};

Sums SumsOf(const std::vector<Colour>& colours, std::size_t begin, std::size_t end) {
  Sums s;
  for (std::size_t i = begin; i < end; ++i) s.Add(colours[i]);
  return s;
}

// Splits the box across its widest channel where the two halves together
// keep the least error.
bool Split(std::vector<Colour>& colours, const Box& box, Box& lo, Box& hi) {
  if (box.end - box.begin < 2) return false;
  const Sums all = SumsOf(colours, box.begin, box.end);
  std::size_t axis = 0;
  double widest = -1;
  for (std::size_t k = 0; k < kChannels; ++k) {
    const double spread = kWeight[k] * (all.q[k] - all.s[k] * all.s[k] / all.n);
    if (spread > widest) {
      widest = spread;
      axis = k;
    }
  }
  const auto first = colours.begin() + static_cast<std::ptrdiff_t>(box.begin);
  const auto last = colours.begin() + static_cast<std::ptrdiff_t>(box.end);
  std::sort(first, last, [axis](const Colour& a, const Colour& b) {
    return a.v[axis] != b.v[axis] ? a.v[axis] < b.v[axis] : a.argb < b.argb;
  });
  Sums left;
  double best = -1;
  std::size_t cut = 0;
  for (std::size_t i = box.begin; i + 1 < box.end; ++i) {
    left.Add(colours[i]);
    if (colours[i].v[axis] == colours[i + 1].v[axis]) continue;
    Sums right;
    right.n = all.n - left.n;
    for (std::size_t k = 0; k < kChannels; ++k) {
      right.s[k] = all.s[k] - left.s[k];
      right.q[k] = all.q[k] - left.q[k];
    }
    const double e = left.Error() + right.Error();
    if (best < 0 || e < best) {
      best = e;
      cut = i + 1;
    }
  }
  if (best < 0) return false;
  lo = {box.begin, cut, box.translucent, SumsOf(colours, box.begin, cut).Error()};
  hi = {cut, box.end, box.translucent, SumsOf(colours, cut, box.end).Error()};
  return true;
}

int Premultiply(int alpha, int colour) {
  const int t = alpha * colour + 0x80;
  return (t + (t >> 8)) >> 8;
}

struct Entry {
  std::array<std::uint8_t, 4> rgba;  // straight
  Vec pm;                            // as decoded and premultiplied
};

Entry MakeEntry(const Vec& mean, bool translucent) {
  Entry e{};
  const int a = translucent ? std::clamp(static_cast<int>(std::lround(mean[3])), 1, 254) : 255;
  for (std::size_t k = 0; k < 3; ++k)
    e.rgba[k] = static_cast<std::uint8_t>(std::clamp(std::lround(mean[k] * 255.0 / a), 0L, 255L));
  e.rgba[3] = static_cast<std::uint8_t>(a);
  const auto p = Premultiplied(e.rgba);
  for (std::size_t k = 0; k < kChannels; ++k) e.pm[k] = p[k];
  return e;
}

// Nearest palette entry of the right kind, remembering recent answers:
// neighbouring pixels mostly ask the same question, and the exhaustive
// search would dominate the run time.
class Nearest {
 public:
  Nearest(const std::vector<Entry>& pal, int opaqueFirst)
      : pal_(pal), opaqueFirst_(opaqueFirst), keys_(kSize, 0), values_(kSize, 0) {}

  int Find(const Vec& want, bool translucent) {
    std::uint32_t key = 0;
    Vec rounded{};
    for (std::size_t k = 0; k < kChannels; ++k) {
      rounded[k] = std::round(want[k]);
      key = (key << 8) | static_cast<std::uint32_t>(rounded[k]);
    }
    // The key ends in the alpha byte, never 0 here, so 0 marks an empty slot.
    const std::uint32_t slot = (key * 2654435761u) >> (32 - kBits);
    if (keys_[slot] == key) return values_[slot];
    const int first = translucent ? 1 : opaqueFirst_;
    const int last = translucent ? opaqueFirst_ : static_cast<int>(pal_.size());
    int best = first;
    double bestD = Distance(pal_[static_cast<std::size_t>(first)].pm, rounded);
    for (int i = first + 1; i < last; ++i) {
      const double d = Distance(pal_[static_cast<std::size_t>(i)].pm, rounded);
      if (d < bestD) {
        bestD = d;
        best = i;
      }
    }
    keys_[slot] = key;
    values_[slot] = static_cast<std::uint8_t>(best);
    return best;
  }

 private:
  static constexpr int kBits = 16;
  static constexpr std::size_t kSize = std::size_t{1} << kBits;
  const std::vector<Entry>& pal_;
  int opaqueFirst_;
  std::vector<std::uint32_t> keys_;
  std::vector<std::uint8_t> values_;
};

// The four entries that together approximate an opaque colour, as in
// Knoll's pattern dithering: each next candidate is the nearest entry to the
// target pushed by the error so far. Targets are rounded to a quarter level,
// finer than any visible step, so that answers can be remembered.
class MixCache {
 public:
  MixCache(const std::vector<Entry>& pal, Nearest& nearest)
      : pal_(pal), nearest_(nearest), keys_(kSize, 0), mixes_(kSize) {}

  const std::array<std::uint8_t, 4>& Find(const Vec& target) {
    Vec goal{0, 0, 0, 255};
    std::uint32_t key = 1;  // a set top bit marks a filled slot
    for (std::size_t c = 0; c < 3; ++c) {
      const long q = std::lround(std::clamp(target[c], 0.0, 255.0) * 4);
      goal[c] = static_cast<double>(q) / 4.0;
      key = (key << 10) | static_cast<std::uint32_t>(q);
    }
    const std::uint32_t slot = (key * 2654435761u) >> (32 - kBits);
    if (keys_[slot] == key) return mixes_[slot];
    std::array<std::uint8_t, 4> mix{};
    Vec err{};
    for (std::uint8_t& m : mix) {
      Vec attempt = goal;
      for (std::size_t c = 0; c < 3; ++c) attempt[c] = std::clamp(goal[c] + err[c] * kMixError, 0.0, 255.0);
      m = static_cast<std::uint8_t>(nearest_.Find(attempt, false));
      for (std::size_t c = 0; c < 3; ++c) err[c] += goal[c] - pal_[m].pm[c];
    }
    std::sort(mix.begin(), mix.end());  // opaque entries are stored darkest first
    keys_[slot] = key;
    mixes_[slot] = mix;
    return mixes_[slot];
  }

 private:
  static constexpr int kBits = 16;
  static constexpr std::size_t kSize = std::size_t{1} << kBits;
  const std::vector<Entry>& pal_;
  Nearest& nearest_;
  std::vector<std::uint32_t> keys_;
  std::vector<std::array<std::uint8_t, 4>> mixes_;
};

class Image {
 public:
  Image(const std::uint32_t* argb, int width, int height, std::size_t strideWords)
      : argb_(argb), w_(static_cast<std::size_t>(width)), h_(static_cast<std::size_t>(height)), stride_(strideWords) {}
  std::size_t W() const { return w_; }
  std::size_t H() const { return h_; }
  std::uint32_t At(std::size_t x, std::size_t y) const { return argb_[y * stride_ + x]; }

  // Largest channel step from a pixel to its four neighbours.
  int Activity(std::size_t x, std::size_t y) const {
    const std::uint32_t p = At(x, y);
    int most = 0;
    auto against = [&](std::uint32_t q) {
      for (int s = 0; s < 32; s += 8) most = std::max(most, std::abs(int((p >> s) & 0xff) - int((q >> s) & 0xff)));
    };
    if (x > 0) against(At(x - 1, y));
    if (x + 1 < w_) against(At(x + 1, y));
    if (y > 0) against(At(x, y - 1));
    if (y + 1 < h_) against(At(x, y + 1));
    return most;
  }

 private:
  const std::uint32_t* argb_;
  std::size_t w_, h_, stride_;
};

double Visibility(int activity) {
  if (activity <= kSmoothStep) return 1.0;
  const double t = (activity - kSmoothStep) / kMaskingStep;
  return kEdgeFloor + (1 - kEdgeFloor) / (1 + t * t);
}

// Distinct non-clear colours with their weights, opaque ones first.
std::vector<Colour> Histogram(const Image& img, const std::vector<int>& activity) {
  std::vector<std::pair<std::uint32_t, double>> seen;
  seen.reserve(img.W() * img.H());
  for (std::size_t y = 0; y < img.H(); ++y)
    for (std::size_t x = 0; x < img.W(); ++x)
      if ((img.At(x, y) >> 24) != 0) seen.emplace_back(img.At(x, y), Visibility(activity[y * img.W() + x]));
  std::sort(seen.begin(), seen.end(), [](const auto& a, const auto& b) {
    const bool ao = (a.first >> 24) == 255, bo = (b.first >> 24) == 255;
    return ao != bo ? ao : a < b;
  });
  std::vector<Colour> colours;
  for (std::size_t i = 0; i < seen.size();) {
    double weight = 0;
    std::size_t j = i;
    for (; j < seen.size() && seen[j].first == seen[i].first; ++j) weight += seen[j].second;
    colours.push_back({seen[i].first, std::pow(weight, kCountExponent), Unpack(seen[i].first)});
    i = j;
  }
  return colours;
}

// Median cut, always splitting the box with the most error, then a few
// k-means passes that move each entry to the centre of the colours choosing
// it. Opaque and translucent colours start in separate boxes and never mix,
// so opaque pixels always map to entries with alpha exactly 255. Returns the
// means, translucent ones first, and how many are translucent.
std::pair<std::vector<Vec>, std::size_t> ChooseColours(std::vector<Colour>& colours, std::size_t budget) {
  const std::size_t opaqueEnd = static_cast<std::size_t>(
      std::find_if(colours.begin(), colours.end(), [](const Colour& c) { return (c.argb >> 24) != 255; }) -
      colours.begin());
  std::vector<Box> boxes;
  if (opaqueEnd > 0) boxes.push_back({0, opaqueEnd, false, SumsOf(colours, 0, opaqueEnd).Error()});
  if (opaqueEnd < colours.size())
    boxes.push_back({opaqueEnd, colours.size(), true, SumsOf(colours, opaqueEnd, colours.size()).Error()});
  std::vector<bool> stuck(boxes.size(), false);
  while (boxes.size() < budget) {
    std::size_t pick = boxes.size();
    for (std::size_t i = 0; i < boxes.size(); ++i)
      if (!stuck[i] && boxes[i].error > 0 && (pick == boxes.size() || boxes[i].error > boxes[pick].error)) pick = i;
    if (pick == boxes.size()) break;
    Box lo{}, hi{};
    if (!Split(colours, boxes[pick], lo, hi)) {
      stuck[pick] = true;
      continue;
    }
    boxes[pick] = lo;
    boxes.push_back(hi);
    stuck.push_back(false);
  }
  std::stable_sort(boxes.begin(), boxes.end(),
                   [](const Box& a, const Box& b) { return a.translucent && !b.translucent; });
  const std::size_t translucent =
      static_cast<std::size_t>(std::count_if(boxes.begin(), boxes.end(), [](const Box& b) { return b.translucent; }));
  std::vector<Vec> means;
  for (const Box& b : boxes) means.push_back(SumsOf(colours, b.begin, b.end).Mean());

  // Each colour starts from its current entry and visits the others
  // nearest first; the triangle inequality ends the search once no later
  // entry can be closer, which prunes almost all of it.
  std::vector<std::size_t> owner(colours.size());
  for (std::size_t b = 0; b < boxes.size(); ++b)
    for (std::size_t i = boxes[b].begin; i < boxes[b].end; ++i) owner[i] = b;
  const std::size_t n = means.size();
  std::vector<std::vector<std::pair<double, std::size_t>>> around(n);
  for (int pass = 0; pass < kRefinePasses; ++pass) {
    for (std::size_t i = 0; i < n; ++i) {
      const bool kind = i < translucent;
      around[i].clear();
      for (std::size_t j = 0; j < n; ++j)
        if (j != i && (j < translucent) == kind) around[i].emplace_back(std::sqrt(Distance(means[i], means[j])), j);
      std::sort(around[i].begin(), around[i].end());
    }
    std::vector<Sums> acc(n);
    for (std::size_t ci = 0; ci < colours.size(); ++ci) {
      const Colour& c = colours[ci];
      const std::size_t start = owner[ci];
      const double toStart = std::sqrt(Distance(means[start], c.v));
      std::size_t best = start;
      double bestD = toStart;
      for (const auto& [apart, i] : around[start]) {
        if (apart >= toStart + bestD) break;  // then |c - i| >= bestD
        const double d = std::sqrt(Distance(means[i], c.v));
        if (d < bestD) {
          bestD = d;
          best = i;
        }
      }
      owner[ci] = best;
      acc[best].Add(c);
    }
    for (std::size_t i = 0; i < n; ++i)
      if (acc[i].n > 0) means[i] = acc[i].Mean();
  }
  return {means, translucent};
}

}  // namespace

std::array<int, 4> Premultiplied(const std::array<std::uint8_t, 4>& c) {
  const int a = c[3];
  return {Premultiply(a, c[0]), Premultiply(a, c[1]), Premultiply(a, c[2]), a};
}

IndexedImage Quantize(const std::uint32_t* argb, int width, int height, std::size_t strideWords, int maxColours) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("quantize: empty image");
  if (maxColours < 3 || maxColours > 256) throw std::invalid_argument("quantize: 3..256 colours");
  const Image img(argb, width, height, strideWords);
  const std::size_t W = img.W(), H = img.H();

  std::vector<int> activity(W * H);
  for (std::size_t y = 0; y < H; ++y)
    for (std::size_t x = 0; x < W; ++x) activity[y * W + x] = img.Activity(x, y);

  // Palette: clear, translucent entries by alpha, opaque ones by lightness.
  std::vector<Colour> colours = Histogram(img, activity);
  const auto [means, translucentCount] = ChooseColours(colours, static_cast<std::size_t>(maxColours) - 1);
  std::vector<Entry> pal{{{0, 0, 0, 0}, {0, 0, 0, 0}}}, opaque;
  for (std::size_t i = 0; i < means.size(); ++i)
    (i < translucentCount ? pal : opaque).push_back(MakeEntry(means[i], i < translucentCount));
  auto key = [](const Entry& e) {
    return (std::uint32_t{e.rgba[3]} << 24) | (std::uint32_t{e.rgba[0]} << 16) | (std::uint32_t{e.rgba[1]} << 8) |
           e.rgba[2];
  };
  auto lightness = [](const Entry& e) { return 299 * e.rgba[0] + 587 * e.rgba[1] + 114 * e.rgba[2]; };
  std::sort(pal.begin() + 1, pal.end(), [&](const Entry& a, const Entry& b) { return key(a) < key(b); });
  std::sort(opaque.begin(), opaque.end(), [&](const Entry& a, const Entry& b) {
    return lightness(a) != lightness(b) ? lightness(a) < lightness(b) : key(a) < key(b);
  });
  const int opaqueFirst = static_cast<int>(pal.size());
  pal.insert(pal.end(), opaque.begin(), opaque.end());
  Nearest nearest(pal, opaqueFirst);

  // Smooth opaque pixels and their blurred colour (see kBlurRadius).
  std::vector<char> smooth(W * H, 0);
  for (std::size_t y = 0; y < H; ++y)
    for (std::size_t x = 0; x < W; ++x)
      smooth[y * W + x] = activity[y * W + x] <= kSmoothStep && (img.At(x, y) >> 24) == 255;
  // Done as a horizontal then a vertical pass, each taking only
  // neighbours close in colour to the centre pixel.
  auto close = [](std::uint32_t p, std::uint32_t q) {
    if ((q >> 24) != 255) return false;
    for (int s = 0; s < 24; s += 8)
      if (std::abs(int((p >> s) & 0xff) - int((q >> s) & 0xff)) > kBlurRange) return false;
    return true;
  };
  std::vector<std::array<float, 3>> across(W * H);
  for (std::size_t y = 0; y < H; ++y)
    for (std::size_t x = 0; x < W; ++x) {
      const std::uint32_t p = img.At(x, y);
      const std::size_t x0 = x >= kBlurRadius ? x - kBlurRadius : 0, x1 = std::min(W - 1, x + kBlurRadius);
      int sum[3] = {0, 0, 0}, n = 0;
      for (std::size_t xx = x0; xx <= x1; ++xx) {
        const std::uint32_t q = img.At(xx, y);
        if (xx != x && !close(p, q)) continue;
        for (std::size_t c = 0; c < 3; ++c) sum[c] += int((q >> (16 - 8 * c)) & 0xff);
        ++n;
      }
      for (std::size_t c = 0; c < 3; ++c) across[y * W + x][c] = float(sum[c]) / float(n);
    }
  std::vector<Vec> blurred(W * H);
  for (std::size_t y = 0; y < H; ++y)
    for (std::size_t x = 0; x < W; ++x) {
      const std::uint32_t p = img.At(x, y);
      if (!smooth[y * W + x]) {
        blurred[y * W + x] = Unpack(p);
        continue;
      }
      const std::size_t y0 = y >= kBlurRadius ? y - kBlurRadius : 0, y1 = std::min(H - 1, y + kBlurRadius);
      double sum[3] = {0, 0, 0};
      int n = 0;
      for (std::size_t yy = y0; yy <= y1; ++yy) {
        if (yy != y && !close(p, img.At(x, yy))) continue;
        for (std::size_t c = 0; c < 3; ++c) sum[c] += static_cast<double>(across[yy * W + x][c]);
        ++n;
      }
      blurred[y * W + x] = {sum[0] / n, sum[1] / n, sum[2] / n, 255.0};
    }

  MixCache mixes(pal, nearest);
  IndexedImage out;
  out.width = width;
  out.height = height;
  out.indices.assign(W * H, 0);
  for (std::size_t y = 0; y < H; ++y) {
    const std::size_t stripTop = y / kStripRows * kStripRows, stripEnd = std::min(H, stripTop + kStripRows);
    for (std::size_t x = 0; x < W; ++x) {
      const std::uint32_t p = img.At(x, y);
      if ((p >> 24) == 0) continue;  // entry 0, exactly clear
      std::uint8_t& slot = out.indices[y * W + x];
      if (smooth[y * W + x]) {
        // Ordered dither: four nearby entries whose mean approximates
        // the target, darkest first, picked by the threshold matrix.
        Vec goal{}, lo{255, 255, 255, 0}, hi{};
        int n = 0;
        for (std::size_t yy = stripTop; yy < stripEnd; ++yy) {
          if (!smooth[yy * W + x]) continue;
          for (std::size_t c = 0; c < 3; ++c) {
            goal[c] += blurred[yy * W + x][c];
            lo[c] = std::min(lo[c], blurred[yy * W + x][c]);
            hi[c] = std::max(hi[c], blurred[yy * W + x][c]);
          }
          ++n;
        }
        double spread = 0;
        for (std::size_t c = 0; c < 3; ++c) spread = std::max(spread, hi[c] - lo[c]);
        for (std::size_t c = 0; c < 3; ++c) goal[c] = spread <= kStripFlat ? goal[c] / n : blurred[y * W + x][c];
        const std::array<std::uint8_t, 4>& mix = mixes.Find(goal);
        slot = mix[static_cast<std::size_t>(kThreshold[y % 2][x % 2])];
        continue;
      }
      const Vec goal = Unpack(p);
      const bool translucent = (p >> 24) != 255;
      int pick = nearest.Find(goal, translucent);
      const double tolerance = std::max(LargestChannelError(goal, pal[static_cast<std::size_t>(pick)].pm),
                                        std::min(kReuseCap, kReuseShare * activity[y * W + x]));
      auto reusable = [&](int idx) {
        return idx != 0 && (idx < opaqueFirst) == translucent &&
               LargestChannelError(goal, pal[static_cast<std::size_t>(idx)].pm) <= tolerance;
      };
      if (y > 0 && reusable(out.indices[(y - 1) * W + x]))
        pick = out.indices[(y - 1) * W + x];
      else if (x > 0 && reusable(out.indices[y * W + x - 1]))
        pick = out.indices[y * W + x - 1];
      slot = static_cast<std::uint8_t>(pick);
    }
  }

  for (const Entry& e : pal) out.palette.push_back(e.rgba);
  out.translucentEntries = static_cast<std::size_t>(opaqueFirst);
  return out;
}

}  // namespace art
