// Records the engine's modules pass among themselves and to their callers.
// The address records and the target's records are the interface's; the
// 64-bit integer is the shared library's.
#pragma once

#include <cstdint>

#include "common/i64/i64.h"
#include "targets/iface/records.h"

// A value with its type: an integer, the raw bytes of a floating-point
// value in the target's byte order, or a single bit. 28 bytes, as the
// call and display layers copy it.
struct typed_value {
  int32_t kind;       // 0 integer, 1 floating point, 3 single bit
  uint32_t size;      // bytes; with bits 8-15 all set, the low byte is a width in bits
  int32_t is_signed;
  union {
    i64_value value;
    uint8_t bytes[16];
  };
};
static_assert(sizeof(typed_value) == 28);

inline constexpr int32_t kValueInteger = 0;
inline constexpr int32_t kValueFloat = 1;
inline constexpr int32_t kValueBit = 3;

// The description of a call into the target program, as the call
// command fills it from the function's symbol.
struct call_desc {
  int32_t returns_pointer;
  int32_t system_stack;  // through an interrupt frame on the system stack, without arguments
  int32_t returns_struct;
  int32_t result_size;
  int32_t result_signed;
  int32_t return_address_size;  // 2 or 4
  int32_t returns_float;
  int32_t param_form;  // 1: no argument goes in a register
};
static_assert(sizeof(call_desc) == 32);

// One location a special execution sets before its run and restores
// after it, as a client gives it.
struct special_exec_entry {
  int32_t is_memory;  // 0: a register
  intptr_t target;    // the 24-bit address, or the register's name text
  int32_t width;      // 0 byte, 1 word, 2 long (memory only)
  int32_t before;     // 1: applied as the run starts
  uint32_t value;
  int32_t op;  // 0 write, 1 OR, 2 AND, 3 value OR (old AND mask)
  uint32_t mask;
  int32_t after_mode;  // 1 apply the after-operation, 2 restore the old contents
  uint32_t after_value;
  int32_t after_op;
  uint32_t after_mask;
};
