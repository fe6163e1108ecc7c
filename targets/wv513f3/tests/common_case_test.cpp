// The calls, returns, frames, register loops and block moves take a
// common case of their own and leave everything else to the long way. A
// row of the tables below runs one instruction on two machines made
// alike, once through its decoded entry and once with the entry's
// executor replaced by the long way, and compares all that the run
// leaves: the registers, the run status and budget, the stop, cycles and
// counts, the current cell, every mapped byte (and the copy of a bank's
// first bytes behind its end) with its cell's marks, flags and decoded
// entry, the trace ring and the calls heard by hooks.
// The odd cases are those that the common case must hand on: hooks,
// breaks, traces, waits, bank edges, banks without memory, code under the
// bytes written, overlaps, pending duties, budgets that go on past it.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "targets/wv513f3/break_points.h"
#include "targets/wv513f3/exec_branches.h"
#include "targets/wv513f3/exec_calls.h"
#include "targets/wv513f3/exec_frames.h"
#include "targets/wv513f3/exec_operand_alu.h"
#include "targets/wv513f3/exec_second_strings.h"
#include "targets/wv513f3/exec_strings.h"
#include "targets/wv513f3/executor_frame.h"
#include "targets/wv513f3/run_loop.h"
#include "targets/wv513f3/tests/case_machine.h"
#include "targets/wv513f3/tests/executor_cases.h"

namespace {

using namespace wv513f3;
using executor_cases::kC;
using executor_cases::kS;
using executor_cases::kZ;
using executor_cases::r_at;
using executor_cases::rp;
using executor_cases::rw_at;

inline constexpr uint32_t kAt = 0x124000;

// The long way of an executor with a common case: its in_full, in the
// variant frame of the word it stands for.
template <class Op>
struct LongWay {
  template <bool NoFlags>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    if constexpr (requires { Op::template in_full<NoFlags>(m, e); })
      return Op::template in_full<NoFlags>(m, e);
    else
      return Op::in_full(m, e);
  }
};
template <class Op, bool NoFlags = false, bool CommonBank = false>
constexpr SimExecutor kLongWay = executor_variant<LongWay<Op>, NoFlags, CommonBank>;

// With the plug-in's instruction events active a block move takes every
// element through the whole access sequence, none of its bulk or plain
// paths: the element-by-element oracle for them. It adds nothing to what
// a run does.
void silent_start(const uint32_t*) {}
int32_t silent_end(uint32_t) { return 0; }
inline constexpr InsEvents kSilentPlugin{silent_start, silent_end};

// What the hooks heard, in order.
std::vector<std::string> g_heard;

int32_t recording_hook(Machine*, uint32_t address, void*, int32_t kind, uint32_t cycles_low, uint32_t,
                       uint32_t* extra, int32_t rmw) {
  char line[64];
  std::snprintf(line, sizeof line, "%06X kind %X at %u rmw %d", address, kind, cycles_low, rmw);
  g_heard.emplace_back(line);
  *extra = 3;
  return 1;
}

// A hook that changes RW0 as it is told, as a debugger's may.
int32_t rw0_hook(Machine* m, uint32_t address, void* data, int32_t kind, uint32_t cycles_low, uint32_t cycles_high,
                 uint32_t* extra, int32_t rmw) {
  registers(m).set_rw(0, 2);
  return recording_hook(m, address, data, kind, cycles_low, cycles_high, extra, rmw);
}

struct Outcome {
  uint32_t status = 0, budget = 0;
  uint32_t a = 0, ps = 0, usp = 0, ssp = 0, pc = 0, pcb = 0, dtb = 0, adb = 0, usb = 0, ssb = 0;
  uint64_t cycles = 0, instructions = 0;
  uint32_t stop_flags = 0, stop_address = 0, current = 0;
  std::vector<uint8_t> bytes, marks, flags, decoded;
  std::vector<std::string> trace;
  std::vector<std::string> heard;
};

// The first thing in which the two differ, or "".
std::string first_difference(const Outcome& x, const Outcome& y) {
  char line[96];
  auto scalar = [&](const char* what, uint64_t a, uint64_t b) {
    if (a == b) return false;
    std::snprintf(line, sizeof line, "%s: %llX against %llX", what, static_cast<unsigned long long>(a),
                  static_cast<unsigned long long>(b));
    return true;
  };
  if (scalar("status", x.status, y.status) || scalar("budget", x.budget, y.budget) || scalar("A", x.a, y.a) ||
      scalar("PS", x.ps, y.ps) || scalar("USP", x.usp, y.usp) || scalar("SSP", x.ssp, y.ssp) ||
      scalar("PC", x.pc, y.pc) || scalar("PCB", x.pcb, y.pcb) || scalar("DTB", x.dtb, y.dtb) ||
      scalar("ADB", x.adb, y.adb) || scalar("USB", x.usb, y.usb) || scalar("SSB", x.ssb, y.ssb) ||
      scalar("cycles", x.cycles, y.cycles) || scalar("instructions", x.instructions, y.instructions) ||
      scalar("stop flags", x.stop_flags, y.stop_flags) || scalar("stop address", x.stop_address, y.stop_address) ||
      scalar("current cell", x.current, y.current))
    return line;
  auto cells = [&](const char* what, const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    if (a.size() != b.size()) {
      std::snprintf(line, sizeof line, "%s: %zu cells against %zu", what, a.size(), b.size());
      return true;
    }
    for (size_t i = 0; i < a.size(); ++i)
      if (a[i] != b[i]) {
        std::snprintf(line, sizeof line, "%s of cell %zu: %02X against %02X", what, i, a[i], b[i]);
        return true;
      }
    return false;
  };
  if (cells("byte", x.bytes, y.bytes) || cells("marks", x.marks, y.marks) || cells("flags", x.flags, y.flags) ||
      cells("decoded", x.decoded, y.decoded))
    return line;
  if (x.trace != y.trace) return "trace ring";
  if (x.heard != y.heard) return "hooks heard";
  return "";
}

class CommonCase : public CaseMachine {
 public:
  using CaseMachine::assembled;
  using CaseMachine::load;
  using CaseMachine::SetUp;
  using CaseMachine::start_at;
  using CaseMachine::step;
  using EngineTest::cell;
  using EngineTest::m;
  using EngineTest::poke;
  struct Odd {
    const char* what;
    std::function<void(CommonCase&)> set;
    uint32_t budget = 1;
  };
  struct Instruction {
    const char* snippet;
    SimExecutor long_way;
    const CoreProfile* core = &kFirstCoreProfile;
  };

  void TestBody() override {}

  // Whether the long way runs with the silent plug-in, element by element.
  bool element_by_element = false;

  // The state every row starts from: bank 0 and the program bank 0x12 as
  // CaseMachine maps them, DTB 0x13 read/write up to 0x7FFF, ADB 0x14; A
  // with the destination 0x2000 in AH and the source 0x1000 in AL; a
  // count of 8 in RW0 and 3 in RW2 and R2; a return offset on the user
  // stack at 0:0600 and a saved frame at 0:0700, RW3 pointing at it.
  void base() {
    Cpu& c = m().cpu;
    write_ps(m(), 0);
    c.a = 0x20001000;
    c.usb = 0;
    c.ssb = 0;
    c.usp = executor_cases::kUsp;
    c.ssp = executor_cases::kSsp;
    c.dtb = executor_cases::kDataBank;
    c.adb = 0x14;
    refresh_bank_cache(m());
    poke_word(rw_at(0, 0), 8);
    poke_word(rw_at(0, 2), 3);
    poke(r_at(0, 2), {3});
    poke_word(rw_at(0, 3), 0x0700);
    poke_word(0x000600, 0x4321);
    poke_word(0x000700, 0x0650);
    poke_word(0x0007FE, 0x1234);  // the system stack's top
    for (uint32_t i = 0; i < 0x20; ++i) {
      poke(0x131000 - 0x10 + i, {static_cast<uint8_t>(0x40 + i)});
      poke(0x140FF0 + i, {static_cast<uint8_t>(0x80 + i)});
    }
  }

  // Bytes that tell each other apart over the addresses given.
  void pattern(uint32_t first, uint32_t last) {
    for (uint32_t a = first; a <= last; ++a) poke(a, {static_cast<uint8_t>(a * 7 + (a >> 8) + 1)});
  }
  void poke_word(uint32_t address, uint32_t value) {
    poke(address, {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)});
  }
  void set_a(uint32_t a) { m().cpu.a = a; }
  void set_ps(uint16_t ps) {
    write_ps(m(), ps);
    refresh_bank_cache(m());
  }
  void hooks(uint32_t first, uint32_t last, SimCellHook hook = recording_hook) {
    ASSERT_EQ(set_hook_range(m(), first, last, hook), 0);
  }
  void data_break(uint32_t address, uint32_t access) {
    ASSERT_TRUE(set_data_break(m(), {address, access, 3, 0, 0, 0}));
  }
  void waits(uint32_t first, uint32_t last) {
    for (uint32_t a = first; a <= last; ++a) {
      cell(a).wait_byte = static_cast<uint8_t>(1 + (a & 1));
      cell(a).wait_word = static_cast<uint8_t>(2 + (a & 3));
      refresh_plain(cell(a));
    }
  }
  // The trace mode as the engine sets it, the plain views with it.
  void trace(uint32_t control) {
    m().run.trace_control = control;
    refresh_plain_views(m());
  }

  // The instruction's run after the odd case's change, through its entry
  // or the long way.
  Outcome run(const Instruction& insn, const Odd& odd, bool long_way) {
    CaseMachine::SetUp();
    use_profile(m(), *insn.core);
    g_heard.clear();
    load(kAt, assembled(insn.snippet));
    base();
    // A first execution decodes the entry; the state is then made again.
    start_at(kAt);
    step();
    base();
    for (uint32_t b = 0; b < kBankCount; ++b)
      if (SimMemoryCell* c = cells(b))
        for (uint32_t i = 0; i < kBankSize; ++i) c[i].marks = 0;
    m().run.cycles = 0;
    m().run.instructions = 0;
    m().trace_index = 0;
    m().trace_wrapped = false;
    for (SimTraceRecord& r : m().trace) r = SimTraceRecord{};
    odd.set(*this);
    g_heard.clear();
    DecodedInsn* e = cell(kAt).decoded;
    EXPECT_TRUE(e && e->executor) << "the entry was emptied before the run";
    if (long_way && e) {
      e->executor = insn.long_way;
      send_the_long_way(*e);
    }
    m().cpu.pcb = kAt >> 16;
    m().cpu.pc = kAt & 0xFFFF;
    if (long_way && element_by_element) {
      m().run.plugin = &kSilentPlugin;
      refresh_attention(m());
    }
    Outcome o;
    o.budget = odd.budget;
    o.status = RunLoop(m(), o.budget);
    if (m().run.plugin) {
      m().run.plugin = nullptr;
      refresh_attention(m());
    }
    const Cpu& c = m().cpu;
    o.a = c.a;
    o.ps = compose_ps(c);
    o.usp = c.usp;
    o.ssp = c.ssp;
    o.pc = c.pc;
    o.pcb = c.pcb;
    o.dtb = c.dtb;
    o.adb = c.adb;
    o.usb = c.usb;
    o.ssb = c.ssb;
    o.cycles = m().run.cycles;
    o.instructions = m().run.instructions;
    o.stop_flags = m().run.stop_flags;
    o.stop_address = m().run.stop_address;
    o.current = m().run.current_cell ? m().run.current_cell->address : 0xFFFFFFFF;
    for (uint32_t b = 0; b < kBankCount; ++b) {
      const SimMemoryCell* cs = cells(b);
      if (!cs) continue;
      const uint8_t* d = data(b);
      // The copy of the bank's first bytes behind its end, which a fetch
      // across the end reads, goes with the bytes.
      o.bytes.insert(o.bytes.end(), d, d + kBankDataSize);
      const size_t at = o.marks.size();
      o.marks.resize(at + kBankSize);
      o.flags.resize(at + kBankSize);
      o.decoded.resize(at + kBankSize);
      for (uint32_t i = 0; i < kBankSize; ++i) {
        o.marks[at + i] = static_cast<uint8_t>(cs[i].marks);
        o.flags[at + i] = cs[i].flags;
        o.decoded[at + i] = cs[i].decoded && cs[i].decoded->executor ? 1 : 0;
      }
    }
    for (uint32_t i = 0; i < m().trace_index; ++i) {
      const SimTraceRecord& r = m().trace[i];
      char line[96];
      std::snprintf(line, sizeof line, "%X %X %X %X %X %X %X", r.insn_address, r.operand_address, r.value,
                    r.value_high, r.cycles_low, r.cycles_high, r.kind);
      o.trace.emplace_back(line);
    }
    o.heard = g_heard;
    return o;
  }

  void compare(const std::vector<Instruction>& instructions, const std::vector<Odd>& odds) {
    for (const Instruction& insn : instructions)
      for (const Odd& odd : odds) {
        const Outcome common = run(insn, odd, false);
        const Outcome long_way = run(insn, odd, true);
        EXPECT_EQ(first_difference(common, long_way), "")
            << insn.snippet << ", " << odd.what << (element_by_element ? ", element by element" : "");
      }
  }
};

// The table's machines are made by the rows themselves.
class CommonCaseTest : public ::testing::Test {
 protected:
  CommonCase t;
};

TEST_F(CommonCaseTest, TheStackWordsAgreeWithTheLongWay) {
  const std::vector<CommonCase::Instruction> instructions = {
      {"cc_call", kLongWay<calls::NearCall>},
      {"cc_ret", kLongWay<calls::NearReturn>},
      {"cc_link", kLongWay<frames::Link>},
      {"cc_unlink", kLongWay<frames::Unlink>},
  };
  using T = CommonCase;
  const std::vector<T::Odd> odds = {
      {"plain", [](T&) {}},
      {"the system stack", [](T& t) { t.set_ps(kS); }},
      {"waits on the stack", [](T& t) { t.waits(0x0005F0, 0x00071F); }},
      {"hooks on the stack", [](T& t) { t.hooks(0x0005F0, 0x00071F); }},
      {"breaks on the stack",
       [](T& t) {
         for (uint32_t a : {0x0005FEu, 0x0005FFu, 0x000600u, 0x000700u}) t.data_break(a, 3);
       },
       2},
      {"data traced", [](T& t) { t.trace(kTraceData); }},
      {"branches traced", [](T& t) { t.trace(kTraceBranches); }},
      {"both traced", [](T& t) { t.trace(kTraceBranches | kTraceData); }},
      {"SP at 1", [](T& t) { t.m().cpu.usp = 1; }},
      {"SP at 2", [](T& t) { t.m().cpu.usp = 2; }},
      {"SP at 0xFFFF", [](T& t) { t.m().cpu.usp = 0xFFFF; }},
      {"SP at 0", [](T& t) { t.m().cpu.usp = 0; }},
      {"RW3 at 0xFFFF", [](T& t) { t.poke_word(rw_at(0, 3), 0xFFFF); }},
      {"a stack bank without memory",
       [](T& t) {
         t.m().cpu.usb = 0x30;
         refresh_bank_cache(t.m());
       }},
      {"the stack over the instruction",
       [](T& t) {
         t.m().cpu.usb = kAt >> 16;
         t.m().cpu.usp = (kAt & 0xFFFF) + 2;
         t.poke_word(rw_at(0, 3), kAt & 0xFFFF);
         refresh_bank_cache(t.m());
       },
       2},
      {"the stack over RW3", [](T& t) { t.m().cpu.usp = rw_at(0, 3) + 2; }},
      {"read-only stack",
       [](T& t) {
         t.m().cpu.usb = executor_cases::kReadOnlyBank;
         refresh_bank_cache(t.m());
       }},
      {"a budget that goes on", [](T&) {}, 4},
  };
  t.compare(instructions, odds);
}

TEST_F(CommonCaseTest, TheRegisterLoopsAgreeWithTheLongWay) {
  // The register loops' long way is the operand form with the register
  // number read from the entry.
  using L16 = operands::DecrementBranch<16, operands::Reg<16>>;
  using L8 = operands::DecrementBranch<8, operands::Reg<8>>;
  const std::vector<CommonCase::Instruction> instructions = {
      {"cc_dwbnz", executor_variant<L16, false, false>},
      {"cc_dwbnz_self", executor_variant<L16, false, false>},
      {"cc_ncc_dwbnz", executor_variant<L16, true, false>},
      {"cc_cmr_dwbnz", executor_variant<L16, false, true>},
      {"cc_dbnz", executor_variant<L8, false, false>},
  };
  using T = CommonCase;
  auto counts = [](uint32_t n) {
    return [n](T& t) {
      for (uint32_t bank : {0u, 2u}) {
        t.poke_word(rw_at(bank, 2), n);
        t.poke(r_at(bank, 2), {static_cast<uint8_t>(n)});
      }
    };
  };
  const std::vector<T::Odd> odds = {
      {"plain", [](T&) {}},
      {"a count of 1", counts(1)},
      {"a count of 0", counts(0)},
      {"a count of 0x80", counts(0x80)},
      {"a count of 0x8000", counts(0x8000)},
      {"RP 2", [counts](T& t) {
         (counts(5))(t);
         t.poke_word(rw_at(2, 2), 1);
         t.set_ps(rp(2) | kC);
       }},
      {"branches traced", [](T& t) { t.trace(kTraceBranches); }},
      {"branches traced, a count of 1", [counts](T& t) {
         (counts(1))(t);
         t.trace(kTraceBranches);
       }},
      {"hooks on the instruction and the register", [](T& t) {
         t.hooks(kAt, kAt + 3);
         t.hooks(rw_at(0, 2), rw_at(0, 2) + 1);
       }},
      {"a budget that goes on", [](T&) {}, 6},
  };
  t.compare(instructions, odds);
}

// The block moves whose common cases the tables below run: each width and
// direction, two banks, PCB, and the second core's timing.
std::vector<CommonCase::Instruction> block_moves() {
  using strings::Bank;
  using strings::BlockMove;
  using strings::Direction;
  return {
      {"cc_movsi", kLongWay<BlockMove<8, Direction::kUp, Bank::kDtb, Bank::kDtb, true, false>>},
      {"cc_movsd", kLongWay<BlockMove<8, Direction::kDown, Bank::kDtb, Bank::kDtb, true, false>>},
      {"cc_movswi", kLongWay<BlockMove<16, Direction::kUp, Bank::kDtb, Bank::kDtb, true, false>>},
      {"cc_movswd", kLongWay<BlockMove<16, Direction::kDown, Bank::kDtb, Bank::kDtb, true, false>>},
      {"cc_movsi_adb_dtb", kLongWay<BlockMove<8, Direction::kUp, Bank::kAdb, Bank::kDtb, true, false>>},
      // The second core's timing: its entry's cycles join the first
      // element's.
      {"cc_movsi", kLongWay<second_strings::BlockMove<8, Direction::kUp, Bank::kDtb, Bank::kDtb, true>>,
       &kSecondCoreProfile},
      {"cc_movswd", kLongWay<second_strings::BlockMove<16, Direction::kDown, Bank::kDtb, Bank::kDtb, true>>,
       &kSecondCoreProfile},
      {"cc_movsi_dtb_pcb", kLongWay<BlockMove<8, Direction::kUp, Bank::kDtb, Bank::kPcb, true, false>>},
  };
}

TEST_F(CommonCaseTest, TheBlockMovesAgreeWithTheLongWay) {
  using T = CommonCase;
  auto count = [](uint32_t n) { return [n](T& t) { t.poke_word(rw_at(0, 0), n); }; };
  const std::vector<T::Odd> odds = {
      {"plain", [](T&) {}},
      {"a count of 0", count(0)},
      {"a count of 1", count(1)},
      {"a count of 3", count(3)},
      {"a count of 40", count(40)},
      {"waits", [](T& t) {
         t.waits(0x130F00, 0x1310FF);
         t.waits(0x131F00, 0x1320FF);
         t.waits(0x141F00, 0x1420FF);
       }},
      {"a hook on the fourth byte read", [](T& t) {
         t.hooks(0x131003, 0x131003);
         t.hooks(0x130FFD, 0x130FFD);
       }},
      {"a hook on a byte written", [](T& t) {
         t.hooks(0x132002, 0x132002);
         t.hooks(0x131FFD, 0x131FFD);
         t.hooks(0x142002, 0x142002);
       }},
      {"a hook that changes the count", [](T& t) { t.hooks(0x131002, 0x131002, rw0_hook); }},
      {"read breaks", [](T& t) {
         t.data_break(0x131004, 1);
         t.data_break(0x130FFC, 1);
       },
       3},
      {"write breaks", [](T& t) {
         t.data_break(0x132005, 2);
         t.data_break(0x131FFB, 2);
         t.data_break(0x142005, 2);
       },
       3},
      {"data traced", [](T& t) { t.trace(kTraceData); }},
      {"the destination one past the source", [](T& t) { t.set_a(0x10011000); }},
      {"the destination one before the source", [](T& t) { t.set_a(0x0FFF1000); }},
      {"the source over RW0", [](T& t) {
         t.m().cpu.dtb = 0;
         t.set_a(0x0200017F);
         refresh_bank_cache(t.m());
       }},
      {"the destination over RW0", [](T& t) {
         t.m().cpu.dtb = 0;
         t.m().cpu.adb = 0;
         t.set_a(0x017E0400);
         refresh_bank_cache(t.m());
       }},
      {"the destination at 1", [](T& t) {
         t.m().cpu.adb = 0x14;
         t.set_a(0x00010FF0);
       }},
      {"the source up to the end of the mapped part", [](T& t) { t.set_a(0x20007FFC); }},
      {"the source at the bank's start", [](T& t) { t.set_a(0x20000003); }},
      {"the source at the bank's end", [](T& t) {
         t.m().cpu.dtb = 0x14;
         refresh_bank_cache(t.m());
         t.set_a(0x2000FFFC);
       }},
      {"the destination over the instruction", [](T& t) {
         t.m().cpu.dtb = kAt >> 16;
         refresh_bank_cache(t.m());
         t.set_a(((kAt & 0xFFFF) - 3) << 16 | 0x8000);
       },
       2},
      {"a bank without memory", [](T& t) {
         t.m().cpu.adb = 0x30;
         t.m().cpu.dtb = 0x30;
         refresh_bank_cache(t.m());
       }},
      {"an interval count running", [](T& t) { set_interval_source(t.m(), 16, 3, kIntervalPeriodic); }, 3},
      {"a budget that goes on", [](T&) {}, 3},
  };
  t.compare(block_moves(), odds);
  t.element_by_element = true;
  t.compare(block_moves(), odds);
}

// The short moves (up to 16 bytes) take all their elements at once or
// leave them to the longer ways: their sizes, the two pieces each is
// taken in, their bank edges and overlaps, the cells they test. The
// bytes read differ from each other, so that a byte left out or copied
// twice shows. PCB is bank 0x12, the instruction's, its bytes at the
// source's offsets zero.
TEST_F(CommonCaseTest, TheShortBlockMovesAgreeWithTheLongWay) {
  using T = CommonCase;
  // The count, and the source and destination in AL and AH, over
  // distinct bytes.
  auto move = [](uint32_t n, uint32_t a = 0x20001000) {
    return [n, a](T& t) {
      t.pattern(0x130C00, 0x131400);
      t.pattern(0x140000, 0x1400FF);
      t.pattern(0x14FF00, 0x14FFFF);
      t.poke_word(rw_at(0, 0), n);
      t.set_a(a);
    };
  };
  // The same in bank 0x14, mapped whole, as DTB and ADB.
  auto in_bank_14 = [move](uint32_t n, uint32_t a) {
    return [move, n, a](T& t) {
      move(n, a)(t);
      t.m().cpu.dtb = 0x14;
      refresh_bank_cache(t.m());
    };
  };
  std::vector<std::string> names;
  names.reserve(16);
  std::vector<T::Odd> odds;
  char what[64];
  for (uint32_t n : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 10u, 15u, 16u, 17u, 255u, 256u}) {
    std::snprintf(what, sizeof what, "a count of %u", n);
    names.emplace_back(what);
    odds.push_back({names.back().c_str(), move(n)});
  }
  const std::vector<T::Odd> edges = {
      {"odd offsets", move(8, 0x20031001)},
      {"odd offsets, a count of 5", move(5, 0x20031001)},
      {"odd offsets, a count of 3", move(3, 0x20011003)},
      {"the destination 8 past the source", move(8, 0x10081000)},
      {"the destination 7 past the source", move(8, 0x10071000)},
      {"the destination 16 past the source", move(8, 0x10101000)},
      {"the destination 15 past the source", move(8, 0x100F1000)},
      {"the destination 8 before the source", move(8, 0x0FF81000)},
      {"the destination 7 before the source", move(8, 0x0FF91000)},
      {"the destination 16 before the source", move(8, 0x0FF01000)},
      {"the destination 15 before the source", move(8, 0x0FF11000)},
      {"the destination one past the source, a count of 2", move(2, 0x10011000)},
      {"up to the bank's end", in_bank_14(8, 0x1000FFF8)},
      {"up to a byte before the bank's end", in_bank_14(8, 0x1000FFF7)},
      {"up to two bytes before the bank's end", in_bank_14(8, 0x1000FFF6)},
      {"the destination up to the bank's end", in_bank_14(8, 0xFFF81000)},
      {"the destination up to a byte before the bank's end", in_bank_14(8, 0xFFF71000)},
      {"the destination up to two bytes before the bank's end", in_bank_14(8, 0xFFF61000)},
      {"the source across the bank's end", in_bank_14(8, 0x1000FFFC)},
      {"from the bank's start", in_bank_14(8, 0x10000000)},
      {"from the bank's start and one on", in_bank_14(8, 0x10000001)},
      {"from 7 and 8", in_bank_14(8, 0x10000007)},
      {"from 15 and 16", in_bank_14(8, 0x1000000F)},
      {"from 16 and 17", in_bank_14(8, 0x10000010)},
      {"the destination from 2", in_bank_14(8, 0x00021000)},
      {"the destination from 3", in_bank_14(8, 0x00031000)},
      {"the destination from 9 and 10", in_bank_14(8, 0x00091000)},
      {"the destination from 10 and 11", in_bank_14(8, 0x000A1000)},
      {"the destination from 17 and 18", in_bank_14(8, 0x00111000)},
      {"the destination from 18 and 19", in_bank_14(8, 0x00121000)},
      {"the source just before RW0", [move](T& t) {
         move(8, 0x02000178)(t);
         t.m().cpu.dtb = 0;
         refresh_bank_cache(t.m());
       }},
      {"the source over RW0's first byte", [move](T& t) {
         move(8, 0x02000179)(t);
         t.m().cpu.dtb = 0;
         refresh_bank_cache(t.m());
       }},
      {"the source from RW0's last byte", [move](T& t) {
         move(8, 0x02000181)(t);
         t.m().cpu.dtb = 0;
         refresh_bank_cache(t.m());
       }},
      {"the source just after RW0", [move](T& t) {
         move(8, 0x02000182)(t);
         t.m().cpu.dtb = 0;
         refresh_bank_cache(t.m());
       }},
      // The ends of each piece and the bytes either side of the move.
      {"a hook on the first byte read", [move](T& t) {
         move(8)(t);
         t.hooks(0x131000, 0x131000);
         t.hooks(0x130FF1, 0x130FF1);
       }},
      {"a hook on the fifth byte read", [move](T& t) {
         move(8)(t);
         t.hooks(0x131004, 0x131004);
         t.hooks(0x130FFB, 0x130FFB);
       }},
      {"a hook on the last byte read", [move](T& t) {
         move(8)(t);
         t.hooks(0x131007, 0x131007);
         t.hooks(0x130FF8, 0x130FF8);
       }},
      {"a hook on the last byte read, a count of 7", [move](T& t) {
         move(7)(t);
         t.hooks(0x131006, 0x131006);
         t.hooks(0x130FFA, 0x130FFA);
       }},
      {"hooks on the bytes either side", [move](T& t) {
         move(7)(t);
         t.hooks(0x130FFF, 0x130FFF);
         t.hooks(0x131007, 0x131007);
         t.hooks(0x131FFF, 0x131FFF);
         t.hooks(0x132007, 0x132007);
         t.hooks(0x130FE0, 0x130FF2);
         t.hooks(0x131FE0, 0x131FF2);
       }},
      {"a hook on the last byte written", [move](T& t) {
         move(8)(t);
         t.hooks(0x132007, 0x132007);
         t.hooks(0x131FF8, 0x131FF8);
       }},
      {"a hook on the fourth byte written, a count of 5", [move](T& t) {
         move(5)(t);
         t.hooks(0x132003, 0x132003);
         t.hooks(0x131FFD, 0x131FFD);
       }},
      {"a write break on the ninth byte, a count of 9", [move](T& t) {
         move(9)(t);
         t.data_break(0x132008, 2);
         t.data_break(0x131FF8, 2);
       },
       3},
      {"a read break on the sixteenth byte, a count of 16", [move](T& t) {
         move(16)(t);
         t.data_break(0x13100F, 1);
         t.data_break(0x130FF1, 1);
       },
       3},
      // A word wait alone: the byte accesses stay plain, a word test of
      // the cells does not.
      {"word waits alone", [move](T& t) {
         move(8)(t);
         for (uint32_t a : {0x131003u, 0x132004u, 0x130FFBu, 0x131FFAu}) {
           t.cell(a).wait_word = 2;
           refresh_plain(t.cell(a));
         }
       }},
      {"the destination over code", [move](T& t) {
         move(8, ((kAt & 0xFFFF) - 4) << 16 | 0x8000)(t);
         t.m().cpu.dtb = kAt >> 16;
         refresh_bank_cache(t.m());
       },
       2},
      {"data traced", [move](T& t) {
         move(8)(t);
         t.trace(kTraceData);
       }},
      {"a budget that goes on", move(8), 3},
  };
  odds.insert(odds.end(), edges.begin(), edges.end());
  t.compare(block_moves(), odds);
  t.element_by_element = true;
  t.compare(block_moves(), odds);
}

// ---- Conditional branches ----------------------------------------------------------

// A taken branch writes its record while branches are traced, a branch
// that falls through none; the marks and the target either way.
TEST(CommonCaseBranches, TheTraceOnlyAddsTheRecordOfATakenBranch) {
  struct Row {
    const char* snippet;
    uint16_t ps;
    bool taken;
  };
  const Row rows[] = {
      {"cc_bls", kZ, true},  {"cc_bls", kC, true},  {"cc_bls", 0, false},
      {"cc_bhi", 0, true},   {"cc_bhi", kZ, false}, {"cc_bra", 0, true},
  };
  for (const Row& row : rows)
    for (const bool traced : {false, true}) {
      CommonCase t;
      t.SetUp();
      t.load(kAt, t.assembled(row.snippet));
      t.set_ps(row.ps);
      t.trace(traced ? kTraceBranches : 0);
      t.start_at(kAt);
      ASSERT_TRUE(t.step());
      const std::string what = std::string(row.snippet) + (traced ? ", traced" : "");
      const uint32_t target = row.taken ? kAt + 0x20 : kAt + 2;
      EXPECT_EQ(t.m().run.current_cell, &t.cell(target)) << what;
      EXPECT_EQ(t.cell(kAt).marks & 0x38, row.taken ? 0x18 : 0x28) << what;
      EXPECT_EQ(t.m().trace_index, traced && row.taken ? 1u : 0u) << what;
      if (traced && row.taken) {
        EXPECT_EQ(t.m().trace[0].insn_address, kAt) << what;
        EXPECT_EQ(t.m().trace[0].operand_address, target) << what;
      }
    }
}

}  // namespace
