#include "targets/montools/lanaddr/form_model.h"

#include <cstdio>

#include "targets/montools/lanaddr/text_rules.h"

namespace lanaddr {
namespace {

std::string mac_text(const std::array<uint8_t, 6>& m) {
  char t[24];
  std::snprintf(t, sizeof t, "%02X:%02X:%02X:%02X:%02X:%02X", m[0], m[1], m[2], m[3], m[4], m[5]);
  return t;
}

std::string dotted_text(const std::array<uint8_t, 4>& a) {
  char t[20];
  std::snprintf(t, sizeof t, "%d.%d.%d.%d", a[0], a[1], a[2], a[3]);
  return t;
}

}  // namespace

void fill_after_read(LanForm& form, const LanSettings& read, int method) {
  form.read_done = true;
  form.mac_choice = method == 3 ? 0 : read.mac_kind;
  form.universal = mac_text(read.universal_mac);
  form.local = method == 3 ? "" : mac_text(read.local_mac);
  form.ip = dotted_text(read.ip);
  form.mask = method == 1 ? "" : dotted_text(read.mask);
  form.port = std::to_string(read.port);
}

LanControls controls_after_read(int method, int mac_choice) {
  LanControls c;
  c.rest = true;
  c.universal_radio = true;
  if (method == 3) {
    c.universal_box = true;
    c.mask_box = c.mask_label = true;
    c.universal_checked = true;
  } else {
    c.universal_box = mac_choice == 0;
    c.local_box = mac_choice == 1;
    c.local_label = true;
    c.local_radio = true;
    c.universal_checked = mac_choice == 0;
  }
  return c;
}

SetRefusal check_set(const LanForm& form, int method, LanSettings& write) {
  write.mac_kind = static_cast<uint8_t>(form.mac_choice == 1 ? 1 : 0);
  if (form.mac_choice == 1 && !parse_local_mac(form.local, write.local_mac)) return {8002, 3003};
  if (!parse_dotted(form.ip, write.ip)) return {8003, 3005};
  if (!parse_port(form.port, write.port)) return {8004, 3006};
  if (method == 3 && !parse_dotted(form.mask, write.mask)) return {8007, 3022};
  return {};
}

}  // namespace lanaddr
