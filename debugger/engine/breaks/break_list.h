// The break list: every break the user, the execution control or a target
// sets, kept in address order and mirrored into the target. The list is
// the engine's truth; the target holds what the list says is in force.
#pragma once

#include <cstdint>

#include "common/i64/i64.h"
#include "targets/iface/records.h"

// Break kinds.
inline constexpr int32_t kBreakCode = 0;         // the user's code breaks
inline constexpr int32_t kBreakGoUntil = 1;      // run-control breaks of the execution control
inline constexpr int32_t kBreakCallReturn = 2;   // the return of a target function call
inline constexpr int32_t kBreakStepReturn = 3;   // the return of a step over
inline constexpr int32_t kBreakKernelHook = 4;   // the real-time kernel's hooks
inline constexpr int32_t kBreakData = 5;         // the user's data breaks
inline constexpr int32_t kBreakGuardArea = 6;    // a guarded-access area (target record only)

// The break record callers exchange with the list, 27 words; its word
// names are the positions the clients know them by.
struct BreakRecord {
  deb_addr address;
  int32_t enabled;
  int32_t hardware;  // an event on emulator 336
  int32_t count;     // on set the pass count (1: the first hit); on read the target's hit-count report
  int32_t count2;
  int32_t count3;
  int32_t access;   // 1 read, 2 write, 4 code
  int32_t compare;  // data breaks: stop only when the value matches
  i64_value value;
  int32_t word13;
  int32_t compare_mode;  // the access size: 0 byte, 1 word, 2 long, 3 any
  i64_value mask;
  int32_t word18;
  int32_t word19;
  int32_t word20;
  int32_t word21;
  int32_t stop;  // 1: the program stays stopped
  const char* command;  // run by the core when the break stops; the list keeps its own copy
  int32_t word24;
  uint32_t end_address;
  int32_t word26;
};

// Bit 0: the target keeps pass and hit counts; bit 1: code breaks may be
// hardware or software.
int32_t brk_kind_flags();

int brk_set(const BreakRecord* record);
int brk_set_data(const BreakRecord* record);
int brk_set_data_ex(const BreakRecord* record);
int brk_set_run_control(const deb_addr* address, int32_t kind);

// 4 (nothing pushed) when the list holds no such break.
int brk_cancel(const BreakRecord* record);
int brk_cancel_data(const BreakRecord* record);
int brk_enable(const BreakRecord* record);
int brk_enable_data(const BreakRecord* record);
int brk_disable(const BreakRecord* record);
int brk_disable_data(const BreakRecord* record);
int brk_cancel_all_kind(int32_t kind);
int brk_cancel_all_data(int32_t* count);
int brk_reset_all();
int brk_reapply_all();

// By index in list order, counts refreshed: 0 found, 4 not.
int brk_get(int32_t index, BreakRecord* out);
int brk_get_data(int32_t index, BreakRecord* out);
int brk_get_by_number(int32_t number, int32_t kind, BreakRecord* out);
int32_t brk_number_of(const BreakRecord* record);
int32_t brk_number_of_data(const BreakRecord* record);
// 1 found, 0 not.
int brk_find_at(const deb_addr* address, BreakRecord* out);
int brk_find_data_at(const deb_addr* address, BreakRecord* out);
int32_t brk_code_count();
int32_t brk_data_count();
int32_t brk_free_code_events();
int32_t brk_free_data_events();
int32_t brk_free_soft();
int32_t brk_soft_count();
int brk_state_at(const deb_addr* address, int32_t* out);
int32_t brk_kind_at(const deb_addr* address);
int brk_data_at(const deb_addr* address);
int brk_any_enabled_at(const deb_addr* address);
int brk_soft_at(const deb_addr* address);
int brk_run_break_address(int32_t kind, deb_addr* out);

// The n-th code (kind 0) or data (kind 5) entry with its number.
struct BreakListing {
  int32_t number;
  int32_t kind;
  BreakRecord record;
};
int brk_entry_at(int32_t index, int32_t kind, BreakListing* out);

// The target's hit count of a break (emulator 336: of its event); 0 when
// the target answered, 4 otherwise.
int brk_hit_count(const DebBreakRecord* record, DebHitCountRecord* out, int32_t kind);

// The changed flag of the code breaks as the margins see them.
int brk_list_changed();
void brk_list_changed_clear();
void brk_live_edit_set(int on);
int brk_live_edit_get();
// Breaks of every kind in the list.
int32_t brk_count_total();
