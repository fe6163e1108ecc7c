/*
 * Turns decoded object module records into the indented text of a dump. The caller passes each
 * record with its kind to record, which casts it to the matching type and prints the fields there
 * or in a helper for the longer kinds. Text reaches the caller's string through line, and the
 * number helpers keep one notation throughout. Some state outlives a record: ok drops to false on
 * an error, sections numbers the section records, and compiler is set by the summary and read by
 * the debug symbols. One Printer therefore has to see a module's records in file order.
 */
#include "tools/omfdump/printer.h"

#include <cstring>

#include "common/omf/omf.h"

namespace omfdump {

using namespace omf;

namespace {

// A table may hold nullptr for codes that have no name; such a code and one past the end of the
// table both come out as "?", so an unexpected value never reads outside the table.
const char* code_name(const char* const* names, size_t count, uint32_t code) {
  return code < count && names[code] ? names[code] : "?";
}

// Bytes 12 34 give 0x1234. More than four bytes would push the first ones out of the result;
// sized_text calls this only for widths 1, 2 and 4.
uint32_t big_endian(std::span<const uint8_t> bytes) {
  uint32_t v = 0;
  for (uint8_t b : bytes) v = v << 8 | b;
  return v;
}

constexpr uint32_t kMark = 0x80000000u;

}  // namespace

// Each indent level is two spaces. The level must not be negative, because the cast to size_t
// would turn it into a huge count.
void Printer::line(int indent, const std::string& text) {
  out_.append(2 * static_cast<size_t>(indent), ' ');
  out_ += text;
  out_ += '\n';
}

// Clears ok, and none of the printing code sets it back, so one error marks everything this
// Printer has printed. Printing itself goes on.
void Printer::error(int indent, const std::string& what) {
  line(indent, "error: " + what);
  ok = false;
}

// A null text is printed as an empty quoted string, so a missing name and an empty one look the
// same in the dump.
void Printer::str(int indent, const char* name, const char* text) {
  line(indent, format("%s: ", name) + quoted(text ? text : ""));
}

void Printer::code(int indent, const char* name, uint32_t v, const char* const* names, size_t count) {
  line(indent, format("%s: %u (%s)", name, v, code_name(names, count, v)));
}

// A field whose bit 31 the reader sets on small values.
void Printer::marked(int indent, const char* name, uint32_t v) {
  // The mark is shown in words and taken out of the number: 0x80000005 prints as 5 (bit 31 set),
  // while 5 without the mark prints as plain 5.
  if (v & kMark) line(indent, format("%s: %u (bit 31 set)", name, v & ~kMark));
  else num(indent, name, v);
}

std::string Printer::addr_text(uint32_t v) const {
  // The module's address size is held between 1 and 4 bytes, with two hex digits for each byte.
  // With size 3, 0x1234 prints as 0x001234. The digit count is a minimum, so a value too large for
  // the address size is still printed whole.
  const int a = r_.address_size < 1 ? 1 : r_.address_size > 4 ? 4 : r_.address_size;
  return format("0x%0*X", 2 * a, v);
}

// Prints 16 bytes a line, each line led by the address of its first byte. Twenty bytes at base
// 0x100 give a line at 0x100 with 16 bytes and one at 0x110 with 4. An empty block prints just the
// "0 bytes" line.
void Printer::hex_block(int indent, const char* name, std::span<const uint8_t> bytes, uint32_t base) {
  line(indent, format("%s: %zu byte%s", name, bytes.size(), bytes.size() == 1 ? "" : "s"));
  for (size_t i = 0; i < bytes.size(); i += 16) {
    const size_t n = bytes.size() - i < 16 ? bytes.size() - i : 16;
    line(indent + 1, addr_text(static_cast<uint32_t>(base + i)) + ": " + hex_bytes(bytes.subspan(i, n)));
  }
}

std::string Printer::sized_text(std::span<const uint8_t> bytes, bool signed_rule) const {
  const size_t width = bytes.size();
  // Other widths are not read as a number; their bytes are shown as they stand with the width in
  // front.
  if (width != 1 && width != 2 && width != 4) return format("[width %zu] ", width) + hex_bytes(bytes);
  const uint32_t raw = big_endian(bytes);
  uint32_t v = raw;
  // Extends the sign to 32 bits. For the single byte FE, sign is 0x80 and the mask sets every bit
  // above the low eight, giving 0xFFFFFFFE, which prints as -2. Four bytes already fill the value
  // and need no extension.
  if (signed_rule && width < 4) {
    const uint32_t sign = 1u << (8 * width - 1);
    if (v & sign) v |= ~((sign << 1) - 1);
  }
  // The hex form uses raw, the value before sign extension, padded to the written width, so it
  // matches the bytes in the file: FE prints as 0xFE (-2).
  std::string s = format("0x%0*X", static_cast<int>(2 * width), raw);
  if (signed_rule) s += format(" (%d)", static_cast<int32_t>(v));
  // The width is added when sized_width picks another one for the same value, so that two
  // encodings of one number can be told apart in the dump.
  if (omf::sized_width(v, signed_rule) != static_cast<int>(width)) s += format(" [width %zu]", width);
  return s;
}

// The kind decides which type rec is cast to, with no check at run time, so both must come from
// the same decoded record. Bit 7 is masked off so that a kind and its high-bit twin share one
// case; the two start kinds are compared whole and keep their value.
void Printer::record(int kind, const OmfRecord& rec) {
  const int k = kind == omf::kStart1 || kind == omf::kStart2 ? kind : kind & 0x7F;
  // In format 2 these high-bit kinds have record types of their own. They must be taken out before
  // the switch below, which would drop bit 7 and cast them to the type of a different record.
  // Other high-bit kinds fall through to the shared cases.
  if (format2() && kind >= 0x80 && kind != omf::kStart2) {
    switch (kind) {
      case omf::kStringTable: case omf::kStringRefs: case omf::kNumberList: case omf::kDebugStringTable:
      case omf::kDebugByte: case omf::kDebugValueFlag: case omf::kDebugByteName: case omf::kDebugLong:
      case omf::kDebugLongPair: case omf::kDebugKindNames: case omf::kDebugNameValue: case omf::kDebugKindString:
        format2_only(kind, rec);
        return;
      default: break;
    }
  }
  switch (k) {
    case omf::kStart1: case omf::kStart2: start(static_cast<const OmfStartRecord&>(rec)); break;
    case omf::kModuleHeader: module_header(static_cast<const OmfModuleHeader&>(rec)); break;
    case omf::kLibraryList: {
      const auto& l = static_cast<const OmfNameList&>(rec);
      // The count comes from its own field while the lines follow the decoded list, here and in
      // the other counted records.
      num(1, "count", l.count);
      for (size_t i = 0; i < l.names.size(); ++i) str(1, format("name %zu", i).c_str(), l.names[i]);
      break;
    }
    case omf::kNamedValues: {
      const auto& l = static_cast<const OmfNamedValueList&>(rec);
      str(1, "name", l.name);
      num(1, "flag", l.flag);
      addr(1, "value", l.value);
      num(1, "count", l.count);
      for (size_t i = 0; i < l.values.size(); ++i) num(1, format("value %zu", i).c_str(), l.values[i]);
      break;
    }
    case omf::kGlobalSections: {
      const auto& g = static_cast<const OmfGlobalSection&>(rec);
      num(1, "placement kind", g.placement);
      line(1, format("start: 0x%02X:%04X", g.bank, g.offset));
      num(1, "full-bank flag", g.full_bank);
      line(1, format("size: 0x%04X", g.size));
      line(1, format("alignment: 0x%04X", g.alignment));
      line(1, format("class byte: 0x%02X, access byte: 0x%02X", g.class_byte, g.access));
      for (size_t i = 0; i < g.links.size(); ++i)
        line(1, format("link %zu: module %u, piece %u", i, g.links[i].first, g.links[i].second));
      break;
    }
    case omf::kSummary: summary(static_cast<const OmfModuleSummary&>(rec)); break;
    case omf::kSection: section(static_cast<const OmfSectionRecord&>(rec)); break;
    case omf::kExternals: {
      const auto& l = static_cast<const OmfExternalRefList&>(rec);
      for (size_t i = 0; i < l.entries.size(); ++i)
        line(1, format("external %zu: symbol type %u, name ", i, l.entries[i].tag) + quoted(l.entries[i].name));
      break;
    }
    case omf::kPublics: publics(static_cast<const OmfExternalDefList&>(rec)); break;
    case omf::kBlockHeader: {
      const auto& b = static_cast<const OmfBodyPosition&>(rec);
      num(1, "module number", b.module_index);
      num(1, "section number", b.section_index);
      num(1, "source file number", b.third);
      break;
    }
    case omf::kText: {
      const auto& t = static_cast<const OmfBodyData&>(rec);
      addr(1, "offset", t.offset);
      num(1, "count", t.count);
      // The record's offset is the base, so the addresses in front of the data lines carry on from
      // the offset printed above.
      hex_block(1, "data", t.bytes, t.offset);
      break;
    }
    case omf::kFixup: fixups(static_cast<const OmfFixupList&>(rec)); break;
    case omf::kDebugModule: {
      const auto& h = static_cast<const OmfDebugHeaderValue&>(rec);
      num(1, "module number", h.value);
      if (format2()) {
        line(1, format("marker: 0x%08X", h.marker));
        num(1, "second value", h.second);
      }
      break;
    }
    case omf::kDebugSymbol: debug_symbol(static_cast<const OmfDebugSymbol&>(rec)); break;
    case omf::kBasicType: {
      const auto& p = static_cast<const OmfDebugBytePair&>(rec);
      marked(1, "operand 1", p.first);
      num(1, "operand 2", p.second);
      break;
    }
    case omf::kMember: {
      static const char* const kFirst[] = {"S", "E"};
      static const char* const kLast[] = {nullptr, "S", "U", "E"};
      const auto& d = static_cast<const OmfDebugReference&>(rec);
      code(1, "code of operand 1", d.kind, kFirst, 2);
      // Only code 0 (S) is followed by the further operands; for code 1 (E) or an unknown code the
      // record ends here.
      if (d.kind != 0) break;
      marked(1, "operand 2", d.reference);
      num(1, "operand 3", d.value);
      code(1, "code of operand 4", d.last, kLast, 4);
      break;
    }
    case omf::kArray: {
      const auto& l = static_cast<const OmfAddressPairList&>(rec);
      num(1, "first byte", l.flag);
      num(1, "operand 1", l.base);
      num(1, "pair count", l.count);
      for (size_t i = 0; i < l.pairs.size(); ++i) line(1, format("pair %zu: %u, %u", i, l.pairs[i].first, l.pairs[i].second));
      break;
    }
    case omf::kTyped: {
      static const char* const kCodes[] = {nullptr, "C", "V", "F", "N", "I"};
      code(1, "code of operand 1", static_cast<const OmfDebugFlagByte&>(rec).value, kCodes, 6);
      break;
    }
    case omf::kParameter: {
      static const char* const kFirst[] = {"S", "E"};
      static const char* const kLast[] = {"F", "V"};
      const auto& m = static_cast<const OmfDebugMode&>(rec);
      code(1, "code of operand 1", m.kind, kFirst, 2);
      // As for members, the remaining operands are printed only after code 0.
      if (m.kind != 0) break;
      num(1, "operand 2", m.first);
      code(1, "code of operand 3", m.second, kLast, 2);
      break;
    }
    case omf::kConfig: config(static_cast<const OmfDebugValueList&>(rec)); break;
    case omf::kFunction: {
      const auto& p = static_cast<const OmfDebugNamePair&>(rec);
      str(1, "operand 1", p.first_name);
      str(1, "operand 2", p.second_name);
      addr(1, "operand 3", p.value);
      break;
    }
    case omf::kLines: lines(static_cast<const OmfGroupedAddressTable&>(rec)); break;
    case omf::kLinkerControl: {
      const auto& t = static_cast<const OmfTaggedBytes&>(rec);
      line(1, format("tag: %u, %u", t.tag_high, t.tag_low));
      hex_block(1, "rest", t.rest, 0);
      break;
    }
    // A kind without a case adds no field lines and does not count as an error here.
    default: break;
  }
}

void Printer::start(const OmfStartRecord& s) {
  if (format2()) line(1, format("version words: %u, %u, %u", s.version[0], s.version[1], s.version[2]));
  line(1, "format bytes: " + hex_bytes(s.bytes));
}

void Printer::module_header(const OmfModuleHeader& h) {
  // A nonzero marker selects the longer layout, and the optional fields are printed only then.
  // Which fields those are depends on the format: raw bytes and a flag in format 2, a text and an
  // error level otherwise.
  const bool optional = h.marker != 0;
  line(1, format("module class: %u (%s layout)", h.header_kind, optional ? "linker output" : "object module"));
  num(1, "class variant", h.header_flag);
  str(1, "creation date", h.date);
  num(1, "module count", h.module_count);
  if (format2()) {
    line(1, format("version words: %u, %u, %u", h.version_major, h.version_second, h.version_third));
    line(1, "bytes after the count: " + hex_bytes(h.format2_bytes));
    if (optional) {
      line(1, "optional bytes: " + hex_bytes(h.optional_bytes));
      num(1, "optional flag", h.optional_flag);
    }
  } else {
    num(1, "format version", h.version_major);
    // Outside format 2 the revision is kept in version_third, and version_second is not shown.
    num(1, "format revision", h.version_third);
    if (optional) {
      str(1, "producer text", h.optional_name);
      num(1, "error level", h.optional_flag);
    }
  }
  static const char* const kMachine[] = {"storage unit width", "bank flag", "address field width", "offset width",
                                         "bank width", "bank shift", "byte order", "target-description byte 8",
                                         "target-description byte 9"};
  // Ties the labels to the byte size of the array they describe: adding an entry to one and not
  // the other stops the build instead of mislabelling values or reading past the end.
  static_assert(std::size(kMachine) == sizeof(OmfModuleHeader::machine));
  for (size_t i = 0; i < std::size(kMachine); ++i) num(1, kMachine[i], h.machine[i]);
  num(1, "entry flag", h.entry_flag);
  // The entry position is printed only for flag value 1; any other value shows up in the flag line
  // alone.
  if (h.entry_flag == 1)
    line(1, format("entry point: module %u, section %u, offset ", h.entry_module, h.entry_section) +
                addr_text(h.entry_offset));
  num(1, "reserved", h.trailer);
  str(1, "module name", h.module_name);
  str(1, "family text", h.family_text);
}

void Printer::summary(const OmfModuleSummary& s) {
  num(1, "summary version", s.summary_kind);
  num(1, "section count", s.section_count);
  num(1, "external count", s.external_ref_count);
  num(1, "public count", s.external_def_count);
  str(1, "module name", s.module_name);
  str(1, "language text", s.language_tag);
  // compiler_symbol reads this flag to choose between storage codes and scopes, so the summary has
  // to be printed before the debug symbols. Until then the flag is false and scopes are used. A
  // null text is compared as an empty one because strcmp must not be given null.
  compiler = std::strcmp(s.language_tag ? s.language_tag : "", omf::kAssemblerLanguage) != 0;
  str(1, "creation date", s.fixed_text);
  num(1, "status", s.attribute);
  // Puts the model byte back together from its decoded parts: flag 1 and model number 3 give 0x83.
  const unsigned model = static_cast<unsigned>(s.model_flag << 7 | s.model_number);
  line(1, format("model: 0x%02X (bit 7 %u, model %u)", model, s.model_flag, s.model_number));
  num(1, "compatibility byte", s.attribute2);
  if (format2()) line(1, "further attribute bytes: " + hex_bytes(s.extra));
  num(1, "file count", s.string_count);
  for (size_t i = 0; i < s.source_files.size(); ++i) str(1, format("file %zu", i).c_str(), s.source_files[i]);
}

void Printer::section(const OmfSectionRecord& s) {
  line(1, format("placement kind: %u (%s)", s.section_kind,
                 s.section_kind == 1 ? "relocatable" : s.section_kind == 0 ? "absolute" : "?"));
  // The bank line appears only in modules the reader marks as segmented.
  if (r_.segmented == 1) line(1, format("bank: 0x%04X", s.segment));
  addr(1, "start offset", s.offset);
  line(1, format("start address: 0x%06X", s.start_address));
  num(1, "full-bank flag", s.size_flag);
  addr(1, "size", s.size);
  addr(1, "alignment", s.fixed_address);
  static const char* const kClasses[] = {"code", "data", "stack", "constant", "I/O", "direct page",
                                         "direct-page constant"};
  // The class sits in the high four bits of the byte and the combine value in the low four: class
  // 1 with combine 2 prints as 0x12 (class 1 data, combine 2).
  line(1, format("class byte: 0x%02X (class %u %s, combine %u)", s.class_high << 4 | s.class_low, s.class_high,
                 code_name(kClasses, 7, s.class_high), s.class_low));
  // The four access values take two bits each, the first at the top: 1, 0, 1, 0 give 0x44, which
  // is readable and executable.
  const unsigned access = static_cast<unsigned>(s.mode[0] << 6 | s.mode[1] << 4 | s.mode[2] << 2 | s.mode[3]);
  line(1, format("access byte: 0x%02X (readable %u, writable %u, executable %u, ROM-resident %u)", access, s.mode[0],
                 s.mode[1], s.mode[2], s.mode[3]));
  // The number is the section's position among the section records printed so far, counted from 0.
  // Printing a section twice or out of order would shift the numbers of those after it.
  str(1, format("name (section %u)", sections++).c_str(), s.name);
}

// Each entry becomes one line whose middle part depends on the kind. An unknown kind still gets a
// line, with its number and name but no position or value.
void Printer::publics(const OmfExternalDefList& l) {
  for (size_t i = 0; i < l.entries.size(); ++i) {
    const OmfExternalDef& e = l.entries[i];
    std::string s = format("public %zu: kind %u", i, e.kind);
    switch (e.kind) {
      case 0: case 1: case omf::kPublicLabel:
        // Kinds 0 and 1 have the same layout as a label; only the word "(label)" sets them apart.
        s += format(e.kind == omf::kPublicLabel ? " (label), section %u, offset " : ", section %u, offset ", e.section) +
             addr_text(e.value);
        break;
      case omf::kPublicAbsolute:
        // Here type_byte is the sign flag, and only the value 1 makes sized_text read the bytes as
        // signed.
        s += format(" (absolute value), sign flag %u, value ", e.type_byte) + sized_text(e.bytes, e.type_byte == 1);
        break;
      case omf::kPublicAbsoluteBit:
        s += " (absolute bit symbol), byte address " + addr_text(e.value);
        s += format(", sign flag %u, bit position ", e.type_byte) + sized_text(e.bytes, e.type_byte == 1);
        break;
      case omf::kPublicBitLabel:
        s += format(" (bit label), section %u, offset ", e.section) + addr_text(e.value);
        // For a bit label the same type_byte field is a byte number rather than a sign flag, so
        // the bit position is always read as unsigned.
        s += format(", byte %u, bit position ", e.type_byte) + sized_text(e.bytes, false);
        break;
      case omf::kPublicUndefined: s += " (undefined export)"; break;
      default: break;
    }
    line(1, s + ", name " + quoted(e.name ? e.name : ""));
  }
}

void Printer::fixups(const OmfFixupList& l) {
  for (size_t i = 0; i < l.entries.size(); ++i) {
    const OmfFixup& e = l.entries[i];
    line(1, format("item %zu:", i));
    // Rebuilds the flag byte from its decoded parts, with the number of ranges less one from bit 4
    // up. Two ranges with same-bank 1 and signed 1 give 0x19.
    const unsigned flag = static_cast<unsigned>(e.pairs_minus_one << 4 | e.bit3 << 3 | e.bit2 << 2 | e.low_bits);
    std::string f = format("flag byte: 0x%02X (ranges %zu, same-bank %u, signed %u", flag, e.pairs.size(), e.bit3,
                           e.low_bits);
    if (e.bit2) f += ", bit 2 set";
    line(2, f + ")");
    addr(2, "field offset", e.location);
    std::string ranges = "bit ranges:";
    for (const OmfFixupPair& p : e.pairs) ranges += format(" (%u, %u)", p.first, p.second);
    line(2, ranges);
    num(2, "line", e.fixup_word);
    num(2, "expression length", e.expression_length);
    // The expression printer also checks what it prints, so a fixup with a bad expression clears
    // ok while the remaining items are still listed.
    expression(e.expression);
  }
}

void Printer::config(const OmfDebugValueList& v) {
  line(1, format("state: %u (%s)", v.kind, v.kind == 0 ? "S" : v.kind == 1 ? "E" : "?"));
  // A state other than 0 has no further fields to print.
  if (v.kind != 0) return;
  line(1, format("kind: %u (%s)", v.form, v.form == 1 ? "F" : v.form == 2 ? "B" : "?"));
  num(1, "section number", v.number);
  addr(1, "offset", v.value);
  // Only kind 1 (F) has the list of R offsets between the offset and the closing byte.
  if (v.form == 1) {
    num(1, "R count", v.count);
    for (size_t i = 0; i < v.values.size(); ++i) addr(1, format("R offset %zu", i).c_str(), v.values[i]);
  }
  num(1, "closing byte", v.closing);
  // Outside format 2 the block length is printed only when the closing byte is 0; format 2 prints
  // it whatever that byte is.
  if (v.closing == 0 || format2()) addr(1, "block length", v.end_value);
}

void Printer::lines(const OmfGroupedAddressTable& t) {
  num(1, "total entries", t.total);
  if (format2()) line(1, format("marker: 0x%08X", t.marker));
  // The entries of all groups lie in one flat list, so this index runs on from group to group.
  // With counts 2 and 3 the first group takes entries 0 and 1, the second 2 to 4. The test against
  // the list's size stops the loop when the counts add up to more than there are entries.
  size_t at = 0;
  for (const OmfGroup& g : t.groups) {
    line(1, format("group: source file number %u, number of entries %u", g.key, g.count));
    for (uint32_t i = 0; i < g.count && at < t.entries.size(); ++i, ++at) {
      const OmfGroupedEntry& e = t.entries[at];
      std::string s = format("line %u, section %u, offset ", e.first, e.second) + addr_text(e.value);
      if (format2())
        s += format(", flags %u, bit 7 %u, nibbles %u %u, extra %u", e.flag_value, e.flag_bit, e.nibble_high,
                    e.nibble_low, e.extra);
      line(2, s);
    }
  }
}

}  // namespace omfdump
