/*
 * Keeps what an image shows and reads it from scene JSON. The setters return early on an unchanged
 * value and otherwise call Changes::Mark, while the loaders given to Register write the fields
 * directly. ReadPicture and ReadColor report bad input through the load context, and DrawnRect
 * gives the area that Input::TouchArea starts from.
 */
#include "engine/ui/Image.h"

#include "engine/core/Changes.h"
#include "engine/core/OnDemandFiles.h"

#include <filesystem>

namespace engine {

void Image::SetPicture(Picture p) {
  if (p == picture_) return;
  picture_ = std::move(p);
  Changes::Mark();
}
void Image::SetPlaceholder(Picture p) {
  if (p == placeholder_) return;
  placeholder_ = std::move(p);
  Changes::Mark();
}
const Picture& Image::Shown() const {
  // Ready is asked before the placeholder is looked at, so the check also runs for an image that
  // has none.
  if (picture_ && !OnDemandFiles::Ready(picture_->path) && placeholder_) return placeholder_;
  return picture_;
}
void Image::SetTint(Rgba t) {
  if (t == tint_) return;
  tint_ = t;
  Changes::Mark();
}

void Image::SetQuarterTurns(int turns) {
  // % keeps the sign in C++, hence the added 4: -1 stays -1, becomes 3 and ends as 3, while 6 ends
  // as 2.
  turns = ((turns % 4) + 4) % 4;
  if (turns == quarterTurns_) return;
  quarterTurns_ = turns;
  Changes::Mark();
}

Picture ReadPicture(const Json& v, LoadContext& ctx) {
  if (v.is_null()) return nullptr;
  if (!v.is_string()) ctx.Fail("expected a picture path");
  std::string path = v.get<std::string>();
  // Pictures come from inside the assets folder only.
  std::filesystem::path rel(path);
  if (path.empty() || rel.is_absolute() || path.find("..") != std::string::npos)
    ctx.Fail("picture \"" + path + "\" must be a relative path inside the assets folder");
  // In a running app the drawing backend reports a picture it cannot load, once, when first drawn.
  std::error_code ec;
  // With an error code a failed lookup counts as not found instead of throwing; only then is the
  // on-demand index asked.
  if (LoadContext::AssetsRequired() && !ctx.AssetsDir().empty() &&
      !std::filesystem::is_regular_file(ctx.AssetsDir() / rel, ec) && !OnDemandFiles::Find(path))
    ctx.Fail("picture \"" + path + "\" is missing from the assets");
  return PictureNamed(path);
}

Rgba ReadColor(const Json& v, LoadContext& ctx) {
  if (!v.is_string()) ctx.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
  auto c = ParseHexColor(v.get<std::string>());
  if (!c) ctx.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
  return *c;
}

void Image::Register() {
  Registry::Define<Image>("Image")
      .Custom("picture", [](Image& i, const Json& v, LoadContext& c) { i.picture_ = ReadPicture(v, c); })
      .Custom("placeholder", [](Image& i, const Json& v, LoadContext& c) { i.placeholder_ = ReadPicture(v, c); })
      .Custom("tint", [](Image& i, const Json& v, LoadContext& c) { i.tint_ = ReadColor(v, c); })
      .Custom("quarterTurns",
              [](Image& i, const Json& v, LoadContext& c) {
                if (!v.is_number_integer() || v.get<int>() < 0 || v.get<int>() > 3)
                  c.Fail("expected a number of quarter turns, 0 to 3");
                i.quarterTurns_ = v.get<int>();
              })
      .Field("catchesTaps", &Image::catchesTaps_);
}

RectF DrawnRect(const RectF& r, int quarterTurns) {
  if (quarterTurns % 2 == 0) return r;
  // Swaps the sides about the same centre: {0, 0, 100, 40} becomes {30, -30, 40, 100}, and both
  // are centred on (50, 20).
  return {r.x + (r.w - r.h) / 2, r.y + (r.h - r.w) / 2, r.h, r.w};
}
}  // namespace engine
