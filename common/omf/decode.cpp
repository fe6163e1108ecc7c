#include "common/omf/decode.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>

namespace omf {

namespace {

struct KindRow {
  uint8_t format;         // 1 or 2
  uint8_t kind;
  Decoder decode;         // nullptr: the kind has no body
  const char* name;
};

// clang-format off
inline constexpr KindRow kKinds[] = {
  // Format 1: module, sections, symbols, body.
  {1, kModuleHeader, decode_module_header,    "module header"},
  {1, kLibraryList, decode_name_list,        "name list"},
  {1, kNamedValues, decode_named_value_list, "named value list"},
  {1, kGlobalSections, decode_global_section,   "global section"},
  {1, kSummary, decode_module_summary,   "module summary record"},
  {1, kSection, decode_section,          "section record"},
  {1, kExternals, decode_external_refs,    "external-reference list"},
  {1, kPublics, decode_external_defs,    "external-definition list"},
  {1, kBlockHeader, decode_body_position,    "body position"},
  {1, kText, decode_body_data,        "body data"},
  {1, kFixup, decode_fixups,           "fixup list"},
  // Format 1: debug records.
  {1, kDebugStart, nullptr,                 "debug start"},
  {1, kDebugModule, decode_debug_header,     "debug header value"},
  {1, kDebugSymbol, decode_debug_symbol,     "debug symbol"},
  {1, kBasicType, decode_byte_pair,        "debug byte pair"},
  {1, kMember, decode_debug_reference,  "debug reference"},
  {1, kArray, decode_address_pairs,    "address-pair list"},
  {1, kPointer, nullptr,                 "debug mark"},
  {1, kTyped, decode_flag_byte,        "debug flag byte"},
  {1, kParameter, decode_debug_mode,       "debug mode"},
  {1, kConfig, decode_value_list,       "debug value list"},
  {1, kFunction, decode_name_pair,        "debug name pair"},
  {1, kLines, decode_grouped_table,    "grouped address table"},
  {1, kLinkerControl, decode_tagged_bytes,     "tagged byte string"},
  {1, kEnd, nullptr,                 "module end"},
  // Format 2: the string table and the twins of format 1.
  {2, kStringTable, decode_string_table,     "string table"},
  {2, twin(kModuleHeader), decode_module_header,    "module header"},
  {2, twin(kLibraryList), decode_name_list,        "name list"},
  {2, twin(kNamedValues), decode_named_value_list, "named value list"},
  {2, twin(kSummary), decode_module_summary,   "module summary record"},
  {2, twin(kSection), decode_section,          "section record"},
  {2, twin(kExternals), decode_external_refs,    "external-reference list"},
  {2, twin(kPublics), decode_external_defs,    "external-definition list"},
  {2, kStringRefs, decode_string_refs,      "string reference list"},
  {2, twin(kBlockHeader), decode_body_position,    "body position"},
  {2, twin(kText), decode_body_data,        "body data"},
  {2, twin(kFixup), decode_fixups,           "fixup list"},
  {2, twin(kDebugStart), nullptr,                 "debug start"},
  {2, kNumberList, decode_number_list,      "number list"},
  {2, twin(kDebugModule), decode_debug_header,     "debug header value"},
  {2, kDebugStringTable, decode_debug_string_table, "debug string table"},
  {2, twin(kDebugSymbol), decode_debug_symbol,     "debug symbol"},
  {2, kDebugByte, decode_flag_byte,        "debug byte"},
  {2, twin(kBasicType), decode_byte_pair,        "debug byte pair"},
  {2, twin(kMember), decode_debug_reference,  "debug reference"},
  {2, kDebugValueFlag, decode_value_flag,       "debug value and flag"},
  {2, kDebugByteName, decode_byte_name,        "debug byte and name"},
  {2, twin(kArray), decode_address_pairs,    "address-pair list"},
  {2, kDebugLong, decode_long,             "debug long"},
  {2, twin(kPointer), nullptr,                 "debug mark"},
  {2, twin(kDebugMark2), nullptr,                 "debug mark 2"},
  {2, twin(kTyped), decode_flag_byte,        "debug flag byte"},
  {2, kDebugLongPair, decode_long_pair,        "debug long pair"},
  {2, kDebugKindNames, decode_kind_names,       "debug kind and names"},
  {2, kDebugNameValue, decode_name_value,       "debug name and value"},
  {2, kDebugKindString, decode_kind_string,      "debug kind and string"},
  {2, twin(kParameter), decode_debug_mode,       "debug mode"},
  {2, twin(kConfig), decode_value_list,       "debug value list"},
  {2, twin(kFunction), decode_name_pair,        "debug name pair"},
  {2, twin(kLines), decode_grouped_table,    "grouped address table"},
  {2, twin(kLinkerControl), decode_tagged_bytes,     "tagged byte string"},
  {2, twin(kEnd), nullptr,                 "module end"},
};
// clang-format on

constexpr bool rows_ordered() {
  for (size_t i = 1; i < std::size(kKinds); ++i) {
    const KindRow& a = kKinds[i - 1];
    const KindRow& b = kKinds[i];
    if (a.format > b.format || (a.format == b.format && a.kind >= b.kind)) return false;
  }
  return true;
}
static_assert(rows_ordered(), "one row per kind and format, in order");
static_assert(std::size(kKinds) == 62);

constexpr bool twins_keep_bit7() {
  for (const KindRow& row : kKinds)
    if ((row.format == 1) != (row.kind < 0x80)) return false;
  return true;
}
static_assert(twins_keep_bit7(), "format-1 kinds have bit 7 clear, format-2 kinds set");

// The row of each kind byte; format-1 kinds have bit 7 clear and
// format-2 kinds set, so the kind byte alone picks the row. Every record
// read looks its kind up.
constexpr std::array<int8_t, 256> make_row_index() {
  std::array<int8_t, 256> index{};
  index.fill(-1);
  for (size_t i = 0; i < std::size(kKinds); ++i) index[kKinds[i].kind] = static_cast<int8_t>(i);
  return index;
}
constexpr std::array<int8_t, 256> kRowOfKind = make_row_index();

const KindRow* find_kind(int format, int kind) {
  if (kind < 0 || kind > 0xFF || kRowOfKind[static_cast<size_t>(kind)] < 0) return nullptr;
  const KindRow& row = kKinds[static_cast<size_t>(kRowOfKind[static_cast<size_t>(kind)])];
  return row.format == format ? &row : nullptr;
}

// Kinds of the format-1 debug records whose first (kBasicType) or second
// (kDebugSymbol, kMember) field gets bit 31 when it is 15 or less.
constexpr uint32_t kMark = 0x80000000u;
constexpr uint32_t mark(uint32_t v) { return v <= 15 ? v | kMark : v; }

}  // namespace

bool omf_kind_known(int kind) {
  if (kind == kStart1 || kind == kStart2) return true;
  return find_kind(kind < 0x80 ? 1 : 2, kind) != nullptr;
}

const char* omf_kind_name(int kind) {
  if (kind == kStart1) return "format-1 start record";
  if (kind == kStart2) return "format-2 start record";
  const KindRow* row = find_kind(kind < 0x80 ? 1 : 2, kind);
  return row ? row->name : nullptr;
}

void set_address_masks(OmfReader& r) {
  const int a = r.address_size;
  const uint32_t mask = a <= 0 || a > 4 ? 0 : a == 4 ? 0xFFFFFFFFu : (1u << (8 * a)) - 1;
  for (uint32_t& m : r.address_mask) m = mask;
}

uint32_t Fields::odd_addr() {
  const int a = r_.address_size;
  if (a <= 0) return 0;
  if (a > 4) c_.bytes(static_cast<size_t>(a - 4));   // only the last four count
  return c_.get(std::min(a, 4));
}

void Fields::skip_addr() {
  if (r_.address_size > 0) c_.bytes(static_cast<size_t>(r_.address_size));
}

std::vector<uint8_t> Fields::copy(size_t n) {
  auto b = c_.bytes(n);
  return std::vector<uint8_t>(b.begin(), b.end());
}

const char* Fields::cstr() {
  const size_t n = c_.get1();
  auto text = c_.bytes(n);
  if (c_.failed) return nullptr;
  return r_.names.copy(text.data(), n);
}

const char* Fields::table_string(const std::vector<uint8_t>* table, uint32_t offset, OmfStatus code) {
  if (c_.failed) return nullptr;
  if (!table || offset >= table->size()) {
    refuse(code);
    return nullptr;
  }
  const uint8_t* start = table->data() + offset;
  const void* nul = std::memchr(start, 0, table->size() - offset);
  if (!nul) {
    // The last string runs to the table's end without its NUL.
    refuse(OmfStatus::kFormatError);
    return nullptr;
  }
  return r_.names.copy(start, static_cast<size_t>(static_cast<const uint8_t*>(nul) - start));
}

const char* Fields::soff() {
  const uint32_t offset = c_.get4();
  return table_string(r_.string_table.get(), offset, OmfStatus::kFormatError);
}

const char* Fields::dsoff() {
  const uint32_t offset = c_.get4();
  if (major3()) return table_string(r_.debug_string_table.get(), offset, OmfStatus::kDebugString);
  return table_string(r_.string_table.get(), offset, OmfStatus::kFormatError);
}

bool Fields::room(uint64_t count, size_t each) {
  if (count * std::max<size_t>(each, 1) <= c_.left() || (count == 0)) return true;
  refuse(OmfStatus::kFormatError);
  return false;
}

void Fields::refuse(OmfStatus code) {
  if (status_ == OmfStatus::kOk) status_ = code;
}

OmfStatus omf_decode_record(OmfReader& r, int kind, std::span<const uint8_t> body, OmfRecordPtr& record) {
  record.reset();
  r.decoded_length = 0;
  Decoder decode = nullptr;
  if (kind == kStart1) {
    decode = decode_start1;
  } else if (kind == kStart2) {
    decode = decode_start2;
  } else {
    const KindRow* row = r.format == 1 || r.format == 2 ? find_kind(r.format, kind) : nullptr;
    if (!row) return OmfStatus::kFormatError;
    if (!row->decode) return OmfStatus::kOk;
    decode = row->decode;
  }
  Fields f(r, body);
  OmfRecordPtr out;
  try {
    out = decode(f);
  } catch (const std::bad_alloc&) {
    return OmfStatus::kNoMemory;
  }
  if (OmfStatus e = f.result(); e != OmfStatus::kOk) return e == OmfStatus::kDebugString ? OmfStatus::kTableError : e;
  if (r.format == 1) {
    if (kind == kBasicType) {
      auto* p = static_cast<OmfDebugBytePair*>(out.get());
      p->first = mark(p->first);
    } else if (kind == kDebugSymbol) {
      auto* s = static_cast<OmfDebugSymbol*>(out.get());
      s->reference = mark(s->reference);
    } else if (kind == kMember) {
      auto* d = static_cast<OmfDebugReference*>(out.get());
      d->reference = mark(d->reference);
    }
  }
  r.decoded_length = static_cast<uint32_t>(f.used());
  record = std::move(out);
  return OmfStatus::kOk;
}

}  // namespace omf
