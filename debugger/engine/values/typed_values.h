// Typed values: the float precisions and their conversion, the constants
// of an expression, and the value of a symbol read from target memory or
// a register by its base type and derivation.
#pragma once

#include <cstddef>
#include <cstdint>

#include "debugger/engine/records.h"
#include "debugger/engine/symbols/symbol_info.h"

inline constexpr uint32_t kErrOperand = 7;
inline constexpr uint32_t kErrOperator = 8;
inline constexpr uint32_t kErrQuote = 10;
inline constexpr uint32_t kErrNoMember = 29;
inline constexpr uint32_t kErrFloatForm = 33;
inline constexpr uint32_t kNoticeUnderflow = 4097;
inline constexpr uint32_t kNoticeOverflow = 4098;

// Precision codes: 0 single, 1 double, 2 extended.
int precision_bytes(int code);
// Converts the floating value in place to the precision; 0, 4097 or 4098.
int value_convert(typed_value* v, int code);
// A floating value of a precision from text (digits, a point, digits, an
// optional exponent); 0, 4097, 4098 or 33.
int float_from_text(int code, const char* mantissa, const char* exponent, typed_value* out);
// 0 with the decimal text, or 33.
int float_to_text(const typed_value* v, char* buffer, size_t size);

// A constant at text: 1 with the value and the position after it, 0 when
// the text is no constant, -1 after a pushed error. `minus` is set when
// the token before was a unary minus that the constant takes in.
struct ConstantValue {
  typed_value value;
  int no_suffix;
  bool took_minus;
};
int constant_at(const char* text, bool minus, ConstantValue* out, const char** end);

// The value of an object at an address, read by the descriptor at the
// derivation position `step` (-1 for none). address_only skips the read
// of structures. 0 or the read's error (pushed).
int value_read_object(const deb_addr* address, int step, const SymbolInfo* d, typed_value* out, bool address_only);
// A pointer of 1, 2, 4 or 8 bytes at an address (2 bytes completed with
// the bank of the code or data registers); error 7 for another size.
int value_read_pointer(const deb_addr* address, int size, bool code_pointer, typed_value* out);
int value_read_register_pointer(uint32_t reg, int size, bool code_pointer, typed_value* out);

// The derivation step at index, or null.
const dbg_deriv_step* step_at(const SymbolInfo* d, int index);
// The size of a pointer step.
int pointer_step_size(const dbg_deriv_step* step);
// A pointer step points at code when a function step follows it.
bool pointer_step_to_code(const dbg_deriv_step* step);
// A 2-byte pointer's value completed to an address: a pointer to code
// takes the bank of the program counter, any other the data bank. Every
// road that shows a near pointer completes it so. 0 or the register
// read's error.
int value_near_pointer_address(bool code_pointer, uint32_t* address);

// Integer helpers.
typed_value int_value(uint64_t v, uint32_t size, bool is_signed);
int64_t value_as_int64(const typed_value& v);
