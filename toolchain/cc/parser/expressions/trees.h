// Syntax-tree nodes: one layout for expressions and statements, the kind
// table that sizes them, the shared error node and the tree dumps.
#pragma once

#include <cstdint>
#include <cstdio>

#include "toolchain/cc/common/opt.h"
#include "toolchain/cc/parser/declarations/scopes.h"

namespace cc {

struct TreeKindRow {
  uint8_t kind;
  const char* name;
  uint8_t cls;  // 1 assigning, 2 statement, 3 internal, 4 call-like, 5 label-like, 6 marker, 7 value
  uint8_t extra;
  const char* operands;  // one letter per operand
  uint8_t fold;          // the operator of fold_const, 0 for none
};

// clang-format off
inline constexpr TreeKindRow kTreeKinds[] = {
    {0, "none", 3, 3, "-", 0},
    {1, "anyop", 3, 0, "-", 0},
    {2, "nop", 3, 0, "-", 0},
    {3, "symbol", 7, 0, "d", 0},
    {4, "undecl", 7, 3, "n", 0},
    {5, "function", 7, 0, "d", 0},
    {6, "array", 7, 0, "d", 0},
    {7, "integer-constant", 7, 0, "c", 0},
    {8, "string-constant", 7, 0, "S", 0},
    {9, "=", 1, 3, "eec", 0},
    {10, "<<=", 1, 0, "ee", 0},
    {11, ">>=", 1, 0, "ee", 0},
    {12, "^=", 1, 0, "ee", 0},
    {13, "|=", 1, 0, "ee", 0},
    {14, "*=", 1, 0, "ee", 0},
    {15, "/=", 1, 0, "ee", 0},
    {16, "%=", 1, 0, "ee", 0},
    {17, "&=", 1, 0, "ee", 0},
    {18, "+=", 1, 0, "ee", 0},
    {19, "-=", 1, 0, "ee", 0},
    {20, "||", 3, 0, "ee", 0},
    {21, "&&", 3, 0, "ee", 0},
    {22, "==", 7, 0, "ee", 14},
    {23, "!=", 7, 0, "ee", 15},
    {24, "<", 7, 0, "ee", 16},
    {25, "<=", 7, 0, "ee", 17},
    {26, ">", 7, 0, "ee", 18},
    {27, ">=", 7, 0, "ee", 19},
    {28, "<<", 7, 0, "ee", 22},
    {29, ">>", 7, 0, "ee", 0},
    {30, "/", 7, 0, "ee", 8},
    {31, "%", 7, 0, "ee", 9},
    {32, "binary*", 7, 0, "ee", 7},
    {33, "|", 7, 0, "ee", 11},
    {34, "^", 7, 0, "ee", 13},
    {35, "binary&", 7, 0, "ee", 12},
    {36, "binary+", 7, 0, "ee", 5},
    {37, "binary-", 7, 0, "ee", 6},
    {38, "prefixed++", 1, 0, "ee", 0},
    {39, "prefixed--", 1, 0, "ee", 0},
    {40, "postfixed++", 1, 0, "ee", 0},
    {41, "postfixed--", 1, 0, "ee", 0},
    {42, "sizeof", 7, 0, "e", 0},
    {43, "unary&", 7, 0, "e", 0},
    {44, "unary*", 7, 0, "e", 0},
    {45, "unary+", 7, 0, "e", 1},
    {46, "unary-", 7, 0, "e", 2},
    {47, "~", 7, 0, "e", 4},
    {48, "!", 7, 0, "ee", 0},
    {49, "[]", 7, 0, "ee", 0},
    {50, "()", 4, 3, "eec", 0},
    {51, ".", 7, 0, "ed", 0},
    {52, "->", 7, 0, "ed", 0},
    {53, ",", 2, 0, "ee", 0},
    {54, "?:", 2, 3, "ee", 0},
    {55, ":", 2, 0, "ee", 0},
    {56, "arg", 2, 3, "eec", 0},
    {57, "enb", 7, 0, "ee", 0},
    {58, "deb", 7, 0, "e", 0},
    {59, "cond", 3, 0, "ee", 0},
    {60, "new", 4, 0, "ee", 0},
    {61, "delete", 4, 0, "ee", 0},
    {62, "initializer", 2, 3, "ee", 0},
    {63, "delcaration", 6, 3, "di", 0},
    {64, "opdeleted", 2, 0, "-", 0},
    {65, "ident", 2, 4, "ne", 0},
    {66, "parameter", 3, 4, "d#e", 0},
    {67, "ellipsis", 3, 4, "d", 0},
    {68, "error", 2, 3, "-", 0},
    {69, "line", 6, 3, "-", 0},
    {70, "init", 3, 3, "di", 0},
    {71, "variables", 6, 3, "d", 0},
    {72, "reg", 3, 0, "-", 0},
    {73, "lhs", 3, 0, "e", 0},
    {74, "alignof", 7, 0, "-", 0},
    {75, "floating-constant", 7, 0, "c", 0},
    {76, "initial-brace", 3, 0, "ee", 0},
    {77, "address-const", 7, 0, "ee", 0},
    {78, "bitfield", 7, 0, "ed", 0},
    {79, "scale", 7, 0, "c", 0},
    {80, "stmt", 2, 3, "e", 0},
    {81, "label", 5, 3, "d", 0},
    {82, "case", 5, 4, "e##", 0},
    {83, "default", 5, 4, "--#", 0},
    {84, "if", 2, 3, "e", 0},
    {85, "switch", 2, 6, "e##", 0},
    {86, "while", 2, 3, "fe", 0},
    {87, "dowhile", 2, 3, "fe", 0},
    {88, "for", 2, 3, "f", 0},
    {89, "goto", 2, 3, "d", 0},
    {90, "return", 2, 4, "e-c", 0},
    {91, "asm-stmt", 2, 3, "ee", 0},
    {92, "reg-stmt", 2, 3, "r", 0},
    {93, "comment", 6, 3, "e#", 0},
    {94, "blockbegin", 6, 3, "-", 0},
    {95, "blockend", 6, 3, "-", 0},
    {96, "functionbegin", 6, 3, "-", 0},
    {97, "functionend", 6, 3, "e", 0},
    {98, "terminate", 6, 3, "-", 0},
    {99, "loopbegin", 6, 3, "-", 0},
    {100, "loopend", 6, 3, "-", 0},
    {101, "pragma", 6, 3, "-", 0},
    {102, "end", 5, 3, "-", 0},
    {103, "else", 5, 3, "-", 0},
    {104, "funcdef", 6, 3, "d", 0},
    {105, "do", 5, 3, "b", 0},
    {106, "endite", 5, 3, "-", 0},
    {107, "endsw", 6, 3, "-", 0},
    {108, "aggr=", 1, 3, "eec", 0},
    {109, "aggrdata", 3, 3, "i-", 0},
    {110, "stringdata", 3, 0, "c", 0},
    {111, ">>", 7, 0, "ee", 21},
    {112, ">>", 7, 0, "ee", 23},
    {113, "asmload", 3, 3, "ece", 0},
    {114, "asmaddr", 3, 3, "ece", 0},
    {115, "asmstore", 3, 3, "ece", 0},
    {116, "inc1", 6, 3, "-", 0},
    {117, "inc2", 6, 3, "-", 0},
    {118, "lexblk", 6, 3, "-", 0},
    {119, "lexblkend", 6, 3, "-", 0},
    {120, "builtarg", 3, 4, "e##", 0},
    {121, "xbreak", 2, 3, "x", 0},
    {122, "switchbreak", 2, 3, "x", 0},
    {123, "xcontinue", 2, 3, "x", 0},
    {124, "breaklabel", 5, 3, "-", 0},
    {125, "continuelabel", 5, 3, "#e", 0},
    {126, "evalleft", 3, 0, "e#", 0},
    {127, "evalright", 3, 0, "#e", 0},
    {128, "forceload", 3, 0, "e", 0},
    {129, "(typeconv)", 3, 3, "e", 0},
    {130, "truncate", 3, 0, "e", 0},
    {131, "zero-extend", 3, 0, "e", 0},
    {132, "signed-extend", 3, 0, "e", 0},
    {133, "ftoi", 3, 0, "e", 0},
    {134, "itof", 3, 0, "e", 0},
    {135, "ftof", 3, 0, "e", 0},
    {136, "signconv", 3, 0, "e", 0},
    {137, "e,", 2, 0, "ee", 0},
    {138, "none", 6, 3, "-", 0},
};
// clang-format on
inline constexpr size_t kTreeKindCount = sizeof kTreeKinds / sizeof kTreeKinds[0];
static_assert(kTreeKindCount == 139);
constexpr bool tree_kinds_in_order() {
  for (size_t i = 0; i < kTreeKindCount; ++i)
    if (kTreeKinds[i].kind != i) return false;
  return true;
}
static_assert(tree_kinds_in_order());

enum TreeKind : uint8_t {
  kNodeNone = 0, kNodeNop = 2, kNodeSymbol = 3, kNodeIntConst = 7, kNodeStringConst = 8, kNodeUnaryStar = 44, kNodeCond = 59, kNodeDeclaration = 63,
  kNodeOrOr = 20, kNodeAndAnd = 21, kNodeEq = 22, kNodeNe = 23, kNodeLt = 24, kNodeLe = 25, kNodeGt = 26, kNodeGe = 27,
  kNodeIdent = 65, kNodeParameter = 66, kNodeEllipsis = 67, kNodeError = 68, kNodeLine = 69, kNodeInit = 70, kNodeVariables = 71, kNodeStmt = 80, kNodeCase = 82, kNodeSwitch = 85,
  kNodeWhile = 86, kNodeDoWhile = 87, kNodeFor = 88, kNodeForceLoad = 128,
};

// Classes of the kind table.
inline constexpr uint8_t kClassAssigning = 1, kClassStatement = 2, kClassInternal = 3, kClassCallLike = 4,
                         kClassLabelLike = 5, kClassMarker = 6, kClassValue = 7;

inline constexpr uint8_t kFlagX = 0x02, kFlagA = 0x04, kFlagS = 0x08, kFlagU = 0x10, kFlagC = 0x20, kFlagF = 0x01;
inline constexpr uint8_t kFlag2I = 0x01, kFlag2G = 0x02, kFlag2R = 0x08;

// The head of seven words; extra(kind) words follow it.
struct TreeNode {
  TreeNode* second;
  uint8_t rec_tag;  // 181
  void* first;
  uint8_t node_kind;
  uint8_t nflags;
  uint8_t nflags2;
  uint32_t aux;
  TypeRec* type;
  TreeNode* next;
  uintptr_t* extra() { return reinterpret_cast<uintptr_t*>(this + 1); }
  const uintptr_t* extra() const { return reinterpret_cast<const uintptr_t*>(this + 1); }
  void* third() const { return reinterpret_cast<void*>(extra()[2]); }
  void set_third(const void* p) { extra()[2] = reinterpret_cast<uintptr_t>(p); }
};

// A statement's position lives in its first two extra words: the source
// file's name and the line.
inline const char* stmt_file(const TreeNode* n) { return reinterpret_cast<const char*>(n->extra()[0]); }
inline long stmt_line(const TreeNode* n) { return static_cast<long>(n->extra()[1]); }
void stmt_set_position(TreeNode* n, const char* file, long line);

// One initializer item; the list hangs on the object's symbol.
struct InitItem {
  InitItem* next;
  uint8_t rec_tag;  // 50
  CntRec* count;    // repeat count, or the byte count of a zero fill
  void* value;      // a node while the list is built, then the IR record
};
inline constexpr uint8_t kTagInitItem = 50;

// The statements of the function being defined, in source order.
struct StmtList {
  TreeNode* first = nullptr;
  TreeNode* last = nullptr;
  bool in_function = false;
  bool reachable = true;
};

// Statements met outside a function definition go to the file level.
using FileLevelHandler = void (*)(void* context, TreeNode* node);

struct TreeState {
  Pools* pools = nullptr;
  const IrState* ir = nullptr;
  TreeNode* error = nullptr;  // the one error node
  TreeNode* nop = nullptr;    // the one empty expression
  bool no_addresses = false;  // the letter switch c
  bool dump_statements = false;  // d: each function's statement list once its body compiled
  bool dump_lowering = false;    // 4: each statement's tree before it is lowered
  bool keep_unused_loads = false;
  bool restrict_option = false;  // the restrict language option shows restrict in type dumps  // optimisation letter v: no forceload around a top-level unary*
  StmtList stmts;
  FileLevelHandler file_level = nullptr;
  void* file_level_context = nullptr;
};

void trees_init(TreeState& ts, Pools& pools, const IrState& ir);
// The letter switches c, d and 4 of -zfe= and the optimisation letter v.
void trees_apply_switches(TreeState& ts, const FeSwitches& sw);
size_t node_size(unsigned kind);
TreeNode* node_alloc(TreeState& ts, unsigned kind);
TreeNode* node_alloc_perm(TreeState& ts, unsigned kind);
TreeNode* node_copy(TreeState& ts, const TreeNode* node);
TreeNode* node_copy_perm(TreeState& ts, const TreeNode* node);
TreeNode* node_make(TreeState& ts, unsigned kind, TypeRec* type, void* first, TreeNode* second);
inline TreeNode* node_make1(TreeState& ts, unsigned kind, TypeRec* type, void* first) {
  return node_make(ts, kind, type, first, nullptr);
}

// The loop record of while, dowhile and for: ten words and no kind, the
// condition wrapped in a cond node (always made, so that for(;;) shows it).
TreeNode* loop_make(TreeState& ts, TreeNode* init, TreeNode* condition, TreeNode* increment);
// The statement node of an expression statement: a top-level unary* is
// loaded although its value goes unused, unless letter v says otherwise.
TreeNode* expr_stmt_make(TreeState& ts, TreeNode* expression);

void stmt_function_begin(TreeState& ts);
void stmt_append(TreeState& ts, TreeNode* node);
TreeNode* stmt_first(const TreeState& ts);
// At the closing brace: the d dump of a body that compiled without error,
// then the list is handed to the lowering and forgotten here.
TreeNode* stmt_function_end(TreeState& ts, std::FILE* out, bool had_errors);
// The same in two steps, for a body that the analysis walk sees between
// the end of its list and its dump.
TreeNode* stmt_function_take(TreeState& ts);
void stmt_function_dump(const TreeState& ts, std::FILE* out, const TreeNode* first, bool had_errors);
// The 4 dump of one statement just before it is lowered.
void stmt_before_lowering(const TreeState& ts, std::FILE* out, const TreeNode* node);

void tree_dump(const TreeState& ts, std::FILE* out, const TreeNode* node, int depth);
void init_dump(const TreeState& ts, std::FILE* out, const InitItem* list);
void stmt_list_dump(const TreeState& ts, std::FILE* out, const TreeNode* first);
void type_dump(const TreeState& ts, std::FILE* out, const TypeRec* type);
void decl_dump(const TreeState& ts, std::FILE* out, const SymbolRec* sym, bool full);
void const_dump(const TreeState& ts, std::FILE* out, const CntRec* c);

}  // namespace cc
