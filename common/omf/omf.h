// The object module format: record kinds, the codes of fixup
// expressions, and the width rules of its numbers. Every tool that reads
// or writes object, library or absolute modules shares these.
#pragma once

#include <cstddef>
#include <cstdint>

namespace omf {

enum RecordKind : uint8_t {
  kFormat = 0x00,
  kModuleHeader = 0x04,
  kLibraryList = 0x05,
  kSummary = 0x10,
  kSection = 0x12,
  kExternals = 0x14,
  kPublics = 0x16,
  kBlockHeader = 0x20,
  kText = 0x22,
  kFixup = 0x24,
  kDebugStart = 0x30,
  kDebugModule = 0x32,
  kDebugSymbol = 0x34,
  kBasicType = 0x42,     // ._BTYPE
  kMember = 0x43,        // ._MEMBER
  kArray = 0x46,         // ._ARRAY
  kPointer = 0x48,       // ._POINTER
  kTyped = 0x4A,         // ._TYPED
  kParameter = 0x50,     // ._FPARAM
  kConfig = 0x52,        // ._CONFIG
  kFunction = 0x54,      // ._FUNCTION
  kLines = 0x58,
  kEnd = 0x7F,
};
constexpr uint8_t kLastPart = 0x80;   // bit 7 of the kind byte

// A part: kind byte, 16-bit length (the whole part), body, check byte.
constexpr size_t kPartHeader = 3;
constexpr size_t kMaxPart = 2000;             // as the assembler writes them
constexpr size_t kMaxPartBeforeCheck = 1999;
constexpr size_t kMaxTextData = 255;          // bytes of one text record
constexpr size_t kMaxOwnPart = 2048;          // the linker reads its own output up to this

// The format record's body.
constexpr uint8_t kFormatBody[6] = {0x03, 0x02, 0x03, 0x03, 0x00, 0xFF};

// Terms of fixup expressions.
enum TermCode : uint8_t {
  kTermSection = 0x00,      // word section number: its start address
  kTermExternal = 0x02,     // word external number
  kTermConstant = 0x03,     // byte sign flag, sized number
  kTermSizeof = 0x04,       // word section number
  kTermSectionName = 0x05,  // word section number
  kTermBitAddress = 0x0A,   // sized number, sized number (unsigned rule)
};

// Operators of fixup expressions.
enum OperatorCode : uint8_t {
  kOpAdd = 0x20, kOpSub = 0x21, kOpMul = 0x22, kOpDiv = 0x23, kOpMod = 0x24,
  kOpNeg = 0x25, kOpNot = 0x26, kOpCompl = 0x27, kOpShl = 0x28, kOpShr = 0x29,
  kOpEq = 0x2A, kOpNe = 0x2B, kOpAnd = 0x2C, kOpOr = 0x2D, kOpXor = 0x2E,
  kOpLogAnd = 0x2F, kOpLogOr = 0x30, kOpLt = 0x31, kOpLe = 0x32, kOpGt = 0x33, kOpGe = 0x34,
  kOpHi = 0x40, kOpLo = 0x41,   // followed by a bit-count byte
  kOpBitadr = 0x50, kOpBitpos = 0x51, kOpPage = 0x52, kOpBnksec = 0x53, kOpBnksym = 0x54,
};
constexpr uint8_t kExprEnd = 0xFF;
constexpr size_t kMaxExpression = 254;   // bytes before the end byte

// Width of a sized number: 1, 2 or 4.
constexpr int sized_width_signed(int32_t v) {
  return (v >= -128 && v <= 127) ? 1 : (v >= -32768 && v <= 32767) ? 2 : 4;
}
constexpr int sized_width_unsigned(uint32_t v) { return v <= 0xFF ? 1 : v <= 0xFFFF ? 2 : 4; }
constexpr int sized_width(uint32_t v, bool signed_rule) {
  return signed_rule ? sized_width_signed(static_cast<int32_t>(v)) : sized_width_unsigned(v);
}

// The complement of the 8-bit sum of the bytes.
uint8_t check_byte(const uint8_t* bytes, size_t count);

// Readable name of a record kind (bits 0-6), or nullptr for an unknown one.
const char* kind_name(uint8_t kind);

}  // namespace omf
