// The record framing of library files and of the object modules they hold:
// a kind byte (bit 7 on the last part of a record), a 16-bit big-endian
// length counting the whole part, the body and a check byte that makes all
// bytes of the part sum to 0xFF.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "common/omf/framer.h"
#include "common/omf/omf.h"

namespace lib513 {

inline constexpr size_t kPartFraming = 4;  // kind, length, check byte
inline constexpr size_t kMinPart = 4;
inline constexpr size_t kMaxPart = 2000;
inline constexpr uint8_t kLastPartBit = 0x80;
inline constexpr uint8_t kKindMask = 0x7F;

// The record kinds a library or a module in it may hold (their low seven
// bits); anything else is a format error of the file being read.
inline constexpr uint8_t kValidKinds[] = {
    omf::kFormat,       omf::kModuleHeader,   omf::kLibraryList,  omf::kNamedValues,   omf::kGlobalSections,
    omf::kSummary,      omf::kSection,        omf::kExternals,    omf::kPublics,       omf::kBlockHeader,
    omf::kText,         omf::kFixup,          omf::kDebugStart,   omf::kDebugModule,   omf::kDebugSymbol,
    omf::kDebugUnused40, omf::kBasicType,     omf::kMember,       omf::kDebugUnused44, omf::kArray,
    omf::kPointer,      omf::kTyped,          omf::kParameter,    omf::kConfig,        omf::kFunction,
    omf::kLines,        omf::kLibraryHeader,  omf::kModuleIndex,  omf::kSymbolIndex,   omf::kLibraryEnd,
    omf::kLinkerControl, omf::kEnd,
};
constexpr bool ascending(std::span<const uint8_t> v) {
  for (size_t i = 1; i < v.size(); ++i)
    if (v[i - 1] >= v[i]) return false;
  return true;
}
static_assert(ascending(kValidKinds), "each kind once, in order");

bool kind_valid(uint8_t kind_byte);

// The framer over a library or a module in it as this format frames
// them: parts of at most kMaxPart bytes, each of a kind in kValidKinds.
// Its faults map to this format's verdicts: kEnd, kTruncatedLength and
// kTruncatedBody a part cut short, kUnknownKind a kind no library holds,
// kLengthTooSmall and kLengthTooLarge a length out of range, kCheckByte a
// wrong sum.
omf::Framer framer_of(std::span<const uint8_t> bytes);

// Appends one part of the kind with the body (at most kMaxPart - 4 bytes).
void put_part(std::vector<uint8_t>& out, uint8_t kind, std::span<const uint8_t> body);

// A record of entries cut into parts of at most kMaxPart bytes, an entry
// never split: parts of kind, the last with bit 7 set. Its size is known
// before it is written, so offsets after it can be laid out first.
class CutRecord {
 public:
  explicit CutRecord(uint8_t kind) : kind_(kind) {}
  void add(std::span<const uint8_t> entry);
  // The framed parts; an empty record has none.
  std::vector<uint8_t> framed() const;
  size_t framed_size() const { return bodies_.size() * kPartFraming + total_; }

 private:
  uint8_t kind_;
  std::vector<std::vector<uint8_t>> bodies_;
  size_t total_ = 0;
};

// Zero bytes from offset up to the next multiple of 16.
inline constexpr size_t kAlignment = 16;
inline size_t padding_after(size_t offset) { return (kAlignment - offset % kAlignment) % kAlignment; }

// Big-endian numbers.
inline uint16_t get16(std::span<const uint8_t> b, size_t at) { return static_cast<uint16_t>(b[at] << 8 | b[at + 1]); }
inline uint32_t get32(std::span<const uint8_t> b, size_t at) {
  return uint32_t{b[at]} << 24 | uint32_t{b[at + 1]} << 16 | uint32_t{b[at + 2]} << 8 | b[at + 3];
}
void put16(std::vector<uint8_t>& out, uint16_t v);
void put32(std::vector<uint8_t>& out, uint32_t v);
void put_text(std::vector<uint8_t>& out, std::string_view text);
// A counted name: its length byte and its bytes (1 to 255 of them).
void put_counted(std::vector<uint8_t>& out, std::string_view name);

}  // namespace lib513
