// Bit-field members: the width and the type a bit-field may have, and the
// signedness a plain type is given.
#include "toolchain/cc/common/catalogue.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/declarations/declaration_reports.h"
#include "toolchain/cc/parser/declarations/members.h"
#include "toolchain/cc/parser/declarations/type_text.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

// The widest bit-field the machine's registers hold.
constexpr int kRegisterBits = 32;
// Tested before the width is compared with the type's own bits, so a width of 200 gets the
// too-large message and not the wider-than-type one.
constexpr int32_t kWidestWidth = 127;

bool plain_int_kind(unsigned kind) { return kind == kTyInt || kind == kTySInt || kind == kTyUInt; }

// A kind listed here keeps the sign it was written with. Others, such as kTyInt and kTyEnum, are
// mapped to a signed or unsigned kind by bitfield_check.
bool keeps_signedness(unsigned kind) {
  switch (kind) {
    case kTyChar:
    case kTySChar:
    case kTyUChar:
    case kTySShort:
    case kTyUShort:
    case kTySMedium:
    case kTyUMedium:
    case kTySInt:
    case kTyUInt:
    case kTySLong:
    case kTyULong:
    case kTySLongLong:
    case kTyULongLong: return true;
    default: return false;
  }
}

}  // namespace

// Returns the member with its bit-field type, width and flag set, or nullptr when it cannot be a
// bit-field. A width that is merely out of range is reported and replaced by 1, so the member
// survives.
SymbolRec* bitfield_check(FrontRun& run, TreeNode* width, SymbolRec* member, bool unnamed) {
  const std::string name = sym_name(run.diag, member);
  if (!width || width == run.trees.error) return nullptr;
  if (width->node_kind != kNodeIntConst || !width->first || !width->type || width->type->tclass != 1) {
    decl_error(run, m::kBitfieldNotConstant, {name});
    return nullptr;
  }
  TypeRec* type = member->type;
  // Checking goes on after this message; the same limit is applied to the effective type further
  // down, and that test does give up.
  if (type->bits > kRegisterBits) decl_error(run, m::kBitfieldTypeTooWide, {type_text(run, type), name});
  if (type->kind == kTyEnum && !run.profile.enum_bitfields) {
    decl_error(run, m::kBitfieldEnumType, {name});
    return nullptr;
  }
  if (type->tclass != 1) {
    decl_error(run, m::kBitfieldNotIntegral, {name});
    return nullptr;
  }
  if (type->kind == kTyInt) check_site(run, CheckSite::kPlainIntBitfield, name);
  if (run.sw.warning_group(6) && language_mode(run, 'C') && !plain_int_kind(type->kind))
    decl_warning(run, m::kBitfieldNotInt, {name});
  TypeRec* effective = type;
  // An unnamed field keeps the type as written and gets no sign warning.
  if (!unnamed && !keeps_signedness(type->kind)) {
    const unsigned kind = run.sw[Named::kBitUnsigned] ? kind_unsigned_of(type->kind) : kind_signed_of(type->kind);
    if (kind != type->kind) {
      // The written qualifiers go along, so a const field stays const when its kind changes.
      effective = type_make(run.types, kind, type->quals, nullptr);
      if (run.members.sign_warning) decl_warning(run, m::kBitfieldSignAssumed, {name, type_text(run, effective)});
    }
  }
  member->bf_type = effective;
  auto bits = static_cast<int32_t>(const_int_value(static_cast<const CntRec*>(width->first)));
  if (bits > kWidestWidth) {
    decl_error(run, m::kBitfieldTooLarge, {int64_t{bits}, name});
    bits = 1;
  } else if (bits < 0) {
    decl_error(run, m::kBitfieldNegative, {name});
    bits = 1;
  }
  // A named field written with -1 has become 1 by now and does not get this second message. Zero
  // passes for an unnamed field.
  if (bits == 0 && !unnamed) {
    decl_error(run, m::kBitfieldZeroWidth, {name});
    return nullptr;
  }
  const int type_bits = effective->bits;
  if (type_bits > kRegisterBits) {
    decl_error(run, m::kBitfieldPrecision, {int64_t{type_bits}, int64_t{kRegisterBits}});
    return nullptr;
  }
  if (bits > type_bits) {
    decl_error(run, m::kBitfieldWiderThanType, {int64_t{bits}, name, int64_t{type_bits}});
    bits = 1;
  }
  // The narrowing loses nothing: the width now lies between 0 and the type's bits, which are at
  // most 32.
  member->bf_width = static_cast<uint8_t>(bits);
  member->sflags |= kSymBitfield;
  return member;
}

}  // namespace cc
