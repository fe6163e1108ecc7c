// SHOW MEMORY and SET MEMORY: one unit at a time by display type, going on
// from where the previous one of either stopped.
#include "debugger/engine/addresses.h"
#include "debugger/engine/command/args.h"
#include "debugger/engine/command/cmd_records.h"
#include "debugger/engine/commands/handler.h"
#include "debugger/engine/commands/memory_handlers.h"
#include "debugger/engine/commands/value_types.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/helpers/value_width.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/symbols/engine_queries.h"

namespace {

inline constexpr uint32_t kErrParameter = 6;
inline constexpr uint32_t kErrTypeMismatch = 273;
inline constexpr uint32_t kMemoryTop = 0xFFFFFF;

// The bits an integer item may fill: one for a bit, the unit's bytes for
// an integer unit; any other type takes the value whole (its writer
// refuses what it cannot take).
int unit_bits(int type) {
  switch (type) {
    case kExamBit: return 1;
    case kExamS8:
    case kExamU8:
    case kExamS16:
    case kExamU16:
    case kExamS32:
    case kExamU32: return 8 * exam_unit_size(type);
    default: return 64;
  }
}

struct QualifierType {
  uint16_t qualifier;
  int type;
};

inline constexpr QualifierType kShowTypes[] = {
    {kQualAscii, kExamQuotedChar}, {kQualBit, kExamBit},      {kQualDouble, kExamFloat8}, {kQualSingle, kExamFloat4},
    {kQualString, kExamString},    {kQualByteUnit, kExamS8},  {kQualWordUnit, kExamS16},  {kQualLongUnit, kExamS32},
};
inline constexpr QualifierType kSetTypes[] = {
    {kQualBit, kExamBit},         {kQualDouble, kExamFloat8},  {kQualSingle, kExamFloat4}, {kQualString, kExamString},
    {kQualByteUnit, kExamU8},     {kQualWordUnit, kExamU16},   {kQualLongUnit, kExamU32},
};

template <size_t N>
int type_of(const QualifierType (&table)[N], uint16_t q) {
  for (const QualifierType& row : table)
    if (row.qualifier == q) return row.type;
  return kExamUnknown;
}

void make_bit_address(deb_addr& at, int type) {
  if (type == kExamBit) {
    if (!at.is_bit_address) at.bit_offset = 0;
    at.is_bit_address = 1;
    addr_normalize_bit(&at);
  } else {
    at.is_bit_address = 0;
    at.bit_offset = 0;
  }
}

// The next bit; false past the end of memory.
bool next_bit(deb_addr& at) {
  if (at.bit_offset < 7) {
    ++at.bit_offset;
    return true;
  }
  if (at.address >= kMemoryTop) return false;
  ++at.address;
  at.bit_offset = 0;
  return true;
}

void keep_cursor(const deb_addr& at, int type, int size) {
  MemoryCursor& c = memory_cursor();
  c.address = at;
  c.type = type;
  c.unit_size = size;
  c.valid = true;
}

// One argument of SHOW MEMORY: a unit, or the units of a range.
int show_argument(const cmd_arg* item, int asked, int radix, bool radix_given) {
  const MemoryCursor& cursor = memory_cursor();
  int type = asked;
  deb_addr at{};
  bool range = false;
  uint32_t range_end = 0;
  if (item && item->kind == kind_dot) {
    at = cursor.address;
    if (type == kExamUnknown) type = cursor.type;
  } else if (item && (item->kind == kind_addr || item->kind == kind_bitaddr) && item->cell) {
    const cmd_expr_arg* e = cmd_arg_expr(item);
    at = e->start;
    if (type == kExamUnknown) type = kExamU8;
    range = e->is_range != 0;
    range_end = e->end;
  } else {
    at = memory_cursor_next(asked);
    if (type == kExamUnknown) type = cursor.type;
  }
  make_bit_address(at, type);
  if (!radix_given && exam_is_float(type)) radix = 10;

  int size = exam_unit_size(type);
  int r = exam_show_at(&at, type, radix, &size);
  keep_cursor(at, type, size);
  if (r != 0 || !range) return r;
  if (type == kExamBit) {
    // A bit range holds its bit count.
    for (uint32_t shown = 1; shown < range_end; ++shown) {
      if (DebProgressCheckAbort()) return kCmdStop;
      if (!next_bit(at)) break;
      r = exam_show_at(&at, type, radix, &size);
      keep_cursor(at, type, size);
      if (r != 0) return r;
    }
    return 0;
  }
  for (;;) {
    const uint64_t next = uint64_t(at.address) + uint64_t(size > 0 ? size : 1);
    if (next > range_end || next > kMemoryTop) return 0;
    if (DebProgressCheckAbort()) return kCmdStop;
    at.address = uint32_t(next);
    r = exam_show_at(&at, type, radix, &size);
    keep_cursor(at, type, size);
    if (r != 0) return r;
  }
}

}  // namespace

int cmd_show_memory(const cmd_args* args) {
  const uint16_t q0 = args->quals ? args->quals[0] : 0;
  const uint16_t q1 = args->quals ? args->quals[1] : 0;
  int radix = radix_of_qualifier(q1);
  const bool radix_given = radix != 0;
  if (!radix_given) radix = radix_get_cmd();
  const int asked = type_of(kShowTypes, q0);
  const int count = args->count ? args->count : 1;
  for (int i = 0; i < count; ++i) {
    const int r = show_argument(args->count ? args->items[i] : nullptr, asked, radix, radix_given);
    if (r != 0) return r;
    if (i > 0 && DebProgressCheckAbort()) return kCmdStop;
  }
  return kCmdDone;
}

int cmd_set_memory(const cmd_args* args) {
  const MemoryCursor& cursor = memory_cursor();
  const uint16_t q0 = args->quals ? args->quals[0] : 0;
  int type = type_of(kSetTypes, q0);
  const bool qualifier_given = type != kExamUnknown;
  const cmd_arg* first = args->count ? args->items[0] : nullptr;
  deb_addr at{};
  bool address_given = false;
  if (first && first->kind == kind_dot) {
    at = cursor.address;
    if (type == kExamUnknown) type = cursor.type;
  } else if (first && (first->kind == kind_addr || first->kind == kind_bitaddr) && first->cell) {
    at = cmd_arg_expr(first)->start;
    if (type == kExamUnknown) type = kExamU8;
    address_given = true;
  } else {
    at = memory_cursor_next(type);
    if (type == kExamUnknown) type = cursor.type;
  }
  make_bit_address(at, type);

  int first_type = kExamUnknown;
  int last_size = exam_unit_size(type);
  int result = kCmdDone;
  for (int i = 1; i < args->count; ++i) {
    const cmd_arg* item = args->items[i];
    if (!item->cell) continue;
    int item_type = type;
    const EvalResult object = exam_object_at(&at);
    int r = 0;
    if (item->kind == kind_bytes) {
      const cmd_bytes* b = reinterpret_cast<const cmd_bytes*>(*item->cell);
      if (item_type != kExamString) {
        if (!address_given || qualifier_given) {
          result = err_push(kErrTypeMismatch);
          break;
        }
        item_type = kExamString;
      }
      if (first_type != kExamUnknown && item_type != first_type) {
        result = err_push(kErrTypeMismatch);
        break;
      }
      r = enter_write_bytes(&object, b->data, b->length);
      last_size = b->length;
    } else {
      const typed_value* v = cmd_arg_value(item);
      if (item_type == kExamString) {
        result = err_push(kErrTypeMismatch);
        break;
      }
      if (address_given && !qualifier_given && v->kind == kValueFloat)
        item_type = v->size == 8 ? kExamFloat8 : v->size == 12 ? kExamFloat12 : kExamFloat4;
      if (first_type != kExamUnknown && item_type != first_type) {
        result = err_push(kErrTypeMismatch);
        break;
      }
      // A value wider than the unit (SET MEMORY /BYTE 1000=300) is
      // refused: cut to the unit it would write another value.
      if (v->kind == kValueInteger && !value_fits_width(v->value, unit_bits(item_type))) {
        result = err_push(kErrParameter);
        break;
      }
      r = enter_write_by_type(&object, item_type, v);
      last_size = exam_unit_size(item_type);
    }
    if (first_type == kExamUnknown) first_type = item_type;
    type = item_type;
    if (r != 0) {
      result = r;
      break;
    }
    if (i + 1 >= args->count) break;
    if (type == kExamBit) {
      if (!next_bit(at)) break;
    } else {
      if (uint64_t(at.address) + uint64_t(last_size) > kMemoryTop) break;
      at.address += uint32_t(last_size);
    }
    if (DebProgressCheckAbort()) {
      result = kCmdStop;
      break;
    }
  }
  keep_cursor(at, type, last_size);
  return result;
}
