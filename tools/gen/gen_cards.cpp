// Writes the 78 card faces and the back as PNGs, or a contact sheet of
// all of them for reviewing the art.
//
//   gen_cards OUT_DIR            -> OUT_DIR/00.png .. 77.png, OUT_DIR/back.png
//   gen_cards --sheet FILE.png   -> one image, 10 cards a row at half size
#include "../art/CardArt.h"
#include "../art/Canvas.h"
#include "../art/Deck.h"
#include "../art/Palette.h"
#include "../art/Parallel.h"

#include <cstdio>
#include <exception>
#include <string>

namespace {

std::string cardFileName(int index) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d.png", index);
    return buf;
}

void writeCards(const std::string& dir) {
    art::ensureDir(dir);
    art::parallelFor(deck::kCardCount + 1, [&](int i) {
        art::Canvas canvas(deck::kCardWidth, deck::kCardHeight);
        if (i < deck::kCardCount)
            art::drawCardFace(canvas.cr(), i);
        else
            art::drawCardBack(canvas.cr());
        canvas.savePng(dir + "/" + (i < deck::kCardCount ? cardFileName(i) : std::string("back.png")));
    });
}

void writeSheet(const std::string& file) {
    constexpr int kColumns = 10, kGap = 14, kMargin = 24;
    constexpr double kScale = 0.5;
    constexpr int cellW = static_cast<int>(deck::kCardWidth * kScale), cellH = static_cast<int>(deck::kCardHeight * kScale);
    constexpr int total = deck::kCardCount + 1;
    constexpr int rows = (total + kColumns - 1) / kColumns;
    art::Canvas canvas(2 * kMargin + kColumns * cellW + (kColumns - 1) * kGap,
                       2 * kMargin + rows * cellH + (rows - 1) * kGap);
    cairo_t* cr = canvas.cr();
    art::setColor(cr, art::mix(art::pal::Night, art::rgb(0x000000), 0.4));
    cairo_paint(cr);
    for (int i = 0; i < total; ++i) {
        cairo_save(cr);
        cairo_translate(cr, kMargin + (i % kColumns) * (cellW + kGap), kMargin + (i / kColumns) * (cellH + kGap));
        cairo_scale(cr, kScale, kScale);
        if (i < deck::kCardCount)
            art::drawCardFace(cr, i);
        else
            art::drawCardBack(cr);
        cairo_restore(cr);
    }
    canvas.savePng(file);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc == 3 && std::string(argv[1]) == "--sheet") {
            writeSheet(argv[2]);
        } else if (argc == 2 && argv[1][0] != '-') {
            writeCards(argv[1]);
        } else {
            std::fprintf(stderr, "usage: %s OUT_DIR | --sheet FILE.png\n", argv[0]);
            return 2;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gen_cards: %s\n", e.what());
        return 1;
    }
    return 0;
}
