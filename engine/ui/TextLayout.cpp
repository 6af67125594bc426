#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <deque>
#include <optional>

namespace engine {
namespace {

// Font advances are fractional; a line that fits exactly must not wrap because the sum of its pieces
// came out a rounding error over the limit.
constexpr float kFitSlack = 1e-3f;

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }

// End of the code point starting at i. Stray continuation bytes stick to whatever precedes them, so
// invalid input still advances and is never cut inside a sequence that looks valid.
std::size_t CodePointEnd(std::string_view s, std::size_t i) {
  ++i;
  while (i < s.size() && IsContinuationByte(s[i])) ++i;
  return i;
}

struct WordPiece {
  std::string_view text;
  Rgba color;
  float width = 0;
};

struct PendingSpaces {
  Rgba color;
  std::size_t count = 0;
};

class LineBreaker {
public:
  LineBreaker(float maxWidth, const MeasureFn& measure) : maxWidth_(maxWidth), measure_(measure) {}

  void AddSpaces(Rgba color, std::size_t count) {
    if (!pending_.empty() && pending_.back().color == color) {
      pending_.back().count += count;
    } else {
      pending_.push_back({color, count});
    }
  }

  void AddWord(std::vector<WordPiece>& pieces) {
    float wordWidth = 0;
    for (WordPiece& piece : pieces) {
      piece.width = measure_(piece.text);
      wordWidth += piece.width;
    }
    if (Fits(PendingWidth() + wordWidth)) {
      CommitPending();
      PlaceWhole(pieces);
      return;
    }
    // A wrap point (or indentation that cannot fit): its spaces go.
    pending_.clear();
    if (!line_.segments.empty()) BreakLine();
    if (Fits(wordWidth)) {
      PlaceWhole(pieces);
    } else {
      PlaceSplit(pieces);
    }
  }

  void EndParagraph() {
    CommitTrailingSpaces();
    BreakLine();
  }

  std::vector<LaidOutLine> Finish() {
    CommitTrailingSpaces();
    lines_.push_back(std::move(line_));
    return std::move(lines_);
  }

private:
  bool Fits(float width) const { return x_ + width <= maxWidth_ + kFitSlack; }

  float SpaceWidth() {
    if (!spaceWidth_) spaceWidth_ = measure_(" ");
    return *spaceWidth_;
  }

  float PendingWidth() {
    std::size_t count = 0;
    for (const PendingSpaces& spaces : pending_) count += spaces.count;
    return count == 0 ? 0.0f : SpaceWidth() * static_cast<float>(count);
  }

  void CommitPending() {
    for (const PendingSpaces& spaces : pending_) AppendSpaces(spaces.color, spaces.count);
    pending_.clear();
  }

  // Spaces ending a paragraph are real content, but only as far as the line has room for them.
  void CommitTrailingSpaces() {
    for (const PendingSpaces& spaces : pending_) {
      std::size_t count = spaces.count;
      const float width = SpaceWidth();
      if (width > 0) {
        const float room = (maxWidth_ + kFitSlack - x_) / width;
        if (!(room >= static_cast<float>(count))) {
          count = room >= 1 ? static_cast<std::size_t>(std::floor(room)) : 0;
        }
      }
      AppendSpaces(spaces.color, count);
      if (count < spaces.count) break;
    }
    pending_.clear();
  }

  void AppendSpaces(Rgba color, std::size_t count) {
    if (count == 0) return;
    Append(std::string(count, ' '), color, SpaceWidth() * static_cast<float>(count));
  }

  void Append(std::string_view text, Rgba color, float width) {
    if (text.empty()) return;
    std::vector<LineSegment>& segments = line_.segments;
    if (!segments.empty() && segments.back().color == color) {
      segments.back().text.append(text);
      segments.back().width += width;
    } else {
      segments.push_back({std::string(text), color, x_, width});
    }
    x_ += width;
    line_.width = x_;
  }

  void PlaceWhole(const std::vector<WordPiece>& pieces) {
    for (const WordPiece& piece : pieces) Append(piece.text, piece.color, piece.width);
  }

  // Only words too wide for a line of their own get here, so measuring per code point stays rare.
  void PlaceSplit(const std::vector<WordPiece>& pieces) {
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
    lines_.push_back(std::move(line_));
    line_ = {};
    x_ = 0;
    pending_.clear();
  }

  float maxWidth_;
  const MeasureFn& measure_;
  std::optional<float> spaceWidth_;
  std::vector<LaidOutLine> lines_;
  LaidOutLine line_;
  float x_ = 0;
  std::vector<PendingSpaces> pending_;
};

}  // namespace

TextLayoutResult LayoutText(const std::vector<StyledRun>& runs, float maxWidth, float lineHeight,
                            const MeasureFn& measure) {
  TextLayoutResult result;
  result.lineHeight = lineHeight;

  LineBreaker breaker(maxWidth, measure);
  std::vector<WordPiece> word;
  // Words that continue across runs of one colour are joined here so they are measured as one piece;
  // a deque because pieces hold views into it.
  std::deque<std::string> joined;
  bool anyText = false;

  auto flushWord = [&] {
    if (word.empty()) return;
    breaker.AddWord(word);
    word.clear();
    if (!joined.empty()) joined.clear();
  };

  for (const StyledRun& run : runs) {
    const std::string_view text = run.text;
    anyText = anyText || !text.empty();
    std::size_t i = 0;
    while (i < text.size()) {
      if (text[i] == '\n') {
        flushWord();
        breaker.EndParagraph();
        ++i;
      } else if (text[i] == ' ') {
        const std::size_t end = std::min(text.find_first_not_of(' ', i), text.size());
        flushWord();
        breaker.AddSpaces(run.color, end - i);
        i = end;
      } else {
        // A plain loop: find_first_of with a two-character set calls memchr once per byte.
        std::size_t end = i + 1;
        while (end < text.size() && text[end] != ' ' && text[end] != '\n') ++end;
        const std::string_view piece = text.substr(i, end - i);
        if (i == 0 && !word.empty() && word.back().color == run.color) {
          std::string& merged = joined.emplace_back(word.back().text);
          merged.append(piece);
          word.back().text = merged;
        } else {
          word.push_back({piece, run.color});
        }
        i = end;
      }
    }
  }
  flushWord();

  if (anyText) result.lines = breaker.Finish();
  return result;
}

}  // namespace engine
