// An error-jump pattern as the settings keep it: one text of its state,
// its syntax and its comment ("SYSTEM,*** %f(%l) %h:,//").
#pragma once

#include <string>
#include <string_view>

struct ManErrJmpEntry {
  std::string state;    // "SYSTEM" built in, "OFF" (any case) switched off
  std::string syntax;   // the pattern
  std::string comment;

  bool operator==(const ManErrJmpEntry&) const = default;
};

// The state before the first ",", the comment after the last ",//" of the
// rest, the syntax between. 0 after message 8213 for a text without ",".
int ManParseErrJumpEntry(std::string_view text, ManErrJmpEntry& entry);
// state "," syntax ",//" comment.
std::string ManFormatErrJumpEntry(const ManErrJmpEntry& entry);
