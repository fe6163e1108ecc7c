// Debug records of both formats.
#include "common/omf/decode.h"
#include "common/omf/grouped_table.h"

namespace omf {

namespace {

bool either(uint8_t v, uint8_t a, uint8_t b) { return v == a || v == b; }

// The sub-records of format 1 as the assembler writes them: storage or
// scope code, section and offset for codes 2 and 4, a name for 1 to 3, a
// word value for 6 (types 0, 2 and 7).
void storage_fields(Fields& f, OmfDebugSub& s, bool two_names) {
  s.mode = f.byte();
  if (either(s.mode, 2, 4)) {
    s.number = f.word();
    s.value = f.addr();
  }
  if (s.mode >= 1 && s.mode <= 3) {
    if (two_names && s.mode == 1) s.name = f.cstr();
    else if (two_names) s.second_name = f.cstr();
    else s.name = f.cstr();
  }
  if (s.mode == 6) s.value = f.word();
}

// Type 1 of format 1, and types 1 and 7 of format 2.
void name_pair_fields(Fields& f, OmfDebugSub& s, bool second_for_mode3) {
  s.mode = f.byte();
  if (either(s.mode, 2, 4)) s.number = f.number();
  if (either(s.mode, 2, 4) || s.mode == 6) s.value = f.addr();
  if (s.mode == 1) s.name = f.debug_name();
  if (s.mode == 2 || (second_for_mode3 && s.mode == 3)) s.second_name = f.debug_name();
}

// Types 0 and 2 of format 2.
void value_name_fields(Fields& f, OmfDebugSub& s) {
  s.mode = f.byte();
  if (either(s.mode, 2, 4)) {
    s.number = f.long4();
    s.value = f.addr();
  }
  if (either(s.mode, 2, 3)) s.name = f.dsoff();
}

bool decode_sub(Fields& f, uint8_t type, OmfDebugSub& s) {
  const bool f2 = f.format2();
  switch (type) {
    case 0:
      if (f2) value_name_fields(f, s);
      else storage_fields(f, s, false);
      s.last = f.byte();
      return true;
    case 1: name_pair_fields(f, s, true); return true;
    case 2:
      if (f2) value_name_fields(f, s);
      else storage_fields(f, s, false);
      return true;
    case 3:
      s.first = f.byte();
      s.mode = f.byte();
      if (s.mode == 1) s.name = f.debug_name();
      if (s.mode >= 2 && s.mode <= 4) s.bytes = f.copy(f.byte());
      if (s.mode == 4) s.extra = f.byte();
      if (s.mode >= 5 && s.mode <= 7) s.more_bytes = f.copy(f.byte());
      return true;
    case 4: s.first = f.byte(); return true;
    case 5:
      s.mode = f.byte();
      if (!f2) {
        s.value = f.addr();
        s.second_value = f.addr();
        if (s.mode == 2) s.last = f.byte();
        return true;
      }
      if (s.mode <= 2 || s.mode == 7) s.value = f.addr();
      if (s.mode <= 3 || s.mode == 7) s.second_value = f.addr();
      if (s.mode == 2) s.last = f.byte();
      if (s.mode >= 3 && s.mode <= 5) s.name = f.dsoff();
      if (either(s.mode, 5, 6)) s.extra_long = f.long4();
      return true;
    case 6: s.bytes = f.copy(f.byte()); return true;
    case 7:
      if (f2) name_pair_fields(f, s, false);
      else storage_fields(f, s, true);
      return true;
    case 9:
      s.first = f.byte();
      s.number = f.number();
      s.value = f.addr();
      s.last = f.byte();
      return true;
    default: return false;
  }
}

}  // namespace

OmfRecordPtr decode_debug_header(Fields& f) {
  auto h = std::make_unique<OmfDebugHeaderValue>();
  h->value = f.number();
  if (f.format2() && f.major3()) {
    h->marker = 0xFFFFFFFFu;
    h->second = f.long4();
  }
  return h;
}

OmfRecordPtr decode_debug_symbol(Fields& f) {
  auto s = std::make_unique<OmfDebugSymbol>();
  s->type = f.byte();
  s->reference = f.number();
  s->name = f.debug_name();
  if (s->type == 8) return s;
  auto sub = std::make_unique<OmfDebugSub>();
  if (!decode_sub(f, s->type, *sub)) {
    f.refuse(OmfStatus::kFormatError);
    return s;
  }
  s->sub = std::move(sub);
  return s;
}

OmfRecordPtr decode_byte_pair(Fields& f) {
  auto p = std::make_unique<OmfDebugBytePair>();
  p->first = f.format2() ? f.long4() : f.byte();
  p->second = f.byte();
  return p;
}

OmfRecordPtr decode_debug_reference(Fields& f) {
  auto d = std::make_unique<OmfDebugReference>();
  d->kind = f.byte();
  if (d->kind == 0) {
    d->reference = f.number();
    d->value = f.addr();
    d->last = f.byte();
  }
  return d;
}

OmfRecordPtr decode_address_pairs(Fields& f) {
  auto l = std::make_unique<OmfAddressPairList>();
  l->flag = f.byte();
  if (l->flag == 1) f.skip_addr();
  else l->base = f.addr();
  l->count = f.format2() && f.v3() ? f.long4() : f.byte();
  const size_t a = static_cast<size_t>(f.address_size() > 0 ? f.address_size() : 0);
  if (!f.reserve(l->pairs, l->count, 2 * a)) return l;
  for (uint32_t i = 0; i < l->count && f.ok(); ++i) {
    OmfAddressPair& p = l->pairs.emplace_back();
    p.first = f.addr();
    p.second = f.addr();
  }
  return l;
}

OmfRecordPtr decode_flag_byte(Fields& f) {
  auto b = std::make_unique<OmfDebugFlagByte>();
  b->value = f.byte();
  return b;
}

OmfRecordPtr decode_debug_mode(Fields& f) {
  auto m = std::make_unique<OmfDebugMode>();
  m->kind = f.byte();
  if (m->kind == 0) {
    m->first = f.format2() && f.v3() ? f.long4() : f.byte();
    m->second = f.byte();
  }
  return m;
}

OmfRecordPtr decode_value_list(Fields& f) {
  auto l = std::make_unique<OmfDebugValueList>();
  l->kind = f.byte();
  if (l->kind != 0) return l;
  l->form = f.byte();
  if (!f.ok()) return l;
  const bool f2 = f.format2();
  if (l->form < 1 || l->form > (f2 ? 4 : 2)) {
    f.refuse(OmfStatus::kFormatError);
    return l;
  }
  if (l->form >= 3) {
    f.refuse(OmfStatus::kTableError);
    return l;
  }
  l->number = f.number();
  l->value = f.addr();
  if (l->form == 1) {
    l->count = f2 && f.v3() ? f.long4() : f.byte();
    const size_t a = static_cast<size_t>(f.address_size() > 0 ? f.address_size() : 0);
    if (!f.reserve(l->values, l->count, a)) return l;
    for (uint32_t i = 0; i < l->count && f.ok(); ++i) l->values.push_back(f.addr());
  }
  l->closing = f.byte();
  if (f2 || (l->closing == 0 && f.address_size() != 0)) l->end_value = f.addr();
  return l;
}

OmfRecordPtr decode_name_pair(Fields& f) {
  auto p = std::make_unique<OmfDebugNamePair>();
  p->first_name = f.debug_name();
  p->second_name = f.debug_name();
  p->value = f.addr();
  return p;
}

OmfRecordPtr decode_grouped_table(Fields& f) {
  auto t = std::make_unique<OmfGroupedAddressTable>();
  t->marker = f.format2() && f.major3() ? 0xFFFFFFFFu : 0;
  walk_grouped_table(
      f,
      [&](uint32_t total) {
        t->total = total;
        t->entries.reserve(total);
      },
      [&](uint32_t key, uint32_t count) { t->groups.push_back(OmfGroup{key, count}); },
      [&](const OmfGroupedEntry& e) { t->entries.push_back(e); });
  t->group_count = static_cast<uint32_t>(t->groups.size());
  return t;
}

OmfRecordPtr decode_tagged_bytes(Fields& f) {
  auto t = std::make_unique<OmfTaggedBytes>();
  const uint8_t tag = f.byte();
  t->tag_high = tag >> 4;
  t->tag_low = tag & 0x0F;
  t->length = static_cast<uint32_t>(f.left());
  t->rest = f.copy(f.left());
  return t;
}

}  // namespace omf
