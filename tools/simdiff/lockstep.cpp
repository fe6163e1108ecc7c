#include "tools/simdiff/lockstep.h"

#include <algorithm>
#include <cstring>

#include "tools/simrun/command_words.h"

namespace simdiff {
namespace {

using simrun::hex_text;

inline constexpr size_t kHistory = 16;
inline constexpr size_t kMemoryShown = 16;
// The field widths in hexadecimal digits, for the report.
inline constexpr int kFieldDigits[kFieldCount] = {8, 4, 4, 2, 2, 2, 2, 2, 2, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};
// The I/O page, where a simulator may answer bytes its map leaves out.
inline constexpr uint32_t kIoPageEnd = 0xFF;
// The register bank that CMR selects.
inline constexpr uint32_t kCommonBank = 0x000180;
inline constexpr uint32_t kBankBytes = 16;
inline constexpr uint8_t kCmr = 0x10;
inline constexpr uint8_t kPopwPs = 0x5E;
// The escape byte of the block moves, scans and fills.
inline constexpr uint8_t kStringMap = 0x6E;
// RP, the current register bank, in PS.
inline constexpr uint32_t kRpBits = 0x1F00;
// The most one instruction pushes (an interrupt frame, PUSHW of all
// eight registers, LINK): a stack pointer that moves down further was
// set, not pushed with.
inline constexpr uint32_t kLargestPush = 64;
// The bytes on either side of where a fault stopped that the fast
// comparison looks at: a faulting access and what went with it.
inline constexpr uint32_t kAroundStop = 8;
inline constexpr uint32_t kAddressLimit = 0x1000000;

uint64_t fnv1a(const uint8_t* p, size_t n) {
  uint64_t h = 0xCBF29CE484222325ull;
  for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 0x100000001B3ull;
  return h;
}

// Where the instruction that a chain prefixes starts: after its prefixes
// and the instructions that run inside the chain (MOV ILM, AND CCR and
// OR CCR with their byte, POPW PS).
size_t chain_end(const Ran& insn) {
  size_t at = 0;
  while (at < insn.readable) {
    const uint8_t b = insn.bytes[at];
    if (is_prefix_byte(b) || b == kPopwPs) {
      ++at;
    } else if (at > 0 && keeps_chain(b)) {
      at += 2;
    } else {
      break;
    }
  }
  return std::min<size_t>(at, insn.readable);
}

// A digit above 9 in the low byte of AL or of AH.
bool non_decimal(uint32_t a) {
  for (uint32_t byte : {a & 0xFF, (a >> 16) & 0xFF})
    if ((byte & 0x0F) > 9 || (byte >> 4) > 9) return true;
  return false;
}

// Whether the instruction's @RW0+ to @RW3+ operand (an ea group, 0x70
// to 0x7F, mode 0x0C-0x0F in the low five bits of its second byte) lies
// on the bytes of its own pointer register in the current register bank.
// An operand of up to four bytes at the pointer covers them from three
// bytes below; behind CMR the pointer is another bank's and not known.
bool on_own_pointer(const Ran& insn, size_t prefixes, size_t skip, const Registers& before) {
  if (skip + 2 > insn.readable || std::find(insn.bytes, insn.bytes + prefixes, kCmr) != insn.bytes + prefixes)
    return false;
  const uint8_t group = insn.bytes[skip], mode = insn.bytes[skip + 1] & 0x1F;
  if (group < 0x70 || group > 0x7F || mode < 0x0C || mode > 0x0F) return false;
  const uint32_t j = mode - 0x0C;
  const uint32_t own = kCommonBank + ((before.value[kPs] & kRpBits) >> 8) * kBankBytes + 2 * j;
  const uint32_t pointer = before.value[kRw0 + j];
  return pointer + 3 >= own && pointer <= own + 1;
}

// The value of a bank register by the two-bit bank code of the string
// instructions: PCB, DTB, ADB, and SPB (SSB while S is set, else USB).
uint32_t bank_of_code(const Registers& r, uint32_t code) {
  static constexpr uint32_t kPsS = 0x0020;
  switch (code & 3) {
    case 0: return r.value[kPcb];
    case 1: return r.value[kDtb];
    case 2: return r.value[kAdb];
    default: return r.value[r.value[kPs] & kPsS ? kSsb : kUsb];
  }
}

// Whether the elements a block move (0x6E 0x00-0x3F) or a fill (0x6E
// 0xC0-0xC3, 0xE0-0xE3) writes from the state before it hold a byte of
// RW0, its count, in the current register bank of bank 0.
bool writes_over_count(const Ran& insn, size_t skip, const Registers& before) {
  if (skip + 2 > insn.readable || insn.bytes[skip] != kStringMap) return false;
  const uint8_t op = insn.bytes[skip + 1];
  const bool move = op <= 0x3F, fill = (op >= 0xC0 && op <= 0xC3) || (op >= 0xE0 && op <= 0xE3);
  if (!move && !fill) return false;
  const uint32_t size = (op & 0x20) ? 2 : 1;
  const bool down = move && (op & 0x10);
  const uint32_t bank = bank_of_code(before, move ? op >> 2 : op);
  const uint32_t span = before.value[kRw0] * size;
  if (bank != 0 || span == 0) return false;
  const uint32_t ah = before.value[kA] >> 16;
  const uint32_t count_at = kCommonBank + ((before.value[kPs] & kRpBits) >> 8) * kBankBytes;
  for (uint32_t byte = count_at; byte <= count_at + 1; ++byte) {
    const uint32_t from = down ? (ah + size - 1 - byte) & 0xFFFF : (byte - ah) & 0xFFFF;
    if (from < span) return true;
  }
  return false;
}

}  // namespace

Lockstep::Lockstep(Side& first, Side& second, const std::vector<Area>& ram,
                   const std::vector<KnownDifference>& registry)
    : sides_{&first, &second}, ram_(ram), registry_(registry) {
  for (const KnownDifference& k : registry_)
    if (k.applies_to(first.name(), second.name())) applying_.push_back(&k);
  for (const KnownDifference* k : applying_) {
    if (k->every_step())
      every_step_.push_back(k);
    else if (k->memory_mask != 0)
      of_memory_.push_back(k);
  }
}

Lockstep::Subject Lockstep::subject_of(const Ran& insn) {
  Subject s{&insn, 0, chain_end(insn)};
  while (s.prefixes < insn.readable && is_prefix_byte(insn.bytes[s.prefixes])) ++s.prefixes;
  return s;
}

bool Lockstep::matches(const KnownDifference& k, const Subject& s) const {
  return k.matches(s.insn->bytes, s.prefixes, s.insn->bytes + s.skip, s.insn->readable - s.skip);
}

// Whether an instruction of the chain, after its prefixes, matches: the
// ones that run inside it (where a POPW PS may have faulted) and the one
// it prefixes.
bool Lockstep::matches_in_chain(const KnownDifference& k, const Ran& insn) const {
  Subject s = subject_of(insn);
  for (s.skip = s.prefixes;;) {
    if (matches(k, s)) return true;
    if (s.skip >= insn.readable) break;
    const uint8_t b = insn.bytes[s.skip];
    if (!keeps_chain(b)) break;
    s.skip += b == kPopwPs ? 1 : 2;
  }
  return false;
}

void Lockstep::watch_outside() {
  outside_.clear();
  for (uint32_t a = 0; a <= kIoPageEnd; ++a) {
    const bool in_ram = std::any_of(ram_.begin(), ram_.end(), [a](const Area& r) { return a >= r.start && a <= r.end; });
    uint8_t b[2] = {};
    bool readable[2] = {};
    for (int side = 0; side < 2 && !in_ram; ++side) readable[side] = sides_[side]->read_byte(a, b[side]);
    if (!readable[0] && !readable[1]) continue;
    if (outside_.empty() || outside_.back().start + outside_.back().held[0].size() != a ||
        outside_.back().readable[0] != readable[0] || outside_.back().readable[1] != readable[1])
      outside_.push_back({a, {readable[0], readable[1]}, {}});
    for (int side = 0; side < 2; ++side) outside_.back().held[side].push_back(b[side]);
  }
}

// An outside byte that both sides hold takes the first side's value, as
// RAM does; one that only one side holds goes back to what it held: the
// other side cannot take what was written there, and reads it as it
// always was (the fast cores' I/O word read takes the second byte of
// I:AE without testing it).
bool Lockstep::put_outside_right() {
  for (Outside& o : outside_) {
    const size_t n = o.held[0].size();
    std::vector<uint8_t> now[2] = {std::vector<uint8_t>(n), std::vector<uint8_t>(n)};
    for (int side = 0; side < 2; ++side)
      if (o.readable[side] && !sides_[side]->read_memory(o.start, now[side].data(), n)) return false;
    if (o.readable[0] && o.readable[1]) {
      if (now[0] != now[1] && !sides_[1]->write_memory(o.start, now[0].data(), n)) return false;
      o.held[0] = o.held[1] = now[0];
      continue;
    }
    const int side = o.readable[0] ? 0 : 1;
    if (now[side] != o.held[side] && !sides_[side]->write_memory(o.start, o.held[side].data(), n)) return false;
  }
  return true;
}

bool Lockstep::set_registers(const Registers& r) {
  return sides_[0]->write_registers(r) && sides_[1]->write_registers(r);
}

void Lockstep::hash_ram(int side, std::vector<uint64_t>& out) {
  out.clear();
  std::vector<uint8_t>& b = buffer_[side];
  for (const Area& a : ram_) {
    b.resize(a.end - a.start + 1);
    sides_[side]->read_memory(a.start, b.data(), b.size());
    out.push_back(fnv1a(b.data(), b.size()));
  }
}

void Lockstep::memory_differences(size_t area, std::vector<Difference>& out) {
  const Area& a = ram_[area];
  const size_t n = a.end - a.start + 1;
  buffer_[0].resize(n);
  buffer_[1].resize(n);
  sides_[0]->read_memory(a.start, buffer_[0].data(), n);
  sides_[1]->read_memory(a.start, buffer_[1].data(), n);
  for (size_t i = 0; i < n; ++i)
    if (buffer_[0][i] != buffer_[1][i]) {
      Difference d;
      d.is_field = false;
      d.address = static_cast<uint32_t>(a.start + i);
      d.first = buffer_[0][i];
      d.second = buffer_[1][i];
      out.push_back(d);
    }
}

// All of RAM: the exact comparison keeps the hashes (the single corpus
// writes back what they show changed); the fast one reads every area
// once on each side.
void Lockstep::ram_differences(std::vector<Difference>& out) {
  if (exact_) {
    hash_ram(0, hashes_[0]);
    hash_ram(1, hashes_[1]);
    for (size_t i = 0; i < ram_.size(); ++i)
      if (hashes_[0][i] != hashes_[1][i]) memory_differences(i, out);
    return;
  }
  for (size_t i = 0; i < ram_.size(); ++i) {
    const size_t n = ram_[i].end - ram_[i].start + 1;
    buffer_[0].resize(n);
    buffer_[1].resize(n);
    sides_[0]->read_memory(ram_[i].start, buffer_[0].data(), n);
    sides_[1]->read_memory(ram_[i].start, buffer_[1].data(), n);
    if (std::memcmp(buffer_[0].data(), buffer_[1].data(), n) == 0) continue;
    for (size_t j = 0; j < n; ++j)
      if (buffer_[0][j] != buffer_[1][j])
        out.push_back({false, kA, static_cast<uint32_t>(ram_[i].start + j), buffer_[0][j], buffer_[1][j]});
  }
}

// The bytes of a window (of at most kLargestPush) that both sides can
// read, compared.
void Lockstep::compare_window(const Window& w, std::vector<Difference>& out) {
  uint8_t bytes[2][kLargestPush] = {};
  const uint32_t length = std::min(w.length, kLargestPush);
  bool whole[2];
  for (int side = 0; side < 2; ++side) whole[side] = sides_[side]->read_memory(w.start, bytes[side], length);
  for (uint32_t i = 0; i < length; ++i) {
    const uint32_t a = w.start + i;
    uint8_t b[2] = {bytes[0][i], bytes[1][i]};
    bool readable = true;
    for (int side = 0; side < 2 && readable; ++side)
      if (!whole[side]) readable = sides_[side]->read_byte(a, b[side]);
    if (readable && b[0] != b[1]) out.push_back({false, kA, a, b[0], b[1]});
  }
}

// What a step is known to write besides the registers: the pushes (each
// stack pointer that moved down on either side, from where it went to
// where it was, within its bank) and, behind CMR, the bank at 0x180;
// after a fault also the bytes around where each side stopped and the
// register banks either side's RP names, which a fault may leave written
// on one side only.
void Lockstep::window_differences(const Ran& insn, const Registers& before, bool faulted,
                                  std::vector<Difference>& out) {
  const struct {
    Field pointer, bank;
  } stacks[] = {{kSsp, kSsb}, {kUsp, kUsb}};
  std::vector<Window> pushed;
  for (int side = 0; side < 2; ++side) {
    const Registers& after = sides_[side]->registers();
    for (const auto& st : stacks) {
      const uint32_t to = after.value[st.pointer], moved = (before.value[st.pointer] - to) & 0xFFFF;
      if (moved == 0 || moved > kLargestPush || after.value[st.bank] != before.value[st.bank]) continue;
      const uint32_t bank = after.value[st.bank] << 16;
      const uint32_t below_end = std::min(moved, 0x10000 - to);
      pushed.push_back({bank | to, below_end});
      if (below_end < moved) pushed.push_back({bank, moved - below_end});
    }
  }
  for (const Window& w : pushed) compare_window(w, out);
  std::vector<uint32_t> banks;
  const size_t prefixes = subject_of(insn).prefixes;
  if (std::find(insn.bytes, insn.bytes + prefixes, kCmr) != insn.bytes + prefixes) banks.push_back(kCommonBank);
  if (faulted) {
    for (int side = 0; side < 2; ++side) {
      const uint32_t at = sides_[side]->stop_address();
      const uint32_t start = at < kAroundStop ? 0 : at - kAroundStop;
      compare_window({start, std::min(2 * kAroundStop, kAddressLimit - start)}, out);
    }
    for (const Registers* r : {&before, &sides_[0]->registers(), &sides_[1]->registers()})
      banks.push_back(kCommonBank + ((r->value[kPs] & kRpBits) >> 8) * kBankBytes);
  }
  std::sort(banks.begin(), banks.end());
  banks.erase(std::unique(banks.begin(), banks.end()), banks.end());
  for (uint32_t bank : banks) compare_window({bank, kBankBytes}, out);
  // A byte of two windows is one difference.
  std::sort(out.begin(), out.end(), [](const Difference& a, const Difference& b) {
    return a.is_field != b.is_field ? a.is_field : a.is_field ? a.field < b.field : a.address < b.address;
  });
  out.erase(std::unique(out.begin(), out.end(),
                        [](const Difference& a, const Difference& b) {
                          return !a.is_field && !b.is_field && a.address == b.address;
                        }),
            out.end());
}

// Whether the fast comparison reads all of RAM after this step: when it
// may write anywhere (may_write_anywhere, asked before it ran), or when
// the registers differ beyond what every step may differ in without a
// fault to explain it.
bool Lockstep::all_of_ram(bool writes_anywhere, const std::vector<Difference>& field_diffs, bool faulted) const {
  if (exact_ || writes_anywhere) return true;
  if (faulted) return false;
  for (const Difference& d : field_diffs) {
    uint32_t allowed = 0;
    for (const KnownDifference* k : every_step_) allowed |= k->field_mask[d.field];
    if ((d.first ^ d.second) & ~allowed) return true;
  }
  return false;
}

bool Lockstep::align(const std::vector<Difference>& diffs) {
  Side& second = *sides_[1];
  const Registers r = sides_[0]->registers();
  bool differs[kFieldCount] = {};
  bool other_bank = false;
  for (const Difference& d : diffs) {
    if (d.is_field) {
      differs[d.field] = true;
      other_bank = other_bank || (d.field == kPs && ((d.first ^ d.second) & kRpBits) != 0);
      continue;
    }
    const auto b = static_cast<uint8_t>(d.first);
    if (!second.write_memory(d.address, &b, 1)) return false;
  }
  if (differs[kPs] && !second.write_register(kPs, r.value[kPs])) return false;
  // Another bank holds other general registers.
  if (other_bank)
    for (int f = kRw0; f <= kRw7; ++f) differs[f] = true;
  for (int f = 0; f < kFieldCount; ++f) {
    if (!differs[f] || f == kPs) continue;
    const auto field = static_cast<Field>(f);
    if (f >= kRw0) {
      const auto pair = static_cast<Field>(f - (f - kRw0) % 2);
      if (!second.write_register(pair, r.value[pair] | r.value[pair + 1] << 16)) return false;
      if (pair == field) ++f;  // the pair's odd half is written with it
      continue;
    }
    if (!second.write_register(field, r.value[f])) return false;
  }
  return true;
}

// The entries that match a step: the instruction a chain prefixes, past
// the instructions that run inside the chain (an after: entry the chain
// that faulted at the step before), its operands, and how it ended. Before
// the step (ends unknown) the entries that name a fault's place are left
// out.
void Lockstep::candidates_of(const std::vector<const KnownDifference*>& entries, const Ran& insn,
                             const Registers& before, StepEnd first_end, StepEnd second_end, bool ended,
                             std::vector<const KnownDifference*>& candidates) {
  candidates.clear();
  const Subject now = subject_of(insn);
  const bool one_fault = first_end != second_end;
  int undefined = -1;  // not yet asked
  for (const KnownDifference* k : entries) {
    if (k->prefix_steps || k->stop_cause >= 0 || (k->after_fault && !after_fault_)) continue;
    if (!(k->after_fault ? matches_in_chain(*k, faulted_) : matches(*k, now))) continue;
    if (k->non_decimal_operands && !non_decimal(before.value[kA])) continue;
    if (k->operand_on_own_pointer && !on_own_pointer(insn, now.prefixes, now.skip, before)) continue;
    if (k->writes_over_count && !writes_over_count(insn, now.skip, before)) continue;
    if (k->past_the_end && !runs_past_the_end(insn, now.skip)) continue;
    if (!k->code_at.empty() && std::none_of(k->code_at.begin(), k->code_at.end(), [&insn](const auto& range) {
          return insn.address >= range.first && insn.address <= range.second;
        }))
      continue;
    if (k->undefined_only) {
      if (undefined < 0) undefined = is_undefined(insn, now.skip) ? 1 : 0;
      if (!undefined) continue;
    }
    if (!k->fault_at.empty()) {
      if (!ended || !one_fault) continue;
      const uint32_t at = (first_end == StepEnd::kFaulted ? sides_[0] : sides_[1])->stop_address();
      bool inside = false;
      for (const auto& [low, high] : k->fault_at) inside = inside || (at >= low && at <= high);
      if (!inside) continue;
    }
    candidates.push_back(k);
  }
}

// Whether the step about to run may write memory anywhere: a block move,
// scan or fill, or an instruction an entry that allows memory to differ
// matches. The fast comparison reads all of RAM before such a step too,
// so that what it finds after it is the step's own.
bool Lockstep::may_write_anywhere(const Ran& insn, const Registers& before) {
  const size_t at = chain_end(insn);
  if (at < insn.readable && insn.bytes[at] == kStringMap) return true;
  std::vector<const KnownDifference*> candidates;
  candidates_of(of_memory_, insn, before, StepEnd::kDone, StepEnd::kDone, false, candidates);
  return !candidates.empty();
}

Lockstep::Check Lockstep::check(const Ran& insn, const Registers& before, StepEnd first_end, StepEnd second_end,
                                bool writes_anywhere, std::vector<Difference>& diffs) {
  diffs.clear();
  const Registers& r0 = sides_[0]->registers();
  const Registers& r1 = sides_[1]->registers();
  for (int f = 0; f < kFieldCount; ++f)
    if (r0.value[f] != r1.value[f]) diffs.push_back({true, static_cast<Field>(f), 0, r0.value[f], r1.value[f]});
  const bool one_fault = first_end != second_end;
  const bool both_fault = first_end == StepEnd::kFaulted && second_end == StepEnd::kFaulted;

  const bool faulted = first_end != StepEnd::kDone || second_end != StepEnd::kDone;
  if (all_of_ram(writes_anywhere, diffs, faulted))
    ram_differences(diffs);
  else
    window_differences(insn, before, faulted, diffs);
  if (diffs.empty() && !one_fault) return Check::kSame;
  // Most steps of a pair with the interpretive simulator differ in PS bit
  // 7 alone, which an entry allows at every step: no need to ask the
  // others.
  if (!faulted) {
    bool covered = true;
    for (const Difference& d : diffs) {
      uint32_t allowed = 0;
      for (const KnownDifference* k : every_step_) allowed |= d.is_field ? k->field_mask[d.field] : k->memory_allowed(d.address);
      covered = covered && ((d.first ^ d.second) & ~allowed) == 0;
    }
    if (covered) {
      for (const Difference& d : diffs)
        for (const KnownDifference* k : every_step_)
          if ((d.is_field ? k->field_mask[d.field] : k->memory_allowed(d.address)) & (d.first ^ d.second)) k->used = true;
      return Check::kExplained;
    }
  }
  std::vector<const KnownDifference*> candidates;
  candidates_of(applying_, insn, before, first_end, second_end, true, candidates);

  std::vector<const KnownDifference*> used;
  auto use = [&](const KnownDifference* k) {
    if (std::find(used.begin(), used.end(), k) == used.end()) used.push_back(k);
  };
  if (one_fault) {
    const KnownDifference* by = nullptr;
    for (const KnownDifference* k : candidates)
      if (k->one_sided_fault) by = k;
    if (!by) return Check::kUnexplained;
    // A fault of one side explains every difference it leaves.
    by->used = true;
    return Check::kExplained;
  }
  // A difference is explained when the entries that match the step allow
  // each of its bits between them.
  // A fault on both sides that an entry names explains all it leaves.
  if (both_fault)
    for (const KnownDifference* k : candidates)
      if (k->both_fault) {
        k->used = true;
        return Check::kExplained;
      }
  bool explained = true;
  for (const Difference& d : diffs) {
    const uint32_t x = d.first ^ d.second;
    uint32_t allowed = 0;
    for (const KnownDifference* k : candidates) {
      if (k->both_fault) continue;
      const uint32_t mask = d.is_field ? k->field_mask[d.field] : k->memory_allowed(d.address);
      if (mask & x) {
        allowed |= mask;
        use(k);
      }
    }
    if ((x & ~allowed) != 0) explained = false;
  }
  if (!explained) return Check::kUnexplained;
  for (const KnownDifference* k : used) k->used = true;
  return Check::kExplained;
}

// Whether the instruction's bytes run past those that could be read:
// the chain before it, then the length its first two bytes give.
bool Lockstep::runs_past_the_end(const Ran& insn, size_t skip) {
  if (insn.readable >= sizeof insn.bytes) return false;
  if (skip + 2 > insn.readable) return true;
  return skip + static_cast<size_t>(std::max(sides_[0]->instruction_length(insn.bytes + skip), 1)) > insn.readable;
}

bool Lockstep::is_undefined(const Ran& insn, size_t skip) {
  // The disassembler knows an undefined code by its first two bytes.
  const bool two = insn.readable - skip >= 2;
  const size_t key = two ? insn.bytes[skip] << 8 | insn.bytes[skip + 1] : 0;
  if (two && undefined_[key] != kNotAsked) return undefined_[key] == kUndefined;
  Ran code = insn;
  std::copy(insn.bytes + skip, insn.bytes + insn.readable, code.bytes);
  code.address += static_cast<uint32_t>(skip);
  code.readable = static_cast<uint8_t>(insn.readable - skip);
  const bool undefined = sides_[0]->disassemble(code).find("???") != std::string::npos;
  if (two) undefined_[key] = undefined ? kUndefined : kDefined;
  return undefined;
}

void Lockstep::remember(int side, const std::vector<Ran>& ran) {
  for (const Ran& r : ran) {
    history_[side].push_back(r);
    if (history_[side].size() > kHistory) history_[side].pop_front();
  }
}

std::string Lockstep::describe(const Ran& insn, const std::vector<Difference>& diffs, StepEnd a, StepEnd b) {
  const std::string& n0 = sides_[0]->name();
  const std::string& n1 = sides_[1]->name();
  std::string s = "simdiff: " + n0 + " and " + n1 + " differ after step " + std::to_string(steps_) + ": " +
                  sides_[0]->disassemble(insn) + "\n";
  auto end_text = [](Side& side, StepEnd e) {
    return e == StepEnd::kDone ? std::string("ran") : "stopped, cause " + std::to_string(side.last_cause()) +
                                                          " at " + hex_text(side.stop_address(), 6);
  };
  if (a != b || a == StepEnd::kFaulted)
    s += "  step: " + end_text(*sides_[0], a) + " (" + n0 + "), " + end_text(*sides_[1], b) + " (" + n1 + ")\n";
  size_t memory_shown = 0, memory_total = 0;
  for (const Difference& d : diffs) {
    if (d.is_field) {
      const int digits = kFieldDigits[d.field];
      s += std::string("  ") + kFieldNames[d.field] + ": " + hex_text(d.first, digits) + " (" + n0 + "), " +
           hex_text(d.second, digits) + " (" + n1 + ")\n";
    } else if (++memory_total <= kMemoryShown) {
      ++memory_shown;
      s += "  memory " + hex_text(d.address, 6) + ": " + hex_text(d.first, 2) + " (" + n0 + "), " +
           hex_text(d.second, 2) + " (" + n1 + ")\n";
    }
  }
  if (memory_total > memory_shown) s += "  and " + std::to_string(memory_total - memory_shown) + " more bytes\n";
  for (int side = 0; side < 2; ++side) {
    s += "last instructions of " + sides_[side]->name() + " (oldest first):\n";
    for (const Ran& r : history_[side]) s += "  " + sides_[side]->disassemble(r) + "\n";
  }
  return s;
}

const KnownDifference* Lockstep::both_fault_entry(const Ran& insn) const {
  const Subject s = subject_of(insn);
  for (const KnownDifference* k : applying_)
    if (k->both_fault && !k->after_fault && matches(*k, s)) return k;
  return nullptr;
}

void Lockstep::excuse_stop(const Ran& insn, StepEnd& end, int side) {
  if (end != StepEnd::kFaulted) return;
  const Subject s = subject_of(insn);
  for (const KnownDifference& k : registry_)
    if (k.stop_cause >= 0 && k.stop_cause == sides_[side]->last_cause() &&
        k.applies_to(sides_[side]->name(), sides_[side]->name()) && matches(k, s)) {
      k.used = true;
      end = StepEnd::kDone;
      return;
    }
}

Outcome Lockstep::compare_now(std::string& report) {
  Ran none;
  none.readable = 0;
  std::vector<Difference> diffs;
  const bool exact = exact_;
  exact_ = true;
  const Check c = check(none, sides_[0]->registers(), StepEnd::kDone, StepEnd::kDone, true, diffs);
  exact_ = exact;
  if (c == Check::kUnexplained) {
    const Registers& r = sides_[0]->registers();
    report = describe(sides_[0]->fetch(r.value[kPcb] << 16 | r.value[kPc]), diffs, StepEnd::kDone, StepEnd::kDone);
    return Outcome::kDiffer;
  }
  if (c == Check::kExplained && !align(diffs)) {
    report = "simdiff: cannot write " + sides_[1]->name() + "'s state\n";
    return Outcome::kCannotRun;
  }
  return Outcome::kAgree;
}

bool Lockstep::memory_equal() {
  if (!put_outside_right()) return false;
  std::vector<Difference> diffs;
  ram_differences(diffs);
  return diffs.empty();
}

// After a step that faulted on both sides, or on the first alone (whose
// registers then stand before the instruction, which would fault again):
// both go on at the resume address with the first side's registers.
bool Lockstep::go_on_after_fault(std::string& report) {
  // The two hold the same registers by now.
  const uint32_t at = resume_(resume_context_);
  bool written = true;
  for (Side* s : sides_) written = written && s->write_register(kPcb, at >> 16) && s->write_register(kPc, at & 0xFFFF);
  if (!written) {
    report = "simdiff: cannot write the registers to go on after a fault\n";
    return false;
  }
  return true;
}

Outcome Lockstep::run(uint64_t count, std::string& report) {
  std::vector<Ran> ran[2];
  std::vector<Difference> diffs;
  const KnownDifference* prefix_entry = nullptr;
  for (const KnownDifference* k : applying_)
    if (k->prefix_steps) prefix_entry = k;
  for (uint64_t i = 0; i < count; ++i) {
    const Registers before = sides_[0]->registers();
    const Ran insn = sides_[0]->fetch(before.value[kPcb] << 16 | before.value[kPc]);
    const bool writes_anywhere = !exact_ && may_write_anywhere(insn, before);
    if (writes_anywhere) {
      diffs.clear();
      ram_differences(diffs);
      if (!diffs.empty()) {
        // Made unseen before this step: the exact comparison finds where.
        report = describe(insn, diffs, StepEnd::kDone, StepEnd::kDone) + "  (before the step)\n";
        return Outcome::kDiffer;
      }
    }
    ran[0].clear();
    ran[1].clear();
    int prefixes[2] = {};
    StepEnd e0 = sides_[0]->step(ran[0], prefixes[0], &insn);
    StepEnd e1 = sides_[1]->step(ran[1], prefixes[1]);
    excuse_stop(insn, e0, 0);
    excuse_stop(insn, e1, 1);
    remember(0, ran[0]);
    remember(1, ran[1]);
    ++steps_;
    if (prefixes[0] || prefixes[1]) {
      if (!prefix_entry) {
        report = describe(insn, {}, e0, e1) + "  (the prefixes were stepped one by one)\n";
        return Outcome::kDiffer;
      }
      prefix_entry->used = true;
    }
    const bool both_fault = e0 == StepEnd::kFaulted && e1 == StepEnd::kFaulted;
    const bool first_fault = e0 == StepEnd::kFaulted && !both_fault;
    const KnownDifference* fault_entry = both_fault ? both_fault_entry(insn) : nullptr;
    Check c = check(insn, before, e0, e1, writes_anywhere, diffs);
    // What a fault left in force lasts through the instructions that run
    // inside a chain, to the first that does not, and through another
    // fault of one of them: the chain that faulted first stays the one the
    // entries match.
    const bool kept = after_fault_ && insn.readable > 0 && keeps_chain(insn.bytes[0]);
    if (both_fault && !kept) faulted_ = insn;
    after_fault_ = both_fault || kept;
    if (fault_entry && c == Check::kUnexplained) {
      // A fault on both sides is compared as such and where it happened
      // (the instruction), not by what the two left on the way.
      fault_entry->used = true;
      c = Check::kExplained;
    }
    if (c == Check::kUnexplained ||
        (both_fault && !fault_entry &&
         (sides_[0]->stop_address() != sides_[1]->stop_address() || sides_[0]->last_cause() != sides_[1]->last_cause()))) {
      report = describe(insn, diffs, e0, e1);
      return Outcome::kDiffer;
    }
    // Both took the first side's state: what a fault left on the second
    // side among it, and a byte outside RAM that only one side holds.
    if ((c == Check::kExplained && !align(diffs)) || ((e0 != StepEnd::kDone || e1 != StepEnd::kDone) && !put_outside_right())) {
      report = "simdiff: cannot write " + sides_[1]->name() + "'s state\n";
      return Outcome::kCannotRun;
    }
    if (!both_fault && !first_fault) continue;
    ++(both_fault ? faults_ : one_sided_faults_);
    if (!resume_) return Outcome::kAgree;
    if (!go_on_after_fault(report)) return Outcome::kCannotRun;
  }
  return Outcome::kAgree;
}

}  // namespace simdiff
