/*
 * Turns dropped text into an address by trying a symbol first and an address expression second. A
 * symbol without a memory address fails at once and is not retried as an expression. Addresses are
 * masked to their low 24 bits, and a failure clears the error stack before pushing its one error.
 */
#include "debugger/windows/bases/services/drop_address.h"

#include "debugger/core/state/values.h"
#include "debugger/engine/debug_info/model.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/eval/evaluator.h"

std::optional<DroppedAddress> DebDropSymbolAddress(const EvalResult& symbol) {
  int dimension = 0;
  const int32_t size = expr_result_size(&symbol, &dimension);
  if (symbol.info.storage == kStorageRegister) {
    // What the evaluator keeps as a register variable's address is the
    // register, not memory.
    uint32_t home = 0;
    // A register with no home falls through to the error below, even if has_address is set.
    if (expr_register_home(symbol.info.reg, &home)) return DroppedAddress{home & 0xFFFFFF, size};
  } else if (symbol.has_address) {
    return DroppedAddress{symbol.address.address & 0xFFFFFF, size};
  }
  err_clear();
  err_push(kErrNoSymbolAddress);
  return std::nullopt;
}

std::optional<DroppedAddress> DebDropAddress(const std::string& text) {
  EvalResult r;
  if (expr_parse(text.c_str(), &r) == 0 && r.is_symbol) return DebDropSymbolAddress(r);
  err_clear();
  DebValue value;
  if (value.ParseAddress(text) == 0) return DroppedAddress{value.address().address & 0xFFFFFF, 0};
  err_clear();
  err_push(kErrNoSymbol);
  return std::nullopt;
}
