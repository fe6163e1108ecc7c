// The engines of the string and block moves. MOVS, SCEQ and FILS run an
// element at a time with the interrupt check after each: their progress
// lives in AH, AL and RW0 alone, so an instruction interrupted between
// two elements keeps its PC and goes on where it stopped once the
// handler returns. MOVM moves its whole count within the step.
#include <algorithm>
#include <cstddef>

#include "targets/wd513s1/handlers.h"
#include "targets/wd513s1/interrupt_checks.h"

namespace wd513s1 {
namespace {

struct StringCycles {
  uint16_t start, per_element;
  uint32_t empty_window;  // cycles reported when the count is 0
  uint32_t first_extra;   // added to the first element's
};
inline constexpr StringCycles kMovs{0xF8, 0xF7, 4, 3};
inline constexpr StringCycles kSceq{0xFC, 0xFA, 3, 3};
inline constexpr StringCycles kFils{0xFF, 0xFE, 5, 5};
inline constexpr uint16_t kMovsEmpty = 0xF9, kSceqEmpty = 0xFB, kSceqMatch = 0xFD;
inline constexpr uint16_t kMovmStart = 0x19D, kMovmPerElement = 0x19C;

// More elements than any count asks for. An instruction whose elements
// keep rewriting its own count would otherwise never end its step, and
// the run could not be stopped; past this many it ends the step as an
// interrupted one does, its progress in the registers.
inline constexpr uint32_t kElementsPerStep = 0x10000;

inline constexpr uint32_t kStringLength = 2;

uint32_t count(Target& t) { return rw_read(t, 0); }
[[gnu::always_inline]] inline uint32_t count_down(Target& t) {
  const uint32_t left = (count(t) - 1) & 0xFFFF;
  rw_write(t, 0, left);
  return left;
}

int element_size(const Target& t) { return t.fetch[1] & 0x20 ? 2 : 1; }
// The pointer step of MOVS and SCEQ: +1, -1, +2, -2 by bits 5-4.
uint32_t pointer_step(const Target& t) {
  static constexpr uint32_t kStep[4] = {1, 0xFFFF, 2, 0xFFFE};
  return kStep[t.fetch[1] >> 4 & 3];
}
uint32_t stepped(uint32_t offset, uint32_t step) { return (offset + step) & 0xFFFF; }

bool interrupted(const Target& t) { return t.r[kInterruptTaken] != 0; }

// The interrupt window after an element: the element's cycles, waits
// included, go to the port simulation with the acceptance loop.
[[gnu::always_inline]] inline void window(Target& t, uint16_t before, uint32_t extra,
                                          const DebPortCallbacks& s = port::slots()) {
  accept_interrupts(t, static_cast<uint16_t>(t.step_cycles - before) + extra, s);
  check_delayed_interrupt(t, s);
}

// The common start: the mark that the step's own interrupt check is
// done here, the start entry, and an empty count's window. True when
// there are elements to do.
bool start(Target& t, const StringCycles& c, int empty_entry) {
  t.flags.check_done = true;
  add_entry(t, c.start);
  if (count(t) != 0) return true;
  if (empty_entry >= 0) add_entry(t, empty_entry);
  accept_interrupts(t, c.empty_window);
  check_delayed_interrupt(t);
  if (!interrupted(t)) advance(t, kStringLength);
  return false;
}

}  // namespace

uint32_t bank_by_selector(const Target& t, int code) {
  static constexpr Reg kBank[3] = {kPCB, kDTB, kADB};
  return t.r[code == 3 ? stack_bank_index(t) : kBank[code]];
}

namespace {
// How many elements from the page offset on lie whole in their page, by
// direction.
template <int Size>
uint32_t elements_in_page(uint32_t offset, bool up) {
  if (offset + Size > kViewOffsetMask + 1) return 0;
  return up ? (kViewOffsetMask + 1 - offset) / Size : offset / Size + 1;
}

// The usual elements in line: from the element at AL and AH on, as long
// as both lie whole in the pages where they start, the step's plain
// accesses allow reads and writes and the register bank is at hand (a
// window may change either). Each moves its bytes, owes its waits and
// I/O mark, and writes the count as the accesses would, with its cycles
// and window as for every element. True when the move's step is over
// (*n counts the elements done); false when the next element goes the
// whole way.
template <int Size>
[[gnu::always_inline]] inline bool move_plain_run(Target& t, uint32_t dst_bank, uint32_t src_bank, uint32_t step,
                                                  const DebPortCallbacks& slots, uint32_t& extra, uint32_t& n) {
  constexpr uint8_t kBoth = kPlainReads | kPlainWrites;
  if (t.memory.plain != kBoth || !register_bank_current(t)) return false;
  const uint32_t src = src_bank << 16 | t.r[kAL], dst = dst_bank << 16 | t.r[kAH];
  const uint8_t* from = t.memory.views.plain_read[src >> kViewPageBits];
  const uintptr_t e = t.memory.views.plain_write[dst >> kViewPageBits];
  if (!from || !e) return false;
  const bool up = step < 0x8000;
  uint32_t run = std::min(elements_in_page<Size>(src & kViewOffsetMask, up),
                          elements_in_page<Size>(dst & kViewOffsetMask, up));
  run = std::min(run, kElementsPerStep - n);
  if (run == 0) return false;
  const ptrdiff_t delta = up ? Size : -Size;
  from += src & kViewOffsetMask;
  // A write into the register banks owes the notice that registers
  // changed, which the count's write gives each element as well.
  uint8_t* to = reinterpret_cast<uint8_t*>(e & ~kPlainWriteNotice) + (dst & kViewOffsetMask);
  for (;;) {
    const uint16_t before = t.step_cycles;
    const uint32_t at = dst_bank << 16 | t.r[kAH];
    if constexpr (Size == 2)
      add_cycles(t, misaligned_waits(t.r[kAL], Size) + misaligned_waits(at, Size));
    const uint32_t v = plain_value(from, Size);
    if (at <= t.chip.io_max[0]) t.flags.io_written = true;
    plain_store(to, v, Size);
    from += delta;
    to += delta;
    t.r[kAH] = stepped(t.r[kAH], step);
    t.r[kAL] = stepped(t.r[kAL], step);
    // The count's write leaves the last write's value and size, as the
    // element's own write is followed by it.
    const uint32_t left = (plain_value(t.bank.bytes, 2) - 1) & 0xFFFF;
    plain_store(t.bank.bytes, left, 2);
    bank_written(t, 0, left, 2);
    add_entry(t, kMovs.per_element);
    window(t, before, extra, slots);
    extra = 0;
    ++n;
    if (interrupted(t)) return true;
    if (left == 0) {
      advance(t, kStringLength);
      return true;
    }
    if (--run == 0 || t.memory.plain != kBoth || !register_bank_current(t)) [[unlikely]]
      return n == kElementsPerStep;
  }
}

// The elements' loop made for their size, so that each access's bytes
// are moved without a loop over a size known only as it runs: runs of
// the usual elements in line, any other the whole way.
template <int Size>
void move_elements(Target& t, uint32_t dst_bank, uint32_t src_bank) {
  const uint32_t step = pointer_step(t);
  // The port simulation's slots found once for all the elements' windows.
  const DebPortCallbacks& slots = port::slots();
  uint32_t extra = kMovs.first_extra;
  for (uint32_t n = 0; n < kElementsPerStep; ++n) {
    if (move_plain_run<Size>(t, dst_bank, src_bank, step, slots, extra, n)) return;
    if (n == kElementsPerStep) return;
    const uint16_t before = t.step_cycles;
    const uint32_t v = read_mem(t, src_bank << 16 | t.r[kAL], Size);
    write_mem(t, dst_bank << 16 | t.r[kAH], v, Size);
    t.r[kAH] = stepped(t.r[kAH], step);
    t.r[kAL] = stepped(t.r[kAL], step);
    const uint32_t left = count_down(t);
    add_entry(t, kMovs.per_element);
    window(t, before, extra, slots);
    extra = 0;
    if (interrupted(t)) return;
    if (left == 0) {
      advance(t, kStringLength);
      return;
    }
  }
}
}  // namespace

void move_string(Target& t, uint32_t dst_bank, uint32_t src_bank) {
  if (!start(t, kMovs, kMovsEmpty)) return;
  if (element_size(t) == 2)
    move_elements<2>(t, dst_bank, src_bank);
  else
    move_elements<1>(t, dst_bank, src_bank);
}

// A match ends the instruction: PC passes it before the match's element
// opens its interrupt window, so that an interrupt let in there returns
// after the scan rather than into it, which would search on past the
// match.
void scan_string(Target& t, uint32_t bank) {
  if (!start(t, kSceq, kSceqEmpty)) return;
  const int size = element_size(t);
  const uint32_t step = pointer_step(t);
  uint32_t extra = kSceq.first_extra;
  for (uint32_t n = 0; n < kElementsPerStep; ++n) {
    if (count(t) == 0) {
      set_flag(t, kFlagZ, false);  // no match in the block, NCC or not
      advance(t, kStringLength);
      return;
    }
    const uint16_t before = t.step_cycles;
    const uint32_t v = read_mem(t, bank << 16 | t.r[kAH], size);
    const uint32_t wanted = size == 2 ? t.r[kAL] : t.r[kAL] & 0xFF;
    const bool match = alu_sub(t, v, wanted, 0, 8 * size) == 0;
    commit_cnzv(t);
    t.r[kAH] = stepped(t.r[kAH], step);
    count_down(t);
    add_entry(t, kSceq.per_element);
    if (match) advance(t, kStringLength);
    window(t, before, extra);
    extra = 0;
    if (interrupted(t)) return;
    if (match) {
      add_entry(t, kSceqMatch);
      accept_interrupts(t, 1);
      return;
    }
  }
}

void fill_string(Target& t, uint32_t bank) {
  if (!start(t, kFils, -1)) return;
  const int size = element_size(t);
  uint32_t extra = kFils.first_extra;
  for (uint32_t n = 0; n < kElementsPerStep; ++n) {
    const uint16_t before = t.step_cycles;
    const uint32_t v = size == 2 ? t.r[kAL] : t.r[kAL] & 0xFF;
    if (size == 2)
      set_nz16(t, v);
    else
      set_nz8(t, v);
    write_mem(t, bank << 16 | t.r[kAH], v, size);
    t.r[kAH] = stepped(t.r[kAH], static_cast<uint32_t>(size));  // a fill always rises
    const uint32_t left = count_down(t);
    add_entry(t, kFils.per_element);
    window(t, before, extra);
    extra = 0;
    if (interrupted(t)) return;
    if (left == 0) {
      advance(t, kStringLength);
      return;
    }
  }
}

void move_block(Target& t, uint32_t dst, uint32_t src, uint32_t n, int size) {
  if (n == 0) n = 256;
  add_entry(t, kMovmStart);
  uint32_t extra = t.cycles[kMovmStart];
  for (uint32_t i = 0; i < n; ++i) {
    const uint16_t before = t.step_cycles;
    write_mem(t, dst, read_mem(t, src, size), size);
    src = bank_step(src, static_cast<uint32_t>(size));
    dst = bank_step(dst, static_cast<uint32_t>(size));
    add_entry(t, kMovmPerElement);
    report_cycles(t, static_cast<uint16_t>(t.step_cycles - before) + extra);
    extra = 0;
  }
}

}  // namespace wd513s1
