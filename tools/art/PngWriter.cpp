#include "PngWriter.h"

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace art {
namespace {

void put32(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<unsigned char>((v >> s) & 0xff));
}

void chunk(std::vector<unsigned char>& out, const char* type, const std::vector<unsigned char>& data) {
    put32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
    put32(out, static_cast<std::uint32_t>(crc));
}

int paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

// Filters one scanline with whichever of the five PNG filters gives the
// smallest sum of magnitudes, the usual heuristic for good compression.
class RowFilter {
public:
    explicit RowFilter(std::size_t n) : n_(n), zero_(n, 0) {
        for (auto& t : trial_) t.resize(n);
    }

    void apply(const unsigned char* row, const unsigned char* prev, std::vector<unsigned char>& out) {
        if (!prev) prev = zero_.data();
        for (std::size_t i = 0; i < n_; ++i) {
            const int a = i >= 4 ? row[i - 4] : 0, b = prev[i], c = i >= 4 ? prev[i - 4] : 0;
            trial_[0][i] = row[i];
            trial_[1][i] = static_cast<unsigned char>(row[i] - a);
            trial_[2][i] = static_cast<unsigned char>(row[i] - b);
            trial_[3][i] = static_cast<unsigned char>(row[i] - (a + b) / 2);
            trial_[4][i] = static_cast<unsigned char>(row[i] - paeth(a, b, c));
        }
        int best = 0;
        long bestScore = -1;
        for (int f = 0; f < 5; ++f) {
            long score = 0;
            for (unsigned char v : trial_[f]) score += v < 128 ? v : 256 - v;
            if (bestScore < 0 || score < bestScore) {
                bestScore = score;
                best = f;
            }
        }
        out.push_back(static_cast<unsigned char>(best));
        out.insert(out.end(), trial_[best].begin(), trial_[best].end());
    }

private:
    std::size_t n_;
    std::vector<unsigned char> zero_;
    std::vector<unsigned char> trial_[5];
};

}  // namespace

void writeRgbaPng(cairo_surface_t* surface, const std::string& path) {
    if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32)
        throw std::runtime_error(path + ": only ARGB32 surfaces are written");
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);

    // cairo keeps premultiplied native-endian ARGB; PNG wants straight RGBA bytes.
    const std::size_t rowBytes = static_cast<std::size_t>(w) * 4;
    std::vector<unsigned char> rgba(rowBytes * h);
    for (int y = 0; y < h; ++y) {
        const auto* src = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        unsigned char* dst = rgba.data() + rowBytes * y;
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = src[x];
            const unsigned a = p >> 24;
            auto straight = [a](unsigned c) { return a == 0 ? 0u : (c * 255 + a / 2) / a; };
            dst[4 * x + 0] = static_cast<unsigned char>(straight((p >> 16) & 0xff));
            dst[4 * x + 1] = static_cast<unsigned char>(straight((p >> 8) & 0xff));
            dst[4 * x + 2] = static_cast<unsigned char>(straight(p & 0xff));
            dst[4 * x + 3] = static_cast<unsigned char>(a);
        }
    }
    std::vector<unsigned char> filtered;
    filtered.reserve((rowBytes + 1) * h);
    RowFilter filter(rowBytes);
    for (int y = 0; y < h; ++y)
        filter.apply(rgba.data() + rowBytes * y, y ? rgba.data() + rowBytes * (y - 1) : nullptr, filtered);

    // Z_FILTERED suits filtered image rows and is markedly faster than the
    // default strategy here, as libpng also finds.
    z_stream zs{};
    if (deflateInit2(&zs, 6, Z_DEFLATED, 15, 9, Z_FILTERED) != Z_OK)
        throw std::runtime_error(path + ": compression failed");
    std::vector<unsigned char> packed(deflateBound(&zs, static_cast<uLong>(filtered.size())));
    zs.next_in = filtered.data();
    zs.avail_in = static_cast<uInt>(filtered.size());
    zs.next_out = packed.data();
    zs.avail_out = static_cast<uInt>(packed.size());
    const int rc = deflate(&zs, Z_FINISH);
    packed.resize(zs.total_out);
    deflateEnd(&zs);
    if (rc != Z_STREAM_END) throw std::runtime_error(path + ": compression failed");

    std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<unsigned char> ihdr;
    put32(ihdr, static_cast<std::uint32_t>(w));
    put32(ihdr, static_cast<std::uint32_t>(h));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8-bit, RGBA, deflate, adaptive filtering, no interlace
    chunk(png, "IHDR", ihdr);
    chunk(png, "IDAT", packed);
    chunk(png, "IEND", {});

    std::ofstream f(path, std::ios::binary);
    if (!f) throw std::runtime_error(path + ": cannot open for writing");
    f.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!f) throw std::runtime_error(path + ": write failed");
}

}  // namespace art
