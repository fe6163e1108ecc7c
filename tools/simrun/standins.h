// Console stand-ins for the debugger's seven callback tables: an error
// stack of eight entries with the debugger's rule for notices, symbol
// texts given on the command line, a scripted answer to the abort poll,
// and a log of the calls of every other slot. The test host and the
// tests hand the same record to the target.
#pragma once

#include <array>
#include <cstdint>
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

struct StandInState {
  std::vector<ErrorEntry> errors;
  std::map<uint32_t, std::string> symbols;  // code address -> symbol text
  long abort_from_poll = 0;                 // the poll of this number and later ones answer 1; 0: never
  long polls = 0;
  std::vector<std::string> log;  // calls of the slots that only log
};

StandInState& stand_ins();

// Empties the error stack, the log and the poll count; symbols and the
// abort script stay.
void clear_stand_in_results();

// The record with the seven tables filled; the spare word and the words
// after it are null.
const DebuggerCallbackTables& callback_record();

// The error stack as "[1, 515 \"text\", 267 {00000123 00000000 00000000}]".
std::string error_stack_text();

// The log as "[port.advance(5), ...]".
std::string log_text();

}  // namespace simrun
