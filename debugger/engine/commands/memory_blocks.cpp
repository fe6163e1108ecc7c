// The block commands: SEARCH MEMORY, COMPARE, FILL and MOVE over target
// memory, and the emulator's COPY and VERIFY between the user's memory and
// emulation memory.
#include <cstdio>
#include <vector>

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
#include "debugger/engine/ports/port_services.h"
#include "debugger/engine/text/byte_order.h"

namespace {

inline constexpr uint32_t kErrParameter = 6;
inline constexpr uint32_t kErrAddress = 13;
inline constexpr uint32_t kErrTypeMismatch = 273;
inline constexpr uint32_t kMemoryTop = 0xFFFFFF;
inline constexpr uint16_t kStepMarker = 0x4100;
inline constexpr uint32_t kLongestStep = 65535;

int unit_size_of(uint16_t q) {
  switch (q) {
    case kQualWordUnit: return 2;
    case kQualLongUnit: return 4;
    default: return 1;
  }
}

// The value's low bytes as one unit in the target's byte order.
void put_unit(const typed_value* v, int size, uint8_t* out) {
  if (size == 4) tgt_put32(v->value.low, out);
  else if (size == 2) tgt_put16(v->value.low & 0xFFFF, out);
  else out[0] = uint8_t(v->value.low);
}

// The pattern of the data items from index first up to a step marker:
// quoted strings by their bytes, integers as units. 0 or an error result.
int build_pattern(const cmd_args* args, int first, int size, std::vector<uint8_t>& pattern, int* after) {
  int i = first;
  for (; i < args->count; ++i) {
    const cmd_arg* item = args->items[i];
    if (item->kind == kStepMarker) break;
    if (!item->cell) continue;
    if (item->kind == kind_bytes) {
      const cmd_bytes* b = reinterpret_cast<const cmd_bytes*>(*item->cell);
      pattern.insert(pattern.end(), b->data, b->data + b->length);
      continue;
    }
    const typed_value* v = cmd_arg_value(item);
    if (v->kind != kValueInteger) return err_push(kErrTypeMismatch);
    uint8_t unit[4] = {};
    put_unit(v, size, unit);
    pattern.insert(pattern.end(), unit, unit + size);
  }
  if (after) *after = i;
  return 0;
}

// "%06X" padded with blanks to the width.
void put_address(char*& p, const char* end, uint32_t address, int width) {
  const int n = std::snprintf(p, size_t(end - p), "%06X", unsigned(address));
  for (int i = n; i < width; ++i) p[i] = ' ';
  p += n > width ? n : width;
  *p = '\0';
}

}  // namespace

int cmd_search_memory(const cmd_args* args) {
  const int size = unit_size_of(args->quals ? args->quals[0] : 0);
  std::vector<uint8_t> pattern;
  int after = 1;
  uint32_t step = uint32_t(size);
  if (int r = build_pattern(args, 1, size, pattern, &after); r != 0) return r;
  if (after < args->count) {
    const cmd_arg* value = after + 1 < args->count ? args->items[after + 1] : nullptr;
    if (!value || !value->cell || value->kind != kind_data) return err_push(kErrParameter);
    const typed_value* v = cmd_arg_value(value);
    if (v->kind != kValueInteger || v->value.high != 0 || v->value.low < 1 || v->value.low > kLongestStep)
      return err_push(kErrParameter);
    step = v->value.low;
  }
  if (pattern.empty()) return err_push(kErrParameter);
  deb_addr_range range{};
  if (int r = memory_range_arg(args->count ? args->items[0] : nullptr, &range); r != 0) return r;

  bool found_any = false;
  int r = 0;
  for (;;) {
    r = mem_search(&range, pattern.data(), uint32_t(pattern.size()), step);
    if (r != 2) break;
    if (DebProgressCheckAbort()) return kCmdStop;
    found_any = true;
    char line[32];
    std::snprintf(line, sizeof line, "found at = %06X", unsigned(range.start.address));
    DebPrintText(line);
    if (uint64_t(range.start.address) + step > kMemoryTop) break;
    range.start.address += step;
    if (!addr_range_valid(&range)) break;
  }
  if (r == 2) r = 0;
  if (r != 0) {
    if (DebProgressCheckAbort()) return kCmdStop;
    return r;
  }
  if (!found_any) print_not_found();
  return kCmdDone;
}

int cmd_compare(const cmd_args* args) {
  deb_addr_range range{};
  if (int r = memory_range_arg(args->count ? args->items[0] : nullptr, &range); r != 0) return r;
  const cmd_arg* to = args->count > 1 ? args->items[1] : nullptr;
  if (!to || to->kind != kind_addr || !to->cell) return err_push(kErrAddress);
  DebCompareRecord request{};
  request.source = deb_addr{range.start.address, 0, 0};
  request.source_end = range.end.address;
  request.destination = deb_addr{cmd_arg_expr(to)->start.address, 0, 0};
  bool any = false;
  for (;;) {
    // The service leaves its last slice's end in the request.
    request.source_end = range.end.address;
    const int r = mem_compare(&request);
    if (r == 0) break;
    if (r != 1) return r;
    if (!any) DebPrintText("address  source  destination  address");
    any = true;
    char line[64];
    char* p = line;
    put_address(p, line + sizeof line, request.source.address, 9);
    p += std::snprintf(p, size_t(line + sizeof line - p), "%02X      %02X           ", unsigned(request.source_byte),
                       unsigned(request.destination_byte));
    std::snprintf(p, size_t(line + sizeof line - p), "%06X", unsigned(request.destination.address));
    DebPrintText(line);
    if (request.source.address >= kMemoryTop || request.destination.address >= kMemoryTop) {
      err_clear();
      break;
    }
    ++request.source.address;
    ++request.destination.address;
    if (request.source.address > range.end.address) break;
    if (DebProgressCheckAbort()) return kCmdStop;
  }
  if (!any) print_not_found();
  return kCmdDone;
}

int cmd_fill(const cmd_args* args) {
  const uint16_t q = args->quals ? args->quals[0] : 0;
  const int size = q == kQualAscii ? 1 : unit_size_of(q);
  std::vector<uint8_t> pattern;
  if (int r = build_pattern(args, 1, size, pattern, nullptr); r != 0) return r;
  if (pattern.empty()) return err_push(kErrParameter);
  deb_addr_range range{};
  if (int r = memory_range_arg(args->count ? args->items[0] : nullptr, &range); r != 0) return r;
  const uint32_t count = uint32_t(pattern.size()) / uint32_t(size);
  return mem_fill(&range, size, count, pattern.data());
}

int cmd_move(const cmd_args* args) {
  deb_addr_range range{};
  if (int r = memory_range_arg(args->count ? args->items[0] : nullptr, &range); r != 0) return r;
  const cmd_arg* to = args->count > 1 ? args->items[1] : nullptr;
  if (!to || to->kind != kind_addr || !to->cell) return err_push(kErrAddress);
  const deb_addr destination{cmd_arg_expr(to)->start.address, 0, 0};
  return mem_copy(&range, &destination);
}

int cmd_copy(const cmd_args* args) {
  const cmd_arg* item = args->count ? args->items[0] : nullptr;
  if (!item || !item->cell) return err_push(kErrAddress);
  const cmd_expr_arg* e = cmd_arg_expr(item);
  const umem_range range{deb_addr{e->start.address, 0, 0}, e->is_range ? e->end : e->start.address};
  return umem_copy(&range);
}

int cmd_verify(const cmd_args* args) {
  const cmd_arg* item = args->count ? args->items[0] : nullptr;
  if (!item || !item->cell) return err_push(kErrAddress);
  const cmd_expr_arg* e = cmd_arg_expr(item);
  umem_compare_record request{};
  request.source = deb_addr{e->start.address, 0, 0};
  request.source_end = e->is_range ? e->end : e->start.address;
  request.destination = request.source;
  bool any = false;
  for (;;) {
    const int r = umem_compare(&request);
    if (r == 0) break;
    if (r != 1) return r;
    if (!any) DebPrintText("address  user emulation");
    any = true;
    char line[48];
    char* p = line;
    put_address(p, line + sizeof line, request.source.address, 9);
    std::snprintf(p, size_t(line + sizeof line - p), "%02X   %02X", unsigned(request.source_byte),
                  unsigned(request.destination_byte));
    DebPrintText(line);
    if (request.source.address >= kMemoryTop || request.source.address >= request.source_end) break;
    ++request.source.address;
    request.destination = request.source;
    if (DebProgressCheckAbort()) return kCmdStop;
  }
  if (!any) print_not_found();
  return kCmdDone;
}
