// The lowering of a procedure's IR statements into machine-description
// trees, block by block.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace cc {

struct CcRun;
struct GenRec;
struct IrRecord;
struct StdRec;
struct OudRec;
struct Mdt;
struct Mdtc;
struct SpillSlot;

// A temporary whose defining tree is held back until it is used, or
// materialised at the end of the block.
struct TempRecord {
  TempRecord* next;
  StdRec* std;
  Mdt* tree;         // none for a call result that is popped into a frame slot
  Mdt* substituted;  // the tree as handed to its first use
  Mdtc* after;       // the materialising move goes after this statement (none: at the block's head)
  SpillSlot* slot;   // r8 and r16 temporaries live in the frame
  int32_t pseudo;
  int32_t uses;
  bool split;
  bool release;      // its last use was lowered: the slot is free after the block
  TempRecord* next_open;  // the chain of temporaries a store may still pass
};

// Argument set-up statements of a library or service call, to be placed
// in front of the statement that finally holds the call node.
struct PendingSetup {
  PendingSetup* next;
  Mdt* call;
  Mdtc* first;
  Mdtc* last;
};

// A table from records to what the lowering keeps for them: open
// addressing on the record's address; emptied at once by a new
// generation.
struct PointerIndex {
  struct Entry {
    const void* key;
    void* value;
    uint32_t generation;
  };
  std::vector<Entry> entries;
  uint32_t generation = 1;
  uint32_t count = 0;

  void* find(const void* key) const;
  void put(const void* key, void* value);
  void clear();
};

struct CoLowerState {
  TempRecord* temps = nullptr;        // the held-back temporaries of the current block, in definition order
  TempRecord* temps_tail = nullptr;
  TempRecord* open = nullptr;         // those not yet substituted nor split (some may have become so since)
  TempRecord* free_temps = nullptr;
  PendingSetup* pending = nullptr;    // argument set-ups waiting for their call's statement
  PendingSetup* free_pending = nullptr;
  PointerIndex temp_index;            // the temporaries of the block
  PointerIndex shared_slots;          // frame slots of temporaries used in more than one block
  OudRec* block = nullptr;            // the block being lowered
  int32_t out_args = 0;      // the outgoing-argument byte count of the current call
  int32_t max_out_args = 0;  // of the procedure
  int32_t max_refs = 0;
  int32_t max_pseudo = 0;
  // The result of the statement just lowered when it was a call or a
  // library call, else none.
  IrRecord* call_result = nullptr;
};

// BE1: lowers every block of the current procedure.
void o_main(CcRun& run);

// The run-time library routine an IR statement is lowered to, -1 for
// none.
int o_library_number(CcRun& run, const GenRec* statement);
// The statements of a library call: the argument set-up, the call and its
// result. Numbers 17-20 (the floating compares) go to x_MakeCmpLib.
void o_lib(CcRun& run, int number, GenRec* statement);
void x_MakeCmpLib(CcRun& run, int number, GenRec* statement);
// The inline routine a call statement calls, 0 for none; it changes
// nothing, so that the external declarations may ask it too.
int o_inline_number(CcRun& run, const GenRec* call);
// The C name of a called procedure or external routine, empty for none.
std::string_view o_callee_name(IrRecord* callee);
// The call as an inline node of that number.
void o_inline(CcRun& run, GenRec* call, int number);
// The name of an inline routine for the dumps, none when the number
// names none.
const char* inline_routine_name(int number);

// The lowering's own services, shared by its modules.

// The tree of an operand: mode kModeAddress, kModeContent or kModeBit;
// def marks a destination.
Mdt* o_operand(CcRun& run, IrRecord* object, int def, int mode);
// The pseudo register a new temporary takes.
int32_t o_new_pseudo(CcRun& run);

// Adds a statement after the block's last one; a store to memory or to a
// pseudo register first splits every temporary it would pass, and a jump
// marks its target label as referenced.
Mdtc* o_emit(CcRun& run, Mdt* root);
// The same for a chain made with md_statement and linked by hand.
void o_emit_chain(CcRun& run, Mdtc* first, Mdtc* last);
// Set-up statements to go in front of the statement holding `call` at the
// end of the block.
void o_pending_setup(CcRun& run, Mdt* call, Mdtc* first, Mdtc* last);

// Temporaries.
void o_hold_temp(CcRun& run, StdRec* std, Mdt* tree);
Mdt* o_GetTempNode(CcRun& run, StdRec* std, int def, int mode);
bool o_is_held(CcRun& run, const StdRec* std);
// Splits one temporary: its uses read its pseudo register.
void o_split_temp(CcRun& run, StdRec* std, const char* function, long line);
// Splits every temporary not substituted yet.
void o_force_temps(CcRun& run);
void o_materialise_temps(CcRun& run);
void o_temps_begin_block(CcRun& run);

// One statement through the lowering table.
void o_lower_statement(CcRun& run, GenRec* statement);
// The lowerings that live in modules of their own.
void o_call(CcRun& run, GenRec* statement);
void o_asm(CcRun& run, GenRec* statement);
void o_bload(CcRun& run, GenRec* statement);
void o_bstore(CcRun& run, GenRec* statement);
void o_bbtest(CcRun& run, GenRec* statement);
void o_cmove(CcRun& run, GenRec* statement);
void o_cset(CcRun& run, GenRec* statement);
void o_putstr(CcRun& run, GenRec* statement);
// The statement's result: a move into the destination, or the tree held
// for a temporary.
void o_assign(CcRun& run, IrRecord* destination, Mdt* tree, int type);
[[noreturn]] void o_error(CcRun& run, const GenRec* statement);

}  // namespace cc
