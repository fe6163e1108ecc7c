// The block moves, string scans and string fills of map 2 (after 0x6E).
// Each runs its elements itself and does the run's duties after every
// element (instruction_duties.h): an element that lets the events or the
// interval source in, or finds the stop flags set, ends the execution
// early with the instruction still current and its progress in RW0, AL
// and AH, and the next execution goes on from there. Every element reads
// the registers, the bank registers and the cached bank views afresh,
// since hooks, call-backs and interrupt handlers may change them; only
// the count is the loop's own.
//
// Their CMR words take the register bank from RP before they start and
// again after an early end for an interrupt, so that they always count
// with RW0 of RP's bank. A bank prefix does not reach them.
//
// The cycles of the prefixes before one of them (the entry's cycles) go
// straight into the count when elements follow, since the elements'
// cycles are added as they are moved.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "targets/wv513f3/access_sequence.h"
#include "targets/wv513f3/executor_frame.h"
#include "targets/wv513f3/instruction_duties.h"

namespace wv513f3::strings {

// The bank codes of the opcodes' low bits.
enum class Bank : uint8_t { kPcb, kDtb, kAdb, kSpb };

struct BankAt {
  uint32_t number;
  uint8_t* data;
  SimMemoryCell* cells;
};

template <Bank B>
inline BankAt bank_at(const Machine* m) {
  const Cpu& c = m->cpu;
  const RunState& r = m->run;
  if constexpr (B == Bank::kPcb) return {c.pcb, r.program.data, r.program.cells};
  else if constexpr (B == Bank::kDtb) return {c.dtb, r.data.data, r.data.cells};
  else if constexpr (B == Bank::kAdb) return {c.adb, r.additional.data, r.additional.cells};
  else return {c.stack_bank, r.stack.data, r.stack.cells};
}

// The cells whose plain bits decide an access through the bank: the run
// state's plain cells for DTB, ADB and the stack bank, never plain while
// the bank has no memory or data is traced (operand_routines.h), and the
// same made here for PCB.
template <Bank B>
inline SimMemoryCell* plain_cells_of(const Machine* m) {
  const RunState& r = m->run;
  if constexpr (B == Bank::kPcb)
    return r.program.data && !(r.trace_control & kTraceData) ? r.program.cells : never_plain_cells;
  else if constexpr (B == Bank::kDtb) return r.plain_data;
  else if constexpr (B == Bank::kAdb) return r.plain_additional;
  else return r.plain_stack;
}

// An element of a width read in place: refused with stop 9 before
// anything of it happens; its wait.
template <int Width>
inline uint32_t read_element(Machine* m, const BankAt& b, uint32_t offset, uint32_t& value) {
  if constexpr (Width == 8) {
    uint8_t v = 0;
    const uint32_t wait = read_operand<kByteRead>(*m, b.number, b.data, b.cells, offset, &v);
    value = v;
    return wait;
  } else {
    uint16_t v = 0;
    const uint32_t wait = read_operand<kWordRead>(*m, b.number, b.data, b.cells, offset, reinterpret_cast<uint8_t*>(&v));
    value = v;
    return wait;
  }
}

// An element written: refused with stop 10 before anything of it
// happens; its wait.
template <int Width>
inline uint32_t write_element(Machine* m, const BankAt& b, uint32_t offset, uint32_t value) {
  if constexpr (Width == 8) {
    const auto v = static_cast<uint8_t>(value);
    return write_operand<kByteWrite>(*m, b.number, b.data, b.cells, offset, &v);
  } else {
    const auto v = static_cast<uint16_t>(value);
    return write_operand<kWordWrite>(*m, b.number, b.data, b.cells, offset, reinterpret_cast<const uint8_t*>(&v));
  }
}

inline uint32_t rw0(const Machine* m) {
  uint16_t n;
  std::memcpy(&n, m->cpu.register_bank, 2);
  return n;
}
inline void set_rw0(Machine* m, uint32_t n) { registers(m).set_rw(0, n & 0xFFFF); }

// The count an execution starts from; with none the instruction is done
// at once, nothing read or written.
inline uint32_t count_or_done(Machine* m, const DecodedInsn* e) {
  const uint32_t n = rw0(m);
  if (n == 0) fall_through(m, e);
  return n;
}

// The end of an execution that ends early: the instruction stays current
// (or an interrupt entry has moved on to its handler); a CMR word takes
// RP's bank again after an interrupt.
template <bool FromRp>
inline uint32_t end_early(Machine* m, ElementEnd why) {
  if constexpr (FromRp)
    if (why == ElementEnd::kInterrupt) refresh_register_bank(*m);
  return 0;
}

template <bool FromRp>
inline void take_rp_bank(Machine* m) {
  if constexpr (FromRp) refresh_register_bank(*m);
}

// ---- Block moves ---------------------------------------------------------------

enum class Direction : int8_t { kDown = -1, kUp = 1 };

// How a core times its block moves: the cycles of a move of no element,
// the entry's cycles, the cycles of each element besides its waits,
// whether the entry's cycles join the first element's (and so reach the
// events with it) or go straight into the count, and what becomes of
// the plug-in's answer after an element.
//
// The first core: an empty move costs the entry's cycles (its prefixes')
// and 1; an element costs its waits and k: 2, or for MOVSI 1 unless the
// destination bank register exceeds the source's by the count or more.
struct FirstCoreMoves {
  static constexpr bool kEntryJoinsFirstElement = false;
  static constexpr PluginAnswer kPlugin = PluginAnswer::kCounted;
  static uint32_t empty(const DecodedInsn* e) { return static_cast<uint32_t>(e->cycles) + 1; }
  static uint32_t entry(const DecodedInsn* e) { return static_cast<uint32_t>(e->cycles); }
  template <int Width, Direction D, Bank Destination, Bank Source>
  static uint32_t per_element(const Machine* m, uint32_t count) {
    if constexpr (Width == 8 && D == Direction::kUp) {
      const auto d = static_cast<int32_t>(bank_at<Destination>(m).number);
      const auto s = static_cast<int32_t>(bank_at<Source>(m).number);
      if (d - s - static_cast<int32_t>(count) < 0) return 1;
    }
    return 2;
  }
};

// MOVSI, MOVSD, MOVSWI, MOVSWD: RW0 elements from the source bank at AL
// to the destination bank at AH, each read and then written before the
// next is read, timed as the core T times them. Without duties (0x30 and
// 0x31) the loop runs to its end, its cycles summed and answered, and a
// break stops the run only after it.
template <int Width, Direction D, Bank Destination, Bank Source, bool Duties, bool FromRp,
          class T = FirstCoreMoves>
struct BlockMove {
  static constexpr uint32_t kStep = static_cast<uint32_t>(static_cast<int32_t>(D) * (Width / 8));

  template <bool>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    if constexpr (Duties && !FromRp) {
      return short_move<EndReturning>(m, e);
    } else {
      return in_full(m, e);
    }
  }

  // On the short way the short move's size class ends the pass itself,
  // reached by a tail call, so that the chained form opens no frame and
  // the move returns through nothing.
  template <bool, class End>
    requires(Duties && !FromRp)
  static uint32_t run_ending(Machine* m, DecodedInsn* e) {
    return short_move<End>(m, e);
  }

  // The whole execution, element by element.
  [[gnu::noinline]] static uint32_t in_full(Machine* m, DecodedInsn* e) {
    take_rp_bank<FromRp>(m);
    const uint32_t n = count_or_done(m, e);
    if (n == 0) return T::empty(e);
    const uint32_t k = T::template per_element<Width, D, Destination, Source>(m, n);
    // With the duties, what is carried goes with the next element's
    // cycles; without them it is the running total.
    uint32_t carry = T::entry(e);
    if constexpr (Duties && !T::kEntryJoinsFirstElement) {
      m->run.cycles += carry;
      carry = 0;
    }
    return elements(m, e, n, carry, k);
  }

  // The n elements left, each costing k besides its waits, carry going
  // with the next element's cycles.
  [[gnu::noinline]] static uint32_t elements(Machine* m, DecodedInsn* e, uint32_t n, uint32_t carry, uint32_t k) {
    Cpu& c = m->cpu;
    for (;;) {
      if constexpr (Duties) {
        if (attention_and_stop_flags(m->run) == 0 && m->events.interval_counter == 0) {
          n = plain_elements(m, n, carry, k);
          if (n == 0) break;
        }
      }
      uint32_t value = 0;
      const uint32_t read_wait = read_element<Width>(m, bank_at<Source>(m), al(c), value) & 0xFF;
      const uint32_t write_wait = write_element<Width>(m, bank_at<Destination>(m), ah(c), value);
      const uint32_t cycles = carry + read_wait + write_wait + k;
      c.a = ((ah(c) + kStep) & 0xFFFF) << 16 | ((al(c) + kStep) & 0xFFFF);
      set_rw0(m, --n);
      if constexpr (Duties) {
        carry = 0;
        if (const ElementEnd why = element_duties<T::kPlugin>(*m, cycles); why != ElementEnd::kGoOn)
          return end_early<FromRp>(m, why);
      } else {
        carry = cycles;
      }
      if (n == 0) break;
    }
    fall_through(m, e);
    return Duties ? 0 : carry;
  }

  // ---- The short move ----

  // The common execution of a move of 2 to 16 bytes, all or nothing: the
  // conditions of in_common_case, and every access plain, its cells'
  // plain bits tested a word (two cells) at a time, which the cells of a
  // bank without memory or under data trace never have (plain_cells_of).
  // Then the cells are marked, the bytes copied, and RW0, A and the count
  // written once. Otherwise, with nothing done, the longer ways, which
  // also move a single byte. Each size class is a function of its own
  // that ends in the longer way itself, so that the one a move takes
  // saves only the registers it uses and no size's save the others.
  template <class End>
  [[gnu::always_inline]] static uint32_t short_move(Machine* m, DecodedInsn* e) {
    constexpr uint32_t kBytes = Width / 8;
    const uint32_t n = rw0(m);
    const uint32_t span = n * kBytes;
    if (span - 2 > 16 - 2 || attention_and_stop_flags(m->run) != 0 || m->events.interval_counter != 0)
      return common_case_ending<End>(m, e);
    // Each size class in a piece of code of its own, its cells and bytes
    // taken as two pieces of a fixed size from either end; a move of two
    // whole pieces (4, 8, 16 bytes, the common sizes) with its size known,
    // the common sizes tested first.
    if (span == 8) return short_move_in<4, 8, End>(m, e, n);
    if (span == 4) return short_move_in<2, 4, End>(m, e, n);
    if (span > 8) return span == 16 ? short_move_in<8, 16, End>(m, e, n) : short_move_in<8, 0, End>(m, e, n);
    if (span > 4) return span == 8 ? short_move_in<4, 8, End>(m, e, n) : short_move_in<4, 0, End>(m, e, n);
    return span == 4 ? short_move_in<2, 4, End>(m, e, n) : short_move_in<2, 0, End>(m, e, n);
  }

  // The longer ways of a move the short one does not take, ending the
  // pass as End does; on the short way out of line, so that only that
  // path keeps anything across the call.
  template <class End>
  [[gnu::always_inline]] static uint32_t common_case_ending(Machine* m, DecodedInsn* e) {
    if constexpr (std::is_same_v<End, EndReturning>) return in_common_case(m, e);
    else return common_case_then_end<End>(m, e);
  }
  template <class End>
  [[gnu::noinline, gnu::cold]] static uint32_t common_case_then_end(Machine* m, DecodedInsn* e) {
    return End::end(m, in_common_case(m, e));
  }

  // A short move of more than C / 2 bytes and at most 2 C (at least 2),
  // of Span bytes unless that is 0: the first C bytes and the last C,
  // which overlap unless the move has 2 C. Each cell is tested, and each
  // element marked, once or twice.
  template <uint32_t C, uint32_t Span, class End>
  [[gnu::noinline]] static uint32_t short_move_in(Machine* m, DecodedInsn* e, uint32_t count) {
    constexpr uint32_t kBytes = Width / 8;
    const uint32_t span = Span ? Span : count * kBytes;
    const uint32_t n = span / kBytes;
    const uint32_t source = al(m->cpu);
    const uint32_t destination = ah(m->cpu);
    // The lowest byte of each side, as in plain_run. Both sides keep a
    // byte from the bank's end going up and an element from its start
    // going down, more than plain_run asks, so that AL and AH move on in
    // one sum without a carry or borrow from one into the other.
    const uint32_t below = D == Direction::kUp ? 0 : span - kBytes;
    const uint32_t source_low = source - below;
    const uint32_t destination_low = destination - below;
    if constexpr (D == Direction::kUp) {
      if (std::max(source, destination) >= kBankSize - span) return common_case_ending<End>(m, e);
    } else {
      // A side that would end below the bank's start wraps to a huge
      // offset here.
      if (((source - span) | (destination - span)) >= kBankSize) return common_case_ending<End>(m, e);
    }
    const uintptr_t read = reinterpret_cast<uintptr_t>(bank_at<Source>(m).data) + source_low;
    const uintptr_t written = reinterpret_cast<uintptr_t>(bank_at<Destination>(m).data) + destination_low;
    // Two runs of span bytes meet when their starts lie less than span
    // apart, and RW0 meets the bytes read when it starts less than span
    // after their start or less than 2 before.
    if (read - written + (span - 1) < 2 * span - 1) return common_case_ending<End>(m, e);
    if (reinterpret_cast<uintptr_t>(m->cpu.register_bank) + 1 - read < span + 1) return common_case_ending<End>(m, e);
    SimMemoryCell* const r = plain_cells_of<Source>(m) + source_low;
    SimMemoryCell* const w = plain_cells_of<Destination>(m) + destination_low;
    SimMemoryCell* const r_last = r + (span - C);
    SimMemoryCell* const w_last = w + (span - C);
    // The word bits of the pairs; the write bit one above the read bit.
    static_assert(kCellPlainWriteWord == kCellPlainReadWord << 1);
    uint32_t all = kCellPlainReadWord;
    for (uint32_t i = 0; i < C; i += 2)
      all &= r[i].flags & r_last[i].flags & (w[i].flags & w_last[i].flags) >> 1;
    if (all == 0) return common_case_ending<End>(m, e);
    // The bytes first and A from itself afterwards, so that fewer values
    // stay in registers across the marks.
    copy_ends<C>(reinterpret_cast<uint8_t*>(written), reinterpret_cast<const uint8_t*>(read), span);
    for (uint32_t i = 0; i < C; i += kBytes) {
      r[i].marks |= kMarkRead;
      r_last[i].marks |= kMarkRead;
      w[i].marks |= kMarkWritten;
      w_last[i].marks |= kMarkWritten;
    }
    const uint32_t k = T::template per_element<Width, D, Destination, Source>(m, n);
    m->run.cycles += uint64_t{T::entry(e)} + uint64_t{k} * n;
    m->cpu.a += kStep * n * 0x10001;
    set_rw0(m, 0);
    SimMemoryCell* const next = e->next_cell;
    m->run.current_cell = next;
    return End::end_at(m, next, 0);
  }

  // The first C bytes and the last C of bytes that lie apart, each as one
  // word.
  template <uint32_t C>
  [[gnu::always_inline]] static void copy_ends(uint8_t* to, const uint8_t* from, uint32_t bytes) {
    using Word = std::conditional_t<C == 8, uint64_t, std::conditional_t<C == 4, uint32_t, uint16_t>>;
    Word first, last;
    std::memcpy(&first, from, C);
    std::memcpy(&last, from + bytes - C, C);
    std::memcpy(to, &first, C);
    std::memcpy(to + bytes - C, &last, C);
  }

  // ---- The longer common execution ----

  // The common execution, in either direction: a run without a duty or
  // data trace, whose elements lie within their banks, the bytes read
  // clear of the bytes written and of RW0. The elements are taken in
  // their order while both of their accesses are plain (plain_run), then
  // the bytes copied, RW0, AL and AH and the count written once, as no
  // element can see another's effect and nothing can watch between them.
  // Anything else, and a first element that is not plain, goes the whole
  // way before any effect; the elements after one that is not plain go on
  // element by element.
  [[gnu::noinline]] static uint32_t in_common_case(Machine* m, DecodedInsn* e) {
    const RunState& run = m->run;
    const uint32_t n = rw0(m);
    const BankAt from = bank_at<Source>(m);
    const BankAt to = bank_at<Destination>(m);
    if (n == 0 || !from.cells || !to.cells || attention_and_stop_flags(run) != 0 || m->events.interval_counter != 0 ||
        (run.trace_control & kTraceData)) [[unlikely]]
      return in_full(m, e);
    const uint32_t moved = plain_run(m, from, to, al(m->cpu), ah(m->cpu), n);
    if (moved == 0) [[unlikely]]
      return in_full(m, e);
    return moved_in_common_case(m, e, n, moved);
  }

  // The end of the common execution after the elements moved: the bytes,
  // the cycles, A, the count, and the rest of the elements element by
  // element.
  [[gnu::always_inline]] static uint32_t moved_in_common_case(Machine* m, DecodedInsn* e, uint32_t n, uint32_t moved) {
    const uint32_t source = al(m->cpu);
    const uint32_t destination = ah(m->cpu);
    copy_run(bank_at<Destination>(m), bank_at<Source>(m), destination, source, moved);
    const uint32_t k = T::template per_element<Width, D, Destination, Source>(m, n);
    m->run.cycles += uint64_t{T::entry(e)} + uint64_t{k} * moved;
    const uint32_t step = kStep * moved;
    m->cpu.a = ((destination + step) & 0xFFFF) << 16 | ((source + step) & 0xFFFF);
    set_rw0(m, n - moved);
    if (moved != n) [[unlikely]]
      return elements(m, e, n - moved, 0, k);
    fall_through(m, e);
    return 0;
  }

  // The elements from the pair of offsets, at most `most` of them, that
  // can be taken at once: the run lies within both banks (a byte write
  // also clear of the tail copy at offsets 0-2), the bytes read clear of
  // the bytes written and of RW0 in the register bank, so that no element
  // can see another's effect. Marks the cells of the elements in their
  // order while both accesses are plain and answers how many it marked;
  // 0, and nothing marked, when the run is not apart. The plain bits
  // (kCellPlainRead/Write and their word forms) include the wait, so that
  // the elements marked add none.
  static uint32_t plain_run(const Machine* m, const BankAt& from, const BankAt& to, uint32_t source,
                            uint32_t destination, uint32_t most) {
    constexpr uint32_t kBytes = Width / 8;
    constexpr AccessKind kRead = Width == 8 ? kByteRead : kWordRead;
    constexpr AccessKind kWrite = Width == 8 ? kByteWrite : kWordWrite;
    constexpr uint8_t kReadPlain = Width == 8 ? kCellPlainRead : kCellPlainReadWord;
    constexpr uint8_t kWritePlain = Width == 8 ? kCellPlainWrite : kCellPlainWriteWord;
    constexpr auto kCellStep = static_cast<ptrdiff_t>(D) * kBytes;
    // The lowest byte of each side: the first element's going up, the
    // last one's going down.
    const uint32_t span = most * kBytes;
    const uint32_t below = D == Direction::kUp ? 0 : span - kBytes;
    if (source < below || destination < below) [[unlikely]]
      return 0;
    const uint32_t source_low = source - below;
    const uint32_t destination_low = destination - below;
    if (source_low + span > kBankSize || destination_low + span > kBankSize || (Width == 8 && destination_low < 3))
        [[unlikely]]
      return 0;
    const uintptr_t read = reinterpret_cast<uintptr_t>(from.data) + source_low;
    const uintptr_t written = reinterpret_cast<uintptr_t>(to.data) + destination_low;
    const auto counter = reinterpret_cast<uintptr_t>(m->cpu.register_bank);
    if ((read < written + span && written < read + span) || (read < counter + 2 && counter < read + span))
        [[unlikely]]
      return 0;
    SimMemoryCell* read_cell = from.cells + source;
    SimMemoryCell* written_cell = to.cells + destination;
    uint32_t left = most;
    // The element at i from the current pair: false, and nothing of it
    // done, when it is not plain.
    auto take = [&](ptrdiff_t i) {
      SimMemoryCell& r = read_cell[i];
      SimMemoryCell& w = written_cell[i];
      if (!(r.flags & kReadPlain) || !(w.flags & kWritePlain)) return false;
      r.marks |= kRead.mark;
      w.marks |= kWrite.mark;
      return true;
    };
    // Two elements a turn, then the odd one.
    for (;;) {
      if (left < 2) {
        if (left == 1 && take(0)) left = 0;
        break;
      }
      if (!take(0)) break;
      if (!take(kCellStep)) {
        --left;
        break;
      }
      left -= 2;
      read_cell += 2 * kCellStep;
      written_cell += 2 * kCellStep;
    }
    return most - left;
  }

  // The bytes of the moved elements of a run that plain_run marked.
  [[gnu::always_inline]] static void copy_run(const BankAt& to, const BankAt& from, uint32_t destination,
                                              uint32_t source, uint32_t moved) {
    constexpr uint32_t kBytes = Width / 8;
    const uint32_t bytes = moved * kBytes;
    const uint32_t past = D == Direction::kUp ? 0 : bytes - kBytes;
    copy_apart(to.data + destination - past, from.data + source - past, bytes);
  }

  // Bytes that lie apart, copied in words of 8 and one last word that
  // may overlap the one before, without a call, so that the common
  // execution saves no registers for one.
  [[gnu::always_inline]] static void copy_apart(uint8_t* to, const uint8_t* from, uint32_t bytes) {
    if (bytes < 8) {
      for (uint32_t i = 0; i < bytes; ++i) to[i] = from[i];
      return;
    }
    uint64_t word;
    for (uint32_t i = 0; i + 8 < bytes; i += 8) {
      std::memcpy(&word, from + i, 8);
      std::memcpy(to + i, &word, 8);
    }
    std::memcpy(&word, from + bytes - 8, 8);
    std::memcpy(to + bytes - 8, &word, 8);
  }

  // The elements from the next on while both of their accesses are plain
  // (access_sequence.h), in a run without a duty: no hook, break or trace
  // record can change the registers, the banks, the attention word or the
  // stop flags between them, so the banks are read once, AL and AH are
  // kept here and written back at the end, and an element's duties come
  // down to its cycles into the count (a plain access adds no wait). RW0
  // still takes every step, since an element may read it from the register
  // bank. Answers the count left; the first element that is not plain goes
  // the whole way.
  static uint32_t plain_elements(Machine* m, uint32_t n, uint32_t& carry, uint32_t k) {
    constexpr AccessKind kRead = Width == 8 ? kByteRead : kWordRead;
    constexpr AccessKind kWrite = Width == 8 ? kByteWrite : kWordWrite;
    Cpu& c = m->cpu;
    const BankAt from = bank_at<Source>(m);
    const BankAt to = bank_at<Destination>(m);
    uint32_t source = al(c);
    uint32_t destination = ah(c);
    uint64_t cycles = 0;
    // The banks and the trace mode stay as they are for the whole loop, so
    // that the elements test their cells alone.
    const bool banks_plain = from.data && to.data && !(m->run.trace_control & kTraceData);
    if (banks_plain && n > 1) n = plain_run_in_bulk(m, from, to, n, source, destination, carry, k, cycles);
    while (banks_plain && n != 0 && plain_cells<kRead>(from.cells, source) &&
           plain_cells<kWrite>(to.cells, destination)) {
      uint8_t element[Width / 8];
      std::memcpy(element, from.data + source, sizeof element);
      from.cells[source].marks |= kRead.mark;
      to.cells[destination].marks |= kWrite.mark;
      std::memcpy(to.data + destination, element, sizeof element);
      cycles += carry + k;
      carry = 0;
      source = (source + kStep) & 0xFFFF;
      destination = (destination + kStep) & 0xFFFF;
      set_rw0(m, --n);
    }
    c.a = destination << 16 | source;
    m->run.cycles += cycles;
    return n;
  }

  // The plain elements at once as far as plain_run takes them, up to
  // either bank's end (the plain bits stop a run short of it), RW0 written
  // once with the count left; nothing done when the run is not apart, and
  // the caller moves the elements one by one. Answers the count left, the
  // offsets moved on.
  static uint32_t plain_run_in_bulk(Machine* m, const BankAt& from, const BankAt& to, uint32_t n, uint32_t& source,
                                    uint32_t& destination, uint32_t& carry, uint32_t k, uint64_t& cycles) {
    constexpr uint32_t kBytes = Width / 8;
    const uint32_t room = D == Direction::kUp ? std::min(kBankSize - source, kBankSize - destination) / kBytes
                                              : std::min(source, destination) / kBytes + 1;
    const uint32_t most = std::min(n, room);
    if (most < 2) return n;
    const uint32_t moved = plain_run(m, from, to, source, destination, most);
    if (moved == 0) return n;
    copy_run(to, from, destination, source, moved);
    cycles += carry + static_cast<uint64_t>(k) * moved;
    carry = 0;
    source = (source + kStep * moved) & 0xFFFF;
    destination = (destination + kStep * moved) & 0xFFFF;
    n -= moved;
    set_rw0(m, n);
    return n;
  }
};

// ---- Scans ----------------------------------------------------------------------

// r = element - AL on the width: the compare rule with the element as
// the minuend.
template <int Width, bool NoFlags = false>
inline void store_compare_flags(Cpu& c, uint32_t element) {
  const uint32_t a = c.a & WidthBits<Width>::mask;
  store_flags<NoFlags>(c, subtract_rule<Width>(element, a, (element - a) & WidthBits<Width>::mask));
}

// SCEQI, SCEQD, SCWEQI, SCWEQD: from the bank at AH until an element
// equals AL (its low byte) or RW0 elements were examined; the flags of
// the last comparison are written when the scan finishes, under NCC too.
// One element costs 3 in all, whatever its wait; more cost their waits
// plus 2 each, and 2 more when the scan finishes. An element is compared
// as soon as it is read: a match finishes the scan at once, its element's
// cycles answered with the 2, so that the run loop hands them to the
// events after the complete instruction.
template <int Width, Direction D, Bank B, bool FromRp>
struct Scan {
  static constexpr uint32_t kStep = static_cast<uint32_t>(static_cast<int32_t>(D) * (Width / 8));

  template <bool>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    take_rp_bank<FromRp>(m);
    Cpu& c = m->cpu;
    uint32_t n = rw0(m);
    const auto cycles = static_cast<uint32_t>(e->cycles);
    if (n == 0) {
      fall_through(m, e);
      return cycles + 1;
    }
    if (n == 1) {
      uint32_t value = 0;
      const BankAt b = bank_at<B>(m);
      if constexpr (Width == 8) {
        uint8_t v = 0;
        SimReadByteAt(*m, b.number, b.data, b.cells, ah(c), &v);
        value = v;
      } else {
        uint16_t v = 0;
        SimReadWordAt(*m, b.number, b.data, b.cells, ah(c), &v);
        value = v;
      }
      c.a = ((ah(c) + kStep) & 0xFFFF) << 16 | al(c);
      set_rw0(m, 0);
      store_compare_flags<Width>(c, value);
      fall_through(m, e);
      return cycles + 3;
    }
    m->run.cycles += cycles;
    for (;;) {
      uint32_t value = 0;
      const uint32_t wait = read_element<Width>(m, bank_at<B>(m), ah(c), value);
      set_rw0(m, --n);
      c.a = ((ah(c) + kStep) & 0xFFFF) << 16 | al(c);
      const uint32_t element_cycles = wait + 2;
      if (value == (c.a & WidthBits<Width>::mask)) {
        store_compare_flags<Width>(c, value);
        fall_through(m, e);
        return element_cycles + 2;
      }
      if (const ElementEnd why = element_duties(*m, element_cycles); why != ElementEnd::kGoOn)
        return end_early<FromRp>(m, why);
      if (n == 0) {
        store_compare_flags<Width>(c, value);
        fall_through(m, e);
        return 2;
      }
    }
  }
};

// ---- Fills ------------------------------------------------------------------------

// FILSI and FILSWI: RW0 elements from the bank at AH upwards. FILSI
// writes two bytes of its pattern (AL's low byte as it was at the start)
// as one word while two or more remain, and a last odd byte, AL's low
// byte then, with the byte write. A step costs its write wait plus 1.
// Only a fill that ends within one execution writes N and Z, from AL
// (its low byte for FILSI), under NCC too.
template <int Width, Bank B, bool FromRp>
struct Fill {
  template <bool>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    take_rp_bank<FromRp>(m);
    Cpu& c = m->cpu;
    uint32_t n = rw0(m);
    if (n == 0) {
      fall_through(m, e);
      return static_cast<uint32_t>(e->cycles) + 1;
    }
    m->run.cycles += static_cast<uint32_t>(e->cycles);
    const uint32_t pattern = (c.a & 0xFF) * 0x0101;
    for (;;) {
      const uint32_t offset = ah(c);
      uint32_t wait;
      if (Width == 8 && n == 1) {
        wait = write_element<8>(m, bank_at<B>(m), offset, c.a & 0xFF);
        c.a = ((offset + 1) & 0xFFFF) << 16 | al(c);
        n = 0;
      } else {
        wait = write_element<16>(m, bank_at<B>(m), offset, Width == 8 ? pattern : al(c));
        c.a = ((offset + 2) & 0xFFFF) << 16 | al(c);
        n -= Width == 8 ? 2 : 1;
      }
      set_rw0(m, n);
      if (const ElementEnd why = element_duties(*m, wait + 1); why != ElementEnd::kGoOn)
        return end_early<FromRp>(m, why);
      if (n == 0) break;
    }
    store_move_flags<false>(c, sign_rule<Width>(c.a & WidthBits<Width>::mask));
    fall_through(m, e);
    return 0;
  }
};

}  // namespace wv513f3::strings
