// The emulator settings: the menu commands' availability words, the
// break map, the real-time memory areas and the optional features.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/emulator/performance.h"
#include "debugger/engine/target/mcu_setup.h"
#include "debugger/engine/target/menu_availability.h"
#include "debugger/engine/target/optional_features.h"
#include "debugger/engine/target/target_settings.h"
#include "tools/dbgrun/directives.h"
#include "tools/dbgrun/words.h"

namespace dbgrun {
namespace {

inline constexpr size_t kSettingLineSize = 96;
inline constexpr int32_t kPerfLines = 64;

// A word without ".." names a single id, so "7" gives 7 and 7, "5..9" gives 5 and 9, and "9..5"
// fails the last test. The outputs may already be changed when false comes back, so a caller must
// not use them then.
bool id_range(const std::string& w, uint32_t& first, uint32_t& last) {
  const size_t dots = w.find("..");
  if (dots == std::string::npos) return count_word(w, first) && (last = first, true);
  return count_word(w.substr(0, dots), first) && count_word(w.substr(dots + 2), last) && first <= last;
}

// Unlike id_range, this demands both ends, reads them as hexadecimal and does not compare their
// order.
bool area_word(const std::string& w, uint32_t& start, uint32_t& end) {
  const size_t dots = w.find("..");
  return dots != std::string::npos && hex_word(w.substr(0, dots), start, 0xFFFFFF) &&
         hex_word(w.substr(dots + 2), end, 0xFFFFFF);
}

// One FIELD=VALUE word of .setup into the record; false when it cannot be
// read.
bool setup_field(const std::string& w, McuSetup& s) {
  const size_t eq = w.find('=');
  if (eq == std::string::npos) return false;
  const std::string key = w.substr(0, eq), value = w.substr(eq + 1);
  uint32_t n = 0, start = 0, end = 0;
  if (key == "volt") {
    char* stop = nullptr;
    s.lower_volt = std::strtod(value.c_str(), &stop);
    // The whole value has to be consumed: "3.3V" stops at the V and is refused. An empty value
    // leaves stop on the terminator as well, so it needs its own test.
    return stop && *stop == '\0' && !value.empty();
  }
  if (key == "romarea" && area_word(value, start, end)) {
    s.rom_area[0] = start;
    s.rom_area[3] = end;
    return true;
  }
  // New entries go after those already in the record, and the count moves on after both ends of
  // the slot are stored. When the table is full this condition fails, and the word falls through
  // to the final else below, which refuses it.
  if (key == "romtable" && area_word(value, start, end) && s.rom_table_count < kSetupRomTable) {
    s.rom_table[s.rom_table_count].start.address = start;
    s.rom_table[s.rom_table_count++].end.address = end;
    return true;
  }
  if (key == "icr") {
    // The list replaces the old one instead of extending it. max_interrupt is the index of the
    // last stored value, not a count: "1,2,3" fills icr[0] to icr[2] and leaves it at 2.
    s.max_interrupt = -1;
    size_t from = 0;
    // After the last piece, from is one past the size, which ends the loop; a trailing comma
    // leaves it equal to the size, so the empty piece is still passed to count_word. The second
    // test keeps the index below kSetupInterrupts, and pieces beyond that are not read.
    while (from <= value.size() && s.max_interrupt + 1 < kSetupInterrupts) {
      size_t comma = value.find(',', from);
      if (comma == std::string::npos) comma = value.size();
      if (!count_word(value.substr(from, comma - from), n)) return false;
      s.icr[++s.max_interrupt] = static_cast<int32_t>(n);
      from = comma + 1;
    }
    return true;
  }
  // The remaining keys share one plain number. An area key whose value could not be read also
  // arrives here and ends as false, because the chain below does not name it.
  if (!count_word(value, n)) return false;
  const int32_t v = static_cast<int32_t>(n);
  if (key == "chip") s.chip = v;
  else if (key == "bus") s.bus_width = v;
  else if (key == "pod") s.power_on_debug = v;
  else if (key == "rom") s.rom_flag = v;
  else if (key == "cmd9") s.command9_flag = v;
  else if (key == "extbus") s.ext_bus_type = v;
  else if (key == "exeram") s.exe_ram_flag[0] = s.exe_ram_flag[1] = v;
  else return false;
  return true;
}

}  // namespace

// ".setup FIELD=VALUE...": the set-up applied last, changed by the fields,
// applied again; its result.
Outcome setup_directive(const Words& w) {
  const McuSetup* applied = mcu_setup_applied();
  // The fields change a copy, so a bad word returns before mcu_setup_apply and the applied set-up
  // stays as it was, even if earlier fields were readable.
  McuSetup s = applied ? *applied : McuSetup{};
  if (!applied) s.chip = chip_type_of_code(CallWvdiEnvGetChip());  // the record holds the type
  for (size_t i = 1; i < w.size(); ++i)
    if (!setup_field(w[i], s)) return usage_of(w);
  say("setup " + std::to_string(mcu_setup_apply(&s)));
  return done();
}

// ".menu FIRST[..LAST]...": the word of every known command of the ranges.
Outcome menu_directive(const Words& w) {
  if (w.size() < 2) return usage_of(w);
  for (size_t i = 1; i < w.size(); ++i) {
    uint32_t first = 0, last = 0;
    // The difference is limited to 1000, so one word covers at most 1001 ids. Words are handled in
    // turn, which means lines for earlier ranges are already printed when a later word is refused.
    if (!id_range(w[i], first, last) || last - first > 1000) return usage_of(w);
    for (uint32_t id = first; id <= last; ++id) {
      // Ids without a menu command are skipped silently, so a range may span gaps.
      if (menu_cmd_index(static_cast<int>(id)) < 0) continue;
      char line[32];
      std::snprintf(line, sizeof line, "%u %03X", id, menu_word(static_cast<int>(id)));
      say(line);
    }
  }
  return done();
}

Outcome brkmap_directive(const Words& w) {
  if (w.size() != 1) return usage_of(w);
  char line[kSettingLineSize];
  brkmap_header(line, sizeof line);
  say(line);
  // Areas are numbered from 1, and the same number goes to the reader and to the line text. A
  // failed read ends the listing, keeping the lines already printed.
  for (int32_t n = 1; n <= brkmap_count(); ++n) {
    WvdiMapRecord area{};
    if (brkmap_get(&area, n) != 0) return done();
    brkmap_line(n, &area, line, sizeof line);
    say(line);
  }
  return done();
}

Outcome rtmem_directive(const Words& w) {
  if (w.size() != 1) return usage_of(w);
  char line[kSettingLineSize];
  rtmem_header(line, sizeof line);
  say(line);
  // Numbered from 1 and cut short by a failed read, in the same way as the break map.
  for (int32_t n = 1; n <= rtmem_area_count(); ++n) {
    deb_addr area{};
    if (rtmem_map_read(&area, n) != 0) return done();
    rtmem_line(n, &area, line, sizeof line);
    say(line);
  }
  return done();
}

// ".features TEXT": one MCU row of the given feature text (its words
// joined by single blanks); its usable
// features. ".features select N": the selection and its result.
Outcome features_directive(const Words& w) {
  // This form acts on the option table as it stands, without setting it up again. A feature text
  // of exactly two words that begins with "select" is therefore taken as a selection.
  if (w.size() == 3 && w[1] == "select") {
    uint32_t n = 0;
    if (!count_word(w[2], n)) return usage_of(w);
    say("select " + std::to_string(opt_feature_select(static_cast<int>(n))));
    return done();
  }
  if (w.size() < 2) return usage_of(w);
  std::string text = w[1];
  for (size_t i = 2; i < w.size(); ++i) text += " " + w[i];
  // The table has to be given its one row before text is put into row 0, and the counts and names
  // below are read from that row's result.
  opt_table_init(1);
  opt_row_set_text(0, text.c_str());
  // A row is selected only with more than one usable feature.
  say("usable " + std::to_string(opt_table_state().rows[0].features.size()) + ", selectable " +
      std::to_string(opt_feature_count()));
  std::string name;
  // The name reader marks the end of the list: indices run from 0 until it returns non-zero.
  for (int i = 0; opt_feature_name(i, &name) == 0; ++i) say(std::to_string(i) + " " + name);
  return done();
}

// ".volt": the watch-voltage limits and their codes, sent to the target.
Outcome volt_directive(const Words& w) {
  if (w.size() != 1) return usage_of(w);
  double upper = 0, lower = 0;
  volt_limits_get(&upper, &lower);
  char line[80];
  std::snprintf(line, sizeof line, "upper %.2f (%u) lower %.2f (%u)", upper, volt_code(upper), lower, volt_code(lower));
  say(line);
  // The limits are printed before they are sent, so they appear whatever result the target gives.
  say("watch " + std::to_string(volt_watch_apply()));
  return done();
}

// ".perf N [START END WIDTH]": measurement N's passes and times, then its
// histogram, automatic or by the given intervals.
Outcome perf_directive(const Words& w) {
  uint32_t number = 0, start = 0, end = 0, width = 0;
  const bool given = w.size() == 5;
  // Either two words or all five are accepted. Testing given first keeps the two-word form from
  // reading w[2] to w[4], which it does not have.
  if ((w.size() != 2 && !given) || !count_word(w[1], number) ||
      (given && (!count_word(w[2], start) || !count_word(w[3], end) || !count_word(w[4], width))))
    return usage_of(w);
  double shortest = 0, longest = 0, average = 0;
  uint32_t passes = 0;
  int32_t overflow = 0;
  const auto n = static_cast<int32_t>(number);
  // When the times cannot be read the directive ends here, without a histogram.
  if (pfm_read_time(n, &shortest, &longest, &average, &passes, &overflow) != 0) return done();
  char a[32], b[32], c[32];
  time_to_text(a, sizeof a, shortest);
  time_to_text(b, sizeof b, longest);
  time_to_text(c, sizeof c, average);
  say("passes " + std::to_string(passes) + (overflow ? " (overflow)" : "") + ", shortest " + a + ", longest " + b +
      ", average " + c);
  int32_t count = 0;
  double lows[kPerfLines], highs[kPerfLines];
  uint32_t counts[kPerfLines];
  // The first argument is 1 for automatic intervals, where start, end and width are still 0, and 0
  // when the words supplied them. kPerfLines tells the callee how much room the three arrays have.
  if (pfm_get_result_ex(given ? 0 : 1, n, start, end, width, &count, lows, highs, counts, kPerfLines) != 0)
    return done();
  // The second test keeps the indices inside the 64-element arrays even if count comes back
  // larger.
  for (int32_t i = 0; i < count && i < kPerfLines; ++i) {
    char line[80];
    std::snprintf(line, sizeof line, "%.0f..%.0f %u", lows[i], highs[i], counts[i]);
    say(line);
  }
  return done();
}

Outcome autowait_directive(const Words& w) {
  uint32_t clock = 0;
  if (w.size() != 2 || !count_word(w[1], clock)) return usage_of(w);
  say("autowait " + std::to_string(autowait_for_clock(static_cast<int32_t>(clock))));
  return done();
}

}  // namespace dbgrun
