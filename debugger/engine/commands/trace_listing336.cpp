// Model 336's listings: a data frame may span lines, and a code-run
// frame stands for the instructions of its run, rebuilt from target
// memory, so a page may end inside a frame.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/commands/handler.h"
#include "debugger/engine/commands/trace_common.h"
#include "debugger/engine/commands/trace_listing_forms.h"
#include "debugger/engine/decoder/decoder.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/helpers/command_helpers.h"
#include "debugger/engine/target/target_env.h"
#include "debugger/engine/trace/trace_listing.h"

namespace trccmd {
namespace {

inline constexpr int kPageLines = 12, kDataPageLines = 11;
// The lowest int32 value, stored as next_frame when the whole range was listed.
inline constexpr int32_t kPositionEnd = int32_t(0x80000000u);

inline constexpr uint8_t kKindInstruction = 1, kKindCodeRun = 5;
inline constexpr int kKindByte = 41;
inline constexpr int kRunStartWord = 4, kRunLengthWord = 16, kIndexWord = 18, kRunWordA = 23, kRunWordB = 30;
inline constexpr uint32_t kRunLengthMax = 0x100000;

uint8_t kind_of(const TraceFrame& f) { return reinterpret_cast<const uint8_t*>(&f)[kKindByte]; }

bool is_code_run(const TraceFrame& f) {
  const uint8_t k = kind_of(f);
  return k == kKindCodeRun || (k == kKindInstruction && (f.word[kRunWordA] || f.word[kRunWordB]));
}

// The run's bytes up to the end of the start address's 64 KB bank.
std::vector<uint8_t> run_code(const TraceFrame& f) {
  uint32_t length = f.word[kRunLengthWord];
  // A length over 1 MB is taken as no run at all, which leaves the frame with its first record
  // alone.
  if (length > kRunLengthMax) length = 0;
  const uint32_t start = f.word[kRunStartWord] & 0xFFFFFF;
  // A run starting at 12FFF0 has room for 16 bytes, so a length of 64 is cut to 16.
  const uint32_t bank_room = 0x10000 - (start & 0xFFFF);
  std::vector<uint8_t> code(std::min(length, bank_room));
  // One read can carry at most a 16-bit count; a run is read in pieces.
  for (size_t done = 0; done < code.size();) {
    uint16_t count = uint16_t(std::min<size_t>(code.size() - done, 0x8000));
    deb_addr at{uint32_t(start + done), 0, 0};
    if (CallWvdiMemRead(&at, 0, &count, code.data() + done) != 0 || count == 0) {
      // Bytes read so far are kept and the error is dropped, so unreadable memory shortens the
      // listing but does not fail the command.
      err_clear();
      code.resize(done);
      break;
    }
    done += count;
  }
  return code;
}

// The first line the formatter gives for the record, with its source and
// label lines in the instruction form.
void record_lines(int form, int32_t n, TraceFrame& f, std::vector<std::string>& out) {
  char line[kTraceLineRoom];
  if (form == kFormInstr && src_mode_get()) {
    if (trc_source_text(&f, line, sizeof line)) out.emplace_back(line);
    if (trc_addr_text(&f, line, sizeof line)) out.emplace_back(line);
  }
  std::vector<char> slots(size_t(kFrameSlots) * (kTraceLineRoom + 1));
  int count = 0;
  if (trc_frame_text(slots.data(), kTraceLineRoom, kFrameSlots, &count, form, n, &f, src_mode_get()) != 0) {
    err_clear();
    return;
  }
  if (count > 0) out.emplace_back(slots.data());
}

// The frame's own record comes first, then one record for each instruction decoded from the run; a
// frame that is no code run gives no lines. f is overwritten on the way with the bytes, address
// and index of each instruction, so the caller cannot use it afterwards as the frame it read.
std::vector<std::string> frame_lines(int form, int32_t n, TraceFrame& f) {
  std::vector<std::string> out;
  if (!is_code_run(f)) return out;
  record_lines(form, n, f, out);
  const std::vector<uint8_t> code = run_code(f);
  uint8_t* window = reinterpret_cast<uint8_t*>(&f) + kTfCodeBytesOffset;
  size_t at = 0;
  for (uint32_t index = 1; at < code.size(); ++index) {
    // Zeros fill the window when fewer bytes than it holds remain in the run.
    uint8_t bytes[kT6CodeBytes] = {};
    std::memcpy(bytes, code.data() + at, std::min<size_t>(kT6CodeBytes, code.size() - at));
    std::memcpy(window, bytes, kT6CodeBytes);
    f.word[kT6Address] = (f.word[kRunStartWord] + uint32_t(at)) & 0xFFFFFF;
    f.word[kIndexWord] = index;
    record_lines(form, n, f, out);
    const int length = dasm_insn_length(bytes, kT6CodeBytes);
    // Without a positive length, at would not move on and the loop would not end.
    if (length <= 0) break;
    at += size_t(length);
  }
  return out;
}

}  // namespace

// A page of data frames ends at the frame boundary after eleven lines.
int list_336_data(const Listing& l) {
  std::vector<char> slots(size_t(kFrameSlots) * (kTraceLineRoom + 1));
  bool any = false;
  int shown = 0;
  int result = kCmdDone;
  // 64 bits let n pass l.to even when that is the largest int32 value.
  int64_t n = l.from;
  trc_frame_text_reset();
  for (; n <= l.to; ++n) {
    TraceFrame f{};
    // A frame that cannot be read ends the listing, but one that cannot be formatted is skipped.
    if (read_frame(kFormData, int32_t(n), &f) != 0) break;
    int count = 0;
    if (trc_frame_text(slots.data(), kTraceLineRoom, kFrameSlots, &count, kFormData, int32_t(n), &f,
                       src_mode_get()) != 0) {
      err_clear();
      continue;
    }
    for (int i = 0; i < count; ++i) {
      // The header waits for the first line, so a range without any prints just the not-found
      // message.
      if (!any) {
        char header[kTraceLineRoom];
        if (header_of(kFormData, header) == 0) l.sink.line(header);
        any = true;
      }
      l.sink.line(&slots[size_t(i) * (kTraceLineRoom + 1)]);
      ++shown;
    }
    // Tested after a whole frame: with frames of four lines the page ends at 12 lines, not 11.
    if (l.paged && shown >= kDataPageLines) {
      ++n;
      break;
    }
    if (n < l.to && aborted(l.sink)) {
      ++n;
      result = kCmdStop;
      break;
    }
  }
  list_position().next_frame = n > l.to ? kPositionEnd : int32_t(n);
  if (!any && result == kCmdDone) print_not_found();
  return result;
}

int list_336_instr(const Listing& l) {
  ListPosition& pos = list_position();
  // lines_shown is one more than the lines already listed: 5 skips four lines of the first frame.
  int skip = l.continuing && pos.lines_shown > 1 ? pos.lines_shown - 1 : 0;
  char header[kTraceLineRoom];
  if (header_of(l.form, header) == 0) l.sink.line(header);
  trc_frame_text_reset();
  int shown = 0;
  int result = kCmdDone;
  int64_t n = l.from;
  int32_t stop_frame = 0, stop_lines = 0;
  bool stopped = false;
  for (; n <= l.to && !stopped; ++n) {
    TraceFrame f{};
    if (read_frame(l.form, int32_t(n), &f) != 0) break;
    const std::vector<std::string> lines = frame_lines(l.form, int32_t(n), f);
    // The frame is rebuilt from target memory, so it may now have fewer lines than are to be
    // skipped; the limit keeps i inside.
    size_t i = size_t(std::min<int>(skip, int(lines.size())));
    skip = 0;
    for (; i < lines.size(); ++i) {
      if (l.paged && shown == kPageLines) {
        stop_frame = int32_t(n);
        stop_lines = int32_t(i) + 1;
        stopped = true;
        break;
      }
      l.sink.line(lines[i].c_str());
      ++shown;
    }
    if (stopped) break;
    // A page that fills on a frame's last line goes on at the next frame, where 1 means no line to
    // skip.
    if (l.paged && shown == kPageLines) {
      stop_frame = int32_t(n) + 1;
      stop_lines = 1;
      stopped = true;
      break;
    }
    if (n < l.to && aborted(l.sink)) {
      stop_frame = int32_t(n) + 1;
      stop_lines = 1;
      stopped = true;
      result = kCmdStop;
    }
  }
  if (!stopped && n > l.to) {
    pos.next_frame = kPositionEnd;
    pos.lines_shown = 0;
  } else {
    pos.next_frame = stopped ? stop_frame : int32_t(n);
    // After a failed read the position stays on that frame, with nothing to skip.
    pos.lines_shown = stopped ? stop_lines : 1;
  }
  if (shown == 0 && result == kCmdDone) print_not_found();
  return result;
}

}  // namespace trccmd
