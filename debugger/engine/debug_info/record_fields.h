// The fields of the decoded records as the loader names them, taken from
// the object-module reader's structures in one place: every reader of the
// loader reads a record through these, never the structures' own names.
#pragma once

#include <cstdint>
#include <span>

#include "common/omf/records.h"

namespace dbg_fields {

// The debug header (0x04).
struct Header {
  uint8_t kind;
  uint32_t module_count;
  uint16_t major, minor;
  uint8_t address_size;
  uint8_t entry_flag;
  uint32_t entry_module, entry_section, entry_offset;
  const char* cpu_name;
};
// The 2-byte-length format keeps its minor version in the third version
// word; the other format in the second.
inline Header header(const omf::OmfModuleHeader& h, int format) {
  return {h.header_kind,  h.module_count,  h.version_major,
          static_cast<uint16_t>(format == 1 ? h.version_third : h.version_second),
          h.address_size(), h.entry_flag, h.entry_module, h.entry_section, h.entry_offset,
          h.family_text ? h.family_text : ""};
}

// The leading record's language byte: the tenth byte of the decoded
// record, its three version words coming first.
inline uint8_t language_byte(const omf::OmfStartRecord& s) { return s.bytes[3]; }

// A module record (0x10).
struct Module {
  uint8_t reserved;
  uint32_t section_count;
  uint32_t first_list, second_list;
  const char* name;
  const char* language_tag;
  uint8_t large_model;  // bit 0
  uint8_t flags_byte;
  std::span<const char* const> sources;
};
inline Module module(const omf::OmfModuleSummary& m) {
  return {m.summary_kind, m.section_count, m.external_ref_count, m.external_def_count,
          m.module_name ? m.module_name : "", m.language_tag ? m.language_tag : "",
          m.model_flag, m.model_number, std::span<const char* const>(m.source_files)};
}

// A section record (0x12).
struct Section {
  uint8_t attribute;
  uint32_t start;
  uint8_t to_end;  // reaches the end of the address space
  uint32_t size;
  uint32_t extra;
  uint8_t kind, subkind;
  uint8_t access[4];  // most significant first
};
inline Section section(const omf::OmfSectionRecord& s) {
  return {s.section_kind, s.start_address, s.size_flag, s.size, s.fixed_address, s.class_high, s.class_low,
          {s.mode[0], s.mode[1], s.mode[2], s.mode[3]}};
}

// The section select (0x20) and data (0x22) of the image.
struct SectionSelect {
  uint32_t module, section;
};
inline SectionSelect section_select(const omf::OmfBodyPosition& p) { return {p.module_index, p.section_index}; }
struct Data {
  uint32_t offset;
  std::span<const uint8_t> bytes;
};
inline Data data(const omf::OmfBodyData& d) { return {d.offset, std::span<const uint8_t>(d.bytes)}; }

// A module start (0x32).
struct ModuleStart {
  uint32_t module;
  uint32_t type_count;
};
inline ModuleStart module_start(const omf::OmfDebugHeaderValue& v) { return {v.value, v.second}; }

// A basic type's size (0x42): the position without bit 31.
struct BasicSize {
  uint32_t position;
  uint8_t size;
};
inline BasicSize basic_size(const omf::OmfDebugBytePair& p) {
  return {p.first & 0x7FFFFFFFu, static_cast<uint8_t>(p.second)};
}

// A type group's begin or end (0x43): field 0 is 0 for a begin, 1 for an
// end; a begin's type index, size and kind follow.
struct TypeGroup {
  uint8_t field0;
  uint32_t type_index;
  uint32_t size;
  uint8_t kind;
};
inline TypeGroup type_group(const omf::OmfDebugReference& r) { return {r.kind, r.reference, r.value, r.last}; }

// An array step (0x46): size-less when field 0 is 1, the element size,
// and the bounds (each the last index).
struct Array {
  uint8_t field0;
  uint32_t element_size;
  uint32_t bound_count;
  const std::vector<omf::OmfAddressPair>* bounds;
};
inline Array array(const omf::OmfAddressPairList& l) { return {l.flag, l.base, l.count, &l.pairs}; }
inline uint32_t bound_at(const Array& a, size_t i) { return (*a.bounds)[i].first; }

// An attribute (0x4A) or an access record (0xC1): one code.
inline uint8_t code_byte(const omf::OmfDebugFlagByte& b) { return b.value; }

// A parameter block's begin or end (0x50).
struct Block {
  uint8_t field0;    // 0 begin
  int64_t count;     // the symbols it holds
  uint8_t byte;      // the block byte that follows the count
};
inline Block block(const omf::OmfDebugMode& m) { return {m.kind, static_cast<int32_t>(m.first), m.second}; }

// A scope's begin or end (0x52).
struct Scope {
  uint8_t field0, field1;
  uint32_t section, offset;
  std::span<const uint32_t> boundaries;
  uint8_t flag;     // 1: open-ended
  uint32_t length;
};
inline Scope scope(const omf::OmfDebugValueList& l) {
  return {l.kind, l.form, l.number, l.value, std::span<const uint32_t>(l.values), l.closing, l.end_value};
}

// A frame (0x54): the frame and stack registers by name and a word.
struct Frame {
  const char* frame_register;
  const char* stack_register;
  uint32_t word;
};
inline Frame frame(const omf::OmfDebugNamePair& p) { return {p.first_name, p.second_name, p.value}; }

// A base class (0xC4): the low bytes of its three further fields.
struct Base {
  uint32_t type_index;
  uint8_t is_virtual, base_flag, offset;
};
inline Base base(const omf::OmfDebugValueFlag& b) {
  return {b.value, b.first, b.flag, static_cast<uint8_t>(b.address)};
}

inline uint32_t member_class(const omf::OmfDebugLong& l) { return l.value; }
// A group's begin (0) or end (1) (0xCC).
inline uint8_t group_byte(const omf::OmfDebugLongPair& p) { return p.kind; }

// A list (0x14, 0x16): the entries it holds.
inline uint32_t list_count(const omf::OmfExternalRefList& l) { return l.count; }
inline uint32_t list_count(const omf::OmfExternalDefList& l) { return l.count; }

// The name directory (0x97).
struct DirectoryEntry {
  const char* name;
  uint8_t kind;
  uint8_t encoded;
};
inline DirectoryEntry directory_entry(const omf::OmfStringRef& e) { return {e.string ? e.string : "", e.first, e.second}; }

// A line-table item (0x58): the flag and second value, and the two bytes
// the flag's bit announces.
struct LineItem {
  uint32_t source, line, section, offset;
  uint8_t flag, second, third, fourth;
};
inline LineItem line_item(const omf::OmfGroupedEntry& e) {
  return {e.key,
          e.first,
          e.second,
          e.value,
          static_cast<uint8_t>(e.flag_value),
          static_cast<uint8_t>(e.flag_bit),
          static_cast<uint8_t>(e.nibble_high),
          static_cast<uint8_t>(e.nibble_low)};
}

// A symbol (0x34): the kind, the type word and the name, and the body
// by the kind's layout. `frame_value` is the body's value of sub-kind 6,
// a word of the module's address width taken as signed.
struct Symbol {
  uint8_t kind;
  uint32_t type;
  const char* name;
  uint8_t sub_kind;        // the body's first byte
  uint32_t section, offset;
  const char* register_name;
  int32_t frame_value;
  uint8_t body_flag;       // a function's last byte
  uint8_t constant_form;   // kind 3: 2 signed, 3 unsigned, 4 a bit
  std::span<const uint8_t> bytes;  // kinds 3 and 6
  uint8_t bit_offset;      // kind 3 form 4, kind 9
  uint32_t member_offset, member_word3, member_byte, member_word6;
};
Symbol symbol(const omf::OmfDebugSymbol& s, int value_width);

}  // namespace dbg_fields
