// Reduces a cairo image to at most 256 colours for palette PNGs.
//
// The art is flat fills, antialiased gold line work and soft gradients. A
// palette chosen for the smooth areas, plus an ordered dither laid out so
// deflate finds long repeats, keeps gradients free of visible bands at about
// a third of the size of full RGBA. Error diffusion would look as good but
// its irregular speckle roughly doubles the compressed size.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace art {

struct IndexedImage {
  int width = 0, height = 0;
  // Straight (not premultiplied) RGBA. Entry 0 is always fully clear, even
  // in an opaque image, so decoders always hand out an alpha channel; the
  // other entries with alpha below 255 follow it, so a PNG tRNS chunk only
  // needs to cover the first translucentEntries.
  std::vector<std::array<std::uint8_t, 4>> palette;
  std::size_t translucentEntries = 0;
  std::vector<std::uint8_t> indices;  // width * height, row after row
};

// Takes cairo's premultiplied native-endian ARGB32 words; strideWords is the
// row pitch in 32-bit words. Pixels with alpha 0 or 255 keep exactly that
// alpha; partly transparent ones get the nearest translucent entry. The
// result depends on the pixels only, so builds stay reproducible.
IndexedImage Quantize(const std::uint32_t* argb, int width, int height, std::size_t strideWords, int maxColours = 256);

// What a decoder that premultiplies (cairo, SDL) makes of a palette entry.
std::array<int, 4> Premultiplied(const std::array<std::uint8_t, 4>& straightRgba);

}  // namespace art
