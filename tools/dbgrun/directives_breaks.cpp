// Code and data breaks through the engine's break list, by number.
#include <string_view>

#include "debugger/engine/breaks/breaks_by_number.h"
#include "debugger/engine/errors.h"
#include "tools/dbgrun/directives.h"
#include "tools/dbgrun/words.h"

namespace dbgrun {
namespace {

// break_of pushes one of these, by the family the number was looked up in.
inline constexpr uint32_t kErrBreakNumber = 22, kErrDataBreakNumber = 23;
// Separate bits, so that "rw" can be their union, 3.
inline constexpr int32_t kAccessRead = 1, kAccessWrite = 2;

struct AccessWord {
  std::string_view word;
  int32_t access;
};
constexpr AccessWord kAccessWords[] = {{"r", kAccessRead}, {"w", kAccessWrite}, {"rw", kAccessRead | kAccessWrite}};

struct SizeWord {
  std::string_view word;
  int32_t size;  // the compare mode the targets read
};
// A line that names no size gets the same value as "any".
constexpr SizeWord kSizeWords[] = {{"byte", 0}, {"word", 1}, {"long", 2}, {"any", 3}};
inline constexpr int32_t kSizeAny = 3;

// Serves both word tables: the row type needs only a `word` field, and the array's length is
// deduced. Null means no row has the word, which .dbreak takes as malformed for the access but as
// "no size given" for the size.
template <class Row, size_t N>
const Row* row_of(const Row (&rows)[N], const std::string& w) {
  for (const Row& r : rows)
    if (r.word == w) return &r;
  return nullptr;
}

// The break of a number, with the error of its family when there is none.
bool break_of(uint32_t number, bool data, BreakRecord& out) {
  const int r = data ? brk_data_by_number(static_cast<int32_t>(number), &out) : brk_by_number(static_cast<int32_t>(number), &out);
  if (r == 0) return true;
  // The failure is left as a pending error, so callers answer done() and not the usage text: the
  // line was well formed.
  err_push(data ? kErrDataBreakNumber : kErrBreakNumber);
  return false;
}

// `.enable N [data]` and `.disable N [data]`.
Outcome switch_break(const Words& w, bool on) {
  uint32_t number = 0;
  // True only for exactly three words ending in "data". ".enable 3 foo" has three words but leaves
  // this false, so the size test below refuses it; ".enable 3" passes with two.
  const bool data = w.size() == 3 && w[2] == "data";
  if ((w.size() != 2 && !data) || !count_word(w[1], number)) return usage_of(w);
  BreakRecord r{};
  if (!break_of(number, data, r)) return done();
  const int result = data ? (on ? brk_enable_data(&r) : brk_disable_data(&r)) : (on ? brk_enable_rec(&r) : brk_disable_rec(&r));
  // ".enable 3 data" prints "enable data 3"; when the engine's call does not return 0, no line is
  // printed.
  if (result == 0) say(std::string(on ? "enable " : "disable ") + (data ? "data " : "") + w[1]);
  return done();
}

Outcome cancel_break(const Words& w, bool data) {
  uint32_t number = 0;
  if (w.size() != 2 || !count_word(w[1], number)) return usage_of(w);
  BreakRecord r{};
  if (!break_of(number, data, r)) return done();
  // substr(1) drops the dot, so one body prints "unbreak 2" or "undbreak 2" as the line was typed.
  if ((data ? brk_cancel_data(&r) : brk_cancel_rec(&r)) == 0) say(w[0].substr(1) + " " + w[1]);
  return done();
}

// Number, address, kind, state and the three counters, parted by single blanks.
std::string listing(const BreakListing& l, bool data) {
  const BreakRecord& r = l.record;
  return std::to_string(l.number) + " " + hex6(r.address.address) + (data ? " data " : " code ") +
         (r.enabled ? "enabled " : "disabled ") + std::to_string(r.count) + " " + std::to_string(r.count2) + " " +
         std::to_string(r.count3);
}

}  // namespace

Outcome break_directive(const Words& w) {
  deb_addr a{};
  uint32_t count = 0;
  if (w.size() < 2 || w.size() > 3 || !address_word(w[1], a)) return usage_of(w);
  // A count that is typed must be at least 1; leaving it out takes the call without a count below.
  if (w.size() == 3 && (!count_word(w[2], count) || count == 0)) return usage_of(w);
  const int r = w.size() == 3 ? brk_set_at_count(&a, static_cast<int32_t>(count)) : brk_set_at(&a);
  // The set calls give back only a status, so the number is asked for by address once the break
  // exists.
  if (r == 0) say("break " + std::to_string(brk_number_at(&a)) + " at " + hex6(a.address));
  return done();
}

Outcome dbreak_directive(const Words& w) {
  deb_addr a{};
  if (w.size() < 3 || !address_word(w[1], a)) return usage_of(w);
  const AccessWord* access = row_of(kAccessWords, w[2]);
  if (!access) return usage_of(w);
  // `next` is the first word not yet used. The size may be left out, so a word that is no size is
  // not an error here; it stays for the value, mask and count tests.
  size_t next = 3;
  int32_t size = kSizeAny;
  if (next < w.size())
    if (const SizeWord* s = row_of(kSizeWords, w[next])) {
      size = s->size;
      ++next;
    }
  BreakRecord r{};
  r.address = a;
  r.access = access->access;
  r.compare_mode = size;
  r.count = 1;
  r.stop = 1;
  // The number of words left decides what they mean: one is a count, two are value and mask, three
  // are both. ".dbreak 400 w byte 12 FF 3" has seven words and next at 4, so three are left: value
  // 12, mask FF, then count 3.
  const size_t rest = w.size() - next;
  if (rest >= 2) {
    uint32_t value = 0, mask = 0;
    if (!hex_word(w[next], value) || !hex_word(w[next + 1], mask)) return usage_of(w);
    r.compare = 1;
    r.value = i64_from_uint(value);
    r.mask = i64_from_uint(mask);
    next += 2;
  }
  if (w.size() - next == 1) {
    uint32_t count = 0;
    if (!count_word(w[next], count) || count == 0) return usage_of(w);
    r.count = static_cast<int32_t>(count);
    ++next;
  }
  // Four or more words after the size end here: the pair is taken, two or more remain, and the
  // count step wants exactly one. The engine is first called below, so a refused line sets no
  // break.
  if (next != w.size()) return usage_of(w);
  if (brk_set_data_ex(&r) == 0) say("dbreak " + std::to_string(brk_data_number_at(&a)) + " at " + hex6(a.address));
  return done();
}

Outcome unbreak_directive(const Words& w) { return cancel_break(w, false); }
Outcome undbreak_directive(const Words& w) { return cancel_break(w, true); }
Outcome enable_directive(const Words& w) { return switch_break(w, true); }
Outcome disable_directive(const Words& w) { return switch_break(w, false); }

Outcome breaks_directive(const Words& w) {
  if (w.size() != 1) return usage_of(w);
  for (bool data : {false, true}) {
    BreakListing l{};
    // i is a position in one family's list, ended by the first nonzero result; the number shown is
    // the record's own. Code breaks are listed before data breaks.
    for (int32_t i = 0; brk_entry_at(i, data ? kBreakData : kBreakCode, &l) == 0; ++i) say(listing(l, data));
  }
  return done();
}

}  // namespace dbgrun
