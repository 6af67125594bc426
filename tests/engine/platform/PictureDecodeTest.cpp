// Palette pictures (the cards, the emblem) are expanded through their colour map by the drawing
// backend itself: drawn, they must give exactly the pixels of libpng's own expansion to 32 bits,
// with a keyed transparent colour kept at transparent black (as for every other picture), and an
// opaque palette drawn as opaque. A stretched panel kept as its frame and row colours draws the
// pixels of its whole resampled copy.
#include "engine/platform/sdl/SdlGraphics.h"
#include "support/EngineTest.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cstdlib>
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

// The panel stretched as the screens draw it, by the backend and as one whole resampled copy laid
// at the corner SDL truncates to: the same pixels, for a fraction of the copy's memory.
TEST(StretchedPanel, DrawsThePixelsOfItsWholeResampledCopyFromAFractionOfItsMemory) {
  const fs::path assets = testing_support::AssetsDir();
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, (assets / "ui/panel.png").string().c_str()));
  image.format = PNG_FORMAT_BGRA;
  const int w = static_cast<int>(image.width), h = static_cast<int>(image.height);
  SDL_Surface* own = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, own->pixels, own->pitch, nullptr));
  const int W = static_cast<int>(Canvas::kShortSide), H = static_cast<int>(Canvas::kPortraitLong);
  struct Case {
    RectF at;
    Uint8 alpha;
  };
  for (const Case& c : {Case{{30.5f, 305.25f, 1020, 1310}, 255}, Case{{30, 140.75f, 1020, 1640}, 255},
                        Case{{30, 140, 1020, 1640}, 160}}) {
    SCOPED_TRACE(std::to_string(c.at.h) + " at alpha " + std::to_string(c.alpha));
    const int pw = static_cast<int>(c.at.w), ph = static_cast<int>(c.at.h);
    std::size_t kept = 0;
    const auto draw = [&](auto&& paint) {
      SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
      SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
      SDL_SetRenderDrawColor(r, 30, 90, 160, 255);
      SDL_RenderClear(r);
      paint(r);
      SDL_RenderPresent(r);
      const auto* p = static_cast<const Uint32*>(target->pixels);
      std::vector<Uint32> pixels(p, p + static_cast<std::size_t>(W) * static_cast<std::size_t>(H));
      SDL_DestroyRenderer(r);
      SDL_FreeSurface(target);
      return pixels;
    };
    const auto ours = draw([&](SDL_Renderer* r) {
      SdlGraphics g(r, assets, FontFiles{});
      for (int frame = 0; frame < 2; ++frame) {  // the second draws from what the first kept
        SDL_RenderClear(r);
        g.BeginFrame();
        g.DrawPicture(PictureAsset{"ui/panel.png"}, c.at, Rgba{255, 255, 255, c.alpha});
        g.EndFrame();
      }
      kept = g.DecodedBytes();
    });
    const auto whole = draw([&](SDL_Renderer* r) {
      SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, pw, ph, 32, SDL_PIXELFORMAT_ARGB8888);
      ASSERT_EQ(SDL_SoftStretchLinear(own, nullptr, copy, nullptr), 0);
      SDL_Texture* t = SDL_CreateTextureFromSurface(r, copy);
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      SDL_SetTextureAlphaMod(t, c.alpha);
      const SDL_Rect to{static_cast<int>(c.at.x), static_cast<int>(c.at.y), pw, ph};
      SDL_RenderCopy(r, t, nullptr, &to);
      SDL_DestroyTexture(t);
      SDL_FreeSurface(copy);
    });
    ASSERT_EQ(ours.size(), whole.size());
    int worst = 0;
    std::size_t differ = 0;
    for (std::size_t i = 0; i < ours.size(); ++i) {
      for (int shift = 0; shift < 32; shift += 8)
        worst = std::max(
            worst, std::abs(static_cast<int>((ours[i] >> shift) & 255) - static_cast<int>((whole[i] >> shift) & 255)));
      differ += ours[i] != whole[i];
    }
    EXPECT_EQ(worst, 0) << differ << " pixels differ";
    // The picture itself is let go once only its copy is drawn; what stays is a small part of the copy.
    EXPECT_LT(kept, static_cast<std::size_t>(pw) * static_cast<std::size_t>(ph) * 4 / 4);
  }
  SDL_FreeSurface(own);
}
}  // namespace
