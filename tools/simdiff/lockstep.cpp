#include "tools/simdiff/lockstep.h"

#include <algorithm>
#include <cstdio>

#include "tools/simrun/command_words.h"

namespace simdiff {
namespace {

using simrun::hex_text;

inline constexpr size_t kHistory = 16;
inline constexpr size_t kMemoryShown = 16;
// The field widths in hexadecimal digits, for the report.
inline constexpr int kFieldDigits[kFieldCount] = {8, 4, 4, 2, 2, 2, 2, 2, 2, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};

uint64_t fnv1a(const uint8_t* p, size_t n) {
  uint64_t h = 0xCBF29CE484222325ull;
  for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 0x100000001B3ull;
  return h;
}

// The prefixes that start the instruction.
size_t after_prefixes(const Ran& insn, size_t& prefixes) {
  prefixes = 0;
  while (prefixes < insn.readable && is_prefix_byte(insn.bytes[prefixes])) ++prefixes;
  return prefixes;
}

// Where the instruction that a chain prefixes starts: after its prefixes
// and the instructions that run inside the chain (MOV ILM, AND CCR and
// OR CCR with their byte, POPW PS).
size_t chain_end(const Ran& insn) {
  size_t at = 0;
  while (at < insn.readable) {
    const uint8_t b = insn.bytes[at];
    if (is_prefix_byte(b) || b == 0x5E) {
      ++at;
    } else if (at > 0 && (b == 0x1A || b == 0x24 || b == 0x25)) {
      at += 2;
    } else {
      break;
    }
  }
  return std::min<size_t>(at, insn.readable);
}

}  // namespace

bool is_prefix_byte(uint8_t b) { return (b >= 0x04 && b <= 0x07) || b == 0x10 || b == 0x11; }

bool Lockstep::set_registers(const Registers& r) {
  // PS first: its RP chooses the bank the general registers are in.
  static constexpr Field kOrder[] = {kPs, kA, kPc, kPcb, kDtb, kAdb, kDpr, kUsb, kSsb, kUsp, kSsp,
                                     kRw0, kRw1, kRw2, kRw3, kRw4, kRw5, kRw6, kRw7};
  for (Side* s : sides_)
    for (Field f : kOrder) {
      if (f >= kRw0 && (f - kRw0) % 2 == 1) continue;
      if (f >= kRw0) {
        // The general registers are written as long pairs.
        const uint32_t pair = r.value[f] | r.value[f + 1] << 16;
        if (!s->write_register(f, pair)) return false;
        continue;
      }
      if (!s->write_register(f, r.value[f])) return false;
    }
  return true;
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

bool Lockstep::align(const std::vector<Difference>& diffs) {
  Side& second = *sides_[1];
  const Registers r = sides_[0]->registers();
  bool any_field = false;
  for (const Difference& d : diffs) {
    if (!d.is_field) {
      const auto b = static_cast<uint8_t>(d.first);
      if (!second.write_memory(d.address, &b, 1)) return false;
    } else {
      any_field = true;
    }
  }
  return !any_field || set_one_side(second, r);
}

bool Lockstep::set_one_side(Side& s, const Registers& r) {
  static constexpr Field kOrder[] = {kPs, kA, kPc, kPcb, kDtb, kAdb, kDpr, kUsb, kSsb, kUsp, kSsp};
  for (Field f : kOrder)
    if (!s.write_register(f, r.value[f])) return false;
  for (int i = 0; i < 8; i += 2) {
    const auto f = static_cast<Field>(kRw0 + i);
    if (!s.write_register(f, r.value[f] | r.value[f + 1] << 16)) return false;
  }
  return true;
}

bool Lockstep::sync_memory_from_first() {
  for (const Area& a : ram_) {
    const size_t n = a.end - a.start + 1;
    buffer_[0].resize(n);
    if (!sides_[0]->read_memory(a.start, buffer_[0].data(), n) || !sides_[1]->write_memory(a.start, buffer_[0].data(), n))
      return false;
  }
  return true;
}

Lockstep::Check Lockstep::check(const Ran& insn, StepEnd first_end, StepEnd second_end, std::vector<Difference>& diffs,
                                std::string& unexplained) {
  diffs.clear();
  const Registers r0 = sides_[0]->registers();
  const Registers r1 = sides_[1]->registers();
  for (int f = 0; f < kFieldCount; ++f)
    if (r0.value[f] != r1.value[f]) diffs.push_back({true, static_cast<Field>(f), 0, r0.value[f], r1.value[f]});
  hash_ram(0, hashes_[0]);
  hash_ram(1, hashes_[1]);
  for (size_t i = 0; i < ram_.size(); ++i)
    if (hashes_[0][i] != hashes_[1][i]) memory_differences(i, diffs);
  const bool one_fault = first_end != second_end;
  if (diffs.empty() && !one_fault) return Check::kSame;
  {
    int other = 0; uint32_t where = 0;
    for (auto& d : diffs) if (!d.is_field) {
      bool ok = false;
      const Registers* rs[4] = {&r0, &r1, &before_[0], &before_[1]}; for (const Registers* r : rs) {
        uint32_t rp = (r->value[kPs] >> 8) & 0x1F;
        uint32_t bank = 0x180 + rp * 16;
        if (d.address >= bank && d.address < bank + 16) ok = true;
        if (d.address >= 0x180 && d.address < 0x190) ok = true;
        uint32_t sp = r->value[kSsp], usp = r->value[kUsp];
        if (d.address + 32 >= sp && d.address < sp + 2) ok = true;
        if (d.address + 32 >= usp && d.address < usp + 2) ok = true;
      }
      if (!ok) { ++other; where = d.address; }
    }
    if (other) fprintf(stderr, "OTHER step %llu n=%d at %06X fault=%d/%d %s\n", (unsigned long long)steps_, other, where, (int)first_end, (int)second_end, sides_[0]->disassemble(insn).c_str());
  }

  // The entries match the instruction a chain prefixes, past the
  // instructions that run inside the chain.
  size_t prefixes = 0;
  after_prefixes(insn, prefixes);
  const size_t skip = chain_end(insn);
  const uint8_t* bytes = insn.bytes + skip;
  const size_t n = insn.readable - skip;
  std::vector<const KnownDifference*> candidates;
  int undefined = -1;  // not yet asked
  for (const KnownDifference& k : registry_) {
    if (!k.applies_to(sides_[0]->name(), sides_[1]->name()) || !k.matches(insn.bytes, prefixes, bytes, n) ||
        k.prefix_steps || k.stop_cause >= 0)
      continue;
    if (k.undefined_only) {
      if (undefined < 0) undefined = is_undefined(insn, skip) ? 1 : 0;
      if (!undefined) continue;
    }
    if (!k.fault_at.empty()) {
      if (!one_fault) continue;
      const uint32_t at = (first_end == StepEnd::kFaulted ? sides_[0] : sides_[1])->stop_address();
      bool inside = false;
      for (const auto& [low, high] : k.fault_at) inside = inside || (at >= low && at <= high);
      if (!inside) continue;
    }
    candidates.push_back(&k);
  }
  std::vector<const KnownDifference*> used;
  auto use = [&](const KnownDifference* k) {
    if (std::find(used.begin(), used.end(), k) == used.end()) used.push_back(k);
  };
  bool explained = true;
  if (one_fault) {
    const KnownDifference* by = nullptr;
    for (const KnownDifference* k : candidates)
      if (k->one_sided_fault) by = k;
    if (by) {
      use(by);
      // A fault of one side explains every difference it leaves.
      for (const KnownDifference* k : used) k->used = true;
      return Check::kExplained;
    }
    explained = false;
    unexplained = "fault";
  }
  const bool both_fault = first_end == StepEnd::kFaulted && second_end == StepEnd::kFaulted;
  // A difference is explained when the entries that match the step allow
  // each of its bits between them.
  for (const Difference& d : diffs) {
    const uint32_t x = d.first ^ d.second;
    uint32_t allowed = 0;
    for (const KnownDifference* k : candidates) {
      if (k->both_fault) {
        if (!both_fault) continue;
        allowed = ~0u;
        use(k);
        continue;
      }
      const uint32_t mask = d.is_field ? k->field_mask[d.field] : k->memory_mask;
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

bool Lockstep::is_undefined(const Ran& insn, size_t skip) {
  Ran code = insn;
  std::copy(insn.bytes + skip, insn.bytes + insn.readable, code.bytes);
  code.address += static_cast<uint32_t>(skip);
  code.readable = static_cast<uint8_t>(insn.readable - skip);
  const std::string text = sides_[0]->disassemble(code);
  return text.find("???") != std::string::npos;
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
  size_t prefixes = 0;
  after_prefixes(insn, prefixes);
  const size_t skip = chain_end(insn);
  for (const KnownDifference& k : registry_)
    if (k.both_fault && k.applies_to(sides_[0]->name(), sides_[1]->name()) &&
        k.matches(insn.bytes, prefixes, insn.bytes + skip, insn.readable - skip))
      return &k;
  return nullptr;
}

void Lockstep::excuse_stop(const Ran& insn, StepEnd& end, int side) {
  if (end != StepEnd::kFaulted) return;
  size_t prefixes = 0;
  after_prefixes(insn, prefixes);
  const size_t skip = chain_end(insn);
  for (const KnownDifference& k : registry_)
    if (k.stop_cause >= 0 && k.stop_cause == sides_[side]->last_cause() &&
        k.applies_to(sides_[side]->name(), sides_[side]->name()) &&
        k.matches(insn.bytes, prefixes, insn.bytes + skip, insn.readable - skip)) {
      k.used = true;
      end = StepEnd::kDone;
      return;
    }
}

Outcome Lockstep::compare_now(std::string& report) {
  Ran none;
  none.readable = 0;
  std::vector<Difference> diffs;
  std::string why;
  const Check c = check(none, StepEnd::kDone, StepEnd::kDone, diffs, why);
  if (c == Check::kUnexplained) {
    report = describe(sides_[0]->fetch(sides_[0]->registers().value[kPcb] << 16 | sides_[0]->registers().value[kPc]),
                      diffs, StepEnd::kDone, StepEnd::kDone);
    return Outcome::kDiffer;
  }
  if (c == Check::kExplained && !align(diffs)) {
    report = "simdiff: cannot write " + sides_[1]->name() + "'s state\n";
    return Outcome::kCannotRun;
  }
  return Outcome::kAgree;
}

Outcome Lockstep::run(uint64_t count, std::string& report) {
  std::vector<Ran> ran[2];
  std::vector<Difference> diffs;
  const KnownDifference* prefix_entry = nullptr;
  for (const KnownDifference& k : registry_)
    if (k.prefix_steps && k.applies_to(sides_[0]->name(), sides_[1]->name())) prefix_entry = &k;
  for (uint64_t i = 0; i < count; ++i) {
    const Registers r = sides_[0]->registers();
    before_[0] = r; before_[1] = sides_[1]->registers();
    const Ran insn = sides_[0]->fetch(r.value[kPcb] << 16 | r.value[kPc]);
    ran[0].clear();
    ran[1].clear();
    int prefixes[2] = {};
    StepEnd e0 = sides_[0]->step(ran[0], prefixes[0]);
    StepEnd e1 = sides_[1]->step(ran[1], prefixes[1]);
    excuse_stop(insn, e0, 0);
    excuse_stop(insn, e1, 1);
    remember(0, ran[0]);
    remember(1, ran[1]);
    ++steps_;
    { static uint8_t last = 0; uint8_t b = 0; sides_[1]->read_memory(0xAF, &b, 1); if (b != last) { fprintf(stderr, "AF %02X->%02X step %llu %d/%d %s | %s\n", last, b, (unsigned long long)steps_, (int)e0, (int)e1, sides_[0]->disassemble(insn).c_str(), sides_[1]->disassemble(ran[1].back()).c_str()); last = b; } }
    if (prefixes[0] || prefixes[1]) {
      if (!prefix_entry) {
        report = describe(insn, {}, e0, e1) + "  (the prefixes were stepped one by one)\n";
        return Outcome::kDiffer;
      }
      prefix_entry->used = true;
    }
    std::string why;
    const bool both_fault = e0 == StepEnd::kFaulted && e1 == StepEnd::kFaulted;
    const KnownDifference* fault_entry = both_fault ? both_fault_entry(insn) : nullptr;
    Check c = check(insn, e0, e1, diffs, why);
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
    if (both_fault) {
      ++faults_;
      if (!resume_) {
        // Both stopped: what the fault left on the second side is made the
        // first side's, so that a run from here starts equal.
        if (fault_entry && !sync_memory_from_first()) {
          report = "simdiff: cannot write " + sides_[1]->name() + "'s memory\n";
          return Outcome::kCannotRun;
        }
        return Outcome::kAgree;
      }
      Registers go = sides_[0]->registers();
      const uint32_t at = resume_(resume_context_);
      go.value[kPcb] = at >> 16;
      go.value[kPc] = at & 0xFFFF;
      if (!set_one_side(*sides_[0], go) || !set_one_side(*sides_[1], go)) {
        report = "simdiff: cannot write the registers to go on after a fault\n";
        return Outcome::kCannotRun;
      }
      if (c == Check::kExplained && !sync_memory_from_first()) {
        report = "simdiff: cannot write " + sides_[1]->name() + "'s memory\n";
        return Outcome::kCannotRun;
      }
      continue;
    }
    if (c == Check::kExplained && (!align(diffs) || (e0 != e1 && !sync_memory_from_first()))) {
      report = "simdiff: cannot write " + sides_[1]->name() + "'s state\n";
      return Outcome::kCannotRun;
    }
  }
  return Outcome::kAgree;
}

}  // namespace simdiff
