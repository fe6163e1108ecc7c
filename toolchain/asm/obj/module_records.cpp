// The records before the program body: format, module header, library
// list, module summary, sections, externals and publics.
#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "toolchain/asm/be/back_end.h"
#include "toolchain/asm/diag.h"
#include "toolchain/asm/fe/debug_info.h"
#include "toolchain/asm/fe/front_end.h"
#include "toolchain/asm/fe/sections.h"
#include "toolchain/asm/fe/symbols.h"
#include "toolchain/asm/obj/obj_state.h"

namespace qasm::obj {
namespace {

// Class, common value and the access fields (readable, writable,
// executable, ROM-resident) of each section type.
struct SectionAttributes {
  // Goes into the upper four bits of the byte it shares with the common value.
  omf::SectionClass section_class;
  uint8_t common;
  // Four values of two bits each, packed with the first in the top bits; code's {1, 0, 1, 1}
  // becomes 64 + 0 + 4 + 1 = 0x45.
  uint8_t access[4];
};
// Indexed directly by a section's type number, so the rows must stay in the order of those
// numbers. Row 0 also stands in for a type past the end of the table.
constexpr SectionAttributes kAttributes[] = {
    {omf::kClassDummy, omf::kCombineNone, {3, 3, 3, 3}},  // dummy, never written
    {omf::kClassCode, 0, {1, 0, 1, 1}},                  // code
    {omf::kClassData, 0, {1, 1, 0, 0}},                  // data
    {omf::kClassConstant, 0, {1, 0, 0, 1}},              // const
    {omf::kClassStack, 0, {1, 1, 0, 0}},                 // stack
    {omf::kClassData, 1, {1, 1, 0, 0}},                  // common
    {omf::kClassIo, 0, {1, 1, 0, 0}},                    // io
    {omf::kClassIo, 1, {1, 1, 0, 0}},                    // io common
    {omf::kClassDirect, 0, {1, 1, 0, 0}},                // direct
    {omf::kClassDirectConstant, 0, {1, 0, 0, 1}},        // direct const
    {omf::kClassDirect, 1, {1, 1, 0, 0}},                // direct common
};

// The pointers refer to the run's own section records, so that container must not grow or move
// while the list is in use. Sorting by number fixes the order in which the section records are
// written.
std::vector<const fe::SectionRecord*> module_sections(be::BeRun& run) {
  std::vector<const fe::SectionRecord*> v;
  for (const fe::SectionRecord& s : run.fe.sections.records)
    if (written_section(s)) v.push_back(&s);
  std::stable_sort(v.begin(), v.end(), [](auto* a, auto* b) { return a->number < b->number; });
  return v;
}

struct ExportLists {
  std::vector<fe::SymbolEntry*> externals;   // in external-number order
  std::vector<fe::SymbolEntry*> publics;     // in table order
};

// One walk of the table serves both lists.
ExportLists export_lists(be::BeRun& run) {
  ExportLists l;
  // Symbols with neither flag appear in no record, so they are left out before the walk.
  const auto listed = [](const fe::SymbolEntry& s) { return (s.flags & (fe::kSymFlagImported | fe::kSymFlagExported)) != 0; };
  for (fe::SymbolEntry* s : fe::symbols_in_table_order(run, listed)) {
    if (s->flags & fe::kSymFlagImported) l.externals.push_back(s);
    // Not an else: a symbol that carries both flags goes into both lists.
    if (s->flags & fe::kSymFlagExported) l.publics.push_back(s);
  }
  // An imported symbol's value is its external number. The entries written later carry no number,
  // so this order alone tells which external is which.
  std::stable_sort(l.externals.begin(), l.externals.end(), [](auto* a, auto* b) { return a->value < b->value; });
  return l;
}

const std::string& module_name(be::BeRun& run) {
  // The function returns a reference, so the empty name must outlive the call.
  static const std::string kNone;
  const auto& name = run.dir(kDirProgram).str;
  return name ? *name : kNone;
}

// The name a source file is listed with in the module summary.
std::string summary_file_name(ObjWriter& w, const FileRecord& file) {
  if (w.no_names) return {};
  // The name given by a line directive serves only when the record has no name of its own.
  std::string name = !file.name.empty() ? file.name : file.line_name.value_or("");
  return shown_file_name(w.run, name);
}

uint8_t status_byte(const be::BeRun& run) {
  // Errors outrank warnings. write_object turns back on errors outside test mode, so a 2 from
  // these counters belongs to a test-mode module.
  const uint8_t own = run.diag.counters().errors != 0 ? 2 : run.diag.counters().warnings != 0 ? 1 : 0;
  // The compiler's own level counts for its module.
  const fe::DebugInfoState& dbg = run.fe.debug_info;
  // The higher of the two wins: with warnings here (1) a given level of 2 yields 2, while a level
  // of 0 leaves the 1.
  if (dbg.language_given && dbg.level > own) return dbg.level;
  return own;
}

// The source files the summary lists: for the compiler's output the
// ._FILE names (a name's position is its file number), else the file
// table's.
std::vector<std::string> summary_file_names(ObjWriter& w) {
  std::vector<std::string> names;
  if (w.compiler) {
    // Names that are suppressed still take a place as empty strings, since dropping them would
    // shift the file numbers of those that follow.
    for (size_t i = 0; const fe::DebugFileEntry* f = fe::debug_file(w.run, i); ++i)
      names.push_back(w.no_names ? std::string() : shown_file_name(w.run, f->name));
    return names;
  }
  for (const FileRecord& file : w.run.files.records) names.push_back(summary_file_name(w, file));
  return names;
}

void write_section_record(ObjWriter& w, const fe::SectionRecord& s) {
  omf::PartBuffer& b = w.general;
  const SectionAttributes& a = kAttributes[s.type < std::size(kAttributes) ? s.type : 0];
  // The size field has 16 bits, so a size of 0x10000 is written as flag 1 with size 0, while
  // 0xFFFF is written as flag 0 with the size itself.
  const bool full = s.size >= 0x10000;
  b.start(omf::kSection);
  b.put1(s.relocatable ? 1 : 0);
  b.put2(s.base >> 16);
  // The base fills one of two fields and the other is 0: with base 0x1000 an absolute section has
  // 0x1000 here and 0 after the size, a relocatable one the reverse.
  b.put2(s.relocatable ? 0 : s.base);
  b.put1(full ? 1 : 0);
  b.put2(full ? 0 : s.size);
  b.put2(s.relocatable ? s.base : 0);
  // The common value applies to relocatable sections alone; an absolute one is written as not
  // combining, whatever its type.
  b.put1(static_cast<uint32_t>(a.section_class << 4 | (s.relocatable ? a.common : omf::kCombineNone)));
  b.put1(static_cast<uint32_t>(a.access[0] << 6 | a.access[1] << 4 | a.access[2] << 2 | a.access[3]));
  b.put_counted(s.name ? std::string_view(s.name->name) : std::string_view());
  flush_part(w, b, false);
}

void public_entry(omf::PartBuffer& e, const fe::SymbolEntry& s) {
  const bool bit = s.flags & fe::kSymFlagBit;
  // Number 0 stands for a symbol without a section.
  const uint16_t section = s.section ? s.section->number : 0;
  switch (s.kind) {
    case fe::kSymAbsolute: {
      // For an absolute symbol a nonzero group marks the value as signed, which affects both the
      // flag byte and the way the value is sized.
      const bool is_signed = s.group != 0;
      if (bit) {
        e.put1(omf::kPublicAbsoluteBit);
        e.put_number(s.value, omf::kAddressFieldWidth);
        e.put1(is_signed ? 1 : 0);
        e.put_sized(s.bit_value & 7, is_signed);
      } else {
        e.put1(omf::kPublicAbsolute);
        e.put1(is_signed ? 1 : 0);
        e.put_sized(s.value, is_signed);
      }
      break;
    }
    case fe::kSymAbsLabel:
    case fe::kSymRelLabel:
      e.put1(bit ? omf::kPublicBitLabel : omf::kPublicLabel);
      e.put2(section);
      e.put_number(fe::relative_value(s), omf::kAddressFieldWidth);
      if (bit) {
        // The sign flag that precedes a sized number, as in the absolute case; a bit position is
        // unsigned.
        e.put1(0);
        e.put_sized(s.bit_value & 7, false);
      }
      break;
    default:
      // Exported but never defined: only a module written despite errors.
      // The linker and the object reader take the name alone after a kind
      // above 5, so nothing else may stand before it.
      e.put1(omf::kPublicUndefined);
      break;
  }
  e.put_counted(s.name);
}

void external_entry(omf::PartBuffer& e, const fe::SymbolEntry& s) {
  e.put1(omf::kAnyType);
  e.put_counted(s.name);
}

// The external or public record: one entry per symbol, none without any.
void write_symbol_list(ObjWriter& w, uint8_t kind, const std::vector<fe::SymbolEntry*>& list,
                       void (*entry)(omf::PartBuffer&, const fe::SymbolEntry&)) {
  if (list.empty()) return;
  w.general.start(kind);
  for (const fe::SymbolEntry* s : list) {
    // The entry is built in its own buffer so that append_entry knows its size before the room
    // test. A list too long for one part goes on in a further one without splitting an entry.
    entry(w.entry, *s);
    append_entry(w);
  }
  flush_part(w, w.general, false);
}

// Text the record holds without a length byte.
void put_chars(omf::PartBuffer& b, std::string_view text) {
  b.put_bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

}  // namespace

std::string date_digits(const std::string& date_text) {
  // Skips the separators at 4, 7, 10, 13 and 16. A position past the end of the text gives '0', so
  // the result has 14 characters even for an empty text; the records need that, as they store it
  // without a length.
  static constexpr size_t kPositions[] = {0, 1, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18};
  std::string digits;
  for (size_t at : kPositions) digits += at < date_text.size() ? date_text[at] : '0';
  return digits;
}

void write_format_record(ObjWriter& w) {
  w.general.start(omf::kFormat);
  w.general.put_bytes(omf::kFormatBody, sizeof omf::kFormatBody);
  flush_part(w, w.general, false);
}

void write_module_header(ObjWriter& w) {
  be::BeRun& run = w.run;
  omf::PartBuffer& b = w.general;
  b.start(omf::kModuleHeader);
  b.put1(omf::kClassObject);
  b.put1(omf::kVariantAssembler);
  put_chars(b, date_digits(run.date_text));
  b.put2(1);
  put_chars(b, omf::kFormatVersion);
  b.put_bytes(omf::kTargetDescription, sizeof omf::kTargetDescription);
  // The flag tells a reader whether the three entry fields follow, so both tests must agree.
  b.put1(run.be.entry ? 1 : 0);
  if (run.be.entry) {
    b.put2(0);
    b.put2(run.be.entry_section);
    b.put_number(run.be.entry_offset, omf::kAddressFieldWidth);
  }
  b.put1(0);
  b.put_counted(module_name(run));
  b.put_counted(run.family_text);
  flush_part(w, b, false);
}

void write_library_list(ObjWriter& w) {
  const std::vector<std::string>& names = w.run.dir(kDirLibrary).chain;
  if (names.empty()) return;
  w.general.start(omf::kLibraryList);
  // Counts the whole list, even when its names run on into continued parts.
  w.general.put2(static_cast<uint32_t>(names.size()));
  for (const std::string& name : names) {
    w.entry.put_counted(name);
    append_entry(w);
  }
  flush_part(w, w.general, false);
}

void write_symbol_records(ObjWriter& w) {
  be::BeRun& run = w.run;
  // The lists are made before the summary because it states how many section, external and public
  // entries follow; the same lists are then written, so the counts match.
  const auto sections = module_sections(run);
  const ExportLists lists = export_lists(run);
  const auto& ext = lists.externals;
  const auto& pub = lists.publics;

  omf::PartBuffer& b = w.general;
  b.start(omf::kSummary);
  b.put1(1);
  b.put2(static_cast<uint32_t>(sections.size()));
  b.put2(static_cast<uint32_t>(ext.size()));
  b.put2(static_cast<uint32_t>(pub.size()));
  b.put_counted(module_name(run));
  const fe::DebugInfoState& dbg = run.fe.debug_info;
  b.put_counted(w.compiler ? std::string_view(dbg.language) : std::string_view(omf::kAssemblerLanguage));
  put_chars(b, date_digits(run.date_text));
  b.put1(status_byte(run));
  b.put1(w.compiler ? dbg.model : 255);   // model: none for an assembler source
  b.put1(255);
  const std::vector<std::string> files = summary_file_names(w);
  b.put2(static_cast<uint32_t>(files.size()));
  for (const std::string& name : files) {
    w.entry.put_counted(name);
    append_entry(w);
  }
  // The section and symbol records reuse this buffer, so the summary has to be written out before
  // the first of them starts.
  flush_part(w, b, false);

  for (const fe::SectionRecord* s : sections) write_section_record(w, *s);
  write_symbol_list(w, omf::kExternals, ext, external_entry);
  write_symbol_list(w, omf::kPublics, pub, public_entry);
}

}  // namespace qasm::obj
