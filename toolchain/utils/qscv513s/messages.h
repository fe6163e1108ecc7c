// The converter's message catalogue and its three line forms.
#pragma once

#include <string>

#include "run_state.h"

namespace qscv {

// Prepares the texts of the run's language (EUC texts are converted from
// the stored Shift-JIS ones).
void set_message_language(plat::TextCode language);

// The text of a catalogue number; numbers outside the catalogue print the
// internal-error text.
const std::string& message_text(int number);

// "*** out (line) WnnnnV : text": printed only when warnings and that
// warning are on; with -cwno it raises the status to 1.
void warning(Run& run, int number);
// "*** out (line) EnnnnV : text"; raises the source's and the statement's
// status to 2.
void error(Run& run, int number);
// "*** FnnnnV : text (input)"; raises the status to 3.
// cause, when given, follows the source's name: the output's name with
// the system's reason (a folder or a FIFO in the output's place).
void fatal(Run& run, int number, const std::string& cause = {});

}  // namespace qscv
