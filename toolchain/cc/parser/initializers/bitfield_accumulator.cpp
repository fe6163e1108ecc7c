// The bit-field accumulator: the constants of the bit-fields of one
// storage unit ORed into a 32-bit value, emitted as bytes (lowest first)
// when the walk leaves the unit. Three layouts place the fields: the
// default one counts units from an even offset, Fpack-member from the
// member's own byte, Fbig-endian fills each unit from its top bit down.
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/expressions/conversions.h"
#include "toolchain/cc/parser/initializers/initializer_context.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

// Shifts on the 32-bit value take their counts modulo 32.
uint32_t shl(uint32_t v, long n) { return v << (static_cast<unsigned long>(n) & 31); }
uint32_t shr(uint32_t v, long n) { return v >> (static_cast<unsigned long>(n) & 31); }

void append_bytes(Initializing& in, uint32_t v, long n) {
  for (long i = 0; i < n; ++i) {
    in.item_append(int_const(in.run.ir, kDkU1, 0, v & 0xff), 1);
    v >>= 8;
  }
}

}  // namespace

void Initializing::accumulator_clear() {
  acc = 0;
  active = false;
  pending = 0;
  inner = 0;
}

void Initializing::flush_rest() {
  if (!active) return;
  append_bytes(*this, shr(acc, 8 * inner), std::min(4 - inner, pending));
  accumulator_clear();
}

void Initializing::flush_to(long limit) {
  if (!active) return;
  const long step = pack ? limit - unit : 2;
  const uint32_t v = shr(acc, 8 * inner);
  const bool more = limit < unit + inner + pending;
  const long n = more ? step : std::min(4 - inner, pending);
  append_bytes(*this, v, n);
  if (!more) {
    accumulator_clear();
    return;
  }
  acc = shr(v, 8 * step);
  pending = pending + inner - step;
  unit += step;
  inner = 0;
}

void Initializing::flush_be(long limit) {
  if (!active) return;
  unsigned long n = static_cast<unsigned long>(limit - unit);
  if (n > 4) n = 4;
  append_bytes(*this, shr(acc, 32 - 8 * static_cast<long>(n)), static_cast<long>(n));
  accumulator_clear();
}

void bitfield_store(Initializing& in, SymbolRec* prev, SymbolRec* member, TreeNode* value) {
  const long offset = member_offset(member);
  const long quarter = member->bf_offset / 8;
  long h = 0;
  if (in.pack || in.big) {
    in.unit = offset;
    in.inner = 0;
  } else {
    h = offset % 2;
    const long g = offset - h;
    if (is_bitfield_member(prev)) {
      if (g > in.unit) {
        in.unit = g;
        in.inner = h + quarter;
      }
      if (!in.active) in.inner = h + quarter;
    } else {
      in.inner = h + quarter;
      in.unit = g;
    }
  }
  in.pending = offset + (member->bf_offset + member->bf_width + 7) / 8 - in.inner - in.unit;
  if (!value || value->node_kind != kNodeIntConst || !value->first) {
    in.error(m::kInitBitfieldNotConstant, {sym_name(in.run.diag, member), in.name()});
    return;
  }
  const long position = in.pack || in.big ? member->bf_offset : member->bf_offset + 8 * h;
  const long width = member->bf_width;
  in.active = true;
  const uint32_t v = static_cast<uint32_t>(const_int_value(static_cast<const CntRec*>(value->first)));
  if (in.big)
    in.acc |= shr(shl(v, 32 - width), position);
  else
    in.acc |= shl(shr(shl(v, 32 - width), 32 - width), position);
}

}  // namespace cc
