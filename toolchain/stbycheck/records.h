// The module's records one after the other, each kind in its format-1
// form, for the parts of the load.
#pragma once

#include <cstdio>

#include "common/omf/grouped_table.h"
#include "common/omf/module_reader.h"

namespace stby {

// Kinds that keep bit 7 in a format-2 module: they have no format-1 twin.
constexpr bool keeps_bit7(int kind) {
  switch (kind) {
    case omf::kLinkerControl: case omf::twin(omf::kLinkerControl): case omf::kStart1: case omf::kStart2:
    case omf::kStringTable: case omf::kStringRefs: case omf::kNumberList: case omf::kDebugStringTable:
    case omf::kDebugByte: case omf::kDebugValueFlag: case omf::kDebugByteName: case omf::kDebugLong:
    case omf::kDebugLongPair: case omf::kDebugKindNames: case omf::kDebugNameValue: case omf::kDebugKindString:
      return true;
    default: return false;
  }
}
constexpr int format1_kind(int kind) { return keeps_bit7(kind) ? kind : kind & 0x7F; }
static_assert(format1_kind(0x84) == 0x04 && format1_kind(0xA2) == 0x22 && format1_kind(0xFF) == 0x7F);
static_assert(format1_kind(0xB3) == 0xB3 && format1_kind(0x30) == 0x30);

class Records {
 public:
  Records(omf::OmfReader& reader, std::FILE* file) : reader_(reader), file_(file) {}

  // The next record; false on any reader error, the end of the file
  // included (a module ends with its end record).
  bool next() {
    int raw = 0;
    std::span<const uint8_t> body;
    uint32_t length = 0;
    record_.reset();
    grouped_ = false;
    if (omf::omf_read_record(reader_, file_, body, raw, length) != omf::OmfStatus::kOk) return false;
    kind_ = format1_kind(raw);
    if (grouped_kind(raw)) {
      // Checked as the reader would decode it, read into the caller's own
      // table by grouped_entries() while the body is still in the buffer.
      body_ = body;
      grouped_ = true;
      omf::Fields f(reader_, body);
      walk_grouped_table(f, [](uint32_t) {}, [](uint32_t, uint32_t) {}, [](const omf::OmfGroupedEntry&) {});
      return f.result() == omf::OmfStatus::kOk;
    }
    return omf::omf_decode_record(reader_, raw, body, record_) == omf::OmfStatus::kOk;
  }
  // The entries of the grouped address table just read: start(total),
  // then each to entry(); false when the record is none.
  template <class Start, class Entry>
  bool grouped_entries(Start&& start, Entry&& entry) {
    if (!grouped_) return false;
    omf::Fields f(reader_, body_);
    walk_grouped_table(f, start, [](uint32_t, uint32_t) {}, entry);
    return true;
  }
  // Skips forward to the next record of the kind (as the format writes
  // it), and reads it.
  bool seek(int kind) { return omf::omf_seek_type(reader_, file_, kind) == omf::OmfStatus::kOk; }
  bool seek_and_read(int kind) { return seek(kind) && next(); }

  int kind() const { return kind_; }
  // Whether the record is a grouped address table, whose entries only
  // grouped_entries() gives.
  bool grouped_kind(int raw) const {
    return (reader_.format == 1 && raw == omf::kLines) || (reader_.format == 2 && raw == omf::twin(omf::kLines));
  }
  template <class T>
  const T* as() const {
    return omf::omf_as<T>(record_);
  }
  omf::OmfReader& reader() { return reader_; }

 private:
  omf::OmfReader& reader_;
  std::FILE* file_;
  int kind_ = 0;
  omf::OmfRecordPtr record_;
  std::span<const uint8_t> body_;
  bool grouped_ = false;
};

}  // namespace stby
