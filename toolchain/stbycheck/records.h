// The module's records one after the other, each kind in its format-1
// form, for the parts of the load.
#pragma once

#include <cstdio>

#include "common/omfread/reader.h"

namespace stby {

// Kinds that keep bit 7 in a format-2 module: they have no format-1 twin.
constexpr bool keeps_bit7(int kind) {
  switch (kind) {
    case 0x70: case 0x80: case 0x81: case 0x82: case 0x97: case 0xB1: case 0xB3: case 0xC1: case 0xC4:
    case 0xC5: case 0xC7: case 0xCC: case 0xCD: case 0xCE: case 0xCF: case 0xF0:
      return true;
    default: return false;
  }
}
constexpr int format1_kind(int kind) { return keeps_bit7(kind) ? kind : kind & 0x7F; }
static_assert(format1_kind(0x84) == 0x04 && format1_kind(0xA2) == 0x22 && format1_kind(0xFF) == 0x7F);
static_assert(format1_kind(0xB3) == 0xB3 && format1_kind(0x30) == 0x30);

class Records {
 public:
  Records(omfread::OmfReader& reader, std::FILE* file) : reader_(reader), file_(file) {}

  // The next record; false on any reader error, the end of the file
  // included (a module ends with its end record).
  bool next() {
    int raw = 0;
    if (omfread::omf_next_record(reader_, file_, raw, record_) != omfread::kOmfOk) return false;
    kind_ = format1_kind(raw);
    return true;
  }
  // Skips forward to the next record of the kind (as the format writes
  // it), and reads it.
  bool seek(int kind) { return omfread::omf_seek_type(reader_, file_, kind) == omfread::kOmfOk; }
  bool seek_and_read(int kind) { return seek(kind) && next(); }

  int kind() const { return kind_; }
  template <class T>
  const T* as() const {
    return omfread::omf_as<T>(record_);
  }
  omfread::OmfReader& reader() { return reader_; }

 private:
  omfread::OmfReader& reader_;
  std::FILE* file_;
  int kind_ = 0;
  omfread::OmfRecordPtr record_;
};

}  // namespace stby
