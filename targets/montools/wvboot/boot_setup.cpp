#include "targets/montools/wvboot/boot_setup.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/nocase.h"
#include "platform/profile_file.h"
#include "targets/transport/transport.h"

namespace wvboot {
namespace {

// The value of a key, cut to the field limit; false when missing or empty.
bool text(const plat::ProfileFile& f, const char* section, const char* key, std::string& out) {
  if (!f.has(section, key)) return false;
  std::string v = f.get_string(section, key);
  if (v.empty()) return false;
  if (v.size() > kSetupFieldLimit) v.resize(kSetupFieldLimit);
  out = v;
  return true;
}

bool hex(const plat::ProfileFile& f, const char* section, const char* key, int& out) {
  std::string v;
  unsigned value;
  if (!text(f, section, key, v) || std::sscanf(v.c_str(), "%X", &value) != 1) return false;
  out = static_cast<int>(value);
  return true;
}

// Up to three blank-separated words of "Communication", each bounded.
int communication_words(const std::string& value, std::string words[3]) {
  int n = 0;
  size_t at = 0;
  while (n < 3) {
    at = value.find_first_not_of(" \t", at);
    if (at == std::string::npos) break;
    size_t end = value.find_first_of(" \t", at);
    words[n++] = value.substr(at, std::min(end == std::string::npos ? value.size() - at : end - at, kSetupFieldLimit));
    at = end;
  }
  return n;
}

}  // namespace

int read_boot_setup(const std::string& path, BootSetup& s, int* error) {
  s = BootSetup{};
  *error = 0;
  plat::ProfileFile f(path);
  f.load();
  auto fail = [error](int code) {
    *error = code;
    return -1;
  };
  int type;
  if (!hex(f, "Debug Type", "Type", type) || type < 0 || type > 2) return fail(2);
  s.debug_kind = type;
  if (!text(f, "Debug Type", "Virtual CPU File", s.target_dll)) return fail(2);
  if (!hex(f, "Debug Type", "Monitor Load", s.monitor_load)) return fail(2);
  if (s.monitor_load != 0) {
    std::string condition;
    s.monitor_load_condition = text(f, "Debug Type", "Monitor Load Condition", condition) &&
                               plat::equal_nocase(condition, "Enable");
  }
  if (s.debug_kind != 1) {
    std::string value;
    if (text(f, "Device", "Communication", value)) {
      std::string w[3];
      int n = communication_words(value, w);
      // The number is the third item only when it reads as one.
      int number = 0;
      bool has_number = n == 3 && std::sscanf(w[2].c_str(), "%d", &number) == 1;
      int items = n == 3 && !has_number ? 2 : n;
      s.comm_kind = plat::equal_nocase(w[0], "RS") ? 0 : plat::equal_nocase(w[0], "LAN") ? 1 : plat::equal_nocase(w[0], "USB") ? 2 : -1;
      if (s.comm_kind == 0 && items == 3) {
        s.port_name = w[1];
        s.baud = number;
      } else if (s.comm_kind == 1 && items >= 2) {
        s.host_name = w[1];
      } else if (s.comm_kind == 2 && items >= 1) {
        s.usb_device = items >= 2 ? w[1] : "";
      } else {
        return fail(2);
      }
    }
    if (!hex(f, "Device", "ProductID", s.product_id)) s.product_id = 0;
    if (!hex(f, "Device", "Protocol", s.protocol)) s.protocol = 0;
  }
  if (!path.empty()) {
    int send = 1000, receive = 1000;
    if (TransGetFrameLimits(&send, &receive) != 0) send = receive = 1000;
    if (f.has("Communication", "Send") && !f.get_string("Communication", "Send").empty()) {
      // Bounded by the frame's capacity: the transport's first limits
      // are smaller than the sizes set-ups ask for.
      send = std::clamp(static_cast<int>(f.get_int("Communication", "Send", send)), 65, 65536);
      s.block_base = (send - 64) / 4 * 4;
    }
    if (f.has("Communication", "Receive") && !f.get_string("Communication", "Receive").empty())
      receive = std::clamp(static_cast<int>(f.get_int("Communication", "Receive", receive)), 1, 65536);
    s.send_max = send;
    s.receive_max = receive;
    if (int r = TransSetFrameLimits(send, receive)) return fail(r);
  }
  return 0;
}

}  // namespace wvboot
