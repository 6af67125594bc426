/*
 * Turns argv into a HostArgs and builds the help text, both from one table of options, so a new
 * row is parsed and listed without further code. Each row names an option and carries a function
 * that checks the value and stores it. An argument is looked up in that table first and then among
 * the app's options, whose values go to HostArgs::extra. Parsing ends at the first bad argument,
 * and what earlier arguments stored stays in the HostArgs.
 */
#include "engine/platform/CommandLine.h"

#include "engine/platform/ScriptRunner.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace engine {
namespace {
// One row of the option table. `take` is a plain function pointer, so the lambdas in the table can
// capture nothing and get all they need as arguments. For a switch its value is an empty string. A
// null `help` keeps the row out of the generated help lines.
struct BuiltIn {
  const char* name;
  const char* value;  // nullptr: a switch
  const char* help;
  bool (*take)(HostArgs& a, const std::string& value, std::string& error);
};

// The whole text must be a finite number: "abc" leaves `end` at the start, "1s" leaves it on the
// s, and "nan" or an overflowing "1e999" fails isfinite. `out` is written even when the answer is
// false.
bool Seconds(const std::string& text, double& out) {
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return end != text.c_str() && *end == 0 && std::isfinite(out);
}

// Digits only: strtoull alone takes "-1" as 2^64 - 1, leading blanks and a plus sign, and a
// number too large comes back as its maximum.
std::optional<std::uint64_t> WholeNumber(std::string_view text, std::uint64_t max) {
  // The largest 64-bit value, 18446744073709551615, has 20 digits. Leading zeros count towards the
  // length too. A 20-digit number above that value passes here and is refused through `ec` below.
  if (text.empty() || text.size() > 20) return std::nullopt;
  std::uint64_t n = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  // from_chars stops at the first character that is no digit and still reports success, so "12px"
  // is caught only by comparing `end` with the end of the text.
  if (ec != std::errc() || end != text.data() + text.size() || n > max) return std::nullopt;
  return n;
}

// Splits at the first x: "450x800" gives 450 and 800. In "450x800x2" the second part is "800x2",
// which WholeNumber refuses, as it does the empty part of "x800".
std::optional<WindowSize> Size(std::string_view text) {
  const auto x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  // The cap of 100000 keeps both numbers within int for the casts below.
  auto w = WholeNumber(text.substr(0, x), 100000), h = WholeNumber(text.substr(x + 1), 100000);
  if (!w || !h || *w == 0 || *h == 0) return std::nullopt;
  return WindowSize{static_cast<int>(*w), static_cast<int>(*h)};
}

// The order of the rows is the order of the help text, and UsageText puts the app's options after
// the --device-language row, so moving or renaming that row moves them too. The parser takes the
// first row whose name matches.
const BuiltIn kBuiltIns[] = {
    {"--headless", nullptr, "run offscreen with a fixed frame time",
     [](HostArgs& a, const std::string&, std::string&) {
       a.headless = true;
       return true;
     }},
    {"--script", "FILE", "run an automation script (one action a line)",
     [](HostArgs& a, const std::string& v, std::string&) {
       a.script = v;
       return true;
     }},
    {"--window", "WxH",
     "the window's size in pixels, headless the frame's; the canvas takes its shape (default: 1080x1920 headless, the "
     "window as last left)",
     [](HostArgs& a, const std::string& v, std::string& error) {
       a.window = Size(v);
       if (a.window) return true;
       error = "--window takes a width and a height in pixels, such as 450x800";
       return false;
     }},
    {"--dt", "S", "headless frame time in seconds (default 1/60)",
     [](HostArgs& a, const std::string& v, std::string& error) {
       // Shorter frames would make a script's longest wait more frames than can be counted.
       if (Seconds(v, a.dt) && a.dt >= kMinFrameTime && a.dt <= 1) return true;
       // The limits are spelled out in the text, so it has to change together with kMinFrameTime
       // and the upper bound above.
       error = "--dt takes seconds from 0.0001 to 1";
       return false;
     }},
    {"--seed", "N", "seed the random generator",
     [](HostArgs& a, const std::string& v, std::string& error) {
       a.seed = WholeNumber(v, std::numeric_limits<std::uint64_t>::max());
       // Tests whether there is a number, not its value: a seed of 0 is accepted.
       if (a.seed) return true;
       error = "--seed takes a whole number from 0 to 18446744073709551615";
       return false;
     }},
    {"--device-language", "CODE", "act as a device in this language (es, en_GB, fr_FR...)",
     [](HostArgs& a, const std::string& v, std::string&) {
       a.deviceLanguage = v;
       return true;
     }},
    {"--config-dir", "DIR", "folder for settings (default $XDG_CONFIG_HOME/APP)",
     [](HostArgs& a, const std::string& v, std::string& error) {
       // An empty folder name would be the current folder, wherever the app was started.
       if (v.empty()) {
         error = "--config-dir takes a folder, not an empty name";
         return false;
       }
       a.configDir = v;
       return true;
     }},
    {"--data-dir", "DIR",
     "folder for the app's data (default $XDG_DATA_HOME/APP; headless: a new\n"
     "                          temporary folder, removed at exit)",
     [](HostArgs& a, const std::string& v, std::string& error) {
       if (v.empty()) {
         error = "--data-dir takes a folder, not an empty name";
         return false;
       }
       a.dataDir = v;
       return true;
     }},
    {"--assets", "DIR", "folder of the assets (default next to the program)",
     [](HostArgs& a, const std::string& v, std::string&) {
       a.assets = v;
       return true;
     }},
    {"--log", "FILE", "also write the log to FILE",
     [](HostArgs& a, const std::string& v, std::string&) {
       a.log = v;
       return true;
     }},
    {"--draw-every-frame", nullptr, "headless: draw every frame (benchmarks)",
     [](HostArgs& a, const std::string&, std::string&) {
       a.drawEveryFrame = true;
       return true;
     }},
    {"--verbose", nullptr, "also show what SDL and the sound libraries print as they start",
     [](HostArgs& a, const std::string&, std::string&) {
       a.verbose = true;
       return true;
     }},
    {"--check", nullptr, "validate every scene and asset, then exit",
     [](HostArgs& a, const std::string&, std::string&) {
       a.check = true;
       return true;
     }},
    {"--list-pictures", "SCENES",
     "print the pictures the scenes (A,B,...) draw, every placeholder and the window icon, then exit",
     [](HostArgs& a, const std::string& v, std::string&) {
       a.listPictures = v;
       return true;
     }},
    {"--help", nullptr, nullptr,
     [](HostArgs& a, const std::string&, std::string&) {
       a.help = true;
       return true;
     }},
    {"--version", nullptr, nullptr,
     [](HostArgs& a, const std::string&, std::string&) {
       a.version = true;
       return true;
     }},
};

// Pads the option's words so that help starts at column 26: "  --seed N" is 10 characters and gets
// 16 blanks. Words that reach the column get two blanks instead and push their help to the right.
// The second line of the --data-dir help is indented by hand to match.
void UsageLine(std::string& out, const std::string& words, const std::string& help) {
  std::string line = "  " + words;
  if (line.size() < 26)
    line.resize(26, ' ');
  else
    line += "  ";
  out += line + help + "\n";
}
}  // namespace

// Starts at 1 because argv[0] is the program. When an option is repeated, the last value stands.
bool ParseCommandLine(int argc, const char* const* argv, const std::vector<OptionSpec>& extra, HostArgs& a,
                      std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string k = argv[i];
    if (k == "-h") k = "--help";
    // Moves `i` on to the value, so the loop's own step then passes it. The next argument is taken
    // whatever it looks like: "--seed -1" reaches the row's check as "-1", and "--script
    // --headless" names a script "--headless".
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        error = k + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string v;
    // Set by the first match, so a built-in option wins over an app option of the same name, and
    // the first of two equal app options wins over the second.
    bool known = false;
    for (const BuiltIn& b : kBuiltIns) {
      if (k != b.name) continue;
      known = true;
      if (b.value && !value(v)) return false;
      if (!b.take(a, v, error)) return false;
      break;
    }
    for (const OptionSpec& o : extra) {
      if (known || k != "--" + o.name) continue;
      known = true;
      if (!value(v)) return false;
      // An option without an `accepts` check takes any value.
      if (o.accepts && !o.accepts(v)) {
        error = o.refusal.empty() ? "--" + o.name + " does not take " + v : o.refusal;
        return false;
      }
      // Stored without the leading dashes, the form in which RunHost hands the name to
      // Options::Set.
      a.extra[o.name] = v;
    }
    if (!known) {
      error = "unknown option " + k + " (see --help)";
      return false;
    }
  }
  return true;
}

std::string UsageText(const std::string& program, const std::string& appName, const std::vector<OptionSpec>& extra) {
  std::string out = "usage: " + program + " [options]\n";
  UsageLine(out, "(no options)", "open the window");
  for (const BuiltIn& b : kBuiltIns) {
    // --help and --version have no help text and share the closing line below.
    if (!b.help) continue;
    std::string help = b.help;
    // Replaces the first APP only, which is enough for one folder name in a text: for an app
    // called demo, "$XDG_CONFIG_HOME/APP" becomes "$XDG_CONFIG_HOME/demo". The help of the app's
    // own options is printed as given.
    if (auto at = help.find("APP"); at != std::string::npos) help.replace(at, 3, appName);
    UsageLine(out, std::string(b.name) + (b.value ? std::string(" ") + b.value : ""), help);
    // The app's options follow the host's run options, before the files and folders.
    if (std::string(b.name) == "--device-language")
      for (const OptionSpec& o : extra) UsageLine(out, "--" + o.name + " " + o.value, o.help);
  }
  out += "  --help, --version\n";
  return out;
}
}  // namespace engine
