// Object, absolute and library modules built byte by byte for the tests
// and benchmarks, in either record format, and a run of the module reader
// over them. The one builder of the tests: the readers' tests, omfdump's,
// the standby check's image descriptions and the converters' absolute
// modules (abs_module.h) are all made with it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "common/omf/module_reader.h"
#include "common/omf/part_writer.h"
#include "common/omf/string_table_writer.h"

namespace omf_builder {

using Bytes = std::vector<uint8_t>;

// A record body: big-endian numbers, counted strings, raw bytes.
struct Body {
  Bytes b;
  Body& u8(uint32_t v);
  Body& u16(uint32_t v);
  Body& u32(uint32_t v);
  Body& num(uint32_t v, int width);   // width bytes, most significant first
  Body& str(std::string_view s);      // a counted string
  Body& text(std::string_view s);     // the characters alone
  Body& raw(std::initializer_list<uint8_t> bytes);
  Body& bytes(const Bytes& more);
};

struct Module {
  Bytes bytes;
  // A format-1 record of one part, or one part with the kind byte as given.
  Module& rec1(int kind, const Body& body = {}) { return part(kind | 0x80, body); }
  Module& part(int kind_byte, const Body& body);
  Module& rec2(int kind, const Body& body = {});
  Module& raw(std::initializer_list<uint8_t> b) {
    bytes.insert(bytes.end(), b);
    return *this;
  }
  Module& raw(const Bytes& b) {
    bytes.insert(bytes.end(), b.begin(), b.end());
    return *this;
  }
  // The format-1 start record and a module header of the given address
  // size, segmented flag and shift.
  Module& start1() { return rec1(0x80, Body().raw({3, 2, 3, 3, 0, 0xFF})); }
  Module& header1(int address_size = 2, int segmented = 1, int shift = 16);

  // Records filled through the writers' part buffer, as the tools write
  // them: one record of a single part, or the buffer as it stands framed
  // (continued: bit 7 clear) with the caller filling the next part.
  Module& rec(uint8_t kind, const std::function<void(omf::PartBuffer&)>& fill = {});
  Module& part(bool continued);
  omf::PartBuffer& buf() { return buffer_; }

 private:
  omf::PartBuffer buffer_;
};

// One result of omf_next_record; `kind` -1 for a read error (nothing was
// stored).
struct Read {
  int code = 0;   // status_code() of the result
  int kind = -1;
  omf::OmfRecordPtr record;
};

// Reads records until the end of the file or a read error.
std::vector<Read> read_all(const Bytes& bytes, omf::OmfReader& r, int format = 0);

// A file over bytes in memory.
std::FILE* memory_file(const Bytes& bytes);

}  // namespace omf_builder
