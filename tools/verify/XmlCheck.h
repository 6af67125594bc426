// Just enough XML checking to catch a truncated or mangled SVG: tags must
// nest and close, attribute quotes must pair, and there must be one root.
#pragma once

#include <cctype>
#include <string>
#include <vector>

namespace verify {

// CheckXml goes through the text once, keeping a stack of open element names that each end tag
// must match at the top. Comments, declarations and CDATA sections are skipped whole, so markup
// inside them isn't counted. The first failure stops the pass and puts its reason and offset in
// problem. Since wellFormed is set last, root and rootTag may be filled in a report that failed.
struct XmlReport {
  bool wellFormed = false;
  std::string root;     // name of the root element
  std::string rootTag;  // the root's start tag, attributes included
  std::string problem;
};

inline XmlReport CheckXml(const std::string& text) {
  XmlReport r;
  std::vector<std::string> open;
  int roots = 0;
  std::size_t i = 0;
  // While a tag is being scanned i stays on its opening '<', so the offset points at the start of
  // the tag and not at the character that broke it.
  auto fail = [&](const std::string& why) {
    r.problem = why + " at offset " + std::to_string(i);
    return r;
  };
  while (i < text.size()) {
    if (text[i] != '<') {
      if (open.empty() && !std::isspace(static_cast<unsigned char>(text[i]))) return fail("text outside the root");
      ++i;
      continue;
    }
    if (text.compare(i, 4, "<!--") == 0) {
      const auto end = text.find("-->", i + 4);
      if (end == std::string::npos) return fail("unterminated comment");
      i = end + 3;
      continue;
    }
    if (text.compare(i, 2, "<?") == 0) {
      const auto end = text.find("?>", i + 2);
      if (end == std::string::npos) return fail("unterminated declaration");
      i = end + 2;
      continue;
    }
    if (text.compare(i, 9, "<![CDATA[") == 0) {
      const auto end = text.find("]]>", i + 9);
      if (end == std::string::npos) return fail("unterminated CDATA");
      i = end + 3;
      continue;
    }
    // A tag: scan to its '>' honouring quoted attribute values.
    std::size_t j = i + 1;
    // Holds the quote character that is open, or 0. A '>' inside a value such as title="a>b"
    // therefore doesn't end the tag.
    char quote = 0;
    while (j < text.size() && (quote || text[j] != '>')) {
      if (quote) {
        if (text[j] == quote) quote = 0;
      } else if (text[j] == '"' || text[j] == '\'') {
        quote = text[j];
      } else if (text[j] == '<') {
        return fail("'<' inside a tag");
      }
      ++j;
    }
    if (j >= text.size()) return fail("unterminated tag");
    const std::string tag = text.substr(i, j - i + 1);
    const bool closing = tag.size() > 1 && tag[1] == '/';
    const bool selfClosing = tag.size() > 2 && tag[tag.size() - 2] == '/';
    // Skips "<" or "</". For "</g>", n is 2 and e stops at 3, giving "g".
    std::size_t n = closing ? 2 : 1;
    std::size_t e = n;
    while (e < tag.size() && !std::isspace(static_cast<unsigned char>(tag[e])) && tag[e] != '>' && tag[e] != '/') ++e;
    const std::string name = tag.substr(n, e - n);
    if (name.empty()) return fail("tag without a name");
    if (closing) {
      if (open.empty() || open.back() != name) return fail("</" + name + "> does not match");
      open.pop_back();
    } else {
      if (open.empty()) {
        // An element opened while the stack is empty is a root, so "<a/><b/>" fails at b.
        if (++roots > 1) return fail("second root element");
        r.root = name;
        r.rootTag = tag;
      }
      if (!selfClosing) open.push_back(name);
    }
    i = j + 1;
  }
  if (!open.empty()) return fail("<" + open.back() + "> never closed");
  // A second root has already failed above, so this catches zero roots, as in empty text.
  if (roots != 1) return fail("no root element");
  r.wellFormed = true;
  return r;
}

}  // namespace verify
