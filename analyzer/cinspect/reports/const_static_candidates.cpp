/*
 * The const report is one filtering pass over the global names. The static report first picks
 * functions by their callers, then finds each one's entry in the cross-reference bytes of the
 * files to learn its declaration and line. Its text is tab separated and StaticReportPlace parses
 * it back, so the layout and the parser must change together. The candidates point into the
 * database, which must outlive them.
 */
#include "analyzer/cinspect/reports/const_static_candidates.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <unordered_map>
#include <utility>

#include "analyzer/format/db_format.h"
#include "analyzer/cinspect/graph/name_format.h"
#include "analyzer/cinspect/reports/function_list.h"
#include "common/ui/model/resources.h"

namespace cinspect {

namespace {

std::string txt(int id) { return std::string(ui::text(id)); }

// The copies supply the closing null that a view may lack. Text past 511 bytes is cut, and a
// format with a single %s ignores b.
std::string printf_text(const char* format, std::string_view a, std::string_view b = {}) {
  char buf[512];
  std::snprintf(buf, sizeof buf, format, std::string(a).c_str(), std::string(b).c_str());
  return buf;
}

// The cross-reference file table of a file: the nested records of the
// first item of "#xre", number at byte 8, name at byte 12.
std::unordered_map<uint32_t, std::string_view> xref_files(const DbFile& file) {
  std::unordered_map<uint32_t, std::string_view> out;
  const ana::Bytes x = file.xreSection;
  bool first = true;
  ana::walk_chain(x, 8, x.size(), true, [&](const ana::Record& item) {
    if (!first) return false;
    first = false;
    ana::walk_chain(item.bytes, 8, item.size, false, [&](const ana::Record& n) {
      if (n.kind == ana::kItemEnd) return false;
      std::string_view name;
      // When a file number occurs twice, emplace keeps the first name.
      if (ana::text_at(n.bytes, 12, n.size, name)) out.emplace(ana::get_u32(n.bytes, 8), name);
      return true;
    });
    return false;
  });
  return out;
}

}  // namespace

std::string BuildConstReport(const GlobalVarTable& table) {
  constexpr uint16_t kRulesOut = kNameKind2InFunction | kNameArray | kNameStructUnion | kNameIo | kNameConst;
  std::string lines;
  for (const GlobalVarName& m : table.names()) {
    if (!(m.flags & kNameDefined) || m.size == 0 || (m.flags & kRulesOut)) continue;
    std::string name = AbbreviateName(m.name, 100);
    // A name over 21 bytes gets a line of its own, and its type follows on the next line behind a
    // blank name column, so the types stay aligned.
    if (name.size() > 21) {
      lines += name;
      lines += '\n';
      name.assign(1, ' ');
    }
    lines += printf_text("%-21.21s ", name);
    lines += m.type;
    lines += '\n';
  }
  if (lines.empty()) return txt(kTextNoConstCandidate);
  return printf_text("%-21.21s %-18.18s\n", ui::text(3010), ui::text(3018)) + txt(3008) + lines;
}

std::vector<StaticCandidate> CollectStaticCandidates(const AnalysisDatabase& db) {
  std::vector<const DbFunction*> collected;
  for (const DbFunction& f : db.functions()) {
    // A function nobody calls is no candidate, and one caller without a source path is enough to
    // rule a function out.
    if (f.sourcePath.empty() || f.callers.empty()) continue;
    bool own = true;
    for (const DbFunction* c : f.callers)
      if (c->sourcePath.empty() || c->sourcePath != f.sourcePath) {
        own = false;
        break;
      }
    if (own) collected.push_back(&f);
  }
  // Every function entry of every file by name, in walk order, made once.
  struct Place {
    const DbFile* file;
    uint32_t offset;
  };
  // The keys are views of names the files hold, so nothing may change the entities while this map
  // is in use.
  std::unordered_map<std::string_view, std::vector<Place>> byName;
  std::vector<std::unordered_map<uint32_t, std::string_view>> tables;
  tables.reserve(db.files().size());
  for (const DbFile* file : db.files()) {
    tables.push_back(xref_files(*file));
    if (file->entityBlocks.empty()) continue;
    for (uint32_t offset : file->entityBlocks.front()) {
      auto it = file->entities.find(offset);
      if (it != file->entities.end()) byName[it->second.name].push_back({file, offset});
    }
  }
  std::unordered_map<const DbFile*, size_t> tableOf;
  for (size_t i = 0; i < db.files().size(); ++i) tableOf[db.files()[i]] = i;

  std::vector<StaticCandidate> kept;
  for (const DbFunction* f : collected) {
    auto places = byName.find(f->name);
    if (places == byName.end()) continue;
    // Functions of the same name in different sources share this list. Only an entry whose first
    // use lies in another file moves the search on; any other outcome ends it for this function.
    for (const Place& p : places->second) {
      const ana::Bytes x = p.file->xreSection;
      const ana::Bytes r = x.subspan(p.offset, std::min<size_t>(ana::get_u32(x, p.offset), x.size() - p.offset));
      // The use count follows a 16-byte head and two parts whose sizes stand at bytes 8 and 12.
      // Sizes 12 and 20 put it at 48, the file number at 54 and the line at 56. The sum is taken
      // in 64 bits because two 32-bit sizes could wrap.
      const uint64_t countAt = 16 + uint64_t{ana::get_u32(r, 8)} + ana::get_u32(r, 12);
      if (ana::get_u32(r, countAt) == 0 || countAt + 16 > r.size()) break;  // no first use: no file
      const auto& table = tables[tableOf[p.file]];
      auto name = table.find(ana::get_u16(r, countAt + 6));
      if (name == table.end()) break;
      if (name->second != f->sourcePath) continue;
      // An entry that is static already ends the search with nothing kept.
      if (!(r[6] & ana::kEntityStatic))
        kept.push_back({f, p.file->entities.at(p.offset).declaration, ana::get_u32(r, countAt + 8)});
      break;
    }
  }
  std::stable_sort(kept.begin(), kept.end(), [](const StaticCandidate& a, const StaticCandidate& b) {
    if (int c = CompareFolded(a.function->name, b.function->name)) return c < 0;
    return CompareFolded(a.function->sourcePath, b.function->sourcePath) < 0;
  });
  // Of several candidates with the same name and path only the first is reported.
  std::set<std::pair<std::string_view, std::string_view>> seen;
  std::vector<StaticCandidate> out;
  for (const StaticCandidate& c : kept)
    if (seen.emplace(c.function->name, c.function->sourcePath).second) out.push_back(c);
  return out;
}

std::string BuildStaticReport(const std::vector<StaticCandidate>& candidates) {
  if (candidates.empty()) return txt(kTextNoStaticCandidate);
  std::string out = txt(3021) + "\t" + txt(3200) + "\t" + txt(3168) + "\n" + std::string(67, '-') + "\n";
  for (const StaticCandidate& c : candidates) {
    out += c.function->name;
    // A name or type over 18 bytes breaks the line, but the tabs are placed so that the path still
    // follows the second tab of its own line. A long name leaves "\ttype\tpath(12)" on the second
    // line, which StaticReportPlace can read, while the name's line has no tab and is refused.
    if (c.function->name.size() > 18) out += "\n";
    out += "\t";
    out += c.type;
    if (c.type.size() > 18) out += "\n\t";
    out += "\t";
    out += std::string(c.function->sourcePath) + "(" + std::to_string(c.line) + ")\n";
  }
  return out;
}

bool StaticReportPlace(std::string_view line, int lineIndex, std::string& file, long& lineNumber) {
  if (lineIndex < 2) return false;
  const size_t first = line.find('\t');
  if (first == std::string_view::npos) return false;
  const size_t second = line.find('\t', first + 1);
  if (second == std::string_view::npos || second + 1 >= line.size()) return false;
  const std::string_view rest = line.substr(second + 1);
  // Searching from the end lets a path hold parentheses itself: "lib(old)/a.c(12)" gives
  // "lib(old)/a.c" and 12.
  const size_t open = rest.rfind('('), close = rest.rfind(')');
  if (open == std::string_view::npos || close == std::string_view::npos || close < open) return false;
  file = std::string(rest.substr(0, open));
  lineNumber = std::strtol(std::string(rest.substr(open + 1, close - open - 1)).c_str(), nullptr, 10);
  return !file.empty();
}

}  // namespace cinspect
