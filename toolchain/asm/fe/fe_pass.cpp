// The front-end pass. Until instructions and directives are dispatched,
// a statement with an operation word keeps its label and is recorded as a
// listing line; everything the statement reader does already takes effect.
#include "toolchain/asm/fe/fe_pass.h"

#include <array>
#include <string_view>

#include "toolchain/asm/driver.h"
#include "toolchain/asm/fe/front_end.h"
#include "toolchain/asm/fe/list_controls.h"
#include "toolchain/asm/run_state.h"

namespace qasm::fe {
namespace {

struct ReservedWord {
  std::string_view name;
  uint32_t kind;
};

inline constexpr std::array<ReservedWord, 6> kOperatorWords = {{
    {"SIZEOF", kSymSizeof}, {"BITADR", kSymBitadr}, {"BITPOS", kSymBitpos},
    {"PAGE", kSymPage}, {"BNKSEC", kSymBnksec}, {"BNKSYM", kSymBnksym},
}};

void set_up(AsmRun& run) {
  set_listing_defaults(run);
  FWDinit(run);
  symbols_init(run);
  statements_init(run);
  run.fe.branch_sizing = !run.is_set(kOpt_XOforward);
  FFLinit(run);
  for (const ReservedWord& w : kOperatorWords) enter_reserved_word(run, w.name, w.kind);
}

void operation_statement(AsmRun& run) {
  define_statement_label(run, true);
  make_comment(run);
  skip_statement(run);
}

// A line with more diagnostics than the preprocessor's per-line table holds
// loses the markers of the rest; they were printed and must still count.
void count_unmarked_pp_diagnostics(AsmRun& run) {
  const StatementReader& r = run.fe.reader;
  Counters& c = run.counters;
  if (c.pp_errors > r.pp_errors_seen) c.errors += c.pp_errors - r.pp_errors_seen;
  if (c.pp_warnings > r.pp_warnings_seen) c.warnings += c.pp_warnings - r.pp_warnings_seen;
}

}  // namespace

void FEmain(AsmRun& run) {
  set_up(run);
  while (!run.fe.reader.stopped) {
    abort_check(run);
    HeadResult head = read_statement_head(run);
    if (head == kHeadEndOfSource) break;
    switch (head) {
      case kHeadMarker: handle_marker_line(run); break;
      case kHeadLabelOnly: handle_label_only(run); break;
      case kHeadLabelError:
      case kHeadOperationError: handle_head_error(run, head); break;
      default: operation_statement(run); break;
    }
    end_statement(run);
  }
  end_pass(run);
  FWDclose(run);
  number_externals(run);
  count_unmarked_pp_diagnostics(run);
  FFL_release(run);
}

}  // namespace qasm::fe
