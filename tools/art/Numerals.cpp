/*
 * Turns a number into Roman letters and adds each letter's strokes to the cairo path, leaving the
 * painting to the caller. Measuring and drawing share one table of letter widths and one gap,
 * which is what keeps a numeral centred. All sizes are fractions of the cap height, so a numeral
 * scales as a whole.
 */
#include "Numerals.h"

#include "Shapes.h"

namespace art {
namespace {

constexpr double kGap = 0.08;     // letter spacing, in cap heights
constexpr double kThick = 0.15;   // main stroke
constexpr double kThin = 0.06;    // hairline stroke
constexpr double kSerif = 0.055;  // serif slab height

// Letters without a case of their own get the zero's width, and Glyph likewise draws them as a
// zero. A new letter needs a case in both.
double GlyphWidth(char c) {
  switch (c) {
    case 'I':
      return 0.34;
    case 'V':
      return 0.74;
    case 'X':
      return 0.74;
    default:
      return 0.62;  // '0'
  }
}

// Here halfW is a fraction of h, while cx and y are in user units, with y as the slab's top edge.
void Serif(cairo_t* cr, double cx, double y, double halfW, double h) {
  cairo_rectangle(cr, cx - halfW * h, y, 2 * halfW * h, kSerif * h);
}

// Glyph with its left edge at x, cap line at top, height h.
void Glyph(cairo_t* cr, char c, double x, double top, double h) {
  const double w = GlyphWidth(c) * h;
  const double bottom = top + h;
  switch (c) {
    case 'I': {
      const double cx = x + w / 2;
      cairo_rectangle(cr, cx - kThick * h / 2, top, kThick * h, h);
      Serif(cr, cx, top, 0.17, h);
      Serif(cr, cx, bottom - kSerif * h, 0.17, h);
      break;
    }
    case 'V': {
      const double apex = x + w / 2;
      const double lx = x + 0.1 * h, rx = x + w - 0.1 * h;
      Polygon(cr, {{lx - kThick * h / 2, top},
                   {lx + kThick * h / 2, top},
                   {apex + 0.03 * h, bottom},
                   {apex - 0.05 * h, bottom}});
      // The thin stroke stops 0.08h short of the baseline on its inner side, so it merges into the
      // thick stroke at the apex.
      Polygon(cr, {{rx - kThin * h / 2, top},
                   {rx + kThin * h / 2, top},
                   {apex + 0.03 * h, bottom},
                   {apex - 0.01 * h, bottom - 0.08 * h}});
      Serif(cr, lx, top, 0.15, h);
      Serif(cr, rx, top, 0.12, h);
      break;
    }
    case 'X': {
      const double lx = x + 0.1 * h, rx = x + w - 0.1 * h;
      Polygon(cr, {{lx - kThick * h / 2, top},
                   {lx + kThick * h / 2, top},
                   {rx + kThick * h / 2, bottom},
                   {rx - kThick * h / 2, bottom}});
      Polygon(cr, {{rx - kThin * h / 2, top},
                   {rx + kThin * h / 2, top},
                   {lx + kThin * h / 2, bottom},
                   {lx - kThin * h / 2, bottom}});
      Serif(cr, lx, top, 0.15, h);
      Serif(cr, rx, top, 0.12, h);
      Serif(cr, lx, bottom - kSerif * h, 0.12, h);
      Serif(cr, rx, bottom - kSerif * h, 0.15, h);
      break;
    }
    default: {
      // Zero: an oval ring, heavier at the sides like a pen-drawn O.
      const double cx = x + w / 2, cy = top + h / 2;
      Ellipse(cr, cx, cy, w / 2, h / 2);
      // Inner oval wound the other way so it stays a hole under either fill rule.
      cairo_save(cr);
      // Cairo transforms points as they are added, so the oval keeps its shape after the restore.
      // The inner radii are 0.31h - 0.15h = 0.16h across and 0.5h - 0.06h = 0.44h down.
      cairo_translate(cr, cx, cy);
      cairo_scale(cr, w / 2 - kThick * h, h / 2 - kThin * h);
      cairo_new_sub_path(cr);
      cairo_arc_negative(cr, 0, 0, 1, 0, -2 * kPi);
      cairo_close_path(cr);
      cairo_restore(cr);
      break;
    }
  }
}

}  // namespace

// Takes the largest value that still fits, so the table must stay in descending order with the
// subtractive pairs included. 19 gives X, leaves 9, then gives IX.
std::string RomanNumeral(int n) {
  if (n <= 0) return "0";
  static const struct {
    int value;
    const char* text;
  } kTable[] = {{10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"}};
  std::string out;
  for (const auto& e : kTable)
    while (n >= e.value) {
      out += e.text;
      n -= e.value;
    }
  return out;
}

// Gaps fall only between letters: XIX is 1.82h of letters plus two gaps of 0.08h, or 1.98h. The
// text always has at least one letter, so size() - 1 cannot wrap.
double RomanWidth(int n, double h) {
  const std::string s = RomanNumeral(n);
  double w = 0;
  for (char c : s) w += GlyphWidth(c) * h;
  return w + kGap * h * static_cast<double>(s.size() - 1);
}

void RomanPath(cairo_t* cr, int n, double cx, double cy, double h) {
  const std::string s = RomanNumeral(n);
  double x = cx - RomanWidth(n, h) / 2;
  for (char c : s) {
    Glyph(cr, c, x, cy - h / 2, h);
    x += (GlyphWidth(c) + kGap) * h;
  }
}

}  // namespace art
