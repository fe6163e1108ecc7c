// Lowering of a function's statement list into the IR's basic blocks and
// operations: the state of the function being lowered and the calls the
// statement, expression and branch lowerings make of each other.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <unordered_map>
#include <vector>

namespace cc {

struct FrontRun;
struct TreeNode;
struct TypeRec;
struct SymbolRec;
struct IrRecord;
struct GenRec;
struct OudRec;
struct IodRec;
struct PudRec;
struct StdRec;

// What `lower` is asked for: an operand holding the value, or one that can
// be stored into or whose address is taken.
inline constexpr int kLowerValue = 10, kLowerTarget = 20;

// One open control statement and its four block slots.
struct CtlEntry {
  TreeNode* stmt = nullptr;
  OudRec* cont = nullptr;    // loop top or continue target
  OudRec* first = nullptr;   // then-part or loop body
  OudRec* second = nullptr;  // else-part or loop exit
  OudRec* exit = nullptr;    // where control continues after the statement
};

// A reusable aggregate temporary of the function.
struct AggregateTemp {
  IrRecord* temp = nullptr;
  TypeRec* type = nullptr;
  bool in_use = false;
};

struct LowerState {
  PudRec* proc = nullptr;        // the procedure being lowered; none outside a function
  OudRec* block = nullptr;       // the current block
  GenRec* pending_jump = nullptr;  // the last operation appended, when it ended control flow
  OudRec* exit_block = nullptr;  // the shared exit block, made on first need
  uint32_t op_count = 0;         // operations appended in the function
  std::vector<CtlEntry> ctl;     // the control stack
  // The block of each label (a label symbol, or a break or continue label
  // node), made on first use.
  std::unordered_map<const void*, OudRec*> label_blocks;
  bool record_loops = false;     // loop-nest records are built (the optimiser will run)
  IodRec* iod = nullptr;         // the innermost loop (or the root) being lowered
  std::vector<AggregateTemp> aggregate_temps;
  std::vector<TreeNode*> deferred;  // statements to lower after the current one
  // The compound assignments' targets evaluated so far, each kept in its
  // node for the later uses inside one evaluation.
  std::vector<TreeNode*> evaluated_targets;
  // The `reg` nodes given their temporaries so far, each kept in its node
  // for the uses inside one evaluation.
  std::vector<TreeNode*> evaluated_registers;
  uint32_t counter = 0;          // the per-function counter stored in the procedure
  bool has_asm = false;          // the function contains an asm statement
  uint32_t depth = 0;            // nesting of the expression being lowered
  // The block lowering's own.
  uint32_t start_serial = 0;     // the record serial when the current block was started
  uint32_t split_mark = 0;       // op_count at the last block split for size
  uint32_t statement_line = 0;   // the line of the statement being lowered
  bool finished = false;         // the blocks are closed: the terminate statement or the function's end
};

// --- Blocks, operations and the control stack ---
// The state reset for the procedure, its entry block made and started.
void lowering_begin(FrontRun& run, PudRec* proc);
// The state of the function cleared, nothing current.
void lowering_end(FrontRun& run);
// A new block (label number, sid head and efu end marker), not yet on the
// function's list.
OudRec* block_new(FrontRun& run);
// Appends the block to the function's list and makes it current.
void block_start(FrontRun& run, OudRec* block);
// A goto to the block.
void jump_to(FrontRun& run, OudRec* block);
// The block of a label, made on first use.
OudRec* label_block(FrontRun& run, const void* label);
// Appends an operation to the current block, starting a new block after a
// jump as the block rules say.
void op_append(FrontRun& run, GenRec* op);
// A new operation of the code and data kind over the operands (operand 1
// first), appended with op_append.
GenRec* emit(FrontRun& run, unsigned code, unsigned data_kind, std::initializer_list<IrRecord*> operands);
void ctl_push(FrontRun& run, const CtlEntry& entry);
CtlEntry& ctl_top(FrontRun& run);
void ctl_pop(FrontRun& run);

// --- Statements ---
// The statement kinds that affect control flow.
void lower_statement(FrontRun& run, TreeNode* stmt);
// `?:` lowered into blocks; target none gives a new temporary.
IrRecord* lower_conditional(FrontRun& run, TreeNode* node, IrRecord* target);
// The function's first and last block, then the operand pass.
void function_blocks_finish(FrontRun& run);
// After the whole unit: the pass over every procedure's operations.
void procedures_cleanup(FrontRun& run);

// --- Loop nests ---
void loop_nest_begin_procedure(FrontRun& run, PudRec* proc);
IodRec* loop_nest_open(FrontRun& run, uint8_t loop_kind);
void loop_nest_close(FrontRun& run);
void loop_nest_clear(FrontRun& run);
uint8_t loop_kind_of(unsigned statement_kind);
void loop_nest_pattern(FrontRun& run, IodRec* record, TreeNode* condition, TreeNode* increment);
// Flags on the current record, whenever one is current.
void loop_nest_flag(FrontRun& run, uint8_t flag);

// --- Expressions ---
IrRecord* lower(FrontRun& run, TreeNode* node, int mode);
// The operand in a register: a memory or bit-field reference loaded into
// a new temporary, anything else as it is.
IrRecord* load_value(FrontRun& run, IrRecord* operand);
IrRecord* move_converted(FrontRun& run, IrRecord* target, IrRecord* source, bool assign);
// A new temporary of the data kind.
StdRec* new_temp(FrontRun& run, unsigned data_kind);
IrRecord* lower_call(FrontRun& run, TreeNode* call, IrRecord* target);
// The per-function driver, at the closing brace of a definition that
// compiled without error.
void lower_function(FrontRun& run, TreeNode* first);

// --- Conditions and switches ---
// Branches for a condition to t when true and f when false; an integer
// constant without labels is returned as its operand.
IrRecord* lower_condition(FrontRun& run, TreeNode* condition, OudRec* t, OudRec* f);
// The same branches laid out for f to follow them: a loop's closing test
// goes back to t and falls through to the exit.
void lower_condition_back(FrontRun& run, TreeNode* condition, OudRec* t, OudRec* f);
// The 0/1 value of a `deb` node.
IrRecord* condition_value(FrontRun& run, TreeNode* node);
// A table or tree for the switch; false asks for the linear chain.
bool switch_dispatch(FrontRun& run, TreeNode* sw, OudRec* end, IrRecord* value);
void switch_linear(FrontRun& run, TreeNode* sw, OudRec* end, IrRecord* value);

}  // namespace cc
