// Palette pictures (the cards, the emblem) are expanded through their colour map by the drawing
// backend itself: drawn, they must give exactly the pixels of libpng's own expansion to 32 bits,
// with a keyed transparent colour kept at transparent black (as for every other picture), and an
// opaque palette drawn as opaque.
#include "engine/platform/sdl/SdlGraphics.h"
#include "support/EngineTest.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace engine;

namespace {
namespace fs = std::filesystem;

// A w x h palette PNG whose pixel (x, y) takes entry (x + 3y) % entries of `map` (RGBA).
std::string PalettePng(int w, int h, const std::vector<std::array<png_byte, 4>>& map) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(w);
  image.height = static_cast<png_uint_32>(h);
  image.format = PNG_FORMAT_RGBA_COLORMAP;
  image.colormap_entries = static_cast<png_uint_32>(map.size());
  std::vector<png_byte> indices(static_cast<std::size_t>(w * h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      indices[static_cast<std::size_t>(y * w + x)] = static_cast<png_byte>((x + 3 * y) % static_cast<int>(map.size()));
  png_alloc_size_t size = 0;
  EXPECT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, indices.data(), w, map.data()));
  std::string out(size, '\0');
  EXPECT_TRUE(png_image_write_to_memory(&image, out.data(), &size, 0, indices.data(), w, map.data()));
  out.resize(size);
  return out;
}

class PictureDecodeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("tarot-decode-" + std::to_string(::getpid()));
    fs::create_directories(dir_ / "p");
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The picture drawn at its own size over an opaque ground, by the backend and by a texture made
  // from libpng's direct expansion (transparent pixels made transparent black, as the backend does).
  void ExpectSameAsDirect(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_memory(&image, png.data(), png.size()));
    image.format = PNG_FORMAT_BGRA;
    const int w = static_cast<int>(image.width), h = static_cast<int>(image.height);
    SDL_Surface* direct = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, direct->pixels, direct->pitch, nullptr));
    for (int y = 0; y < h; ++y) {
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(direct->pixels) + y * direct->pitch);
      for (int x = 0; x < w; ++x)
        if ((row[x] >> 24) == 0) row[x] = 0;
    }
    const auto draw = [&](auto&& paint) {
      SDL_Surface* target =
          SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(Canvas::kShortSide),
                                         static_cast<int>(Canvas::kPortraitLong), 32, SDL_PIXELFORMAT_ARGB8888);
      SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
      SDL_SetRenderDrawColor(r, 30, 90, 160, 255);
      SDL_RenderClear(r);
      paint(r);
      std::vector<Uint32> pixels;
      for (int y = 0; y < h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(target->pixels) + y * target->pitch);
        pixels.insert(pixels.end(), row, row + w);
      }
      SDL_DestroyRenderer(r);
      SDL_FreeSurface(target);
      return pixels;
    };
    const auto ours = draw([&](SDL_Renderer* r) {
      SdlGraphics g(r, file.parent_path().parent_path(), FontFiles{});
      g.BeginFrame();
      g.DrawPicture(PictureAsset{file.parent_path().filename().string() + "/" + file.filename().string()},
                    RectF{0, 0, static_cast<float>(w), static_cast<float>(h)}, Rgba{255, 255, 255, 255});
      g.EndFrame();
    });
    const auto theirs = draw([&](SDL_Renderer* r) {
      SDL_Texture* t = SDL_CreateTextureFromSurface(r, direct);
      // As the backend: an opaque picture is copied, as blending at full alpha gives the same.
      bool opaque = true;
      for (int y = 0; y < h && opaque; ++y)
        for (int x = 0; x < w && opaque; ++x)
          opaque = (static_cast<const Uint32*>(direct->pixels)[y * direct->pitch / 4 + x] >> 24) == 255;
      SDL_SetTextureBlendMode(t, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      const SDL_Rect at{0, 0, w, h};
      SDL_RenderCopy(r, t, nullptr, &at);
      SDL_DestroyTexture(t);
    });
    SDL_FreeSurface(direct);
    ASSERT_EQ(ours.size(), theirs.size());
    std::size_t differ = 0;
    for (std::size_t i = 0; i < ours.size(); ++i) differ += ours[i] != theirs[i];
    EXPECT_EQ(differ, 0u) << file;
  }
  fs::path dir_;
};

TEST_F(PictureDecodeTest, PalettePicturesDrawTheSamePixelsAsLibpngsOwnExpansion) {
  struct Case {
    const char* name;
    std::vector<std::array<png_byte, 4>> map;
  };
  const std::vector<Case> cases = {
      {"opaque", {{200, 10, 10, 255}, {10, 200, 10, 255}, {10, 10, 200, 255}, {250, 250, 250, 255}}},
      {"keyed", {{0, 255, 0, 0}, {120, 60, 30, 255}, {1, 2, 3, 255}}},
      {"translucent", {{255, 255, 255, 128}, {0, 0, 0, 1}, {90, 160, 220, 255}, {255, 0, 255, 0}, {7, 7, 7, 200}}},
      {"one_colour", {{64, 64, 64, 255}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = dir_ / "p" / (std::string(c.name) + ".png");
    std::ofstream(file, std::ios::binary) << PalettePng(37, 23, c.map);
    ExpectSameAsDirect(file);
  }
  // And the shipped ones the start-up screen and a reading draw.
  for (const char* shipped : {"ui/emblem.png", "cards/00.png", "cards/back.png"})
    ExpectSameAsDirect(fs::path(testing_support::AssetsDir()) / shipped);
}
}  // namespace
