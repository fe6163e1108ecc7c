#include "toolchain/stbycheck/scan.h"

#include <array>
#include <cstring>

#include "toolchain/stbycheck/opcode_tables.h"

namespace stby {

namespace {

// The pattern of an opcode, found with one lookup by first byte and one
// more by second byte for the two-byte opcodes: the byte check asks at
// every offset (the table walked row by row took half of the check's time
// on a 1 MB module).
constexpr int8_t kNoPattern = -1;
constexpr int8_t kBySecondByte = -2;
constexpr size_t kTwoByteOpcodes = 5;   // 0x6C, 0x71, 0x73, 0x75, 0x77

struct PatternIndex {
  std::array<int8_t, 256> by_first{};
  std::array<uint8_t, 256> slot{};
  std::array<std::array<int8_t, 256>, kTwoByteOpcodes> by_second{};
};

constexpr PatternIndex make_index() {
  PatternIndex x{};
  x.by_first.fill(kNoPattern);
  for (auto& row : x.by_second) row.fill(kNoPattern);
  size_t slots = 0;
  for (size_t i = 0; i < std::size(kTransitionPatterns); ++i) {
    const TransitionPattern& p = kTransitionPatterns[i];
    if (p.second == kNoSecond) {
      x.by_first[p.opcode] = static_cast<int8_t>(i);
      continue;
    }
    if (x.by_first[p.opcode] != kBySecondByte) {
      x.by_first[p.opcode] = kBySecondByte;
      x.slot[p.opcode] = static_cast<uint8_t>(slots++);
    }
    x.by_second[x.slot[p.opcode]][static_cast<uint8_t>(p.second)] = static_cast<int8_t>(i);
  }
  return x;
}
inline constexpr PatternIndex kPatternIndex = make_index();

constexpr bool index_complete() {
  size_t found = 0;
  for (int b = 0; b < 256; ++b) {
    if (kPatternIndex.by_first[b] >= 0) ++found;
    if (kPatternIndex.by_first[b] != kBySecondByte) continue;
    for (int8_t row : kPatternIndex.by_second[kPatternIndex.slot[b]]) found += row >= 0;
  }
  return found == std::size(kTransitionPatterns);
}
static_assert(index_complete(), "every pattern is reached by its opcode bytes, and by no other");

// For the fetch-unit check, the length of each first byte that is an
// instruction of the main map, neither a prefix nor the start of any
// pattern: such units are passed by one lookup (0: decoded in full).
constexpr std::array<uint8_t, 256> make_plain_lengths() {
  std::array<uint8_t, 256> lengths{};
  for (int b = 0; b < 256; ++b) {
    const OpcodeEntry& e = kOpcodeMaps[0][b];
    const auto first = static_cast<uint8_t>(b);
    if (map_of(first) == 0 && e.routine != LengthRoutine::kPrefix && kPatternIndex.by_first[first] == kNoPattern)
      lengths[b] = e.length;
  }
  return lengths;
}
inline constexpr std::array<uint8_t, 256> kPlainLengths = make_plain_lengths();
static_assert(kPlainLengths[0x00] == 1 && kPlainLengths[0x54] == 0 && kPlainLengths[0x6C] == 0 && kPlainLengths[0x04] == 0);

// The scan's walk over one image: the position, and the start of the
// instruction being decoded.
struct Walk {
  const SectionImage& image;
  ScanMode mode;
  uint32_t position = 0;
  uint32_t start = 0;
  bool safe = false;

  bool at_end() const { return position >= image.length; }
  // Records the instruction at the position and moves over it: one byte in
  // the byte check, the whole fetch unit (its prefixes passed) in the
  // fetch-unit check.
  void take_instruction() {
    start = position;
    position += 1;
    if (mode == ScanMode::kFetchUnit) {
      auto at = [this](uint32_t o) { return image.at(o); };
      const FetchUnit u = fetch_unit(at, start);
      start = u.instruction;
      position = u.end;
    }
  }
  const OpcodeEntry& entry() const {
    auto at = [this](uint32_t o) { return image.at(o); };
    return entry_at(at, start);
  }
};

// Two NOPs (or more) after the transition instruction.
void stby_check_after_nops(Walk& w) {
  for (;;) {
    if (w.at_end()) return;
    w.take_instruction();
    if (stby_is_transition_kind(w.image, w.start) != TransitionKind::kNone) {
      w.position = w.start;
      return;
    }
    if (w.image.at(w.start) == 0x00) continue;
    w.safe = w.entry().after_nops != 0;
    return;
  }
}

// One NOP after it: only a second NOP can still make it safe.
void check_after_one_nop(Walk& w) {
  if (w.at_end()) return;
  w.take_instruction();
  if (w.image.at(w.start) == 0x00) {
    stby_check_after_nops(w);
    return;
  }
  if (stby_is_transition_kind(w.image, w.start) != TransitionKind::kNone) w.position = w.start;
}

void stby_check_following(Walk& w) {
  if (w.at_end()) return;
  const uint32_t before_prefixes = w.position;
  w.take_instruction();
  switch (stby_is_transition_kind(w.image, w.start)) {
    case TransitionKind::kWrite:
      // Reported; the scan goes on at this one, a transition of its own.
      w.position = w.start;
      return;
    case TransitionKind::kBit:
      // Judged like any instruction, and then scanned again from its start.
      w.position = before_prefixes;
      break;
    case TransitionKind::kNone: break;
  }
  if (w.image.at(w.start) == 0x00) {
    check_after_one_nop(w);
    return;
  }
  w.safe = w.entry().follow != 0;
}

}  // namespace

TransitionKind stby_is_transition_kind(const SectionImage& image, uint32_t offset) {
  const uint8_t first = image.at(offset);
  switch (first) {
    case 0x41: case 0x44: case 0x49: case 0x51: case 0x53: case 0x54: case 0x56: case 0x59: case 0x5B:
      return TransitionKind::kWrite;
    case 0x71: case 0x73:
      return image.at(offset + 1) == 0xDF ? TransitionKind::kWrite : TransitionKind::kNone;
    case 0x75: case 0x77: {
      const uint8_t s = image.at(offset + 1);
      return s == 0xBF || s == 0x9F ? TransitionKind::kWrite : TransitionKind::kNone;
    }
    case 0x6C:
      switch (image.at(offset + 1)) {
        case 0x23: case 0x26: case 0x27: case 0x2B: case 0x2E: case 0x2F: case 0x3B: case 0x3E: case 0x3F:
          return TransitionKind::kWrite;
        case 0x43: case 0x4B: case 0x5B: case 0x66: case 0x67: case 0x6E: case 0x6F: case 0x7E: case 0x7F:
          return TransitionKind::kBit;
        default: return TransitionKind::kNone;
      }
    default: return TransitionKind::kNone;
  }
}

const TransitionPattern* match_transition(const SectionImage& image, uint32_t offset) {
  const uint8_t first = image.at(offset);
  int8_t row = kPatternIndex.by_first[first];
  uint32_t at = offset + 1;
  if (row == kBySecondByte) row = kPatternIndex.by_second[kPatternIndex.slot[first]][image.at(at++)];
  if (row == kNoPattern) return nullptr;
  const TransitionPattern& p = kTransitionPatterns[static_cast<size_t>(row)];
  if (image.at(at++) != kStandbyControl) return nullptr;
  if (p.address == AddressForm::kWord && image.at(at++) != 0x00) return nullptr;
  if (p.immediate && !passes_mode_bits(image.at(at))) return nullptr;
  return &p;
}

void stby_add_warning(const SectionImage& image, const TransitionPattern& pattern, uint32_t offset, ScanMode mode,
                      WarningList& warnings) {
  TransitionWarning t;
  t.address = image.base + offset;
  t.pattern = pattern.name;
  t.fetch_unit = mode == ScanMode::kFetchUnit ? 1 : 0;
  warnings.add(t);
}

// Where the byte check can next find a pattern, at or after `position`:
// every pattern names the register right after its one or two opcode
// bytes, so none starts more than two bytes before the next 0xA0. The
// image's length, or more, when no 0xA0 follows (the fill is not one).
uint32_t next_byte_candidate(const SectionImage& image, uint32_t position) {
  if (position + 1 >= image.length) return image.length;
  const uint8_t* from = image.bytes.data() + position + 1;
  const void* found = std::memchr(from, kStandbyControl, image.length - position - 1);
  if (!found) return image.length;
  const uint32_t at = position + 1 + static_cast<uint32_t>(static_cast<const uint8_t*>(found) - from);
  return at >= position + 2 ? at - 2 : position;
}
static_assert(kImageFill != kStandbyControl);

void stby_scan_image(const SectionImage& image, ScanMode mode, WarningList& warnings) {
  Walk w{image, mode};
  if (image.length == 0) return;
  do {
    if (mode == ScanMode::kByte) {
      w.position = next_byte_candidate(image, w.position);
    } else {
      const uint8_t* bytes = image.bytes.data();
      while (w.position < image.length) {
        const uint8_t step = kPlainLengths[bytes[w.position]];
        if (step == 0) break;
        w.position += step;
      }
    }
    if (w.at_end()) return;
    w.safe = false;
    const uint32_t unit = w.position;
    w.take_instruction();
    // Most bytes start no pattern at all; that much is asked in line.
    if (kPatternIndex.by_first[image.at(w.start)] == kNoPattern) continue;
    const TransitionPattern* p = match_transition(image, w.start);
    if (!p) continue;
    if (mode == ScanMode::kByte) w.position = w.start + p->length;
    stby_check_following(w);
    if (!w.safe) stby_add_warning(image, *p, unit, mode, warnings);
  } while (!w.at_end());
}

}  // namespace stby
