// The assembler's own option handlers: the options that clear one another
// and those with an effect beyond their entry. The common kinds use the
// handlers of the frame (common/frame, cap::handle).
#pragma once

#include "common/frame/analyser.h"

namespace qasm::opt {

void on_preproc_mode(const cap::Item& item, cap::Context& run);    // p, P, Pf
void on_preproc_cancel(const cap::Item& item, cap::Context& run);  // Xp, XP, XPf
void on_overflow_mode(const cap::Item& item, cap::Context& run);   // OVFM0-2
void on_banner(const cap::Item& item, cap::Context& run);          // V, @V
void on_banner_cancel(const cap::Item& item, cap::Context& run);   // XV
void on_list(const cap::Item& item, cap::Context& run);            // l, lf
void on_list_cancel(const cap::Item& item, cap::Context& run);     // Xl, Xlf
void on_language(const cap::Item& item, cap::Context& run);        // e
void on_work_dir(const cap::Item& item, cap::Context& run);        // W
void on_work_dir_default(const cap::Item& item, cap::Context& run);  // XW
void on_module_name(const cap::Item& item, cap::Context& run);     // name

}  // namespace qasm::opt
