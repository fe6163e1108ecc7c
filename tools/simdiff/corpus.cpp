#include "tools/simdiff/corpus.h"

#include <algorithm>

#include "tools/simdiff/checkpoint.h"

namespace simdiff {
namespace {

inline constexpr uint8_t kPrefixes[] = {0x00, 0x10, 0x11, 0x04, 0x05, 0x06, 0x07};  // 0: none
inline constexpr uint64_t kRunLength = 4096;
// A checkpoint costs a fork and the copies of the pages written after it
// (some 40% of a run of 4096 when kept for each); one for every eight
// runs costs a few percent, and running eight again exactly when the
// fast comparison finds anything about a second.
inline constexpr uint32_t kRunsPerCheckpoint = 8;
// The escape bytes, each opening a map of 256 second bytes.
bool is_escape(uint8_t b) { return b >= 0x6C && b <= 0x7F && b != 0x6D; }

std::vector<uint8_t> random_bytes(std::mt19937& g, size_t n) {
  std::vector<uint8_t> v(n);
  for (uint8_t& b : v) b = static_cast<uint8_t>(g());
  return v;
}

uint32_t pick(std::mt19937& g, uint32_t low, uint32_t high) {
  return low + static_cast<uint32_t>(g() % (high - low + 1));
}

bool write_area(Side& s, uint32_t at, const std::vector<uint8_t>& bytes) {
  return s.write_memory(at, bytes.data(), bytes.size());
}

// The seeded bytes of the RAM area i of corpus_areas (the I/O bytes, the
// register block, the data and stacks; the code when it is written).
bool write_ram_area(Side& s, const State& st, size_t i) {
  switch (i) {
    case 0: return write_area(s, kIoStart, st.io);
    case 1: return write_area(s, kDataStart, st.data);
    case 2: return write_area(s, kHighStart, st.high);
    default: return write_area(s, kCodeStart, st.code);
  }
}

}  // namespace

std::vector<Area> corpus_areas(bool code_writable) {
  return {{kIoStart, kIoEnd, 7}, {kDataStart, kDataEnd, 7}, {kHighStart, kHighEnd, 7}, {kCodeStart, kCodeEnd, code_writable ? 7u : 5u}, {kVectorStart, kVectorEnd, 5}};
}

State seeded_state(uint32_t seed) {
  std::mt19937 g(seed * 2654435761u + 12345);
  State st;
  auto& v = st.registers.value;
  v[kA] = g();
  // ILM, RP and the flags at random; bit 7 stays clear (the cores keep
  // it apart) and S picks either stack.
  v[kPs] = g() & 0xFF7F;
  v[kPc] = kInstructionAt & 0xFFFF;
  v[kPcb] = kInstructionAt >> 16;
  v[kDtb] = 0;
  v[kAdb] = 0;
  v[kUsb] = 0;
  v[kSsb] = 0;
  v[kDpr] = pick(g, 5, 8);
  // The general registers point below both stacks (with a displacement
  // of 8 bits too), so that no operand lies under a push.
  v[kUsp] = pick(g, 0x700, 0x77E) & ~1u;
  v[kSsp] = pick(g, 0x800, 0x8FE) & ~1u;
  for (int i = kRw0; i <= kRw7; ++i) v[i] = pick(g, 0x500, 0x5FF);
  st.data = random_bytes(g, kDataEnd - kDataStart + 1);
  st.io = random_bytes(g, kIoEnd - kIoStart + 1);
  st.high = random_bytes(g, kHighEnd - kHighStart + 1);
  st.code = random_bytes(g, kCodeEnd - kCodeStart + 1);
  st.vectors.resize(kVectorEnd - kVectorStart + 1);
  for (size_t i = 0; i < st.vectors.size(); i += 4) {
    st.vectors[i] = kHandler & 0xFF;
    st.vectors[i + 1] = (kHandler >> 8) & 0xFF;
    st.vectors[i + 2] = kHandler >> 16;
    st.vectors[i + 3] = 0;
  }
  return st;
}

bool write_state(Side& s, const State& st) {
  return write_area(s, kIoStart, st.io) && write_area(s, kDataStart, st.data) && write_area(s, kHighStart, st.high) && write_area(s, kCodeStart, st.code) &&
         write_area(s, kVectorStart, st.vectors);
}

Outcome run_single(Lockstep& ls, Side& a, Side& b, uint32_t seed, std::string& report, uint64_t& instructions) {
  const State st = seeded_state(seed);
  if (!write_state(a, st) || !write_state(b, st)) {
    report = "simdiff: cannot write the seeded state\n";
    return Outcome::kCannotRun;
  }
  std::mt19937 g(seed + 99);
  std::vector<uint64_t> pristine;
  bool have_pristine = false;
  instructions = 0;
  for (int map = -1; map < 256; ++map) {
    // map -1: the one-byte map; else an escape byte's map.
    if (map >= 0 && !is_escape(static_cast<uint8_t>(map))) continue;
    for (int byte = 0; byte < 256; ++byte) {
      if (map < 0 && (is_escape(static_cast<uint8_t>(byte)) || is_prefix_byte(static_cast<uint8_t>(byte)))) continue;
      for (uint8_t prefix : kPrefixes) {
        std::vector<uint8_t> insn;
        if (prefix) insn.push_back(prefix);
        if (map >= 0) insn.push_back(static_cast<uint8_t>(map));
        insn.push_back(static_cast<uint8_t>(byte));
        for (int i = 0; i < 6; ++i) insn.push_back(static_cast<uint8_t>(g()));
        if (!a.write_memory(kInstructionAt, insn.data(), insn.size()) ||
            !b.write_memory(kInstructionAt, insn.data(), insn.size()) || !ls.set_registers(st.registers)) {
          report = "simdiff: cannot write the instruction or the registers\n";
          return Outcome::kCannotRun;
        }
        // The two start equal after the first instruction: each later one
        // finds both written back the same.
        if (!have_pristine) {
          const Outcome c = ls.compare_now(report);
          if (c != Outcome::kAgree) return c;
          pristine = ls.hashes(0);
          have_pristine = true;
        }
        const Outcome o = ls.run(1, report);
        ++instructions;
        if (o != Outcome::kAgree) return o;
        // An area an instruction wrote is written back on both sides
        // before the next one.
        for (size_t i = 0; i < pristine.size(); ++i)
          if ((ls.hashes(0)[i] != pristine[i] || ls.hashes(1)[i] != pristine[i]) &&
              (!write_ram_area(a, st, i) || !write_ram_area(b, st, i))) {
            report = "simdiff: cannot write the seeded state back\n";
            return Outcome::kCannotRun;
          }
      }
    }
  }
  return Outcome::kAgree;
}

namespace {

// After a fault both go on at the next random address of the code area.
uint32_t resume_stream(void* p) { return pick(*static_cast<std::mt19937*>(p), kCodeStart, kCodeEnd - 16); }

// The state of a run of the stream: the seed's for the first, seeded anew
// from the run's number for the others.
State state_of_run(uint32_t seed, uint32_t run) {
  State st = seeded_state(run == 0 ? seed : seed * 7919 + run);
  st.registers.value[kPc] = kCodeStart & 0xFFFF;
  return st;
}

}  // namespace

Outcome run_random(Lockstep& ls, Side& a, Side& b, uint32_t seed, uint64_t count, std::string& report) {
  std::mt19937 resumes(seed);
  ls.set_resume(resume_stream, &resumes);
  // Runs of 4096 instructions, each on a code area written anew and from
  // registers seeded anew, so that no loop holds the stream. They are
  // compared fast from a checkpoint kept every kRunsPerCheckpoint runs
  // and, when that finds anything wrong, again from the checkpoint
  // exactly (lockstep.h).
  Outcome o = Outcome::kAgree;
  Checkpoint kept;
  Checkpoint::Role role = Checkpoint::Role::kNone;
  for (uint32_t run = 0; ls.steps() < count && o == Outcome::kAgree; ++run) {
    const State st = state_of_run(seed, run);
    if (!write_state(a, st) || !write_state(b, st) || !ls.set_registers(st.registers)) {
      report = "simdiff: cannot write the seeded state\n";
      return Outcome::kCannotRun;
    }
    o = ls.compare_now(report);
    if (o != Outcome::kAgree) break;
    if (run % kRunsPerCheckpoint == 0) {
      role = kept.take();
      ls.set_exact(role != Checkpoint::Role::kKept);
    }
    o = ls.run(std::min<uint64_t>(kRunLength, count - ls.steps()), report);
    const bool equal = o == Outcome::kAgree && ls.memory_equal();
    if (role == Checkpoint::Role::kKept && (o == Outcome::kDiffer || (o == Outcome::kAgree && !equal))) kept.hand_over();
    if (o == Outcome::kAgree && !equal) {
      report = "simdiff: cannot read or write the memory of both sides\n";
      o = Outcome::kCannotRun;
    }
  }
  kept.drop();
  ls.set_exact(true);
  return o;
}

uint64_t run_alone(Side& s, uint32_t seed, uint64_t count) {
  std::mt19937 resumes(seed);
  std::vector<Ran> ran;
  uint64_t steps = 0, faults = 0;
  for (uint32_t run = 0; steps < count; ++run) {
    const State st = state_of_run(seed, run);
    if (!write_state(s, st) || !s.write_registers(st.registers)) return faults;
    for (uint64_t i = std::min<uint64_t>(kRunLength, count - steps); i > 0; --i, ++steps) {
      ran.clear();
      int prefixes = 0;
      if (s.step(ran, prefixes) == StepEnd::kDone) continue;
      ++faults;
      const uint32_t at = resume_stream(&resumes);
      s.write_register(kPcb, at >> 16);
      s.write_register(kPc, at & 0xFFFF);
    }
  }
  return faults;
}

}  // namespace simdiff
