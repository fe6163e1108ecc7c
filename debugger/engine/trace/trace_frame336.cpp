// The frame formatter of model 336, whose frames may span several lines.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/decoder/decoder.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/source/source_files.h"
#include "debugger/engine/trace/trace_listing.h"

namespace {

inline constexpr int kTextColumn = 44;
inline constexpr size_t kFurtherLineIndent = 10;
// The kind is a bit set, so one frame can hold an instruction and a data access and give a line
// for both. Only kKindEmpty is compared with the whole byte.
inline constexpr uint8_t kKindInstruction = 1, kKindData = 2, kKindAddressOnly = 4, kKindEmpty = 8;
inline constexpr uint32_t kEventBreak = 2, kEventReset = 4;
inline constexpr uint32_t kMarked = 2;

struct Frame336State {
  i64_value extension{};  // the time an extended-time-stamp frame leaves for the next
};
// Kept between calls of trc_frame_text, so the time shown for a frame depends on the frame
// formatted just before it.
Frame336State g_frame336;

bool emulator() { return DebInfoGetDebugType() == kDebugEmulator; }
uint8_t kind_of(const TraceFrame* f) { return reinterpret_cast<const uint8_t*>(f)[kT6KindOffset]; }

std::string hex6(uint32_t v) {
  char b[8];
  std::snprintf(b, sizeof b, "%06X", v & 0xFFFFFF);
  return b;
}

i64_value stamp(const TraceFrame* f) {
  return i64_make(static_cast<int32_t>(f->word[kT6TimeStamp + 2]), f->word[kT6TimeStamp + 1]);
}
void store_stamp(TraceFrame* f, i64_value v) {
  f->word[kT6TimeStamp] = static_cast<uint32_t>(i64_status(v));
  f->word[kT6TimeStamp + 1] = i64_low(v);
  f->word[kT6TimeStamp + 2] = static_cast<uint32_t>(i64_high(v));
}

std::string time_text(const TraceFrame* f) {
  char b[24];
  trc_time64_text(stamp(f), b, sizeof b);
  return b;
}

void pad_to(std::string& s, size_t column) {
  if (s.size() < column) s.resize(column, ' ');
}

std::string disassembly(const TraceFrame* f, bool* failed) {
  char text[80] = "";
  int32_t length = 0;
  const deb_addr at{f->word[kT6Address] & 0xFFFFFF, 0, 0};
  const uint8_t* bytes = reinterpret_cast<const uint8_t*>(f) + kTfCodeBytesOffset;
  *failed = dasm_decode(&at, bytes, kT6CodeBytes, text, sizeof text, &length) != 0;
  return text;
}

// The instruction text; false when the disassembly failed (the caller
// writes the failure form).
bool instruction_text(TraceFrame* f, std::string& out) {
  const std::string at = "   " + hex6(f->word[kT6Address]) + "  ";
  if (!emulator()) {
    bool failed = false;
    out = at + disassembly(f, &failed);
    return !failed;
  }
  const uint32_t sw = f->word[kT6TraceSwitch];
  const bool extended = f->word[kT6ExtendedStamp] != 0;
  // The order of the tests decides when several words are set: trace switch, extended stamp, loop
  // count, reset, then the plain instruction. With both low bits set, sw = 3 reads as Trace ON.
  if (sw & 3) {
    out = at + ((sw & 2) ? "== << Trace ON " : "== << Trace OFF");
    const uint32_t hit = f->word[kT6HitKind];
    out += hit == 1 ? " code hit >> ==" : hit == 2 ? " data hit >> ==" : " >> ==";
  } else if (extended) {
    out = "==== << Extended time stamp frame >> ====";
    g_frame336.extension = stamp(f);
  } else if (f->word[kT6LoopCount]) {
    out = "===== << Loop Count " + std::to_string(static_cast<int32_t>(f->word[kT6LoopCount])) + " >> =====";
  } else if (f->word[kT6Event] == kEventReset) {
    out = at + "==== << Reset  >> =====";
  } else {
    bool failed = false;
    out = at + disassembly(f, &failed);
    if (failed) return false;
    const uint32_t branch = f->word[kT6Branch];
    if (branch != 0xFFFFFFFFu && branch != f->word[kT6Address]) out += "-> " + hex6(branch) + "  ";
    if (f->word[kT6Interrupt] == kMarked) out += "  [INT] ";
    // The branch is struck out in the caller's record, so formatting the same record again leaves
    // out the arrow.
    f->word[kT6Branch] = 0xFFFFFFFFu;
  }
  // A pending extension goes into the next frame that is not itself an extension. The sum is
  // written back into the record, where data_text later reads it, and the extension is cleared so
  // that it counts once. With 1000 pending and a stamp of 20 the frame shows 1,020. An unnumbered
  // frame is summed as well but shows no time.
  if (!extended) {
    store_stamp(f, i64_uadd(stamp(f), g_frame336.extension));
    if (!f->word[kT6Unnumbered]) {
      pad_to(out, kTextColumn);
      out += time_text(f);
    }
    g_frame336.extension = i64_value{};
  }
  return true;
}

std::string data_text(const TraceFrame* f, bool write) {
  std::string name = write ? " write" : " read ";
  const bool dma = f->word[kT6Dma] == kMarked;
  if (dma) name += "/DMA";
  char b[64];
  const unsigned long address = f->word[kT6Address] & 0xFFFFFF;
  // The padding differs so that the digits end at column 19 in all four forms: 6 + 11 + 2 for a
  // plain byte, 10 + 5 + 4 for a DMA word.
  if (f->word[kT6DataSize] == 0)
    std::snprintf(b, sizeof b, dma ? "%s       %02X at %06lX" : "%s           %02X at %06lX", name.c_str(),
                  f->word[kT6Data] & 0xFF, address);
  else
    std::snprintf(b, sizeof b, dma ? "%s     %04X at %06lX" : "%s         %04X at %06lX", name.c_str(),
                  f->word[kT6Data] & 0xFFFF, address);
  std::string out = b;
  if (emulator()) {
    pad_to(out, kTextColumn);
    out += time_text(f);
  }
  return out;
}

// Zero gets a blank in the place of a minus sign, and the widths stay equal: 12 gives "000012 : ",
// 0 gives " 00000 : " and -5 gives "-00005 : ". Unnumbered frames get blanks of the same width.
std::string first_prefix(int32_t n, const TraceFrame* f) {
  char b[24];
  const bool extended = emulator() && trc_has_time_stamp() != 0;
  if (emulator() && f->word[kT6Unnumbered]) return extended ? "           : " : "       : ";
  if (extended) std::snprintf(b, sizeof b, n ? "%010ld : " : " %09ld : ", static_cast<long>(n));
  else std::snprintf(b, sizeof b, n ? "%06ld : " : " %05ld : ", static_cast<long>(n));
  return b;
}

// The lines of one frame, the first after its prefix, the others after 10
// blanks.
struct LineBuilder {
  std::vector<std::string> lines;
  std::string current;
  void add(const std::string& text) { current += text; }
  void end_line() {
    lines.push_back(current);
    current.clear();
  }
  void finish() {
    if (!current.empty()) end_line();
  }
};

// Bit 0 of the lost word replaces the address line by an error text. The flag lets a frame of the
// address-only kind print its address; the data view sets it, the instruction view does not.
void address_part(LineBuilder& b, TraceFrame* f, bool lost_only_or_instruction) {
  if (f->word[kT6Lost] & 1) {
    b.add("*** Address Lost Error ***");
    b.end_line();
    return;
  }
  const uint8_t kind = kind_of(f);
  if (kind & kKindInstruction) {
    std::string text;
    if (!instruction_text(f, text)) {
      // A failed decode still yields a line, so the error is cleared and question marks stand in
      // for the mnemonic.
      err_clear();
      text = "   " + hex6(f->word[kT6Address]) + "  " + "  ????    ";
    }
    b.add(text);
    b.end_line();
  } else if (lost_only_or_instruction && (kind & kKindAddressOnly)) {
    b.add("   " + hex6(f->word[kT6Address]) + "  ");
    b.end_line();
  }
}

// The views test different bits of the access word for a write: the data view passes 1, the
// instruction view 4.
void data_part(LineBuilder& b, const TraceFrame* f, uint32_t write_bit) {
  if (f->word[kT6Lost] & 2) {
    b.add("*** Data Lost Error ***");
    b.end_line();
  } else if (kind_of(f) & kKindData) {
    b.add(data_text(f, (f->word[kT6Access] & write_bit) != 0));
    b.end_line();
  }
}

std::string source_of(const TraceFrame* f) {
  char text[1024] = "";
  return src_line_text(f->word[kT6Address] & 0xFFFFFF, sizeof text, text) ? text : "";
}

}  // namespace

// Drops a pending extension, which would otherwise be added to the first frame of the next
// listing.
void trc_frame_text_reset() { g_frame336 = Frame336State{}; }

// Fills at most slots lines in a buffer of slots times size + 1 bytes, as size leaves out the
// closing zero. The frame's stamp and branch words may change on the way. An error or a frame
// without lines leaves the count at 0.
int trc_frame_text(char* lines, size_t size, int slots, int* count, int32_t view, int32_t frame_number,
                   TraceFrame* frame, int with_source) {
  *count = 0;
  if (view != kTraceViewData && view != kTraceViewInstr && view != kTraceViewSource) return err_push(kErrTraceFrame);
  const bool valid = frame->word[kT6Valid] != 0;
  LineBuilder b;
  if (view == kTraceViewData) {
    if (!valid) return err_push(kErrTraceFrame);
    // Must run before data_part, since instruction_text stores the summed stamp that the data line
    // prints.
    address_part(b, frame, true);
    data_part(b, frame, 1);
    if (frame->word[kT6Event] == kEventBreak) {
      b.add("==== << Break at " + hex6(frame->word[kT6Address]) + " >> =====");
      b.end_line();
    }
    b.finish();
    if (b.lines.empty()) b.lines.push_back("  ----    ");
  } else if (view == kTraceViewInstr) {
    // An invalid frame is formatted without a look at its kind or lost bits, and gets no data line
    // below.
    if (!valid) {
      std::string text;
      if (!instruction_text(frame, text)) {
        err_clear();
        text = "   " + hex6(frame->word[kT6Address]) + "  " + "  ????    ";
      }
      b.add(text);
      b.end_line();
    } else if (frame->word[kT6Lost] & 1) {
      address_part(b, frame, false);
    } else if (kind_of(frame) == kKindEmpty) {
      b.add(std::string(10, ' '));
      b.end_line();
    } else if (kind_of(frame) & kKindInstruction) {
      if (with_source) {
        // The source line comes first and so takes the frame number; the instruction follows on an
        // indented line.
        const std::string source = source_of(frame);
        if (!source.empty()) {
          b.add(source);
          b.end_line();
        }
      }
      address_part(b, frame, false);
    }
    if (valid) data_part(b, frame, 4);
    b.finish();
  } else {
    if (valid && !(kind_of(frame) & kKindInstruction)) return 0;
    const std::string source = source_of(frame);
    if (!source.empty()) {
      b.add("  " + source);
      b.end_line();
    }
  }
  const std::string prefix = first_prefix(frame_number, frame);
  const std::string indent(kFurtherLineIndent, ' ');
  for (size_t i = 0; i < b.lines.size() && static_cast<int>(i) < slots; ++i) {
    const std::string line = (i == 0 ? prefix : indent) + b.lines[i];
    char* slot = lines + i * (size + 1);
    const size_t n = std::min(line.size(), size);
    std::memcpy(slot, line.data(), n);
    slot[n] = 0;
    ++*count;
  }
  return 0;
}
