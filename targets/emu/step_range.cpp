// The step range walk both members with a range-stepping emulator use.
#include "targets/emu/step_range.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "targets/emu/state.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/dasm.h"
#include "targets/iface/layer.h"
#include "targets/iface/settings.h"

namespace emu {
namespace {

inline constexpr int32_t kPcRegister = 0x4006;
inline constexpr int kFetchBytes = 9;
// The instructions that act on the one after them (a step takes both),
// and the calls a step over runs through.
inline constexpr uint8_t kActsOnTheNext[] = {0x10, 0x11, 0x24, 0x25, 0x1A, 0x5E, 0x6E, 0x04, 0x05, 0x06, 0x07};
inline constexpr uint8_t kCalls[] = {0x01, 0x64, 0x65, 0x68, 0x69, 0x6A};

bool acts_on_the_next(uint8_t b) { return std::find(std::begin(kActsOnTheNext), std::end(kActsOnTheNext), b) != std::end(kActsOnTheNext); }
bool is_call(uint8_t b) { return (b & 0xF0) == 0xE0 || std::find(std::begin(kCalls), std::end(kCalls), b) != std::end(kCalls); }

// Bytes at the PC, the part past its 64 KiB bank's end read from the
// bank's start. False when nothing came.
bool fetch(ReadTargetBytes read, uint32_t address, uint8_t* out, int count) {
  // The bank stays fixed while the offset wraps: nine bytes from 0x01FFFC are read as four there
  // and five from 0x010000.
  const uint32_t bank = address & 0xFF0000;
  int done = 0;
  while (done < count) {
    const uint32_t a = bank | ((address + static_cast<uint32_t>(done)) & 0xFFFF);
    const int n = std::min<int>(count - done, static_cast<int>(0x10000 - (a & 0xFFFF)));
    if (read(a, out + done, n) != 0) return false;
    done += n;
  }
  // Clears the error stack only after a full read; on failure the pushed reasons stay for the
  // caller.
  wvdi::cb::err_clear();
  return true;
}

// At least 1, because the walk in step_range advances by this length and would never end on 0.
int length_at(const uint8_t* b) { return std::max<int32_t>(1, wvdi::DasmInstructionLength(target().chip, b)); }

}  // namespace

int step_range(bool over, ReadTargetBytes read, StepRange& range) {
  uint32_t pc = 0;
  if (wvdi::cb::reg_read(kPcRegister, &pc) != 0) return -1;
  pc &= wvdi::kAddressMask;
  std::vector<uint8_t> bytes(700);
  if (!fetch(read, pc, bytes.data(), kFetchBytes)) return -1;
  const int first = length_at(bytes.data());
  // The end is inclusive: a 3-byte instruction at 0x100 gives 0x100 to 0x102.
  uint32_t start = pc, end = pc + static_cast<uint32_t>(first) - 1;
  bool call = false;
  if (over) {
    call = is_call(bytes[0]);
    if (acts_on_the_next(bytes[0])) end += static_cast<uint32_t>(length_at(bytes.data() + first));
  } else {
    deb_addr at{pc, 0, 0};
    // The whole statement is taken only when the PC stands at its first address; otherwise, or
    // when the lookup fails, the range stays the one instruction.
    DebStatementRange line{};
    if (wvdi::cb::info_statement_range(&at, &line) == 0 && line.end >= line.start.address &&
        line.start.address == pc) {
      start = line.start.address & wvdi::kAddressMask;
      end = line.end & wvdi::kAddressMask;
    }
    const uint32_t span = end - start + 1;
    // A span of 8 or more outgrows the first nine bytes. The rest is fetched behind them, with 16
    // bytes past the statement so that the instruction following it can be measured too.
    if (span + 2 > kFetchBytes) {
      bytes.resize(span + 16);
      if (!fetch(read, pc + kFetchBytes, bytes.data() + kFetchBytes, static_cast<int>(span + 16 - kFetchBytes))) return -1;
    }
    uint32_t at_insn = 0;
    // Finds the instruction that reaches the range's end. With lengths 2 and 3 over 0x100 to 0x104
    // it passes the first, since 0x102 is not beyond the end, and stops at offset 2, since 0x105
    // is.
    for (;;) {
      const int n = length_at(bytes.data() + at_insn);
      if (start + at_insn + static_cast<uint32_t>(n) > end) break;
      at_insn += static_cast<uint32_t>(n);
    }
    // If the last instruction acts on the one after it, the range must take in that one as well,
    // as a step runs both.
    if (acts_on_the_next(bytes[at_insn]))
      end += static_cast<uint32_t>(length_at(bytes.data() + at_insn + length_at(bytes.data() + at_insn)));
  }
  // An end that ran into the next bank is brought back to the start's bank: 0x01FFFE with 4 bytes
  // ends at 0x010001, so the end can lie below the start.
  if ((end & 0xFF0000) != (start & 0xFF0000)) end -= 0x10000;
  range = {start, end, call};
  return 0;
}

}  // namespace emu
