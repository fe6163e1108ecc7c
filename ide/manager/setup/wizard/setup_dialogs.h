// The three small choice dialogs the set-up pages open: the session items
// to restore, the ICR an external interrupt vector uses, and the external
// data bus type. The caller fills the values, runs the dialog and copies
// them back only after OK, so Cancel changes nothing.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "ide/manager/setup/wizard/wizard_data.h"

namespace setup_wizard {

struct CSetupSessionDialog {
  // Window, Path, Map, Radix, Watch, Exec, Break, Emulation, Monitor,
  // Error: the check boxes in the order of the session flags.
  std::array<int, kSessionItems> values{};
};

struct CSetupIcrDialog {
  // Given by the caller: the 0-based vector and its current ICR (-1: none).
  int vector_index = 0;
  int current = -1;
  // From the CPU series.
  int icr_count = 0;
  int first_vector = 0;
  // The line chosen: 0 "None", k+1 "Icr<k>".
  int chosen = 0;

  std::string Label() const { return "Vector" + std::to_string(vector_index + first_vector) + ":"; }
  std::vector<std::string> Lines() const;
  // The line selected when the dialog opens.
  int InitialLine() const { return current + 1; }
};

struct CSetupBusTypeDialog {
  // 0 multiplexed, 1 non-multiplexed, 2 BHE, 3 alternate write; -1: none.
  int bus_type = -1;
  // The types the project's chip offers, bit n for type n.
  unsigned offered = 0;
  bool Offers(int type) const { return type >= 0 && type < 4 && (offered & (1u << type)) != 0; }
};

}  // namespace setup_wizard
