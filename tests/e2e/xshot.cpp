// xshot: writes what an X11 display shows to a PNG, so end-to-end tests can look at the real
// window. The app has no capture command in window mode, and the tests must not rely on
// ImageMagick.
//
//   xshot OUT.png                 the whole root window
//   xshot OUT.png --window ID     one window's contents (ID decimal or 0x hex, as xdotool prints)
//   ... --crop X Y W H            only that rectangle of it (pixels, from its top left corner)
//
// Exit status: 0 written, 1 the display, the window or the file failed, 2 bad usage.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {
bool gXError = false;
char gXErrorText[256];

// Xlib's default handler exits the process; a window that vanished mid-capture must be a clean
// failure the calling script can report and retry.
int OnXError(Display* d, XErrorEvent* e) {
  gXError = true;
  XGetErrorText(d, e->error_code, gXErrorText, sizeof gXErrorText);
  return 0;
}

// Position of the lowest set bit and the width of a colour mask, to scale any TrueColor visual to 8 bits.
void MaskShape(unsigned long mask, int& shift, int& bits) {
  shift = 0;
  bits = 0;
  if (!mask) return;
  while (!(mask & 1)) {
    mask >>= 1;
    ++shift;
  }
  while (mask & 1) {
    mask >>= 1;
    ++bits;
  }
}

std::uint8_t Channel(unsigned long pixel, int shift, int bits) {
  if (bits == 0) return 0;
  unsigned long v = (pixel >> shift) & ((1ul << bits) - 1);
  return static_cast<std::uint8_t>((v * 255 + ((1ul << bits) - 1) / 2) / ((1ul << bits) - 1));
}

int Usage() {
  std::fprintf(stderr, "usage: xshot OUT.png [--window ID] [--crop X Y W H]\n");
  return 2;
}

bool Int(const char* s, long& out) {
  char* end = nullptr;
  out = std::strtol(s, &end, 0);
  return end != s && !*end;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const char* out = argv[1];
  Window target = 0;
  bool wantWindow = false, crop = false;
  long cx = 0, cy = 0, cw = 0, ch = 0;
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "--window") == 0 && i + 1 < argc) {
      char* end = nullptr;
      unsigned long id = std::strtoul(argv[i + 1], &end, 0);
      if (end == argv[i + 1] || *end || id == 0) {
        std::fprintf(stderr, "xshot: %s is not a window id\n", argv[i + 1]);
        return 2;
      }
      target = static_cast<Window>(id);
      wantWindow = true;
      ++i;
    } else if (std::strcmp(argv[i], "--crop") == 0 && i + 4 < argc) {
      if (!Int(argv[i + 1], cx) || !Int(argv[i + 2], cy) || !Int(argv[i + 3], cw) || !Int(argv[i + 4], ch) || cx < 0 ||
          cy < 0 || cw <= 0 || ch <= 0) {
        std::fprintf(stderr, "xshot: --crop takes X Y W H, whole numbers, W and H above 0\n");
        return 2;
      }
      crop = true;
      i += 4;
    } else {
      return Usage();
    }
  }

  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "xshot: cannot open the display '%s'\n", std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
    return 1;
  }
  XSetErrorHandler(OnXError);
  if (!wantWindow) target = DefaultRootWindow(d);

  XWindowAttributes attr{};
  if (!XGetWindowAttributes(d, target, &attr) || gXError) {
    std::fprintf(stderr, "xshot: no window 0x%lx (%s)\n", static_cast<unsigned long>(target),
                 gXError ? gXErrorText : "");
    return 1;
  }
  if (attr.map_state != IsViewable) {
    std::fprintf(stderr, "xshot: window 0x%lx is not viewable yet\n", static_cast<unsigned long>(target));
    return 1;
  }
  if (!crop) {
    cw = attr.width;
    ch = attr.height;
  } else if (cx + cw > attr.width || cy + ch > attr.height) {
    std::fprintf(stderr, "xshot: --crop %ld %ld %ld %ld leaves the %dx%d window\n", cx, cy, cw, ch, attr.width,
                 attr.height);
    return 2;
  }
  XImage* img = XGetImage(d, target, static_cast<int>(cx), static_cast<int>(cy), static_cast<unsigned>(cw),
                          static_cast<unsigned>(ch), AllPlanes, ZPixmap);
  XSync(d, False);
  if (!img || gXError) {
    std::fprintf(stderr, "xshot: cannot read window 0x%lx (%s)\n", static_cast<unsigned long>(target),
                 gXError ? gXErrorText : "no image");
    return 1;
  }
  if (attr.visual->c_class != TrueColor && attr.visual->c_class != DirectColor) {
    std::fprintf(stderr, "xshot: only TrueColor displays are supported (run Xvfb with -screen 0 WxHx24)\n");
    return 1;
  }

  int rs, rb, gs, gb, bs, bb;
  MaskShape(img->red_mask, rs, rb);
  MaskShape(img->green_mask, gs, gb);
  MaskShape(img->blue_mask, bs, bb);
  const int w = img->width, h = img->height;
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      unsigned long p = XGetPixel(img, x, y);
      std::uint8_t* o =
          &rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 3];
      o[0] = Channel(p, rs, rb);
      o[1] = Channel(p, gs, gb);
      o[2] = Channel(p, bs, bb);
    }
  }
  XDestroyImage(img);
  XCloseDisplay(d);

  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(w);
  png.height = static_cast<png_uint_32>(h);
  png.format = PNG_FORMAT_RGB;
  png.flags = PNG_IMAGE_FLAG_FAST;  // tests capture in loops: speed over size
  // Written beside the target and renamed, so a script polling the file never reads half of it.
  std::string tmp = std::string(out) + ".part";
  if (!png_image_write_to_file(&png, tmp.c_str(), 0, rgb.data(), w * 3, nullptr)) {
    std::fprintf(stderr, "xshot: cannot write %s: %s\n", out, png.message);
    std::remove(tmp.c_str());
    return 1;
  }
  if (std::rename(tmp.c_str(), out) != 0) {
    std::perror("xshot: rename");
    return 1;
  }
  return 0;
}
