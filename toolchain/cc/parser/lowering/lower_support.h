// What the expression lowering's files share: operand queries, the
// temporaries' marks, memory and bit-field references, and the lowerings
// that live in files of their own.
#pragma once

#include <cstdint>

#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/parser/lowering/lowering.h"
#include "toolchain/cc/parser/expressions/trees.h"
#include "toolchain/cc/parser/declarations/types.h"

namespace cc {

struct FrontRun;

namespace lowx {

// Operation codes the expression lowering makes.
enum OpCode : uint16_t {
  kOpLoad = 1, kOpStore = 2, kOpAddr = 5, kOpAddrb = 7, kOpMove = 8, kOpAdd = 9, kOpSub = 10, kOpMult = 11,
  kOpDiv = 12, kOpMod = 13, kOpShftll = 32, kOpShftrl = 33, kOpShftra = 36, kOpConv = 43, kOpPconv = 47,
  kOpAnd = 48, kOpOr = 49, kOpExor = 50, kOpNot = 51, kOpEq = 58, kOpCmove = 64, kOpBload = 72, kOpBstore = 73,
  kOpCallpe = 96, kOpGoto = 152, kOpSidCode = 176, kOpUmin = 218,
};

// The variadic-callee bit of an argument list, and the call operation's
// mark (second flag word) of a callee whose return type is __interrupt.
inline constexpr uint8_t kAadVariadic = 0x04;
inline constexpr uint32_t kCallInterrupt = 0x01;

// The operand classes of the move table.
enum OperandClass : uint8_t { kClassRegister, kClassBitField, kClassMemory, kClassConstant };

inline TreeNode* kid(const TreeNode* n) { return static_cast<TreeNode*>(n->first); }
inline SymbolRec* sym_of(const TreeNode* n) { return static_cast<SymbolRec*>(n->first); }

inline bool is_memref(const IrRecord* r) {
  return r && (r->kind == kKindBxd || r->kind == kKindAxd || r->kind == kKindExd);
}
inline MemRefRec* as_memref(IrRecord* r) { return reinterpret_cast<MemRefRec*>(r); }
OperandClass operand_class(const IrRecord* r);

// The machine kind a value of the type is held in.
unsigned repr_kind(const TypeRec* type);
inline bool is_pointer(const TypeRec* t) { return t && t->kind == kTyPointer; }
bool is_block(const TypeRec* t);  // struct or union
bool points_to_function(const TypeRec* t);
// Size in bytes of an object of the type; 0 when it has none.
uint32_t type_size(FrontRun& run, const TypeRec* type);
uint8_t type_align(FrontRun& run, const TypeRec* type);

// A temporary of the kind, marked as holding an address when the type is
// a pointer (and a function's address when it points to one).
StdRec* temp_for(FrontRun& run, unsigned data_kind, const TypeRec* type);
void mark_address(IrRecord* r, bool function_address);
bool holds_address(const IrRecord* r);
bool holds_function_address(const IrRecord* r);
// The value converted into a temporary of the kind (`conv`, or `pconv`
// for an address); a constant is converted at once.
IrRecord* convert_value(FrontRun& run, IrRecord* value, unsigned want);

// The operand of a declared object or function.
IrRecord* object_operand(FrontRun& run, SymbolRec* sym);
// A symbol's object lives in memory (static storage, address taken,
// volatile or an aggregate) rather than in a register-like variable.
bool in_memory(const SymbolRec* sym);
// The data object of a string literal.
IrRecord* string_object(FrontRun& run, TreeNode* node);
// A temporary data object of the type (for copies passed through memory
// and aggregate results).
VarRec* object_temp(FrontRun& run, TypeRec* type);
// A reusable aggregate temporary of the type from the function's list.
IrRecord* aggregate_temp(FrontRun& run, TypeRec* type);

// Memory references: a direct one on a variable, one through the address
// an expression computes (none when the node is no address form, unless
// forced), and a bit-field's.
MemRefRec* direct_reference(FrontRun& run, IrRecord* base, const TreeNode* node, const TypeRec* type);
MemRefRec* memory_reference(FrontRun& run, TreeNode* address, const TreeNode* node, const TypeRec* type,
                            bool force);
MemRefRec* bit_field_reference(FrontRun& run, TreeNode* node);
// The 2-byte-or-wider kind a bit-field is accessed with, for the byte
// that holds its last bit.
unsigned bit_field_kind(bool is_unsigned, unsigned bit_offset, unsigned width);
// Copies a reference so that two uses never share one record.
MemRefRec* reference_copy(FrontRun& run, const MemRefRec* m);

// The lowerings of their own files.
IrRecord* lower_increment(FrontRun& run, TreeNode* node, int mode);
IrRecord* lower_assignment(FrontRun& run, TreeNode* node);
IrRecord* lower_compound(FrontRun& run, TreeNode* node);
IrRecord* lower_aggregate_init(FrontRun& run, TreeNode* node);
// The deferred statements of the current statement, lowered and emptied.
void lower_deferred(FrontRun& run);
// The operation code of an arithmetic node kind (binary operators,
// increments and compound assignments); 0 for none.
uint16_t operation_of(unsigned node_kind);
// A source-information record of the statement (sid with an sib).
void line_record(FrontRun& run, const TreeNode* node, uint8_t subtype);

}  // namespace lowx
}  // namespace cc
