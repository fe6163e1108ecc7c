// The block moves, string scans and string fills of the second and third
// cores (map 2, after 0x6E). Their element steps are the first core's
// (exec_strings.h): the same reads and writes of the cached banks, the
// same duties after every element, the progress in RW0, AL and AH. What
// differs is their timing, which the prefixes' cycles never reach, the
// flags, which NCC keeps, and CMR, which makes them count with RW0 of
// register bank 0: their CMR words are the variant frame's
// (executor_frame.h), whose guard selects RP's bank again whenever they
// return or a stop unwinds them.
//
// After an element the plug-in's answer is not counted: the run loop
// counts it once for the execution.
#pragma once

#include <cstdint>

#include "targets/wv513f3/exec_strings.h"
#include "targets/wv513f3/executor_frame.h"
#include "targets/wv513f3/instruction_duties.h"

namespace wv513f3::second_strings {

using strings::Bank;
using strings::Direction;

// ---- Block moves ---------------------------------------------------------------

// 5 cycles for a move of no element; otherwise 8 an element besides its
// waits and 4 more for the first element of each execution, so that a
// move that ends early costs 4 again when it goes on.
struct MoveTiming {
  static constexpr bool kEntryJoinsFirstElement = true;
  static constexpr PluginAnswer kPlugin = PluginAnswer::kIgnored;
  static uint32_t empty(const DecodedInsn*) { return 5; }
  static uint32_t entry(const DecodedInsn*) { return 4; }
  template <int Width, Direction D, Bank Destination, Bank Source>
  static uint32_t per_element(const Machine*, uint32_t) {
    return 8;
  }
};

// MOVSI, MOVSD, MOVSWI, MOVSWD; without duties (MOVSWD 0x30 and 0x31)
// the move runs to its end and answers its cycles.
template <int Width, Direction D, Bank Destination, Bank Source, bool Duties>
using BlockMove = strings::BlockMove<Width, D, Destination, Source, Duties, false, MoveTiming>;

// ---- Scans ----------------------------------------------------------------------

// SCEQI, SCEQD, SCWEQI, SCWEQD: from the bank at AH until an element
// equals AL (its low byte) or RW0 elements were read. Every element costs
// 7 and its wait and has the duties done after it; then an equal element
// finishes the scan (5 more, answered) and so does the last one (4), with
// the flags of element - AL unless NCC. An element that finishes the scan
// finishes it even when the duties end the execution early: an interrupt
// taken then has saved the scan itself as its return address, so the
// handler stays current, and the scan that it comes back to has RW0 and
// AH past the element.
template <int Width, Direction D, Bank B>
struct Scan {
  static constexpr uint32_t kEmpty = 5;
  static constexpr uint32_t kPerElement = 7;
  static constexpr uint32_t kFound = 5;
  static constexpr uint32_t kNotFound = 4;
  static constexpr uint32_t kStep = static_cast<uint32_t>(static_cast<int32_t>(D) * (Width / 8));

  template <bool NoFlags>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    uint32_t n = strings::count_or_done(m, e);
    if (n == 0) return kEmpty;
    Cpu& c = m->cpu;
    const SimMemoryCell* const scan = m->run.current_cell;
    for (;;) {
      uint32_t value = 0;
      const uint32_t wait = strings::read_element<Width>(m, strings::bank_at<B>(m), ah(c), value);
      c.a = ((ah(c) + kStep) & 0xFFFF) << 16 | al(c);
      strings::set_rw0(m, --n);
      const ElementEnd why = element_duties<PluginAnswer::kIgnored>(*m, kPerElement + wait);
      const bool equal = value == (c.a & WidthBits<Width>::mask);
      if (equal || n == 0) {
        strings::store_compare_flags<Width, NoFlags>(c, value);
        if (m->run.current_cell == scan) fall_through(m, e);
        return equal ? kFound : kNotFound;
      }
      if (why != ElementEnd::kGoOn) return 0;
    }
  }
};

// ---- Fills ------------------------------------------------------------------------

// FILSI and FILSWI: RW0 elements of AL (its low byte for FILSI) from the
// bank at AH upwards, one element a step. 6 cycles for a fill of no
// element; otherwise 6 an element besides its wait and 6 more for the
// first element of each execution. A fill that finishes sets N and Z from
// the value unless NCC; one that ends early sets no flag.
template <int Width, Bank B>
struct Fill {
  static constexpr uint32_t kEmpty = 6;
  static constexpr uint32_t kEntry = 6;
  static constexpr uint32_t kPerElement = 6;
  static constexpr uint32_t kStep = Width / 8;

  template <bool NoFlags>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    uint32_t n = strings::count_or_done(m, e);
    if (n == 0) return kEmpty;
    Cpu& c = m->cpu;
    uint32_t carry = kEntry;
    for (;;) {
      const uint32_t offset = ah(c);
      const uint32_t wait = strings::write_element<Width>(m, strings::bank_at<B>(m), offset, al(c));
      c.a = ((offset + kStep) & 0xFFFF) << 16 | al(c);
      strings::set_rw0(m, --n);
      const uint32_t cycles = carry + kPerElement + wait;
      carry = 0;
      if (element_duties<PluginAnswer::kIgnored>(*m, cycles) != ElementEnd::kGoOn) return 0;
      if (n == 0) break;
    }
    store_move_flags<NoFlags>(c, sign_rule<Width>(al(c)));
    fall_through(m, e);
    return 0;
  }
};

}  // namespace wv513f3::second_strings
