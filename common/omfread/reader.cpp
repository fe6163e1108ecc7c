/*
 * Takes an object module apart record by record from a stdio stream. omf_read_part reads one
 * framed part and verifies its check byte, omf_read_record joins the continued parts of format 1,
 * and omf_next_record passes the joined body to the decoder. OmfReader carries the file position,
 * the format, the fault details and two buffers from call to call, so omf_reader_init has to come
 * first. The bodies given out are views into those buffers and hold only until the next read or
 * free.
 */
#include "common/omfread/reader.h"

#include <algorithm>
#include <new>

#include "common/omf/omf.h"
#include "common/omfread/decode.h"

namespace omfread {

namespace {

// A bogus length field must not make the reader allocate what the file
// does not hold: the buffer grows by at most this much ahead of the bytes
// that actually arrive.
constexpr size_t kReadChunk = size_t{1} << 20;

// Kinds whose format-2 parts keep a 2-byte length.
constexpr bool short_length_kind(int kind_byte) { return kind_byte == 0x80 || kind_byte == 0x81 || kind_byte == 0xE0; }

// Any format other than 2 means a 2-byte length, so a start record can be read while the format is
// still 0.
int length_width(const OmfReader& r, int kind_byte) { return r.format == 2 && !short_length_kind(kind_byte) ? 4 : 2; }

// Offset, kind and length already noted in r.frame stay there for the caller to report.
int fault(OmfReader& r, OmfFrameFault what, int code) {
  r.frame.fault = what;
  r.position = -1;   // wherever reading stopped; asked of the file next time
  r.last_record_size = 0;
  return code;
}

// Reads n bytes appended to buf (growing it chunk by chunk); 0, or the
// fault's code.
int read_into(OmfReader& r, std::FILE* f, std::vector<uint8_t>& buf, size_t n) {
  size_t have = 0;
  while (have < n) {
    // If a field claims 4 GiB and three bytes follow, one chunk is allocated and the short read
    // ends the loop.
    const size_t step = std::min(n - have, kReadChunk);
    try {
      buf.resize(have + step);
    } catch (const std::bad_alloc&) {
      return fault(r, OmfFrameFault::kNoMemory, kOmfNoMemory);
    }
    const size_t got = std::fread(buf.data() + have, 1, step, f);
    have += got;
    if (got < step) {
      buf.resize(have);
      if (std::ferror(f)) return fault(r, OmfFrameFault::kReadError, kOmfReadError);
      return fault(r, OmfFrameFault::kTruncatedBody, kOmfFormatError);
    }
  }
  return kOmfOk;
}

// The position of the next part; the file is asked only when the reader
// has lost count (a new file, an error, a fresh start).
long file_position(OmfReader& r, std::FILE* f) {
  // After a good read the count is trusted, so a caller that moves the same FILE itself goes
  // unnoticed. A stream that cannot tell its position keeps -1 and is asked each time.
  if (f != r.file || r.position < 0) {
    r.file = f;
    r.position = std::ftell(f);
  }
  return r.position;
}

}  // namespace

int omf_reader_init(OmfReader& r, int address_size, int segmented, int temp_files, int format) {
  r.format = format;
  r.address_size = address_size;
  r.segmented = segmented;
  r.segment_shift = 0;
  set_address_masks(r);
  r.version[0] = r.version[1] = r.version[2] = 0;
  r.module_count = 0;
  r.section_count = r.external_ref_count = r.external_def_count = 0;
  r.last_record_size = 0;
  r.frame = {};
  // A newly opened file can get the address of a closed one, so the old pointer must not be left
  // to compare against.
  r.file = nullptr;
  r.position = -1;
  return temp_files != 0 ? kOmfTableError : kOmfOk;
}

int omf_read_part(OmfReader& r, std::FILE* f, std::span<const uint8_t>& body, int& kind, uint32_t& length) {
  body = {};
  length = 0;
  r.frame = {};
  r.frame.offset = file_position(r, f);
  const int k = std::getc(f);
  if (k == EOF) {
    kind = kOmfKindEof;
    if (std::ferror(f)) return fault(r, OmfFrameFault::kReadError, kOmfReadError);
    return fault(r, OmfFrameFault::kEndOfFile, kOmfEndOfFile);
  }
  kind = k;
  r.frame.kind = static_cast<uint8_t>(k);
  const int width = length_width(r, k);
  uint8_t head[5] = {static_cast<uint8_t>(k)};
  const size_t got = std::fread(head + 1, 1, static_cast<size_t>(width), f);
  if (got < static_cast<size_t>(width)) {
    if (std::ferror(f)) return fault(r, OmfFrameFault::kReadError, kOmfReadError);
    return fault(r, OmfFrameFault::kTruncatedLength, kOmfFormatError);
  }
  uint32_t total = 0;
  for (int i = 1; i <= width; ++i) total = total << 8 | head[i];
  r.frame.length = total;
  const uint32_t framing = 1 + static_cast<uint32_t>(width);
  // This has to come before the subtractions below, which are unsigned and would wrap. For 80 00
  // 0A the total is 10 and the framing 3: 7 bytes are read, 6 of them body.
  if (total < framing + 1) return fault(r, OmfFrameFault::kLengthTooSmall, kOmfFormatError);
  // Body and check byte.
  if (int e = read_into(r, f, r.part_buffer, total - framing)) return e;
  const size_t n = total - framing - 1;
  // check_byte gives the complement of a sum, so it is turned back before header and body are
  // added as one run. For FF 00 04 with no body the sum is 0x03 and the check byte 0xFC.
  uint8_t sum = static_cast<uint8_t>(~omf::check_byte(head, framing));
  sum = static_cast<uint8_t>(sum + static_cast<uint8_t>(~omf::check_byte(r.part_buffer.data(), n)));
  const uint8_t want = static_cast<uint8_t>(~sum);
  if (r.part_buffer[n] != want) {
    r.frame.found = r.part_buffer[n];
    r.frame.expected = want;
    return fault(r, OmfFrameFault::kCheckByte, kOmfCheckByte);
  }
  body = std::span<const uint8_t>(r.part_buffer.data(), n);
  length = static_cast<uint32_t>(n);
  if (r.position >= 0) r.position += static_cast<long>(total);
  r.last_record_size = static_cast<uint32_t>(n) + framing + 1;   // and the check byte
  return kOmfOk;
}

int omf_read_record(OmfReader& r, std::FILE* f, std::span<const uint8_t>& body, int& kind, uint32_t& length) {
  body = {};
  length = 0;
  r.record_offset = file_position(r, f);
  r.record_parts = 0;
  r.record_largest_part = 0;
  r.record_largest_offset = -1;
  std::span<const uint8_t> part;
  uint32_t n = 0;
  int k = 0;
  if (int e = omf_read_part(r, f, part, k, n)) {
    kind = k;
    return e;
  }
  r.record_parts = 1;
  r.record_largest_part = r.frame.length;
  r.record_largest_offset = r.frame.offset;
  // Joining belongs to format 1; otherwise, as for a start record read under format 0, the part is
  // the record and its kind byte stays whole.
  if (r.format != 1) {
    kind = k;
    body = part;
    length = n;
    return kOmfOk;
  }
  // Dropping bit 7 turns 0x80 into 0, which is why 0 is mapped back to 0x80 wherever a finished
  // record's kind is stored.
  const int first = k & 0x7F;
  if (k & omf::kLastPart) {
    // One part: its body stays where it is, nothing is copied.
    kind = first == 0 ? 0x80 : first;
    body = part;
    length = n;
    return kOmfOk;
  }
  // The next read overwrites the part buffer that this body lies in, so it has to be copied first.
  r.join_buffer.assign(part.begin(), part.end());
  while (!(k & omf::kLastPart)) {
    if (int e = omf_read_part(r, f, part, k, n)) {
      kind = first;
      // The end of the file inside a record is a format error, not the
      // clean end 15 stands for.
      if (e == kOmfEndOfFile) return fault(r, OmfFrameFault::kEndInRecord, kOmfFormatError);
      return e;
    }
    ++r.record_parts;
    if (r.frame.length > r.record_largest_part) {
      r.record_largest_part = r.frame.length;
      r.record_largest_offset = r.frame.offset;
    }
    if ((k & 0x7F) != first) {
      kind = first;
      return fault(r, OmfFrameFault::kKindChanged, kOmfFormatError);
    }
    try {
      r.join_buffer.insert(r.join_buffer.end(), part.begin(), part.end());
    } catch (const std::bad_alloc&) {
      kind = first;
      return fault(r, OmfFrameFault::kNoMemory, kOmfNoMemory);
    }
  }
  kind = first == 0 ? 0x80 : first;
  body = r.join_buffer;
  length = static_cast<uint32_t>(r.join_buffer.size());
  // Replaces the last part's size with that of the record as a single part: bodies of 4, 3 and 4
  // bytes give 15.
  r.last_record_size = length + 4;
  return kOmfOk;
}

int omf_next_record(OmfReader& r, std::FILE* f, int& kind, OmfRecordPtr& record) {
  record.reset();
  std::span<const uint8_t> body;
  uint32_t length = 0;
  int k = 0;
  // On a read error the caller's kind is left untouched; a decoding error comes after it is set.
  if (int e = omf_read_record(r, f, body, k, length)) return e;
  kind = k;
  return omf_decode_record(r, k, body, record);
}

int omf_seek_type(OmfReader& r, std::FILE* f, int kind) {
  for (;;) {
    const long at = file_position(r, f);
    if (at < 0) return kOmfReadError;
    std::span<const uint8_t> body;
    uint32_t n = 0;
    int k = 0;
    if (int e = omf_read_part(r, f, body, k, n)) return e;
    // In format 1 bit 7 is ignored, so 0x32 finds 0xB2. Parts passed over are not decoded, so a
    // start record among them does not set the format.
    if (r.format == 1 ? (k & 0x7F) != (kind & 0x7F) : k != kind) continue;
    if (std::fseek(f, at, SEEK_SET) != 0) {
      r.position = -1;
      return kOmfReadError;
    }
    // The seek put the file back before the matching part; the count must follow, as the read had
    // moved it on.
    r.position = at;
    return kOmfOk;
  }
}

int omf_rec_free(OmfRecordPtr& record, int kind) {
  // An unknown kind is refused and the record is kept.
  if (!omf_kind_known(kind)) return kOmfTableError;
  record.reset();
  return kOmfOk;
}

// Swapping with an empty vector gives the memory back, where clear would keep the capacity.
void omf_free_part_buffer(OmfReader& r) { std::vector<uint8_t>().swap(r.part_buffer); }
void omf_free_record_buffer(OmfReader& r) { std::vector<uint8_t>().swap(r.join_buffer); }

void omf_reader_free(OmfReader& r) {
  omf_free_part_buffer(r);
  omf_free_record_buffer(r);
  r.names.clear();
}

}  // namespace omfread
