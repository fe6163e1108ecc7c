// Handlers of the assembler's option rows. Each receives the item being
// handled and the run (as the analyser's context).
#pragma once

#include "common/options/analyser.h"

namespace qasm::opt {

void on_switch(const cap::Item& item, void* run);
void on_cancel(const cap::Item& item, void* run);
void on_number(const cap::Item& item, void* run);
void on_keyword(const cap::Item& item, void* run);
void on_string(const cap::Item& item, void* run);
void on_chain(const cap::Item& item, void* run);
void on_define(const cap::Item& item, void* run);
void on_option_file(const cap::Item& item, void* run);
void on_preproc_mode(const cap::Item& item, void* run);    // p, P, Pf
void on_preproc_cancel(const cap::Item& item, void* run);  // Xp, XP, XPf
void on_overflow_mode(const cap::Item& item, void* run);   // OVFM0-2
void on_banner(const cap::Item& item, void* run);          // V, @V
void on_banner_cancel(const cap::Item& item, void* run);   // XV
void on_list(const cap::Item& item, void* run);            // l, lf
void on_list_cancel(const cap::Item& item, void* run);     // Xl, Xlf
void on_language(const cap::Item& item, void* run);        // e
void on_work_dir(const cap::Item& item, void* run);        // W
void on_work_dir_default(const cap::Item& item, void* run);  // XW
void on_module_name(const cap::Item& item, void* run);     // name

}  // namespace qasm::opt
