/*
 * Builds the ICR dialog's choice lines from icr_count.
 */
#include "ide/manager/setup/wizard/setup_dialogs.h"

namespace setup_wizard {

std::vector<std::string> CSetupIcrDialog::Lines() const {
  std::vector<std::string> lines{"None"};
  for (int i = 0; i < icr_count; ++i) lines.push_back("Icr" + std::to_string(i));
  return lines;
}

}  // namespace setup_wizard
