/*
 * Sizes text by counting its code points rather than consulting a font, so widths are exact and
 * repeatable.
 */
#include "support/FakeGraphics.h"

namespace testing_support {
float FakeGraphics::Measure(const engine::FontKey&, std::string_view text) {
  float n = 0;
  // UTF-8 continuation bytes add nothing: "é" is two bytes but measures 20.
  for (char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) n += 1;
  return n * 20;
}
std::shared_ptr<engine::TextImage> FakeGraphics::RenderText(const engine::FontKey& f, std::string_view text,
                                                            engine::Rgba) {
  ++textRenders;
  auto img = std::make_shared<engine::TextImage>();
  img->width = Measure(f, text);
  img->height = 50;
  return img;
}
}  // namespace testing_support
