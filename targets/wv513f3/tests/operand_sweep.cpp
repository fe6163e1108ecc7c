#include "targets/wv513f3/tests/operand_sweep.h"

#include <bitset>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>

#include "targets/wv513f3/sim.h"
#include "targets/wv513f3/tests/operand_oracle.h"

namespace {

using namespace wv513f3;
using operand_oracle::Access;
using operand_oracle::Answer;
using operand_oracle::Source;
using operand_oracle::State;

// Register values, fields and banks chosen so that a wrong register, a
// missing wrap, a carry into the bank or the wrong stack bank shows: the
// RLi high words share one low byte (so the RL forms meet one bank, or the
// next on a carry) but differ above it, which must play no part.
constexpr State kStates[] = {
    // Middle of the banks, the system stack, a positive displacement.
    {{0x1000, 0x0066, 0x3000, 0x0166, 0x5000, 0x0266, 0x7000, 0x0366},
     0x12349876, 0x12, 0x11, 0x22, 0x33, 0x44, 0x55, true, 0, 0x00000034},
    // Offsets at the end of the bank, the user stack, another register
    // bank, a displacement of -2: io 0xFE, addr24 0xFF:FFFE.
    {{0xFFFF, 0x0066, 0xFFFE, 0x0167, 0xFFFD, 0x0268, 0xFFFF, 0x0369},
     0xFFFFFFFF, 0xFF, 0x11, 0x22, 0x33, 0x44, 0x55, false, 5, 0xFFFFFFFE},
    // The same with +1: the RL sums carry into the next bank.
    {{0xFFFF, 0x0066, 0xFFFE, 0x0167, 0xFFFD, 0x0268, 0xFFFF, 0x0369},
     0xFFFFFFFF, 0xFF, 0x11, 0x22, 0x33, 0x44, 0x55, false, 5, 0x00000001},
    // Bits above 15 in the field (a @PC+disp16 target past the bank),
    // io 0xFF, RL high words with bits 24-31 set, the last register bank.
    {{0x8000, 0xFF66, 0x0001, 0xFE66, 0xFFF0, 0x8066, 0x0002, 0x7F66},
     0x0000FFFF, 0x00, 0x11, 0x22, 0x33, 0x44, 0x55, true, 31, 0x0001FFFF},
};

uint8_t pattern(uint32_t bank, uint32_t offset) {
  return static_cast<uint8_t>(offset * 0x9E + (offset >> 8) * 0x35 + bank * 0x71 + 0x11);
}

constexpr uint8_t kSentinel = 0xC3;
constexpr uint8_t kWritten[4] = {0xA1, 0xB2, 0x4C, 0xD5};

uint32_t no_executor(Machine*, DecodedInsn*) { return 0; }

class Sweep {
 public:
  Sweep(const std::array<SimOperandAccess, kEaEntries>& table, bool traced) : table_(table), traced_(traced) {
    m_ = std::make_unique<Machine>();
    init_memory(*m_);
  }

  std::vector<std::string> run() {
    for (int s = 0; s < static_cast<int>(std::size(kStates)); ++s)
      for (int entry = 0; entry < kEaEntries; ++entry) check_entry(entry, s);
    return std::move(differences_);
  }

 private:
  Machine& m() { return *m_; }

  [[gnu::format(printf, 2, 3)]] void differ(const char* format, ...) {
    char what[160];
    va_list args;
    va_start(args, format);
    std::vsnprintf(what, sizeof what, format, args);
    va_end(args);
    char line[240];
    std::snprintf(line, sizeof line, "op %d group %d column %d state %d: %s", op_, group_, column_, state_, what);
    differences_.emplace_back(line);
  }

  // Maps the whole bank readable and writable (and as code while traced)
  // and lays the pattern into it.
  void ensure_bank(uint32_t bank) {
    if (mapped_[bank]) return;
    // Untraced, the banks hold data only, so that writes can be plain too
    // (a code area's cells have decoded entries once one is made).
    map_set(m(), bank << 16, bank << 16 | 0xFFFF, traced_ ? 7 : 3);
    remove_all_hooks(m());
    uint8_t* data = m().banks.data[bank];
    for (uint32_t o = 0; o < kBankSize; ++o) data[o] = pattern(bank, o);
    std::memcpy(data + kBankSize, data, 3);
    mapped_[bank] = true;
  }

  void set_state(const State& s) {
    Cpu& c = m().cpu;
    c.a = s.a;
    c.dpr = s.dpr;
    c.pcb = s.pcb;
    c.dtb = s.dtb;
    c.adb = s.adb;
    c.ssb = s.ssb;
    c.usb = s.usb;
    write_ps(m(), static_cast<uint16_t>((s.s ? 0x20 : 0) | s.rp << 8));
    for (int j = 0; j < 8; ++j) std::memcpy(c.register_bank + 2 * j, &s.rw[j], 2);
    m().run.stop_flags = 0;
    m().run.stop_address = 0;
    m().run.read_hit = {};
    m().run.write_hit = {};
    m().run.trace_control = traced_ ? kTraceData : 0;
    refresh_plain_views(m());
    m().trace_index = 0;
  }

  uint16_t rw(int j) {
    uint16_t v;
    std::memcpy(&v, m().cpu.register_bank + 2 * j, 2);
    return v;
  }

  SimMemoryCell& cell(const Access& x, int k) { return m().banks.cells[x.bank][(x.offset + k) & 0xFFFF]; }
  uint8_t& image(const Access& x, int k) { return m().banks.data[x.bank][(x.offset + k) & 0xFFFF]; }
  static uint32_t address(const Access& x) { return uint32_t{x.bank} << 16 | x.offset; }

  struct Outcome {
    bool refused = false;
    uint32_t wait = 0;
    uint8_t buffer[8];
  };

  Outcome call(const State& s, bool write) {
    DecodedInsn e{};
    e.operand_address = static_cast<int32_t>(s.field);
    Outcome o;
    std::memset(o.buffer, kSentinel, sizeof o.buffer);
    uint32_t written;
    std::memcpy(&written, kWritten, sizeof written);
    // A read's value, zero-extended, goes into the buffer's first word;
    // the rest keeps the sentinel.
    try {
      const OperandResult r = routine_(&m(), &e, write ? written : 0);
      o.wait = static_cast<uint32_t>(r.wait);
      if (r.value >> 32) differ("value %llX wider than a word", static_cast<unsigned long long>(r.value));
      if (write) {
        if (r.value) differ("a write answered the value %llX", static_cast<unsigned long long>(r.value));
      } else {
        const auto v = static_cast<uint32_t>(r.value);
        std::memcpy(o.buffer, &v, sizeof v);
      }
    } catch (const RunExit&) {
      o.refused = true;
    }
    return o;
  }

  // Waits on the first cells that say which access and which size they
  // were taken for.
  static uint32_t wait_of(int access, int size) { return (size == 1 ? 3 : size == 2 ? 20 : 40) + access; }

  // Only the wait of the access's own size, so that an access that finds
  // its cells plain by bits that do not cover that wait and leaves it out
  // shows.
  void set_waits(const Answer& want, bool on) {
    for (size_t i = 0; i < want.accesses.size(); ++i) {
      const int size = want.accesses[i].size;
      SimMemoryCell& c = cell(want.accesses[i], 0);
      c.wait_byte = static_cast<uint8_t>(on && size == 1 ? wait_of(static_cast<int>(i), 1) : 0);
      c.wait_word = static_cast<uint8_t>(on && size == 2 ? wait_of(static_cast<int>(i), 2) : 0);
      c.wait_long = static_cast<uint8_t>(on && size == 4 ? wait_of(static_cast<int>(i), 4) : 0);
      refresh_plain(c);
    }
  }

  // Puts the pattern back under and beside every access and clears the
  // marks the accesses set.
  void restore(const Answer& want) {
    for (const Access& x : want.accesses) {
      for (int k = -1; k <= x.size; ++k) {
        image(x, k) = pattern(x.bank, (x.offset + k) & 0xFFFF);
        cell(x, k).marks = 0;
      }
      uint8_t* data = m().banks.data[x.bank];
      std::memcpy(data + kBankSize, data, 3);
    }
  }

  void expect_registers(const State& s, const Answer& want, bool refused) {
    for (int j = 0; j < 8; ++j) {
      const uint16_t expected =
          j == want.reg ? (refused ? want.reg_after_refusal : want.reg_after) : s.rw[j];
      if (rw(j) != expected) differ("RW%d %04X, expected %04X%s", j, rw(j), expected, refused ? " after a refusal" : "");
    }
  }

  // waits: the first cells had their waits set (set_waits), which the
  // access answers summed; without them it answers 0.
  void expect_completed(const State& s, const Answer& want, const Outcome& o, bool waits) {
    if (o.refused) {
      differ("refused with stop flags %X at %06X", m().run.stop_flags, m().run.stop_address);
      return;
    }
    if (m().run.stop_flags) differ("stop flags %X", m().run.stop_flags);
    expect_registers(s, want, false);
    if (want.address_only) {
      uint32_t ea;
      std::memcpy(&ea, o.buffer, 4);
      if (ea != want.effective_address) differ("address %06X, expected %06X", ea, want.effective_address);
      if (o.wait) differ("wait %u", o.wait);
      if (m().trace_index) differ("an address only made %u trace records", m().trace_index);
      return;
    }
    // The buffer: the bytes read where the operation puts them, the rest
    // of the value 0.
    bool covered[8] = {};
    uint32_t wait = 0;
    const size_t records = traced_ ? want.accesses.size() : 0;
    if (m().trace_index != records) differ("%u trace records, expected %zu", m().trace_index, records);
    for (size_t i = 0; i < want.accesses.size(); ++i) {
      const Access& x = want.accesses[i];
      if (waits) wait += wait_of(static_cast<int>(i), x.size);
      uint32_t value = 0;
      for (int k = 0; k < x.size; ++k) {
        const uint8_t expected = want.write ? kWritten[k] : pattern(x.bank, (x.offset + k) & 0xFFFF);
        value |= uint32_t{expected} << 8 * k;
        if (want.write) {
          if (image(x, k) != expected) differ("byte %d at %06X is %02X, expected %02X", k, address(x), image(x, k), expected);
        } else {
          covered[x.buffer_at + k] = true;
          if (o.buffer[x.buffer_at + k] != expected)
            differ("buffer byte %d %02X, expected %02X", x.buffer_at + k, o.buffer[x.buffer_at + k], expected);
        }
        if (k > 0 && cell(x, k).marks) differ("byte %d of %06X marked", k, address(x));
      }
      if (want.write) {
        for (int k : {-1, x.size})
          if (image(x, k) != pattern(x.bank, (x.offset + k) & 0xFFFF)) differ("byte beside %06X written", address(x));
        const uint8_t* data = m().banks.data[x.bank];
        if (std::memcmp(data, data + kBankSize, 3) != 0) differ("tail of bank %02X out of step", x.bank);
      }
      const uint32_t mark = want.write ? kMarkWritten : kMarkRead;
      if (cell(x, 0).marks != mark) differ("mark %X at %06X", cell(x, 0).marks, address(x));
      if (i < m().trace_index) {
        const SimTraceRecord& r = m().trace[i];
        if (r.operand_address != address(x) || r.kind != x.trace_kind || r.value != value)
          differ("trace %zu: %06X kind %02X value %X, expected %06X kind %02X value %X", i, r.operand_address, r.kind,
                 r.value, address(x), x.trace_kind, value);
      }
    }
    for (int b = 0; b < 4; ++b)
      if (!want.write && !covered[b] && o.buffer[b] != 0) differ("value byte %d not 0", b);
    if (o.wait != wait) differ("wait %u, expected %u", o.wait, wait);
  }

  void expect_refused(const State& s, const Answer& want, size_t at, const Outcome& o, const char* why) {
    const Access& x = want.accesses[at];
    if (!o.refused) {
      differ("%s: not refused", why);
      return;
    }
    const uint32_t code = want.write ? kStopWriteRefused : kStopReadRefused;
    if (m().run.stop_flags != code || m().run.stop_address != address(x))
      differ("%s: stop flags %X at %06X, expected %X at %06X", why, m().run.stop_flags, m().run.stop_address, code,
             address(x));
    const size_t records = traced_ ? at : 0;
    if (m().trace_index != records) differ("%s: %u trace records, expected %zu", why, m().trace_index, records);
    expect_registers(s, want, true);
    if (want.write)
      for (int k = 0; k < x.size; ++k)
        if (image(x, k) != pattern(x.bank, (x.offset + k) & 0xFFFF)) differ("%s: stored all the same", why);
  }

  // Each byte of each access refused in turn: the cells the access tests
  // stop it with the first byte's address, the others do not matter.
  void probe_cells(const State& s, const Answer& want) {
    const uint8_t flag = want.write ? kCellWritable : kCellReadable;
    for (size_t i = 0; i < want.accesses.size(); ++i) {
      const Access& x = want.accesses[i];
      for (int k = 0; k < x.size; ++k) {
        set_state(s);
        SimMemoryCell& c = cell(x, k);
        const uint8_t saved = c.flags;
        c.flags &= static_cast<uint8_t>(~flag);
        refresh_plain(c);
        const Outcome o = call(s, want.write);
        c.flags = saved;
        // The word bits of the cell before it go with it.
        refresh_plain(c);
        char why[64];
        std::snprintf(why, sizeof why, "byte %d of access %zu refused", k, i);
        if (k < x.cells_tested)
          expect_refused(s, want, i, o, why);
        else if (o.refused)
          differ("%s: the access tested it", why);
        else
          expect_registers(s, want, false);
        restore(want);
      }
    }
  }

  // Without memory in the bank the first access is refused; a routine that
  // takes its bank from the wrong source is not.
  void probe_missing_bank(const State& s, const Answer& want) {
    set_state(s);
    const Access& x = want.accesses[0];
    uint8_t** source = nullptr;
    switch (x.source) {
      case Source::kAddress: source = &m().banks.data[x.bank]; break;
      case Source::kPcb: source = &m().run.program.data; break;
      case Source::kDtb: source = &m().run.data.data; break;
      case Source::kAdb: source = &m().run.additional.data; break;
      case Source::kStack: source = &m().run.stack.data; break;
    }
    uint8_t* const saved = *source;
    *source = nullptr;
    refresh_plain_views(m());
    const Outcome o = call(s, want.write);
    *source = saved;
    refresh_plain_views(m());
    expect_refused(s, want, 0, o, "no memory in the bank");
    restore(want);
  }

  // A decoded instruction that starts one byte below the operand and
  // covers it loses its executor to the write.
  void probe_invalidation(const State& s, const Answer& want) {
    set_state(s);
    const Access& x = want.accesses[0];
    SimMemoryCell* cells = m().banks.cells[x.bank];
    DecodedInsn* insn = decoded_entry(m(), cells[(x.offset - 1) & 0xFFFF]);
    if (!insn) {
      differ("no decoded entries in bank %02X", x.bank);
      return;
    }
    insn->executor = no_executor;
    insn->length = static_cast<uint16_t>(x.size + 1);
    for (int k = 0; k < x.size; ++k) {
      cell(x, k).flags |= kCellInsideInsn;
      refresh_plain(cell(x, k));
    }
    const Outcome o = call(s, true);
    if (o.refused) differ("refused under a decoded instruction");
    if (insn->executor) differ("the decoded instruction under %06X kept its executor", address(x));
    for (int k = 0; k < x.size; ++k) {
      if (cell(x, k).flags & kCellInsideInsn) differ("byte %d still inside an instruction", k);
      cell(x, k).flags &= static_cast<uint8_t>(~kCellInsideInsn);
      refresh_plain(cell(x, k));
    }
    restore(want);
  }

  void check_entry(int entry, int state) {
    op_ = entry / kEaOpStride;
    group_ = entry % kEaOpStride / kEaColumns;
    column_ = entry % kEaColumns;
    state_ = state;
    const State& s = kStates[state];
    const Answer want = operand_oracle::expect(op_, group_, column_, s);
    routine_ = table_[entry];
    if (want.null || !routine_) {
      if (want.null != !routine_) differ(routine_ ? "a routine where the entry is null" : "null");
      return;
    }
    for (const Access& x : want.accesses) ensure_bank(x.bank);
    // With waits, and without, which is the plain case where nothing else
    // stands in the way.
    for (bool waits : {true, false}) {
      set_state(s);
      set_waits(want, waits);
      const Outcome o = call(s, want.write);
      expect_completed(s, want, o, waits);
      set_waits(want, false);
      restore(want);
    }
    if (want.address_only) return;
    probe_cells(s, want);
    probe_missing_bank(s, want);
    if (want.write && state == 0 && traced_) probe_invalidation(s, want);
  }

  const std::array<SimOperandAccess, kEaEntries>& table_;
  const bool traced_;
  std::unique_ptr<Machine> m_;
  std::bitset<kBankCount> mapped_;
  std::vector<std::string> differences_;
  SimOperandAccess routine_ = nullptr;
  int op_ = 0, group_ = 0, column_ = 0, state_ = 0;
};

}  // namespace

std::vector<std::string> sweep_operand_table(const std::array<SimOperandAccess, kEaEntries>& table, bool traced) {
  return Sweep(table, traced).run();
}
