// MOVS's elements in line (both sides in plain pages, the register bank
// at hand) against the whole way, which an inert data break forces on
// every access: registers, memory, cycles, stops, notices and every call
// into the port simulation with its arguments must agree, over counts,
// sizes and directions, overlaps, page and bank ends, the I/O area, the
// register banks and interrupts let in between elements.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "targets/iface/settings.h"
#include "targets/wd513s1/tests/core_fixture.h"

namespace wd513s1 {
namespace {

inline constexpr uint32_t kHandler = 0xFF2000;

struct Outcome {
  std::vector<uint32_t> registers;
  std::vector<uint8_t> bank0, bank_ff;
  std::vector<int32_t> stops;
  uint32_t cycles = 0, instructions = 0;
  bool io_written = false, registers_changed = false;
  std::string port_calls;
  bool operator==(const Outcome&) const = default;
  friend std::ostream& operator<<(std::ostream& o, const Outcome& a) {
    o << std::hex << "registers";
    for (uint32_t r : a.registers) o << ' ' << r;
    o << std::dec << "; stops";
    for (int32_t s : a.stops) o << ' ' << s;
    return o << "; cycles " << a.cycles << ", instructions " << a.instructions << ", I/O written " << a.io_written
             << ", registers changed " << a.registers_changed << "; port " << a.port_calls.substr(0, 400);
  }
};

struct Move {
  const char* what;
  uint8_t b1;  // MOVS's second byte: size, direction, banks
  uint32_t count, dst, src;
  std::function<void(CoreTest&, Target&)> prepare = [](CoreTest&, Target&) {};
  int steps = 1;
};

// The inert data break's place: in bank 0x12, which no move reaches.
inline constexpr uint32_t kInertBreak = 0x127000;

void interrupt_after(CoreTest& c, Target& t, uint32_t period) {
  t.r[kPS] |= kFlagI | 7u << 13;
  t.chip.irq_icr[0] = 0;
  c.poke(t.chip.icr_start, {1});
  const uint32_t vector = 0xFFFFFC - 4 * 11;
  c.poke(vector, {static_cast<uint8_t>(kHandler), static_cast<uint8_t>(kHandler >> 8),
                  static_cast<uint8_t>(kHandler >> 16)});
  c.poke(kHandler, {0x6B});  // RETI
  c.request(0, period, false);
}

class StringMoves : public CoreTest {
 public:
  Outcome run(const Move& m, bool long_way) {
    SetUp();
    for (uint32_t a = 0; a < 0x10000; ++a)
      if (a < 0x180 || a >= 0x380) poke(a, {static_cast<uint8_t>(a * 7 + (a >> 8))});
    for (uint32_t a = 0xFF3F00; a < 0xFF4100; ++a) poke(a, {static_cast<uint8_t>(a * 5 + 1)});
    t.r[kDTB] = 0;
    t.r[kAH] = m.dst;
    t.r[kAL] = m.src;
    set_reg_word(0, m.count);
    m.prepare(*this, t);
    if (long_way) list_inert_break(t, kInertBreak);
    code({0x6E, m.b1, 0x00, 0x00});
    wvdi::clear_changed(wvdi::Change::kRegister);
    simrun::stand_ins().log_port = true;
    simrun::clear_stand_in_results();
    Outcome o;
    for (int i = 0; i < m.steps; ++i) o.stops.push_back(step());
    o.port_calls = simrun::log_text();
    simrun::stand_ins().log_port = false;
    o.registers.assign(std::begin(t.r), std::end(t.r));
    for (uint32_t a = 0; a < 0x10000; ++a) o.bank0.push_back(peek(a));
    for (uint32_t a = 0xFF3F00; a < 0xFF4100; ++a) o.bank_ff.push_back(peek(a));
    o.cycles = t.counter[kTotalCycles];
    o.instructions = t.counter[kTotalInsns];
    o.io_written = t.flags.io_written;
    o.registers_changed = wvdi::changed(wvdi::Change::kRegister) != 0;
    return o;
  }
};

// Second bytes: bits 5-4 size and direction, bits 3-2 the destination's
// bank, bits 1-0 the source's (1 DTB, 0 PCB).
inline constexpr uint8_t kBytesUp = 0x05, kBytesDown = 0x15, kWordsUp = 0x25, kWordsDown = 0x35;

const Move kMoves[] = {
    {"no element", kBytesUp, 0, 0x3000, 0x2000},
    {"one byte", kBytesUp, 1, 0x3000, 0x2000},
    {"seven bytes up", kBytesUp, 7, 0x3000, 0x2001},
    {"seven bytes down", kBytesDown, 7, 0x3006, 0x2005},
    {"five words up from odd addresses", kWordsUp, 5, 0x3001, 0x2003},
    {"five words down", kWordsDown, 5, 0x3008, 0x2006},
    {"bytes overlapping upward smear the first", kBytesUp, 9, 0x2001, 0x2000},
    {"bytes overlapping downward", kBytesDown, 9, 0x2007, 0x2008},
    {"words overlapping by one byte", kWordsUp, 6, 0x2001, 0x2000},
    {"the source across a page end", kBytesUp, 12, 0x3000, 0x20FA},
    {"the destination across a page end", kBytesDown, 12, 0x3103, 0x2080},
    {"a word astride a page end", kWordsUp, 4, 0x30FB, 0x2000},
    {"a word astride the source's page end downward", kWordsDown, 4, 0x3000, 0x2103},
    {"the source across its bank's end", kBytesUp, 6, 0x3000, 0xFFFD},
    {"a word astride the bank's end", kWordsUp, 3, 0x3000, 0xFFFD},
    {"the destination across its bank's end downward", kBytesDown, 6, 0x0002, 0x3000},
    {"from the code bank into bank 0", 0x04, 9, 0x3000, 0x3FFC,
     [](CoreTest&, Target& t) { t.r[kPCB] = 0xFF; }},
    {"into the code bank", 0x01, 9, 0x40FC, 0x2000},
    // With the ICRs moved out of the first page, whose bytes are then
    // plain, and the I/O limit below the register banks, whose count
    // write would mark the I/O written itself.
    {"into the I/O area's last byte and past it", kBytesUp, 3, 0x007F, 0x2000,
     [](CoreTest&, Target& t) {
       t.chip.icr_start = 0x0F00;
       t.chip.io_max[0] = 0x7F;
       views_may_change(t);
     }},
    {"from the I/O area and past its end", kBytesUp, 5, 0x3000, 0x007D,
     [](CoreTest&, Target& t) {
       t.chip.icr_start = 0x0F00;
       t.chip.io_max[0] = 0x7F;
       views_may_change(t);
     }},
    {"into the ICRs' page", kBytesUp, 6, 0x00A8, 0x2000},
    {"with the register bank below the I/O limit", kBytesUp, 3, 0x3000, 0x2000,
     [](CoreTest&, Target& t) {
       t.chip.io_max[0] = 0x1FF;
       views_may_change(t);
     }},
    {"into the register banks", kWordsUp, 4, 0x0190, 0x2000},
    {"over its own count", kWordsUp, 3, 0x017E, 0x2000},
    {"over its own count from the bank's bytes", kBytesUp, 4, 0x0181, 0x017F},
    {"out of an unmapped page", kBytesUp, 4, 0x3000, 0x50FE,
     [](CoreTest& c, Target&) { c.map(0x005100, 0x0051FF, 0); }},
    {"into a read-only page", kBytesUp, 4, 0x51FE, 0x2000,
     [](CoreTest& c, Target&) { c.map(0x005200, 0x0052FF, 5); }},
    {"a word down astride a page end into an unmapped page", kWordsDown, 3, 0x3000, 0x50FF,
     [](CoreTest& c, Target&) { c.map(0x005100, 0x0051FF, 0); }},
    {"a word written down astride a page end into a read-only page", kWordsDown, 3, 0x52FF, 0x2000,
     [](CoreTest& c, Target&) { c.map(0x005300, 0x0053FF, 5); }},
    {"with another register bank", kWordsDown, 4, 0x3006, 0x2006,
     [](CoreTest& c, Target& t) {
       t.r[kPS] = (t.r[kPS] & ~0x1F00u) | 5u << 8;
       c.set_reg_word(0, 4);
     }},
    {"under CMR's bank", kBytesUp, 3, 0x3000, 0x2000, [](CoreTest&, Target& t) { t.prefix.cmr = kActive; }},
    {"an interrupt after the first element", kBytesUp, 10, 0x3000, 0x2000,
     [](CoreTest& c, Target& t) { interrupt_after(c, t, 8 + 3); }, 2},
    {"an interrupt mid-move, the move resumed", kWordsUp, 10, 0x3001, 0x20FA,
     [](CoreTest& c, Target& t) { interrupt_after(c, t, 40); }, 4},
    {"an interrupt with the last element", kBytesUp, 3, 0x3000, 0x2000,
     [](CoreTest& c, Target& t) { interrupt_after(c, t, 8 + 3 + 2 * 8); }, 3},
    {"a move over the whole bank that rewrites its count", kBytesUp, 0xFFFF, 0x0200, 0x0200,
     [](CoreTest& c, Target&) {
       for (uint32_t a = 0x180; a < 0x190; ++a) c.poke(a, {0xFF});
     },
     2},
};

TEST_F(StringMoves, TheUsualElementsAgreeWithTheWholeWay) {
  for (const Move& m : kMoves) {
    SCOPED_TRACE(m.what);
    const Outcome plain = run(m, false);
    const Outcome whole = run(m, true);
    EXPECT_EQ(plain, whole);
  }
}

// A break on a moved byte is seen though the move's other bytes are
// plain: the break sends the move the whole way.
TEST_F(StringMoves, ABreakOnAMovedByteStopsTheStep) {
  const struct {
    const char* what;
    uint32_t address, kind;
    int32_t stop;
  } cases[] = {
      {"a read of the third source byte", 0x2002, 1, kStopDataRead},
      {"a write of the fifth destination byte", 0x3004, 2, kStopDataWrite},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    t.r[kAH] = 0x3000;
    t.r[kAL] = 0x2000;
    set_reg_word(0, 8);
    code({0x6E, kBytesUp});
    auto* n = new BreakNode{kDataBreak, {}, nullptr};
    n->word[0] = 1;
    n->word[4] = c.address;
    n->word[8] = c.kind;
    n->word[18] = 1;
    t.breaks = n;
    plain_access_may_change(t);
    EXPECT_EQ(step(), c.stop);
  }
}

}  // namespace
}  // namespace wd513s1
