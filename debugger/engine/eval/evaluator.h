// The expression evaluator: C expressions over the program's symbols,
// registers, source lines and constants, parsed by operator precedence
// on the text and read from the target as they go. Assignments are not
// evaluated.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "debugger/engine/records.h"
#include "debugger/engine/symbols/symbol_info.h"

inline constexpr uint32_t kErrMissingOperand = 9;
inline constexpr uint32_t kErrNesting = 11;
inline constexpr uint32_t kErrDivideByZero = 12;
inline constexpr uint32_t kErrNoSymbol = 17;
inline constexpr uint32_t kErrNoLineAddress = 30;
inline constexpr uint32_t kErrNotActive = 31;
inline constexpr uint32_t kErrNoMemberFound = 32;
inline constexpr uint32_t kErrNoSymbolAddress = 35;

struct EvalResult {
  int32_t has_address = 0;
  int32_t value_loaded = 0;
  deb_addr address{};
  typed_value value{};
  // For a symbol result: its descriptor and derivation position.
  bool is_symbol = false;
  SymbolInfo info{};
  int position = 0;
  int dim_index = 0;
  std::shared_ptr<void> keep;  // what the descriptor points into
  std::string text;
};

// Parses and evaluates the text; 0, or an error (pushed, the result
// cleared).
int expr_parse(const char* text, EvalResult* out);
// Reads a result that still has an address; 0 or the read's error.
int expr_result_read(EvalResult* r);
// The size at the result's derivation position (1 when unknown), and an
// array's first dimension.
int expr_result_size(const EvalResult* r, int* dimension);

int eval_to_address(const char* text, EvalResult* out);
// The memory address of a register mapped into memory (the bank
// registers); false for a register that has none.
bool expr_register_home(uint32_t reg, uint32_t* out);
int eval_to_deb_addr(const char* text, deb_addr* out);
int eval_to_typed_value(const char* text, typed_value* out);
int eval_to_uint32(const char* text, uint32_t* out);
int eval_to_i64(const char* text, i64_value* out);
