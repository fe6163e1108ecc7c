// Conditional assembly: #IF, #IFDEF, #IFNDEF, #ELIF, #ELSE and #ENDIF.
// Groups belong to the input level that opened them; one run-wide flag
// says that the rest of the innermost group is being skipped.
#include "toolchain/asm/pp/pp_internal.h"

namespace qasm::pp {
namespace {

void open_group(PpRun& pp, bool taken) {
  ++pp.current().open_groups;
  if (!taken) pp.skipping = true;
}

void on_ifdef_kind(PpRun& pp, bool want_defined) {
  std::string name;
  if (!read_name(pp, name)) return;
  const bool defined = pp.macros.find(name) != nullptr;
  expect_end(pp);
  open_group(pp, defined == want_defined);
}

// A part of the group was taken: the rest up to its #ENDIF is skipped and
// that #ENDIF runs.
void skip_to_endif(PpRun& pp) {
  const DirectiveRow* found = nullptr;
  if (skip_group(pp, false, &found) == 0) run_directive(pp, *found);
}

bool has_group(PpRun& pp, const char* name) {
  if (pp.current().open_groups > 0) return true;
  error(pp, Msg::kNoMatchingIf, std::string(name));
  skip_to_end(pp);
  return false;
}

}  // namespace

void on_if(PpRun& pp) { open_group(pp, evaluate_line(pp).value != 0); }

void on_ifdef(PpRun& pp) { on_ifdef_kind(pp, true); }

void on_ifndef(PpRun& pp) { on_ifdef_kind(pp, false); }

void on_else(PpRun& pp) {
  skip_to_end(pp);
  if (!has_group(pp, "#else")) return;
  if (pp.skipping) {
    pp.skipping = false;
    return;
  }
  skip_to_endif(pp);
}

void on_elif(PpRun& pp) {
  if (!has_group(pp, "#elif")) return;
  if (pp.skipping) {
    pp.skipping = evaluate_line(pp).value == 0;
    return;
  }
  skip_to_end(pp);
  skip_to_endif(pp);
}

void on_endif(PpRun& pp) {
  skip_to_end(pp);
  if (!has_group(pp, "#endif")) return;
  pp.skipping = false;
  --pp.current().open_groups;
}

}  // namespace qasm::pp
