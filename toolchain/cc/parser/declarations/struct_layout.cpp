// Struct and union layout: byte offsets, bit-field positions, padding,
// size and alignment, under the packing, byte-order and bit-field unit
// settings.
#include <algorithm>

#include "toolchain/cc/common/catalogue.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/declarations/declaration_reports.h"
#include "toolchain/cc/parser/declarations/members.h"
#include "toolchain/cc/parser/type_sizes.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

// An alignment of 0 or less leaves n alone; otherwise round_up(5, 4) gives 8.
long round_up(long n, long a) { return a <= 0 ? n : (n + a - 1) / a * a; }
long bytes_of_bits(long bits) { return (bits + 7) / 8; }

// Values up to 0xffff take the kind of t_uint, larger ones kDkU4.
CntRec* size_constant(FrontRun& run, long n) {
  const unsigned kind = n <= 0xffff ? run.types.t_uint->ir_kind : unsigned{kDkU4};
  return int_const(run.ir, kind, 0, static_cast<uint32_t>(n));
}

long value(const CntRec* c) { return c ? static_cast<long>(const_int_value(c)) : 0; }

bool is_bitfield(const SymbolRec* m) { return m && (m->sflags & kSymBitfield); }

const TypeRec* field_type(const SymbolRec* m) { return is_bitfield(m) && m->bf_type ? m->bf_type : m->type; }

// Clamped at 0, which round_up takes as no alignment.
long align_of(FrontRun& run, const SymbolRec* m) { return std::max(0L, alignment_of(run, field_type(m))); }

long type_bits(const SymbolRec* m) { return long{field_type(m)->bits}; }

// Where a member ends: a bit-field in the last byte its bits reach.
long end_of(const SymbolRec* m, long offset, long bit) {
  // Offset 4, bit 6 and width 5 reach 11 bits, or 2 bytes, so the end is 6.
  if (is_bitfield(m)) return offset + bytes_of_bits(bit + m->bf_width);
  return offset + value(m->size);
}

// Plain and signed kinds count as one class of bit-field type: the
// declared types are compared, before a plain one was given a sign.
unsigned type_class(const TypeRec* t) { return kind_strip_signed(t->kind); }

// Arrays are peeled down to their element type, so const elements count. A nested struct or union
// passes on the flags its own tag already holds, which saves walking its members again.
void mark_qualified(SymbolRec* tag, const TypeRec* type) {
  while (type && type->kind == kTyArray && type->base) type = type->base;
  if (!type) return;
  if (type->quals & kQualConst) tag->sflags |= kSymConstMember;
  if (type->quals & kQualVolatile) tag->sflags |= kSymVolatileMember;
  if (type->kind == kTyStruct || type->kind == kTyUnion) {
    const auto* inner = static_cast<const SymbolRec*>(type->upper);
    if (inner && inner->rec_tag == kTagSymbol) tag->sflags |= inner->sflags & (kSymConstMember | kSymVolatileMember);
  }
}

void set_pad(FrontRun& run, SymbolRec* m, long end, long next) {
  const long gap = next - end;
  // The field is one byte, so a gap above 255 is stored as 255 and can't be recovered from it.
  m->pad = static_cast<uint8_t>(gap > 0 ? std::min(gap, 255L) : 0);
  if (gap > 0 && !is_bitfield(m)) check_expr(run, {.site = ExprSite::kLayoutGap, .symbol = m});
}

// Walks the members once in declaration order under one of three schemes: packed, big-endian or
// the default. A member's padding is known only when the next one has its place, so each step
// finishes prev_. unit_ is the byte where the current unit or run of bit-fields starts and bits_
// counts the bits used from there. next_ is the next free byte, but in the default scheme it stays
// behind until the run ends.
class StructLayout {
 public:
  // Packing wins over big-endian, and the profile's single layout turns all three switches off.
  StructLayout(FrontRun& run, SymbolRec* tag)
      : run_(run),
        tag_(tag),
        pack_(!run.profile.single_struct_layout && run.sw[Named::kPackMember] != 0),
        big_(!pack_ && !run.profile.single_struct_layout && run.sw[Named::kBigEndian] != 0),
        bitalign_type_(!run.profile.single_struct_layout && run.sw[Named::kBitalignType] != 0) {}

  long run() {
    for (SymbolRec* m = tag_->first_member; m; m = m->member_next) {
      // A skipped member leaves prev_ alone, so padding is measured between neighbours that were
      // laid out.
      if (!m->type || m->type->kind == kTyError) continue;
      if (is_bitfield(m))
        bitfield(m);
      else
        ordinary(m);
      // The single layout measures a bit-field from its run's start, so
      // a char before a run that opens in its byte leaves no gap.
      const bool from_run = is_bitfield(m) && run_.profile.single_struct_layout;
      if (prev_) set_pad(run_, prev_, prev_end_, from_run ? unit_ : value(m->offset));
      prev_ = m;
      prev_end_ = end_of(m, value(m->offset), m->bf_offset);
      mark_qualified(tag_, m->type);
      if (m->ident) named_ = true;
    }
    // A closing run of bit-fields is cut to the bytes it used, 9 bits taking 2; a big-endian unit
    // keeps its full size.
    if (is_bitfield(prev_) && !big_) next_ = unit_ + bytes_of_bits(bits_);
    long size = next_;
    if (!pack_) size = round_up(size, align_);
    if (prev_) set_pad(run_, prev_, prev_end_, size);
    tag_->size = size_constant(run_, size);
    tag_->type->align = static_cast<uint8_t>(align_);
    return size;
  }

  bool named() const { return named_; }

 private:
  void bitfield(SymbolRec* m) {
    const long w = m->bf_width;
    const long size = value(m->size);
    const long unit_bits = pack_ || !bitalign_type_ ? type_bits(m) : align_of(run_, m) * 8;
    const bool opening = !is_bitfield(prev_);
    if (big_) next_ = round_up(next_, align_of(run_, m));
    if (opening) {
      if (pack_) {
        unit_ = next_;
        next_ += size;
        bits_ = 0;
      } else if (big_) {
        unit_ = next_;
        bits_ = 0;
        full_ = false;
      } else {
        // The run starts on an even byte. After a lone char next_ is 1, so unit_ becomes 0 and
        // bits_ 8, and the first field can share the char's word.
        unit_ = next_ & ~1L;
        bits_ = (next_ & 1) ? 8 : 0;
      }
    }
    // On a unit boundary this gives a whole unit, not 0, so the big-endian branch needs full_ to
    // tell a full unit from an empty one.
    const auto left = [&] { return unit_bits - (unit_bits > 0 ? bits_ % unit_bits : 0); };
    if (w != 0) {
      if (pack_) {
        // With 16-bit units, 7 bits used and a width of 10, only 9 bits are left: the new unit
        // begins one byte on, just past the bits in use.
        if (left() < w) {
          unit_ += bytes_of_bits(bits_);
          next_ = unit_ + size;
          bits_ = 0;
        }
        place(m, bits_);
        bits_ += w;
      } else if (big_) {
        // A change of type class starts a new unit even when the old one has room.
        if (prev_ && is_bitfield(prev_) && prev_->bf_width != 0 &&
            type_class(prev_->type) != type_class(m->type)) {
          unit_ = next_;
          bits_ = 0;
          full_ = false;
          next_ = unit_ + size;
        } else if (prev_ && is_bitfield(prev_) && prev_->bf_width == 0) {
          unit_ = next_;
          next_ = unit_ + size;
        } else if (opening) {
          next_ = unit_ + size;
        }
        const long remaining = left();
        if (remaining < w || full_) {
          unit_ = next_;
          bits_ = 0;
          place(m, 0);
          next_ = unit_ + size;
          bits_ = w;
          full_ = bits_ == unit_bits;
        } else {
          place(m, bits_);
          bits_ += w;
          full_ = remaining == w;
        }
      } else {
        // With 12 of 16 bits used, a field of 5 bits moves to bit 16, and the gap is reported
        // against the member before it.
        if (left() < w && (!bitalign_type_ || (unit_bits > 0 && bits_ % unit_bits != 0))) {
          bits_ = round_up(bits_, unit_bits);
          if (prev_) check_expr(run_, {.site = ExprSite::kLayoutGap, .written = 1, .symbol = prev_});
        }
        place(m, bits_);
        bits_ += w;
      }
      // An unnamed bit-field takes room but does not raise the alignment of the struct.
      if (m->ident) align_ = std::max(align_, align_of(run_, m));
      return;
    }
    // A zero width sends the following field to next_, but only if the open unit has bits in use.
    if (pack_ || big_) {
      const bool started = bits_ != 0;
      if (started) unit_ = next_;
      place(m, 0);
      bits_ = 0;
      if (big_ && started) full_ = false;
      return;
    }
    // With 5 bits used of a 16-bit unit, the next field starts at bit 16.
    bits_ = round_up(bits_, unit_bits);
    place(m, bits_);
  }

  void place(SymbolRec* m, long bit) {
    long offset = 0;
    long at = 0;
    if (pack_) {
      offset = unit_ + bit / 8;
      at = bit % 8;
    } else if (big_) {
      offset = unit_;
      at = bit;
    } else {
      // The position is restated in units of the field's own alignment. With unit_ 2, alignment 4
      // and bit 20, base is 0 and d is 36, giving offset 4 and bit 4.
      const long u = std::max(1L, align_of(run_, m));
      const long base = unit_ / u * u;
      const long d = bit + (unit_ % u) * 8;
      offset = base + u * (d / (8 * u));
      at = d % (8 * u);
    }
    m->offset = size_constant(run_, offset);
    m->bf_offset = static_cast<uint8_t>(at);
  }

  void ordinary(SymbolRec* m) {
    if (is_bitfield(prev_) && !big_) next_ = unit_ + bytes_of_bits(bits_);
    const long a = align_of(run_, m);
    if (!pack_) next_ = round_up(next_, a);
    m->offset = size_constant(run_, next_);
    m->bf_offset = 0;
    next_ += value(m->size);
    bits_ = 0;
    align_ = std::max(align_, a);
  }

  FrontRun& run_;
  SymbolRec* tag_;
  const bool pack_, big_, bitalign_type_;
  long unit_ = 0, next_ = 0, bits_ = 0, align_ = 1;
  bool full_ = false;
  SymbolRec* prev_ = nullptr;
  long prev_end_ = 0;
  bool named_ = false;
};

}  // namespace

long struct_layout(FrontRun& run, SymbolRec* tag) {
  StructLayout layout(run, tag);
  const long size = layout.run();
  if (!layout.named() && language_mode(run, 'C')) decl_warning(run, m::kNoStructMemberName);
  return size;
}

long union_layout(FrontRun& run, SymbolRec* tag) {
  long extent_max = 0, align = 1;
  bool named = false;
  for (SymbolRec* m = tag->first_member; m; m = m->member_next) {
    if (!m->type || m->type->kind == kTyError) continue;
    m->offset = size_constant(run, 0);
    m->bf_offset = 0;
    m->pad = 0;
    mark_qualified(tag, m->type);
    // A zero width adds neither extent nor alignment, though its qualifiers have been counted
    // above.
    if (is_bitfield(m) && m->bf_width == 0) continue;
    const long extent = is_bitfield(m) ? bytes_of_bits(m->bf_width) : value(m->size);
    extent_max = std::max(extent_max, extent);
    if (m->ident) {
      named = true;
      align = std::max(align, align_of(run, m));
    }
  }
  // An extent of 5 with an alignment of 2 gives a size of 6.
  const long size = round_up(extent_max, align);
  // Padding is recorded for the first member alone; the others keep the 0 set in the loop.
  if (SymbolRec* first = tag->first_member)
    set_pad(run, first, is_bitfield(first) ? bytes_of_bits(first->bf_width) : value(first->size), size);
  tag->size = size_constant(run, size);
  tag->type->align = static_cast<uint8_t>(align);
  if (!named && language_mode(run, 'C')) decl_warning(run, m::kNoUnionMemberName);
  return size;
}

}  // namespace cc
