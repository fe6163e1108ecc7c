// DUMP: sixteen bytes a line in bytes, words or longs with the ASCII
// column, or one byte a line as bits; a DUMP without arguments goes on
// where the last one stopped.
#include <cstdio>
#include <cstring>

#include "debugger/engine/addresses.h"
#include "debugger/engine/command/args.h"
#include "debugger/engine/command/cmd_records.h"
#include "debugger/engine/commands/handler.h"
#include "debugger/engine/commands/memory_handlers.h"
#include "debugger/engine/commands/value_types.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/helpers/command_helpers.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/memory/memory_access.h"
#include "debugger/engine/target/target_queries.h"

namespace {

inline constexpr uint32_t kErrAddress = 13;
inline constexpr uint32_t kMemoryTop = 0xFFFFFF;
inline constexpr int kLineBytes = 16;
inline constexpr int kAddressColumns = 10;

struct DumpLayout {
  int unit_size;
  int ascii_column;  // W: where the ASCII text starts after the address columns
  const char* header;
};

constexpr DumpLayout layout_of(int unit) {
  switch (unit) {
    case kDumpWord: return {2, 41, "+0   +2   +4   +6   +8   +A   +C   +E    --- a s c i i --"};
    case kDumpLong: return {4, 37, "+0       +4       +8       +C        --- a s c i i --"};
    case kDumpBit: return {1, 0, nullptr};
    default: return {1, 49, "+0 +1 +2 +3 +4 +5 +6 +7 +8 +9 +A +B +C +D +E +F  --- a s c i i --"};
  }
}

bool bits_from_top() { return tgt_bit_lsb_first() != 0; }

// A dump prints tens of thousands of lines: digits without a format.
constexpr char kHexDigits[] = "0123456789ABCDEF";

int put_hex(char* out, uint32_t value, int digits) {
  for (int i = digits - 1; i >= 0; --i, value >>= 4) out[i] = kHexDigits[value & 0xF];
  return digits;
}

// The line's outcome: printed and going on, memory passed (the cursor back
// at 0), or ended with a result.
enum class LineEnd { kGoOn, kTopPassed, kFailed, kNoUnit };

// Moves start past n bytes; false when that passes the end of memory.
bool step(uint32_t& start, uint32_t n) {
  if (uint64_t(start) + n > kMemoryTop) return false;
  start += n;
  return true;
}

LineEnd unit_line(int unit, uint32_t& start, uint32_t end) {
  const DumpLayout lay = layout_of(unit);
  const int s = lay.unit_size;
  const int skipped = unit == kDumpByte ? int(start % kLineBytes) : 0;
  const uint32_t line_address = start - uint32_t(skipped);
  int units = 0;
  for (uint64_t at = start; skipped + units < kLineBytes / s && at <= end; at += uint32_t(s)) ++units;
  uint32_t wanted = uint32_t(units * s);
  const uint32_t room = kMemoryTop - start + 1;
  if (wanted > room) wanted = room / uint32_t(s) * uint32_t(s);
  if (wanted == 0) return LineEnd::kNoUnit;
  units = int(wanted) / s;
  uint8_t bytes[kLineBytes] = {};
  const deb_addr at{start, 0, 0};
  const int got_units = mem_read(&at, s, uint16_t(units), bytes);
  const bool failed = got_units < units;
  if (got_units == 0) {
    return failed ? LineEnd::kFailed : LineEnd::kNoUnit;
  }
  char line[160];
  int n = put_hex(line, line_address, 6);
  while (n < kAddressColumns) line[n++] = ' ';
  for (int i = 0; i < skipped * 3; ++i) line[n++] = ' ';
  const bool big = tgt_big_endian() != 0;
  for (int u = 0; u < got_units; ++u) {
    for (int b = 0; b < s; ++b) {
      const uint8_t v = bytes[u * s + (big ? b : s - 1 - b)];
      n += put_hex(line + n, v, 2);
    }
    line[n++] = ' ';
  }
  while (n < kAddressColumns + lay.ascii_column + skipped) line[n++] = ' ';
  for (int i = 0; i < got_units * s; ++i) line[n++] = bytes[i] >= 32 && bytes[i] <= 126 ? char(bytes[i]) : '.';
  line[n] = '\0';
  DebPrintText(line);
  if (failed) return LineEnd::kFailed;
  if (!step(start, uint32_t(got_units * s))) return LineEnd::kTopPassed;
  return LineEnd::kGoOn;
}

LineEnd bit_line(uint32_t& start) {
  uint8_t b = 0;
  const deb_addr at{start, 0, 0};
  if (mem_read(&at, 1, 1, &b) != 1) return LineEnd::kFailed;
  char line[80];
  int n = put_hex(line, start, 6);
  while (n < kAddressColumns + 1) line[n++] = ' ';
  for (int bit = 7; bit >= 0; --bit) {
    line[n++] = (b >> bit) & 1 ? '1' : '0';
    line[n++] = ' ';
    line[n++] = ' ';
  }
  std::snprintf(line + n, sizeof line - size_t(n), " %02X", unsigned(b));
  DebPrintText(line);
  if (!step(start, 1)) return LineEnd::kTopPassed;
  return LineEnd::kGoOn;
}

void print_header(int unit) {
  const char* columns = layout_of(unit).header;
  if (!columns) columns = bits_from_top() ? ":0 :1 :2 :3 :4 :5 :6 :7   HEX" : ":7 :6 :5 :4 :3 :2 :1 :0   HEX";
  char line[128] = "address   ";
  std::snprintf(line + kAddressColumns, sizeof line - kAddressColumns, "%s", columns);
  DebPrintText(line);
}

int unit_of(uint16_t q, bool address_given) {
  switch (q) {
    case kQualBit: return kDumpBit;
    case kQualByteUnit: return kDumpByte;
    case kQualWordUnit: return kDumpWord;
    case kQualLongUnit: return kDumpLong;
    default: return address_given ? kDumpByte : dump_cursor().unit;
  }
}

}  // namespace

int cmd_dump(const cmd_args* args) {
  DumpCursor& cursor = dump_cursor();
  const cmd_arg* item = args->count ? args->items[0] : nullptr;
  const bool has_address = item && item->kind == kind_addr && item->cell;
  const int unit = unit_of(args->quals ? args->quals[0] : 0, has_address);
  uint32_t start = cursor.start;
  uint64_t end = 0;
  bool range = false;
  if (has_address) {
    const cmd_expr_arg* e = cmd_arg_expr(item);
    start = e->start.address & kAddressMask;
    range = e->is_range != 0;
    end = e->end;
  }
  if (!range) {
    if (unit == kDumpByte) end = uint64_t(start) + (start % kLineBytes ? 239 : 255);
    else if (unit == kDumpBit) end = uint64_t(start) + 15;
    else end = uint64_t(start) + 255;
    if (end > kMemoryTop) end = kMemoryTop;
  }
  if (end < start) return err_push(kErrAddress);
  cursor.unit = unit;
  cursor.start = start;
  cursor.end = uint32_t(end);
  const int s = layout_of(unit).unit_size;
  const uint64_t length = end - start + 1;
  if (length % uint64_t(s) && end != kMemoryTop) end += uint64_t(s) - length % uint64_t(s);
  if (end > kMemoryTop) end = kMemoryTop;

  print_header(unit);
  while (cursor.start <= end) {
    const LineEnd r = unit == kDumpBit ? bit_line(cursor.start) : unit_line(unit, cursor.start, uint32_t(end));
    if (r == LineEnd::kTopPassed) {
      cursor.start = 0;
      return kCmdDone;
    }
    if (r == LineEnd::kFailed) return err_count() ? kCmdFailed : err_push(kErrAddress);
    if (r == LineEnd::kNoUnit) {
      cursor.start = 0;
      return kCmdDone;
    }
    if (cursor.start <= end && DebProgressCheckAbort()) return kCmdDone;
  }
  return kCmdDone;
}
