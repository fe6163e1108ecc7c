/*
 * Builds a text report of functions or variables that occur repeatedly across the databases, and
 * maps a line of that text back to a source place. collect decodes the entries and groups them by
 * name, then by type; a test for the kind picks the groups to print. The printed columns are also
 * the input of DuplicateLinePlace, which finds its fields by fixed offsets, so a change of column
 * widths must be made in both functions.
 */
#include "analyzer/cinspect/reports/globals/duplicate_report.h"

#include <cstdio>
#include <unordered_map>
#include <vector>

#include "analyzer/format/db_format.h"
#include "analyzer/cinspect/graph/name_format.h"
#include "common/ui/model/resources.h"

namespace cinspect {

namespace {

// Bits of an entry's byte 6, its storage; the next line holds those of byte 7, used for functions
// only.
constexpr uint8_t kExtern = 0x01, kStatic = 0x02, kInit = 0x80;
constexpr uint8_t kDefinition = 0x01, kPrototype = 0x02, kImplicit = 0x04;

struct Occurrence {
  const DbFile* file = nullptr;
  std::string_view name, type;
  uint8_t storage = 0, function = 0;
  // Each record holds a 16-bit kind at 0, a 16-bit file index at 2, a 32-bit line at 4 and a
  // 32-bit value at 8. That last value, when not zero in the first record, marks a variable as
  // local.
  ana::Bytes refs;  // 12 bytes per record
  bool counted = true;
};

struct TypeGroup {
  std::string_view type;
  std::vector<Occurrence> occurrences;
};

struct NameGroup {
  std::string_view name;
  std::vector<TypeGroup> types;
};

// An entry read against its own size; false when a field does not fit.
bool read_occurrence(ana::Bytes section, size_t at, Occurrence& o) {
  // The first test keeps the subtraction from wrapping, and 16 bytes must remain before the fixed
  // fields are read.
  if (at > section.size() || section.size() - at < 16) return false;
  const uint64_t size = ana::get_u32(section, at);
  if (size < 16 || size > section.size() - at) return false;
  const ana::Bytes r = section.subspan(at, size);
  const uint64_t l1 = ana::get_u32(r, 8), l2 = ana::get_u32(r, 12);
  // The name starts at 16, the type follows it, then the record count. Lengths 4 and 3 put the
  // count at 23 and the records at 27. The sums are 64-bit, so two large 32-bit lengths cannot
  // wrap past the check.
  const uint64_t countAt = 16 + l1 + l2;
  if (l1 > size || l2 > size || countAt + 4 > size) return false;
  if (!ana::text_at(r, 16, 16 + l1, o.name) || o.name.empty()) return false;
  if (l2 && !ana::text_at(r, 16 + l1, countAt, o.type)) return false;
  const uint64_t n = ana::get_u32(r, countAt);
  // The check above guarantees countAt + 4 <= size, so this subtraction cannot go below zero.
  if (n > (size - countAt - 4) / 12) return false;
  o.storage = r[6];
  o.function = r[7];
  o.refs = r.subspan(countAt + 4, 12 * n);
  return true;
}

std::string fmt(const char* f, std::string_view a) {
  const std::string s(a);
  // The first call only measures and the second writes. The format must take exactly one string;
  // the copy above supplies the terminator that a string_view may lack.
  const int n = std::snprintf(nullptr, 0, f, s.c_str());
  std::string out(static_cast<size_t>(n > 0 ? n : 0), '\0');
  std::snprintf(out.data(), out.size() + 1, f, s.c_str());
  return out;
}

std::vector<NameGroup> collect(const AnalysisDatabase& db, uint16_t wanted) {
  std::vector<NameGroup> groups;
  std::unordered_map<std::string_view, size_t> byName;
  for (const DbFile* file : db.files()) {
    for (const std::vector<uint32_t>& block : file->entityBlocks)
      for (uint32_t offset : block) {
        auto it = file->entities.find(offset);
        if (it == file->entities.end() || it->second.kind != wanted) continue;
        Occurrence o;
        o.file = file;
        if (!read_occurrence(file->xreSection, offset, o)) continue;
        // The map holds positions, not pointers, because growing groups may move its elements.
        // Names therefore stay in the order they are first met.
        auto [g, added] = byName.try_emplace(o.name, groups.size());
        if (added) groups.push_back({o.name, {}});
        NameGroup& ng = groups[g->second];
        TypeGroup* tg = nullptr;
        for (TypeGroup& t : ng.types)
          if (t.type == o.type) tg = &t;
        if (!tg) tg = &ng.types.emplace_back(TypeGroup{o.type, {}});
        tg->occurrences.push_back(o);
      }
  }
  return groups;
}

bool reported_function(const NameGroup& g) {
  // Two types for one name are enough. With a single type, two definitions are needed, so repeated
  // prototypes alone are not reported.
  if (g.types.size() >= 2) return true;
  int definitions = 0;
  for (const Occurrence& o : g.types.front().occurrences) definitions += (o.function & kDefinition) ? 1 : 0;
  return definitions >= 2;
}

bool reported_variable(const NameGroup& g) {
  int counted = 0, staticOnly = 0, plain = 0;
  for (const TypeGroup& t : g.types)
    for (const Occurrence& o : t.occurrences) {
      if (!o.counted) continue;
      ++counted;
      if ((o.storage & kStatic) && !(o.storage & kExtern)) ++staticOnly;
      if (!(o.storage & (kStatic | kExtern))) ++plain;
    }
  // One plain and one extern occurrence of the same type give counted 2, plain 1 and staticOnly 0,
  // so they are not reported; two plain ones are, and so is a static beside any other counted one.
  return counted >= 2 && (g.types.size() >= 2 || staticOnly > 0 || plain >= 2);
}

}  // namespace

std::string BuildDuplicateReport(const AnalysisDatabase& db, DupKind kind) {
  const bool functions = kind == DupKind::kFunction;
  std::vector<NameGroup> groups = collect(db, functions ? ana::kItemFunction : ana::kItemObject);
  // A variable declared inside a function is a local one: it shapes the
  // type groups but is neither judged nor listed.
  if (!functions)
    for (NameGroup& g : groups)
      for (TypeGroup& t : g.types)
        for (Occurrence& o : t.occurrences) o.counted = !(o.refs.size() >= 12 && ana::get_u32(o.refs, 8) != 0);

  const std::string blank53 = std::string(53, ' ');
  std::string body;
  for (const NameGroup& g : groups) {
    if (functions ? !reported_function(g) : !reported_variable(g)) continue;
    std::string nameColumn(g.name);
    // A name that wraps is printed in full on lines of its own and its column left blank;
    // otherwise the column cuts it to 15 characters.
    const std::vector<std::string> wrapped = WrapSignature(g.name, 100, 4);
    if (wrapped.size() >= 2) {
      for (const std::string& l : wrapped) body += l + "\r\n";
      nameColumn.assign(1, ' ');
    }
    for (const TypeGroup& t : g.types)
      for (const Occurrence& o : t.occurrences) {
        if (!o.counted) continue;
        std::string line = fmt("%-15.15s ", nameColumn);
        if (functions) {
          line += "function ";
          if (o.storage & kExtern) line += "extern ";
          else if (o.storage & kStatic) line += "static ";
          if (o.function & kDefinition) line += "defintion ";
          if (o.function & kPrototype) line += "prototype ";
          if (o.function & kImplicit) line += "implicit ";
        } else {
          line += "variable ";
          if (o.storage & kExtern) line += "extern ";
          else if (o.storage & kStatic) line += "static ";
          if (o.storage & kInit) line += "init ";
        }
        body += line + "\r\n";
        std::string typeColumn(t.type);
        // A type wider than its 17-character column gets a line of its own, and the column below
        // stays blank.
        if (t.type.size() > 17) {
          body += fmt("%-34.34s ", " ") + std::string(t.type) + "\r\n";
          typeColumn.assign(1, ' ');
        }
        bool first = true;
        for (size_t p = 0; p + 12 <= o.refs.size(); p += 12) {
          const uint16_t rk = ana::get_u16(o.refs, p);
          // Skipped before first is cleared, so the type column still lands on the first record
          // that is printed.
          if (!functions && rk == ana::kRefRead) continue;
          const char* kindText = rk == 1 ? "(Dec) " : rk == 2 ? "(Def) " : rk == 3 ? "(Ref) " : "";
          std::string_view fileName = db.GetDbSourceFileName(ana::get_u16(o.refs, p + 2), *o.file);
          // The two columns take 35 and 18 characters, the same 53 as blank53, so the kind text
          // starts at offset 53 on each reference line.
          std::string ref = first ? fmt("%-34.34s ", " ") + fmt("%-17.17s ", typeColumn) : blank53;
          first = false;
          ref += kindText;
          ref += fileName.empty() ? std::string("(null)") : std::string(fileName);
          ref += '(';
          // Printed as signed: a stored 0xFFFFFFFF appears as -1, which DuplicateLinePlace refuses
          // because of the minus sign.
          ref += std::to_string(static_cast<int32_t>(ana::get_u32(o.refs, p + 4)));
          ref += ")\r\n";
          body += ref;
        }
        // The name stands only beside its first listed occurrence.
        nameColumn.assign(1, ' ');
      }
  }
  if (body.empty()) return std::string(ui::text(functions ? kTextNoDupFunctions : kTextNoDupVariables));
  std::string report = fmt("%-15.15s ", ui::text(3010)) + fmt("%-18.18s\r\n", ui::text(3016));
  report += fmt("%-34.34s ", " ") + fmt("%-17.17s ", ui::text(3018)) + fmt("%-15.15s\r\n", ui::text(3168));
  report += std::string(ui::text(3008));
  return report + body;
}

std::optional<DupPlace> DuplicateLinePlace(std::string_view report, size_t index, DupKind kind) {
  std::vector<std::string_view> lines;
  size_t at = 0;
  // The bound includes the end, so a report ending in a newline yields one more, empty line; the
  // index test below refuses that last line.
  while (at <= report.size()) {
    size_t nl = report.find('\n', at);
    if (nl == std::string_view::npos) nl = report.size();
    std::string_view l = report.substr(at, nl - at);
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    lines.push_back(l);
    at = nl + 1;
  }
  if (index < 3 || index + 1 >= lines.size()) return std::nullopt;
  const std::string_view l = lines[index];
  // Offset 59 is the 53 columns plus the six characters of the kind text, so a longer line has
  // both in full.
  if (l.size() <= 59 || l.back() != ')') return std::nullopt;
  const std::string_view k = l.substr(53, 6);
  const bool accepted = k == "(Dec) " || k == "(Def) " || (kind == DupKind::kFunction && k == "(Ref) ");
  if (!accepted) return std::nullopt;
  // The name runs to the bracket of the line number at the end, so a
  // name with a bracket of its own keeps it.
  const size_t open = l.rfind('(');
  // A bracket before 59 belongs to the kind text or the columns, not to a line number.
  if (open == std::string_view::npos || open < 59) return std::nullopt;
  DupPlace p;
  p.file = std::string(l.substr(59, open - 59));
  // After 53 columns, "(Def) a.c(12)" has its last bracket at 62 in a line of 66, which leaves the
  // file "a.c" and the digits "12".
  const std::string_view digits = l.substr(open + 1, l.size() - open - 2);
  // Ten digits are enough for the largest number the report prints, 2147483647.
  if (digits.empty() || digits.size() > 10) return std::nullopt;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    p.line = p.line * 10 + (c - '0');
  }
  return p;
}

}  // namespace cinspect
