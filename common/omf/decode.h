// The kind-to-decoder table and what the decoders share: the fields of a
// body read in the widths of the record format, with every count checked
// against the bytes left before anything is allocated for it.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "common/omf/record_reader.h"
#include "common/omf/module_reader.h"

namespace omf {

// The address masks from the address size.
void set_address_masks(OmfReader& r);

// A body being decoded.
class Fields {
 public:
  Fields(OmfReader& r, std::span<const uint8_t> body) : r_(r), c_(body) {}

  OmfReader& reader() { return r_; }
  bool format2() const { return r_.format == 2; }
  // Major version 3, or 2 with a second word of 2 or more: the fields
  // marked wider in format 2.
  bool v3() const { return r_.version[0] == 3 || (r_.version[0] == 2 && r_.version[1] >= 2); }
  bool major3() const { return r_.version[0] == 3; }
  int address_size() const { return r_.address_size; }

  uint8_t byte() { return static_cast<uint8_t>(c_.get1()); }
  uint32_t word() { return c_.get2(); }
  uint32_t long4() { return c_.get4(); }
  // A word in format 1, a long in format 2.
  uint32_t number() { return format2() ? c_.get4() : c_.get2(); }
  uint32_t addr() {
    if (r_.address_size == 2) return c_.get2();
    if (r_.address_size == 4) return c_.get4();
    return odd_addr();
  }
  void skip_addr();
  // Format 2: 4 bytes when the address size is 4, else 2.
  uint32_t w() { return r_.address_size == 4 ? c_.get4() : c_.get2(); }
  std::span<const uint8_t> bytes(size_t n) { return c_.bytes(n); }
  std::vector<uint8_t> copy(size_t n);

  // A counted string (format 1) or a string-table offset (format 2).
  const char* name() { return format2() ? soff() : cstr(); }
  // A counted string (format 1) or a debug-string offset (format 2).
  const char* debug_name() { return format2() ? dsoff() : cstr(); }
  const char* cstr();
  const char* soff();
  const char* dsoff();

  // Whether count entries of at least `each` bytes can follow; when not,
  // the body is refused before anything is allocated for them.
  bool room(uint64_t count, size_t each);
  // room(), then space for the entries; false when refused.
  template <class T>
  bool reserve(std::vector<T>& v, uint64_t count, size_t each) {
    if (!room(count, each)) return false;
    v.reserve(static_cast<size_t>(count));
    return true;
  }
  // Refuses the body with the code (the first one given stays).
  void refuse(OmfStatus code);

  bool ok() const { return status_ == OmfStatus::kOk && !c_.failed; }
  // The decoder's answer: its own refusal, 17 when the body ended inside a
  // field, else 0.
  OmfStatus result() const {
    return status_ != OmfStatus::kOk ? status_ : c_.failed ? OmfStatus::kFormatError : OmfStatus::kOk;
  }
  size_t used() const { return c_.pos; }
  size_t left() const { return c_.left(); }

 private:
  uint32_t odd_addr();
  const char* table_string(const std::vector<uint8_t>* table, uint32_t offset, OmfStatus code);

  OmfReader& r_;
  omf::BodyCursor c_;
  OmfStatus status_ = OmfStatus::kOk;
};

// The decoders, by the layout of the record they read.
using Decoder = OmfRecordPtr (*)(Fields&);

OmfRecordPtr decode_start1(Fields& f);
OmfRecordPtr decode_start2(Fields& f);
OmfRecordPtr decode_module_header(Fields& f);
OmfRecordPtr decode_name_list(Fields& f);
OmfRecordPtr decode_named_value_list(Fields& f);
OmfRecordPtr decode_module_summary(Fields& f);
OmfRecordPtr decode_global_section(Fields& f);
OmfRecordPtr decode_section(Fields& f);
OmfRecordPtr decode_external_refs(Fields& f);
OmfRecordPtr decode_external_defs(Fields& f);
OmfRecordPtr decode_body_position(Fields& f);
OmfRecordPtr decode_body_data(Fields& f);
OmfRecordPtr decode_fixups(Fields& f);

OmfRecordPtr decode_debug_header(Fields& f);
OmfRecordPtr decode_debug_symbol(Fields& f);
OmfRecordPtr decode_byte_pair(Fields& f);
OmfRecordPtr decode_debug_reference(Fields& f);
OmfRecordPtr decode_address_pairs(Fields& f);
OmfRecordPtr decode_flag_byte(Fields& f);
OmfRecordPtr decode_debug_mode(Fields& f);
OmfRecordPtr decode_value_list(Fields& f);
OmfRecordPtr decode_name_pair(Fields& f);
OmfRecordPtr decode_grouped_table(Fields& f);
OmfRecordPtr decode_tagged_bytes(Fields& f);

OmfRecordPtr decode_string_table(Fields& f);
OmfRecordPtr decode_debug_string_table(Fields& f);
OmfRecordPtr decode_string_refs(Fields& f);
OmfRecordPtr decode_number_list(Fields& f);
OmfRecordPtr decode_value_flag(Fields& f);
OmfRecordPtr decode_byte_name(Fields& f);
OmfRecordPtr decode_long(Fields& f);
OmfRecordPtr decode_long_pair(Fields& f);
OmfRecordPtr decode_kind_names(Fields& f);
OmfRecordPtr decode_name_value(Fields& f);
OmfRecordPtr decode_kind_string(Fields& f);

}  // namespace omf
