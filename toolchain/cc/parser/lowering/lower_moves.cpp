// Moves between operands with the conversion their kinds need, loads into
// registers, and the temporaries that receive values.
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/parser/lowering/lower_support.h"
#include "toolchain/cc/parser/expressions/lvalues.h"
#include "toolchain/cc/parser/type_sizes.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {
namespace lowx {
namespace {

// One entry of the move table: one operation, or a load into a new
// temporary (`load`) followed by the operation that writes the target.
struct MoveEntry {
  // When nonzero, the operation that first brings the source into a fresh temporary, which then
  // replaces it as the source of the write.
  uint16_t load;   // 0: the source is written as it is
  uint16_t write;  // 0: no move to such a target
};

// Indexed by the class of the source, then of the target.
constexpr MoveEntry kMoves[4][4] = {
    /* register */ {{0, kOpMove}, {0, kOpBstore}, {0, kOpStore}, {0, 0}},
    /* bit-field */ {{0, kOpBload}, {kOpBload, kOpBstore}, {kOpBload, kOpStore}, {0, 0}},
    /* memory */ {{0, kOpLoad}, {kOpLoad, kOpBstore}, {kOpLoad, kOpStore}, {0, 0}},
    /* constant */ {{0, kOpMove}, {0, kOpBstore}, {0, kOpStore}, {0, 0}},
};

// Internal error codes of the expression lowering.
constexpr uint32_t kErrConstantTarget = 0x126001;

// Both kinds must be numeric, and the 8-byte integer kinds are shut out on either side. A 4-byte
// integer constant moved to a real kind is folded, while an 8-byte one goes through an emitted
// conversion.
bool convertible_constant(unsigned from, unsigned to) {
  const auto numeric = [](unsigned k) { return (k >= kDkI1 && k <= kDkU4 && k != kDkI8) || dk_is_real(k); };
  return numeric(from) && numeric(to) && to != kDkU8 && from != kDkU8;
}

}  // namespace

// The result indexes the rows and columns of kMoves, so the enumerators must keep the order
// register, bit-field, memory, constant. Null and every record that is neither a constant nor a
// memory reference count as a register.
OperandClass operand_class(const IrRecord* r) {
  if (!r) return kClassRegister;
  if (r->kind == kKindCnt) return kClassConstant;
  if (is_memref(r)) return (reinterpret_cast<const MemRefRec*>(r)->marks & kRefBitField) ? kClassBitField : kClassMemory;
  return kClassRegister;
}

unsigned repr_kind(const TypeRec* type) {
  if (!type) return kDkNone;
  if (type->kind == kTyStruct || type->kind == kTyClass) return kDkStruct;
  if (type->kind == kTyUnion) return kDkUnion;
  return type->ir_kind;
}

bool is_block(const TypeRec* t) {
  return t && (t->kind == kTyStruct || t->kind == kTyUnion || t->kind == kTyClass);
}

bool points_to_function(const TypeRec* t) { return is_pointer(t) && t->base && t->base->kind == kTyFunction; }

// Zero stands for "no size": a null, function or void type, or one for which size_of yields no
// constant.
uint32_t type_size(FrontRun& run, const TypeRec* type) {
  if (!type || type->kind == kTyFunction || type->kind == kTyVoid) return 0;
  const CntRec* c = size_of(run, type, nullptr, 0, 0);
  return c ? static_cast<uint32_t>(const_int_value(c)) : 0;
}

uint8_t type_align(FrontRun& run, const TypeRec* type) {
  const long a = type ? alignment_of(run, type) : 1;
  return a > 0 ? static_cast<uint8_t>(a) : 1;
}

// Only sets marks and never clears them. A function address carries both marks, and records of
// other kinds are left alone.
void mark_address(IrRecord* r, bool function_address) {
  if (!r) return;
  if (r->kind == kKindStd) {
    auto* s = reinterpret_cast<StdRec*>(r);
    s->flags |= kStdAddress | (function_address ? kStdFunctionAddress : 0);
  } else if (is_memref(r)) {
    as_memref(r)->access |= kAccessAddress | (function_address ? kAccessFunctionAddress : 0);
  }
}

bool holds_address(const IrRecord* r) {
  if (!r) return false;
  if (r->kind == kKindStd) return reinterpret_cast<const StdRec*>(r)->flags & kStdAddress;
  if (is_memref(r)) return reinterpret_cast<const MemRefRec*>(r)->access & kAccessAddress;
  return false;
}

// Records in the kKindPud to kKindLbd range count without any mark, although holds_address says
// false for them. Callers that want either sort of address must ask both.
bool holds_function_address(const IrRecord* r) {
  if (!r) return false;
  if (r->kind >= kKindPud && r->kind <= kKindLbd) return true;
  if (r->kind == kKindStd) return reinterpret_cast<const StdRec*>(r)->flags & kStdFunctionAddress;
  if (is_memref(r)) return reinterpret_cast<const MemRefRec*>(r)->access & kAccessFunctionAddress;
  return false;
}

// The address marks come from the type here, whereas load_value copies them from the operand.
StdRec* temp_for(FrontRun& run, unsigned data_kind, const TypeRec* type) {
  StdRec* t = new_temp(run, data_kind);
  if (is_pointer(type)) mark_address(&t->h, points_to_function(type));
  return t;
}

IrRecord* convert_value(FrontRun& run, IrRecord* value, unsigned want) {
  if (value->kind == kKindCnt && convertible_constant(value->data_kind, want))
    return &convert_const(run.ir, want, reinterpret_cast<const CntRec*>(value))->h;
  // The source in a register, then converted into a temporary of the
  // wanted kind.
  if (value->kind == kKindCnt || is_memref(value)) value = load_value(run, value);
  const bool address = holds_address(value) || holds_function_address(value);
  StdRec* c = new_temp(run, want);
  if (address) mark_address(&c->h, holds_function_address(value));
  // The operation carries the source's kind, and the wanted kind travels separately in its extra
  // operand.
  GenRec* g = emit(run, address ? kOpPconv : kOpConv, value->data_kind, {&c->h, value});
  g->extra = &var_by_id(run.ir, want)->h;
  if (address && holds_function_address(value)) g->fbyte |= kGenCodeAddressConv;
  return &c->h;
}

}  // namespace lowx

using namespace lowx;

StdRec* new_temp(FrontRun& run, unsigned data_kind) {
  return reinterpret_cast<StdRec*>(ir_new_record(run.ir, kKindStd, static_cast<uint8_t>(data_kind), sizeof(StdRec)));
}

// Registers and constants come back as the same record. lower_increment relies on this: getting
// its target back tells it that the old value still has to be saved.
IrRecord* load_value(FrontRun& run, IrRecord* operand) {
  if (!is_memref(operand)) return operand;
  const auto* m = as_memref(operand);
  StdRec* t = new_temp(run, m->h.data_kind);
  if (m->access & kAccessAddress) mark_address(&t->h, m->access & kAccessFunctionAddress);
  emit(run, (m->marks & kRefBitField) ? kOpBload : kOpLoad, m->h.data_kind, {&t->h, operand});
  return &t->h;
}

// With no source nothing is emitted and the target comes back as given, even when null. With no
// target a temporary of the source's kind receives the value.
IrRecord* move_converted(FrontRun& run, IrRecord* target, IrRecord* source, bool assign) {
  if (!source) return target;
  if (!target) {
    StdRec* t = new_temp(run, source->data_kind);
    if (holds_address(source)) mark_address(&t->h, holds_function_address(source));
    target = &t->h;
  }
  const OperandClass to = operand_class(target);
  if (to == kClassConstant) ir_internal_error(run.ir, kErrConstantTarget);
  IrRecord* value = source;
  const unsigned want = target->data_kind;
  bool converted = false;
  // A kind of kDkNone on either side means the value is written unconverted.
  if (value->data_kind != want && want != kDkNone && value->data_kind != kDkNone) {
    if (value->kind == kKindCnt && convertible_constant(value->data_kind, want)) {
      value = &convert_const(run.ir, want, reinterpret_cast<const CntRec*>(value))->h;
    } else {
      value = convert_value(run, value, want);
      converted = true;
    }
  }
  // The class is taken after conversion, so a converted memory source is already a register and is
  // not loaded twice. For equal kinds, memory to bit-field picks kMoves[2][1]: kOpLoad into a
  // temporary, then kOpBstore.
  const MoveEntry& e = kMoves[operand_class(value)][to];
  if (e.load) {
    StdRec* t = new_temp(run, value->data_kind);
    if (holds_address(value)) mark_address(&t->h, holds_function_address(value));
    emit(run, e.load, value->data_kind, {&t->h, value});
    value = &t->h;
  }
  emit(run, e.write, want ? want : value->data_kind, {target, value});
  // When the caller is not assigning, an emitted conversion's temporary is handed back, which
  // spares reading the target again. A folded constant leaves converted false and so returns the
  // target.
  if (!assign && converted) return value;
  return target;
}

}  // namespace cc
