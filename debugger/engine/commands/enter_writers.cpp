// ENTER and the value writers SET MEMORY shares: a number written at an
// object by its type (integers, floating values, bits, bit fields) or a
// byte string at its address, into memory or a register.
#include <cstring>

#include "debugger/core/bindings/checked_writes.h"
#include "debugger/engine/command/args.h"
#include "debugger/engine/command/cmd_records.h"
#include "debugger/engine/commands/examine_state.h"
#include "debugger/engine/commands/handler.h"
#include "debugger/engine/commands/value_types.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/helpers/float_values.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/memory/memory_access.h"
#include "debugger/engine/registers/register_cache.h"
#include "debugger/engine/target/target_queries.h"
#include "debugger/engine/text/byte_order.h"
#include "debugger/engine/values/typed_values.h"

namespace {

inline constexpr uint32_t kErrAddress = 13;
inline constexpr uint32_t kErrBitOffset = 15;
inline constexpr int kRegisterBits = 32;
inline constexpr uint32_t kErrUnindexedArray = 29;
inline constexpr uint32_t kErrTypeMismatch = 273;
inline constexpr uint32_t kErrStructAssign = 274;
inline constexpr uint32_t kAddressTop = 0xFFFFFF;

// Position 0 means the symbol itself, before a pointer or array step is applied; what such a step
// leads to is written to memory.
bool in_register(const EvalResult* o) {
  return o->is_symbol && o->info.storage == kStorageRegister && o->position == 0 && o->info.reg != kNoRegister;
}

bool is_signed_type(int type) {
  return type == kExamS8 || type == kExamS16 || type == kExamS32 || type == kExamS64 || type == kExamChar;
}

// An enumeration takes the size its symbol declares, or one byte without a symbol.
int integer_size(const EvalResult* o, int type) {
  if (type == kExamEnum) return o->is_symbol ? o->info.size : 1;
  switch (type) {
    case kExamChar:
    case kExamS8:
    case kExamU8: return 1;
    case kExamS16:
    case kExamU16: return 2;
    case kExamS32:
    case kExamU32: return 4;
    default: return 8;
  }
}

int32_t width_code_of(int n) { return n == 2 ? 1 : n == 4 ? 2 : 0; }

// The bytes must already be in the target's order. With as_unit a 2 or 4 byte value goes out as
// one word or long; otherwise it goes out as n single bytes.
int write_memory(const EvalResult* o, const uint8_t* bytes, int n, bool as_unit) {
  if (o->address.address > kAddressTop) return err_push(kErrAddress);
  const deb_addr at{o->address.address, 0, 0};
  if (as_unit && (n == 2 || n == 4)) return DebWriteMemoryChecked(&at, width_code_of(n), 1, bytes);
  return DebWriteMemoryChecked(&at, 0, uint16_t(n), bytes);
}

// Floating numbers are refused rather than rounded. A register takes the value as a number, while
// memory takes it as bytes in the target's order.
int write_integer(const EvalResult* o, int type, const typed_value* number) {
  if (number->kind == kValueFloat) return err_push(kErrTypeMismatch);
  const int n = integer_size(o, type);
  const i64_value v = number->value;
  if (in_register(o)) {
    const uint32_t reg = o->info.reg;
    // The high half goes into the named register and the low half into the next one.
    // write_bit_field relies on the same order.
    if (n == 8) {
      if (int r = reg_write(reg, uint32_t(v.high)); r != 0) return r;
      return reg_write(reg + 1, v.low);
    }
    uint32_t word = v.low;
    // A short value fills the whole register, extended by its sign. 0xFE written as a signed byte
    // becomes 0xFFFFFFFE, as an unsigned byte 0x000000FE. Four bytes skip this step, since
    // shifting a 32-bit one by 32 is undefined.
    if (n < 4) {
      const uint32_t mask = (uint32_t{1} << (8 * n)) - 1;
      word &= mask;
      if (is_signed_type(type) && (word >> (8 * n - 1)) & 1) word |= ~mask;
    }
    return reg_write(reg, word);
  }
  uint8_t bytes[8] = {};
  if (n == 1) bytes[0] = uint8_t(v.low);
  else if (n == 2) tgt_put16(v.low & 0xFFFF, bytes);
  else if (n == 4) tgt_put32(v.low, bytes);
  else if (n == 8) tgt_put64(v, bytes);
  else return err_push(kErrTypeMismatch);
  return write_memory(o, bytes, n, true);
}

// An integer is refused here, just as write_integer refuses a floating number.
int write_float(const EvalResult* o, int type, const typed_value* number) {
  if (number->kind != kValueFloat) return err_push(kErrTypeMismatch);
  const int n = exam_unit_size(type);
  // The conversion works on a copy, so the caller's number keeps its size and bytes.
  typed_value v = *number;
  if (int(v.size) != n) {
    if (int r = value_to_float_kind(&v, n); r != 0) return r;
  }
  if (in_register(o)) {
    uint32_t word = 0;
    tgt_get32(v.bytes, &word);
    if (int r = reg_write(o->info.reg, word); r != 0) return r;
    if (n > 4) {
      tgt_get32(v.bytes + 4, &word);
      return reg_write(o->info.reg + 1, word);
    }
    return 0;
  }
  return write_memory(o, v.bytes, n, false);
}

// A bit held in a register: bit n is 1 << n of the register's word, as the
// value reader counts it.
int write_register_bit(const EvalResult* o, int offset, const typed_value* number) {
  if (offset < 0 || offset >= kRegisterBits) return err_push(kErrBitOffset);
  // The register is read first so that its other 31 bits are written back as they were. Setting
  // bit 3 of 0x10 gives 0x18.
  uint32_t word = 0;
  if (int r = reg_read(o->info.reg, &word); r != 0) return r;
  word = (word & ~(uint32_t{1} << offset)) | ((number->value.low & 1) << offset);
  return reg_write(o->info.reg, word);
}

int write_bit(const EvalResult* o, const typed_value* number) {
  if (number->kind == kValueFloat) return err_push(kErrTypeMismatch);
  // An explicit bit address wins over the position in the symbol's description; with neither, bit
  // 0 is meant.
  const int offset = o->address.is_bit_address ? o->address.bit_offset : (o->is_symbol ? o->info.bit_position : 0);
  if (in_register(o)) return write_register_bit(o, offset, number);
  // Offsets of 8 and more reach into later bytes: offset 10 lies in the byte after the address.
  // The sum is made in 64 bits so that it cannot wrap around before the range check.
  const uint64_t byte_address = uint64_t(o->address.address) + uint64_t(offset / 8);
  if (byte_address > kAddressTop) return err_push(kErrAddress);
  const deb_addr at{uint32_t(byte_address), 0, 0};
  uint8_t b = 0;
  // When the read has left an error in the list, -1 passes it on without adding a second one.
  if (mem_read(&at, 1, 1, &b) != 1) return err_count() ? -1 : err_push(kErrAddress);
  // The target decides from which end of the byte bits are counted. Offset 10 is bit 5 when
  // counted from the top and bit 2 when counted from the bottom.
  const int bit = tgt_bit_lsb_first() != 0 ? 7 - offset % 8 : offset % 8;
  b = uint8_t((b & ~(1u << bit)) | ((number->value.low & 1) << bit));
  return DebWriteMemoryChecked(&at, 0, 1, &b);
}

// The field is changed inside its whole container: read, masked, merged and written back, so the
// neighbouring fields keep their bits.
int write_bit_field(const EvalResult* o, const typed_value* number) {
  if (number->kind == kValueFloat) return err_push(kErrTypeMismatch);
  const int n = o->is_symbol ? o->info.size : 0;
  if (n != 1 && n != 2 && n != 4 && n != 8) return 0;
  // Widths outside 1 to 63 are taken as 1, which also keeps the shift that builds the field mask
  // defined.
  const int width = o->info.bit_width > 0 && o->info.bit_width < 64 ? o->info.bit_width : 1;
  // For a 3-bit field at position 5 of a 4-byte container the shift is 32 - 5 - 3 = 24 when
  // positions count from the top, else 5.
  const int shift = tgt_bitfield_lsb_first() != 0 ? n * 8 - o->info.bit_position - width : o->info.bit_position;
  if (shift < 0 || shift >= 64) return err_push(kErrTypeMismatch);
  const uint64_t field = (uint64_t{1} << width) - 1;
  const uint64_t mask = field << shift;
  // Surplus high bits of the number are dropped so that they cannot spill into the next field: 9
  // written to a 3-bit field stores 1.
  const uint64_t value = (uint64_t(uint32_t(number->value.high)) << 32 | number->value.low) & field;
  const bool big = tgt_big_endian() != 0;
  if (in_register(o)) {
    uint32_t low = 0, high = 0;
    const uint32_t reg = o->info.reg;
    if (n == 8) {
      if (int r = reg_read(reg, &high); r != 0) return r;
      if (int r = reg_read(reg + 1, &low); r != 0) return r;
    } else if (int r = reg_read(reg, &low); r != 0) {
      return r;
    }
    uint64_t word = uint64_t(high) << 32 | low;
    word = (word & ~mask) | (value << shift);
    if (n == 8) {
      if (int r = reg_write(reg, uint32_t(word >> 32)); r != 0) return r;
      return reg_write(reg + 1, uint32_t(word));
    }
    return reg_write(reg, uint32_t(word));
  }
  if (o->address.address > kAddressTop) return err_push(kErrAddress);
  const deb_addr at{o->address.address, 0, 0};
  uint8_t b[8] = {};
  if (mem_read(&at, 1, uint16_t(n), b) != n) return err_count() ? -1 : err_push(kErrAddress);
  uint64_t word = 0;
  // The first byte is the most significant on a big-endian target and the least significant
  // otherwise. The loop that writes the bytes back must mirror this one.
  for (int i = 0; i < n; ++i) word = word << 8 | b[big ? i : n - 1 - i];
  word = (word & ~mask) | (value << shift);
  for (int i = 0; i < n; ++i) b[big ? n - 1 - i : i] = uint8_t(word >> (8 * i));
  return DebWriteMemoryChecked(&at, 0, uint16_t(n), b);
}

// An unlisted qualifier writes a byte.
int write_type_of_qualifier(uint16_t q) {
  switch (q) {
    case kQualByteUnit: return kExamU8;
    case kQualWordUnit: return kExamU16;
    case kQualLongUnit: return kExamU32;
    case kQualSingle: return kExamFloat4;
    case kQualDouble: return kExamFloat8;
    case kQualBit: return kExamBit;
    case kQualString: return kExamString;
    case 0x1003: return kExamU64;
    case 0x1004: return kExamU128;
    default: return kExamU8;
  }
}

}  // namespace

EvalResult exam_object_at(const deb_addr* address) {
  EvalResult o;
  o.has_address = 1;
  o.address = *address;
  return o;
}

// The type alone picks the writer, and each writer checks for itself that the kind of number fits.
int enter_write_by_type(const EvalResult* object, int type, const typed_value* number) {
  switch (type) {
    case kExamChar:
    case kExamS8:
    case kExamU8:
    case kExamS16:
    case kExamU16:
    case kExamS32:
    case kExamU32:
    case kExamS64:
    case kExamU64:
    case kExamEnum: return write_integer(object, type, number);
    // The value record holds 8 bytes: a 16-byte integer cannot be written whole.
    case kExamS128:
    case kExamU128: return err_push(kErrTypeMismatch);
    case kExamFloat4:
    case kExamFloat8:
    case kExamFloat12: return write_float(object, type, number);
    case kExamStruct:
    case kExamUnion: return err_push(kErrStructAssign);
    case kExamBit: return write_bit(object, number);
    case kExamBitField: return write_bit_field(object, number);
    default: return 0;
  }
}

// The bytes are written in the order given, without a swap to the target's order, and an object in
// a register is refused.
int enter_write_bytes(const EvalResult* object, const uint8_t* bytes, int length) {
  if (in_register(object)) return err_push(kErrTypeMismatch);
  return write_memory(object, bytes, length, false);
}

int enter_item_size(const EvalResult* object, int type, const typed_value* number) {
  // A symbol's declared size goes before the size of the type.
  if (object->is_symbol && object->info.size > 0) return object->info.size;
  switch (type) {
    case kExamS8:
    case kExamU8:
    case kExamBit:
    case kExamQuotedChar:
    case kExamString: return 1;
    default:
      if (const int size = exam_unit_size(type); size > 1) return size;
      return number->kind == kValueFloat ? int(number->size) : 1;
  }
}

// The first item is the object and the last one the value; with a single item the value stays null
// and the command is refused.
int cmd_enter(const cmd_args* args) {
  const cmd_arg* target = args->count ? args->items[0] : nullptr;
  const cmd_arg* value = args->count > 1 ? args->items[args->count - 1] : nullptr;
  if (!target || !target->cell || target->kind != kind_value) return err_push(kErrOperand);
  if (!value || !value->cell || value->kind != kind_data) return err_push(kErrOperand);
  const EvalResult& object = cmd_arg_expr(target)->expr;
  const typed_value* number = cmd_arg_value(value);
  // A symbol the evaluator has read keeps its address.
  if (!object.has_address && !(object.is_symbol && object.value_loaded)) return err_push(kErrOperand);
  if (object.is_symbol) {
    const dbg_deriv_step* s = step_at(&object.info, object.position);
    // An array that still lacks an index names no single element to write to.
    if (s && (s->bits & kStepKindMask) == kStepArray) return err_push(kErrUnindexedArray);
  }
  const uint16_t q = args->quals ? args->quals[0] : 0;
  // A size or type qualifier overrides the object's own type, so a word can be written over a byte
  // variable.
  int type = q ? write_type_of_qualifier(q) : exam_display_type(&object, false);
  // Without a known type the number decides: a floating number keeps its own size, an integer is
  // written as one byte.
  if (type == kExamPlain) {
    if (number->kind == kValueFloat) type = number->size == 8 ? kExamFloat8 : number->size == 12 ? kExamFloat12 : kExamFloat4;
    else type = kExamU8;
  }
  if (object.address.address > kAddressTop) return err_push(kErrAddress);
  // The abort check comes before the write, so a stop seen here leaves the target unchanged.
  if (DebProgressCheckAbort()) return kCmdStop;
  return enter_write_by_type(&object, type, number);
}
