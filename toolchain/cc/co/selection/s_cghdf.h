// Memory operands of the generated code: an address expression of a
// tree becomes a direct, indirect, long-displacement or bank-prefixed
// operand, with the bank register loaded when needed.
#pragma once

#include <cstdint>

namespace cc {

struct CcRun;
struct IrRecord;
struct Mdt;
struct PudRec;

// What the forming of the last operand chose; the move generators read it.
// Forming clears the first three; the store generators set byte_store
// around the forming of a byte destination.
struct OperandFlags {
  bool short_form = false;
  bool accumulator_address = false;  // the operand is @A: the MOVP codes apply
  bool io_bank = false;
  bool byte_store = false;
};

// Which bank ADB was loaded with: the symbol's record, the I/O bank, or
// the section of an object of the unit (its number and the pragma entry
// that names it). Records that name the same symbol but differ only miss
// a reuse.
struct BankKey {
  enum Kind : uint8_t { kNone, kSymbol, kIo, kSection };
  Kind kind = kNone;
  const void* object = nullptr;  // the record, or the pragma entry of the section
  int section = 0;
  bool operator==(const BankKey&) const = default;
};

// The bank register ADB as the code has loaded it. It holds only while the
// code walk of the procedure that loaded it is on.
struct BankCache {
  bool valid = false;
  BankKey key;
  Mdt* load = nullptr;  // the MOV ADB instruction; its destination's value counts the uses
  const PudRec* proc = nullptr;
  // Made by the code walk: known only while it is on, since the later
  // passes move and delete instructions.
  bool in_walk = false;
};

struct MoveState {
  OperandFlags flags;
  BankCache bank;
};

Mdt* s_doing_memory(CcRun& run, Mdt* address);
Mdt* s_doing_ldst(CcRun& run, Mdt* address, int type);
// `node` is the name operand of the symbol.
void s_bank_load(CcRun& run, Mdt* node, IrRecord* symbol);
// The move codes by value type: loads (MOVX, MOV, MOVW, MOVL), stores
// (MOV, MOVW, MOVL), and the MOVP form of either under the
// accumulator-address flag.
int s_load_code(int type);
int s_store_code(int type);
int s_movp_code(int code);

// A 32-bit constant into A.
void s_load_constant(CcRun& run, int32_t value);
// ADB no longer holds a known bank (a jump target, a call, a load of ADB
// from a register).
void s_clear_bank_cache(CcRun& run);
// One more operand relies on the cached load of ADB.
void s_bank_cache_use(CcRun& run);
// The instruction is going away: the cache forgets it when it is the load.
void s_bank_cache_forget(CcRun& run, const Mdt* instruction);

}  // namespace cc
