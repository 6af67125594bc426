// Reduces a cairo image to at most 256 colours for palette PNGs. The art is
// flat fills, thin gold line work and soft gradients, which 256 well-chosen
// colours plus light error diffusion reproduce without visible change at a
// third of the size of full RGBA.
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

struct QuantizeOptions {
    int maxColours = 256;
    // Share of each pixel's rounding error passed on to its neighbours:
    // 1 is classic Floyd-Steinberg, 0 is plain nearest colour. Slightly
    // under 1 still hides banding but leaves less speckle to compress.
    double diffusion = 0.85;
    bool pattern = false;
    double patternMul = 0.5;
    int smoothLimit = 6;
    double tau = 1.0;
    double edgeTol = 0.0;
    double edgeMax = 100;
    double smoothTol = 0.0;
    bool twoColour = false;
    double levels = 8;
    int rowPattern = 0;
    int blurRadius = 0;
    double blurRange = 4;
    double maxSlope = 1000;
    double minStep = 0;
    std::size_t strip = 1;
};

// Takes cairo's premultiplied native-endian ARGB32 words; strideWords is the
// row pitch in 32-bit words. Pixels with alpha 0 or 255 keep exactly that
// alpha; partly transparent ones get the nearest of the translucent entries.
// The result depends on the pixels only, so builds stay reproducible.
IndexedImage quantize(const std::uint32_t* argb, int width, int height, std::size_t strideWords,
                      const QuantizeOptions& options = {});

// What a decoder that premultiplies (cairo, SDL) makes of a palette entry.
std::array<int, 4> premultiplied(const std::array<std::uint8_t, 4>& straightRgba);

}  // namespace art
