// The object module format: record kinds, the codes of fixup
// expressions, and the width rules of its numbers. Every tool that reads
// or writes object, library or absolute modules shares these.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace omf {

// Every record kind of object, absolute and library modules, named once.
// Format 1 gives the kind in bits 0-6 (bit 7 marks a record's last part);
// format 2 writes each of these kinds with bit 7 set (its twin, `twin()`)
// and has kinds of its own, which keep bit 7 (kStart2 and below).
enum RecordKind : uint8_t {
  kFormat = 0x00,
  kModuleHeader = 0x04,
  kLibraryList = 0x05,
  kNamedValues = 0x06,     // read and skipped, written by no tool of this suite
  kGlobalSections = 0x07,  // the linker's incremental output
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
  kDebugUnused40 = 0x40,   // valid in a library member, read by no tool
  kBasicType = 0x42,     // ._BTYPE
  kMember = 0x43,        // ._MEMBER
  kDebugUnused44 = 0x44,   // valid in a library member, read by no tool
  kArray = 0x46,         // ._ARRAY
  kPointer = 0x48,       // ._POINTER
  kDebugMark2 = 0x49,    // format 2 alone, as its twin 0xC9
  kTyped = 0x4A,         // ._TYPED
  kParameter = 0x50,     // ._FPARAM
  kConfig = 0x52,        // ._CONFIG
  kFunction = 0x54,      // ._FUNCTION
  kLines = 0x58,
  kLibraryHeader = 0x60,   // written 0xE0: its last and only part
  kModuleIndex = 0x62,
  kSymbolIndex = 0x64,
  kLibraryEnd = 0x6F,      // written 0xEF
  kLinkerControl = 0x70,   // the linker's incremental output
  kEnd = 0x7F,
  // Format 2 alone; the start records of both formats open a module.
  kStart1 = 0x80,          // the format record as a whole record: kFormat, last part
  kStart2 = 0x81,
  kStringTable = 0x82,
  kStringRefs = 0x97,
  kNumberList = 0xB1,
  kDebugStringTable = 0xB3,
  kDebugByte = 0xC1,
  kDebugValueFlag = 0xC4,
  kDebugByteName = 0xC5,
  kDebugLong = 0xC7,
  kDebugLongPair = 0xCC,
  kDebugKindNames = 0xCD,
  kDebugNameValue = 0xCE,
  kDebugKindString = 0xCF,
};
constexpr uint8_t kLastPart = 0x80;   // bit 7 of the kind byte
// A format-1 kind as format 2 writes it.
constexpr uint8_t twin(RecordKind kind) { return static_cast<uint8_t>(kind | 0x80); }

// A part: kind byte, 16-bit length (the whole part), body, check byte.
constexpr size_t kPartHeader = 3;
constexpr size_t kMaxPart = 2000;             // as the assembler writes them
constexpr size_t kMaxPartBeforeCheck = 1999;
constexpr size_t kMaxTextData = 255;          // bytes of one text record
constexpr size_t kMaxOwnPart = 2048;          // the linker reads its own output up to this

// The format record's body.
constexpr uint8_t kFormatBody[6] = {0x03, 0x02, 0x03, 0x03, 0x00, 0xFF};

// Module header record: the module class (its low four bits 2 for a
// relocatable module of the assembler, 0 and 1 for the linker's output),
// the class variant, the creation date (14 digits), the module count, the
// format version and revision (two characters each), nine
// target-description bytes, the entry flag and point, a reserved byte,
// the module name and the family text.
constexpr uint8_t kClassObject = 2;
constexpr uint8_t kVariantAssembler = 255;
constexpr size_t kDateDigits = 14;
constexpr char kFormatVersion[] = "0103";   // version "01", revision "03"
// Storage unit 8 bits, bank flag, address fields of 2 bytes, 16-bit
// offsets, 8-bit banks above 16 bits, little-endian, then 0 and 1.
constexpr uint8_t kTargetDescription[9] = {8, 1, 2, 16, 8, 16, 0, 0, 1};
constexpr int kAddressFieldWidth = 2;

// Module summary record: the language text of an assembler source.
constexpr char kAssemblerLanguage[] = "A_V3QN-16";

// Section record: class in the upper four bits of the class byte, the
// combine value (15 for none) in the lower.
enum SectionClass : uint8_t {
  kClassCode = 0, kClassData = 1, kClassStack = 2, kClassConstant = 3, kClassIo = 4,
  kClassDirect = 5, kClassDirectConstant = 6, kClassDummy = 15,
};
constexpr uint8_t kCombineNone = 15;

// External list entries: the symbol type that matches a public symbol of
// any kind.
constexpr uint8_t kAnyType = 255;

// Public list entries, by their kind byte.
enum PublicKind : uint8_t {
  kPublicLabel = 2,        // section, offset
  kPublicAbsolute = 3,     // sign flag, sized value
  kPublicBitLabel = 4,     // section, offset, byte 0, sized bit position
  kPublicAbsoluteBit = 5,  // byte address, sign flag, sized bit position
  kPublicUndefined = 255,  // the name alone follows (an export that stayed undefined)
};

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

// The 8-bit sum of the bytes. Every part read or written is summed, and
// parts are mostly a dozen or two bytes, where a byte loop (or a vector
// loop's prologue and tail) costs several times the bytes' own work: with
// SSE2 sixteen bytes at a time (psadbw adds them), the last ones from the
// sixteen that end with the data, the bytes already added masked off, so
// that nothing is read outside the bytes.
namespace sum_detail {
alignas(16) inline constexpr uint8_t kTailMask[32] = {
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
}  // namespace sum_detail

inline uint8_t byte_sum(const uint8_t* bytes, size_t count) {
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  if (count >= 16) {
    __m128i sums = zero;
    size_t i = 0;
    for (; i + 16 <= count; i += 16)
      sums = _mm_add_epi64(sums, _mm_sad_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i)), zero));
    if (i < count) {
      const size_t seen = 16 - (count - i);
      const __m128i last = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + count - 16));
      const __m128i fresh = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sum_detail::kTailMask + 16 - seen));
      sums = _mm_add_epi64(sums, _mm_sad_epu8(_mm_and_si128(last, fresh), zero));
    }
    sums = _mm_add_epi64(sums, _mm_unpackhi_epi64(sums, sums));
    return static_cast<uint8_t>(_mm_cvtsi128_si32(sums));
  }
  if (count >= 8) {
    // The first eight and the last eight, the bytes both hold taken once.
    uint64_t first, last;
    std::memcpy(&first, bytes, 8);
    std::memcpy(&last, bytes + count - 8, 8);
    const __m128i words = _mm_set_epi64x(static_cast<long long>(count == 8 ? 0 : last >> (8 * (16 - count))),
                                         static_cast<long long>(first));
    const __m128i sums = _mm_sad_epu8(words, zero);
    return static_cast<uint8_t>(_mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4));
  }
#endif
  uint8_t sum = 0;
  for (size_t i = 0; i < count; ++i) sum = static_cast<uint8_t>(sum + bytes[i]);
  return sum;
}

// The complement of the 8-bit sum of the bytes.
inline uint8_t check_byte(const uint8_t* bytes, size_t count) { return static_cast<uint8_t>(~byte_sum(bytes, count)); }

// Readable name of a record kind (bits 0-6), or nullptr for an unknown one.
const char* kind_name(uint8_t kind);

}  // namespace omf
