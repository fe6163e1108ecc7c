// The address a text dropped on a memory-like window names: a variable's
// own, or the value of an address expression.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct EvalResult;

struct DroppedAddress {
  uint32_t address = 0;
  // The variable's byte size; 0 for an address expression.
  int32_t size = 0;
};

// The text is trimmed by the caller. A variable gives its address; one
// held in a register only where that register is mapped into memory,
// else error 35 is pushed. A text that names no variable is read as an
// address expression; when that fails too the stack holds error 17 alone.
std::optional<DroppedAddress> DebDropAddress(const std::string& text);
// The variable part alone, for a result that is a symbol.
std::optional<DroppedAddress> DebDropSymbolAddress(const EvalResult& symbol);
