// The object module reader: frames the records of both formats from a
// file through the framer (framer.h), recognises the format from the start
// record and decodes each body into its structure (records.h). It prints
// nothing; every operation answers an OmfStatus and its callers map it to
// their own messages.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <vector>

#include "common/omf/framer.h"
#include "common/omf/name_pool.h"
#include "common/omf/records.h"

namespace omf {

// What a framing error found, for callers that say more than the code.
enum class OmfFrameFault : uint8_t {
  kNone,
  kEndOfFile,        // 15: where a record should begin
  kTruncatedLength,  // 17: the file ends inside the length field
  kLengthTooSmall,   // 17: a length below 4 (2-byte field) or 6 (4-byte field)
  kTruncatedBody,    // 17: the file ends inside the body or before the check byte
  kKindChanged,      // 17: a continued part of another kind
  kEndInRecord,      // 17: the file ends where a continued record's next part should begin
  kCheckByte,        // 10
  kReadError,        // 11
  kNoMemory,         // 20
};

struct OmfFrameDetail {
  OmfFrameFault fault = OmfFrameFault::kNone;
  long offset = -1;       // file position of the part's kind byte
  uint8_t kind = 0;       // the part's kind byte
  uint32_t length = 0;    // its length field
  uint8_t found = 0;      // kCheckByte: the check byte read
  uint8_t expected = 0;   // and the one the bytes give
};

// The library's version text; the build inside omf2hex carries the
// second.
inline constexpr char kOmfLibraryVersion[] = "KvoOMF Library V03L01R00";
inline constexpr char kOmfLibraryVersionHex[] = "KvoOMF Library V03L01R01";

// One reader reads one module at a time; the caller opens and closes the
// file.
struct OmfReader {
  int format = 0;              // 0 = not yet known, 1 or 2
  int address_size = 0;
  int segmented = 0;
  int segment_shift = 0;
  uint32_t address_mask[4] = {};
  uint16_t version[3] = {};    // version[0] is the major version
  uint32_t module_count = 0;
  uint32_t section_count = 0;       // of the last module summary
  uint32_t external_ref_count = 0;
  uint32_t external_def_count = 0;
  std::shared_ptr<const std::vector<uint8_t>> string_table;        // 0x82
  std::shared_ptr<const std::vector<uint8_t>> debug_string_table;  // 0xB3
  uint32_t last_record_size = 0;

  // Of the last record read, for dump programs and diagnostics: where its
  // first part starts, how many parts it has and the largest of them.
  long record_offset = -1;
  uint32_t record_parts = 0;
  uint32_t record_largest_part = 0;
  long record_largest_offset = -1;   // where that part starts
  // The body bytes the last successful decode used; fewer than the body
  // length means bytes the decoder had no field for.
  uint32_t decoded_length = 0;
  OmfFrameDetail frame;

  // The framer over `file`, which counts where the next part starts as
  // parts are read: taking the position from the file costs a system call
  // a part (counting it raised bench/omfread_bench from about 160 to 260
  // MB/s). It is bound again when another file comes, or after a fault; a
  // caller that moves the file itself initialises the reader again.
  std::FILE* file = nullptr;
  bool bound = false;
  omf::Framer framer;
  omf::FramedRecord joined;
  NamePool names;
};

// The reader's state as one record's decoding sees it.
inline uint32_t omf_last_record_size(const OmfReader& r) { return r.last_record_size; }
inline int omf_address_size(const OmfReader& r) { return r.address_size; }
inline const uint32_t* omf_address_mask(const OmfReader& r) { return r.address_mask; }
// The minor version: the third word in format 1 (the second stays 0
// there), the second in format 2.
inline uint16_t omf_minor_version(const OmfReader& r) { return r.format == 1 ? r.version[2] : r.version[1]; }

// Sets the format (0: the first start record decides), the address size
// and segmented flag (the module header replaces both), clears the segment
// shift, counts and versions; buffers and string tables are kept. The
// string-table builder's temporary files are not carried: a non-zero
// temporary-file flag answers 1.
OmfStatus omf_reader_init(OmfReader& r, int address_size, int segmented, int temp_files, int format);

// Reads and decodes the next record. A read error is returned with
// nothing stored; otherwise the kind is stored (also when decoding fails)
// and the decoder's code returned. The record is null for kinds without a
// body and after a failed decode.
OmfStatus omf_next_record(OmfReader& r, std::FILE* f, int& kind, OmfRecordPtr& record);

// One whole record, its body in the reader's buffers until the next read.
OmfStatus omf_read_record(OmfReader& r, std::FILE* f, std::span<const uint8_t>& body, int& kind, uint32_t& length);
// One part, the kind byte as read.
OmfStatus omf_read_part(OmfReader& r, std::FILE* f, std::span<const uint8_t>& body, int& kind, uint32_t& length);

// Reads parts forward until one of the kind (format 1: its low 7 bits)
// and goes back to its start; 15 at the end of the file, 11 when the
// position cannot be taken or restored.
OmfStatus omf_seek_type(OmfReader& r, std::FILE* f, int kind);

// Decodes one body; the record is reset first.
OmfStatus omf_decode_record(OmfReader& r, int kind, std::span<const uint8_t> body, OmfRecordPtr& record);

// A block header and a text record (either format) decoded into the
// caller's structures by the decoders omf_decode_record uses, for readers
// that take record after record and keep none of them: nothing is
// allocated once the text's bytes have grown to the longest record's.
// The status as omf_decode_record gives it.
OmfStatus omf_decode_body_position(OmfReader& r, std::span<const uint8_t> body, OmfBodyPosition& out);
OmfStatus omf_decode_body_data(OmfReader& r, std::span<const uint8_t> body, OmfBodyData& out);
// A section record, likewise: a linker reads one for every section.
OmfStatus omf_decode_section(OmfReader& r, std::span<const uint8_t> body, OmfSectionRecord& out);

// Whether the reader knows the kind (with or without a body).
bool omf_kind_known(int kind);
// A readable name of the structure a kind decodes to, or nullptr.
const char* omf_kind_name(int kind);

// 0, or 1 for a kind the reader does not know; a null record is accepted.
OmfStatus omf_rec_free(OmfRecordPtr& record, int kind);

void omf_reader_free(OmfReader& r);
void omf_free_part_buffer(OmfReader& r);
void omf_free_record_buffer(OmfReader& r);

}  // namespace omf
