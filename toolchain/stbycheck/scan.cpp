#include "toolchain/stbycheck/scan.h"

#include <array>

#include "toolchain/stbycheck/opcode_tables.h"

namespace stby {

namespace {

// The first bytes a pattern can start with, so that most offsets of the
// byte check leave after one lookup.
constexpr std::array<bool, 256> make_candidates() {
  std::array<bool, 256> c{};
  for (const TransitionPattern& p : kTransitionPatterns) c[p.opcode] = true;
  return c;
}
inline constexpr std::array<bool, 256> kCandidateFirst = make_candidates();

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
void check_after_nops(Walk& w) {
  for (;;) {
    if (w.at_end()) return;
    w.take_instruction();
    if (transition_kind(w.image, w.start) != TransitionKind::kNone) {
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
    check_after_nops(w);
    return;
  }
  if (transition_kind(w.image, w.start) != TransitionKind::kNone) w.position = w.start;
}

void check_following(Walk& w) {
  if (w.at_end()) return;
  const uint32_t before_prefixes = w.position;
  w.take_instruction();
  switch (transition_kind(w.image, w.start)) {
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

TransitionKind transition_kind(const SectionImage& image, uint32_t offset) {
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
  if (!kCandidateFirst[first]) return nullptr;
  for (const TransitionPattern& p : kTransitionPatterns) {
    if (p.opcode != first) continue;
    uint32_t at = offset + 1;
    if (p.second != kNoSecond && image.at(at++) != p.second) continue;
    if (image.at(at++) != kStandbyControl) continue;
    if (p.address == AddressForm::kWord && image.at(at++) != 0x00) continue;
    if (p.immediate && !passes_mode_bits(image.at(at))) continue;
    return &p;
  }
  return nullptr;
}

void stby_scan_image(const SectionImage& image, ScanMode mode, WarningList& warnings) {
  Walk w{image, mode};
  if (image.length == 0) return;
  do {
    w.safe = false;
    const uint32_t unit = w.position;
    w.take_instruction();
    const TransitionPattern* p = match_transition(image, w.start);
    if (!p) continue;
    if (mode == ScanMode::kByte) w.position = w.start + p->length;
    check_following(w);
    if (!w.safe) {
      TransitionWarning t;
      t.address = image.base + unit;
      t.pattern = p->name;
      t.fetch_unit = mode == ScanMode::kFetchUnit ? 1 : 0;
      warnings.add(t);
    }
  } while (!w.at_end());
}

}  // namespace stby
