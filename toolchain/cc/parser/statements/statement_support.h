// What the statement files share: the switches their optional warnings
// follow, and the small queries on nodes and symbols.
#pragma once

#include <string>

#include "toolchain/cc/common/catalogue.h"
#include "toolchain/cc/parser/lexer/pragmas.h"
#include "toolchain/cc/parser/declarations/scopes.h"
#include "toolchain/cc/parser/expressions/trees.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc::stmt {

inline bool level(const FrontRun& run, int n) { return run.sw.warning_group(n); }
inline bool unused_value_check(const FrontRun& run) { return level(run, 3); }
inline bool use_before_set_check(const FrontRun& run) { return level(run, 1); }
inline bool case_range_at_registration(const FrontRun& run) { return level(run, 4); }
inline bool returned_address_check(const FrontRun& run) { return level(run, 3); }
inline bool missing_default_check(const FrontRun& run) { return level(run, 5); }
inline bool return_without_value_check(const FrontRun& run) { return level(run, 2); }
inline bool missing_return_check(const FrontRun& run) { return level(run, 2); }
inline bool unreferenced_label_check(const FrontRun& run) { return level(run, 1); }

inline bool is_error(const FrontRun& run, const TreeNode* n) { return !n || n == run.trees.error; }
inline bool is_error_type(const TypeRec* t) { return !t || t->kind == kTyError; }
inline TreeNode* operand(const TreeNode* n) { return static_cast<TreeNode*>(n->first); }

// Flags of statement nodes.
inline constexpr uint8_t kFlagThenFallsThrough = 0x20;  // nflags of `else`
inline constexpr uint8_t kFlagHasBreak = 0x40;          // nflags of a loop or switch
inline constexpr uint8_t kFlag2HasDefault = 0x04;       // nflags2 of `switch`
inline constexpr uint8_t kFlag2Implicit = kFlag2I;      // nflags2 of the return added at the end

// Statement node kinds beyond those trees.h names.
inline constexpr uint8_t kNodeLabel = 81, kNodeDefault = 83, kNodeIf = 84, kNodeGoto = 89,
                         kNodeAsmStmt = 91, kNodeBlockBegin = 94, kNodeFunctionEnd = 97, kNodeTerminate = 98,
                         kNodeEnd = 102, kNodeElse = 103, kNodeDo = 105, kNodeEndite = 106, kNodeEndsw = 107,
                         kNodeLexblk = 118, kNodeLexblkEnd = 119, kNodeXbreak = 121, kNodeSwitchBreak = 122,
                         kNodeXcontinue = 123, kNodeBreakLabel = 124, kNodeContinueLabel = 125;

inline std::string name_of(const FrontRun& run, const SymbolRec* sym) { return sym ? sym_name(run.diag, sym) : ""; }

// The return type of the function being defined; nullptr outside one or
// when its type is in error.
inline TypeRec* return_type(const FrontRun& run) {
  const SymbolRec* f = run.scopes.function;
  if (!f || is_error_type(f->type) || f->type->kind != kTyFunction) return nullptr;
  return f->type->base;
}

}  // namespace cc::stmt
