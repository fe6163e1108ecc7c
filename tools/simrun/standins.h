// Console stand-ins for the debugger's seven callback tables: an error
// stack of eight entries with the debugger's rule for notices, symbol
// texts given on the command line, a scripted answer to the abort poll,
// scripted interrupt requests of the port simulation, and a log of the
// calls of every other slot. The test host and the
// tests hand the same record to the target.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "targets/iface/records.h"

namespace simrun {

inline constexpr size_t kErrorStackDepth = 8;

struct ErrorEntry {
  uint32_t number;
  std::string text;
  std::optional<std::array<uint32_t, 3>> value;
};

// An interrupt request of the port simulation: due once the cycles it
// has accumulated reach its period.
struct PortRequest {
  int32_t number = 0;
  uint32_t period = 0;
  uint64_t accumulated = 0;
  bool periodic = true;
  bool active = true;
};

struct StandInState {
  std::vector<ErrorEntry> errors;
  std::map<uint32_t, std::string> symbols;  // code address -> symbol text
  long abort_from_poll = 0;                 // the poll of this number and later ones answer 1; 0: never
  long polls = 0;
  std::vector<std::string> log;  // calls of the slots that only log
  std::vector<PortRequest> requests;  // in the order scripted
  int32_t port_mode = 0;              // the simulation's mode word
  bool log_port = true;               // off while a run loop steps the target
  // With an emulator or monitor target bound: the debugger's register
  // reads by identifier answered from the target's registers, and the
  // run-control breaks the target asks for set in it; the temporary ones
  // (kind 3) are kept to be cancelled after the stop.
  std::function<int32_t(int32_t, uint32_t*)> read_register;
  std::function<int32_t(const DebBreakRecord*, int32_t)> set_code_break;
  std::vector<DebBreakRecord> temporary_breaks;
};

StandInState& stand_ins();

// Makes the callbacks work on another state from now on (null: the
// host's own). A host that drives two targets selects each one's state
// before it calls that target, so that neither sees the other's errors,
// symbols or requests.
void select_stand_ins(StandInState* s);

// Empties the error stack, the log and the poll count; symbols, the
// abort script and the scripted requests stay.
void clear_stand_in_results();

// The record with the seven tables filled; the spare word and the words
// after it are null.
const DebuggerCallbackTables& callback_record();

// The error stack as "[1, 515 \"text\", 267 {00000123 00000000 00000000}]".
std::string error_stack_text();

// The log as "[port.advance(5), ...]".
std::string log_text();

}  // namespace simrun
