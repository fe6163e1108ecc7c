// Structs and unions: the member walk, the padding between members and
// the bytes of the bit-fields each storage unit collects.
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/expressions/constant_folding.h"
#include "toolchain/cc/parser/expressions/conversions.h"
#include "toolchain/cc/parser/initializers/initializer_context.h"
#include "toolchain/cc/parser/type_sizes.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

// Walks the members of a struct or union in step with the element chain, handing named members to
// init_object and writing the bytes between them as zero items. Bit-fields do not become items at
// once: bitfield_store gathers them in the accumulator of the shared Initializing state, and the
// walk flushes it when it leaves their storage unit. Packed, big-endian and default layouts each
// have their own flush. What the walk leaves of the chain goes back to the caller, unless a brace
// closed the list.
long size_value(const CntRec* c) { return c ? static_cast<long>(const_int_value(c)) : 0; }

// An unnamed bit-field, and a named one without an element, hold 0.
void zero_member(Initializing& in, SymbolRec* prev, SymbolRec* member) {
  // A field of width 0 has no bits to store.
  if (member->bf_width == 0) return;
  FrontRun& run = in.run;
  TypeRec* type = member->type ? member->type : run.types.t_int;
  bitfield_store(in, prev, member, constant_node(run, type, zero_const(run.ir, type->ir_kind)));
}

// What follows member m (n the next one, if any) before n's bytes begin.
void after_member(Initializing& in, const SymbolRec* m, const SymbolRec* n, long struct_size) {
  if (!is_bitfield_member(m)) {
    if (!in.pack) in.zero_fill(m->pad);
    return;
  }
  if (m->pad == 0 && is_bitfield_member(n)) {
    long g = member_offset(n);
    // The default layout works on even offsets: a next field at byte 3 counts as 2, so nothing is
    // flushed while the unit is at 2, but a unit at 0 is flushed up to 2.
    if (!in.pack && !in.big) g &= ~1L;
    if (g > in.unit) {
      if (in.pack) {
        in.flush_to(g);
      } else if (in.big) {
        in.flush_be(g);
      } else {
        in.flush_to(g);
        in.zero_fill(m->pad);
      }
    }
    return;
  }
  const long f = n ? member_offset(n) : struct_size;
  if (in.pack) {
    in.flush_to(f);
    in.zero_fill(m->pad);
  } else if (!in.big) {
    in.flush_rest();
    in.zero_fill(m->pad);
  } else if (m->pad == 0) {
    in.flush_be(f);
  } else if (!in.active) {
    in.zero_fill(m->pad);
  } else if (is_bitfield_member(n) && member_offset(n) == in.unit) {
  } else {
    // With the unit at 4 and a member size of 2, e is 6. A next member at 8 gets a flush to 6 and
    // then the padding; one at 5 gets a flush to 5 and no padding.
    const long e = in.unit + size_value(m->size);
    if (f > e) {
      in.flush_be(e);
      in.zero_fill(m->pad);
    } else {
      in.flush_be(f);
    }
  }
}

bool is_valid_member(const SymbolRec* m) { return m->type && m->type->kind != kTyError; }

TreeNode* init_struct(Initializing& in, SymbolRec* tag, long size, TreeNode* chain) {
  SymbolRec* prev = nullptr;
  SymbolRec* stop = nullptr;
  for (SymbolRec* m = tag->first_member; m; m = m->member_next) {
    if (!is_valid_member(m)) continue;
    if (chain) {
      if (m->ident)
        chain = init_object(in, prev, m, m->type, chain);
      else if (is_bitfield_member(m))
        zero_member(in, prev, m);
    } else if (is_bitfield_member(m)) {
      // Bit-fields go on storing zeros after the elements run out, since their unit may already
      // hold bits of earlier fields.
      zero_member(in, prev, m);
      if (m->bf_width) in.uninitialized = true;
    } else {
      // The first ordinary member without an element ends the walk; it and all that follows become
      // one zero fill below.
      stop = m;
      break;
    }
    SymbolRec* next = m->member_next;
    while (next && !is_valid_member(next)) next = next->member_next;
    after_member(in, m, next, size);
    prev = m;
  }
  // In a struct of 12 bytes that stopped at a member at offset 8, the accumulator is flushed up to
  // 8 and 4 zero bytes follow.
  const long limit = stop ? member_offset(stop) : size;
  if (in.pack)
    in.flush_to(limit);
  else if (in.big)
    in.flush_be(limit);
  else
    in.flush_rest();
  if (stop) {
    in.zero_fill(size - limit);
    in.uninitialized = true;
  }
  return chain;
}

TreeNode* init_union(Initializing& in, SymbolRec* tag, long size, TreeNode* chain) {
  SymbolRec* m = tag->first_member;
  while (m && (!m->ident || !is_valid_member(m))) m = m->member_next;
  if (!m) {
    in.zero_fill(size);
    return chain;
  }
  if (!chain) {
    in.zero_fill(size);
    in.uninitialized = true;
    return chain;
  }
  chain = init_object(in, nullptr, m, m->type, chain);
  if (is_bitfield_member(m)) {
    // Bits rounded up to bytes: a field of 10 bits takes 2, which leaves 2 zero bytes in a union
    // of 4.
    const long extent = (m->bf_width + 7) / 8;
    if (in.pack) {
      in.flush_to(size_value(m->size));
      in.zero_fill(m->pad);
    } else if (in.big) {
      in.flush_be(size_value(m->size));
      in.zero_fill(size - size_value(m->size));
    } else {
      in.flush_rest();
      in.zero_fill(size - extent);
    }
  } else {
    // Only the first member keeps the union's padding; any other named
    // member is followed by the union's bytes it leaves.
    in.zero_fill(size - size_value(m->size));
  }
  return chain;
}

}  // namespace

TreeNode* init_struct_union(Initializing& in, TypeRec* type, TreeNode* elems) {
  const ElementChain e = open_elements(in, elems);
  TreeNode* chain = e.chain;
  TreeNode* const after = e.after;
  const bool braced = e.braced;
  const bool inner_chain = e.inner;
  if (!e.opened) {
    in.error(m::kInitInvalidForStruct, {in.name()});
    in.failed = true;
    return nullptr;
  }
  auto* tag = static_cast<SymbolRec*>(type->upper);
  if (!tag || tag->rec_tag != kTagSymbol || !tag->first_member || !tag->size) {
    in.error(m::kInitIncompleteType, {in.type_text(type), in.name()});
    in.failed = true;
    return nullptr;
  }
  const long size = size_value(tag->size);
  // Member offsets count from the start of this struct or union, so the unit must too.
  in.unit = 0;
  chain = type->kind == kTyUnion ? init_union(in, tag, size, chain) : init_struct(in, tag, size, chain);
  // Left-over elements are an error only inside the aggregate's own brace; without one they belong
  // to the enclosing aggregate.
  if (braced && chain && !in.failed) {
    in.error(m::kInitTooManyFor, {in.type_text(type), in.name()});
    in.failed = true;
    return nullptr;
  }
  return inner_chain ? chain : after;
}

}  // namespace cc
