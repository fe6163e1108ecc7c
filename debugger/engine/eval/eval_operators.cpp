// The evaluator's operators: their operands read when a value is needed,
// pointers and arrays scaled by their element size, members found in
// their structure's body, casts by a type list.
#include <cmath>
#include <cstring>
#include <vector>
#include <strings.h>

#include "debugger/engine/addresses.h"
#include "debugger/engine/debug_info/model.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/eval/eval_internal.h"
#include "debugger/engine/registers/register_cache.h"
#include "debugger/engine/callstack/call_stack.h"
#include "debugger/engine/symbols/class_members.h"
#include "debugger/engine/symbols/module_queries.h"
#include "debugger/engine/values/typed_values.h"

namespace eval {
namespace {

// The general registers' home in RAM: the bank at 0x180 + RP x 16.
struct RegisterHome {
  // The register's number, as reg_read and the symbol information use it.
  uint32_t id;
  // Bytes from the start of the current bank.
  uint32_t offset;
};
// Several numbers may share an offset, as 0x2429, 0x0029 and 0x2829 do at 8; the numbers
// themselves occur once each, so the order of the rows doesn't matter.
inline constexpr RegisterHome kRegisterHomes[] = {
    {0x2027, 0},  {0x2127, 2},  {0x2228, 4},  {0x2328, 6},  {0x2429, 8},  {0x2529, 10}, {0x262A, 12}, {0x272A, 14},
    {0x0027, 0},  {0x0028, 4},  {0x0029, 8},  {0x002A, 12}, {0x2829, 8},  {0x2929, 9},  {0x2A29, 10}, {0x2B29, 11},
    {0x2C2A, 12}, {0x2D2A, 13}, {0x2E2A, 14}, {0x2F2A, 15},
};
inline constexpr uint32_t kRegRp = 0x2805;
inline constexpr uint32_t kBankBase = 0x180, kBankBytes = 16;

// The memory address of a register that lives in RAM; false for others.
bool reg_special_addr(uint32_t id, uint32_t* out) {
  for (const RegisterHome& h : kRegisterHomes)
    if (h.id == id) {
      // The bank moves with RP, so it is read at each lookup. With RP = 3 the bank starts at
      // 0x1B0, and offset 12 gives 0x1BC. A failed read also answers false, with out untouched.
      uint32_t rp = 0;
      if (reg_read(kRegRp, &rp)) return false;
      *out = kBankBase + rp * kBankBytes + h.offset;
      return true;
    }
  return false;
}

int operand_error() { return err_push(kErrOperand); }

// The stack must not be empty; the handlers call need before they pop.
OperandPtr pop(std::vector<OperandPtr>& stack) {
  OperandPtr o = std::move(stack.back());
  stack.pop_back();
  return o;
}

int need(std::vector<OperandPtr>& stack, size_t n) {
  return stack.size() < n ? err_push(kErrMissingOperand) : 0;
}

// The gate for operands used as values: type lists, type names and bare member names have none.
// Everything else is read through load if it still has an address.
int value_of(Operand& o) {
  if (o.kind == kTypeList || o.names_type || o.member_name) return operand_error();
  return load(o);
}

uint64_t bits(const Operand& o) { return static_cast<uint64_t>(value_as_int64(o.value)); }

// A plain integer result.
void set_integer(Operand& o, uint64_t v, uint32_t size, bool is_signed) {
  // The result of arithmetic is no longer a symbol, so pointer_like stops matching and later
  // operators don't scale it. Clearing has_address keeps load from replacing the value with memory
  // contents.
  const int kind = o.kind;
  o.kind = kind == kRegister || kind == kLineAddress ? kConstant : kind == kSymbol ? kConstant : kind;
  o.value = int_value(v, size, is_signed);
  o.is_signed = is_signed ? 1 : 0;
  o.has_address = 0;
  o.value_loaded = 1;
}

OperandPtr integer(uint64_t v, uint32_t size, bool is_signed) {
  auto o = std::make_unique<Operand>();
  o->kind = kConstant;
  o->value = int_value(v, size, is_signed);
  o->is_signed = is_signed ? 1 : 0;
  o->value_loaded = 1;
  return o;
}

// The operand is at a pointer or array step.
bool pointer_like(const Operand& o) {
  // Goes by the type, not by has_address: a loaded pointer or array keeps its kind and position
  // and still counts as one, which scaled addition relies on.
  if (o.kind != kSymbol) return false;
  const dbg_deriv_step* s = operand_step(o, o.position);
  if (!s) return false;
  const uint8_t k = s->bits & kStepKindMask;
  return k == kStepPointer || k == kStepArray;
}

// The size of what a pointer or array operand points at.
int element_size(const Operand& o) {
  const dbg_deriv_step* s = operand_step(o, o.position);
  if (!s) return 1;
  if ((s->bits & kStepKindMask) == kStepArray) {
    int n = type_size_at(o, o.position + 1, 0);
    // The dimensions after the current one make up one element. For 2-byte items in a [3][4]
    // array, the first index moves by 2 x 4 = 8 bytes and the second by 2.
    for (int i = o.dim_index + 1; i < s->dim_count; ++i) n *= s->dims[i];
    return n > 0 ? n : 1;
  }
  const int n = type_size_at(o, o.position + 1, 0);
  // Void has no size and counts as 1, so such pointers move by single bytes. The result is always
  // at least 1 and can be divided by.
  return n > 0 ? n : 1;
}

// One step into a pointer or array: the element's address.
void step_in(Operand& o, uint32_t address) {
  const dbg_deriv_step* s = operand_step(o, o.position);
  // Addresses are kept to 24 bits. The operand again has an address and no value, so memory is
  // read only when a later operator needs it.
  o.address = deb_addr{address & 0xFFFFFF, 0, 0};
  o.has_address = 1;
  o.value_loaded = 0;
  o.kind = kSymbol;
  // An array of several dimensions is a single step: each index uses up one dimension, and only
  // the last one moves on to the next step.
  if (s && (s->bits & kStepKindMask) == kStepArray && o.dim_index + 1 < s->dim_count) {
    ++o.dim_index;
  } else {
    ++o.position;
    o.dim_index = 0;
  }
}

uint32_t result_size(const Operand& a, const Operand& b) {
  // Integer results are 4 bytes wide, or 8 as soon as either side is 8.
  uint32_t n = 4;
  for (const Operand* o : {&a, &b})
    if (o->value.size == 8) n = 8;
  return n;
}

// A synthetic pointer step in front of the position (for "&").
void insert_pointer(Operand& o) {
  // Builds a private copy of the steps, as the chain it starts from may belong to the debug
  // information and be shared. The position stays as it is and now names the new pointer: steps A,
  // B at position 1 become A, pointer, B.
  auto steps = std::make_shared<std::vector<dbg_deriv_step>>();
  const int count = step_count(o);
  steps->reserve(static_cast<size_t>(count) + 1);
  for (int i = 0; i < count; ++i) {
    if (i == o.position) steps->push_back(dbg_deriv_step{kStepPointer | kQualFar, 0, 0, nullptr, nullptr});
    steps->push_back(*operand_step(o, i));
  }
  if (o.position >= count) steps->push_back(dbg_deriv_step{kStepPointer | kQualFar, 0, 0, nullptr, nullptr});
  // The copied steps still point into the old chain, so all links are set anew once the vector has
  // its final size.
  for (size_t i = 0; i + 1 < steps->size(); ++i) (*steps)[i].next = &(*steps)[i + 1];
  steps->back().next = nullptr;
  // Only now may the old steps be released, as operand_step was reading them during the copy.
  o.steps = steps;
  o.info.derivations = steps->data();
  o.info.step_count = static_cast<uint8_t>(steps->size());
  o.dim_index = 0;
}

int cast_to_integer(Operand& o, int size, bool is_unsigned) {
  uint64_t v = 0;
  if (o.value.kind == kValueFloat) {
    long double f = 0;
    char text[64];
    typed_value fv = o.value;
    if (float_to_text(&fv, text, sizeof text)) return err_push(kErrFloatForm);
    f = std::strtold(text, nullptr);
    // The fraction is dropped towards zero, so 2.9 gives 2.
    v = static_cast<uint32_t>(static_cast<int64_t>(std::trunc(f)));
  } else {
    v = bits(o);
  }
  // Size 8 is left out because a shift by 64 bits is undefined. For a signed result the top bit is
  // extended: 200 cast to one signed byte is 0xC8 and becomes -56, while 300 is cut to 44.
  if (size > 0 && size < 8) {
    const uint64_t mask = (uint64_t{1} << (8 * size)) - 1;
    v &= mask;
    if (!is_unsigned && (v >> (8 * size - 1)) & 1) v |= ~mask;
  }
  set_integer(o, v, static_cast<uint32_t>(size > 0 ? size : 4), !is_unsigned);
  return 0;
}

int cast_to_float(Operand& o, int code) {
  // An integer becomes a float by way of its decimal text; value_convert then brings it to the
  // wanted float code. A value that is a float already needs only that second step.
  if (o.value.kind != kValueFloat) {
    char text[32];
    std::snprintf(text, sizeof text, "%ld", static_cast<long>(static_cast<int32_t>(o.value.value.low)));
    typed_value f{};
    if (int r = float_from_text(1, text, "", &f); r && r != static_cast<int>(kNoticeUnderflow)) err_push(static_cast<uint32_t>(r));
    o.value = f;
  }
  if (int r = value_convert(&o.value, code); r) err_push(static_cast<uint32_t>(r));
  o.kind = kConstant;
  o.has_address = 0;
  o.value_loaded = 1;
  o.is_signed = 1;
  return 0;
}

}  // namespace

int step_count(const Operand& o) { return o.info.step_count; }

const dbg_deriv_step* operand_step(const Operand& o, int index) {
  // Null for an index outside the steps, -1 included; the "&" operator depends on this when it
  // looks at the step before position 0.
  if (index < 0 || index >= step_count(o)) return nullptr;
  const dbg_deriv_step* s = o.info.derivations;
  for (int i = 0; s && i < index; ++i) s = s->next;
  return s;
}

bool at_base(const Operand& o) { return o.position >= step_count(o); }

int type_size_at(const Operand& o, int position, int dim) {
  const dbg_deriv_step* s = operand_step(o, position);
  // Past the last step the base type itself counts. The top bit of its code is masked off before
  // the comparison.
  if (!s) {
    const uint16_t base = o.info.base_type & 0x7FFF;
    if (base == kBaseVoid || base == kBaseBitField) return -1;
    return o.info.size;
  }
  switch (s->bits & kStepKindMask) {
    case kStepPointer:
    case kStepMemberPointer: return pointer_step_size(s);
    case kStepFunction: return 4;
    default: {
      // The size of what follows times the dimensions left from dim on: 2-byte items in [2][3]
      // give 12 at dim 0 and 6 at dim 1. A pointer step ends the recursion, so an array of
      // pointers counts pointer sizes.
      int n = type_size_at(o, position + 1, 0);
      if (n < 0) n = s->element_size;
      for (int i = dim; i < s->dim_count; ++i) n *= s->dims[i];
      return n;
    }
  }
}

bool is_float(const Operand& o) { return o.value.kind == kValueFloat; }

int load(Operand& o) {
  // No address means that the value is already there, so a second load does nothing.
  if (!o.has_address) return 0;
  if (o.kind != kSymbol) return operand_error();
  const dbg_deriv_step* s = operand_step(o, o.position);
  if (s && (s->bits & kStepKindMask) == kStepArray) {
    // An array's value is its own address and memory is not read. The position stays at the array
    // step, so additions still scale by its element.
    o.value = int_value(o.address.address, 4, false);
  } else {
    // Step -1 stands for the base type, when no pointer or array step is left.
    const int step = s ? o.position : -1;
    if (int r = value_read_object(&o.address, step, &o.info, &o.value, false); r) return r;
  }
  o.has_address = 0;
  o.value_loaded = 1;
  o.is_signed = o.value.kind == kValueFloat ? 1 : o.value.is_signed;
  return 0;
}

int local_frame_base(const Operand& o, uint32_t* out) {
  const dbg_info* info = dbg_model();
  // The symbol's own function comes first, then the function the model holds as current; without
  // either, the frame search gets null.
  const char* function = o.ref.function ? o.ref.function : info ? info->current_function_name.get() : nullptr;
  deb_addr fp{};
  if (int r = stack_find_module_frame(o.ref.module, function, &fp); r) return r;
  *out = fp.address;
  return 0;
}

int apply_unary(int code, std::vector<OperandPtr>& stack) {
  if (int r = need(stack, 1); r) return r;
  // Works in place on the top operand, which so becomes the result.
  Operand& o = *stack.back();
  switch (code) {
    case kPreIncrement:
    case kPostIncrement:
    case kPreDecrement:
    // These four are refused for any operand, before anything is read.
    case kPostDecrement: return operand_error();
    case kNot:
    case kComplement:
    case kUnaryMinus:
    case kUnaryPlus: {
      if (int r = value_of(o); r) return r;
      if (is_float(o)) return operand_error();
      const uint64_t v = bits(o);
      const uint32_t size = o.value.size ? o.value.size : 4;
      // "!" gives an unsigned 4-byte 0 or 1, and "~" is unsigned in the operand's size. The minus
      // is taken as 0 - v in unsigned arithmetic, which wraps instead of overflowing, and its
      // result is marked signed.
      if (code == kNot) set_integer(o, v == 0 ? 1 : 0, 4, false);
      else if (code == kComplement) set_integer(o, ~v, size, false);
      else set_integer(o, code == kUnaryMinus ? 0 - v : v, size, true);
      return 0;
    }
    case kDereference:
    case kAt: {
      if (o.kind == kRegister) {
        // Only 16 bits of the register are the offset; the call completes the address from the
        // register's number. The result is that address as a plain number, since a register
        // carries no type to read memory with.
        uint32_t a = o.value.value.low & 0xFFFF;
        if (int r = addr_bank_from_reg(o.reg, &a); r) return r;
        set_integer(o, a, 4, false);
        return 0;
      }
      if (!pointer_like(o)) return operand_error();
      const dbg_deriv_step* s = operand_step(o, o.position);
      uint32_t target = o.address.address;
      // A pointer has to be read to learn its target. An array that still has its address is its
      // own target; one already loaded holds that address as its value, and load leaves it alone.
      if ((s->bits & kStepKindMask) == kStepPointer || !o.has_address) {
        if (int r = load(o); r) return r;
        target = o.value.value.low;
      }
      step_in(o, target);
      return 0;
    }
    case kAddressOf: {
      // A register has an address only if it lives in RAM, and the result is then an untyped
      // number.
      if (o.kind == kRegister) {
        uint32_t a = 0;
        if (!reg_special_addr(o.reg, &a)) return operand_error();
        set_integer(o, a, 4, false);
        return 0;
      }
      // A variable held in a register gets the address of that register's home, typed as a pointer
      // so that "*" and "[]" go on working.
      if (o.kind == kSymbol && o.info.storage == kStorageRegister && o.position == 0 && o.has_address) {
        uint32_t a = 0;
        if (!reg_special_addr(o.info.reg, &a)) return err_push(kErrNoSymbolAddress);
        o.has_address = 0;
        o.value = int_value(a, 4, false);
        o.value_loaded = 1;
        insert_pointer(o);
        return 0;
      }
      if (o.kind != kSymbol || !o.has_address) return operand_error();
      const uint32_t a = o.address.address;
      // Undoes a dereference: after *p the position is 1, and going back to 0 makes it a pointer
      // of p's own type again. Within a partly indexed array the step before would point at the
      // whole array, hence the test of dim_index.
      const dbg_deriv_step* before = operand_step(o, o.position - 1);
      if (before && (before->bits & kStepKindMask) == kStepPointer && o.dim_index == 0) --o.position;
      else insert_pointer(o);
      // The result is a value, not a place in memory, so a second "&" is refused.
      o.has_address = 0;
      o.value = int_value(a, 4, false);
      o.value_loaded = 1;
      o.is_signed = 0;
      return 0;
    }
    default: return operand_error();
  }
}

int apply_index(std::vector<OperandPtr>& stack) {
  if (int r = need(stack, 2); r) return r;
  // The index lies on top and the pointer or array below it; the reversed form, a number indexed
  // by a pointer, is refused.
  OperandPtr index = pop(stack);
  Operand& base = *stack.back();
  if (int r = value_of(*index); r) return r;
  if (is_float(*index) || !pointer_like(base)) return operand_error();
  const dbg_deriv_step* s = operand_step(base, base.position);
  uint32_t start = base.address.address;
  if ((s->bits & kStepKindMask) == kStepPointer || !base.has_address) {
    if (int r = load(base); r) return r;
    start = base.value.value.low;
  }
  const int64_t i = value_as_int64(index->value);
  // The element size is worked out before step_in moves the position. Index 3 on 2-byte items at
  // 0x1000 gives 0x1006, and a negative index goes below the start.
  step_in(base, static_cast<uint32_t>(start + i * element_size(base)));
  return 0;
}

int apply_member(int code, std::vector<OperandPtr>& stack) {
  if (int r = need(stack, 2); r) return r;
  OperandPtr member = pop(stack);
  Operand& object = *stack.back();
  // The member operand brings only its name, which has not been looked up, so it is not passed to
  // value_of.
  if (!member->member_name || object.kind != kSymbol) return operand_error();
  const uint16_t base = object.info.base_type & 0x7FFF;
  const bool record = base == kBaseStruct || base == kBaseUnion || base == kBaseClass;
  uint32_t address = 0;
  if (code == kArrow) {
    const dbg_deriv_step* s = operand_step(object, object.position);
    // The pointer must be the last step before a structure, union or class; a pointer to a pointer
    // is refused.
    if (!s || (s->bits & kStepKindMask) != kStepPointer || object.position + 1 != step_count(object) || !record)
      return operand_error();
    if (int r = load(object); r) return r;
    address = object.value.value.low & 0xFFFFFF;
  } else {
    // The dot needs the record itself, with every step used up, and a place in memory to count
    // from.
    if (!at_base(object) || !record || !object.has_address) return operand_error();
    address = object.address.address;
  }
  // A temporary symbol that lends the object's type to member_search, which takes a symbol and not
  // a type.
  dbg_symbol holder{};
  holder.type = 1;
  holder.type_record = const_cast<dbg_type*>(object.info.type_description);
  int32_t offset = 0;
  const dbg_symbol* m = member_search(&holder, member->ref.name, &offset, nullptr);
  if (!m) return err_push(kErrNoMemberFound);
  auto result = std::make_unique<Operand>();
  sym_info_from_symbol(&result->info, m);
  if (sym_kind(m) == kSymFunction) {
    // A member function gives its address as a number and the object is dropped, as the code is
    // the same for every object.
    stack.back() = integer(static_cast<uint32_t>(m->value) & 0xFFFFFF, 4, false);
    return 0;
  }
  result->kind = kSymbol;
  result->is_signed = result->info.unsigned_flag == 1 ? 0 : 1;
  result->has_address = 1;
  // Such a member has an address of its own in its value, independent of the object. Bit fields
  // are excepted and always counted from the object.
  const bool own_storage = m->storage == kStorageGlobal && (result->info.base_type & 0x7FFF) != kBaseBitField;
  if (!own_storage) {
    // Past virtual bases the member lies in the object the last of their
    // pointers leads to, each read in the object the one before led to.
    const std::vector<int32_t> pointers = member_vbase_pointers();
    for (const int32_t pointer_at : pointers) {
      typed_value p{};
      const deb_addr pa{(address + static_cast<uint32_t>(pointer_at)) & 0xFFFFFF, 0, 0};
      if (int r = value_read_pointer(&pa, 4, false, &p); r) return r;
      address = p.value.low & 0xFFFFFF;
    }
  }
  // With the object at 0x2000, a member value of 4 and an offset of 8 found by the search, the
  // member lies at 0x200C.
  const uint32_t at = own_storage ? static_cast<uint32_t>(m->value) : address + static_cast<uint32_t>(m->value + offset);
  if (member_is_vbase_pointer(m)) {
    // The pointer to a virtual base stands for the base object it points at.
    typed_value p{};
    const deb_addr pa{at & 0xFFFFFF, 0, 0};
    if (int r = value_read_pointer(&pa, 4, false, &p); r) return r;
    result->address = deb_addr{p.value.low & 0xFFFFFF, 0, 0};
    if (const char* base_name = type_tag_name(m->type_record)) result->info.name = base_name;
    result->info.display_name = nullptr;
    result->info.base_type &= static_cast<uint16_t>(~kBaseHasFunction);
    // The steps described the pointer. Without them the operand is the base object itself, so a
    // further "." is accepted.
    result->info.derivations = nullptr;
    result->info.leading_derivations = 0;
    result->info.step_count = 0;
  } else {
    result->address = deb_addr{at & 0xFFFFFF, 0, 0};
  }
  // The member is read from memory at its address, whatever the object's storage.
  result->info.storage = 0;
  result->info.reg = kNoRegister;
  sym_ref_set(&result->ref.name, m->name);
  // This destroys the object operand, so the reference to it must not be used from here on.
  stack.back() = std::move(result);
  return 0;
}

int apply_binary(int code, std::vector<OperandPtr>& stack) {
  // Assignments, "?" and the member pointer operators are refused, though a missing operand is
  // reported first.
  if (code == kQuestion || (code >= kAssign && code <= kShrAssign) || code == kDotStar || code == kArrowStar) {
    if (int r = need(stack, 2); r) return r;
    return operand_error();
  }
  if (int r = need(stack, 2); r) return r;
  // The left operand stays on the stack and takes the result. It is also loaded first, so its
  // error comes before one of the right side.
  OperandPtr right = pop(stack);
  OperandPtr& left_ptr = stack.back();
  Operand& left = *left_ptr;
  if (int r = value_of(left); r) return r;
  if (int r = value_of(*right); r) return r;
  if (is_float(left) || is_float(*right)) return operand_error();
  // As in C, one unsigned side makes the operation unsigned; this selects the division and the
  // comparison used below.
  const bool both_signed = left.is_signed && right->is_signed;
  const uint64_t a = bits(left), b = bits(*right);
  const uint32_t size = result_size(left, *right);
  switch (code) {
    case kMultiply: set_integer(left, a * b, size, both_signed); return 0;
    case kDivide:
    case kRemainder: {
      if (b == 0) return err_push(kErrDivideByZero);
      uint64_t v;
      if (both_signed) {
        const int64_t x = static_cast<int64_t>(a), y = static_cast<int64_t>(b);
        // Dividing the most negative 64-bit number by -1 overflows in C++, so -1 is handled apart:
        // the quotient is 0 - a, which wraps, and the remainder is 0.
        v = y == -1 ? (code == kDivide ? 0 - a : 0) : static_cast<uint64_t>(code == kDivide ? x / y : x % y);
      } else {
        v = code == kDivide ? a / b : a % b;
      }
      set_integer(left, v, size, both_signed);
      return 0;
    }
    case kAdd: {
      Operand* p = &left;
      Operand* n = right.get();
      // Lets the number stand on either side. For 2 + p, with p = 0x1000 and 4-byte elements, the
      // result is 0x1008.
      if (pointer_like(*right) && !pointer_like(left)) std::swap(p, n);
      if (pointer_like(*p)) {
        const uint64_t v = bits(*p) + bits(*n) * static_cast<uint64_t>(element_size(*p));
        // Exchanges the owners, so that the pointer operand ends up on the stack. The reference
        // named left then belongs to the operand about to be freed, which is why the next line
        // goes through the stack.
        if (p != &left) std::swap(left_ptr, right);
        // Only the value is replaced: the type remains, and the result can be dereferenced or
        // indexed.
        stack.back()->value = int_value(v, 4, false);
        return 0;
      }
      set_integer(left, a + b, size, both_signed);
      return 0;
    }
    case kSubtract:
      if (pointer_like(left) && pointer_like(*right)) {
        // The distance in elements, by the left side's size: 0x1010 - 0x1008 with 4-byte elements
        // is 2. Made signed before the division, so a lower left side gives a negative count.
        const int64_t d = static_cast<int64_t>(a - b) / element_size(left);
        set_integer(left, static_cast<uint64_t>(d), 4, true);
        return 0;
      }
      if (pointer_like(left)) {
        left.value = int_value(a - b * static_cast<uint64_t>(element_size(left)), 4, false);
        return 0;
      }
      set_integer(left, a - b, size, both_signed);
      return 0;
    case kShiftLeft:
    case kShiftRight: {
      const uint32_t n = right->value.value.low;
      uint64_t v = 0;
      // C++ leaves shifts by 64 or more undefined, so they are answered here: 0, or -1 for a
      // negative signed value shifted right. The right side's sign has no part in the result type.
      if (code == kShiftLeft) v = n >= 64 ? 0 : a << n;
      else if (left.is_signed) v = static_cast<uint64_t>(n >= 64 ? (static_cast<int64_t>(a) < 0 ? -1 : 0) : static_cast<int64_t>(a) >> n);
      else v = n >= 64 ? 0 : a >> n;
      set_integer(left, v, std::max<uint32_t>(4, left.value.size), left.is_signed != 0);
      return 0;
    }
    case kLess:
    case kLessEqual:
    case kGreater:
    case kGreaterEqual:
    case kEqual:
    case kNotEqual: {
      // Reduced to -1, 0 or 1 first, so the six comparisons differ only in how they test c.
      const int c = both_signed ? (static_cast<int64_t>(a) < static_cast<int64_t>(b) ? -1 : a == b ? 0 : 1)
                                : (a < b ? -1 : a == b ? 0 : 1);
      const bool t = code == kLess ? c < 0 : code == kLessEqual ? c <= 0 : code == kGreater ? c > 0
                   : code == kGreaterEqual ? c >= 0 : code == kEqual ? c == 0 : c != 0;
      set_integer(left, t ? 1 : 0, 4, false);
      return 0;
    }
    case kBitAnd: set_integer(left, a & b, size, both_signed); return 0;
    case kBitXor: set_integer(left, a ^ b, size, both_signed); return 0;
    case kBitOr: set_integer(left, a | b, size, both_signed); return 0;
    // Both sides were read above, so there is no short circuit: 0 && x still fails when x can't be
    // read.
    case kLogicalAnd: set_integer(left, a && b ? 1 : 0, 4, false); return 0;
    case kLogicalOr: set_integer(left, a || b ? 1 : 0, 4, false); return 0;
    // Joins a bank and an offset into one address: 0x12:0x3456 gives 0x123456.
    case kBankOffset: set_integer(left, (a & 0xFF) * 65536 + (b & 0xFFFF), 4, false); return 0;
    default: return operand_error();
  }
}

int apply_cast(std::vector<OperandPtr>& stack) {
  if (int r = need(stack, 2); r) return r;
  // The value was pushed after the type, so it comes off first. After an error neither is put
  // back.
  OperandPtr value = pop(stack);
  OperandPtr type = pop(stack);
  if (type->kind != kTypeList) return operand_error();
  const TypeList& t = type->type;
  if (int r = value_of(*value); r) return r;
  if (t.pointers > 0) {
    if (is_float(*value)) return operand_error();
    // An address of the type.
    auto o = std::make_unique<Operand>();
    o->kind = kSymbol;
    // One pointer step for each star of the cast, owned by the new operand and linked below, as
    // operand_step follows the links.
    o->steps = std::make_shared<std::vector<dbg_deriv_step>>(static_cast<size_t>(t.pointers),
                                                             dbg_deriv_step{kStepPointer | kQualFar, 0, 0, nullptr, nullptr});
    for (size_t i = 0; i + 1 < o->steps->size(); ++i) (*o->steps)[i].next = &(*o->steps)[i + 1];
    o->info.derivations = o->steps->data();
    o->info.step_count = static_cast<uint8_t>(o->steps->size());
    o->info.leading_derivations = o->info.step_count;
    o->info.kind = kSymVariable;
    o->info.base_type = t.base_type;
    o->info.size = t.size;
    o->info.float_kind = static_cast<int16_t>(t.float_code);
    o->info.unsigned_flag = t.is_unsigned ? 1 : 0;
    o->info.reg = kNoRegister;
    // Carries the structure's body along, so that "->" can find members through the cast pointer.
    o->info.type_description = t.tag ? t.tag->type_record : nullptr;
    // No address is set: the number is the pointer's value, and load won't read it from memory
    // again.
    o->value = int_value(value->value.value.low & 0xFFFFFF, 4, false);
    o->value_loaded = 1;
    o->is_signed = 0;
    stack.push_back(std::move(o));
    return 0;
  }
  // Without a star, neither void nor a tagged type can be the target of a cast.
  if (t.is_void || t.tag) return operand_error();
  const int r = t.float_code >= 0 ? cast_to_float(*value, t.float_code) : cast_to_integer(*value, t.size, t.is_unsigned);
  if (r) return r;
  stack.push_back(std::move(value));
  return 0;
}

int apply_sizeof(std::vector<OperandPtr>& stack) {
  if (int r = need(stack, 1); r) return r;
  Operand& o = *stack.back();
  int n = 0;
  if (o.kind == kTypeList) {
    // A value of 0 from dbg_info_flags means the 2-byte default here.
    if (o.type.pointers) n = static_cast<int>(dbg_info_flags() ? dbg_info_flags() : 2);
    else if (o.type.is_void) return operand_error();
    else n = o.type.tag && o.type.tag->type_record ? static_cast<int>(o.type.tag->type_record->size) : o.type.size;
  } else if (o.kind == kSymbol) {
    // The symbol is not loaded: its size comes from the type alone, without reading the target. An
    // array of ten 2-byte items gives 20, and void or a bit field is refused.
    n = type_size_at(o, o.position, o.dim_index);
    if (n < 0) return operand_error();
  } else {
    if (int r = value_of(o); r) return r;
    n = static_cast<int>(o.value.size);
  }
  const uint32_t size = dbg_info_flags() ? dbg_info_flags() : 2;
  // Replaces the operand that o refers to, so this has to come last.
  stack.back() = integer(static_cast<uint64_t>(n), size, true);
  return 0;
}

}  // namespace eval

// Opens the register lookup to callers outside the evaluator; false leaves out unchanged.
bool expr_register_home(uint32_t reg, uint32_t* out) { return eval::reg_special_addr(reg, out); }
