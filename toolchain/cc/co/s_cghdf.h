// Memory operands of the generated code: an address expression of a
// tree becomes a direct, indirect, long-displacement or bank-prefixed
// operand, with the bank register loaded when needed.
#pragma once

#include <cstdint>
#include <string>

namespace cc {

struct CcRun;
struct IrRecord;
struct Mdt;

// What the forming of the last operand chose; the move generators read it.
struct OperandFlags {
  bool short_form = false;
  bool accumulator_address = false;
  bool io_bank = false;
  bool byte_store = false;
};

// The bank register ADB as the code has loaded it.
struct BankCache {
  bool valid = false;
  std::string key;
  Mdt* load = nullptr;  // the load instruction; its destination's value counts the uses
};

struct MoveState {
  OperandFlags flags;
  BankCache bank;
};

Mdt* s_doing_memory(CcRun& run, Mdt* address);
Mdt* s_doing_ldst(CcRun& run, Mdt* address, int type);
void s_bank_load(CcRun& run, Mdt* node, IrRecord* symbol);
// A 32-bit constant into A.
void s_load_constant(CcRun& run, int32_t value);

}  // namespace cc
