// The break list's entries and the helpers its operations share.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "debugger/engine/breaks/break_list.h"

struct BreakEntry {
  int32_t number;
  int32_t kind;
  int32_t event_number;
  BreakRecord record;
  std::string command;
};

// The lowest number from 1 that no break of a family holds.
class NumberPool {
 public:
  int32_t take();
  void give(int32_t number);
  void reset();

 private:
  std::set<int32_t> freed_;
  int32_t next_ = 1;
};

struct BreakListState {
  std::vector<BreakEntry> entries;  // by address; a new entry before those of its address
  NumberPool code_numbers;
  NumberPool data_numbers;
  int32_t soft_count = 0;  // software code breaks on emulator 336
  bool changed = false;
  bool live_edit = false;
  // Raised by every insertion and removal: a reader that walks the list by
  // index keeps its place while this stays.
  uint64_t version = 0;
};
BreakListState& break_list_state();

inline constexpr int32_t kModel320 = 320, kModel328 = 328, kModel336 = 336;
inline constexpr uint32_t kErrNoMemory = 264, kErrBreakNotSet = 275, kErrNoEvent = 295, kErrBreakNotFound = 1046;
inline constexpr int32_t kNotListed = 4;
inline constexpr int32_t kActionSet = 0, kActionCancelled = 1, kActionEnabled = 2, kActionDisabled = 3;
inline constexpr int32_t kMonitorCodeBreakLimit = 16;
inline constexpr int32_t kAccessCode = 4;

int32_t model();
bool on_336();
bool is_code_kind(int32_t kind);
bool is_run_control(int32_t kind);
// The run-control kinds of the target: 1-3 on emulator 336, else 1-4.
int32_t last_run_control_kind();

// The entry of a kind at an address, or null.
BreakEntry* find_entry(int32_t kind, uint32_t address);
// Puts the entry in address order; the entry's place.
BreakEntry* insert_entry(BreakEntry entry);
void erase_entry(const BreakEntry* e);
int32_t count_kind(int32_t kind);

// The record a target receives for an entry.
DebBreakRecord target_record(const BreakEntry& e);
// The caller's copy of an entry, its command pointing into the list.
BreakRecord caller_copy(const BreakEntry& e);
void refresh_counts(BreakEntry& e, bool by_address_while_running);
void report(const BreakEntry& e, int32_t action);

// Sends a set or a cancel of a code or data break by its hardware flag and
// the target; the target's answer.
int32_t send_code_set(const BreakEntry& e);
int32_t send_code_cancel(const BreakEntry& e);
int32_t send_data_set(const BreakEntry& e);
int32_t send_data_cancel(const BreakEntry& e);
// A target that keeps one code break an address loses the others at the
// address with a cancel: they are set again, as the list holds them.
void rearm_code_breaks_at(uint32_t address);
