/*
 * Writes one dump per call for a unit, a procedure or one loop: a title line, the front end's
 * listing, then the record dump unless kSysListingsOnly is set in mp_sysdbg. The stream is flushed
 * last, so a crash in a later stage does not lose the text. Two helpers turn name records into
 * text.
 */
#include "toolchain/cc/mp/driver/mp_dump.h"

#include <cstdio>

#include "toolchain/cc/common/ir/ir_dump.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

void title_line(CcRun& run, const char* title) {
  std::FILE* out = dump_get_stream(run.ir);
  std::fprintf(out, "MP SYSDBG: %s (sysdbg option:-zmpb=z%x)\n", title, static_cast<unsigned>(run.mp.sw.mp_sysdbg));
}

bool records_too(const CcRun& run) { return !(run.mp.sw.mp_sysdbg & kSysListingsOnly); }

}  // namespace

// Drops every zero at the end, not just one, and keeps zeros inside the name; a null record gives
// an empty view.
std::string_view mp_text(const CntRec* name) {
  if (!name) return {};
  std::string_view t = name->text();
  while (!t.empty() && t.back() == '\0') t.remove_suffix(1);
  return t;
}

std::string mp_proc_name(const PudRec* pud) { return pud ? std::string(mp_text(pud->name)) : std::string(); }

void mp_dump_unit(CcRun& run, const CudRec* unit, const char* title) {
  title_line(run, title);
  dump_procedures(run.ir, unit);
  if (records_too(run)) dump_unit(run.ir, unit);
  std::fflush(dump_get_stream(run.ir));
}

void mp_dump_proc(CcRun& run, const PudRec* pud, const char* title) {
  title_line(run, title);
  dump_procedure_blocks(run.ir, pud);
  if (records_too(run)) dump_procedure_records(run.ir, pud);
  std::fflush(dump_get_stream(run.ir));
}

void mp_dump_region(CcRun& run, const PudRec* pud, const ScrRec* scr, const char* title) {
  title_line(run, title);
  dump_loop_blocks(run.ir, pud, scr);
  if (records_too(run)) dump_loop(run.ir, scr);
  std::fflush(dump_get_stream(run.ir));
}

}  // namespace cc
