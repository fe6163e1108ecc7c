#include "toolchain/asm/fe/expression.h"

#include <array>
#include <cstring>
#include <new>

#include "toolchain/asm/fe/operands.h"
#include "toolchain/asm/fe/symbols.h"
#include "toolchain/asm/heap.h"

namespace qasm::fe {

namespace {

// Outside the run, and given back whole when a run starts: expressions outlive
// every phase, an item list holds no run to ask (a pointer in each would
// give back much of the 40 bytes a line the pool saves, allocate_items
// says how), and tests make them without a run. Constant-initialised, so
// that it is there before any other object's set-up asks for items, and
// no call pays for a first-use test.
constinit ByteArena g_item_pool;
ByteArena& item_pool() { return g_item_pool; }

// Recycled room by item count, each piece holding the next in its first
// item; counts above kSpareCounts are not kept. Beside the pool for the
// same reason; it took the heavy benchmark mix from 305 to 291 bytes a
// line.
constexpr size_t kSpareCounts = 16;
std::array<PostfixItem*, kSpareCounts + 1> g_spare_items{};

}  // namespace

uint32_t SymbolRef::number_of(const SymbolEntry* entry) {
  uint32_t& n = entry->item_number.n;
  if (n == 0) {
    if (g_symbol_refs.empty()) g_symbol_refs.push_back(nullptr);
    n = static_cast<uint32_t>(g_symbol_refs.size());
    g_symbol_refs.push_back(const_cast<SymbolEntry*>(entry));
  }
  return n;
}

void start_item_pool() {
  g_item_pool.release();
  g_spare_items.fill(nullptr);
  g_symbol_refs = std::vector<SymbolEntry*>();
  g_qualifier_refs = std::vector<OperandElement*>();
}

bool release_items(const PostfixItem* from, size_t count) {
  const auto* end = reinterpret_cast<const uint8_t*>(from + count);
  return item_pool().give_back(end, count * sizeof(PostfixItem));
}

void recycle_items(PostfixItem* from, size_t count) {
  if (!from || count == 0 || count > kSpareCounts) return;
  std::memcpy(static_cast<void*>(from), &g_spare_items[count], sizeof(PostfixItem*));
  g_spare_items[count] = from;
}

PostfixItem* allocate_items(size_t count) {
  ByteArena& pool = item_pool();
  if (count == 0) return nullptr;
  if (count <= kSpareCounts && g_spare_items[count]) {
    PostfixItem* room = g_spare_items[count];
    std::memcpy(&g_spare_items[count], static_cast<const void*>(room), sizeof(PostfixItem*));
    return room;
  }
  static_assert(alignof(PostfixItem) <= alignof(std::max_align_t) && sizeof(PostfixItem) % alignof(PostfixItem) == 0,
                "whole items keep the pool's blocks aligned");
  return static_cast<PostfixItem*>(static_cast<void*>(pool.allocate(count * sizeof(PostfixItem))));
}

namespace {

struct CodeMessage {
  int code;
  Msg message;
};

inline constexpr std::array<CodeMessage, 15> kCodeMessages{{
    {kExprTooComplex, Msg::kExprTooComplex},
    {kExprMissing, Msg::kExprMissing},
    {kExprDivZero, Msg::kDivisionByZero},
    {kExprEmptyParens, Msg::kEmptyParentheses},
    {kExprUnbalanced, Msg::kUnbalancedParentheses},
    {kExprSyntax, Msg::kExprSyntax},
    {kExprSizeofOperand, Msg::kSizeofOperand},
    {kExprCode8, Msg::kSizeofNotSection},
    {kExprRegister, Msg::kRegisterInExpression},
    {kExprCode10, Msg::kRegListInExpression},
    {kExprSizeofHere, Msg::kSizeofHere},
    {kExprCode12, Msg::kBitOperatorOperand},
    {kExprCode13, Msg::kPageOperand},
    {kExprCode14, Msg::kBnksecOperand},
    {kExprSizeSuffix, Msg::kUnknownSizeQualifier},
}};
static_assert([] {
  for (size_t i = 0; i < kCodeMessages.size(); ++i)
    if (kCodeMessages[i].code != -static_cast<int>(i) - 1) return false;
  return true;
}(), "codes run from -1 down without gaps");

struct OperatorText {
  int op_class;
  const char* text;
};

// The texts that messages show for an operator. SIZEOF is spelt in lower
// case there, the other operator words as they are reserved.
inline constexpr std::array<OperatorText, 35> kOperatorTexts{{
    // prefix operators and signs
    {kOpNot, "!"},
    {kOpCompl, "~"},
    {kOpPlus, "+"},
    {kOpMinus, "-"},
    // operator words
    {kOpSizeofW, "sizeof"},
    {kOpBitadrW, "BITADR"},
    {kOpBitposW, "BITPOS"},
    {kOpPageW, "PAGE"},
    {kOpBnksecW, "BNKSEC"},
    {kOpBnksymW, "BNKSYM"},
    // binary operators
    {kOpMul, "*"},
    {kOpDiv, "/"},
    {kOpMod, "%"},
    {kOpAdd, "+"},
    {kOpSub, "-"},
    {kOpDot, "."},
    {kOpShl, "<<"},
    {kOpShr, ">>"},
    {kOpLt, "<"},
    {kOpLe, "<="},
    {kOpGt, ">"},
    {kOpGe, ">="},
    {kOpEq, "=="},
    {kOpNe, "!="},
    {kOpAnd, "&"},
    {kOpXor, "^"},
    {kOpOr, "|"},
    {kOpLogAnd, "&&"},
    {kOpLogOr, "||"},
    // parentheses and the location word
    {kOpOpen, "("},
    {kOpClose, ")"},
    {kOpLocation, "$"},
    // the two forms of ":"
    {kOpBitOffset, ":"},
    {kOpBitNumber, ":"},
    {kOpEnd, ""},
}};

}  // namespace

Msg expr_message(int code) {
  if (code >= 0 || code < -static_cast<int>(kCodeMessages.size())) return Msg{};
  return kCodeMessages[static_cast<size_t>(-code - 1)].message;
}

const char* operator_name(int op_class) {
  for (const OperatorText& row : kOperatorTexts)
    if (row.op_class == op_class) return row.text;
  return "";
}

}  // namespace qasm::fe
