// DISASSEMBLE: target memory listed as instructions, with the source and
// label lines of the addresses they start at. Without an address the
// listing follows the program counter after a stop and goes on where the
// last one ended while it stays put.
#include <cstring>

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/addresses.h"
#include "debugger/engine/command/args.h"
#include "debugger/engine/command/cmd_records.h"
#include "debugger/engine/commands/code_handlers.h"
#include "debugger/engine/commands/code_lines.h"
#include "debugger/engine/commands/handler.h"
#include "debugger/engine/decoder/decoder.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/helpers/command_helpers.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/registers/register_derived.h"
#include "debugger/engine/source/source_files.h"

namespace {

inline constexpr uint32_t kRegPc = 0x4006;
inline constexpr int kPageLines = 16;
inline constexpr int kInsnBytes = 7;
inline constexpr uint32_t kBlockMax = kPageLines * kInsnBytes;
inline constexpr int kTextRoom = 2048;

// Target bytes fetched a block at a time and handed out one by one. A
// block stops at the listing's end while it lies ahead, and a block the
// target refuses whole is tried again as a single byte, so the bytes up
// to the end of a map area are all listed.
class ByteReader {
 public:
  ByteReader(uint8_t* buffer, uint16_t block, uint32_t from, const uint32_t* end)
      : buffer_(buffer), block_(block), next_{from, 0, 0}, end_(end) {}

  bool take(uint8_t* out) {
    if (position_ == fill_ && !refill()) return false;
    *out = buffer_[position_++];
    return true;
  }
  bool failed() const { return failed_; }
  bool bytes_left() const { return position_ < fill_; }

 private:
  uint16_t block_at_next() const {
    uint32_t n = block_;
    const uint32_t room = kAddressMask - next_.address + 1;
    if (room < n) n = room;
    if (end_ && next_.address <= *end_ && *end_ - next_.address + 1 < n) n = *end_ - next_.address + 1;
    return uint16_t(n);
  }

  bool refill() {
    fill_ = position_ = 0;
    if (failed_ || at_top_) return false;
    const uint16_t asked = block_at_next();
    uint16_t count = asked;
    int r = CallWvdiMemRead(&next_, 0, &count, buffer_);
    if (r != 0 && count == 0 && asked > 1) {
      // Only the single byte's answer counts.
      err_clear();
      count = 1;
      r = CallWvdiMemRead(&next_, 0, &count, buffer_);
    }
    if (r != 0) failed_ = true;
    if (count > asked) count = asked;
    fill_ = count;
    if (uint64_t(next_.address) + count > kAddressMask) at_top_ = true;
    else next_.address += count;
    return fill_ > 0;
  }

  uint8_t* buffer_;
  uint16_t block_;
  deb_addr next_;
  const uint32_t* end_;  // none without an end address
  uint16_t fill_ = 0, position_ = 0;
  bool failed_ = false, at_top_ = false;
};

// The bytes of the next instruction and its text; false when the bytes
// run out or the decoder cannot place an instruction in seven of them.
bool next_instruction(ByteReader& reader, const deb_addr& at, uint8_t* bytes, char* text, int32_t* length) {
  for (int n = 1; n <= kInsnBytes; ++n) {
    if (!reader.take(&bytes[n - 1])) return false;
    text[0] = '\0';
    if (dasm_decode(&at, bytes, n, text, kTextRoom, length) == 0) return *length > 0 && *length <= n;
  }
  return false;
}

// The listing's start; false with the result when it cannot begin.
bool listing_start(const cmd_args* args, deb_addr* start, bool* bounded, uint32_t* end, int* result) {
  CodePositions& p = code_positions();
  const cmd_arg* item = args->count ? args->items[0] : nullptr;
  *bounded = false;
  if (!item || item->kind == kind_end || (item->kind == kind_addr && !item->cell)) {
    deb_addr pc{};
    if (reg_get_addr(kRegPc, &pc) != 0 || pc.address == p.dasm_last_pc) {
      *start = p.dasm_next;
    } else {
      p.dasm_last_pc = pc.address;
      *start = pc;
    }
    return true;
  }
  if (item->kind == kind_here) {
    if (int r = reg_get_addr(kRegPc, start); r != 0) {
      *result = r;
      return false;
    }
    return true;
  }
  const cmd_expr_arg* e = cmd_arg_expr(item);
  *start = deb_addr{e->start.address & kAddressMask, 0, 0};
  if (e->is_range) {
    *bounded = true;
    *end = e->end & kAddressMask;
  }
  return true;
}

int list_instructions(ByteReader& reader, deb_addr& at, bool bounded, uint32_t end) {
  int lines = 0;
  uint8_t bytes[kInsnBytes];
  char text[kTextRoom];
  while (bounded || lines < kPageLines) {
    int32_t length = 0;
    if (!next_instruction(reader, at, bytes, text, &length)) return kCmdDone;
    dasm_print_source_line(&at, &lines);
    dasm_print_label_line(&at, &lines);
    dasm_print_insn(&at, bytes, length, text, &lines, 1);
    if (addr_advance(&at, uint32_t(length))) {
      at = deb_addr{};
      return kCmdDone;
    }
    const deb_addr_range rest{at, deb_addr{end, 0, 0}};
    if (bounded && !addr_range_valid(&rest)) return kCmdDone;
    if (DebProgressCheckAbort()) return kCmdStop;
  }
  return kCmdDone;
}

}  // namespace

int cmd_disassemble(const cmd_args* args) {
  deb_addr at{};
  bool bounded = false;
  uint32_t end = 0;
  int result = kCmdDone;
  if (!listing_start(args, &at, &bounded, &end, &result)) return result;
  dasm_hook_nop(&at);

  uint32_t block = kInsnBytes;
  if (bounded && end >= at.address && end - at.address + 1 < kBlockMax) block = end - at.address + 1;
  void* buffer = nullptr;
  if (int r = cmd_mem_alloc(kBlockMax, &buffer); r != 0) return r;
  ByteReader reader(static_cast<uint8_t*>(buffer), uint16_t(block), at.address, bounded ? &end : nullptr);
  result = list_instructions(reader, at, bounded, end);
  src_close();
  if (reader.failed()) {
    if (reader.bytes_left()) err_clear();
    else if (result == kCmdDone) result = kCmdFailed;
  }
  cmd_mem_free(buffer);
  code_positions().dasm_next = at;
  return result;
}
