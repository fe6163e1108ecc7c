// The source listing's walk state: the expansion state, the pending
// status letter and the source streams reopened to print the text.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace qasm::fe {
struct StatementRecord;
}

namespace qasm::lst {

struct SourceStream {
  std::FILE* file = nullptr;
  int number = -1;   // the file number it reads
};

// Include depths run from 0 (the source) to 8.
constexpr int kStreamDepths = 9;

struct SourceState {
  int expansion = 0;             // 0 none, 1 a collapsed call is pending, 2 it must print first
  int x_mode = 1;                // the expansion mode of the current record (0, 1, 2)
  bool heading_written = false;  // a page heading was written since the statement began
  bool first_page = true;
  uint32_t statement_lines = 0;  // source lines of the current statement
  char pending_status = 0;
  int current_file = -1;
  std::vector<SourceStream> streams;   // by include depth
  int stream_index = -1;               // the deepest open stream, -1 before the first file

  // The collapsed call: its record, line count, statement position and line.
  const fe::StatementRecord* call = nullptr;
  uint32_t call_lines = 0;
  uint32_t call_position = 0;
  uint32_t call_line = 0;
  // Whether the current record is listed, as far as the listing controls
  // decide before its object part is formatted.
  bool listed = true;
  // The statement position whose lines were printed last (positions start
  // at 1, so 0 is none).
  uint32_t printed_position = 0;

  // The two expansion work files, opened when first needed.
  std::FILE* macro_file = nullptr;
  std::FILE* struct_file = nullptr;

  // One line is read at a time into this buffer: 4095 characters, " .."
  // and the terminating zero.
  std::vector<char> read_buffer;

  // The two characters of the file's name shown by option lfnx, for the
  // file number they were taken from.
  int short_name_file = -1;
  std::array<char, 3> short_name{};
};

}  // namespace qasm::lst
