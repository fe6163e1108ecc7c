/*
 * Carries out the options that do more than fill their own entry. The handlers for rival options
 * cancel the entries of the others first and then store the new value, so the last one given wins.
 * The rest change the run itself: its language and message file, its work directory, or its error
 * flag when a module name is refused. The cancelling forms clear a whole group, whichever member
 * was named.
 */
#include "toolchain/asm/option_handlers.h"

#include "platform/ascii.h"
#include "toolchain/asm/am.h"
#include "toolchain/asm/diag.h"
#include "toolchain/asm/init.h"
#include "toolchain/asm/run_context.h"

namespace qasm::opt {
namespace {

// The analyser hands every handler the run it was given: the assembler's.
AsmRun& R(cap::Context& run) { return static_cast<AsmRun&>(run); }

void set_value(AsmRun& run, int id, int32_t value) { cap::set_value(run.options.at(id), value); }

void cancel(AsmRun& run, int id) { cap::cancel_value(run.options.at(id)); }

}  // namespace

void on_preproc_mode(const cap::Item& item, cap::Context& run) {
  AsmRun& r = R(run);
  // After -Pf out, a -P clears the entries of p and Pf, then stores its row default, 1.
  for (int id : {kOpt_p, kOpt_P, kOpt_Pf})
    if (id != item.id()) cancel(r, id);
  if (item.id() == kOpt_Pf) set_table_text(r, TableSel::Options, kOpt_Pf, item.text());
  else set_value(r, item.id(), item.row_default());
}

void on_preproc_cancel(const cap::Item&, cap::Context& run) {
  for (int id : {kOpt_p, kOpt_P, kOpt_Pf}) cancel(R(run), id);
}

void on_overflow_mode(const cap::Item& item, cap::Context& run) {
  AsmRun& r = R(run);
  for (int id : {kOpt_OVFM0, kOpt_OVFM1, kOpt_OVFM2})
    if (id != item.id()) cancel(r, id);
  set_value(r, item.id(), item.row_default());
}

void on_banner(const cap::Item& item, cap::Context& run) {
  AsmRun& r = R(run);
  // V and @V are rivals, so whichever was given cancels the other.
  cancel(r, item.id() == kOpt_V ? kOpt_atV : kOpt_V);
  set_value(r, item.id(), item.row_default());
}

void on_banner_cancel(const cap::Item&, cap::Context& run) {
  cancel(R(run), kOpt_V);
  cancel(R(run), kOpt_atV);
}

void on_list(const cap::Item& item, cap::Context& run) {
  AsmRun& r = R(run);
  if (item.id() == kOpt_lf) {
    cancel(r, kOpt_l);
    set_table_text(r, TableSel::Options, kOpt_lf, item.text());
  } else {
    cancel(r, kOpt_lf);
    set_value(r, kOpt_l, item.row_default());
  }
}

void on_list_cancel(const cap::Item&, cap::Context& run) {
  cancel(R(run), kOpt_l);
  cancel(R(run), kOpt_lf);
}

void on_language(const cap::Item& item, cap::Context& run) {
  AsmRun& r = R(run);
  set_value(r, kOpt_e, item.keyword());
  r.analyser.set_language(item.keyword());
  open_message_file(r);
  install_signal_handlers(r);  // the crash lines follow the language
}

void on_work_dir(const cap::Item& item, cap::Context& run) { R(run).work_dir = item.text().value_or(""); }

void on_work_dir_default(const cap::Item&, cap::Context& run) { R(run).work_dir = default_work_dir(); }

// A missing text becomes an empty name and goes through the same check. A refused name sets
// option_error and leaves the entry untouched, so a name accepted earlier stays.
void on_module_name(const cap::Item& item, cap::Context& run) {
  AsmRun& r = R(run);
  const std::string name = item.text().value_or("");
  if (!plat::is_identifier(name)) {
    report_option_message(r, Msg::kBadModuleName, name);
    r.option_error = true;
    return;
  }
  set_table_text(r, TableSel::Options, kOpt_name, name);
}

}  // namespace qasm::opt
