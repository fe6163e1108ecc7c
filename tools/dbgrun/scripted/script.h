// The script of the scripted emulator: a text file named by the
// environment variable M513_SCRIPTED_EMULATOR, one record a line.
//
//   # a comment
//   NAME RESULT [ARG=W,W,...]... [push=ERROR]
//   log PREFIX...
//
// A record is the answer of one call of the export NAME: its result, the
// values written into its pointer argument ARG (counted from 0) in the
// units of the argument's record type, and an error pushed on the
// debugger's stack. The records of one name answer its calls in turn; the
// last one answers every further call. An export without a record answers
// 0 and writes nothing, but for the few a working target answers
// otherwise (Wvdi16EnvReadUserVolt: the user's supply is on). With "log"
// lines only the calls whose names begin with one of the prefixes are
// logged. The result of a record of
// WvdiDllGetDebInformation is the kind of target the module reports (0,
// an emulator, without one).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace scripted {

struct Record {
  int64_t result = 0;
  std::map<int, std::vector<int64_t>> writes;
  uint32_t push = 0;
};

struct Script {
  std::map<std::string, std::vector<Record>, std::less<>> records;
  std::map<std::string, size_t, std::less<>> next;  // the next record of each name
  std::vector<std::string> log_prefixes;
  std::string fault;  // why the script could not be read
};

// Reads the script M513_SCRIPTED_EMULATOR names once; later calls give
// the same until the variable names another.
Script& script();
// The record for the next call of name, or null.
const Record* next_record(std::string_view name);
// Reads a script text; a line it cannot read is named in the fault.
void parse_script(const std::string& text, Script& out);

}  // namespace scripted
