// Writes the house adverts house_0.png .. house_2.png into OUT_DIR.
#include "../art/Adverts.h"
#include "../art/Canvas.h"
#include "../art/Parallel.h"

#include <cstdio>
#include <exception>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR\n", argv[0]);
        return 2;
    }
    try {
        art::parallelFor(art::ads::kCount, [&](int i) {
            art::Canvas canvas(art::ads::kWidth, art::ads::kHeight);
            art::ads::drawHouseAdvert(canvas.cr(), i);
            canvas.savePng(std::string(argv[1]) + "/house_" + std::to_string(i) + ".png");
        });
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gen_ads: %s\n", e.what());
        return 1;
    }
    return 0;
}
