#include "engine/ui/TextLayout.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <optional>
#include <span>

namespace engine {
namespace {

// Font advances are fractional; a line that fits exactly must not wrap because the sum of its pieces
// came out a rounding error over the limit.
constexpr float kFitSlack = 1e-3f;

// The defaulted == compares channel by channel with a branch each; this runs once per word.
// (memcpy, not std::bit_cast, which the web build's libc++ lacks; both compile to one load.)
static_assert(sizeof(Rgba) == sizeof(std::uint32_t));
std::uint32_t Packed(Rgba c) {
  std::uint32_t v;
  std::memcpy(&v, &c, sizeof v);
  return v;
}
bool SameColor(Rgba a, Rgba b) { return Packed(a) == Packed(b); }

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }

// End of the code point starting at i. Stray continuation bytes stick to whatever precedes them, so
// invalid input still advances and is never cut inside a sequence that looks valid.
std::size_t CodePointEnd(std::string_view s, std::size_t i) {
  ++i;
  while (i < s.size() && IsContinuationByte(s[i])) ++i;
  return i;
}

// Views into the caller's runs (or into joined copies that live for the whole layout call).
struct WordPiece {
  std::string_view text;
  Rgba color;
  float width = 0;
};

struct PendingSpaces {
  std::string_view text;
  Rgba color;
};

class LineBreaker {
 public:
  LineBreaker(float maxWidth, const MeasureFn& measure) : maxWidth_(maxWidth), measure_(measure) {}

  void AddSpaces(std::string_view spaces, Rgba color) {
    pendingCount_ += spaces.size();
    if (!pending_.empty() && SameColor(pending_.back().color, color) && Follows(pending_.back().text, spaces)) {
      pending_.back().text = Extend(pending_.back().text, spaces);
    } else {
      pending_.push_back({spaces, color});
    }
  }

  void AddWord(std::string_view text, Rgba color) {
    const WordPiece piece{text, color, measure_(text)};
    Place({&piece, 1}, piece.width);
  }

  void AddWord(std::span<WordPiece> pieces) {
    float wordWidth = 0;
    for (WordPiece& piece : pieces) {
      piece.width = measure_(piece.text);
      wordWidth += piece.width;
    }
    Place(pieces, wordWidth);
  }

  void EndParagraph() {
    CommitTrailingSpaces();
    BreakLine();
  }

  std::vector<LaidOutLine> Finish() {
    CommitTrailingSpaces();
    CloseSegment();
    lines_.push_back(std::move(line_));
    return std::move(lines_);
  }

 private:
  void Place(std::span<const WordPiece> pieces, float wordWidth) {
    if (Fits(PendingWidth() + wordWidth)) {
      for (const PendingSpaces& spaces : pending_) AppendSpaces(spaces.text, spaces.color);
      ClearPending();
      PlaceWhole(pieces);
      return;
    }
    // A wrap point (or indentation that cannot fit): its spaces go.
    ClearPending();
    if (!line_.segments.empty()) BreakLine();
    if (Fits(wordWidth)) {
      PlaceWhole(pieces);
    } else {
      PlaceSplit(pieces);
    }
  }

  // Every view ends inside or at the terminator of a std::string, so a view that starts exactly where
  // another ends is the next part of the same string.
  static bool Follows(std::string_view first, std::string_view next) {
    return first.data() + first.size() == next.data();
  }
  static std::string_view Extend(std::string_view first, std::string_view next) {
    return {first.data(), first.size() + next.size()};
  }

  bool Fits(float width) const { return x_ + width <= maxWidth_ + kFitSlack; }

  float SpaceWidth() {
    if (!spaceWidth_) spaceWidth_ = measure_(" ");
    return *spaceWidth_;
  }

  float PendingWidth() { return pendingCount_ == 0 ? 0.0f : SpaceWidth() * static_cast<float>(pendingCount_); }

  void ClearPending() {
    pending_.clear();
    pendingCount_ = 0;
  }

  // Spaces ending a paragraph are real content, but only as far as the line has room for them.
  void CommitTrailingSpaces() {
    for (const PendingSpaces& spaces : pending_) {
      std::size_t count = spaces.text.size();
      const float width = SpaceWidth();
      if (width > 0) {
        const float room = (maxWidth_ + kFitSlack - x_) / width;
        if (!(room >= static_cast<float>(count))) {
          count = room >= 1 ? static_cast<std::size_t>(std::floor(room)) : 0;
        }
      }
      AppendSpaces(spaces.text.substr(0, count), spaces.color);
      if (count < spaces.text.size()) break;
    }
    ClearPending();
  }

  void AppendSpaces(std::string_view spaces, Rgba color) {
    if (!spaces.empty()) Append(spaces, color, SpaceWidth() * static_cast<float>(spaces.size()));
  }

  // The last segment's text is kept as a view while it grows over contiguous source text and copied
  // once when it closes: appending word by word into a std::string cost more than the wrapping.
  // The common case (more of the same segment) is kept small enough to inline.
  void Append(std::string_view text, Rgba color, float width) {
    if (!line_.segments.empty() && SameColor(line_.segments.back().color, color) && Follows(open_, text)) {
      open_ = Extend(open_, text);
      line_.segments.back().width += width;
      x_ += width;
      line_.width = x_;
      return;
    }
    AppendSlow(text, color, width);
  }

  [[gnu::noinline]] void AppendSlow(std::string_view text, Rgba color, float width) {
    if (text.empty()) return;
    std::vector<LineSegment>& segments = line_.segments;
    if (!segments.empty() && SameColor(segments.back().color, color)) {
      segments.back().text.append(open_);
      open_ = text;
      segments.back().width += width;
    } else {
      CloseSegment();
      segments.push_back({std::string(), color, x_, width});
      open_ = text;
    }
    x_ += width;
    line_.width = x_;
  }

  void CloseSegment() {
    if (!line_.segments.empty()) line_.segments.back().text.append(open_);
    open_ = {};
  }

  void PlaceWhole(std::span<const WordPiece> pieces) {
    for (const WordPiece& piece : pieces) Append(piece.text, piece.color, piece.width);
  }

  // Only words too wide for a line of their own get here, so measuring per code point stays rare.
  void PlaceSplit(std::span<const WordPiece> pieces) {
    for (const WordPiece& piece : pieces) {
      const std::string_view text = piece.text;
      std::size_t chunkStart = 0;
      float chunkWidth = 0;
      for (std::size_t i = 0; i < text.size();) {
        const std::size_t end = CodePointEnd(text, i);
        const float width = measure_(text.substr(i, end - i));
        const bool lineHasContent = !line_.segments.empty() || i > chunkStart;
        if (lineHasContent && !Fits(chunkWidth + width)) {
          Append(text.substr(chunkStart, i - chunkStart), piece.color, chunkWidth);
          BreakLine();
          chunkStart = i;
          chunkWidth = 0;
        }
        chunkWidth += width;
        i = end;
      }
      Append(text.substr(chunkStart), piece.color, chunkWidth);
    }
  }

  void BreakLine() {
    CloseSegment();
    lines_.push_back(std::move(line_));
    line_ = {};
    x_ = 0;
    ClearPending();
  }

  float maxWidth_;
  const MeasureFn& measure_;
  std::optional<float> spaceWidth_;
  std::vector<LaidOutLine> lines_;
  LaidOutLine line_;
  std::string_view open_;
  float x_ = 0;
  std::vector<PendingSpaces> pending_;
  std::size_t pendingCount_ = 0;
};

}  // namespace

TextLayoutResult LayoutText(const std::vector<StyledRun>& runs, float maxWidth, float lineHeight,
                            const MeasureFn& measure) {
  TextLayoutResult result;
  result.lineHeight = lineHeight;

  // A word that carries on from one run into the next in the same colour is joined here so it is
  // measured as one piece. Kept to the end of the call (segments may still view it); a deque so
  // earlier copies never move.
  std::deque<std::string> joined;
  LineBreaker breaker(maxWidth, measure);
  std::vector<WordPiece> word;
  bool anyText = false;

  auto flushWord = [&] {
    if (word.empty()) return;
    breaker.AddWord(word);
    word.clear();
  };

  for (const StyledRun& run : runs) {
    const std::string_view text = run.text;
    anyText = anyText || !text.empty();
    std::size_t i = 0;
    while (i < text.size()) {
      std::size_t end = i + 1;
      if (text[i] == '\n') {
        flushWord();
        breaker.EndParagraph();
      } else if (text[i] == ' ') {
        while (end < text.size() && text[end] == ' ') ++end;
        flushWord();
        breaker.AddSpaces(text.substr(i, end - i), run.color);
      } else {
        // A plain loop: find_first_of with a two-character set calls memchr once per byte.
        while (end < text.size() && text[end] != ' ' && text[end] != '\n') ++end;
        const std::string_view piece = text.substr(i, end - i);
        if (word.empty() && end < text.size()) {
          // The usual word lies inside one run: no need to collect pieces.
          breaker.AddWord(piece, run.color);
        } else if (i == 0 && !word.empty() && SameColor(word.back().color, run.color)) {
          std::string& merged = joined.emplace_back(word.back().text);
          merged.append(piece);
          word.back().text = merged;
        } else {
          word.push_back({piece, run.color});
        }
      }
      i = end;
    }
  }
  flushWord();

  if (anyText) result.lines = breaker.Finish();
  return result;
}

}  // namespace engine
