// The edge cases of the operand routines, one table of cases on the
// engine: wraps within the bank, the cells a form tests, the far-pointer
// read, stores and their tail copy, hooks, breaks, banks by prefix and S,
// and the register bank an executor points the routines at.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "targets/wv513f3/ea_access.h"
#include "targets/wv513f3/sim.h"

namespace {

using namespace wv513f3;

// Drives the operand access routines one row at a time. EachCase builds a fresh Bench for a row of
// kCases, lets the row arrange registers, cells, hooks and breaks, makes one call through
// EaAccessTable and hands the Result to the row's check, which may make further calls on the same
// bench. What a routine did is read back from the machine: image bytes, cell marks, trace records,
// stop flags and registers. The bank values are all different, so the top byte of a traced address
// tells which bank register was used. The g_ variables are shared by the hooks and outlive a row.
constexpr uint8_t kP = 0x11, kD = 0x22, kA = 0x33, kSs = 0x44, kUs = 0x55;

// After a refusal wait stays 0 and the buffer keeps its 0xEE filling, so a check looks at refused
// before it trusts either of them.
struct Result {
  bool refused = false;
  uint32_t wait = 0;
  uint8_t buffer[4] = {};
  uint32_t value() const {
    uint32_t v;
    std::memcpy(&v, buffer, 4);
    return v;
  }
};

// A machine with banks 2-4 and the five bank registers' banks mapped with
// every right and no hooks, bank 0 up to the register block, the system
// stack, register bank 0 and data trace on.
class Bench {
 public:
  // The cells get their rights before any row takes one away. The bank registers are assigned
  // directly, so the views derived from them are refreshed at the end, once the trace control is
  // set as well.
  Bench() : m_(std::make_unique<Machine>()) {
    EXPECT_EQ(init_memory(*m_), 0);
    EXPECT_EQ(map_set(*m_, 0x000000, 0x00017F, 3), 0);
    for (uint32_t bank : {0x02u, 0x03u, 0x04u, uint32_t{kP}, uint32_t{kD}, uint32_t{kA}, uint32_t{kSs}, uint32_t{kUs}})
      EXPECT_EQ(map_set(*m_, bank << 16, bank << 16 | 0xFFFF, 7), 0);
    remove_all_hooks(*m_);
    Cpu& c = m_->cpu;
    c.pcb = kP;
    c.dtb = kD;
    c.adb = kA;
    c.ssb = kSs;
    c.usb = kUs;
    // 0x20 is the S bit, so the stack forms start on ssb; a row that writes 0x00 moves them to
    // usb.
    write_ps(*m_, 0x20);
    m_->run.trace_control = kTraceData;
    refresh_plain_views(*m_);
  }

  // The nodes are the bench's, not the machine's ring's.
  ~Bench() {
    // nodes_ is declared after m_ and is therefore destroyed before it. Detaching the nodes here,
    // while both still exist, keeps the cells from pointing at freed nodes when the machine goes.
    for (auto& n : nodes_) {
      n->cell->data_break = nullptr;
      refresh_plain(*n->cell);
    }
  }

  Machine& m() { return *m_; }
  // Goes through register_bank, so it reaches whichever register bank the pointer names at that
  // moment. A long register is two neighbours, low word first: RW0 0xFFFF with RW1 0x0001 makes
  // RL0 0x0001FFFF.
  void set_rw(int j, uint16_t v) { std::memcpy(m_->cpu.register_bank + 2 * j, &v, 2); }
  uint16_t rw(int j) {
    uint16_t v;
    std::memcpy(&v, m_->cpu.register_bank + 2 * j, 2);
    return v;
  }
  // The routines work from a bank cache, so a changed dtb has to be followed by the refresh before
  // the next call.
  void set_dtb(uint8_t bank) {
    m_->cpu.dtb = bank;
    refresh_bank_cache(*m_);
  }
  void put(uint32_t address, std::initializer_list<uint8_t> bytes) {
    std::vector<uint8_t> v(bytes);
    EXPECT_TRUE(store_bytes(*m_, address, v.data(), static_cast<uint32_t>(v.size())));
  }
  // Looks straight into the image and not through a routine, so checking a byte adds no trace
  // record and no mark.
  uint8_t at(uint32_t address) { return m_->banks.data[address >> 16 & 0xFF][address & 0xFFFF]; }
  // Byte k past the bank's 64K, where the image keeps a copy of offset k so that an access running
  // over the end finds its bytes in one piece.
  uint8_t tail(uint32_t bank, int k) { return m_->banks.data[bank][kBankSize + k]; }
  SimMemoryCell& cell(uint32_t address) { return *cell_at(*m_, address); }
  // A cell's plain view is derived from its flags, wait words, hook and break, so each change to a
  // cell in these cases is followed by refresh_plain.
  void refuse(uint32_t address, uint8_t flag) {
    cell(address).flags &= static_cast<uint8_t>(~flag);
    refresh_plain(cell(address));
  }
  // As the rows use them, flag 0x01 watches byte reads, 0x02 byte writes, 0x04 word reads and 0x08
  // word writes. The node is held by pointer, so the returned reference stays good when nodes_
  // grows, and a row can still set callback, mask or compare through it.
  AccessBreakNode& hang_break(uint32_t address, uint8_t flags, uint32_t limit) {
    nodes_.push_back(std::make_unique<AccessBreakNode>());
    AccessBreakNode& n = *nodes_.back();
    n.flags = flags;
    n.limit = limit;
    n.cell = &cell(address);
    cell(address).data_break = &n;
    refresh_plain(cell(address));
    return n;
  }
  const SimTraceRecord& trace(int i) { return m_->trace[i]; }

  // The routine of (op, group, column) on a decoded instruction whose
  // operand field is given; a write stores value, a read's value lands in
  // the buffer (a refused one leaves it 0xEE).
  Result call(EaOp op, int group, int column, int32_t field, uint32_t value = 0) {
    DecodedInsn e{};
    e.operand_address = field;
    Result r;
    std::memset(r.buffer, 0xEE, sizeof r.buffer);
    // Relies on the write operations standing together in EaOp, from kWriteByte to kWriteLong.
    const bool write = op >= EaOp::kWriteByte && op <= EaOp::kWriteLong;
    // Cleared for each call, so the flags a check sees belong to the latest call. trace_index is
    // left alone: the second call of a row is found in trace(1), the third in trace(2).
    m_->run.stop_flags = 0;
    try {
      // ea_entry takes the group as an offset into the table, hence the multiplication. A refusal
      // leaves the routine by throwing RunExit, so the lines after this one are skipped and the
      // catch records it.
      const OperandResult answer = EaAccessTable[ea_entry(op, group * kEaColumns, column)](&m(), &e, value);
      r.wait = static_cast<uint32_t>(answer.wait);
      const auto read = static_cast<uint32_t>(write ? value : answer.value);
      std::memcpy(r.buffer, &read, sizeof read);
    } catch (const RunExit&) {
      r.refused = true;
    }
    return r;
  }

 private:
  std::unique_ptr<Machine> m_;
  std::vector<std::unique_ptr<AccessBreakNode>> nodes_;
};

// ---- Hooks and call-backs the cases hang on cells.

struct Heard {
  uint32_t address;
  int32_t kind;
  uint8_t image;  // the byte the image held at the hooked address
};
std::vector<Heard> g_heard;
// Not reset between rows: a row that hangs listening on a cell sets the answer and the wait word
// itself, and clears g_heard if it is going to look at it.
int32_t g_answer = 1;
uint32_t g_wait_word = 0;

// A hook's kind has the direction in the high nibble, 1 for a read and 2 for a write, and the size
// in the low one: 0x12 is a word read, 0x21 a byte write. Trace records turn this round, size
// first and then 2 for a read or 3 for a write, so there 0x12 is a byte read and 0x23 a word
// write.
int32_t listening(Machine* m, uint32_t address, void* data, int32_t kind, uint32_t, uint32_t, uint32_t* extra, int32_t) {
  g_heard.push_back({address, kind, m->banks.data[address >> 16][address & 0xFFFF]});
  // On a read it fills as many bytes as the access has with 0x99, so a check can tell the hook's
  // value from the image's.
  if ((kind & 0xF0) == 0x10) std::memset(data, 0x99, kind & 0x0F);
  *extra = g_wait_word;
  return g_answer;
}

// Moves RW0 by 0x100 when it is told of an access.
int32_t moving_rw0(Machine* m, uint32_t, void*, int32_t, uint32_t, uint32_t, uint32_t*, int32_t) {
  uint16_t v;
  std::memcpy(&v, m->cpu.register_bank, 2);
  v = static_cast<uint16_t>(v + 0x100);
  std::memcpy(m->cpu.register_bank, &v, 2);
  return 1;
}

// Counts the call-backs of a break, to show that a hit calls back once. A row that uses it sets it
// to 0 first.
int g_callbacks = 0;
int32_t counting(int32_t, uint32_t) {
  ++g_callbacks;
  return 0;
}

// Stands in a decoded entry for its address alone, which the check compares; no row runs it.
uint32_t some_executor(Machine*, DecodedInsn*) { return 0; }

// The two function pointers take lambdas without captures, so a row passes state through the bench
// or the g_ variables. arrange may be null, check may not.
struct Case {
  const char* name;
  EaOp op;
  int group;
  int column;
  int32_t field;
  uint32_t value;  // of a write
  void (*arrange)(Bench&);
  void (*check)(Bench&, const Result&);
};

using O = EaOp;
// Group numbers of the access table, multiplied by kEaColumns in Bench::call.
constexpr int kNoPrefix = 0, kDtbGroup = 2, kAdbGroup = 3, kSpbGroup = 4;

// The columns used here: 0 is io, 2 addr24, 4 and 5 @RL0 and @RL1 with disp8, 8-11 @RW0 to @RW3,
// 12-15 the same with a step, 30 @PC+disp16 and 31 addr16. From 32 on come the write-back forms of
// 12-15. Fields and results are little-endian.
const Case kCases[] = {
    // ---- A word at the end of the bank.
    {"word at 0xFFFF: both cells tested, the high byte from offset 0, wait, mark and trace of the first",
     O::kReadWord, kNoPrefix, 8, 0, 0,
     [](Bench& b) {
       b.set_dtb(0x03);
       b.set_rw(0, 0xFFFF);
       b.put(0x03FFFF, {0x34});
       b.put(0x030000, {0x12});
       // The two cells get different waits, so the expected 3 shows that the second cell adds
       // nothing; a sum would be 12.
       b.cell(0x03FFFF).wait_word = 3;
       refresh_plain(b.cell(0x03FFFF));
       b.cell(0x030000).wait_word = 9;
       refresh_plain(b.cell(0x030000));
     },
     [](Bench& b, const Result& r) {
       EXPECT_FALSE(r.refused);
       EXPECT_EQ(r.value() & 0xFFFF, 0x1234u);
       EXPECT_EQ(r.wait, 3u);
       EXPECT_EQ(b.cell(0x03FFFF).marks, kMarkRead);
       EXPECT_EQ(b.cell(0x030000).marks, 0u);
       EXPECT_EQ(b.trace(0).operand_address, 0x03FFFFu);
       EXPECT_EQ(b.trace(0).kind, 0x22);
     }},
    {"word at 0xFFFF: an unreadable cell at offset 0 refuses it at 0x03FFFF", O::kReadWord, kNoPrefix, 8, 0, 0,
     [](Bench& b) {
       b.set_dtb(0x03);
       b.set_rw(0, 0xFFFF);
       // The second cell is the unreadable one, yet the stop names the address of the access, that
       // of its first byte.
       b.refuse(0x030000, kCellReadable);
     },
     [](Bench& b, const Result& r) {
       EXPECT_TRUE(r.refused);
       EXPECT_EQ(b.m().run.stop_flags, kStopReadRefused);
       EXPECT_EQ(b.m().run.stop_address, 0x03FFFFu);
       EXPECT_EQ(b.m().trace_index, 0u);
     }},
    {"word at 0xFFFF: only the first byte's hook and break take part", O::kReadWord, kNoPrefix, 8, 0, 0,
     [](Bench& b) {
       b.set_dtb(0x03);
       b.set_rw(0, 0xFFFF);
       g_heard.clear();
       g_answer = 1;
       // Larger than a byte on purpose: a read keeps 0x05 of 0x105.
       g_wait_word = 0x105;
       b.cell(0x03FFFF).hook = listening;
       refresh_plain(b.cell(0x03FFFF));
       b.cell(0x030000).hook = listening;
       refresh_plain(b.cell(0x030000));
       b.hang_break(0x03FFFF, 0x04, 0);
       b.hang_break(0x030000, 0x04, 0);
     },
     [](Bench& b, const Result& r) {
       ASSERT_EQ(g_heard.size(), 1u);
       EXPECT_EQ(g_heard[0].address, 0x03FFFFu);
       EXPECT_EQ(g_heard[0].kind, 0x12);
       EXPECT_EQ(r.wait, 0x05u);  // the low byte of the wait word
       EXPECT_EQ(b.m().run.stop_flags, kStopReadBreak);
       EXPECT_EQ(b.m().run.read_hit.address, 0x03FFFFu);
       EXPECT_EQ(b.cell(0x030000).data_break->hit_count, 0u);
     }},
    {"@RW1+ word read from 0xFFFF leaves RW1 0x0001", O::kReadWord, kNoPrefix, 13, 0, 0,
     [](Bench& b) { b.set_rw(1, 0xFFFF); },
     [](Bench& b, const Result& r) {
       EXPECT_FALSE(r.refused);
       // The step is taken modulo 0x10000: 0xFFFF + 2 = 0x10001, stored as 0x0001. The trace has
       // the address from before the step.
       EXPECT_EQ(b.rw(1), 0x0001);
       EXPECT_EQ(b.trace(0).operand_address, 0x22FFFFu);
     }},
    {"a refused @RW1+ word read leaves RW1", O::kReadWord, kNoPrefix, 13, 0, 0,
     [](Bench& b) {
       b.set_rw(1, 0x1000);
       b.refuse(0x221001, kCellReadable);
     },
     [](Bench& b, const Result& r) {
       EXPECT_TRUE(r.refused);
       EXPECT_EQ(b.m().run.stop_address, 0x221000u);
       // A read steps the register after its cells have passed, so a refusal leaves it as it was;
       // the write in the next row steps first.
       EXPECT_EQ(b.rw(1), 0x1000);
     }},
    {"a refused @RW1+ word write has stepped RW1 by 2 and stored nothing", O::kWriteWord, kNoPrefix, 13, 0, 0xBEEF,
     [](Bench& b) {
       b.set_rw(1, 0x1000);
       b.refuse(0x221001, kCellWritable);
     },
     [](Bench& b, const Result& r) {
       EXPECT_TRUE(r.refused);
       EXPECT_EQ(b.m().run.stop_flags, kStopWriteRefused);
       EXPECT_EQ(b.m().run.stop_address, 0x221000u);
       // The step comes before the test here, so 0x1000 has become 0x1002 although neither cell
       // was written.
       EXPECT_EQ(b.rw(1), 0x1002);
       EXPECT_EQ(b.at(0x221000), 0);
       EXPECT_EQ(b.cell(0x221000).marks, 0u);
     }},

    // ---- The forms that carry their bank.
    {"io 0xFF word reads 0x00FF and 0x0100 and tests only 0x00FF", O::kReadWord, kAdbGroup, 0, 0xFF, 0,
     [](Bench& b) {
       // The word crosses from the io page into 0x0100, which is mapped, and does not wrap to
       // 0x0000. The row asks for the ADB group, and the traced bank is still 0.
       b.put(0x0000FF, {0x78, 0x56});
       b.refuse(0x000100, kCellReadable);
     },
     [](Bench& b, const Result& r) {
       EXPECT_FALSE(r.refused);
       EXPECT_EQ(r.value() & 0xFFFF, 0x5678u);
       EXPECT_EQ(b.trace(0).operand_address, 0x0000FFu);
     }},
    {"an addr24 long read whose bytes 1-3 are unreadable succeeds", O::kReadLong, kNoPrefix, 2, 0x221000, 0,
     [](Bench& b) {
       b.put(0x221000, {1, 2, 3, 4});
       // This form tests the first cell alone and takes the other three bytes from the image. The
       // next row sets up the same cells and is refused, because @RW0 tests all of them.
       for (uint32_t a = 0x221001; a <= 0x221003; ++a) b.refuse(a, kCellReadable);
     },
     [](Bench&, const Result& r) {
       EXPECT_FALSE(r.refused);
       EXPECT_EQ(r.value(), 0x04030201u);
     }},
    {"the same long through @RW0 stops with 9 at the first byte", O::kReadLong, kNoPrefix, 8, 0, 0,
     [](Bench& b) {
       b.set_rw(0, 0x1000);
       for (uint32_t a = 0x221001; a <= 0x221003; ++a) b.refuse(a, kCellReadable);
     },
     [](Bench& b, const Result& r) {
       EXPECT_TRUE(r.refused);
       EXPECT_EQ(b.m().run.stop_flags, kStopReadRefused);
       EXPECT_EQ(b.m().run.stop_address, 0x221000u);
     }},
    {"@RL0+disp8 with RL0 0x1FFFF and +1 reads 0x020000", O::kReadByte, kDtbGroup, 4, 1, 0,
     [](Bench& b) {
       // RL0 is RW1:RW0 = 0x0001FFFF. The sum is formed over the whole long, so +1 carries into
       // the bank and gives 0x020000; the DTB group has no effect.
       b.set_rw(0, 0xFFFF);
       b.set_rw(1, 0x0001);
       b.put(0x020000, {0x5C});
     },
     [](Bench& b, const Result& r) {
       EXPECT_EQ(r.buffer[0], 0x5C);
       EXPECT_EQ(b.trace(0).operand_address, 0x020000u);
     }},
    {"@RL0+disp8: bits 24-31 of the sum play no part", O::kReadByte, kNoPrefix, 4, 1, 0,
     [](Bench& b) {
       b.set_rw(0, 0xFFFF);
       // RL0 is 0xFF01FFFF and the sum 0xFF020000, of which the low 24 bits, 0x020000, make the
       // address.
       b.set_rw(1, 0xFF01);
     },
     [](Bench& b, const Result&) { EXPECT_EQ(b.trace(0).operand_address, 0x020000u); }},
    {"@RL1+disp8 writes from 0x03:FFFF + 1 to 0x04:0000", O::kWriteByte, kSpbGroup, 5, 1, 0x6D,
     [](Bench& b) {
       b.set_rw(2, 0xFFFF);
       b.set_rw(3, 0x0003);
     },
     [](Bench& b, const Result& r) {
       EXPECT_FALSE(r.refused);
       EXPECT_EQ(b.at(0x040000), 0x6D);
       EXPECT_EQ(b.at(0x03FFFF), 0);
     }},

    // ---- Far pointers.
    {"far pointer 00 80 12 at DTB:1234: bank 12 offset 8000, the bank byte traced first", O::kReadFar, kNoPrefix, 8, 0,
     0,
     [](Bench& b) {
       b.set_rw(0, 0x1234);
       // The word 0x8000 lies at 0x1234 and the bank byte at 0x1236. They are two accesses, the
       // bank byte first, each with its own trace record.
       b.put(0x221234, {0x00, 0x80, 0x12});
     },
     [](Bench& b, const Result& r) {
       EXPECT_EQ(r.value(), 0x00128000u);  // byte 3 zero
       ASSERT_EQ(b.m().trace_index, 2u);
       EXPECT_EQ(b.trace(0).operand_address, 0x221236u);
       EXPECT_EQ(b.trace(0).kind, 0x12);
       EXPECT_EQ(b.trace(0).value, 0x12u);
       EXPECT_EQ(b.trace(1).operand_address, 0x221234u);
       EXPECT_EQ(b.trace(1).kind, 0x22);
       EXPECT_EQ(b.trace(1).value, 0x8000u);
     }},
    {"far pointer at 0xFFFE: the bank byte from offset 0", O::kReadFar, kNoPrefix, 8, 0, 0,
     [](Bench& b) {
       // 0xFFFE + 2 wraps to 0x0000 within the bank, so the bank byte 0x33 comes from 0x220000 and
       // not from the bank above.
       b.set_rw(0, 0xFFFE);
       b.put(0x22FFFE, {0x11, 0x22});
       b.put(0x220000, {0x33});
     },
     [](Bench&, const Result& r) { EXPECT_EQ(r.value() & 0xFFFFFF, 0x332211u); }},
    {"far pointer at 0xFFFF: the word's high byte from 0, the bank byte from 1", O::kReadFar, kNoPrefix, 8, 0, 0,
     [](Bench& b) {
       b.set_rw(0, 0xFFFF);
       b.put(0x22FFFF, {0x11});
       b.put(0x220000, {0x22, 0x33});
     },
     [](Bench&, const Result& r) { EXPECT_EQ(r.value() & 0xFFFFFF, 0x332211u); }},
    {"far pointer: an unreadable bank byte stops with 9 at its address, nothing traced", O::kReadFar, kNoPrefix, 13, 0,
     0,
     [](Bench& b) {
       b.set_rw(1, 0x1234);
       b.refuse(0x221236, kCellReadable);
     },
     [](Bench& b, const Result& r) {
       EXPECT_TRUE(r.refused);
       EXPECT_EQ(b.m().run.stop_address, 0x221236u);
       EXPECT_EQ(b.m().trace_index, 0u);
       // The step waits until both accesses have passed, so a refusal of either one leaves RW1 at
       // the start of the pointer.
       EXPECT_EQ(b.rw(1), 0x1234);
     }},
    {"far pointer: an unreadable middle byte stops at the word after the bank byte", O::kReadFar, kNoPrefix, 13, 0, 0,
     [](Bench& b) {
       b.set_rw(1, 0x1234);
       b.refuse(0x221235, kCellReadable);
     },
     [](Bench& b, const Result& r) {
       EXPECT_TRUE(r.refused);
       // 0x221235 is the word's second cell, so the stop names the word's start. By then the bank
       // byte at 0x1236 has been read, which accounts for its mark and the one trace record.
       EXPECT_EQ(b.m().run.stop_address, 0x221234u);
       EXPECT_EQ(b.m().trace_index, 1u);
       EXPECT_EQ(b.cell(0x221236).marks, kMarkRead);
       EXPECT_EQ(b.rw(1), 0x1234);
     }},
    {"far pointer: waits 3 and 2 give 5", O::kReadFar, kNoPrefix, 8, 0, 0,
     [](Bench& b) {
       b.set_rw(0, 0x1234);
       // The bank byte is a byte access and takes wait_byte, the rest a word access and takes
       // wait_word; the waits are added, 3 + 2 = 5.
       b.cell(0x221236).wait_byte = 3;
       refresh_plain(b.cell(0x221236));
       b.cell(0x221234).wait_word = 2;
       refresh_plain(b.cell(0x221234));
     },
     [](Bench&, const Result& r) { EXPECT_EQ(r.wait, 5u); }},
    {"far pointer through @RW1+ from 0x2000 leaves 0x2004", O::kReadFar, kNoPrefix, 13, 0, 0,
     [](Bench& b) { b.set_rw(1, 0x2000); }, [](Bench& b, const Result&) { EXPECT_EQ(b.rw(1), 0x2004); }},
    {"far pointer: the word's offset is formed again after the bank byte's hook", O::kReadFar, kNoPrefix, 8, 0, 0,
     [](Bench& b) {
       b.set_rw(0, 0x1000);
       // The bank byte is read at 0x1000 + 2, where the hook moves RW0 to 0x1100. The word is then
       // read at 0x221100, which shows that the register is fetched anew for the second access.
       b.cell(0x221002).hook = moving_rw0;
       refresh_plain(b.cell(0x221002));
     },
     [](Bench& b, const Result&) { EXPECT_EQ(b.trace(1).operand_address, 0x221100u); }},

    // ---- Stores.
    {"a long write at 0xFFFE lands at FFFE, FFFF, 0 and 1", O::kWriteLong, kNoPrefix, 8, 0, 0x11223344,
     [](Bench& b) { b.set_rw(0, 0xFFFE); },
     [](Bench& b, const Result& r) {
       EXPECT_FALSE(r.refused);
       EXPECT_EQ(b.at(0x22FFFE), 0x44);
       EXPECT_EQ(b.at(0x22FFFF), 0x33);
       EXPECT_EQ(b.at(0x220000), 0x22);
       EXPECT_EQ(b.at(0x220001), 0x11);
       // The two bytes that wrapped are stored twice, at offsets 0 and 1 and in the tail copy, so
       // a later read over the bank's end sees them.
       EXPECT_EQ(b.tail(kD, 0), 0x22);
       EXPECT_EQ(b.tail(kD, 1), 0x11);
     }},
    {"word writes at offsets 0-2 keep the tail, at 3 they do not touch it", O::kWriteWord, kNoPrefix, 31, 0, 0x0201,
     nullptr,
     [](Bench& b, const Result&) {
       // With the row's own 0x0201 at offset 0, the three writes leave 01 02 03 04 at offsets 0-3,
       // and the loop expects tail bytes 0-2 to be 1, 2 and 3. The 0x77 planted in tail byte 3
       // then survives the write at offset 3, while the image byte there becomes 0x04.
       b.call(O::kWriteWord, kNoPrefix, 31, 1, 0x0302);
       b.call(O::kWriteWord, kNoPrefix, 31, 2, 0x0403);
       for (int k = 0; k < 3; ++k) EXPECT_EQ(b.tail(kD, k), k + 1) << k;
       b.m().banks.data[kD][kBankSize + 3] = 0x77;
       b.call(O::kWriteWord, kNoPrefix, 31, 3, 0x0504);
       EXPECT_EQ(b.at(0x220003), 0x04);
       EXPECT_EQ(b.tail(kD, 3), 0x77);
     }},
    {"write-back column 32 with RW0 0 writes at 0xFFFF and leaves RW0", O::kWriteByte, kNoPrefix, 32, 0, 0x5E,
     [](Bench& b) { b.set_rw(0, 0); },
     [](Bench& b, const Result&) {
       // The write-back form takes the register as already stepped and goes back by the size: 0 -
       // 1 wraps to 0xFFFF. It does not store the register.
       EXPECT_EQ(b.at(0x22FFFF), 0x5E);
       EXPECT_EQ(b.rw(0), 0);
     }},
    {"a word read-modify-write through @RW2+ from 0x1000", O::kReadWord, kNoPrefix, 14, 0, 0,
     [](Bench& b) {
       b.set_rw(2, 0x1000);
       b.put(0x331000, {0xFF, 0x00});
     },
     [](Bench& b, const Result& r) {
       EXPECT_EQ(b.rw(2), 0x1002);
       // The read has moved RW2 to 0x1002. write_column turns column 14 into the write-back
       // column, which goes back by 2, so 0x00FF + 1 = 0x0100 lands at 0x1000 again as 00 01.
       b.call(O::kWriteWord, kNoPrefix, static_cast<int>(write_column(14, true)), 0, (r.value() & 0xFFFF) + 1);
       EXPECT_EQ(b.at(0x331000), 0x00);
       EXPECT_EQ(b.at(0x331001), 0x01);
       EXPECT_EQ(b.rw(2), 0x1002);
       EXPECT_EQ(b.trace(1).operand_address, 0x331000u);
     }},
    {"@RW0+ into its own register: the step is stored before the byte", O::kWriteByte, kNoPrefix, 12, 0, 0x5A,
     [](Bench& b) {
       b.set_dtb(0x00);
       // RW0 holds its own address. The step stores 0x0181 first, then the byte 0x5A goes over the
       // low half at 0x000180, giving 0x015A; the other order would leave 0x0181.
       b.set_rw(0, 0x0180);  // RW0 of register bank 0
     },
     [](Bench& b, const Result&) { EXPECT_EQ(b.rw(0), 0x015A); }},

    // ---- Hooks.
    {"a value hook that takes a write: image and decoded entry kept, traced, marked, break counted",
     O::kWriteWord, kNoPrefix, 31, 0x5000, 0x3412,
     [](Bench& b) {
       g_heard.clear();
       g_answer = 0;
       g_wait_word = 0x1234;
       // A hook counts as the value hook when it is the function that value_hook names. With the
       // answer 0 it takes the write, and the image keeps its 0.
       b.m().value_hook = listening;
       b.cell(0x225000).hook = listening;
       refresh_plain(b.cell(0x225000));
       DecodedInsn* e = decoded_entry(b.m(), b.cell(0x225000));
       e->executor = some_executor;
       e->length = 2;
       b.cell(0x225001).flags |= kCellInsideInsn;
       refresh_plain(b.cell(0x225001));
       b.hang_break(0x225000, 0x08, 0);
     },
     [](Bench& b, const Result& r) {
       EXPECT_EQ(r.wait, 0x1234u);  // the whole wait word
       EXPECT_EQ(b.at(0x225000), 0);
       EXPECT_EQ(b.cell(0x225000).decoded->executor, some_executor);
       EXPECT_EQ(b.m().trace_index, 1u);
       EXPECT_EQ(b.trace(0).kind, 0x23);
       EXPECT_EQ(b.cell(0x225000).marks, kMarkWritten);
       EXPECT_EQ(b.m().run.stop_flags, kStopWriteBreak);
     }},
    {"another hook sees the byte already stored; its whole wait word is the result", O::kWriteByte, kNoPrefix, 31,
     0x5000, 0xA7,
     [](Bench& b) {
       g_heard.clear();
       g_answer = 0;
       g_wait_word = 0x1FF;
       b.cell(0x225000).hook = listening;
       refresh_plain(b.cell(0x225000));
     },
     [](Bench& b, const Result& r) {
       // Unlike the value hook, this one is told after the store and cannot hold it back: it
       // answers 0 too, and the byte is in the image.
       ASSERT_EQ(g_heard.size(), 1u);
       EXPECT_EQ(g_heard[0].image, 0xA7);
       EXPECT_EQ(g_heard[0].kind, 0x21);
       EXPECT_EQ(r.wait, 0x1FFu);
       EXPECT_EQ(b.at(0x225000), 0xA7);
     }},
    {"a read through the value hook: its value stands when it answers 0, the low byte of its wait word",
     O::kReadWord, kNoPrefix, 31, 0x5000, 0,
     [](Bench& b) {
       g_heard.clear();
       g_answer = 0;
       g_wait_word = 0x1234;
       b.m().value_hook = listening;
       b.cell(0x225000).hook = listening;
       refresh_plain(b.cell(0x225000));
     },
     [](Bench& b, const Result& r) {
       EXPECT_EQ(r.value() & 0xFFFF, 0x9999u);
       EXPECT_EQ(r.wait, 0x34u);
       // With the answer 1 the 0x99 bytes are dropped and the word comes from the image, which is
       // still 0.
       g_answer = 1;
       EXPECT_EQ(b.call(O::kReadWord, kNoPrefix, 31, 0x5000).value() & 0xFFFF, 0u);
     }},
    {"a read through another hook takes the image over what the hook wrote", O::kReadByte, kNoPrefix, 31, 0x5000, 0,
     [](Bench& b) {
       g_answer = 0;
       g_wait_word = 0;
       // The hook writes 0x99 and answers 0 as before, but value_hook is not set in this row, so
       // the image's 0x42 wins.
       b.put(0x225000, {0x42});
       b.cell(0x225000).hook = listening;
       refresh_plain(b.cell(0x225000));
     },
     [](Bench&, const Result& r) {
       EXPECT_EQ(r.buffer[0], 0x42);
       EXPECT_EQ(r.wait, 0u);
     }},

    // ---- Breaks.
    {"a break of limit 0 hits on the first access and never again in the run", O::kReadByte, kNoPrefix, 31, 0x5000, 0,
     [](Bench& b) {
       g_callbacks = 0;
       b.hang_break(0x225000, 0x01, 0).callback = counting;
     },
     [](Bench& b, const Result&) {
       EXPECT_EQ(b.m().run.stop_flags, kStopReadBreak);
       EXPECT_EQ(g_callbacks, 1);
       b.call(O::kReadByte, kNoPrefix, 31, 0x5000);
       // The call cleared the flags, so 0 here means that the second access did not hit.
       EXPECT_EQ(b.m().run.stop_flags, 0u);
       EXPECT_EQ(g_callbacks, 1);
     }},
    {"a break of limit 2 hits on the third access", O::kWriteByte, kNoPrefix, 31, 0x5000, 0,
     [](Bench& b) { b.hang_break(0x225000, 0x02, 2); },
     [](Bench& b, const Result&) {
       EXPECT_EQ(b.m().run.stop_flags, 0u);
       b.call(O::kWriteByte, kNoPrefix, 31, 0x5000);
       EXPECT_EQ(b.m().run.stop_flags, 0u);
       b.call(O::kWriteByte, kNoPrefix, 31, 0x5000, 0x33);
       EXPECT_EQ(b.m().run.stop_flags, kStopWriteBreak);
       EXPECT_EQ(b.m().run.write_hit.address, 0x225000u);
       EXPECT_EQ(b.at(0x225000), 0x33);
     }},
    {"flags 6 and 7, mask 0xFF, value 0x12: a word write of 0x3412 does not hit, 0x3413 does", O::kWriteWord,
     kNoPrefix, 31, 0x5000, 0x3412,
     [](Bench& b) {
       // 0xC8 is bits 7 and 6 with the word write bit 3. With both upper bits set a hit needs a
       // difference: 0x3412 & 0xFF equals 0x12 and passes, 0x3413 & 0xFF is 0x13 and hits.
       AccessBreakNode& n = b.hang_break(0x225000, 0xC8, 0);
       n.mask = 0x00FF;
       n.compare = 0x12;
     },
     [](Bench& b, const Result&) {
       EXPECT_EQ(b.m().run.stop_flags, 0u);
       b.call(O::kWriteWord, kNoPrefix, 31, 0x5000, 0x3413);
       EXPECT_EQ(b.m().run.stop_flags, kStopWriteBreak);
     }},
    {"a node with only bit 0 is not touched by a word read", O::kReadWord, kNoPrefix, 31, 0x5000, 0,
     [](Bench& b) { b.hang_break(0x225000, 0x01, 0); },
     [](Bench& b, const Result&) {
       EXPECT_EQ(b.m().run.stop_flags, 0u);
       EXPECT_EQ(b.cell(0x225000).data_break->hit_count, 0u);
     }},
    {"a hit on an @RW1+ read still returns the value and steps RW1", O::kReadByte, kNoPrefix, 13, 0, 0,
     [](Bench& b) {
       b.set_rw(1, 0x3000);
       b.put(0x223000, {0x7E});
       b.hang_break(0x223000, 0x01, 0);
     },
     [](Bench& b, const Result& r) {
       // A break raises a flag and does not throw, so the access runs to its end, step included.
       EXPECT_EQ(b.m().run.stop_flags, kStopReadBreak);
       EXPECT_EQ(r.buffer[0], 0x7E);
       EXPECT_EQ(b.rw(1), 0x3001);
     }},

    // ---- Banks.
    {"without a prefix @RW2 reads ADB and @RW3 the stack bank that S selects", O::kReadWord, kNoPrefix, 10, 0, 0,
     nullptr,
     [](Bench& b, const Result&) {
       EXPECT_EQ(b.trace(0).operand_address >> 16, kA);
       b.call(O::kReadWord, kNoPrefix, 11, 0);
       EXPECT_EQ(b.trace(1).operand_address >> 16, kSs);
       write_ps(b.m(), 0x00);
       b.call(O::kReadWord, kNoPrefix, 11, 0);
       EXPECT_EQ(b.trace(2).operand_address >> 16, kUs);
     }},
    {"under DTB @RW2 and @RW3 read DTB", O::kReadWord, kDtbGroup, 10, 0, 0, nullptr,
     [](Bench& b, const Result&) {
       b.call(O::kReadWord, kDtbGroup, 11, 0);
       EXPECT_EQ(b.trace(0).operand_address >> 16, kD);
       EXPECT_EQ(b.trace(1).operand_address >> 16, kD);
     }},
    {"under ADB @PC+disp16 addresses ADB", O::kWriteByte, kAdbGroup, 30, 0x11F00, 0x01,
     nullptr, [](Bench& b, const Result&) { EXPECT_EQ(b.at(0x331F00), 0x01); }},
    {"io, addr24 and @RL1+disp8 ignore every prefix", O::kReadByte, kNoPrefix, 0, 0, 0,
     [](Bench& b) {
       b.set_rw(2, 0x4000);
       b.set_rw(3, 0x0002);
     },
     [](Bench& b, const Result&) {
       for (int g = 0; g < kEaGroups; ++g) {
         // Rewound for each group, so records 0-2 are those of the three calls below. RL1 is
         // 0x00024000, and the displacement -1 borrows across the word to give 0x023FFF.
         b.m().trace_index = 0;
         b.call(O::kReadByte, g, 0, 0x34);
         b.call(O::kReadByte, g, 2, 0x031234);
         b.call(O::kReadByte, g, 5, -1);
         EXPECT_EQ(b.trace(0).operand_address, 0x000034u) << g;
         EXPECT_EQ(b.trace(1).operand_address, 0x031234u) << g;
         EXPECT_EQ(b.trace(2).operand_address, 0x023FFFu) << g;
       }
     }},
    {"DTB without memory: the DTB routines refuse at DTB:offset, the ADB routines go on", O::kReadByte, kDtbGroup, 8,
     0, 0,
     [](Bench& b) {
       b.set_rw(0, 0x0123);
       // Bank 0x77 is not mapped by the bench. Column 8 goes to DTB without a prefix and is
       // refused, while the ADB group and column 10, which uses ADB by itself, still find memory.
       b.set_dtb(0x77);
     },
     [](Bench& b, const Result& r) {
       EXPECT_TRUE(r.refused);
       EXPECT_EQ(b.m().run.stop_flags, kStopReadRefused);
       EXPECT_EQ(b.m().run.stop_address, 0x770123u);
       EXPECT_TRUE(b.call(O::kWriteWord, kNoPrefix, 8, 0).refused);
       EXPECT_EQ(b.m().run.stop_flags, kStopWriteRefused);
       EXPECT_EQ(b.m().run.stop_address, 0x770123u);
       EXPECT_FALSE(b.call(O::kReadByte, kAdbGroup, 8, 0).refused);
       EXPECT_FALSE(b.call(O::kWriteLong, kNoPrefix, 10, 0).refused);
     }},
    {"a change of DTB between two calls moves the same routine to the new bank", O::kReadByte, kNoPrefix, 31, 0x10, 0,
     nullptr,
     [](Bench& b, const Result&) {
       b.set_dtb(0x03);
       b.call(O::kReadByte, kNoPrefix, 31, 0x10);
       EXPECT_EQ(b.trace(0).operand_address, 0x220010u);
       EXPECT_EQ(b.trace(1).operand_address, 0x030010u);
     }},

    // ---- Registers.
    {"the registers are those of the bank register_bank points at", O::kReadByte, kNoPrefix, 12, 0, 0,
     [](Bench& b) {
       write_ps(b.m(), 0x0320);  // RP 3
       b.set_rw(0, 0x1000);
       // RW0 is now set in two register banks, 0x1000 in the one RP selects and 0x2000 in bank 0.
       // The routine follows the pointer and steps 0x2000 to 0x2001; refresh_register_bank then
       // points back by RP, where 0x1000 is untouched.
       b.m().cpu.register_bank = b.m().banks.data[0] + 0x180;  // register bank 0, as a CMR executor sets it
       b.set_rw(0, 0x2000);
     },
     [](Bench& b, const Result&) {
       EXPECT_EQ(b.trace(0).operand_address, 0x222000u);
       EXPECT_EQ(b.rw(0), 0x2001);
       refresh_register_bank(b.m());
       EXPECT_EQ(b.rw(0), 0x1000);
     }},
};

TEST(OperandCases, EachCase) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // A machine for each row, so that marks, trace, hit counts and rights start afresh and rows
    // can stand in any order.
    Bench b;
    if (c.arrange) c.arrange(b);
    const Result r = b.call(c.op, c.group, c.column, c.field, c.value);
    c.check(b, r);
    b.m().value_hook = nullptr;
    remove_all_hooks(b.m());
  }
}

}  // namespace
