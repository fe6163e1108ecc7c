// The compiler's debug directives (._LANGUAGE, ._FILE, ._LINE, ._CONFIG,
// ._SYMBOL ...): what the front end keeps of them for the back end, which
// writes their records into the debug work files, and for the object
// writer, which names the module's language and source files from them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "common/omf/part_writer.h"

namespace qasm {
namespace fe {
struct FeRun;
}
}

namespace qasm::fe {

struct Expression;
struct DebugRecord;

// Keyword codes the records carry.
enum DebugConfigState : uint8_t { kConfigOpen = 0, kConfigMember = 1, kConfigClose = 2 };
enum DebugConfigKind : uint8_t { kConfigF = 1, kConfigB = 2 };
enum DebugSymbolKind : uint8_t {
  kDbgSymF = 0, kDbgSymV = 1, kDbgSymL = 2, kDbgSymG = 4, kDbgSymM = 5, kDbgSymE = 6,
  kDbgSymP = 7, kDbgSymY = 8,
};
enum DebugStorage : uint8_t {
  kStorageR = 1, kStorageE = 2, kStorageI = 3, kStorageS = 4, kStorageA = 6,
};
constexpr uint8_t kDbgMemberB = 2;   // ._SYMBOL M with a bit field

// What a debug record holds beyond its two bytes and three words.
//   ._SYMBOL:   first the name, second the storage string; codes[0] kind,
//               codes[1] storage or G/M code, codes[2] F's last code;
//               values: M's integers; expr: storage A or kind E
//   ._FUNCTION: first, second, values[0]
//   ._ARRAY:    values[0] the type, then the pairs
//   ._CONFIG S: values[0] F's count, members (R and E in order), closing
struct DebugData {
  std::string first;
  std::string second;
  uint8_t codes[3] = {0, 0, 0};
  std::vector<uint32_t> values;
  Expression* expr = nullptr;
  std::vector<DebugRecord*> members;
  DebugRecord* closing = nullptr;
};

struct DebugFileEntry {
  uint16_t number = 0;
  std::string name;    // at most 255 bytes
};

// Consecutive ._LINE directives for one file.
struct DebugLineRun {
  uint16_t file = 0;
  uint16_t count = 0;
};

struct DebugInfoState {
  bool language_given = false;
  std::string language;        // upper case, at most 255 characters
  uint8_t level = 255;
  uint8_t model = 127;
  std::deque<DebugFileEntry> files;   // stable: statement records point at names
  std::vector<DebugLineRun> runs;
  uint32_t line_total = 0;            // at most 0xFFFF
  int32_t last_line_file = -1;
  std::vector<DebugRecord*> open_configs;   // innermost last
  std::deque<DebugData> data;

  // The final pass's line record, built as the ._LINE records come.
  omf::PartBuffer line_part;
  uint32_t lines_written = 0;
  size_t line_run = 0;          // the run of the last entry written
  uint32_t line_in_run = 0;     // entries of that run written
};

// The handler of the debug directive row (the order of
// debug_directive_words), after the common rules of the invocation.
void debug_directive(FeRun& run, uint32_t row);

// The two iterators of the writers: the ._FILE list and the ._LINE runs,
// in order; null past the last.
const DebugFileEntry* debug_file(const FeRun& run, size_t index);
const DebugLineRun* debug_line_run(const FeRun& run, size_t index);

}  // namespace qasm::fe
