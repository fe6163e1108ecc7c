/*
 * Turns direct-placement candidates into header text and option file text, and reads option files
 * back into entries. Both builders walk the candidates in order, sort their lines into Lines lists
 * and join the lists at the end, so the order within a group is that of the candidates. The parser
 * follows the structure BuildDirectOptionFile writes, tracking blocks and reserved sections as two
 * separate flags. No state is kept between calls.
 */
#include "analyzer/cinspect/reports/globals/direct_files.h"

#include <algorithm>
#include <cctype>
#include <unordered_set>

#include "platform/input_file.h"

namespace cinspect {

// A match anywhere in the text counts, so a longer type that merely contains the marker is
// anonymous too.
bool IsAnonymousType(std::string_view type) {
  return type.find(kAnonymousEnglish) != std::string_view::npos ||
         type.find(kAnonymousJapanese) != std::string_view::npos;
}

namespace {

// A list of some thousand variables is some hundred kilobytes.
constexpr size_t kLargestDirectOptionFile = size_t{16} << 20;

// A list that refuses a line it holds already, when asked to.
struct Lines {
  std::vector<std::string> lines;
  std::unordered_set<std::string> seen;
  void add(const std::string& l, bool skipRepeat) {
    if (skipRepeat && seen.count(l)) return;
    // The line is remembered even when skipRepeat is false, so a later add that does ask will find
    // it.
    seen.insert(l);
    lines.push_back(l);
  }
  bool empty() const { return lines.empty(); }
};

// Finds where the type ends by comparing declaration and type from the left, then steps over one
// separator. For "int count" with type "int", three characters agree, so the insertion is at 4 and
// the result is "extern int __direct count;". A declaration that is already direct only gets the
// extern and the semicolon.
std::string with_direct(const DirectCandidate& c) {
  std::string d(c.declaration);
  if (!c.alreadyDirect) {
    size_t common = 0;
    const size_t n = std::min(d.size(), c.type.size());
    while (common < n && d[common] == c.type[common]) ++common;
    const size_t at = common + 1;
    if (at >= d.size()) d += "__direct ";
    else d.insert(at, "__direct ");
  }
  return "extern " + d + ";";
}

// The search resumes behind the inserted text, so a replacement containing the pattern is not
// replaced again. The pattern must not be empty, since an empty one matches at every position.
void replace_all(std::string& s, std::string_view from, std::string_view to) {
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
}

}  // namespace

bool BuildDirectHeader(const DirectCandidates& c, std::string_view projectTitle, std::string* text) {
  Lines anonymous, typedefs, functionStatics, fileStatics, main, includes;
  for (const DirectCandidate& d : c.candidates()) {
    // State 2 is left out before the declaration is looked at, so a missing one there does not
    // fail the header.
    if (!c.selectedForOutput(d) || d.state == 2) continue;
    if (d.declaration.empty()) return false;
    std::string line = with_direct(d);
    const bool skip = d.duplicate != 0;
    // The first test that fits wins: an unnamed type is listed as anonymous even when the variable
    // is also static. Only the last branch feeds the active part of the header; the others end up
    // inside #if 0.
    if (IsAnonymousType(d.type)) {
      replace_all(line, kAnonymousJapanese, kAnonymousEnglish);
      anonymous.add(line + "\n", skip);
    } else if (d.typedefType) {
      typedefs.add(line + "\n", skip);
    } else if (d.staticKind == 2) {
      // Repeats are kept, so statics of the same name are each shown with their own path.
      functionStatics.add(line + " /* " + d.path + " */\n", false);
    } else if (d.staticKind == 1) {
      // An extern declaration of a file's static would clash with its
      // definition: like a function's static it is only shown, with its file.
      fileStatics.add(line + " /* " + d.path + " */\n", false);
    } else {
      main.add(line + "\n", skip);
      // Only variables of the active part contribute sources, and a source is listed once however
      // many references name it.
      if (d.references)
        for (const GlobalVarRef& r : *d.references) includes.add(std::string(r.sourcePath) + "\n", true);
    }
  }
  std::string guard = std::string(projectTitle) + "_direct";
  // The title "demo" gives DEMO_DIRECT_ANA. The cast to unsigned char is needed because toupper is
  // undefined for negative values other than EOF.
  for (char& ch : guard) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  guard += "_ANA";
  std::string s = "#ifndef " + guard + "\n#define " + guard + "\n";
  const auto put = [&s](const Lines& l) {
    for (const std::string& x : l.lines) s += x;
  };
  if (!main.empty()) {
    s += " \n";
    put(main);
  }
  if (c.settings.invalidity) s += " \n/* #define __direct */\n";
  if (!anonymous.empty() || !typedefs.empty() || !functionStatics.empty() || !fileStatics.empty()) {
    s += " \n#if 0\n";
    if (!anonymous.empty()) s += "/* anonymous */\n", put(anonymous);
    if (!typedefs.empty()) s += "/* typedef */\n", put(typedefs);
    if (!functionStatics.empty()) s += "/* Static definition variable in a function */\n", put(functionStatics);
    if (!fileStatics.empty()) s += "/* Static definition variable in a file */\n", put(fileStatics);
    s += "#endif\n";
  }
  if (!includes.empty()) {
    s += " \n/*\n";
    put(includes);
    s += "*/\n";
  }
  s += " \n#endif\n";
  *text = std::move(s);
  return true;
}

std::string BuildDirectOptionFile(const DirectCandidates& c, bool common,
                                  const std::vector<std::string>& projectHeaders) {
  struct Block {
    std::string path;
    Lines reserved, other;
  };
  Block commonBlock;
  std::vector<Block> blocks;
  const std::unordered_set<std::string> headers(projectHeaders.begin(), projectHeaders.end());
  for (const DirectCandidate& d : c.candidates()) {
    if (!c.selectedForOutput(d)) continue;
    const std::string line =
        std::string(d.staticKind == 2 ? "-dp" : d.staticKind == 1 ? "-df" : "-de") + "=" + std::string(d.name) + "\n";
    // A static (kind 1 or 2) marked duplicate gets its own source's block unless that source is a
    // project header. With kind 1, name "count" and path "a.c", the line "-df=count" goes under
    // "<F> a.c"; without the duplicate mark it goes to the common block.
    const bool own = !common && d.staticKind != 0 && d.duplicate != 0 && !headers.count(d.path);
    if (!own) {
      (d.reserve ? commonBlock.reserved : commonBlock.other).add(line, d.duplicate != 0);
      continue;
    }
    auto it = std::find_if(blocks.begin(), blocks.end(), [&](const Block& b) { return b.path == d.path; });
    if (it == blocks.end()) {
      blocks.push_back({d.path, {}, {}});
      // push_back may have moved the blocks, so the iterator is taken anew.
      it = blocks.end() - 1;
    }
    (d.reserve ? it->reserved : it->other).add(line, true);
  }
  std::string s = std::string("001 ") + (c.settings.invalidity ? "ignore_direct," : "") + "cmp_fullpath\n";
  const auto body = [&s](const Block& b) {
    if (!b.reserved.empty()) {
      s += "# reserved direct\n";
      for (const std::string& l : b.reserved.lines) s += l;
      s += "# end reserved direct\n";
    }
    for (const std::string& l : b.other.lines) s += l;
    // The closing tag is written even for an empty block, because the parser stops at an <F> that
    // comes before the previous one is closed.
    s += "</F>\n";
  };
  s += "<F>\n";
  body(commonBlock);
  for (const Block& b : blocks) {
    s += "<F> " + b.path + "\n";
    body(b);
  }
  return s;
}

std::vector<DirectOptionEntry> ParseDirectOptionText(std::string_view text) {
  std::vector<DirectOptionEntry> entries;
  bool inBlock = false, inReserved = false;
  std::string blockFile;
  size_t at = 0;
  while (at < text.size()) {
    size_t nl = text.find('\n', at);
    // A last line without a newline runs to the end of the text; the next start then lies past the
    // end and the loop stops.
    if (nl == std::string_view::npos) nl = text.size();
    std::string_view line = text.substr(at, nl - at);
    at = nl + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const auto starts = [&line](std::string_view p) { return line.substr(0, p.size()) == p; };
    if (starts("-d")) {
      if (!inBlock) break;
      const size_t eq = line.find('=');
      // A -d line without '=' or with another option name is only skipped, whereas one outside a
      // block ends the reading.
      if (eq == std::string_view::npos) continue;
      const std::string_view option = line.substr(0, eq);
      const int kind = option == "-de" ? 0 : option == "-df" ? 1 : option == "-dp" ? 2 : -1;
      if (kind < 0) continue;
      // Inside a reserved section "-df=count" gives name "count", reserve 1, setup 0 and kind 1;
      // outside one, reserve is 0 and setup 1.
      entries.push_back({blockFile, std::string(line.substr(eq + 1)), inReserved ? 1 : 0, inReserved ? 0 : 1, kind});
    } else if (starts("<F>")) {
      if (inBlock) break;
      // The path starts behind "<F> ", so "<F> a.c" gives "a.c" and a bare "<F>" the empty name of
      // the common block.
      blockFile = line.find(' ') != std::string_view::npos && line.size() > 4 ? std::string(line.substr(4)) : "";
      inBlock = true;
    } else if (starts("</F>")) {
      if (!inBlock) break;
      inBlock = false;
    } else if (starts("# reserved direct")) {
      if (inReserved) break;
      inReserved = true;
    } else if (starts("# end reserved direct")) {
      if (!inReserved) break;
      inReserved = false;
    }
  }
  return entries;
}

bool ReadDirectOptionFile(const std::string& path, std::vector<DirectOptionEntry>* entries) {
  // Clearing first means a failed read leaves no old entries, which ApplyReserveFile relies on.
  entries->clear();
  // The user names this file: a FIFO or a device there is refused, not
  // waited for, and a folder is no file that could be read.
  std::string text;
  if (plat::read_user_file(path, text, kLargestDirectOptionFile) != plat::InputFault::kNone) return false;
  *entries = ParseDirectOptionText(text);
  return true;
}

}  // namespace cinspect
