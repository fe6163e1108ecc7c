// The statement reader: the label and operation fields of each statement,
// the preprocessor's marker lines, and the records of label-only, empty
// and broken statements.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "toolchain/asm/fe/token.h"

namespace qasm {
namespace fe {
struct FeRun;
}
}

namespace qasm::fe {

enum HeadResult : int {
  kHeadOperation = 0,
  kHeadLabelOnly = 1,      // or an empty statement
  kHeadMarker = 2,
  kHeadEndOfSource = 3,
  kHeadLabelError = 4,     // error in the label field or after it
  kHeadOperationError = 5,
};

struct StatementRecord;

struct PendingLineSetting {
  uint16_t line = 0;
  std::string name;
  StatementRecord* record = nullptr;   // the line-reset record it came from
};

struct StatementReader {
  Token label;
  Token operation;
  std::optional<PendingLineSetting> pending_line;
  bool stopped = false;   // too many files: the pass ends at the next statement
  // Diagnostics of the preprocessor counted from its markers.
  int32_t pp_errors_seen = 0;
  int32_t pp_warnings_seen = 0;
};

void statement_reader_init(FeRun& run);
void statement_reader_release(FeRun& run);

HeadResult read_statement_head(FeRun& run);
void handle_marker_line(FeRun& run);
void handle_label_only(FeRun& run);
void handle_head_error(FeRun& run, HeadResult result);
// Defines the statement's label as an address label and makes its label
// record (error 525 and a dropped statement when the name exists); with
// `then_new_record` the statement goes on in a record of its own.
void define_statement_label(FeRun& run, bool then_new_record);

// A token's text for a message: 256 characters or more are cut to 253 and "..".
std::string message_text(std::string_view text);

}  // namespace qasm::fe
