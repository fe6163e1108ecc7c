/*
 * Builds a cross-reference report for one function out of two binary sections of its source file,
 * and turns a clicked line of the finished text back into a file name. BuildXrefReport walks both
 * sections with ana::walk_chain and drives a Builder, which fills the report's four kinds of
 * lines: files, macros, tags and identifiers. The file tables have to be read first, because the
 * two sections number files differently and the Builder translates one numbering into the other by
 * name. Bad records set a damaged flag and are skipped, so the rest of the report is still built.
 */
#include "analyzer/cinspect/reports/xref_report.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "analyzer/format/db_format.h"
#include "analyzer/format/db_walk.h"
#include "analyzer/cinspect/database/analysis_db.h"
#include "analyzer/cinspect/graph/name_format.h"
#include "analyzer/cinspect/reports/report_texts.h"
#include "common/ui/model/resources.h"

namespace cinspect {

namespace {

using ana::Bytes;

// An entry of a section: its head line first, then the lines under it.
struct Entry {
  std::vector<std::string> lines;
};

// The sort key is a view into the entry's first line, so an entry needs at least one line and the
// key dies when that line changes or moves.
std::string_view key_of(const Entry& e) {
  std::string_view s = e.lines.front();
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  return s;
}

// The entries by their head lines. Among equal head lines the later
// entry comes first, as a list that inserts before the first head line
// not below the new one would have them.
void sorted_into(ReportLines& out, std::vector<Entry>& entries) {
  // Reversing first makes the stable sort leave equal keys in reverse order of arrival: A1, B, A2
  // becomes A2, B, A1 and then A2, A1, B. With an unstable sort that order would be lost.
  std::reverse(entries.begin(), entries.end());
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return key_of(a) < key_of(b); });
  for (const Entry& e : entries)
    for (const std::string& l : e.lines) out.push_back({l, false});
}

// wasCut is only ever set, never cleared, so one flag can gather the result of many calls.
std::string_view cut(std::string_view s, size_t limit, bool& wasCut) {
  if (s.size() <= limit) return s;
  wasCut = true;
  return s.substr(0, limit);
}

// Puts a text on the entry's open line: one of up to `fits` characters
// is followed by blanks to column `next`; a longer one closes the line,
// and what follows starts at column `next` of a new one.
void put_column(Entry& e, std::string& line, std::string_view text, size_t fits, size_t next) {
  // The limits at the call sites count the blank that opens the line: a macro name of 19
  // characters ends at column 20 and is padded to 21, while one of 20 characters gets the line to
  // itself.
  line += text;
  if (text.size() <= fits) {
    PadTo(line, next);
  } else {
    e.lines.push_back(line);
    line.assign(next, ' ');
  }
}

std::string text_of(int id) { return std::string(ui::text(id)); }

std::string location(uint32_t line, uint32_t file) {
  if (file == 0) return Format("%6ld      ", static_cast<long>(line));
  return Format2("%6ld[#%ld]  ", static_cast<long>(line), static_cast<long>(file)).substr(0, 12);
}

// State shared by the section methods during one build. The names in files and numberByName are
// views, so the text they refer to must outlive the Builder. numberByName has to be filled before
// numberByCrossRef, which is derived from it.
struct Builder {
  const DbFunction& f;
  XrefReport& out;
  // The file table of "#mac": name and file number, the main source first.
  std::vector<std::pair<std::string_view, uint32_t>> files;
  std::unordered_map<std::string_view, uint32_t> numberByName;
  // From a file number of the cross-reference section to the number the same file has in the macro
  // section's table.
  std::unordered_map<uint32_t, uint32_t> numberByCrossRef;

  // Zero is both the main source's number and the answer for a number without a mapping; callers
  // print either one without a "[#n]" part.
  uint32_t mapped(uint32_t crossRef) const {
    const auto it = numberByCrossRef.find(crossRef);
    return it == numberByCrossRef.end() ? 0 : it->second;
  }
  void damage(const ana::WalkFault& w) {
    if (!w.ok) out.damaged = true;
  }
  // A macro or tag item: its name of the length at byte 8 from byte 20.
  bool namedItemFits(const ana::Record& item) {
    // The length is widened to 64 bits so that adding 20 to a large stored value cannot wrap and
    // slip past the size test.
    const uint64_t n = ana::get_u32(item.bytes, 8);
    if (item.size >= 20 && 20 + n <= item.size) return true;
    out.damaged = true;
    return false;
  }

  void fileTable(const ana::Record& block) {
    damage(ana::walk_chain(block.bytes, 8, block.size, false, [&](const ana::Record& n) {
      // Twelve bytes precede the name, so 13 is the smallest record that has any text.
      if (n.size < 13) {
        out.damaged = true;
        return true;
      }
      files.emplace_back(TextIn(n.bytes, 12, n.size), ana::get_u32(n.bytes, 8));
      // If a name occurs twice, its first number stays in the map, though both records are listed
      // in the report.
      numberByName.try_emplace(files.back().first, files.back().second);
      return true;
    }));
  }

  // Reads files.front(), so the table must not be empty; BuildXrefReport tests that before
  // calling.
  void filesSection() {
    ReportLines& s = out.sections[kXrefFiles];
    std::string head = text_of(kTextSourceFiles);
    // Eight blanks align the main source's name with the others, whose number prefix is cut to
    // eight characters: " [#3]:  " fits exactly, " [#12]:  " loses one blank.
    std::string first(8, ' ');
    first += files.front().first;
    AppendTextLines(s, head + first, true);
    for (size_t i = 1; i < files.size(); ++i) {
      std::string line = Format(" [#%ld]:  ", static_cast<long>(files[i].second)).substr(0, 8);
      line += files[i].first;
      s.push_back({line, false});
    }
  }

  struct MacroUse {
    std::string_view name;
    uint32_t line, file;
  };

  // Works in two passes. Items of kind 0x20 become entries at once, while all other items are held
  // back as uses until every block is read, so a use finds its entry even if it is stored ahead of
  // it.
  void macroSection(const std::vector<ana::Record>& blocks) {
    std::vector<Entry> entries;
    // Holds indexes into entries rather than pointers, since the vector moves its elements as it
    // grows.
    std::unordered_map<std::string, size_t> byName;
    std::vector<MacroUse> uses;
    for (const ana::Record& block : blocks) {
      damage(ana::walk_chain(block.bytes, 8, block.size, false, [&](const ana::Record& item) {
        const Bytes b = item.bytes;
        const uint64_t n = ana::get_u32(b, 8);
        if (!namedItemFits(item)) return true;
        const uint8_t flags = b[6];
        const std::string_view name = cut(TextIn(b, 20, 20 + n), 1020, out.cut);
        // These file numbers already belong to the macro section's own table, so they are printed
        // without going through mapped().
        const uint32_t file = ana::get_u32(b, 12), line = ana::get_u32(b, 16);
        if (item.kind != 0x20) {
          uses.push_back({name, line, file});
          return true;
        }
        // Tested after the uses are collected: an item dropped here gets no entry of its own, but
        // uses of its name are still reported.
        if (flags & 2) return true;
        const std::string_view value = cut(TextIn(b, 20 + n, item.size), 1000, out.cut);
        Entry e;
        std::string l = " ";
        put_column(e, l, name, 19, 21);
        put_column(e, l, value, 36, 58);
        l += (flags & 1) ? text_of(kTextOutsideSources) : location(line, file);
        e.lines.push_back(l);
        // With several definitions of one name, all of them are listed, but the uses are attached
        // to the first.
        byName.try_emplace(std::string(name), entries.size());
        entries.push_back(std::move(e));
        return true;
      }));
    }
    for (const MacroUse& u : uses) {
      const std::string at = location(u.line, u.file);
      const auto it = byName.find(std::string(u.name));
      if (it != byName.end()) {
        std::string& last = entries[it->second].lines.back();
        // A definition line with a location normally ends at column 70 (58 + 12), so the first use
        // joins it and brings it to 82. The next use finds 82, not below 76, and opens a line of
        // its own.
        if (last.size() < 76) {
          last += at;
          continue;
        }
      }
      std::string l = " ";
      l += u.name;
      PadTo(l, 70);
      l += at;
      if (it != byName.end()) {
        entries[it->second].lines.push_back(l);
      } else {
        // A name without a definition entry gets one from its first use, and is registered so that
        // its later uses join it.
        byName.emplace(std::string(u.name), entries.size());
        entries.push_back({{l}});
      }
    }
    // Returning before the heading is written leaves the section without lines.
    if (entries.empty()) return;
    ReportLines& s = out.sections[kXrefMacros];
    AppendTextLines(s,
                    text_of(kTextMacroHeading) + " " + Field(ui::text(3012), 19) + " " + Field(ui::text(3026), 39) +
                        " " + Field(ui::text(3027), 11) + " " + Field(ui::text(3028), 8) + "\n" + text_of(3008),
                    true);
    sorted_into(s, entries);
    s.push_back({});
  }

  // Lists the tags and typedefs of the whole block; unlike the identifiers they are not filtered
  // by function.
  void tagSection(const ana::Record& block) {
    std::vector<Entry> entries;
    damage(ana::walk_chain(block.bytes, 8, block.size, false, [&](const ana::Record& item) {
      const Bytes b = item.bytes;
      const uint64_t n = ana::get_u32(b, 8);
      if (!namedItemFits(item)) return true;
      if (item.kind >= 52 && item.kind <= 54) return true;
      const std::string_view name = TextIn(b, 20, 20 + n);
      const std::string_view type = cut(TextIn(b, 20 + n, item.size), 980, out.cut);
      Entry e;
      std::string l = " ";
      put_column(e, l, name, 23, 25);
      l += item.kind == ana::kItemStructTag  ? "Structure Tag   "
           : item.kind == ana::kItemUnionTag ? "Union Tag       "
           : item.kind == ana::kItemEnumTag  ? "Enumeration Tag "
                                             : "Typedef         ";
      put_column(e, l, type, 31, 73);
      l += Format("%6ld", static_cast<long>(ana::get_u32(b, 16)));
      if (const uint32_t file = mapped(ana::get_u32(b, 12))) l += Format("[#%ld]", static_cast<long>(file));
      e.lines.push_back(l);
      entries.push_back(std::move(e));
      return true;
    }));
    if (entries.empty()) return;
    ReportLines& s = out.sections[kXrefTags];
    AppendTextLines(s,
                    text_of(kTextTagHeading) + Field(ui::text(3010), 23) + " " + Field(ui::text(3014), 15) + " " +
                        Field(ui::text(3018), 34) + " " + Field(ui::text(3029), 15) + "\n" + text_of(3008),
                    true);
    sorted_into(s, entries);
    s.push_back({});
  }

  // The lines of one group of references: the label at column 50, six
  // slots of six characters a line from column 55.
  struct Group {
    std::vector<std::string> lines;
    // Starting at "full" makes the first add open a line, so lines.back() is valid from then on.
    int slots = 6;
    void add(std::string_view label, const std::string& at, int width) {
      // A location with a file number takes two slots, a plain one takes one, and a wide one is
      // not split. After widths 2, 2 and 1, five slots are used, so another wide one starts a new
      // line.
      if (slots + width > 6 || (width == 2 && slots == 5)) {
        std::string l(lines.empty() ? 50 : 55, ' ');
        if (lines.empty()) l += Field(label, 5);
        lines.push_back(l);
        slots = 0;
      }
      lines.back() += at;
      slots += width;
    }
  };

  std::string kindText(const Bytes b, uint16_t kind, size_t trailer) const {
    const uint8_t a = b[6], fb = b[7];
    // Bytes beyond the end read as zero, so an item with a short or absent trailer just gets fewer
    // words.
    auto trailerByte = [&](size_t i) -> uint8_t { return trailer + i < b.size() ? b[trailer + i] : 0; };
    std::string t;
    switch (kind) {
      case 64: t = "Function"; break;
      case 65: t = "Parameter"; break;
      case 66: t = "Variable"; break;
      case 67: t = "Struct Member"; break;
      case 69: case 70: case 71: break;
      default: t = "Enumerator"; break;
    }
    if (kind < 69 || kind > 71) {
      if (a & 1) t += " Extern";
      else if (a & 2) t += " Static";
      if (kind == 64) {
        if (fb & 1) t += " Defintion";
        if (fb & 2) t += " Prototype";
        if (fb & 4) t += " Implicit";
      }
      return t;
    }
    // For kinds 69 to 71 the text is only words that each bring their own leading blank. Kind 70
    // with trailer byte 13 set and byte 18 zero gives " static member function"; a byte 18 of 1 to
    // 7 replaces "member function" by the special name.
    if ((a & 2) || trailerByte(13) != 0 || (trailerByte(17) & 2)) t += " static";
    const uint8_t sort = trailerByte(18);
    if (sort == 1 || sort == 3 || sort == 4) t += " constructor";
    else if (sort == 2 || sort == 5) t += " destructor";
    else if (sort == 7) t += " conversion";
    else if (sort == 6) t += " operator";
    else if (kind == 70) t += " member function";
    if (kind == 69) t += " data member";
    if (kind == 71) t += " class object";
    return t;
  }

  void identifierSection(const ana::Record& block, uint32_t function) {
    std::vector<Entry> entries;
    damage(ana::walk_chain(block.bytes, 8, block.size, false, [&](const ana::Record& item) {
      const Bytes b = item.bytes;
      const uint64_t n = ana::get_u32(b, 8), t = ana::get_u32(b, 12);
      // An item holds 16 fixed bytes, the name, the type, a count, 12 bytes per reference and then
      // the trailer that kindText reads. In 64 bits the sum of the two stored lengths cannot wrap.
      const uint64_t countAt = 16 + n + t;
      if (item.size < 16 || countAt + 4 > item.size) {
        out.damaged = true;
        return true;
      }
      const uint64_t count = ana::get_u32(b, countAt);
      // The test above keeps this subtraction from going below zero. With size 100, n 10 and t 6,
      // countAt is 32 and 64 bytes remain, so at most 5 references are accepted.
      if (count > (item.size - countAt - 4) / 12) {
        out.damaged = true;
        return true;
      }
      Group groups[3];  // other kinds, kind 2, kind 3
      static constexpr int kLabels[3] = {3169, 3170, 3171};
      for (uint64_t r = 0; r < count; ++r) {
        const size_t at = countAt + 4 + 12 * r;
        // Only references made within the reported function count; an identifier left with none is
        // dropped below.
        if (ana::get_u32(b, at + 8) != function) continue;
        const uint16_t kind = ana::get_u16(b, at);
        const int g = kind == 3 ? 2 : kind == 2 ? 1 : 0;
        const long line = ana::get_u32(b, at + 4);
        const uint32_t file = mapped(ana::get_u16(b, at + 2));
        if (file == 0)
          groups[g].add(ui::text(kLabels[g]), Format("%6ld", line), 1);
        else
          groups[g].add(ui::text(kLabels[g]), Format2("%6ld[#%ld]  ", line, static_cast<long>(file)).substr(0, 12), 2);
      }
      if (groups[0].lines.empty() && groups[1].lines.empty() && groups[2].lines.empty()) return true;
      Entry e;
      const std::vector<std::string> pieces = WrapSignature(TextIn(b, 16, 16 + n), 100, 4);
      for (size_t i = 0; i < pieces.size(); ++i) e.lines.push_back((i ? "  " : " ") + pieces[i]);
      e.lines.emplace_back();
      e.lines.push_back(std::string(17, ' ') + kindText(b, item.kind, countAt + 4 + 12 * count));
      const std::string_view type = cut(TextIn(b, 16 + n, 16 + n + t), 1020, out.cut);
      // A type of up to 15 characters shares the first reference line, in columns 34 to 49 just
      // before the group label; a longer one needs a line to itself. At least one group has a line
      // here, so a short type is not lost.
      if (type.size() >= 16) e.lines.push_back(std::string(34, ' ') + std::string(type));
      bool first = true;
      for (Group& g : groups)
        for (std::string& l : g.lines) {
          if (first && type.size() < 16) l.replace(34, 16, Field(type, 16));
          first = false;
          e.lines.push_back(std::move(l));
        }
      entries.push_back(std::move(e));
      return true;
    }));
    if (entries.empty()) return;
    ReportLines& s = out.sections[kXrefIdentifiers];
    AppendTextLines(s,
                    text_of(kTextIdentifierHeading) + " " + Field(ui::text(3010), 15) + " " +
                        Field(ui::text(3016), 15) + "\n" + Field(" ", 33) + " " + Field(ui::text(3018), 15) + " " +
                        Field(ui::text(3031), 15) + "\n" + text_of(3008),
                    true);
    sorted_into(s, entries);
    s.push_back({});
  }
};

}  // namespace

ReportText XrefReport::Text() const {
  ReportText t;
  for (int s = 0; s < kXrefSections; ++s)
    if (shown[static_cast<size_t>(s)]) AppendReportLines(t, sections[static_cast<size_t>(s)]);
  return t;
}

// Clears the report first, so nothing of an earlier build survives, even when the result is not
// kBuilt.
XrefBuild BuildXrefReport(const DbFunction& f, XrefReport& out) {
  out = XrefReport{};
  if (!f.defined() || !f.file) return XrefBuild::kNotDefined;
  const DbFile& file = *f.file;
  if (file.macSection.empty() || file.xreSection.empty()) return XrefBuild::kNoReport;
  Builder b{f, out, {}, {}, {}};

  bool haveTable = false;
  std::vector<ana::Record> macroBlocks;
  b.damage(ana::walk_chain(file.macSection, 8, file.macSection.size(), true, [&](const ana::Record& block) {
    // Blocks ahead of the first one of kind 1 are ignored. Everything after it, a further block of
    // kind 1 included, is read as macro items.
    if (!haveTable && block.kind == 1) {
      haveTable = true;
      b.fileTable(block);
    } else if (haveTable) {
      macroBlocks.push_back(block);
    }
    return true;
  }));
  // The main source must be file 0, or nothing in the sections could be
  // placed.
  if (b.files.empty() || b.files.front().second != 0) return XrefBuild::kNoReport;
  b.filesSection();
  b.macroSection(macroBlocks);

  std::vector<ana::Record> blocks;
  b.damage(ana::walk_chain(file.xreSection, 8, file.xreSection.size(), true, [&](const ana::Record& block) {
    blocks.push_back(block);
    return true;
  }));
  // The file block is searched for before the others are handled, wherever it stands in the
  // section, because tags and identifiers need the mapping. If "a.h" is 5 here and 2 in the macro
  // table, mapped(5) gives 2.
  for (const ana::Record& block : blocks) {
    if (block.kind != ana::kBlockFiles) continue;
    b.damage(ana::walk_chain(block.bytes, 8, block.size, false, [&](const ana::Record& n) {
      if (n.size < 13) {
        out.damaged = true;
        return true;
      }
      const auto it = b.numberByName.find(TextIn(n.bytes, 12, n.size));
      if (it != b.numberByName.end()) b.numberByCrossRef[ana::get_u32(n.bytes, 8)] = it->second;
      return true;
    }));
    break;
  }
  const uint32_t function = ana::get_u32(f.definition, 8);
  // Only the first block of each of the two kinds is used; later ones are passed over.
  bool tags = false, identifiers = false;
  for (const ana::Record& block : blocks) {
    if (block.kind == ana::kBlockTypes && !tags) {
      tags = true;
      b.tagSection(block);
    } else if (block.kind == ana::kBlockEntities && !identifiers) {
      identifiers = true;
      b.identifierSection(block, function);
    }
  }
  for (int s = 0; s < kXrefSections; ++s) out.shown[static_cast<size_t>(s)] = out.exists(s);
  // A report without identifiers counts as none, although out may by then hold files, macros or
  // tags.
  return out.exists(kXrefIdentifiers) ? XrefBuild::kBuilt : XrefBuild::kNoReport;
}

std::string XrefDoubleClickFile(const XrefReport& report, const std::string& text, size_t index) {
  if (!report.shown[kXrefFiles]) return {};
  // The files come last: only their lines name files.
  const size_t total = static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
  const size_t filesLines = report.sections[kXrefFiles].size();
  // Adding on the left avoids an unsigned underflow when the section has more lines than the text.
  // With 40 line ends and 5 file lines, indexes 35 to 39 pass.
  if (index + filesLines < total || index >= total) return {};
  bool last = false;
  const std::string_view line = LineOf(text, index, &last);
  if (last) return {};
  return LegendFileOf(line);
}

}  // namespace cinspect
