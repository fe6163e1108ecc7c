// C types: one record per type, basic types from a table of templates,
// derived and tagged types built from them and made unique where C
// types are the same.
#pragma once

#include <cstddef>
#include <cstdint>

#include "toolchain/cc/common/ir/ir_state.h"

namespace cc {

struct FeSwitches;
class Diagnostics;

// The tag every front-end record carries in the same place.
inline constexpr uint8_t kTagType = 177, kTagSymbol = 178, kTagTypeLink = 179, kTagDeclSpec = 180,
                         kTagTree = 181, kTagIdent = 182, kTagScope = 183;

// One C type. rec_tag follows a single pointer here and in TypeHashLink, so a field put before it
// would move it out of its common place. What upper points to depends on kind, so the kind, or the
// rec_tag of the target, has to be known before a cast.
struct TypeRec {
  void* typedef_sym;
  uint8_t rec_tag;
  uint8_t ir_kind;
  uint16_t quals;
  uint8_t tflags;
  uint8_t align;
  uint8_t kind;
  uint8_t tclass;
  // 0 for kinds without a width of their own, such as structs, arrays and void.
  uint8_t bits;
  uint32_t spec_bits;
  TypeRec* base;
  uint32_t cache;
  void* upper;  // bound constant, dimension, parameter list or tag record
  CntRec* lower;
  // Links the qualified forms of one basic type, starting from its template in TypeState.
  TypeRec* next_variant;
};

// Qualifier and memory-space bits.
inline constexpr uint16_t kQualConst = 0x001, kQualVolatile = 0x002, kQualInterrupt = 0x004,
                          kQualSubinterrupt = 0x008, kQualIo = 0x010, kQualFar = 0x020, kQualNear = 0x040,
                          kQualDirect = 0x080, kQualNosavereg = 0x100, kQualRestrict = 0x200;

// The values are indexes into kTypeTemplates, TypeState::templates and, up to kTyULongLong,
// TypeState::integer. A kind added in the middle shifts them, and kTyError must stay 33 for the
// '!' of spec_combo_lookup.
enum TypeKind : uint8_t {
  kTyNone, kTyChar, kTySChar, kTyUChar, kTyShort, kTySShort, kTyUShort, kTyMedium, kTySMedium, kTyUMedium,
  kTyInt, kTySInt, kTyUInt, kTyLong, kTySLong, kTyULong, kTyFloat, kTyDouble, kTyLongDouble, kTyLongLong,
  kTySLongLong, kTyULongLong, kTyWchar, kTyPointer, kTyReference, kTyStruct, kTyUnion, kTyClass, kTyEnum,
  kTyArray, kTyFunction, kTyBoolean, kTyVoid, kTyError, kTyVoid2, kTypeKinds
};

// kTflagUnsigned selects unsigned constants in set_bounds. Both void templates have kind 32, so
// type_requalify needs kTflagVoid2 to find the one at index 34.
inline constexpr uint8_t kTflagUnsigned = 0x01, kTflagAggregate = 0x02, kTflagWide = 0x08, kTflagVoid2 = 0x10;

// Starting values that types_init copies into TypeState::templates before the switches change some
// of them. lower and upper become constants only when bounded is set; the wchar_t row has it
// clear.
struct TypeTemplateRow {
  uint8_t index;
  const char* name;  // as %T prints the kind
  uint8_t kind;      // the kind field (wchar_t reads 6, the second void 32)
  uint8_t ir_kind;
  uint8_t align;
  uint8_t bits;
  uint32_t spec_bits;
  uint8_t tclass;
  uint8_t tflags;
  bool bounded;
  int64_t lower;
  uint64_t upper;
};

// The minus is applied after the literal is read, and 2147483648 does not fit a 32-bit int, so LL
// makes it 64 bits wide first.
inline constexpr int64_t kMin32 = -2147483648LL;
// clang-format off
inline constexpr TypeTemplateRow kTypeTemplates[] = {
    {0, "", 0, 0, 0, 0, 0, 0, 0, false, 0, 0},
    // Integer kinds.
    {1, "char", 1, 5, 1, 8, 0x1, 1, 1, true, 0, 255},
    {2, "signed char", 2, 1, 1, 8, 0x10001, 1, 0, true, -128, 127},
    {3, "unsigned char", 3, 5, 1, 8, 0x20001, 1, 1, true, 0, 255},
    {4, "short", 4, 2, 2, 16, 0x100000, 1, 0, true, -32768, 32767},
    {5, "signed short", 5, 2, 2, 16, 0x110000, 1, 0, true, -32768, 32767},
    {6, "unsigned short", 6, 6, 2, 16, 0x120000, 1, 1, true, 0, 65535},
    {7, "medium", 7, 3, 2, 32, 0x800000, 1, 0, true, kMin32, 2147483647},
    {8, "signed medium", 8, 3, 2, 32, 0x810000, 1, 0, true, kMin32, 2147483647},
    {9, "unsigned medium", 9, 7, 2, 32, 0x820000, 1, 1, true, 0, 4294967295u},
    {10, "int", 10, 2, 2, 16, 0x2, 1, 0, true, -32768, 32767},
    {11, "signed int", 11, 2, 2, 16, 0x10002, 1, 0, true, -32768, 32767},
    {12, "unsigned int", 12, 6, 2, 16, 0x20002, 1, 1, true, 0, 65535},
    {13, "long", 13, 3, 2, 32, 0x200000, 1, 0, true, kMin32, 2147483647},
    {14, "signed long", 14, 3, 2, 32, 0x210000, 1, 0, true, kMin32, 2147483647},
    {15, "unsigned long", 15, 7, 2, 32, 0x220000, 1, 1, true, 0, 4294967295u},
    // Floating kinds.
    {16, "float", 16, 9, 2, 32, 0x4, 2, 0, false, 0, 0},
    {17, "double", 17, 10, 2, 64, 0x8, 2, 0, false, 0, 0},
    {18, "long double", 18, 10, 2, 64, 0x200008, 2, kTflagWide, false, 0, 0},
    // 64-bit templates, used only under Llonglong.
    {19, "long long", 19, 3, 8, 64, 0x400000, 1, 0, true, INT64_MIN, INT64_MAX},
    {20, "signed long long", 20, 3, 8, 64, 0x410000, 1, 0, true, INT64_MIN, INT64_MAX},
    {21, "unsigned long long", 21, 7, 8, 64, 0x420000, 1, 1, true, 0, UINT64_MAX},
    {22, "wchar_t", 6, 6, 2, 16, 0x100000, 1, 1, false, 0, 0},
    // Derived and tagged kinds.
    {23, "*", 23, 6, 2, 16, 0x4000000, 3, 1, false, 0, 0},
    {24, "&", 24, 6, 2, 16, 0x8000000, 3, 0, false, 0, 0},
    {25, "struct", 25, 18, 0, 0, 0x100, 4, 0x0a, false, 0, 0},
    {26, "union", 26, 23, 0, 0, 0x200, 4, 0x0a, false, 0, 0},
    {27, "class", 27, 18, 0, 0, 0x400, 4, 0x0a, false, 0, 0},
    {28, "enum", 28, 2, 2, 16, 0x2, 1, 0, false, 0, 0},
    {29, "[]", 29, 0, 0, 0, 0x10000000, 4, 0, false, 0, 0},
    {30, "()", 30, 0, 0, 0, 0x2000000, 4, 0, false, 0, 0},
    {31, "__boolean", 31, 2, 0, 0, 0x1000000, 4, 1, true, 0, 1},
    {32, "void", 32, 0, 0, 0, 0x20, 0, 0, true, 0, 0},
    {33, "???", 33, 0, 0, 0, 0xf3002f, 0, 0, true, 0, 0},
    {34, "void", 32, 0, 0, 0, 0xf3002f, 0, kTflagVoid2, false, 0, 0},
};
// clang-format on
static_assert(sizeof kTypeTemplates / sizeof kTypeTemplates[0] == kTypeKinds && kTypeKinds == 35);
// type_make and type_kind_name index by kind, so a row out of place would give a type another
// kind's size or name.
constexpr bool templates_in_order() {
  for (size_t i = 0; i < kTypeKinds; ++i)
    if (kTypeTemplates[i].index != i) return false;
  return true;
}
static_assert(templates_in_order());

// Type-specifier bits.
inline constexpr uint32_t kSpecChar = 0x1, kSpecInt = 0x2, kSpecFloat = 0x4, kSpecDouble = 0x8, kSpecVoid = 0x20,
                          kSpecStruct = 0x100, kSpecUnion = 0x200, kSpecSigned = 0x10000, kSpecUnsigned = 0x20000,
                          kSpecShort = 0x100000, kSpecLong = 0x200000, kSpecLongLong = 0x400000,
                          kSpecMedium = 0x800000, kSpecBasicMask = 0xf3002f;

// Maps a set of specifier words, in whatever order they were written, to a kind: unsigned long int
// is 0x20000 | 0x200000 | 0x2 = 0x220002, which gives kTyULong. bits of 0 marks an empty slot and
// cannot be an entry.
struct SpecCombo {
  uint32_t bits;
  uint8_t kind;
};
// clang-format off
inline constexpr SpecCombo kSpecCombos[] = {
    {0x20, kTyVoid}, {0x1, kTyChar}, {0x100000, kTyShort}, {0x800000, kTyMedium}, {0x2, kTyInt},
    {0x200000, kTyLong}, {0x4, kTyFloat}, {0x200004, kTyDouble} /* long float */, {0x8, kTyDouble},
    {0x200008, kTyLongDouble}, {0x100002, kTyShort}, {0x200002, kTyLong}, {0x800002, kTyMedium},
    {0x10000, kTySInt}, {0x20000, kTyUInt}, {0x10001, kTySChar}, {0x110000, kTySShort},
    {0x810000, kTySMedium}, {0x10002, kTySInt}, {0x210000, kTySLong}, {0x20001, kTyUChar},
    {0x120000, kTyUShort}, {0x820000, kTyUMedium}, {0x20002, kTyUInt}, {0x220000, kTyULong},
    {0x110002, kTySShort}, {0x810002, kTySLong} /* as the table holds it */, {0x210002, kTySLong},
    {0x120002, kTyUShort}, {0x820002, kTyUMedium}, {0x220002, kTyULong}, {0x40000, kTyUShort},
    {0x200001, kTyUShort} /* long char */, {0x400000, kTyLongLong}, {0x410000, kTySLongLong},
    {0x420000, kTyULongLong}, {0x400002, kTyLongLong}, {0x410002, kTySLongLong}, {0x420002, kTyULongLong},
};
// clang-format on
static_assert(sizeof kSpecCombos / sizeof kSpecCombos[0] == 39);

// The 39 entries fall into 197 slots without a collision. A change to this size, to the entries or
// to spec_hash has to keep that true, which a static_assert in types.cpp tests.
inline constexpr unsigned kSpecSlots = 197;
// Adds the position of each set bit to the value before the modulo. For signed char, 0x10001,
// positions 0 and 16 make 65537 + 16 = 65553, and 65553 % 197 is slot 149.
constexpr unsigned spec_hash(uint32_t v) {
  const unsigned positions = v < 0x10000 ? 16 : 24;
  uint32_t h = v;
  for (unsigned i = 0; i < positions; ++i)
    if (v >> i & 1) h += i;
  return h % kSpecSlots;
}

inline constexpr unsigned kTypeChains = 513;

// type_make returns the address of the type inside the link, so a link must stay where it is for
// as long as the type is used.
struct TypeHashLink {
  TypeHashLink* next;
  uint8_t rec_tag;  // 179
  TypeRec type;
};

// Holds the templates by value while integer and the t_ pointers point into them, so a copied
// TypeState would still refer to the types of the first. It is ready for use once types_init has
// run.
struct TypeState {
  IrState* ir = nullptr;
  uint8_t data_class = 1, code_class = 1;  // 1 near, 2 far
  TypeRec templates[kTypeKinds] = {};
  SpecCombo spec_slots[kSpecSlots] = {};
  TypeHashLink* chains[kTypeChains] = {};
  // The named basic types.
  TypeRec* integer[22] = {};  // kinds 1 to 21
  TypeRec *t_float = nullptr, *t_double = nullptr, *t_long_double = nullptr, *t_void = nullptr,
          *t_boolean = nullptr, *t_error = nullptr, *t_int = nullptr, *t_uint = nullptr, *t_char_ptr = nullptr,
          *t_void_ptr = nullptr, *t_int_function = nullptr, *t_char_array = nullptr, *t_data_size = nullptr,
          *t_code_size = nullptr;
};

// Builds the specifier hash; false (with the message on standard error)
// when two entries fall into one slot.
bool spec_hash_build(TypeState& ts, const SpecCombo* combos, size_t count);
// fixed_truth_values: the profile keeps `__boolean' a word whatever
// Lchange-boolean says, as its truth values stay `int'.
void types_init(TypeState& ts, IrState& ir, const FeSwitches& sw, Diagnostics& diag, bool fixed_truth_values = false);

// extra is the tag record for a struct, union or enum, and the dimension or parameter list for an
// array or function. For pointers, arrays and functions the caller sets base afterwards.
TypeRec* type_make(TypeState& ts, unsigned kind, uint16_t quals, void* extra);
inline TypeRec* type_basic(TypeState& ts, unsigned kind, void* extra) { return type_make(ts, kind, 0, extra); }
TypeRec* type_copy(TypeState& ts, const TypeRec* type);
TypeRec* type_pointer_to(TypeState& ts, TypeRec* target, uint16_t quals);
// The result is type itself when no qualifier is new, so it must not be changed as if it were a
// private copy.
TypeRec* type_requalify(TypeState& ts, TypeRec* type, uint16_t quals);
// Gives kTyError for a combination that is not in the table, 0 included.
unsigned spec_combo_lookup(const TypeState& ts, uint32_t bits);
unsigned kind_unsigned_of(unsigned kind);
unsigned kind_signed_of(unsigned kind);
unsigned kind_strip_signed(unsigned kind);
// 1 near, 2 far.
int type_is_far(const TypeState& ts, const TypeRec* pointer);
const char* type_kind_name(unsigned kind);

}  // namespace cc
