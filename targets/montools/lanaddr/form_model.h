// The LAN-address form's rules: the texts a Read fills in, the controls
// it enables by LAN-setting method, and the checks of a Set with the
// message and the field each refusal names.
#pragma once

#include <string>

#include "targets/montools/lanaddr/lan_setting.h"

namespace lanaddr {

struct LanForm {
  int mac_choice = -1;  // 0 Universal, 1 Local
  std::string universal, local, ip, port, mask;
  bool read_done = false;
};

struct LanControls {
  bool universal_box = false;
  bool local_box = false, local_label = false;
  bool mask_box = false, mask_label = false;
  bool universal_radio = false, local_radio = false;
  bool universal_checked = false;
  bool rest = false;  // IP and port boxes and labels, the MAC groups, the universal label, Set
};

// After a successful read: the texts from the read block (method 3 empties
// the local address, method 1 the subnet mask) and the radio choice.
void fill_after_read(LanForm& form, const LanSettings& read, int method);
LanControls controls_after_read(int method, int mac_choice);

struct SetRefusal {
  int message = 0;  // 0: accepted
  int field = 0;    // the control that gets the focus
};

// The checks of Set in their order; write gets the values that passed.
SetRefusal check_set(const LanForm& form, int method, LanSettings& write);

}  // namespace lanaddr
