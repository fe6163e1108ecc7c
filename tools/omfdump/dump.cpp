/*
 * Lists an object module file record by record into a string: a heading line for each record read,
 * then its decoded fields or the error met. One OmfReader does the reading and decoding and is
 * shared with the Printer, so both work from the same format and field widths. A frame fault ends
 * the listing, while a refused body is reported and the next record is read. The printer's ok flag
 * becomes the result.
 */
#include "tools/omfdump/dump.h"

#include <cstdarg>

#include "common/omf/omf.h"
#include "common/omf/module_reader.h"
#include "tools/omfdump/printer.h"

namespace omfdump {

namespace {

using omf::OmfFrameFault;

// What a bad frame is, as the reader found it.
std::string frame_text(const omf::OmfReader& r, int kind) {
  const omf::OmfFrameDetail& d = r.frame;
  // A negative offset is shown as 0; cast to unsigned it would print as a huge number.
  std::string where = format("at offset 0x%06lX: ", static_cast<unsigned long>(d.offset < 0 ? 0 : d.offset));
  switch (d.fault) {
    case OmfFrameFault::kTruncatedLength: return where + "truncated part: the file ends inside the length";
    case OmfFrameFault::kLengthTooSmall:
      // In format 2 a part needs a length of at least 6, except the two start kinds and the twin
      // of the library header, which need 4 like every part of another format.
      return where + format("part length %u below %d", d.length,
                            r.format == 2 && d.kind != omf::kStart1 && d.kind != omf::kStart2 &&
                                    d.kind != omf::twin(omf::kLibraryHeader)
                                ? 6
                                : 4);
    case OmfFrameFault::kTruncatedBody: return where + format("truncated part: length %u, the file ends inside it", d.length);
    case OmfFrameFault::kKindChanged:
      return where + format("kind 0x%02X inside a record of kind 0x%02X", d.kind & 0x7F, kind);
    case OmfFrameFault::kEndInRecord: return where + format("record of kind 0x%02X ends without its last part", kind);
    case OmfFrameFault::kCheckByte: return where + format("bad check byte 0x%02X, expected 0x%02X", d.found, d.expected);
    case OmfFrameFault::kReadError: return where + "read error";
    case OmfFrameFault::kNoMemory: return where + "out of memory";
    case OmfFrameFault::kNone: case OmfFrameFault::kEndOfFile: break;
  }
  return where + "bad frame";
}

const char* code_text(omf::OmfStatus code) {
  switch (code) {
    case omf::OmfStatus::kTableError: return "a debug string offset outside its table";
    case omf::OmfStatus::kFormatError: return "format error";
    case omf::OmfStatus::kNoMemory: return "out of memory";
    default: return "error";
  }
}

const char* kind_text(int format, int kind) {
  // A null from one table falls through to the next and at last to a fixed text, so the result is
  // never null.
  if (kind == omf::kStart1) return omf::kind_name(omf::kFormat);
  if (format == 1 || kind < 0x80) {
    if (const char* n = omf::kind_name(static_cast<uint8_t>(kind))) return n;
  }
  if (const char* n = omf::omf_kind_name(kind)) return n;
  return "unknown record";
}

}  // namespace

std::string format(const char* fmt, ...) {
  // Longer results are cut to 511 characters, so texts of open length, such as hex_bytes(), are
  // appended by the callers and not passed in.
  char buf[512];
  va_list ap;
  va_start(ap, fmt);
  std::vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  return buf;
}

std::string hex_bytes(std::span<const uint8_t> bytes) {
  std::string s;
  s.reserve(3 * bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) s += format(i ? " %02X" : "%02X", bytes[i]);
  return s;
}

std::string quoted(std::string_view text) {
  std::string s = "\"";
  for (char ch : text) {
    // Where char is signed, 0x83 would otherwise widen to a negative int and print as FFFFFF83.
    const auto b = static_cast<uint8_t>(ch);
    if (b < 0x20 || b > 0x7E || b == '"' || b == '\\') s += format("\\x%02X", b);
    else s += ch;
  }
  return s + "\"";
}

bool dump_module(std::FILE* f, std::string& out) {
  omf::OmfReader r;
  // Until a module header says otherwise, the fields are read as the
  // suite's own modules have them.
  omf::omf_reader_init(r, omf::kAddressFieldWidth, 1, 0, 0);
  Printer p(out, r);
  for (;;) {
    std::span<const uint8_t> body;
    int kind = 0;
    uint32_t length = 0;
    const omf::OmfStatus e = omf::omf_read_record(r, f, body, kind, length);
    // The status alone does not prove a clean end; the frame must agree, or the end is reported as
    // an error.
    if (e == omf::OmfStatus::kEndOfFile && r.frame.fault == OmfFrameFault::kEndOfFile) break;
    if (e != omf::OmfStatus::kOk) {
      p.line(0, "error: " + frame_text(r, kind));
      p.ok = false;
      break;
    }
    p.line(0, format("0x%06lX kind 0x%02X %s, %u part%s, %u byte%s", static_cast<unsigned long>(r.record_offset), kind,
                     kind_text(r.format, kind), r.record_parts, r.record_parts == 1 ? "" : "s", length,
                     length == 1 ? "" : "s"));
    // The assembler's part limit is a frame rule of its modules.
    if (r.format == 1 && r.record_largest_part > omf::kMaxPart) {
      p.line(0, format("error: at offset 0x%06lX: part length %u above %zu",
                       static_cast<unsigned long>(r.record_largest_offset), r.record_largest_part, omf::kMaxPart));
      p.ok = false;
      break;
    }
    omf::OmfRecordPtr rec;
    if (const omf::OmfStatus d = omf::omf_decode_record(r, kind, body, rec); d != omf::OmfStatus::kOk) {
      // The frame was read whole, so the file stands at the next record and the listing can go on.
      p.error(1, format("the reader refuses the body (%d, %s): ", omf::status_code(d), code_text(d)) + hex_bytes(body));
      continue;
    }
    if (rec) p.record(kind, *rec);
    // Bytes the decoder did not use are shown, not dropped: 10 read and 8 decoded leave the last
    // 2.
    if (r.decoded_length < length) p.error(1, "extra bytes: " + hex_bytes(body.subspan(r.decoded_length)));
  }
  return p.ok;
}

}  // namespace omfdump
