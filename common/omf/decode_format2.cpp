// The kinds of format 2 alone: the string tables and the further debug
// records.
#include "common/omf/decode.h"

namespace omf {

namespace {

std::shared_ptr<const std::vector<uint8_t>> whole_body(Fields& f) {
  return std::make_shared<const std::vector<uint8_t>>(f.copy(f.left()));
}

}  // namespace

OmfRecordPtr decode_string_table(Fields& f) {
  auto t = std::make_unique<OmfStringTable>();
  t->body = whole_body(f);
  t->length = static_cast<uint32_t>(t->body->size());
  // The reader keeps its own share: freeing the record leaves the table
  // that later records' offsets point into.
  f.reader().string_table = t->body;
  return t;
}

OmfRecordPtr decode_debug_string_table(Fields& f) {
  auto t = std::make_unique<OmfDebugStringTable>();
  t->body = whole_body(f);
  t->length = static_cast<uint32_t>(t->body->size());
  f.reader().debug_string_table = t->body;
  return t;
}

OmfRecordPtr decode_string_refs(Fields& f) {
  auto l = std::make_unique<OmfStringRefList>();
  l->count = f.long4();
  if (!f.reserve(l->entries, l->count, 6)) return l;
  for (uint32_t i = 0; i < l->count && f.ok(); ++i) {
    OmfStringRef& e = l->entries.emplace_back();
    e.string = f.soff();
    e.first = f.byte();
    e.second = f.byte();
  }
  return l;
}

OmfRecordPtr decode_number_list(Fields& f) {
  auto l = std::make_unique<OmfNumberList>();
  l->count = f.long4();
  if (!f.reserve(l->values, l->count, 4)) return l;
  for (uint32_t i = 0; i < l->count && f.ok(); ++i) l->values.push_back(f.long4());
  return l;
}

OmfRecordPtr decode_value_flag(Fields& f) {
  auto r = std::make_unique<OmfDebugValueFlag>();
  r->value = f.long4();
  r->first = f.byte();
  r->flag = f.byte();
  if (r->flag == 1) r->address = f.addr();
  return r;
}

OmfRecordPtr decode_byte_name(Fields& f) {
  auto r = std::make_unique<OmfDebugByteName>();
  r->first = f.byte();
  r->name = f.dsoff();
  r->value = f.long4();
  return r;
}

OmfRecordPtr decode_long(Fields& f) {
  auto r = std::make_unique<OmfDebugLong>();
  r->value = f.long4();
  return r;
}

OmfRecordPtr decode_long_pair(Fields& f) {
  auto r = std::make_unique<OmfDebugLongPair>();
  r->kind = f.byte();
  if (r->kind == 0) {
    r->first = f.long4();
    r->second = f.long4();
  }
  return r;
}

OmfRecordPtr decode_kind_names(Fields& f) {
  auto r = std::make_unique<OmfDebugKindNames>();
  r->kind = f.byte();
  r->value = f.long4();
  r->first_name = f.dsoff();
  if (r->kind == 0) r->second_name = f.dsoff();
  return r;
}

OmfRecordPtr decode_name_value(Fields& f) {
  auto r = std::make_unique<OmfDebugNameValue>();
  r->name = f.dsoff();
  r->value = f.long4();
  return r;
}

OmfRecordPtr decode_kind_string(Fields& f) {
  auto r = std::make_unique<OmfDebugKindString>();
  r->kind = f.byte();
  if (r->kind == 0) {
    r->value = f.long4();
  } else {
    r->string = f.soff();
  }
  return r;
}

}  // namespace omf
