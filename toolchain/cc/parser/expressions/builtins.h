// The functions the front end knows by name: the family's intrinsics,
// the multiplication helpers, the register-access intrinsics and the
// standard library table, with the call checks and rewrites they get.
#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "toolchain/cc/parser/expressions/trees.h"

namespace cc {

struct FrontRun;
struct IdentRec;
struct SymbolRec;

// The global cells some rows fill, for the checks that look for them.
enum class BuiltinSlot : uint8_t { kNone, kStrcpy, kMemcpy, kStrlen, kRegload, kRegstore, kCount };

// One row of a built-in table. The signature text: the return type, then
// the parameter types (`,` between them is optional); `.` is `...`; `#`
// adds const to the level it stands before; `*` points to the type
// before it. One letter alone declares a function without prototype.
struct BuiltinRow {
  const char* name;
  uint8_t declare;  // 1: visible at file scope; 0: only kept
  uint8_t group;    // library group mask, 0 outside the library table
  BuiltinSlot slot;
  const char* signature;
  uint16_t handling;  // handed to the code generator: 6, 7 or 8
  uint16_t number;    // built-in number, 0 for none
};

// The identifiers the call checks compare with.
enum class KnownIdent : uint8_t {
  kPrintf, kFprintf, kSprintf, kStrcpy, kStrlen, kMemcpy, kVaAlist, kEllipsis, kScanf, kSscanf, kFscanf, kCount
};

// Branch profiling under -zfe=p. Each branch point owns one slot of the
// profile slot table: the three 32-bit words its counter entry starts
// with (the statement's line and the marker's two values).
struct ProfileSlot {
  uint32_t line;
  uint32_t value;  // the branch point's number in the file (<< 8) and its role
  uint32_t count;  // 0 at first: the run-time counts up here
};
// The roles of a branch point: the conditional branch reached (whichever
// way it then goes), and the way through it not taken, the fall-through.
inline constexpr uint32_t kProfileReached = 1, kProfileFellThrough = 2;

struct BranchProfile {
  static constexpr uint32_t kMaxSlots = 32767;
  static constexpr uint32_t kCounterBytes = 12;
  static constexpr uint32_t kDescriptorBytes = 20;
  bool enabled = false;
  uint32_t markers = 0;
  IrRecord* counters = nullptr;    // the static counter table
  IrRecord* descriptor = nullptr;  // the profile descriptor
  IrRecord* name = nullptr;        // the static string "<source>.d"
  IrRecord* init_routine = nullptr;
  IrRecord* countup_routine = nullptr;
  std::vector<ProfileSlot> slots;  // emptied once the calls are in
  // The line of the statement each conditional branch was lowered for.
  std::unordered_map<const IrRecord*, uint32_t> branch_lines;
};

struct BuiltinState {
  IdentRec* known[static_cast<size_t>(KnownIdent::kCount)] = {};
  SymbolRec* slots[static_cast<size_t>(BuiltinSlot::kCount)] = {};
  // Every entered symbol's row: its handling class and number for the
  // code generator.
  std::unordered_map<const SymbolRec*, const BuiltinRow*> rows;
  // Entered but not declared: a file-scope declaration of the name is
  // compared with it and then declares it.
  std::unordered_map<const IdentRec*, SymbolRec*> kept;
  BranchProfile profile;
  // While a strcpy is made a memcpy: that call is the front end's own.
  bool expanding = false;
};

// Before the first token: the known identifiers and the tables' symbols.
void builtins_init(FrontRun& run);
// A replacement for the call, or nullptr to keep it.
TreeNode* builtin_call_check(FrontRun& run, TreeNode* call, TreeNode* arguments);
// The row a built-in symbol was entered from, or nullptr.
const BuiltinRow* builtin_row(const FrontRun& run, const SymbolRec* sym);
// Whether the row of a built-in writes a return type the letters cannot
// (signature X): a declaration of the name is then compared with nothing.
bool builtin_type_unwritten(const FrontRun& run, const SymbolRec* sym);
// A kept (undeclared) built-in of that name, or nullptr.
SymbolRec* builtin_kept(const FrontRun& run, const IdentRec* name);
// For a file-scope declaration of a name no declaration is visible for:
// the kept built-in of that name, now bound to it, or nullptr.
SymbolRec* builtin_declared_by(FrontRun& run, const SymbolRec* declaration);
IdentRec* known_ident(const FrontRun& run, KnownIdent which);
// The string literal an argument entry takes the address of, or nullptr.
const TreeNode* address_of_literal(TreeNode* arg);

// The function type of a signature text; nullptr for a malformed text
// (the tables are data: a test reads every row through it).
TypeRec* builtin_signature_type(FrontRun& run, std::string_view signature);

// The tables in the order they are entered.
struct BuiltinTable {
  const BuiltinRow* rows;
  size_t count;
};
BuiltinTable builtin_intrinsics();
BuiltinTable builtin_signed_helpers();
BuiltinTable builtin_unsigned_helpers();
BuiltinTable builtin_register_access();
BuiltinTable builtin_trace_cover();
BuiltinTable builtin_stdio_helpers();
BuiltinTable builtin_library();

// The library groups the optimisation flag byte selects, 0 without the
// library knowledge.
uint8_t builtin_library_groups(const FrontRun& run);

// Branch profiling: the set-up at the start of the file (under letter p)
// and, once the unit compiled without error, the branch points marked,
// the counters laid out and the calls inserted.
void branch_profile_start(FrontRun& run);
void branch_profile_finish(FrontRun& run);

}  // namespace cc
