// Module, section, symbol and body records of both formats.
#include <cstring>
#include <new>

#include "common/omf/decode.h"

namespace omf {

namespace {

// (first - '0') * 256 + (second - '0'), as the version digits are kept.
uint16_t version_digits(std::span<const uint8_t> two) {
  if (two.size() != 2) return 0;
  return static_cast<uint16_t>(((two[0] - '0') & 0xFF) << 8 | ((two[1] - '0') & 0xFF));
}

void copy_text(Fields& f, char* out, size_t n) {
  auto b = f.bytes(n);
  if (!b.empty()) std::memcpy(out, b.data(), n);
}

void start_bytes(Fields& f, OmfStartRecord& s) { copy_text(f, reinterpret_cast<char*>(s.bytes), 6); }

}  // namespace

OmfRecordPtr decode_start1(Fields& f) {
  auto s = std::make_unique<OmfStartRecord>();
  start_bytes(f, *s);
  if (f.ok() && f.reader().format == 0) f.reader().format = 1;
  return s;
}

OmfRecordPtr decode_start2(Fields& f) {
  auto s = std::make_unique<OmfStartRecord2>();
  for (uint16_t& v : s->version) v = version_digits(f.bytes(2));
  start_bytes(f, *s);
  if (f.ok()) {
    OmfReader& r = f.reader();
    std::memcpy(r.version, s->version, sizeof r.version);
    if (r.format == 0) r.format = 2;
  }
  return s;
}

OmfRecordPtr decode_module_header(Fields& f) {
  auto h = std::make_unique<OmfModuleHeader>();
  OmfReader& r = f.reader();
  h->header_kind = f.byte();
  h->header_flag = f.byte();
  copy_text(f, h->date, 14);
  // The linker's layout (an absolute, relocatable or incremental module)
  // holds the optional block; the low four bits of the class tell it from
  // an object module's, as the linker has always read them.
  const bool optional = (h->header_kind & 0x0F) != kClassObject;
  if (f.format2()) {
    h->module_count = f.long4();
    for (uint8_t& b : h->format2_bytes) b = f.byte();
    if (optional) {
      for (uint8_t& b : h->optional_bytes) b = f.byte();
      h->optional_flag = f.byte();
    }
  } else {
    h->module_count = f.word();
    h->version_major = version_digits(f.bytes(2));
    h->version_third = version_digits(f.bytes(2));
    if (optional) {
      h->optional_name = f.cstr();
      h->optional_flag = f.byte();
    }
  }
  h->marker = optional ? 0xFFFFFFFFu : 0;
  for (uint8_t& b : h->machine) b = f.byte();
  // The entry offset is an address of the module this header describes.
  const int outer_size = r.address_size;
  r.address_size = h->address_size();
  h->entry_flag = f.byte();
  if (h->entry_flag == 1) {
    h->entry_module = f.number();
    h->entry_section = f.number();
    h->entry_offset = f.addr();
  }
  h->trailer = f.byte();
  h->module_name = f.name();
  h->family_text = f.name();
  if (!f.ok()) {
    r.address_size = outer_size;
    return h;
  }
  r.segmented = h->segmented();
  r.segment_shift = h->segment_shift();
  set_address_masks(r);
  r.module_count = h->module_count;
  if (f.format2()) {
    h->version_major = r.version[0];
    h->version_second = r.version[1];
    h->version_third = r.version[2];
  } else {
    r.version[0] = h->version_major;
    r.version[1] = 0;
    r.version[2] = h->version_third;
  }
  return h;
}

OmfRecordPtr decode_name_list(Fields& f) {
  auto l = std::make_unique<OmfNameList>();
  l->count = f.number();
  if (!f.reserve(l->names, l->count, f.format2() ? 4 : 1)) return l;
  for (uint32_t i = 0; i < l->count && f.ok(); ++i) l->names.push_back(f.name());
  return l;
}

OmfRecordPtr decode_named_value_list(Fields& f) {
  auto l = std::make_unique<OmfNamedValueList>();
  l->name = f.name();
  l->flag = f.byte();
  if (l->flag == 1) f.skip_addr();
  else l->value = f.addr();
  l->count = f.number();
  const size_t each = f.format2() ? 8 : 4;
  if (!f.reserve(l->values, l->count, each)) return l;
  for (uint32_t i = 0; i < l->count && f.ok(); ++i) {
    l->values.push_back(f.format2() ? f.long4() : f.word());
    f.bytes(each / 2);
  }
  return l;
}

OmfRecordPtr decode_module_summary(Fields& f) {
  auto s = std::make_unique<OmfModuleSummary>();
  s->summary_kind = f.byte();
  s->section_count = f.number();
  s->external_ref_count = f.number();
  s->external_def_count = f.number();
  s->module_name = f.name();
  s->language_tag = f.name();
  copy_text(f, s->fixed_text, 14);
  s->attribute = f.byte();
  const uint8_t model = f.byte();
  s->model_flag = model >> 7;
  s->model_number = model & 0x7F;
  s->attribute2 = f.byte();
  if (f.format2())
    for (uint8_t& b : s->extra) b = f.byte();
  s->string_count = f.number();
  if (!f.reserve(s->source_files, s->string_count, f.format2() ? 4 : 1)) return s;
  for (uint32_t i = 0; i < s->string_count && f.ok(); ++i) s->source_files.push_back(f.name());
  if (f.ok()) {
    OmfReader& r = f.reader();
    r.section_count = s->section_count;
    r.external_ref_count = s->external_ref_count;
    r.external_def_count = s->external_def_count;
  }
  return s;
}

OmfRecordPtr decode_global_section(Fields& f) {
  auto g = std::make_unique<OmfGlobalSection>();
  g->placement = f.byte();
  g->bank = f.word();
  g->offset = f.word();
  g->full_bank = f.byte();
  g->size = f.word();
  g->alignment = f.word();
  g->class_byte = f.byte();
  g->access = f.byte();
  const uint32_t count = f.word();
  if (!f.reserve(g->links, count, 4)) return g;
  for (uint32_t i = 0; i < count; ++i) {
    const uint32_t module = f.word();
    g->links.emplace_back(module, f.word());
  }
  return g;
}

namespace {

void read_section(Fields& f, OmfSectionRecord& out) {
  out = OmfSectionRecord{};
  OmfSectionRecord* const s = &out;
  const OmfReader& r = f.reader();
  s->section_kind = f.byte();
  if (r.segmented == 1) s->segment = f.addr();
  if (f.format2()) {
    s->offset = f.w();
    s->size_flag = f.byte();
    s->size = f.w();
    s->fixed_address = f.w();
  } else {
    s->offset = f.addr();
    s->size_flag = f.byte();
    if (s->size_flag == 1) f.skip_addr();
    else s->size = f.addr();
    s->fixed_address = f.addr();
  }
  // A shift of 32 or more leaves no bits of the segment (and would be
  // undefined in C++).
  const uint32_t shifted = r.segment_shift >= 0 && r.segment_shift < 32 ? s->segment << r.segment_shift : 0;
  s->start_address = s->offset + shifted;
  const uint8_t cls = f.byte();
  s->class_high = cls >> 4;
  s->class_low = cls & 0x0F;
  const uint8_t mode = f.byte();
  for (int i = 0; i < 4; ++i) s->mode[i] = (mode >> (6 - 2 * i)) & 3;
  s->name = f.name();
}

}  // namespace

OmfRecordPtr decode_section(Fields& f) {
  auto s = std::make_unique<OmfSectionRecord>();
  read_section(f, *s);
  return s;
}

OmfRecordPtr decode_external_refs(Fields& f) {
  auto l = std::make_unique<OmfExternalRefList>();
  l->count = f.reader().external_ref_count;
  if (!f.reserve(l->entries, l->count, f.format2() ? 5 : 2)) return l;
  for (uint32_t i = 0; i < l->count && f.ok(); ++i) {
    OmfExternalRef& e = l->entries.emplace_back();
    e.tag = f.byte();
    e.name = f.name();
  }
  return l;
}

OmfRecordPtr decode_external_defs(Fields& f) {
  auto l = std::make_unique<OmfExternalDefList>();
  l->count = f.reader().external_def_count;
  if (!f.reserve(l->entries, l->count, f.format2() ? 5 : 2)) return l;
  for (uint32_t i = 0; i < l->count && f.ok(); ++i) {
    OmfExternalDef& e = l->entries.emplace_back();
    e.kind = f.byte();
    if (e.kind < 6) {
      const bool in_section = e.kind <= 2 || e.kind == 4;
      if (in_section) e.section = f.number();
      if (in_section || e.kind == 5) e.value = f.format2() ? f.w() : f.addr();
      if (e.kind >= 3) {
        e.type_byte = f.byte();
        e.length = f.byte();
        e.bytes = f.copy(e.length);
      }
    }
    e.name = f.name();
  }
  return l;
}

namespace {

void read_body_position(Fields& f, OmfBodyPosition& p) {
  p.module_index = f.number();
  p.section_index = f.number();
  p.third = f.number();
}

void read_body_data(Fields& f, OmfBodyData& d) {
  if (f.format2()) {
    d.offset = f.w();
    d.count = f.long4();
  } else {
    d.offset = f.addr();
    d.count = f.byte();
  }
  if (!f.room(d.count, 1)) return;
  const std::span<const uint8_t> bytes = f.bytes(d.count);
  d.bytes.assign(bytes.begin(), bytes.end());
}

template <class T>
OmfStatus decode_into(OmfReader& r, std::span<const uint8_t> body, T& out, void (*read)(Fields&, T&)) {
  r.decoded_length = 0;
  Fields f(r, body);
  try {
    read(f, out);
  } catch (const std::bad_alloc&) {
    return OmfStatus::kNoMemory;
  }
  if (const OmfStatus e = f.result(); e != OmfStatus::kOk) return e;
  r.decoded_length = static_cast<uint32_t>(f.used());
  return OmfStatus::kOk;
}

}  // namespace

OmfRecordPtr decode_body_position(Fields& f) {
  auto p = std::make_unique<OmfBodyPosition>();
  read_body_position(f, *p);
  return p;
}

OmfRecordPtr decode_body_data(Fields& f) {
  auto d = std::make_unique<OmfBodyData>();
  read_body_data(f, *d);
  return d;
}

OmfStatus omf_decode_body_position(OmfReader& r, std::span<const uint8_t> body, OmfBodyPosition& out) {
  return decode_into(r, body, out, read_body_position);
}

OmfStatus omf_decode_body_data(OmfReader& r, std::span<const uint8_t> body, OmfBodyData& out) {
  return decode_into(r, body, out, read_body_data);
}

OmfStatus omf_decode_section(OmfReader& r, std::span<const uint8_t> body, OmfSectionRecord& out) {
  return decode_into(r, body, out, read_section);
}

OmfRecordPtr decode_fixups(Fields& f) {
  auto l = std::make_unique<OmfFixupList>();
  while (f.left() > 0 && f.ok()) {
    OmfFixup& e = l->entries.emplace_back();
    const uint8_t control = f.byte();
    e.pairs_minus_one = control >> 4;
    e.bit3 = (control >> 3) & 1;
    e.bit2 = (control >> 2) & 1;
    e.low_bits = control & 3;
    e.location = f.format2() ? f.w() : f.addr();
    e.pairs.resize(e.pairs_minus_one + 1u);
    for (OmfFixupPair& p : e.pairs) {
      p.first = f.byte();
      p.second = f.byte();
    }
    if (f.format2()) {
      e.fixup_word = f.long4();
      e.expression_length = f.long4();
    } else {
      e.fixup_word = f.word();
      e.expression_length = f.byte();
    }
    if (!f.room(e.expression_length, 1)) break;
    e.expression = f.copy(e.expression_length);
  }
  l->count = static_cast<uint32_t>(l->entries.size());
  return l;
}

}  // namespace omf
