/*
 * Reads object modules from a stdio file through the framer, turning framing faults into the
 * reader's own codes with the details in r.frame. omf_next_record calls omf_read_record and then
 * the decoder; omf_read_record and omf_read_part both get parts from take_part, and a continued
 * format 1 record goes on to Framer::join. r.file and r.bound tell whether the framer's count
 * still holds for the file. omf_reader_init must come first. Bodies are views into the reader's
 * buffers, good until the next read or release.
 */
#include "common/omf/module_reader.h"

#include "common/omf/omf.h"
#include "common/omf/decode.h"

namespace omf {

namespace {

OmfStatus fault(OmfReader& r, OmfFrameFault what, OmfStatus code) {
  r.frame.fault = what;
  r.bound = false;   // wherever reading stopped; asked of the file next time
  r.last_record_size = 0;
  return code;
}

// The framer over f at its current position; the file is asked only when
// the reader has lost count (a new file, an error, a fresh start).
omf::Framer& framer_for(OmfReader& r, std::FILE* f) {
  // A caller that moves the same file itself between reads goes unnoticed while r.bound holds, and
  // offsets go on from the old count.
  if (f != r.file || !r.bound) {
    r.file = f;
    r.bound = true;
    r.framer.bind(f, static_cast<uint64_t>(std::ftell(f)));
  }
  // Set on each call, since r.format may change while the framer stays bound.
  r.framer.set_wide_lengths(r.format == 2);
  return r.framer;
}

// A framing fault as the reader's code, its detail noted.
OmfStatus frame_fault(OmfReader& r, omf::FrameFault f, const omf::FramedPart& part) {
  r.frame.offset = static_cast<long>(part.offset);
  r.frame.kind = part.kind_byte;
  r.frame.length = part.length;
  switch (f) {
    case omf::FrameFault::kNone: return OmfStatus::kOk;
    case omf::FrameFault::kEnd: return fault(r, OmfFrameFault::kEndOfFile, OmfStatus::kEndOfFile);
    case omf::FrameFault::kReadError: return fault(r, OmfFrameFault::kReadError, OmfStatus::kReadError);
    case omf::FrameFault::kNoMemory: return fault(r, OmfFrameFault::kNoMemory, OmfStatus::kNoMemory);
    case omf::FrameFault::kTruncatedLength: return fault(r, OmfFrameFault::kTruncatedLength, OmfStatus::kFormatError);
    case omf::FrameFault::kLengthTooSmall:
    case omf::FrameFault::kLengthTooLarge: return fault(r, OmfFrameFault::kLengthTooSmall, OmfStatus::kFormatError);
    case omf::FrameFault::kTruncatedBody: return fault(r, OmfFrameFault::kTruncatedBody, OmfStatus::kFormatError);
    case omf::FrameFault::kCheckByte:
      r.frame.found = part.found;
      r.frame.expected = part.expected;
      return fault(r, OmfFrameFault::kCheckByte, OmfStatus::kCheckByte);
    case omf::FrameFault::kKindChanged: return fault(r, OmfFrameFault::kKindChanged, OmfStatus::kFormatError);
    case omf::FrameFault::kEndInRecord: return fault(r, OmfFrameFault::kEndInRecord, OmfStatus::kFormatError);
    // This reader takes every kind; a kind it cannot use is its decoder's to say.
    case omf::FrameFault::kUnknownKind: return OmfStatus::kFormatError;
  }
  return OmfStatus::kFormatError;
}

}  // namespace

OmfStatus omf_reader_init(OmfReader& r, int address_size, int segmented, int temp_files, int format) {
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
  r.file = nullptr;
  // Makes the next read ask the file for its position, even if the reader was used on the same
  // file before.
  r.bound = false;
  return temp_files != 0 ? OmfStatus::kTableError : OmfStatus::kOk;
}

namespace {

// One part framed, its detail noted; 0 or the fault's code.
OmfStatus take_part(OmfReader& r, std::FILE* f, omf::FramedPart& part, int& kind) {
  r.frame = {};
  const omf::FrameFault e = framer_for(r, f).next_part(part);
  if (e == omf::FrameFault::kNone) {
    r.frame.offset = static_cast<long>(part.offset);
    r.frame.kind = part.kind_byte;
    r.frame.length = part.length;
    kind = part.kind_byte;
    r.last_record_size = part.length;
    return OmfStatus::kOk;
  }
  // No kind byte came: the end of the file, or a read error where a part
  // should begin.
  const bool nothing = part.offset == r.framer.position();
  // The framer counts each byte it takes from the file, so a position still equal to the part's
  // offset means not even a kind byte was read.
  kind = nothing ? kOmfKindEof : part.kind_byte;
  return frame_fault(r, e, part);
}

}  // namespace

OmfStatus omf_read_part(OmfReader& r, std::FILE* f, std::span<const uint8_t>& body, int& kind, uint32_t& length) {
  body = {};
  length = 0;
  omf::FramedPart part;
  if (OmfStatus e = take_part(r, f, part, kind); e != OmfStatus::kOk) return e;
  body = part.body();
  // The body's size, not the length field: a field of 300 with a 2-byte length gives 296.
  length = static_cast<uint32_t>(body.size());
  return OmfStatus::kOk;
}

OmfStatus omf_read_record(OmfReader& r, std::FILE* f, std::span<const uint8_t>& body, int& kind, uint32_t& length) {
  body = {};
  length = 0;
  omf::Framer& framer = framer_for(r, f);
  r.record_offset = static_cast<long>(framer.position());
  r.record_parts = 0;
  r.record_largest_part = 0;
  r.record_largest_offset = -1;
  omf::FramedPart head;
  int k = 0;
  if (OmfStatus e = take_part(r, f, head, k); e != OmfStatus::kOk) {
    kind = k;
    return e;
  }
  r.record_parts = 1;
  r.record_largest_part = head.length;
  r.record_largest_offset = static_cast<long>(head.offset);
  // Format 1 drops bit 7 and gives low bits of 0 as 0x80, so stored 0x00 and 0x80 come out alike.
  // In other formats each part is a record of its own and its kind keeps bit 7.
  const int first = k & 0x7F;
  if (r.format != 1 || head.last()) {
    // One part: its body stays where it is, nothing is copied.
    kind = r.format != 1 ? k : first == 0 ? 0x80 : first;
    body = head.body();
    length = static_cast<uint32_t>(body.size());
    return OmfStatus::kOk;
  }
  const omf::FrameFault e = framer.join(head, r.joined);
  // Copied before the fault is judged, so the caller can see how far a broken record got.
  r.record_parts = r.joined.parts;
  r.record_largest_part = r.joined.largest_part;
  r.record_largest_offset = static_cast<long>(r.joined.largest_offset);
  if (e != omf::FrameFault::kNone) {
    kind = first;
    r.frame = {};
    return frame_fault(r, e, r.joined.last);
  }
  kind = first == 0 ? 0x80 : first;
  body = r.joined.body;
  length = static_cast<uint32_t>(body.size());
  // The size as if it had been one part: bodies of 1000, 1000 and 50 bytes give 2050, plus 4 for
  // the kind, 2-byte length and check byte, so 2054.
  r.last_record_size = length + 4;
  return OmfStatus::kOk;
}

OmfStatus omf_next_record(OmfReader& r, std::FILE* f, int& kind, OmfRecordPtr& record) {
  record.reset();
  std::span<const uint8_t> body;
  uint32_t length = 0;
  int k = 0;
  // On a fault kind keeps the caller's value and record is left empty.
  if (OmfStatus e = omf_read_record(r, f, body, k, length); e != OmfStatus::kOk) return e;
  kind = k;
  return omf_decode_record(r, k, body, record);
}

// Goes part by part without joining, so a continuation part can match too, and a part with a wrong
// check byte ends the search.
OmfStatus omf_seek_type(OmfReader& r, std::FILE* f, int kind) {
  for (;;) {
    const uint64_t at = framer_for(r, f).position();
    std::span<const uint8_t> body;
    uint32_t n = 0;
    int k = 0;
    if (OmfStatus e = omf_read_part(r, f, body, k, n); e != OmfStatus::kOk) return e;
    if (r.format == 1 ? (k & 0x7F) != (kind & 0x7F) : k != kind) continue;
    // Back to the kind byte, so that the caller's next read gets the matching part itself.
    if (!r.framer.seek(at)) {
      r.bound = false;
      return OmfStatus::kReadError;
    }
    return OmfStatus::kOk;
  }
}

OmfStatus omf_rec_free(OmfRecordPtr& record, int kind) {
  // An unknown kind leaves the record in place; a known one is not compared with the record's own.
  if (!omf_kind_known(kind)) return OmfStatus::kTableError;
  record.reset();
  return OmfStatus::kOk;
}

void omf_free_part_buffer(OmfReader& r) { r.framer.release_buffer(); }
// The swap gives the memory back, which clear would not; a body joined earlier is invalid after
// this.
void omf_free_record_buffer(OmfReader& r) { std::vector<uint8_t>().swap(r.joined.joined); }

void omf_reader_free(OmfReader& r) {
  omf_free_part_buffer(r);
  omf_free_record_buffer(r);
  r.names.clear();
}

}  // namespace omf
