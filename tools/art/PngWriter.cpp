/*
 * Encodes a cairo ARGB32 surface as a PNG, either as straight RGBA or with a palette. Both routes
 * check and flush the surface, turn its pixels into rows led by a filter byte, deflate them and
 * hand the result to one shared writer. They differ in row filter and zlib strategy. The file is
 * opened only after compression succeeds, so an earlier failure leaves an existing file untouched.
 * Errors are thrown with the path in the message.
 */
#include "PngWriter.h"

#include "Quantizer.h"

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace art {
namespace {

using Bytes = std::vector<unsigned char>;

// PNG integers are big-endian, so the top byte goes first whatever the machine's own order.
void Put32(Bytes& out, std::uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<unsigned char>((v >> s) & 0xff));
}

// The length counts the data alone, while the CRC covers type and data. That is why start is taken
// after the length has been written. The type must have four characters.
void Chunk(Bytes& out, const char* type, const Bytes& data) {
  Put32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
  Put32(out, static_cast<std::uint32_t>(crc));
}

// Picks whichever of left, above and upper left lies closest to a + b - c. With 10, 20 and 12 the
// estimate is 18, so 20 wins. The tie order a, b, c is fixed by PNG; decoders repeat it, so
// changing it would corrupt images.
int Paeth(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

// Filters one scanline with whichever of the five PNG filters gives the
// smallest sum of magnitudes, the usual heuristic for true-colour images.
class RowFilter {
 public:
  RowFilter(std::size_t n, std::size_t bpp) : n_(n), bpp_(bpp), zero_(n, 0) {
    for (auto& t : trial_) t.resize(n);
  }

  // The first row has no row above, and PNG treats that one as zeros. Differences wrap modulo 256
  // through the cast, which the decoder reverses by adding modulo 256.
  void Apply(const unsigned char* row, const unsigned char* prev, Bytes& out) {
    if (!prev) prev = zero_.data();
    for (std::size_t i = 0; i < n_; ++i) {
      // The left neighbour is the same channel of the previous pixel, bpp bytes back, and counts
      // as zero for the first pixel.
      const int a = i >= bpp_ ? row[i - bpp_] : 0, b = prev[i], c = i >= bpp_ ? prev[i - bpp_] : 0;
      trial_[0][i] = row[i];
      trial_[1][i] = static_cast<unsigned char>(row[i] - a);
      trial_[2][i] = static_cast<unsigned char>(row[i] - b);
      trial_[3][i] = static_cast<unsigned char>(row[i] - (a + b) / 2);
      trial_[4][i] = static_cast<unsigned char>(row[i] - Paeth(a, b, c));
    }
    int best = 0;
    long bestScore = -1;
    for (int f = 0; f < 5; ++f) {
      long score = 0;
      // Bytes are scored as signed differences, so 250 stands for -6 and costs 6.
      for (unsigned char v : trial_[f]) score += v < 128 ? v : 256 - v;
      // The strict comparison keeps the lower-numbered filter on a tie.
      if (bestScore < 0 || score < bestScore) {
        bestScore = score;
        best = f;
      }
    }
    out.push_back(static_cast<unsigned char>(best));
    out.insert(out.end(), trial_[best].begin(), trial_[best].end());
  }

 private:
  std::size_t n_, bpp_;
  Bytes zero_;
  Bytes trial_[5];
};

// Rows with the adaptive per-row filter choice.
Bytes FilterAdaptive(const Bytes& pixels, std::size_t rowBytes, std::size_t bpp) {
  // The height is derived from the buffer, so rowBytes must not be zero and the rows must be
  // packed without padding.
  const std::size_t h = pixels.size() / rowBytes;
  Bytes out;
  out.reserve((rowBytes + 1) * h);
  RowFilter filter(rowBytes, bpp);
  for (std::size_t y = 0; y < h; ++y)
    filter.Apply(pixels.data() + rowBytes * y, y ? pixels.data() + rowBytes * (y - 1) : nullptr, out);
  return out;
}

// Rows stored as they are (filter type 0). Palette indices are labels, not
// intensities, so differencing them mostly adds noise for deflate.
Bytes FilterNone(const Bytes& pixels, std::size_t rowBytes) {
  const std::size_t h = pixels.size() / rowBytes;
  Bytes out;
  out.reserve((rowBytes + 1) * h);
  for (std::size_t y = 0; y < h; ++y) {
    out.push_back(0);
    out.insert(out.end(), pixels.begin() + static_cast<std::ptrdiff_t>(rowBytes * y),
               pixels.begin() + static_cast<std::ptrdiff_t>(rowBytes * (y + 1)));
  }
  return out;
}

// Window bits of 15 select the zlib wrapper that PNG requires. Because deflateBound sizes the
// buffer for the worst case, one call with Z_FINISH can complete the stream.
Bytes DeflateBytes(const Bytes& in, int level, int strategy, const std::string& path) {
  z_stream zs{};
  if (deflateInit2(&zs, level, Z_DEFLATED, 15, 9, strategy) != Z_OK)
    throw std::runtime_error(path + ": compression failed");
  Bytes packed(deflateBound(&zs, static_cast<uLong>(in.size())));
  zs.next_in = const_cast<unsigned char*>(in.data());
  zs.avail_in = static_cast<uInt>(in.size());
  zs.next_out = packed.data();
  zs.avail_out = static_cast<uInt>(packed.size());
  const int rc = deflate(&zs, Z_FINISH);
  packed.resize(zs.total_out);
  // Runs before the result is checked, so zlib's state is freed on failure too.
  deflateEnd(&zs);
  if (rc != Z_STREAM_END) throw std::runtime_error(path + ": compression failed");
  return packed;
}

// The order of chunks matters: PLTE must precede tRNS, and both must precede IDAT. Empty ones are
// left out, as the RGBA route needs neither.
void WriteFile(const std::string& path, int w, int h, unsigned char colourType, const Bytes& plte, const Bytes& trns,
               const Bytes& idat) {
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  Bytes ihdr;
  Put32(ihdr, static_cast<std::uint32_t>(w));
  Put32(ihdr, static_cast<std::uint32_t>(h));
  ihdr.insert(ihdr.end(), {8, colourType, 0, 0, 0});  // 8-bit, deflate, adaptive filtering, no interlace
  Chunk(png, "IHDR", ihdr);
  if (!plte.empty()) Chunk(png, "PLTE", plte);
  if (!trns.empty()) Chunk(png, "tRNS", trns);
  Chunk(png, "IDAT", idat);
  Chunk(png, "IEND", {});

  std::ofstream f(path, std::ios::binary);
  if (!f) throw std::runtime_error(path + ": cannot open for writing");
  f.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  if (!f) throw std::runtime_error(path + ": write failed");
}

void RequireArgb(cairo_surface_t* surface, const std::string& path) {
  if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32)
    throw std::runtime_error(path + ": only ARGB32 surfaces are written");
  // Completes any pending drawing before the pixels are read directly.
  cairo_surface_flush(surface);
}

}  // namespace

void WriteRgbaPng(cairo_surface_t* surface, const std::string& path) {
  RequireArgb(surface, path);
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);

  // cairo keeps premultiplied native-endian ARGB; PNG wants straight RGBA bytes.
  const std::size_t rowBytes = static_cast<std::size_t>(w) * 4;
  Bytes rgba(rowBytes * static_cast<std::size_t>(h));
  for (int y = 0; y < h; ++y) {
    // Rows are found by stride, which may be larger than the width times four.
    const auto* src = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    unsigned char* dst = rgba.data() + rowBytes * static_cast<std::size_t>(y);
    for (int x = 0; x < w; ++x) {
      const std::uint32_t p = src[x];
      const unsigned a = p >> 24;
      // Undoes the alpha multiplication with rounding: 64 at alpha 128 becomes (16320 + 64) / 128
      // = 128. Alpha 0 is handled apart to avoid dividing by zero.
      auto straight = [a](unsigned c) { return a == 0 ? 0u : (c * 255 + a / 2) / a; };
      dst[4 * x + 0] = static_cast<unsigned char>(straight((p >> 16) & 0xff));
      dst[4 * x + 1] = static_cast<unsigned char>(straight((p >> 8) & 0xff));
      dst[4 * x + 2] = static_cast<unsigned char>(straight(p & 0xff));
      dst[4 * x + 3] = static_cast<unsigned char>(a);
    }
  }
  // Z_FILTERED suits filtered image rows; at level 9 it beat the default
  // strategy on every piece and is faster.
  const Bytes idat = DeflateBytes(FilterAdaptive(rgba, rowBytes, 4), 9, Z_FILTERED, path);
  WriteFile(path, w, h, 6, {}, {}, idat);
}

void WritePalettePng(cairo_surface_t* surface, const std::string& path) {
  RequireArgb(surface, path);
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  const auto stride = static_cast<std::size_t>(cairo_image_surface_get_stride(surface));
  const auto* words = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
  // The stride is in bytes but the pixels are passed as 32-bit words, hence the division by four.
  const IndexedImage img = Quantize(words, w, h, stride / 4);

  Bytes plte, trns;
  for (const auto& c : img.palette) plte.insert(plte.end(), {c[0], c[1], c[2]});
  // PNG takes palette entries beyond the end of tRNS as opaque, so a short list is enough as long
  // as the translucent colours come first in the palette.
  for (std::size_t i = 0; i < img.translucentEntries; ++i) trns.push_back(img.palette[i][3]);
  const std::size_t rowBytes = static_cast<std::size_t>(w);
  // Unfiltered rows with the default strategy came out about a tenth
  // smaller than any other filter or strategy on every card and advert.
  const Bytes idat = DeflateBytes(FilterNone(img.indices, rowBytes), 9, Z_DEFAULT_STRATEGY, path);
  // Colour type 3 means one palette index per pixel, which is why a row is just w bytes.
  WriteFile(path, w, h, 3, plte, trns, idat);
}

}  // namespace art
