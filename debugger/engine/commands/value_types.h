// The display types of single values that EXAMINE, ENTER and the memory
// commands share, the qualifier codes they test, and the unit display and
// value writers the memory commands borrow from the value family.
#pragma once

#include <cstdint>

#include "debugger/engine/eval/evaluator.h"
#include "debugger/engine/records.h"

enum ExamType : int {
  kExamUnknown = 0,  // no type asked for yet
  kExamPlain = 1,
  kExamChar = 2,
  kExamS8 = 3,
  kExamU8 = 4,
  kExamS16 = 5,
  kExamU16 = 6,
  kExamS32 = 7,
  kExamU32 = 8,
  kExamS64 = 9,
  kExamU64 = 10,
  kExamS128 = 11,
  kExamU128 = 12,
  kExamFloat4 = 13,
  kExamFloat8 = 14,
  kExamFloat12 = 15,
  kExamEnum = 16,
  kExamStruct = 17,
  kExamUnion = 18,
  kExamBit = 19,
  kExamBitField = 20,
  kExamQuotedChar = 21,
  kExamString = 22,
};

constexpr bool exam_is_float(int type) { return type >= kExamFloat4 && type <= kExamFloat12; }

// The bytes one unit of a memory display type covers (1 for the rest).
constexpr int exam_unit_size(int type) {
  switch (type) {
    case kExamS16:
    case kExamU16: return 2;
    case kExamS32:
    case kExamU32:
    case kExamFloat4: return 4;
    case kExamS64:
    case kExamU64:
    case kExamFloat8: return 8;
    case kExamFloat12: return 12;
    default: return 1;
  }
}

// Qualifier codes as the parser gives them.
inline constexpr uint16_t kQualAddressMode = 1, kQualAll = 3, kQualAscii = 7, kQualBinary = 10, kQualBit = 11,
                          kQualDecimal = 29, kQualDouble = 33, kQualHexadecimal = 45, kQualOctal = 75,
                          kQualSingle = 89, kQualString = 92;

// The radix a radix qualifier names, 0 for any other code.
constexpr int radix_of_qualifier(uint16_t q) {
  switch (q) {
    case kQualBinary: return 2;
    case kQualOctal: return 8;
    case kQualDecimal: return 10;
    case kQualHexadecimal: return 16;
    default: return 0;
  }
}

// One line "address = value" for the unit of the type at the address, in
// the radix; the bytes shown in *size. 0 or an error result.
int exam_show_at(const deb_addr* address, int type, int radix, int* size);
// The display type of an evaluated object by its type description.
int exam_display_type(const EvalResult* object, bool for_display);
void exam_reset();

// An object of no type at an address, as the memory writers take it.
EvalResult exam_object_at(const deb_addr* address);
// Writes the number at the object by write type; 0 or an error result.
int enter_write_by_type(const EvalResult* object, int type, const typed_value* number);
int enter_write_bytes(const EvalResult* object, const uint8_t* bytes, int length);
int enter_item_size(const EvalResult* object, int type, const typed_value* number);
