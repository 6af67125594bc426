// Cost of laying out a long reading: several titled sections with colour tags and paragraph breaks,
// about 9,000 characters in all.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

namespace {

constexpr float kMaxWidth = 1000;
constexpr float kLineHeight = 28;

// Names and titles are paired by index, and BuildReading reads entries 0 to 6 of both, so neither
// list may have fewer than seven.
const char* const kNames[] = {"THE LANTERN",  "THE RIVER",     "THE TOWER OF SALT", "THE WANDERER",
                              "THE TWO KEYS", "THE LAST HOUR", "THE GARDEN"};
const char* const kTitles[] = {"Light kept for others",  "What flows cannot be held", "Walls that taste of the sea",
                               "A road without a map",   "Choices that open doors",   "Endings are also doors",
                               "Patience, soil and rain"};
// Each sentence ends in a space because they are joined with nothing between them. The accented
// letters take two bytes each in UTF-8, which brings continuation bytes into the measuring.
const char* const kSentences[] = {
    "This card speaks of a quiet strength that does not need to announce itself. ",
    "You may notice old habits returning; they ask to be understood, not obeyed. ",
    "A conversation you have postponed is closer than it seems, and kinder than you fear. ",
    "Rest is not a reward for work finished: it is part of the work itself. ",
    "The café on the corner, the letter in the drawer, the song you forgot: small things carry weight. ",
    "Trust what you already know, even when it arrives before the reasons do. ",
    "Someone near you is waiting for a sign that it is safe to speak. ",
    "There is no hurry here; the answer ripens on its own schedule, déjà vu included. ",
};

// About 9,000 characters: seven sections of a coloured name, a coloured title and ~1,200 characters
// of prose split into paragraphs.
std::string BuildReading() {
  std::string text;
  // Runs on across sections instead of restarting. With the present sentences each section uses
  // 16, two full rounds of the eight, so every section gets the same prose.
  std::size_t sentence = 0;
  for (int block = 0; block < 7; ++block) {
    text += "<color=#7557c2>";
    text += kNames[block];
    text += "</color>\n\n<color=#FFFF96>";
    text += kTitles[block];
    text += "</color>\n\n";
    std::size_t prose = 0;
    std::size_t paragraph = 0;
    while (prose < 1200) {
      const std::string_view s = kSentences[sentence++ % std::size(kSentences)];
      text += s;
      prose += s.size();
      paragraph += s.size();
      // Breaks come only between sentences, and not once the prose is long enough, since the
      // section's own closing break follows. In bytes, the first section breaks after 407 and
      // again after 865, then ends at 1256 with its third paragraph at 391 and no extra break.
      if (paragraph > 380 && prose < 1200) {
        text += "\n\n";
        paragraph = 0;
      }
    }
    text += "\n\n";
  }
  return text;
}

// Stands in for cached glyph advances: a table lookup per byte, so the benchmark times layout, not
// the measuring.
float MeasureWithTable(std::string_view utf8) {
  // Built on the first call and reused after that. For é, bytes C3 A9, the lead byte gives 6 + 6 *
  // 0.75 = 10.5 and the second gives 0, so the letter is counted once.
  static const std::array<float, 256> advances = [] {
    std::array<float, 256> table{};
    for (std::size_t b = 0; b < table.size(); ++b) table[b] = 6.0f + static_cast<float>(b % 7) * 0.75f;
    for (std::size_t b = 0x80; b < 0xC0; ++b) table[b] = 0;  // continuation bytes add nothing
    return table;
  }();
  float width = 0;
  // Plain char may be signed; without the cast, bytes from 0x80 up could become negative indices.
  for (char c : utf8) width += advances[static_cast<unsigned char>(c)];
  return width;
}

void BM_LayoutReading(benchmark::State& state) {
  const std::string text = BuildReading();
  // Parsed before the loop so that only the layout is timed.
  const std::vector<engine::StyledRun> runs = engine::ParseColorTags(text, engine::Rgba{});
  const engine::MeasureFn measure = MeasureWithTable;
  std::size_t lines = 0;
  for (auto _ : state) {
    engine::TextLayoutResult result = engine::LayoutText(runs, kMaxWidth, kLineHeight, measure);
    lines = result.lines.size();
    benchmark::DoNotOptimize(result);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
  // This is a count of bytes, so an accented letter adds two.
  state.counters["chars"] = static_cast<double>(text.size());
  state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_LayoutReading);

void BM_ParseReadingTags(benchmark::State& state) {
  const std::string text = BuildReading();
  for (auto _ : state) {
    // The runs are created and destroyed inside the loop, so the time includes allocating and
    // freeing them.
    std::vector<engine::StyledRun> runs = engine::ParseColorTags(text, engine::Rgba{});
    benchmark::DoNotOptimize(runs);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ParseReadingTags);

// What a screen pays when its text changes: parse and lay out together.
void BM_ParseAndLayoutReading(benchmark::State& state) {
  const std::string text = BuildReading();
  const engine::MeasureFn measure = MeasureWithTable;
  // The tags are parsed again on every pass, unlike in BM_LayoutReading; only the text and the
  // measuring function are prepared beforehand.
  for (auto _ : state) {
    engine::TextLayoutResult result =
        engine::LayoutText(engine::ParseColorTags(text, engine::Rgba{}), kMaxWidth, kLineHeight, measure);
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_ParseAndLayoutReading);

}  // namespace
