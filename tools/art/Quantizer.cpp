#include "Quantizer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <stdexcept>
#include <unordered_map>

namespace art {
namespace {

// Work happens in premultiplied RGBA, the space the pixels are blended in,
// so an error on a faint edge pixel counts as little as it shows.
constexpr int kChannels = 4;  // r, g, b, a
// Green carries most of the perceived lightness, blue the least; alpha is
// weighted like a colour because it moves every channel at once.
constexpr double kWeight[kChannels] = {1.0, 1.2, 0.8, 1.0};
constexpr int kRefinePasses = 6;
// Neighbour steps up to about this size still read as a smooth gradient.
double kVisibleStep = getenv("VS") ? atof(getenv("VS")) : 4.0;
double kEdgeFloor = getenv("EF") ? atof(getenv("EF")) : 0.02;

using Vec = std::array<double, kChannels>;

struct Colour {
    std::uint32_t argb;  // cairo word, kept as the sort key
    double count;  // pixels, each weighted by how visible its error is
    Vec v;
};

Vec unpack(std::uint32_t p) {
    return {double((p >> 16) & 0xff), double((p >> 8) & 0xff), double(p & 0xff), double(p >> 24)};
}

double distance(const Vec& a, const Vec& b) {
    double d = 0;
    for (int c = 0; c < kChannels; ++c) d += kWeight[c] * (a[c] - b[c]) * (a[c] - b[c]);
    return d;
}

// A run of colours of one kind (opaque or translucent) that becomes one
// palette entry unless it is split further.
struct Box {
    std::size_t begin, end;
    bool translucent;
    double error;  // weighted sum of squared distances to the box mean
};

struct Sums {
    double n = 0;
    Vec s{}, q{};
    void add(const Colour& c) {
        n += c.count;
        for (int k = 0; k < kChannels; ++k) {
            s[k] += c.count * c.v[k];
            q[k] += c.count * c.v[k] * c.v[k];
        }
    }
    double error() const {
        if (n <= 0) return 0;
        double e = 0;
        for (int k = 0; k < kChannels; ++k) e += kWeight[k] * (q[k] - s[k] * s[k] / n);
        return std::max(0.0, e);
    }
    Vec mean() const {
        Vec m{};
        for (int k = 0; k < kChannels; ++k) m[k] = s[k] / n;
        return m;
    }
};

Sums sumsOf(const std::vector<Colour>& colours, std::size_t begin, std::size_t end) {
    Sums s;
    for (std::size_t i = begin; i < end; ++i) s.add(colours[i]);
    return s;
}

// Splits the box across its widest channel at the point that leaves the
// least total error, which keeps gradients evenly stepped.
bool split(std::vector<Colour>& colours, const Box& box, Box& lo, Box& hi) {
    if (box.end - box.begin < 2) return false;
    const Sums all = sumsOf(colours, box.begin, box.end);
    int axis = 0;
    double widest = -1;
    for (int k = 0; k < kChannels; ++k) {
        const double var = kWeight[k] * (all.q[k] - all.s[k] * all.s[k] / all.n);
        if (var > widest) {
            widest = var;
            axis = k;
        }
    }
    auto first = colours.begin() + static_cast<std::ptrdiff_t>(box.begin);
    auto last = colours.begin() + static_cast<std::ptrdiff_t>(box.end);
    std::sort(first, last, [axis](const Colour& a, const Colour& b) {
        return a.v[axis] != b.v[axis] ? a.v[axis] < b.v[axis] : a.argb < b.argb;
    });
    Sums left;
    double best = -1;
    std::size_t cut = 0;
    for (std::size_t i = box.begin; i + 1 < box.end; ++i) {
        left.add(colours[i]);
        if (colours[i].v[axis] == colours[i + 1].v[axis]) continue;
        Sums right;
        right.n = all.n - left.n;
        for (int k = 0; k < kChannels; ++k) {
            right.s[k] = all.s[k] - left.s[k];
            right.q[k] = all.q[k] - left.q[k];
        }
        const double e = left.error() + right.error();
        if (best < 0 || e < best) {
            best = e;
            cut = i + 1;
        }
    }
    if (best < 0) return false;
    lo = {box.begin, cut, box.translucent, sumsOf(colours, box.begin, cut).error()};
    hi = {cut, box.end, box.translucent, sumsOf(colours, cut, box.end).error()};
    return true;
}

// Largest channel step from a pixel to its four neighbours.
int activity(const std::uint32_t* argb, std::size_t w, std::size_t h, std::size_t stride, std::size_t x,
             std::size_t y) {
    const std::uint32_t p = argb[y * stride + x];
    int most = 0;
    auto against = [&](std::uint32_t q) {
        for (int s = 0; s < 32; s += 8) most = std::max(most, std::abs(int((p >> s) & 0xff) - int((q >> s) & 0xff)));
    };
    if (x > 0) against(argb[y * stride + x - 1]);
    if (x + 1 < w) against(argb[y * stride + x + 1]);
    if (y > 0) against(argb[(y - 1) * stride + x]);
    if (y + 1 < h) against(argb[(y + 1) * stride + x]);
    return most;
}

double visibility(int activity) {
    const double t = activity / kVisibleStep;
    return kEdgeFloor + (1 - kEdgeFloor) / (1 + t * t);
}

int premultiply(int alpha, int colour) {
    const int t = alpha * colour + 0x80;
    return (t + (t >> 8)) >> 8;
}

struct Entry {
    std::array<std::uint8_t, 4> rgba;  // straight
    Vec pm;                            // as decoded and premultiplied
};

Entry makeEntry(const Vec& mean, bool translucent) {
    Entry e{};
    const int a = translucent ? std::clamp(static_cast<int>(std::lround(mean[3])), 1, 254) : 255;
    for (int k = 0; k < 3; ++k) {
        const double straight = mean[k] * 255.0 / a;
        e.rgba[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(std::clamp(std::lround(straight), 0L, 255L));
    }
    e.rgba[3] = static_cast<std::uint8_t>(a);
    const auto p = premultiplied(e.rgba);
    for (int k = 0; k < kChannels; ++k) e.pm[k] = p[static_cast<std::size_t>(k)];
    return e;
}

// Nearest entry among [first, last) of the palette.
int nearest(const std::vector<Entry>& pal, int first, int last, const Vec& v) {
    int best = first;
    double bestD = distance(pal[static_cast<std::size_t>(first)].pm, v);
    for (int i = first + 1; i < last; ++i) {
        const double d = distance(pal[static_cast<std::size_t>(i)].pm, v);
        if (d < bestD) {
            bestD = d;
            best = i;
        }
    }
    return best;
}

// Remembers recent nearest-colour answers; neighbouring pixels mostly ask
// the same question, and the exhaustive search dominates the run time.
class NearestCache {
public:
    NearestCache(const std::vector<Entry>& pal, int opaqueFirst)
        : pal_(pal), opaqueFirst_(opaqueFirst), keys_(kSize, 0), values_(kSize, 0) {}

    int find(const Vec& want, bool translucent) {
        std::uint32_t key = 0;
        Vec rounded{};
        for (int k = 0; k < kChannels; ++k) {
            rounded[k] = std::round(want[k]);
            key = (key << 8) | static_cast<std::uint32_t>(rounded[k]);
        }
        // Zero never occurs as a key: alpha is at least 1 for both kinds.
        const std::uint32_t slot = (key * 2654435761u) >> (32 - kBits);
        if (keys_[slot] == key) return values_[slot];
        const int found = translucent ? nearest(pal_, 1, opaqueFirst_, rounded)
                                      : nearest(pal_, opaqueFirst_, static_cast<int>(pal_.size()), rounded);
        keys_[slot] = key;
        values_[slot] = static_cast<std::uint8_t>(found);
        return found;
    }

private:
    static constexpr int kBits = 16;
    static constexpr std::size_t kSize = std::size_t{1} << kBits;
    const std::vector<Entry>& pal_;
    int opaqueFirst_;
    std::vector<std::uint32_t> keys_;
    std::vector<std::uint8_t> values_;
};

}  // namespace

std::array<int, 4> premultiplied(const std::array<std::uint8_t, 4>& c) {
    const int a = c[3];
    return {premultiply(a, c[0]), premultiply(a, c[1]), premultiply(a, c[2]), a};
}

IndexedImage quantize(const std::uint32_t* argb, int width, int height, std::size_t strideWords,
                      const QuantizeOptions& options) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("quantize: empty image");
    if (options.maxColours < 3 || options.maxColours > 256) throw std::invalid_argument("quantize: 3..256 colours");
    const auto W = static_cast<std::size_t>(width), H = static_cast<std::size_t>(height);
    auto at = [&](std::size_t x, std::size_t y) { return argb[y * strideWords + x]; };

    // Distinct colours with their weighted pixel counts, opaque ones first.
    // A pixel on a sharp edge hides its error among its neighbours, one in a
    // smooth gradient shows it as a band, so smooth pixels weigh more and
    // the palette is spent where banding would be seen.
    std::vector<std::pair<std::uint32_t, double>> seen;
    seen.reserve(W * H);
    std::vector<int> act(W * H);
    for (std::size_t y = 0; y < H; ++y)
        for (std::size_t x = 0; x < W; ++x) {
            act[y * W + x] = activity(argb, W, H, strideWords, x, y);
            if ((at(x, y) >> 24) != 0) seen.emplace_back(at(x, y), visibility(act[y * W + x]));
        }
    std::sort(seen.begin(), seen.end(), [](const auto& a, const auto& b) {
        const bool ao = (a.first >> 24) == 255, bo = (b.first >> 24) == 255;
        return ao != bo ? ao : a.first < b.first;
    });
    std::vector<Colour> colours;
    for (std::size_t i = 0; i < seen.size();) {
        double weight = 0;
        std::size_t j = i;
        for (; j < seen.size() && seen[j].first == seen[i].first; ++j) weight += seen[j].second;
        colours.push_back({seen[i].first, weight, unpack(seen[i].first)});
        i = j;
    }
    seen = {};
    const std::size_t opaqueEnd = static_cast<std::size_t>(
        std::find_if(colours.begin(), colours.end(), [](const Colour& c) { return (c.argb >> 24) != 255; }) -
        colours.begin());

    // Median cut, always splitting the box with the most error. Opaque and
    // translucent colours start in separate boxes and never mix, so every
    // opaque pixel maps to an entry with alpha exactly 255.
    std::vector<Box> boxes;
    if (opaqueEnd > 0) boxes.push_back({0, opaqueEnd, false, sumsOf(colours, 0, opaqueEnd).error()});
    if (opaqueEnd < colours.size())
        boxes.push_back({opaqueEnd, colours.size(), true, sumsOf(colours, opaqueEnd, colours.size()).error()});
    const std::size_t budget = static_cast<std::size_t>(options.maxColours) - 1;  // index 0 stays clear
    std::vector<bool> stuck(boxes.size(), false);
    while (boxes.size() < budget) {
        std::size_t pick = boxes.size();
        for (std::size_t i = 0; i < boxes.size(); ++i)
            if (!stuck[i] && boxes[i].error > 0 && (pick == boxes.size() || boxes[i].error > boxes[pick].error))
                pick = i;
        if (pick == boxes.size()) break;
        Box lo{}, hi{};
        if (!split(colours, boxes[pick], lo, hi)) {
            stuck[pick] = true;
            continue;
        }
        boxes[pick] = lo;
        boxes.push_back(hi);
        stuck.push_back(false);
    }

    // Translucent boxes first, matching the palette order below.
    std::stable_sort(boxes.begin(), boxes.end(),
                     [](const Box& a, const Box& b) { return a.translucent && !b.translucent; });
    const std::size_t translucentBoxes = static_cast<std::size_t>(
        std::count_if(boxes.begin(), boxes.end(), [](const Box& b) { return b.translucent; }));
    std::vector<Vec> means;
    for (const Box& b : boxes) means.push_back(sumsOf(colours, b.begin, b.end).mean());

    // A few k-means passes over the distinct colours move each entry to the
    // centre of the colours that actually choose it.
    for (int pass = 0; pass < kRefinePasses; ++pass) {
        std::vector<Sums> acc(means.size());
        for (const Colour& c : colours) {
            const bool translucent = (c.argb >> 24) != 255;
            const std::size_t first = translucent ? 0 : translucentBoxes;
            const std::size_t last = translucent ? translucentBoxes : means.size();
            std::size_t best = first;
            double bestD = distance(means[first], c.v);
            for (std::size_t i = first + 1; i < last; ++i) {
                const double d = distance(means[i], c.v);
                if (d < bestD) {
                    bestD = d;
                    best = i;
                }
            }
            acc[best].add(c);
        }
        for (std::size_t i = 0; i < means.size(); ++i)
            if (acc[i].n > 0) means[i] = acc[i].mean();
    }

    // Palette: clear, translucent entries by alpha, opaque ones by lightness.
    std::vector<Entry> pal;
    pal.push_back({{0, 0, 0, 0}, {0, 0, 0, 0}});
    std::vector<Entry> opaque;
    for (std::size_t i = 0; i < means.size(); ++i)
        (i < translucentBoxes ? pal : opaque).push_back(makeEntry(means[i], i < translucentBoxes));
    auto lightness = [](const Entry& e) { return 299 * e.rgba[0] + 587 * e.rgba[1] + 114 * e.rgba[2]; };
    auto key = [](const Entry& e) {
        return (std::uint32_t{e.rgba[3]} << 24) | (std::uint32_t{e.rgba[0]} << 16) | (std::uint32_t{e.rgba[1]} << 8) |
               e.rgba[2];
    };
    std::sort(pal.begin() + 1, pal.end(), [&](const Entry& a, const Entry& b) {
        return a.rgba[3] != b.rgba[3] ? a.rgba[3] < b.rgba[3] : key(a) < key(b);
    });
    std::sort(opaque.begin(), opaque.end(), [&](const Entry& a, const Entry& b) {
        return lightness(a) != lightness(b) ? lightness(a) < lightness(b) : key(a) < key(b);
    });
    const int opaqueFirst = static_cast<int>(pal.size());
    pal.insert(pal.end(), opaque.begin(), opaque.end());

    // Floyd-Steinberg along alternating directions. Error only flows between
    // pixels of the same kind: a clear corner must not push colour into the
    // card edge, nor the edge's antialiasing into the opaque face.
    IndexedImage out;
    out.width = width;
    out.height = height;
    out.indices.assign(W * H, 0);
    std::vector<Vec> errNow(W + 2, Vec{}), errNext(W + 2, Vec{});
    NearestCache cache(pal, opaqueFirst);
    if (options.pattern) {
        static const int bayer[16] = {0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
        static const int ramp4[4] = {0, 2, 1, 3};
        // Edge-aware smoothed field of opaque smooth pixels.
        std::vector<float> field(W * H * 3, 0.f);
        std::vector<char> smoothPx(W * H, 0);
        for (std::size_t y = 0; y < H; ++y)
            for (std::size_t x = 0; x < W; ++x) {
                const std::uint32_t p = at(x, y);
                const Vec c0 = unpack(p);
                for (int c = 0; c < 3; ++c) field[(y * W + x) * 3 + c] = static_cast<float>(c0[c]);
                if ((p >> 24) != 255 || act[y * W + x] > options.smoothLimit) continue;
                smoothPx[y * W + x] = 1;
                if (options.blurRadius <= 0) continue;
                Vec sum{};
                double n = 0;
                const long R = options.blurRadius;
                for (long dy = -R; dy <= R; ++dy)
                    for (long dx = -R; dx <= R; ++dx) {
                        const long xx = static_cast<long>(x) + dx, yy = static_cast<long>(y) + dy;
                        if (xx < 0 || yy < 0 || xx >= static_cast<long>(W) || yy >= static_cast<long>(H)) continue;
                        const std::uint32_t q = at(static_cast<std::size_t>(xx), static_cast<std::size_t>(yy));
                        if ((q >> 24) != 255) continue;
                        const Vec v = unpack(q);
                        bool close = true;
                        for (int c = 0; c < 3; ++c) close = close && std::fabs(v[c] - c0[c]) <= options.blurRange;
                        if (!close) continue;
                        for (int c = 0; c < 3; ++c) sum[c] += v[c];
                        n += 1;
                    }
                for (int c = 0; c < 3; ++c) field[(y * W + x) * 3 + c] = static_cast<float>(sum[c] / n);
            }
        auto fval = [&](long x, long y, int c) {
            x = std::clamp(x, 0L, static_cast<long>(W) - 1);
            y = std::clamp(y, 0L, static_cast<long>(H) - 1);
            return field[(static_cast<std::size_t>(y) * W + static_cast<std::size_t>(x)) * 3 + static_cast<std::size_t>(c)];
        };
        for (std::size_t y = 0; y < H; ++y)
            for (std::size_t x = 0; x < W; ++x) {
                const std::uint32_t p = at(x, y);
                const unsigned a = p >> 24;
                if (a == 0) continue;
                const bool smooth = smoothPx[y * W + x];
                Vec goal = unpack(p);
                if (smooth) {
                    for (int c = 0; c < 3; ++c) goal[c] = field[(y * W + x) * 3 + static_cast<std::size_t>(c)];
                    if (options.strip > 1) {
                        const std::size_t y0 = y / options.strip * options.strip;
                        Vec sum{};
                        int n = 0;
                        for (std::size_t yy = y0; yy < std::min(H, y0 + options.strip); ++yy) {
                            if (!smoothPx[yy * W + x]) continue;
                            for (int c = 0; c < 3; ++c) sum[c] += field[(yy * W + x) * 3 + static_cast<std::size_t>(c)];
                            ++n;
                        }
                        for (int c = 0; c < 3; ++c) goal[c] = sum[c] / n;
                    }
                }
                auto maxErr = [&](int idx) {
                    double m = 0;
                    for (int c = 0; c < 4; ++c) m = std::max(m, std::fabs(goal[c] - pal[static_cast<std::size_t>(idx)].pm[c]));
                    return m;
                };
                auto reuse = [&](int n0, double tol) {
                    const double e0 = maxErr(n0);
                    if (y > 0) {
                        const int up = out.indices[(y - 1) * W + x];
                        const bool sameKind = up == 0 ? false : (up < opaqueFirst) == (a != 255);
                        if (sameKind && maxErr(up) <= std::max(e0, tol)) return up;
                    }
                    if (x > 0) {
                        const int left = out.indices[y * W + x - 1];
                        const bool sameKind = left == 0 ? false : (left < opaqueFirst) == (a != 255);
                        if (sameKind && maxErr(left) <= std::max(e0, tol)) return left;
                    }
                    return n0;
                };
                const int n0 = cache.find(goal, a != 255);
                double slope = 0;
                if (smooth) {
                    const long sx = static_cast<long>(x), sy = static_cast<long>(y);
                    for (int c = 0; c < 3; ++c) {
                        slope = std::max(slope, std::fabs(double(fval(sx + 2, sy, c) - fval(sx - 2, sy, c))) / 4);
                        slope = std::max(slope, std::fabs(double(fval(sx, sy + 2, c) - fval(sx, sy - 2, c))) / 4);
                    }
                }
                if (!smooth || slope > options.maxSlope) {
                    const double tol = smooth ? options.smoothTol : std::min(options.edgeMax, options.edgeTol * act[y * W + x]);
                    out.indices[y * W + x] = static_cast<std::uint8_t>(reuse(n0, tol));
                    continue;
                }
                const Vec& p0 = pal[static_cast<std::size_t>(n0)].pm;
                Vec refl{};
                for (int c = 0; c < 3; ++c) refl[c] = std::clamp(2 * goal[c] - p0[c], 0.0, 255.0);
                refl[3] = 255;
                const int n1 = cache.find(refl, false);
                int idx = n0;
                if (n1 != n0) {
                    const Vec& p1 = pal[static_cast<std::size_t>(n1)].pm;
                    double num = 0, den = 0;
                    for (int c = 0; c < 3; ++c) {
                        num += kWeight[c] * (goal[c] - p0[c]) * (p1[c] - p0[c]);
                        den += kWeight[c] * (p1[c] - p0[c]) * (p1[c] - p0[c]);
                    }
                    double step = 0;
                    for (int c = 0; c < 3; ++c) step = std::max(step, std::fabs(p1[c] - p0[c]));
                    double r = std::clamp(num / den, 0.0, 1.0) * options.patternMul;
                    if (step < options.minStep) r = 0;
                    const double L = options.levels;
                    r = std::round(r * L) / L;
                    const double t = options.rowPattern == 4 ? (ramp4[x % 4] + 0.5) / 4.0
                                     : options.rowPattern == 5 ? ((x % 2) + 0.5) / 2.0
                                     : options.rowPattern == 1 ? (ramp4[y % 4] + 0.5) / 4.0
                                     : options.rowPattern == 3 ? ((x + y) % 2 + 0.5) / 2.0
                                                               : (bayer[(y % 4) * 4 + x % 4] + 0.5) / 16.0;
                    if (r > t) idx = n1;
                }
                out.indices[y * W + x] = static_cast<std::uint8_t>(idx);
            }
        for (const Entry& e : pal) out.palette.push_back(e.rgba);
        out.translucentEntries = static_cast<std::size_t>(opaqueFirst);
        return out;
    }
    auto kind = [](std::uint32_t p) { return (p >> 24) == 0 ? 0 : (p >> 24) == 255 ? 2 : 1; };
    const double share = options.diffusion / 16.0;
    for (std::size_t y = 0; y < H; ++y) {
        const bool rtl = y % 2 == 1;
        std::fill(errNext.begin(), errNext.end(), Vec{});
        for (std::size_t i = 0; i < W; ++i) {
            const std::size_t x = rtl ? W - 1 - i : i;
            const std::uint32_t p = at(x, y);
            const int k = kind(p);
            if (k == 0) continue;  // index 0, exactly clear
            const bool translucent = k == 1;
            Vec want = unpack(p);
            const Vec& carried = errNow[x + 1];
            for (int c = 0; c < kChannels; ++c) want[c] += carried[c];
            if (translucent)
                want[3] = std::clamp(want[3], 1.0, 254.0);
            else
                want[3] = 255;
            for (int c = 0; c < 3; ++c) want[c] = std::clamp(want[c], 0.0, want[3]);
            const int idx = cache.find(want, translucent);
            out.indices[y * W + x] = static_cast<std::uint8_t>(idx);
            Vec e{};
            for (int c = 0; c < kChannels; ++c) e[c] = (want[c] - pal[static_cast<std::size_t>(idx)].pm[c]) * share;
            auto give = [&](std::vector<Vec>& row, long nx, std::size_t ny, double weight) {
                if (nx < 0 || nx >= static_cast<long>(W) || ny >= H) return;
                if (kind(at(static_cast<std::size_t>(nx), ny)) != k) return;
                Vec& dst = row[static_cast<std::size_t>(nx) + 1];
                for (int c = 0; c < kChannels; ++c) dst[c] += e[c] * weight;
            };
            const long sx = static_cast<long>(x), dir = rtl ? -1 : 1;
            give(errNow, sx + dir, y, 7);
            give(errNext, sx - dir, y + 1, 3);
            give(errNext, sx, y + 1, 5);
            give(errNext, sx + dir, y + 1, 1);
        }
        std::swap(errNow, errNext);
    }

    for (const Entry& e : pal) out.palette.push_back(e.rgba);
    out.translucentEntries = static_cast<std::size_t>(opaqueFirst);
    return out;
}

}  // namespace art
