// The second core's block moves, scans and fills on the run loop: their
// cycles element by element, the flags, the counter of their CMR forms,
// the ends of their banks, refused elements, and the executions that end
// early for a break, an interrupt or a request the CPU does not take and
// go on from RW0, AL and AH.
#include <array>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "targets/wv513f3/break_points.h"
#include "targets/wv513f3/executor_frame.h"
#include "targets/wv513f3/run_loop.h"
#include "targets/wv513f3/tests/case_machine.h"
#include "targets/wv513f3/tests/executor_cases.h"

namespace {

using namespace wv513f3;
using executor_cases::kC;
using executor_cases::kDataBank;
using executor_cases::kI;
using executor_cases::kN;
using executor_cases::kReadOnlyBank;
using executor_cases::kV;
using executor_cases::kZ;
using executor_cases::Memory;
using executor_cases::rp;
using executor_cases::rw_at;

inline constexpr uint32_t kAt = 0x124000;
inline constexpr uint32_t kHandler = 0x126000;
inline constexpr uint32_t kRequest = 20;  // its vector at 0xFFFFFC - 4 × 20
inline constexpr uint16_t kTakesRequests = kI | 7 << 13;
// The counter of the CMR forms, RW0 of register bank 0.
inline constexpr uint32_t kCommonRw0 = rw_at(0, 0);

// The second core's machine; the third core runs the same executors.
class SecondCoreStrings : public CaseMachine {
 protected:
  void SetUp() override {
    CaseMachine::SetUp();
    use_profile(m(), profile());
    map(0xFF0000, 0xFFFFFF, 3);
  }
  virtual const CoreProfile& profile() const { return kSecondCoreProfile; }

  // The snippet at kAt with its registers; answers its length.
  uint32_t place(const char* snippet, uint32_t a, uint32_t rw0, uint16_t ps = 0) {
    const std::vector<uint8_t> bytes = assembled(snippet);
    load(kAt, bytes);
    write_ps(m(), ps);
    m().cpu.a = a;
    registers(&m()).set_rw(0, rw0);
    m().cpu.pcb = kAt >> 16;
    m().cpu.pc = kAt & 0xFFFF;
    return static_cast<uint32_t>(bytes.size());
  }
  void put(const Memory& v) {
    for (uint32_t i = 0; i < v.size; ++i) {
      const auto b = static_cast<uint8_t>(v.value >> (8 * i));
      ASSERT_TRUE(store_bytes(m(), v.address + i, &b, 1)) << std::hex << v.address;
    }
  }
  uint32_t value_at(const Memory& v) {
    uint32_t value = 0;
    for (uint32_t i = 0; i < v.size; ++i) value |= uint32_t{byte(v.address + i)} << (8 * i);
    return value;
  }
  // Runs at most the passes; answers the run status code.
  uint32_t run(uint32_t passes) {
    uint32_t budget = passes;
    return RunLoop(m(), budget) & kRunCodeMask;
  }
  uint32_t rw0() { return registers(&m()).rw(0); }
  uint32_t at() { return uint32_t{m().cpu.pcb} << 16 | m().cpu.pc; }
  // Request kRequest due once the cycles have passed, its handler a RETI.
  void request_after(uint32_t cycles) {
    load(kHandler, assembled("second_strings_reti"));
    put({0xFFFFFC - 4 * kRequest, kHandler, 4});
    m().events.processing = true;
    ASSERT_TRUE(set_request(m(), kRequest, 3, cycles, kRequestSet));
  }
  // The return address of the interrupt frame on the system stack.
  uint32_t frame_pc() { return value_at({m().cpu.ssp + 2u, 0, 2}); }
};

// ---- One execution each ------------------------------------------------------------

struct StringCase {
  const char* name;
  const char* snippet;
  uint32_t a = 0;
  uint16_t rw0 = 0;  // of RP's bank
  uint16_t ps = 0;
  uint8_t dtb = kDataBank;
  std::array<Memory, 3> memory{};
  uint32_t expect_a = 0;
  uint16_t expect_rw0 = 0;
  uint16_t expect_ps = 0;
  std::array<Memory, 3> expect_memory{};
  uint64_t cycles = 0;
  // The instruction done, or left current by a refused element.
  bool completes = true;
  uint32_t status = kRunBudgetUsed;
  uint32_t stop_address = 0;
};


void PrintTo(const StringCase* c, std::ostream* os) { *os << c->name; }

inline constexpr StringCase kStringCases[] = {
    // ---- Block moves: 5 without an element, else 4 + 8 an element.
    {.name = "movsi_of_nothing",
     .snippet = "second_movsi_dtb",
     .a = 0x20001000,
     .memory = {{{0x131000, 0x5A, 1}}},
     .expect_a = 0x20001000,
     .expect_memory = {{{0x132000, 0, 1}}},
     .cycles = 5},
    {.name = "movsi_one_byte",
     .snippet = "second_movsi_dtb",
     .a = 0x20001000,
     .rw0 = 1,
     .memory = {{{0x131000, 0x225A, 2}}},
     .expect_a = 0x20011001,
     .expect_memory = {{{0x132000, 0x005A, 2}}},
     .cycles = 12},
    {.name = "movsi_three_bytes",
     .snippet = "second_movsi_dtb",
     .a = 0x20001000,
     .rw0 = 3,
     .memory = {{{0x131000, 0x44332211, 4}}},
     .expect_a = 0x20031003,
     .expect_memory = {{{0x132000, 0x00332211, 4}}},
     .cycles = 28},
    {.name = "movsd_three_bytes",
     .snippet = "second_movsd_dtb",
     .a = 0x20021002,
     .rw0 = 3,
     .memory = {{{0x131000, 0x44332211, 4}}},
     .expect_a = 0x1FFF0FFF,
     .expect_memory = {{{0x132000, 0x00332211, 4}}},
     .cycles = 28},
    // The destination bank is named first: MOVSI PCB,DTB reads DTB.
    {.name = "movsi_into_the_program_bank",
     .snippet = "second_movsi_pcb_dtb",
     .a = 0x80001000,
     .rw0 = 1,
     .memory = {{{0x131000, 0xA5, 1}}},
     .expect_a = 0x80011001,
     .expect_memory = {{{0x128000, 0xA5, 1}}},
     .cycles = 12},
    {.name = "movsi_source_wraps_within_its_bank",
     .snippet = "second_movsi_dtb_adb",
     .a = 0x1000FFFF,
     .rw0 = 2,
     .memory = {{{0x14FFFF, 0x11, 1}, {0x140000, 0x22, 1}}},
     .expect_a = 0x10020001,
     .expect_memory = {{{0x131000, 0x2211, 2}}},
     .cycles = 20},
    {.name = "movswi_three_words",
     .snippet = "second_movswi_dtb",
     .a = 0x20001000,
     .rw0 = 3,
     .memory = {{{0x131000, 0x44332211, 4}, {0x131004, 0x6655, 2}}},
     .expect_a = 0x20061006,
     .expect_memory = {{{0x132000, 0x44332211, 4}, {0x132004, 0x6655, 2}, {0x132006, 0, 2}}},
     .cycles = 28},
    {.name = "movswi_word_across_the_end_of_its_bank",
     .snippet = "second_movswi_dtb_adb",
     .a = 0x1000FFFF,
     .rw0 = 1,
     .memory = {{{0x14FFFF, 0x11, 1}, {0x140000, 0x22, 1}}},
     .expect_a = 0x10020001,
     .expect_memory = {{{0x131000, 0x2211, 2}}},
     .cycles = 12},
    // Each byte is read after the one before it was written.
    {.name = "movsi_onto_the_next_byte_spreads_the_first",
     .snippet = "second_movsi_dtb",
     .a = 0x10011000,
     .rw0 = 3,
     .memory = {{{0x131000, 0x44332211, 4}}},
     .expect_a = 0x10041003,
     .expect_memory = {{{0x131000, 0x11111111, 4}}},
     .cycles = 28},
    // Only the first byte of the source word can be read: nothing of it
    // is, and the element before it stays done.
    {.name = "movswi_from_a_half_readable_word",
     .snippet = "second_movswi_dtb",
     .a = 0x20007FFD,
     .rw0 = 3,
     .memory = {{{0x137FFD, 0x2211, 2}}},
     .expect_a = 0x20027FFF,
     .expect_rw0 = 2,
     .expect_memory = {{{0x132000, 0x2211, 2}}},
     .cycles = 12,
     .completes = false,
     .status = kRunBadRead,
     .stop_address = 0x137FFF},
    // MOVSWD PCB,PCB runs to its end and answers the same total.
    {.name = "movswd_within_pcb_three_words",
     .snippet = "second_movswd_pcb",
     .a = 0x90108010,
     .rw0 = 3,
     .memory = {{{0x12800C, 0x44332211, 4}, {0x128010, 0x6655, 2}}},
     .expect_a = 0x900A800A,
     .expect_memory = {{{0x12900C, 0x44332211, 4}, {0x129010, 0x6655, 2}}},
     .cycles = 28},
    // The counter is bank 0's, not RP's, and the prefix adds no cycle.
    {.name = "cmr_movsi_counts_with_bank_0",
     .snippet = "second_cmr_movsi_dtb",
     .a = 0x20001000,
     .rw0 = 9,
     .ps = rp(2),
     .memory = {{{kCommonRw0, 2, 2}, {0x131000, 0x2211, 2}}},
     .expect_a = 0x20021002,
     .expect_rw0 = 9,
     .expect_ps = rp(2),
     .expect_memory = {{{kCommonRw0, 0, 2}, {0x132000, 0x2211, 2}}},
     .cycles = 20},
    {.name = "movsi_from_a_bank_without_memory",
     .snippet = "second_movsi_dtb",
     .a = 0x20001000,
     .rw0 = 4,
     .dtb = 0x15,
     .expect_a = 0x20001000,
     .expect_rw0 = 4,
     .completes = false,
     .status = kRunBadRead,
     .stop_address = 0x151000},
    // The refusal unwinds the CMR form with RP's bank selected again.
    {.name = "cmr_movsi_onto_a_read_only_bank",
     .snippet = "second_cmr_movsi_dtb_adb",
     .a = 0x10002000,
     .rw0 = 5,
     .ps = rp(1),
     .dtb = kReadOnlyBank,
     .memory = {{{kCommonRw0, 3, 2}, {0x142000, 0x77, 1}}},
     .expect_a = 0x10002000,
     .expect_rw0 = 5,
     .expect_ps = rp(1),
     .expect_memory = {{{kCommonRw0, 3, 2}}},
     .completes = false,
     .status = kRunBadWrite,
     .stop_address = 0x161000},

    // ---- Scans: 5 without an element, else 7 an element and 5 when one
    // is equal, 4 when none is.
    {.name = "sceqi_of_nothing_in_a_bank_without_memory",
     .snippet = "second_sceqi_dtb",
     .a = 0x1000005A,
     .ps = kN | kC,
     .dtb = 0x15,
     .expect_a = 0x1000005A,
     .expect_ps = kN | kC,
     .cycles = 5},
    {.name = "sceqi_one_equal_byte",
     .snippet = "second_sceqi_dtb",
     .a = 0x1000005A,
     .rw0 = 1,
     .ps = kN | kC,
     .memory = {{{0x131000, 0x5A, 1}}},
     .expect_a = 0x1001005A,
     .expect_ps = kZ,
     .cycles = 12},
    {.name = "sceqi_equal_at_the_second_of_three",
     .snippet = "second_sceqi_dtb",
     .a = 0x1000005A,
     .rw0 = 3,
     .memory = {{{0x131000, 0x5A11, 2}}},
     .expect_a = 0x1002005A,
     .expect_rw0 = 1,
     .expect_ps = kZ,
     .cycles = 7 + 7 + 5},
    // The flags of the third word, 0x0001 - 0x8000.
    {.name = "scweqd_three_words_none_equal",
     .snippet = "second_scweqd_dtb",
     .a = 0x10048000,
     .rw0 = 3,
     .memory = {{{0x131000, 0x0001, 2}, {0x131002, 0x2222, 2}, {0x131004, 0x3333, 2}}},
     .expect_a = 0x0FFE8000,
     .expect_ps = kN | kV | kC,
     .cycles = 25},
    {.name = "ncc_sceqi_keeps_the_flags",
     .snippet = "second_ncc_sceqi_dtb",
     .a = 0x1000005A,
     .rw0 = 1,
     .ps = kN | kC,
     .memory = {{{0x131000, 0x5A, 1}}},
     .expect_a = 0x1001005A,
     .expect_ps = kN | kC,
     .cycles = 12},
    {.name = "cmr_sceqi_counts_with_bank_0",
     .snippet = "second_cmr_sceqi_dtb",
     .a = 0x10000033,
     .rw0 = 7,
     .ps = rp(2),
     .memory = {{{kCommonRw0, 2, 2}, {0x131000, 0x3311, 2}}},
     .expect_a = 0x10020033,
     .expect_rw0 = 7,
     .expect_ps = rp(2) | kZ,
     .expect_memory = {{{kCommonRw0, 0, 2}}},
     .cycles = 7 + 7 + 5},
    {.name = "ncc_cmr_scweqi_counts_with_bank_0",
     .snippet = "second_ncc_cmr_scweqi_dtb",
     .a = 0x10003333,
     .rw0 = 7,
     .ps = rp(2) | kZ,
     .memory = {{{kCommonRw0, 2, 2}, {0x131000, 0x22221111, 4}}},
     .expect_a = 0x10043333,
     .expect_rw0 = 7,
     .expect_ps = rp(2) | kZ,
     .expect_memory = {{{kCommonRw0, 0, 2}}},
     .cycles = 7 + 7 + 4},
    {.name = "sceqi_goes_on_at_offset_0_of_its_bank",
     .snippet = "second_sceqi_adb",
     .a = 0xFFFF0022,
     .rw0 = 2,
     .memory = {{{0x14FFFF, 0x11, 1}, {0x140000, 0x22, 1}}},
     .expect_a = 0x00010022,
     .expect_ps = kZ,
     .cycles = 7 + 7 + 5},
    {.name = "scweqi_word_across_the_end_of_its_bank",
     .snippet = "second_scweqi_adb",
     .a = 0xFFFF2211,
     .rw0 = 1,
     .memory = {{{0x14FFFF, 0x11, 1}, {0x140000, 0x22, 1}}},
     .expect_a = 0x00012211,
     .expect_ps = kZ,
     .cycles = 12},

    // ---- Fills: 6 without an element, else 6 + 6 an element; N and Z
    // from the value.
    {.name = "filsi_of_nothing",
     .snippet = "second_filsi_dtb",
     .a = 0x10000080,
     .ps = kZ,
     .memory = {{{0x131000, 0xEE, 1}}},
     .expect_a = 0x10000080,
     .expect_ps = kZ,
     .expect_memory = {{{0x131000, 0xEE, 1}}},
     .cycles = 6},
    {.name = "filsi_one_byte_of_al",
     .snippet = "second_filsi_dtb",
     .a = 0x10001280,
     .rw0 = 1,
     .ps = kZ,
     .expect_a = 0x10011280,
     .expect_ps = kN,
     .expect_memory = {{{0x131000, 0x0080, 2}}},
     .cycles = 12},
    {.name = "filsi_four_bytes",
     .snippet = "second_filsi_dtb",
     .a = 0x10000055,
     .rw0 = 4,
     .expect_a = 0x10040055,
     .expect_memory = {{{0x131000, 0x55555555, 4}, {0x131004, 0, 1}}},
     .cycles = 30},
    {.name = "filswi_four_words",
     .snippet = "second_filswi_dtb",
     .a = 0x1000ABCD,
     .rw0 = 4,
     .expect_a = 0x1008ABCD,
     .expect_ps = kN,
     .expect_memory = {{{0x131000, 0xABCDABCD, 4}, {0x131004, 0xABCDABCD, 4}, {0x131008, 0, 1}}},
     .cycles = 30},
    {.name = "ncc_filsi_keeps_the_flags",
     .snippet = "second_ncc_filsi_dtb",
     .a = 0x10000000,
     .rw0 = 1,
     .ps = kN,
     .memory = {{{0x131000, 0xEE, 1}}},
     .expect_a = 0x10010000,
     .expect_ps = kN,
     .expect_memory = {{{0x131000, 0, 1}}},
     .cycles = 12},
    {.name = "cmr_filswi_of_zero_counts_with_bank_0",
     .snippet = "second_cmr_filswi_dtb",
     .a = 0x10000000,
     .rw0 = 5,
     .ps = rp(1) | kN,
     .memory = {{{kCommonRw0, 1, 2}, {0x131000, 0xFFFF, 2}}},
     .expect_a = 0x10020000,
     .expect_rw0 = 5,
     .expect_ps = rp(1) | kZ,
     .expect_memory = {{{kCommonRw0, 0, 2}, {0x131000, 0, 2}}},
     .cycles = 12},
    {.name = "filsi_goes_on_at_offset_0_of_its_bank",
     .snippet = "second_filsi_adb",
     .a = 0xFFFF0077,
     .rw0 = 2,
     .expect_a = 0x00010077,
     .expect_memory = {{{0x14FFFF, 0x77, 1}, {0x140000, 0x77, 1}}},
     .cycles = 18},
    {.name = "filswi_word_across_the_end_of_its_bank",
     .snippet = "second_filswi_adb",
     .a = 0xFFFFBEEF,
     .rw0 = 1,
     .expect_a = 0x0001BEEF,
     .expect_ps = kN,
     .expect_memory = {{{0x14FFFF, 0xEF, 1}, {0x140000, 0xBE, 1}}},
     .cycles = 12},
    // Only the first byte of the word can be written: nothing of it is.
    {.name = "filswi_onto_a_half_writable_word",
     .snippet = "second_filswi_dtb",
     .a = 0x7FFF1234,
     .rw0 = 2,
     .memory = {{{0x137FFF, 0xEE, 1}}},
     .expect_a = 0x7FFF1234,
     .expect_rw0 = 2,
     .expect_memory = {{{0x137FFF, 0xEE, 1}}},
     .completes = false,
     .status = kRunBadWrite,
     .stop_address = 0x137FFF},
    {.name = "cmr_filsi_onto_a_read_only_bank",
     .snippet = "second_cmr_filsi_dtb",
     .a = 0x10000000,
     .rw0 = 5,
     .ps = rp(3),
     .dtb = kReadOnlyBank,
     .memory = {{{kCommonRw0, 2, 2}}},
     .expect_a = 0x10000000,
     .expect_rw0 = 5,
     .expect_ps = rp(3),
     .expect_memory = {{{kCommonRw0, 2, 2}}},
     .completes = false,
     .status = kRunBadWrite,
     .stop_address = 0x161000},
};

class SecondCoreStringCase : public SecondCoreStrings,
                             public ::testing::WithParamInterface<std::tuple<const CoreProfile*, const StringCase*>> {
 protected:
  const CoreProfile& profile() const override { return *std::get<0>(GetParam()); }
};

TEST_P(SecondCoreStringCase, Runs) {
  const StringCase& c = *std::get<1>(GetParam());
  m().cpu.dtb = c.dtb;
  const uint32_t length = place(c.snippet, c.a, c.rw0, c.ps);
  for (const Memory& v : c.memory)
    if (v.size) put(v);
  EXPECT_EQ(run(1), c.status);
  if (c.status != kRunBudgetUsed) {
    EXPECT_EQ(m().run.stop_address, c.stop_address) << std::hex << m().run.stop_address;
  }
  const Cpu& cpu = m().cpu;
  EXPECT_EQ(cpu.a, c.expect_a) << std::hex << cpu.a;
  EXPECT_EQ(rw0(), c.expect_rw0);
  EXPECT_EQ(compose_ps(cpu), c.expect_ps) << std::hex << compose_ps(cpu);
  for (const Memory& v : c.expect_memory)
    if (v.size) {
      EXPECT_EQ(value_at(v), v.value) << std::hex << v.address;
    }
  EXPECT_EQ(m().run.cycles, c.cycles);
  EXPECT_EQ(at(), c.completes ? kAt + length : kAt) << std::hex << at();
  // Every return, and the unwinding of a refused element, leaves RP's
  // bank selected.
  EXPECT_EQ(cpu.register_bank, data(0) + 0x180 + 16 * cpu.rp);
}

std::vector<const StringCase*> string_cases() {
  std::vector<const StringCase*> v;
  for (const StringCase& c : kStringCases) v.push_back(&c);
  return v;
}

INSTANTIATE_TEST_SUITE_P(Table, SecondCoreStringCase,
                         ::testing::Combine(::testing::Values(&kSecondCoreProfile, &kThirdCoreProfile),
                                            ::testing::ValuesIn(string_cases())),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param)->module_name) + "_" + std::get<1>(info.param)->name;
                         });

// ---- Executions that end early -------------------------------------------------------

// A break ends the execution after the element that met it; going on
// costs a block move or a fill its entry again, a scan nothing more.
// MOVSWD within PCB runs to its end, the stop seen after it.
struct BreakCase {
  const char* name;
  const char* snippet;
  uint32_t a;
  uint16_t rw0;  // of bank 0 for a CMR form, whose RP is 2
  DataBreakRequest at;
  uint32_t status;
  uint16_t rw0_left;
  uint64_t cycles_first;
  uint64_t cycles_total;  // after a second run has completed it
};

inline constexpr BreakCase kBreakCases[] = {
    {"byte_read_in_a_move", "second_movsi_dtb", 0x20001000, 5, {0x131002, 1, 0, 0, 0, 0}, kRunReadBreak, 2,
     12 + 8 + 8, 4 + 5 * 8 + 4},
    {"word_read_in_a_move", "second_movswi_dtb", 0x20001000, 3, {0x131002, 1, 1, 0, 0, 0}, kRunReadBreak, 1,
     12 + 8, 4 + 3 * 8 + 4},
    {"byte_write_in_a_fill", "second_filsi_dtb", 0x10000011, 5, {0x131002, 2, 0, 0, 0, 0}, kRunWriteBreak, 2,
     12 + 6 + 6, 6 + 5 * 6 + 6},
    {"byte_read_in_a_scan", "second_sceqi_dtb", 0x100000AA, 4, {0x131000, 1, 0, 0, 0, 0}, kRunReadBreak, 3, 7,
     4 * 7 + 4},
    {"byte_read_in_a_cmr_move", "second_cmr_movsi_dtb", 0x20001000, 5, {0x131002, 1, 0, 0, 0, 0}, kRunReadBreak, 2,
     12 + 8 + 8, 4 + 5 * 8 + 4},
    {"word_read_in_movswd_within_pcb", "second_movswd_pcb", 0x90108010, 3, {0x12800E, 1, 1, 0, 0, 0},
     kRunReadBreak, 0, 28, 28},
    {"word_read_in_movswd_from_dtb_into_pcb", "second_movswd_pcb_dtb", 0x80101004, 3, {0x131002, 1, 1, 0, 0, 0},
     kRunReadBreak, 0, 28, 28},
};

TEST_F(SecondCoreStrings, ABreakEndsTheExecutionAfterItsElement) {
  for (const BreakCase& c : kBreakCases) {
    SCOPED_TRACE(c.name);
    m().run.cycles = 0;
    const bool common = std::string_view(c.snippet).find("_cmr_") != std::string_view::npos;
    const uint32_t length = place(c.snippet, c.a, common ? 0x7777 : c.rw0, common ? rp(2) : 0);
    if (common) put({kCommonRw0, c.rw0, 2});
    const auto counter = [&] { return common ? value_at({kCommonRw0, 0, 2}) : rw0(); };
    ASSERT_TRUE(set_data_break(m(), c.at));
    EXPECT_EQ(run(1), c.status);
    EXPECT_EQ(counter(), c.rw0_left);
    EXPECT_EQ(m().run.cycles, c.cycles_first);
    EXPECT_EQ(m().cpu.register_bank, data(0) + 0x180 + 16 * m().cpu.rp);
    const bool stays = c.rw0_left != 0;
    EXPECT_EQ(at(), stays ? kAt : kAt + length) << std::hex << at();
    if (stays) {
      EXPECT_EQ(run(1), kRunBudgetUsed);
      EXPECT_EQ(at(), kAt + length) << std::hex << at();
      EXPECT_EQ(counter(), 0u);
      EXPECT_EQ(m().run.cycles, c.cycles_total);
    }
    if (common) {
      EXPECT_EQ(rw0(), 0x7777u);
    }
    cancel_data_break(m(), c.at.address);
  }
}

// An interrupt taken with the last element: the handler's frame returns
// to the instruction, which RW0 0 then completes in one more execution
// of 5 (move) or 6 (fill) cycles without a flag.
TEST_F(SecondCoreStrings, AnInterruptWithTheLastElementLeavesTheInstructionForOneMoreExecution) {
  struct {
    const char* snippet;
    uint32_t a;
    uint64_t cycles;
    uint64_t last;
  } const kCases[] = {{"second_movsi_dtb", 0x20001000, 28, 5}, {"second_filsi_dtb", 0x10000000, 24, 6}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.snippet);
    m().run.cycles = 0;
    const uint32_t length = place(c.snippet, c.a, 3, kTakesRequests);
    request_after(c.cycles);
    EXPECT_EQ(run(1), kRunBudgetUsed);
    EXPECT_EQ(at(), kHandler) << std::hex << at();
    EXPECT_EQ(frame_pc(), kAt & 0xFFFF);
    EXPECT_EQ(rw0(), 0u);
    EXPECT_EQ(m().run.cycles, c.cycles);
    EXPECT_EQ(run(1), kRunBudgetUsed);  // the RETI
    ASSERT_EQ(at(), kAt) << std::hex << at();
    const uint64_t before = m().run.cycles;
    const uint16_t ps = compose_ps(m().cpu);
    EXPECT_EQ(run(1), kRunBudgetUsed);
    EXPECT_EQ(at(), kAt + length) << std::hex << at();
    EXPECT_EQ(m().run.cycles - before, c.last);
    EXPECT_EQ(compose_ps(m().cpu), ps);
  }
}

// A request that the CPU does not take (I clear) ends every execution
// after one element: a move's or a fill's every element costs its entry
// too, and RW0 0 then takes one execution more; a scan's elements cost
// what they cost in one execution, and the element that finishes it
// finishes it with its flags.
TEST_F(SecondCoreStrings, ARequestNotTakenMakesEveryElementAnExecution) {
  struct {
    const char* snippet;
    uint32_t a;
    uint16_t rw0;
    Memory memory;
    uint32_t executions;
    uint64_t cycles;
    uint16_t expect_ps;
  } const kCases[] = {
      {"second_movsi_dtb", 0x20001000, 3, {}, 4, 3 * 12 + 5, 0},
      {"second_filsi_dtb", 0x10000080, 3, {}, 4, 3 * 12 + 6, 0},
      {"second_sceqi_dtb", 0x1000005A, 3, {0x131000, 0x5A11, 2}, 2, 7 + 7 + 5, kZ},
      {"second_scweqd_dtb", 0x10048000, 3, {0x131000, 0x0001, 2}, 3, 3 * 7 + 4, kN | kV | kC},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.snippet);
    m().run.cycles = 0;
    m().run.instructions = 0;
    const uint32_t length = place(c.snippet, c.a, c.rw0);
    if (c.memory.size) put(c.memory);
    request_after(1);
    EXPECT_EQ(run(c.executions - 1), kRunBudgetUsed);
    EXPECT_EQ(at(), kAt) << std::hex << at();
    EXPECT_EQ(run(1), kRunBudgetUsed);
    EXPECT_EQ(at(), kAt + length) << std::hex << at();
    EXPECT_EQ(m().run.instructions, c.executions);
    EXPECT_EQ(m().run.cycles, c.cycles);
    EXPECT_EQ(compose_ps(m().cpu), c.expect_ps) << std::hex << compose_ps(m().cpu);
    set_request(m(), kRequest, 0, 0, 0);
  }
}

// An interrupt taken with the element that finishes a scan: the scan
// finishes with that element's flags and closing cycles, and the handler
// stays current, its frame returning to the scan.
TEST_F(SecondCoreStrings, AScanFinishedUnderAnInterruptKeepsTheHandlerCurrent) {
  place("second_sceqi_dtb", 0x1000005A, 3, kTakesRequests | kN);
  put({0x131000, 0x5A11, 2});
  request_after(14);
  EXPECT_EQ(run(1), kRunBudgetUsed);
  EXPECT_EQ(at(), kHandler) << std::hex << at();
  EXPECT_EQ(frame_pc(), kAt & 0xFFFF);
  EXPECT_EQ(rw0(), 1u);
  EXPECT_EQ(m().cpu.a, 0x1002005Au);
  EXPECT_EQ(compose_ps(m().cpu) & 0x0F, kZ);
  EXPECT_EQ(m().run.cycles, 7u + 7 + 5);
}

// The data trace has a record for every access of every element, each
// with the count as it stood before the element's cycles: a fill writes
// one byte an element.
TEST_F(SecondCoreStrings, TheDataTraceRecordsEveryElementBeforeItsCycles) {
  struct Record {
    uint32_t address;
    uint16_t kind;
    uint32_t cycles;
  };
  struct {
    const char* snippet;
    uint32_t a;
    std::vector<Record> records;
  } const kCases[] = {
      {"second_filsi_dtb", 0x10000011, {{0x131000, 0x13, 0}, {0x131001, 0x13, 12}, {0x131002, 0x13, 18}}},
      {"second_movsi_dtb", 0x20001000,
       {{0x131000, 0x12, 0}, {0x132000, 0x13, 0}, {0x131001, 0x12, 12}, {0x132001, 0x13, 12},
        {0x131002, 0x12, 20}, {0x132002, 0x13, 20}}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.snippet);
    m().run.cycles = 0;
    m().trace_index = 0;
    place(c.snippet, c.a, 3);
    m().run.trace_control = kTraceData;
    EXPECT_EQ(run(1), kRunBudgetUsed);
    ASSERT_EQ(m().trace_index, c.records.size());
    for (size_t i = 0; i < c.records.size(); ++i) {
      const SimTraceRecord& r = m().trace[i];
      EXPECT_EQ(r.insn_address, kAt) << i;
      EXPECT_EQ(r.operand_address, c.records[i].address) << i;
      EXPECT_EQ(r.kind, c.records[i].kind) << i;
      EXPECT_EQ(r.cycles_low, c.records[i].cycles) << i;
    }
  }
}

int g_plugin_ends = 0;
void plugin_start(const uint32_t*) {}
int32_t plugin_end(uint32_t) {
  ++g_plugin_ends;
  return 5;
}

// The plug-in hears of every element, but what it answers counts once an
// execution, in the run loop.
TEST_F(SecondCoreStrings, ThePluginsAnswerCountsOnceAnExecution) {
  static const InsEvents kEvents{plugin_start, plugin_end};
  place("second_movsi_dtb", 0x20001000, 3);
  m().run.plugin = &kEvents;
  refresh_attention(m());
  g_plugin_ends = 0;
  EXPECT_EQ(run(1), kRunBudgetUsed);
  EXPECT_EQ(g_plugin_ends, 4);
  EXPECT_EQ(m().run.cycles, 28u + 5);
  m().run.plugin = nullptr;
}


// ---- Waits ------------------------------------------------------------------------

// A hook that asks for 300 extra cycles and leaves the value to memory.
int32_t slow_hook(Machine*, uint32_t, void*, int32_t, uint32_t, uint32_t, uint32_t* extra, int32_t) {
  *extra = 300;
  return 0;
}

// Every element adds the waits of its accesses to its own cycles: the
// first cell's wait count of the access's width, or what its hook asks
// for; of a read's hook only the low byte (300 counts 44), of a write's
// the whole word.
TEST_F(SecondCoreStrings, EveryElementAddsTheWaitsOfItsAccesses) {
  struct Wait {
    uint32_t address;
    uint8_t byte, word;
    bool hooked;
  };
  struct {
    const char* name;
    const char* snippet;
    uint32_t a;
    uint16_t rw0;
    std::vector<Wait> waits;
    uint64_t cycles;
  } const kCases[] = {
      // 4 + 2 x 8 + 3 + 2 + 3 + 2.
      {"byte move", "second_movsi_dtb", 0x20001000, 2,
       {{0x131000, 3, 50, false}, {0x131001, 3, 50, false}, {0x132000, 2, 50, false}, {0x132001, 2, 50, false}},
       30},
      // Only the first cell of each word counts its word wait.
      {"word move", "second_movswi_dtb", 0x20001000, 2,
       {{0x131000, 50, 3, false}, {0x131001, 50, 40, false}, {0x131002, 50, 3, false}, {0x132000, 50, 2, false},
        {0x132003, 50, 40, false}, {0x132002, 50, 2, false}},
       30},
      {"byte move read through a hook", "second_movsi_dtb", 0x20001000, 1, {{0x131000, 0, 0, true}}, 12 + 44},
      {"byte move written through a hook", "second_movsi_dtb", 0x20001000, 1, {{0x132000, 0, 0, true}}, 12 + 300},
      // (7 + 1) + (7 + 2), none equal, + 4.
      {"byte scan", "second_sceqi_dtb", 0x100000AA, 2, {{0x131000, 1, 50, false}, {0x131001, 2, 50, false}}, 21},
      {"word scan", "second_scweqd_dtb", 0x080000AA, 1, {{0x130800, 50, 3, false}, {0x130801, 50, 40, false}},
       7 + 3 + 4},
      {"byte scan read through a hook", "second_sceqi_dtb", 0x100000AA, 1, {{0x131000, 0, 0, true}}, 7 + 44 + 4},
      // 6 + (6 + 2) + (6 + 3).
      {"byte fill", "second_filsi_dtb", 0x10000011, 2, {{0x131000, 2, 50, false}, {0x131001, 3, 50, false}}, 23},
      {"word fill", "second_filswi_dtb", 0x10000011, 1, {{0x131000, 50, 4, false}, {0x131001, 50, 40, false}},
       12 + 4},
      {"byte fill written through a hook", "second_filsi_dtb", 0x10000011, 1, {{0x131000, 0, 0, true}}, 12 + 300},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    SetUp();
    const uint32_t length = place(c.snippet, c.a, c.rw0);
    for (const Wait& w : c.waits) {
      SimMemoryCell& k = cell(w.address);
      k.wait_byte = w.byte;
      k.wait_word = w.word;
      if (w.hooked) k.hook = slow_hook;
      refresh_plain(k);
    }
    EXPECT_EQ(run(1), kRunBudgetUsed);
    EXPECT_EQ(at(), kAt + length) << std::hex << at();
    EXPECT_EQ(rw0(), 0u);
    EXPECT_EQ(m().run.cycles, c.cycles);
  }
}

}  // namespace
