// SET, SHOW, CANCEL, ENABLE and DISABLE SEQUENCE: the level sequencer of
// the base family, the sequence of sequencer events of model 328 and the
// level transitions of model 336, each event a code or data event.
#include <cstring>

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/analysis/event_tables.h"
#include "debugger/engine/analysis/sequencer.h"
#include "debugger/engine/analysis/sequencer_events.h"
#include "debugger/engine/breaks/break_list.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/command/notation.h"
#include "debugger/engine/commands/analysis/analysis_common.h"
#include "debugger/engine/commands/analysis/analysis_handlers.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/helpers/command_helpers.h"
#include "debugger/engine/stop/stop_status.h"
#include "debugger/engine/target/target_settings.h"

namespace anlcmd {
namespace {

// Slots of SET SEQUENCE.
inline constexpr int kSlotKind = 0, kSlotTrace = 1, kSlotEnd = 3, kSlotRead = 4, kSlotWrite = 5, kSlotCpu = 6,
                     kSlotDma = 7, kSlotSize = 8;
// Event numbers run from 1 to 8. The pass count goes up to 256 in the base family and up to 65535
// on model 336.
inline constexpr int32_t kEventMax = 8, kPassMax = 256, kPassMax336 = 65535;
inline constexpr uint32_t kTimeMax = 0xFFFFFF;
// Model 336 has levels 0 to 7, listed as START for 0 and END for 7. A transition may enter level 7
// but not leave it, hence the lower limit for the from level.
inline constexpr int32_t kFromMax336 = 6, kToMax336 = 7, kTransitions336 = 4;
inline constexpr int kTimeRoom = 64;

// The parts in braces may be left out, so the code below finds a keyword value by its key and a
// pass count by testing the kind of the item at its position.
constexpr const uint32_t* kSyntaxEvent = desc<"num num {num; j= num}">();
constexpr const uint32_t* kSyntaxTimer = desc<"num num {j= num}">();
constexpr const uint32_t* kSyntaxLatch = desc<"num num num">();
constexpr const uint32_t* kSyntax328 = desc<"num {num; num; r= num}">();
constexpr const uint32_t* kSyntax336 = desc<"num num maskaddr {num; d= maskdata; !d= maskdata}">();
constexpr const uint32_t* kSyntaxNumber = desc<"num">();
constexpr const uint32_t* kSyntaxLevelEvent = desc<"num {num}">();

int32_t level_count() { return CallWvdi16SeqReadLevelCount(); }

// The event-mode check of model 328: performance mode refused with the
// capability bit, else only the normal mode.
int mode_check_328() {
  if (has_fpga_bit()) {
    int32_t mode = 0;
    if (evt_get_mode(&mode) != 0) return kCmdFailed;
    return mode == 2 ? err_push(kErrEventMode) : 0;
  }
  return evt_require_mode(0) != 0 ? kCmdFailed : 0;
}

// Folds any refusal by evt_require_mode into kCmdFailed, so that callers can return the result as
// it is.
int require_normal_mode() { return evt_require_mode(0) != 0 ? kCmdFailed : 0; }

// Catches the qualifiers that model 336's form of SET SEQUENCE takes but the base family and model
// 328 don't. Both of those call it after parsing, so a syntax error is reported ahead of a wrong
// qualifier.
bool refused_plain_qualifier(const cmd_args* args) {
  const uint16_t kind = qual(args, kSlotKind);
  return kind == kQualRestart || kind == kQualData || qual(args, kSlotCpu) || qual(args, kSlotDma) ||
         qual(args, kSlotSize) == kQualSizeFree;
}

// A number argument given in the text of a SHOW or CANCEL form.
struct TextNumbers {
  Reparsed parsed;
  std::vector<int32_t> numbers;
  // With no text after the command it succeeds and leaves numbers empty, which callers read as "no
  // number given". Otherwise the text is parsed against the caller's syntax, and a parse error is
  // handed back unchanged.
  int read(const cmd_args* args, const uint32_t* syntax) {
    if (!*rest_text(args)) return 0;
    if (int e = parsed.parse(args, syntax); e != 0) return e;
    numbers = numbers_of(parsed.args());
    return 0;
  }
};

// ---- the base family ----

int set_plain(const cmd_args* args) {
  if (int e = require_normal_mode(); e != 0) return e;
  if (qual(args, kSlotEnd)) return err_push(kErrKindOfTarget);
  const uint16_t kind = qual(args, kSlotKind);
  Reparsed parsed;
  if (int e = parsed.parse(args, kind == kQualTimer ? kSyntaxTimer : kind == kQualLatch ? kSyntaxLatch : kSyntaxEvent);
      e != 0)
    return e;
  if (refused_plain_qualifier(args)) return err_push(kErrQualifier);
  const cmd_args* a = parsed.args();
  // Trace stays on unless the disabling qualifier is given.
  const int trace = qual(args, kSlotTrace) == kQualDisableTrace ? 0 : 1;
  const int32_t count = level_count();
  const int32_t first = static_cast<int32_t>(num_of(a->items[0]));
  const uint32_t second = num_of(a->items[1]);
  // A latch is given as latch number, from level, to level. The from level starts at 1, while the
  // to level may be 0, which the listings show as the end. Equal levels are refused because a
  // latch covers a change of level.
  if (kind == kQualLatch) {
    const int32_t to = static_cast<int32_t>(num_of(a->items[2]));
    if (first < 1 || first > kSeqLatchMax) return err_push(kErrLatchNumber);
    const int32_t from = static_cast<int32_t>(second);
    if (from < 1 || from > count || to < 0 || to > count) return err_push(kErrLevelNumber);
    if (from == to) return err_push(kErrJumpLevel);
    return seq_set_latch(first, from, to);
  }
  if (first < 1 || first > count) return err_push(kErrLevelNumber);
  // Without j= the sequence moves to the following level: level 3 goes to 4, and kSeqLevelMax goes
  // to 0, the end.
  int32_t next = first == kSeqLevelMax ? 0 : first + 1;
  if (const cmd_arg* j = keyword_value(a, kKeyJ)) {
    next = static_cast<int32_t>(num_of(j));
    if (next < 0 || next > count) return err_push(kErrLevelNumber);
  }
  if (kind == kQualTimer) {
    // The value is held unsigned, so a huge entry such as FFFFFFFF can't pass as a negative number
    // and fails the upper limit.
    if (second < 1 || second > kTimeMax) return err_push(kErrParameter);
    if (next == first) return err_push(kErrJumpLevel);
    return seq_set_timer(first, second, next, trace);
  }
  if (second < 1 || second > uint32_t(kEventMax)) return err_push(kErrEventNumber);
  int32_t pass = 1;
  // The item after the event may be the j= keyword instead of a pass count, so its kind is tested.
  // Without a number the event has to occur once.
  if (a->count > 2 && a->items[2]->kind == kind_num) {
    pass = static_cast<int32_t>(num_of(a->items[2]));
    if (pass < 1 || pass > kPassMax) return err_push(kErrParameter);
  }
  // A jump to the level itself is refused. The test comes after j= and the default have been
  // merged, so it covers both.
  if (next == first) return err_push(kErrJumpLevel);
  return seq_set_level(first, static_cast<int>(second), pass, next, trace);
}

// The levels and the time mean something only while set is true; for an undefined latch they must
// not be shown or matched.
struct Latch {
  bool set = false;
  uint32_t from = 0, to = 0;
  seq_time time{};
};

// Latches are numbered from 1 but stored from index 0. A result of -1 aborts the whole read, while
// any other nonzero result just marks that latch as not set.
int read_latches(Latch (&latches)[kSeqLatchMax]) {
  for (int i = 0; i < kSeqLatchMax; ++i) {
    const int r = seq_read_latch(i + 1, &latches[i].from, &latches[i].to, &latches[i].time);
    if (r == -1) return kCmdFailed;
    latches[i].set = r == 0;
  }
  return 0;
}

std::string time_text(const seq_time& t) {
  char text[kTimeRoom] = {};
  int overflow = 0;
  seq_fmt_latch_time(&t, &overflow, text, sizeof text);
  return text;
}

// The latch from a level to its next level, 0 when none.
int latch_between(const Latch (&latches)[kSeqLatchMax], uint32_t from, uint32_t to) {
  // The result is a latch number, not an index, which keeps 0 free for "none": a match at index 0
  // gives 1. If two latches cover the same pair of levels, the lower number wins.
  for (int i = 0; i < kSeqLatchMax; ++i)
    if (latches[i].set && latches[i].from == from && latches[i].to == to) return i + 1;
  return 0;
}

// Prints one level with a row for each transition. With current set, the event rows also carry the
// hits counted so far in brackets. The return code 3 from seq_read_level means the level holds
// nothing, which is reported to the user but is not a failure.
int show_level(int32_t level, bool current) {
  int n = 0;
  seq_set_record transitions[kSeqEventMax + 1] = {};
  const int r = seq_read_level(level, &n, transitions);
  if (r == -1) return kCmdFailed;
  if (r == 3) {
    print_not_defined();
    return 0;
  }
  Latch latches[kSeqLatchMax];
  if (read_latches(latches) != 0) return kCmdFailed;
  // Indexed by the event number itself, so entry 0 is not an event and the array needs one entry
  // more than there are events.
  uint32_t hits[kSeqEventMax + 1] = {};
  if (CallWvdi16SeqReadHitCount(level, hits) != 0) return kCmdFailed;
  print(format("level no. = %d", level));
  // The count comes from the read call, so the loop is also held to the size of the array. The
  // heading is printed with the first row, so a level without transitions gets none.
  for (int i = 0; i < n && i <= kSeqEventMax; ++i) {
    const seq_set_record& t = transitions[i];
    if (i == 0) print("event   pass-count           trace-cntl   jmp-level");
    std::string line;
    // A transition of kind 1 is a timer. It has a time in place of the event number and pass
    // count, and no hit count, so the columns after it are padded differently.
    const bool timer = t.kind == 1;
    if (timer) {
      line = "timer   " + time_text(seq_time{0, t.timer});
    } else {
      append(line, "%d      ", t.event);
      append(line, " %-8lu", static_cast<unsigned long>(t.pass_count));
    }
    if (current) {
      if (timer) line += " ";
      else append(line, "[%-8lu]   ", static_cast<unsigned long>(t.event <= kSeqEventMax ? hits[t.event] : 0));
    } else {
      line += timer ? " " : "             ";
    }
    line += t.trace ? "enable      " : "disable     ";
    // Next level 0 is the end of the sequence and is written as a word.
    if (t.next_level == 0) line += " end";
    else append(line, " %d", t.next_level);
    // Marks the row when a latch measures this very change of level, for example a latch 2->3 on
    // the row of level 2 that jumps to 3.
    if (int l = latch_between(latches, static_cast<uint32_t>(level), t.next_level)) {
      if (t.next_level != 0) line += "  ";
      append(line, "       (Latch %d)", l);
    }
    print(line);
  }
  return 0;
}

// Draws the whole sequence as a grid with levels across and events down, then the latch times. All
// levels are read into the table first because the output goes row by row while the target is read
// level by level.
int show_whole() {
  int32_t status = 0;
  const int r = seq_read_status(&status);
  // Code 4 means no sequence is defined and -1 is a failed read. Any other nonzero code ends the
  // command quietly.
  if (r == 4) {
    print_not_defined();
    return 0;
  }
  if (r == -1) return kCmdFailed;
  if (r != 0) return 0;
  print(std::string("Sequencer is ") + (status ? "enable" : "disable"));
  // The count from the target is limited to the width of the table below, which is indexed by
  // level from 1.
  const int32_t count = std::min<int32_t>(level_count(), kSeqLevelMax);
  // next[row][level]: the next level + 1 of the row's transition, 0 none.
  int next[kSeqEventMax + 1][kSeqLevelMax + 1] = {};
  // The stored value is one higher than the next level, so that a jump to the end, level 0,
  // differs from an empty cell. Event 2 in level 1 jumping to 3 gives next[1][1] = 4, printed as
  // "|2|->3"; a jump to the end gives 1.
  for (int32_t level = 1; level <= count; ++level) {
    int n = 0;
    seq_set_record transitions[kSeqEventMax + 1] = {};
    if (seq_read_level(level, &n, transitions) == -1) return kCmdFailed;
    for (int i = 0; i < n && i <= kSeqEventMax; ++i) {
      const seq_set_record& t = transitions[i];
      // Events 1 and up take rows 0 and up, and the last row is kept for the timer. The range test
      // drops an event number of 0 or one beyond the table.
      const int row = t.kind == 1 ? kSeqEventMax : static_cast<int>(t.event) - 1;
      if (row >= 0 && row <= kSeqEventMax) next[row][level] = static_cast<int>(t.next_level) + 1;
    }
  }
  Latch latches[kSeqLatchMax];
  if (read_latches(latches) != 0) return kCmdFailed;
  print("   level1   level2   level3   level4   level5   level6   level7   level8");
  // The last row is the timer's and is labelled T in place of a number.
  for (int row = 0; row <= kSeqEventMax; ++row) {
    std::string line = row == kSeqEventMax ? "T  " : format("%d  ", row + 1);
    for (int32_t level = 1; level <= count; ++level) {
      if (!next[row][level]) {
        line += "| |      ";
        continue;
      }
      // Takes off the 1 added when the table was filled, giving back the real level.
      const int to = next[row][level] - 1;
      line += row == kSeqEventMax ? "|T|" : format("|%d|", row + 1);
      // A # in the arrow shows that a latch times this jump, a - that none does.
      line += latch_between(latches, static_cast<uint32_t>(level), static_cast<uint32_t>(to)) ? "#" : "-";
      line += to == 0 ? ">end " : format(">%d   ", to);
    }
    print(line);
  }
  std::string line;
  // All latches are collected in one line, and an unset one still takes up its column.
  for (int i = 0; i < kSeqLatchMax; ++i) {
    if (!latches[i].set) {
      append(line, " Latch %d( -> ) =                   ", i + 1);
      continue;
    }
    append(line, " Latch %d(%u->%u) = ", i + 1, latches[i].from, latches[i].to);
    line += time_text(latches[i].time);
  }
  print(line);
  return 0;
}

int show_latches() {
  Latch latches[kSeqLatchMax];
  if (read_latches(latches) != 0) return kCmdFailed;
  for (int i = 0; i < kSeqLatchMax; ++i) {
    if (!latches[i].set) {
      print(format(" Latch %d( -> )      = ", i + 1));
      continue;
    }
    print(format(" Latch %d(%u->%u)      = ", i + 1, latches[i].from, latches[i].to) + time_text(latches[i].time));
  }
  // The difference needs both times, so it is left out when either latch is unset. seq_time_diff
  // works on copies and leaves its result in the first one.
  if (latches[0].set && latches[1].set) {
    seq_time a = latches[0].time, b = latches[1].time;
    seq_time_diff(&a, &b);
    print("|Latch 1 - Latch 2| = " + time_text(a));
  }
  return 0;
}

// CURRENT shows the level the sequencer stands at, LATCH the latch times, a number that level, and
// no number the whole grid.
int show_plain(const cmd_args* args) {
  if (int e = require_normal_mode(); e != 0) return e;
  const uint16_t kind = qual(args, 0);
  if (kind == kQualCurrent) {
    int level = 0;
    if (stop_get_level(&level) != 0) return kCmdFailed;
    // Levels are numbered from 1 in the listing, so a status of 0 is shown as the first level.
    if (level == 0) level = 1;
    // While the program runs just the level number is printed; its transitions and hit counts are
    // read once it has stopped.
    if (running()) {
      print(format("level no. = %d", level));
      return 0;
    }
    return show_level(level, true);
  }
  if (kind == kQualLatch) return show_latches();
  TextNumbers given;
  if (int e = given.read(args, kSyntaxNumber); e != 0) return e;
  if (given.numbers.empty()) return show_whole();
  const int32_t level = given.numbers[0];
  if (level < 1 || level > level_count()) return err_push(kErrLevelNumber);
  return show_level(level, false);
}

// Without a kind qualifier, or with EVENT, a level and an optional event number are taken. The
// other forms take a single number, and only ALL may do without it.
int cancel_plain(const cmd_args* args) {
  if (int e = require_normal_mode(); e != 0) return e;
  const uint16_t kind = qual(args, 0);
  TextNumbers given;
  if (int e = given.read(args, kind == kQualEvent || kind == 0 ? kSyntaxLevelEvent : kSyntaxNumber); e != 0) return e;
  const std::vector<int32_t>& n = given.numbers;
  const int32_t count = level_count();
  // Treats -1 alone as a failure. Other nonzero codes count as success here; where such a code
  // matters to the user, the branch below tests it itself.
  auto failed = [](int r) { return r == -1 ? kCmdFailed : 0; };
  if (kind == kQualAll) {
    // ALL without a number clears every level and then every latch, with 0 standing for all of
    // them in both calls. With a number it clears that level and leaves the latches.
    if (n.empty()) {
      if (seq_cancel_levels(0) == -1) return kCmdFailed;
      return failed(seq_cancel_latch(0));
    }
    if (n[0] < 1 || n[0] > count) return err_push(kErrLevelNumber);
    return failed(seq_cancel_levels(n[0]));
  }
  if (n.empty()) return err_push(kErrTooFew);
  if (kind == kQualLatch) {
    if (n[0] < 1 || n[0] > kSeqLatchMax) return err_push(kErrLatchNumber);
    const int r = seq_cancel_latch(n[0]);
    if (r == -1) return kCmdFailed;
    // Once -1 is ruled out, a nonzero code is reported as a wrong latch number.
    return r != 0 ? err_push(kErrLatchNumber) : 0;
  }
  if (n[0] < 1 || n[0] > count) return err_push(kErrLevelNumber);
  if (kind == kQualTimer) return failed(seq_cancel_all(n[0]));
  // 0 stands for "no event given". The size is tested again below so that a 0 typed by the user is
  // refused instead of being taken for a missing event.
  const int32_t event = n.size() > 1 ? n[1] : 0;
  if (n.size() > 1 && (event < 1 || event > kEventMax)) return err_push(kErrEventNumber);
  const int r = seq_cancel_level(n[0], event);
  if (r == -1) return kCmdFailed;
  // A nonzero code is an error when a particular event was named. Without one it is ignored, so
  // cancelling a level as a whole then succeeds.
  if (r != 0) return event ? err_push(kErrEventNumber) : 0;
  return 0;
}

// ---- model 328 ----

int set_328(const cmd_args* args) {
  int action = 0;
  if (has_fpga_bit()) {
    int32_t mode = 0;
    if (evt_get_mode(&mode) != 0) return kCmdFailed;
    const uint16_t end = qual(args, kSlotEnd);
    // The action numbers depend on the event mode. In mode 0, 1 means trace end. In mode 1, 1
    // means multi trace and 2 means trace end. In both, 0 means break. show_328 decodes them the
    // same way, so the two must change together.
    if (mode == 0) {
      if (end == kQualMultiTrace) return err_push(kErrQualifier);
      action = end == kQualEndTrace ? 1 : 0;
    } else if (mode == 1) {
      action = end == kQualEndTrace ? 2 : end == kQualMultiTrace ? 1 : 0;
    } else {
      return err_push(kErrEventMode);
    }
  } else {
    // Without the capability bit there is no action to choose, so any qualifier is refused.
    if (require_normal_mode() != 0) return kCmdFailed;
    if (!no_quals(args)) return err_push(kErrQualifier);
  }
  Reparsed parsed;
  if (int e = parsed.parse(args, kSyntax328); e != 0) return e;
  if (refused_plain_qualifier(args)) return err_push(kErrQualifier);
  const cmd_args* a = parsed.args();
  int levels[kSeqLevelsMax] = {};
  int n = 0, restart = 0;
  // Walks the items by kind because the optional ones may be missing. For "1 3 r= 5", levels
  // becomes 1, 3 and restart 5.
  for (uint16_t i = 0; i < a->count; ++i) {
    const cmd_arg* item = a->items[i];
    // The number after the key is consumed here by ++i; otherwise the next round would take it for
    // a further level.
    if (item->kind == kKeyR && i + 1 < a->count && a->items[i + 1]->kind == kind_num) {
      restart = static_cast<int>(num_of(a->items[++i]));
      if (restart < 1 || restart > kEventMax) return err_push(kErrEventNumber);
      continue;
    }
    if (item->kind != kind_num) continue;
    const int e = static_cast<int>(num_of(item));
    if (e < 1 || e > kEventMax) return err_push(kErrEventNumber);
    levels[n++] = e;
  }
  // The action is attached only once the sequence is known to be whole.
  if (has_fpga_bit()) {
    seq_trace_action_set(action);
    seq_trace_pending_set(1);
  }
  const int count = seqevt_count();
  if (count > 0) {
    std::vector<seqevt_record> all(static_cast<size_t>(count));
    if (seqevt_list(count, all.data()) != 0) return kCmdFailed;
    // Every listed sequencer event is disabled in the event table before the new order is
    // programmed. The key holds just the address and goes in as the first or second argument
    // depending on whether the event is a code or a data one.
    for (const seqevt_record& r : all) {
      evt_record key{};
      key.addr_valid = 1;
      key.address = r.address;
      const bool code = r.part == kPartCode;
      if (evtab_disable_rec(kSlotSequencer, code ? &key : nullptr, code ? nullptr : &key) != 0) return kCmdFailed;
    }
  }
  // The levels are passed in the order typed, with n saying how many count. A restart of 0 means
  // none was given, since event numbers start at 1.
  return seqlvl_program(n, levels, restart, 1);
}

// Takes neither qualifiers nor text. It prints the event address of each level and of the restart
// event, with dashes for a place that is not in use.
int show_328(const cmd_args* args) {
  if (int e = mode_check_328(); e != 0) return e;
  if (!no_quals(args)) return err_push(kErrQualifier);
  if (*rest_text(args)) return err_push(kErrSyntax);
  print("level1 -> level2 -> level3 -> end  restart");
  std::string line;
  seqevt_record r{};
  int enabled = 0;
  // A failed read here is the normal sign of an unused level, so it gives dashes and the listing
  // goes on.
  for (int i = 1; i <= kSeqLevelsMax; ++i) {
    if (seqlvl_read(i, &r, &enabled) == 0) append(line, "%06lX    ", static_cast<unsigned long>(r.address.address & 0xFFFFFF));
    else line += "------    ";
  }
  // Index 0 holds the restart event; the levels start at 1.
  if (seqlvl_read(0, &r, &enabled) == 0) append(line, "     %06lX ", static_cast<unsigned long>(r.address.address & 0xFFFFFF));
  else line += "     ------ ";
  print(line);
  // The action is read from the record of level 1, so nothing is said about it while no first
  // level exists.
  if (has_fpga_bit() && seqlvl_read(1, &r, &enabled) == 0) {
    int32_t mode = 0;
    if (evt_get_mode(&mode) != 0) return kCmdFailed;
    const char* text = "Sequence Trigger Hit: Break";
    // Break is the default text and is replaced when the action number means something else in the
    // present mode. The number 1 is trace end in mode 0 but multi trace in mode 1.
    if (mode == 0) {
      if (r.trace_action == 1) text = "Sequence Trigger Hit: Trace End";
    } else if (r.trace_action == 1) {
      text = "Sequence Trigger Hit: Multi Trace Trigger";
    } else if (r.trace_action == 2) {
      text = "Sequence Trigger Hit: Trace End";
    }
    print(text);
  }
  return 0;
}

// ---- model 336 ----

struct Transition {
  bool data;
  int32_t number;  // the event's own number
};

// Transition n of the listing: 1 to 4 code events, 5 to 8 data events.
bool transition_of(int32_t n, Transition* t) {
  // The user sees one numbering over both kinds. Number 3 is code event 3 and number 7 is data
  // event 3; anything outside 1 to 8 is refused and leaves *t alone.
  if (n < 1 || n > 2 * kTransitions336) return false;
  *t = {n > kTransitions336, n > kTransitions336 ? n - kTransitions336 : n};
  return true;
}

// The event of a transition when it is one in use.
bool read_transition(const Transition& t, evt_record* out) {
  // The record is copied byte for byte from EventRecord to evt_record, so the layouts of the two
  // must agree. False comes back both for an unreadable event and for one that doesn't belong to
  // the sequencer, which keeps ordinary events out of SHOW, CANCEL and the switches.
  EventRecord e{};
  if ((t.data ? evt_get_data(t.number, &e) : evt_get(t.number, &e)) != 0) return false;
  std::memcpy(static_cast<void*>(out), &e, sizeof e);
  return out->seq_flag == 1;
}

// Builds one event record for a transition, a code event by default and a data event with the DATA
// qualifier, and stores it under a free event number. RESTART is handled first because it needs no
// arguments.
int set_336(const cmd_args* args) {
  const uint16_t kind = qual(args, kSlotKind);
  if (kind == kQualRestart) return seq_restart();
  if (!*rest_text(args)) return err_push(kErrTooFew);
  if (kind == kQualEvent || kind == kQualTimer || kind == kQualLatch || qual(args, kSlotEnd))
    return err_push(kErrQualifier);
  const bool data = kind == kQualData;
  // Access, bus and size describe a data access, so they are refused for a code event.
  if (!data && (qual(args, kSlotRead) || qual(args, kSlotWrite) || qual(args, kSlotCpu) || qual(args, kSlotDma) ||
                qual(args, kSlotSize)))
    return err_push(kErrQualifier);
  Reparsed parsed;
  if (int e = parsed.parse(args, kSyntax336); e != 0) return e;
  const cmd_args* a = parsed.args();
  bool negated = false;
  const cmd_arg* cond = keyword_value(a, kKeyD);
  // !d= is looked up only when d= is missing. It asks for the event when the data does not match.
  if (!cond && (cond = keyword_value(a, kKeyNotD))) negated = true;
  if (!data && cond) return err_push(kErrParameter);
  evt_record r{};
  r.seq_flag = 1;
  r.enable = 1;
  const uint32_t from = num_of(a->items[0]), to = num_of(a->items[1]);
  if (from > uint32_t(kFromMax336) || to > uint32_t(kToMax336)) return err_push(kErrParameter);
  r.from_level = static_cast<int32_t>(from);
  r.to_level = static_cast<int32_t>(to);
  // The third item is a masked address by the syntax above, which is what makes this cast valid.
  const auto* m = reinterpret_cast<const cmd_mask_addr*>(*a->items[2]->cell);
  r.address = m->address;
  // Without a mask all address bits are compared.
  r.addr_mask = m->has_mask ? m->mask : kAllOnes;
  r.pass_count = 1;
  // The pass count is optional, and the item at this place may be the data condition instead.
  if (a->count > 3 && a->items[3]->kind == kind_num) {
    const uint32_t pass = num_of(a->items[3]);
    if (pass < 1 || pass > uint32_t(kPassMax336)) return err_push(kErrParameter);
    r.pass_count = static_cast<int32_t>(pass);
  }
  // Size 3 is "free" and detect 1 is the CPU. These values stay for a code event and are the
  // defaults of a data event.
  r.size = 3;
  r.detect = 1;
  if (data) {
    // Bit 0 is read and bit 1 is write. Both qualifiers give 3, and giving neither also means 3,
    // read or write.
    r.access = (qual(args, kSlotRead) ? 1 : 0) | (qual(args, kSlotWrite) ? 2 : 0);
    if (r.access == 0) r.access = 3;
    // Bit 0 is the CPU and bit 1 DMA. Unlike access, giving neither keeps the CPU default and does
    // not widen to both.
    const int detect = (qual(args, kSlotCpu) ? 1 : 0) | (qual(args, kSlotDma) ? 2 : 0);
    if (detect) r.detect = detect;
    const uint16_t size = qual(args, kSlotSize);
    if (size == kQualWordUnit) {
      // On the new chip a word event needs an even address, so 1001h is refused and 1000h
      // accepted.
      if (eva_chip_is_new() && (m->address.address & 1)) return err_push(kErrOddWord);
      r.size = 1;
    } else if (size == kQualByteUnit) {
      r.size = 0;
    }
    if (cond) {
      const auto* v = reinterpret_cast<const cmd_mask_data*>(*cond->cell);
      r.data_valid = 1;
      r.data = v->value.value;
      // Without a mask the low 16 data bits are compared.
      r.data_mask = v->has_mask ? v->mask : i64_value{0, 0xFFFFu, 0};
      r.negate = negated;
    }
  }
  // With a trace qualifier the transition starts or stops the trace and seq_end stays 0. Without
  // one, a transition into level 7 is marked as the end of the sequence.
  const uint16_t trace = qual(args, kSlotTrace);
  if (trace) {
    r.trig_valid = 1;
    r.trig_stop = trace == kQualDisableTrace ? 1 : 0;
  } else {
    r.seq_end = to == uint32_t(kToMax336) ? 1 : 0;
  }
  // The room is tested before a number is looked for. Zero is not a valid event number, so it
  // stands both for a full table and for a search that found nothing, and both give the same
  // error.
  const int32_t free = data ? evt_data_max() - evt_data_count() : evt_code_max() - evt_code_count();
  const int32_t number = free > 0 ? (data ? evt_scan_data() : evt_scan_code()) : 0;
  if (number == 0) return err_push(kErrSetCount);
  r.number = number;
  EventRecord e{};
  std::memcpy(static_cast<void*>(&e), &r, sizeof e);
  if (int x = data ? evt_set_data(&e) : evt_set(&e); x != 0) return x;
  // The sequencer is told of the change only after the event has been stored; a refused event
  // returns above.
  seq_set_change_state(2);
  return 0;
}

// A count that can't be read is shown as 0. The break kind has to go along because code and data
// events use the same numbers.
uint32_t hit_count(const Transition& t) {
  DebBreakRecord b{};
  b.number = static_cast<uint16_t>(t.number);
  DebHitCountRecord h{};
  return brk_hit_count(&b, &h, t.data ? kBreakData : kBreakCode) == 0 ? h.hit_count : 0;
}

// Builds one row under kHeading336. The pieces have fixed widths that must fit the heading, and
// fields without a valid value are filled with dashes of the same width.
std::string transition_line(const Transition& t, const evt_record& r) {
  std::string line;
  // Turns the event's own number back into the listing number, so data event 2 is shown as 6, the
  // number CANCEL and ENABLE expect.
  append(line, "%-4d ", t.data ? t.number + kTransitions336 : t.number);
  line += r.enable ? "enable  " : "disable ";
  line += r.from_level == 0 ? std::string("START->") : format("    %d->", r.from_level);
  line += r.to_level == 0 ? std::string("START  ") : r.to_level == 7 ? std::string("END    ") : format("%d      ", r.to_level);
  append(line, "%06lX   ", static_cast<unsigned long>(r.address.address & 0xFFFFFF));
  append(line, "%06lX   ", static_cast<unsigned long>(r.addr_mask & 0xFFFFFF));
  if (r.data_valid) {
    // A negated condition has a ! where the plain one has a space, so the columns stay in line.
    append(line, r.negate ? "!%04X  " : " %04X  ", r.data.low & 0xFFFF);
    append(line, "%04X  ", r.data_mask.low & 0xFFFF);
  } else {
    line += " ----  ----  ";
  }
  line += r.size == 0 ? "  byte  " : r.size == 1 ? "  word  " : r.size == 3 ? "  free  " : "  ----  ";
  line += (r.access & 3) == 3 ? "read/write  " : r.access & 1 ? "read        " : r.access & 2 ? "write       " : "----        ";
  line += (r.detect & 3) == 3 ? "CPU/DMA  " : r.detect & 1 ? "CPU      " : r.detect & 2 ? "DMA      " : "----     ";
  append(line, "%5lu(%5lu)  ", static_cast<unsigned long>(r.pass_count), static_cast<unsigned long>(hit_count(t)));
  line += r.trig_valid ? (r.trig_stop ? "stop   " : "start  ") : "----   ";
  // The current line length is passed along as the column where the symbol starts.
  line += symbol_text(r.address.address, line.size());
  return line;
}

inline constexpr const char* kHeading336 =
    "no.  en/dis   from->to     address  a-mask   data   d-mask  size  access      detect   pass-count    trace  symbol";

// Every transition in use, code events first, then data events.
template <class F>
void each_transition(F f) {
  // Goes by event number and reads each event afresh, so the callback may cancel or rewrite the
  // event it is given without upsetting the walk.
  for (int pass = 0; pass < 2; ++pass) {
    const bool data = pass == 1;
    const int32_t max = data ? evt_data_max() : evt_code_max();
    for (int32_t n = 1; n <= max; ++n) {
      const Transition t{data, n};
      evt_record r{};
      if (read_transition(t, &r)) f(t, r);
    }
  }
}

// LEVEL prints the sequencer's present level. Otherwise one transition or all of them are listed,
// and "not found" is printed when nothing matched.
int show_336(const cmd_args* args) {
  const uint16_t kind = qual(args, 0);
  if (kind == kQualCurrent || kind == kQualLatch) return err_push(kErrQualifier);
  if (kind == kQualLevel) {
    // The target's own status, not the last stop's: a restart of the
    // sequencer or a level passed since the stop shows at once.
    stop_status st{};
    if (stop_read_status(&st) != 0) return kCmdFailed;
    const int level = st.word[kStopLevel];
    if (level == 0) print("sequence level : START");
    else if (level == 7) print("sequence level : END");
    else print(format("sequence level : %d", level));
    return 0;
  }
  TextNumbers given;
  if (int e = given.read(args, kSyntaxNumber); e != 0) return e;
  bool shown = false;
  // One flag for code and one for data, so each group gets its heading before its first row and an
  // empty group gets none.
  bool heading_for[2] = {};
  auto show = [&](const Transition& t, const evt_record& r) {
    if (!heading_for[t.data]) print(kHeading336);
    heading_for[t.data] = true;
    print(transition_line(t, r));
    shown = true;
  };
  Transition t{};
  evt_record r{};
  // ALL wins over a number. A number out of range or not in use shows nothing and ends in the "not
  // found" message, not in an error.
  if (!given.numbers.empty() && kind != kQualAll) {
    if (transition_of(given.numbers[0], &t) && read_transition(t, &r)) show(t, r);
  } else {
    each_transition(show);
  }
  if (!shown) print_not_found();
  return 0;
}

// No number, or ALL, cancels every transition in use. Events outside the sequencer are skipped by
// read_transition and stay as they are.
int cancel_336(const cmd_args* args) {
  const uint16_t kind = qual(args, 0);
  if (kind == kQualEvent || kind == kQualLatch) return err_push(kErrQualifier);
  TextNumbers given;
  if (int e = given.read(args, kSyntaxNumber); e != 0) return e;
  if (given.numbers.empty() || kind == kQualAll) {
    each_transition([](const Transition& t, const evt_record&) {
      int32_t n = t.number;
      if (t.data) evt_cancel_data(1, &n);
      else evt_cancel(1, &n);
    });
    return 0;
  }
  Transition t{};
  evt_record r{};
  if (!transition_of(given.numbers[0], &t) || !read_transition(t, &r)) return err_push(kErrParameter);
  // The cancel calls take a count and a pointer to the numbers, so a single number is passed
  // through a local variable.
  int32_t n = t.number;
  return t.data ? evt_cancel_data(1, &n) : evt_cancel(1, &n);
}

// An event is switched by writing its record back with a new enable value; address, levels and
// conditions stay as read.
int switch_336(const cmd_args* args, int on) {
  const std::vector<int32_t> numbers = numbers_of(args);
  // The record is taken by value so that the change of enable stays in this copy. The event keeps
  // its number and is written over itself.
  auto set_again = [on](const Transition& t, evt_record r) {
    r.enable = on;
    EventRecord e{};
    std::memcpy(static_cast<void*>(&e), &r, sizeof e);
    return t.data ? evt_set_data(&e) : evt_set(&e);
  };
  if (numbers.empty() || qual(args, 0) == kQualAll) {
    each_transition([&](const Transition& t, const evt_record& r) { set_again(t, r); });
    return 0;
  }
  Transition t{};
  evt_record r{};
  // A number that is out of range or not a transition in use is an error here, as in CANCEL.
  if (!transition_of(numbers[0], &t) || !read_transition(t, &r)) return err_push(kErrParameter);
  set_again(t, r);
  return 0;
}

// Shared by ENABLE and DISABLE. Model 336 switches single transitions, so it is dealt with before
// the test that refuses numbers; the other models switch the sequence as a whole.
int switch_sequence(const cmd_args* args, int on) {
  const int32_t m = model();
  if (m == kModel320) return err_push(kErrCommandName);
  if (m == kModel336) return switch_336(args, on);
  if (!numbers_of(args).empty()) return err_push(kErrParameter);
  if (m == kModel328) {
    if (int e = mode_check_328(); e != 0) return e;
    // seqlvl_enable is given -1 for off, not 0, so on can't be passed through directly as it is to
    // seq_set_status.
    return seqlvl_enable(on ? 1 : -1);
  }
  if (int e = require_normal_mode(); e != 0) return e;
  return seq_set_status(on);
}

}  // namespace

// Model 320 has no sequencer command and refuses the name itself. Models 328 and 336 have their
// own forms, and any other model takes the base family's.
int set_sequence(const cmd_args* args) {
  switch (model()) {
    case kModel320: return err_push(kErrCommandName);
    case kModel328: return set_328(args);
    case kModel336: return set_336(args);
    default: return set_plain(args);
  }
}

int show_sequence(const cmd_args* args) {
  switch (model()) {
    case kModel320: return err_push(kErrCommandName);
    case kModel328: return show_328(args);
    case kModel336: return show_336(args);
    default: return show_plain(args);
  }
}

int cancel_sequence(const cmd_args* args) {
  switch (model()) {
    case kModel320: return err_push(kErrCommandName);
    case kModel336: return cancel_336(args);
    case kModel328: {
      if (int e = mode_check_328(); e != 0) return e;
      // The whole sequence is cleared at once on this model, so a number is refused, as is any
      // qualifier other than ALL.
      if (*rest_text(args) || (!no_quals(args) && qual(args, 0) != kQualAll)) return err_push(kErrSyntax);
      return seqlvl_clear() != 0 ? kCmdFailed : 0;
    }
    default: return cancel_plain(args);
  }
}

int enable_sequence(const cmd_args* args) { return switch_sequence(args, 1); }
int disable_sequence(const cmd_args* args) { return switch_sequence(args, 0); }

}  // namespace anlcmd
