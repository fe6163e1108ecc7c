// The LST phase: the listing is written into a work file beside its
// target, and takes the listing's name only once every part is written,
// so a fatal exit or an abort never leaves half a listing behind (the
// linker would take it for a whole one).
#include <cstdio>
#include <string>

#include "toolchain/asm/am.h"
#include "toolchain/asm/be/back_end.h"
#include "toolchain/asm/diag.h"
#include "toolchain/asm/driver.h"
#include "toolchain/asm/fe/scanner.h"
#include "toolchain/asm/lst/listing.h"

namespace qasm::lst {
namespace {

// A listing is written line by line through many small writes; one large
// buffer keeps that from costing a system call per line.
constexpr size_t kOutputBuffer = 1 << 18;

void open_listing(Listing& L) {
  L.target = L.run.slots[kSlotList].name.value_or("");
  L.out = open_output(L.run, kSlotList, "w", kOutputBuffer);
}

void finish_listing(Listing& L) {
  L.out = nullptr;
  // Named with the object at the end of the run.
  close_output(L.run, kSlotList);
}

}  // namespace

void set_up_listing(Listing& L) {
  be::BeRun& run = L.run;
  L.part = kPartNone;
  L.page = 0;
  L.page_lines = 0;
  const int32_t pl = run.value(kOpt_pl);
  L.pl = static_cast<uint16_t>(pl == 0 ? 0 : pl - 4);
  L.width = static_cast<uint16_t>(run.value(kOpt_pw) - 1);
  L.tab = run.value(kOpt_tab);
  L.kanji = fe::kanji_code(run);
  reset_template(L, 0);
  set_up_layout(L);
}


void write_listing(be::BeRun& run) {
  if (!run.is_set(kOpt_l) && !run.is_set(kOpt_lf)) return;
  if (!run.slots[kSlotList].name) return;

  Listing L(run);
  open_listing(L);
  set_up_listing(L);
  abort_check(run);

  if (run.value(kOpt_linf)) {
    information_list(L);
    abort_check(run);
  }
  // The information list frames its lines; the other parts do not.
  reset_template(L, 0);
  if (run.value(kOpt_lsrc)) {
    source_listing(L);
    abort_check(run);
  }
  if (run.value(kOpt_lsec)) {
    section_list(L);
    abort_check(run);
  }
  if (run.value(kOpt_lcros)) {
    cross_reference_list(L);
    abort_check(run);
  }
  L.part = kPartDone;
  finish_listing(L);
}

}  // namespace qasm::lst
