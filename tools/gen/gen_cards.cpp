// Writes the card faces and the back as PNGs, or a contact sheet of all of
// them for reviewing the art.
//
//   gen_cards OUT_DIR [GROUP...]   GROUP: majors wands cups swords coins back,
//                                  or an index range such as 0-10
//                                  (every card and the back when none is given)
//   gen_cards --sheet FILE.png     every face and the back, 10 a row, half size
//
// The build runs one command per group so they draw in parallel as separate
// processes; threads inside one process would share cairo's internal pools.
#include "../art/Canvas.h"
#include "../art/CardArt.h"
#include "../art/Deck.h"
#include "../art/Palette.h"

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kBack = deck::kCardCount;  // pseudo-index for the back

std::string CardFileName(int index) {
  if (index == kBack) return "back.png";
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d.png", index);
  return buf;
}

void DrawCard(cairo_t* cr, int index) {
  if (index == kBack)
    art::DrawCardBack(cr);
  else
    art::DrawCardFace(cr, index);
}

std::vector<int> Group(const std::string& name) {
  auto range = [](int first, int count) {
    std::vector<int> v;
    for (int i = first; i < first + count; ++i) v.push_back(i);
    return v;
  };
  if (name == "majors") return range(0, deck::kMajorCount);
  if (name == "back") return {kBack};
  const char* suits[] = {"wands", "cups", "swords", "coins"};
  for (int s = 0; s < deck::kSuitCount; ++s)
    if (name == suits[s]) return range(deck::MinorIndex(static_cast<deck::Suit>(s), 1), deck::kRanksPerSuit);
  int first = 0, last = 0;
  char tail = 0;
  if (std::sscanf(name.c_str(), "%d-%d%c", &first, &last, &tail) == 2 && 0 <= first && first <= last &&
      last < deck::kCardCount)
    return range(first, last - first + 1);
  throw std::invalid_argument("unknown card group '" + name + "'");
}

void WriteCards(const std::string& dir, const std::vector<int>& indices) {
  art::EnsureDir(dir);
  for (int i : indices) {
    art::Canvas canvas(deck::kCardWidth, deck::kCardHeight);
    DrawCard(canvas.Cr(), i);
    canvas.SavePng(dir + "/" + CardFileName(i), art::Canvas::Png::Palette);
  }
}

void WriteSheet(const std::string& file) {
  constexpr int kColumns = 10, kGap = 14, kMargin = 24;
  constexpr double kScale = 0.5;
  constexpr int cellW = static_cast<int>(deck::kCardWidth * kScale);
  constexpr int cellH = static_cast<int>(deck::kCardHeight * kScale);
  constexpr int total = deck::kCardCount + 1;
  constexpr int rows = (total + kColumns - 1) / kColumns;
  art::Canvas canvas(2 * kMargin + kColumns * cellW + (kColumns - 1) * kGap,
                     2 * kMargin + rows * cellH + (rows - 1) * kGap);
  cairo_t* cr = canvas.Cr();
  art::SetColor(cr, art::Mix(art::pal::Night, art::FromHex(0x000000), 0.4));
  cairo_paint(cr);
  for (int i = 0; i < total; ++i) {
    cairo_save(cr);
    cairo_translate(cr, kMargin + (i % kColumns) * (cellW + kGap), kMargin + (i / kColumns) * (cellH + kGap));
    cairo_scale(cr, kScale, kScale);
    DrawCard(cr, i);
    cairo_restore(cr);
  }
  canvas.SavePng(file);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc == 3 && std::string(argv[1]) == "--sheet") {
      WriteSheet(argv[2]);
    } else if (argc >= 2 && argv[1][0] != '-') {
      std::vector<int> indices;
      if (argc == 2)
        for (int i = 0; i <= kBack; ++i) indices.push_back(i);
      for (int a = 2; a < argc; ++a) {
        const auto g = Group(argv[a]);
        indices.insert(indices.end(), g.begin(), g.end());
      }
      WriteCards(argv[1], indices);
    } else {
      std::fprintf(stderr, "usage: %s OUT_DIR [majors|wands|cups|swords|coins|back...] | --sheet FILE.png\n", argv[0]);
      return 2;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gen_cards: %s\n", e.what());
    return 1;
  }
  return 0;
}
