// Modules built byte by byte for the reader's tests, in either format,
// and a run of the reader over them.
#pragma once

#include <cstdio>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "common/omf/module_reader.h"
#include "common/omf/string_table_writer.h"

namespace omfread_test {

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
};

struct Module {
  Bytes bytes;
  // A format-1 record of one part, or one part with the kind byte as given.
  Module& rec1(int kind, const Body& body = {}) { return part(kind | 0x80, body); }
  Module& part(int kind_byte, const Body& body) {
    omf::omf_frame_record(bytes, body.b, kind_byte, 1);
    return *this;
  }
  Module& rec2(int kind, const Body& body = {}) {
    omf::omf_frame_record(bytes, body.b, kind, 2);
    return *this;
  }
  Module& raw(std::initializer_list<uint8_t> b) {
    bytes.insert(bytes.end(), b);
    return *this;
  }
  // The format-1 start record and a module header of the given address
  // size, segmented flag and shift.
  Module& start1() { return rec1(0x80, Body().raw({3, 2, 3, 3, 0, 0xFF})); }
  Module& header1(int address_size = 2, int segmented = 1, int shift = 16);
};

// One result of omf_next_record; `kind` -1 for a read error (nothing was
// stored).
struct Read {
  int code = 0;
  int kind = -1;
  omf::OmfRecordPtr record;
};

// Reads records until the end of the file or a read error.
std::vector<Read> read_all(const Bytes& bytes, omf::OmfReader& r, int format = 0);

// A file over bytes in memory.
std::FILE* memory_file(const Bytes& bytes);

}  // namespace omfread_test
