// The console host of the loader program's and the LAN-address
// program's engines:
//
//   montest monload --model NAME LINK [options] load FILE | erase WHAT [ID]
//                   | entry | select ID | configure | info FILE...
//   montest lan LINK [--method 1|3 | --emulator NAME [--lists ROOT]] read
//   montest lan LINK [--method 1|3] write --ip A.B.C.D --port N
//                   [--mask A.B.C.D] [--local-mac XX:..:XX]
//
//   LINK: --rs PATH BAUD | --lan HOST[:PORT] | --usb [MODULE]
//   options: --answer ID=yes|no   the answer to question ID (else No)
//            --abort-after N      Abort is pressed at the Nth pump
//            --no-waits           timed waits are printed, not waited
//            --log PATH           a command file's log
//            --area N --port N    the configuration area, the port number
//            -x AAAAAAAA,VV       the patch byte after an older HEX image
//            -@P1                 protocol 1
//            --emulator NAME      the LAN-setting method and USB parameter
//                                 of the emulator's entry in the debugger
//                                 lists under the tool root (or ROOT); a
//                                 name without one is refused (8006)
//
// Every message is printed as its number and text; the exit code is the
// engine's answer (2 for a bad command line, 3 when an interrupt, SIGINT
// or SIGTERM, ended the run: the transport's waits end on it).
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "common/frame/abort.h"
#include "platform/paths.h"
#include "platform/signals.h"
#include "targets/montools/lanaddr/emulator_table.h"
#include "targets/montools/lanaddr/lan_setting.h"
#include "targets/montools/lanaddr/text_rules.h"
#include "targets/montools/monload/loader.h"
#include "targets/montools/monload/setup_lists.h"
#include "targets/transport/profile.h"
#include "targets/transport/records.h"
#include "targets/transport/transport.h"
#include "tools/montest/console_ui.h"

namespace {

// An interrupt is said, and ends the run with 3 whatever the engine
// answered.
int run_end(int code) {
  std::fflush(stdout);
  if (!frame::aborted()) return code;
  std::fprintf(stderr, "montest: the run was interrupted (%s)\n",
               plat::last_abort_signal() == SIGTERM ? "SIGTERM" : "SIGINT");
  return 3;
}

int usage(const std::string& why) {
  std::fprintf(stderr,
               "montest: %s\nusage: montest monload --model NAME LINK [options] load FILE|erase WHAT [ID]|entry|"
               "select ID|configure|info FILE\n       montest lan LINK [--method 1|3] read|write --ip A.B.C.D "
               "--port N [--mask A.B.C.D] [--local-mac MAC]\n  LINK: --rs PATH BAUD | --lan HOST | --usb [MODULE]\n",
               why.c_str());
  return 2;
}

bool number(const std::string& text, int base, long limit, long* out) {
  if (text.empty()) return false;
  char* end = nullptr;
  long v = std::strtol(text.c_str(), &end, base);
  if (*end || v < 0 || v > limit) return false;
  *out = v;
  return true;
}

struct Link {
  int kind = -1;  // 1 RS-232C, 0 LAN, 2 USB
  std::string name;
  int baud = 9600;
  int usb_parameter = 0;
};

void print_version(const char* what, const loader::MonVersionRecord& v) {
  std::printf("%s %04X %d.%d.%d\n", what, v.id, v.major, v.minor, v.patch);
}

std::string dotted(const std::array<uint8_t, 4>& a) {
  return std::to_string(a[0]) + "." + std::to_string(a[1]) + "." + std::to_string(a[2]) + "." + std::to_string(a[3]);
}

std::string mac(const std::array<uint8_t, 6>& m) {
  char text[32];
  std::snprintf(text, sizeof text, "%02X:%02X:%02X:%02X:%02X:%02X", m[0], m[1], m[2], m[3], m[4], m[5]);
  return text;
}

int run_lan(const Link& link, int method, const std::vector<std::string>& words) {
  if (words.empty()) return usage("no command");
  bool write = words[0] == "write";
  if (!write && words[0] != "read") return usage("not a command: " + words[0]);
  lanaddr::LanSettings s;
  if (write) {
    bool ip = false, port = false;
    for (size_t i = 1; i < words.size(); i += 2) {
      if (i + 1 >= words.size()) return usage("an option without its value");
      const std::string& o = words[i];
      const std::string& v = words[i + 1];
      int refused = 0;
      if (o == "--ip") refused = lanaddr::parse_dotted(v, s.ip) ? 0 : 8003, ip = true;
      else if (o == "--port") refused = lanaddr::parse_port(v, s.port) ? 0 : 8004, port = true;
      else if (o == "--mask") refused = lanaddr::parse_dotted(v, s.mask) ? 0 : 8007;
      else if (o == "--local-mac") refused = lanaddr::parse_local_mac(v, s.local_mac) ? 0 : 8002, s.mac_kind = 1;
      else return usage("unknown option " + o);
      if (refused) {
        std::printf("message %d\n", refused);
        return 1;
      }
    }
    if (!ip || !port) return usage("write needs --ip and --port");
  }
  // The text monitor is reached over RS-232C only.
  if ((method == 1 && link.kind != 1) || (method != 1 && method != 3) || link.kind == 0) {
    std::printf("message 8006\n");
    return 1;
  }
  trans::use_profile(trans::kProfileLanaddr);
  TransOpenRequest req{};
  req.framing = 1;
  if (link.kind == 1) {
    req.device_type = kTransDeviceRs;
    req.name = link.name.c_str();
    req.baud = link.baud;
  } else {
    req.device_type = kTransDeviceUsb;
    std::string module = link.name.empty() ? plat::program_dir() + "UxUSB.so" : link.name;
    std::snprintf(req.usb_path, sizeof req.usb_path, "%s", module.c_str());
    req.usb_product = link.usb_parameter;
  }
  int rc = TransOpen(&req);
  if (rc == 0) {
    lanaddr::LanLink& l = lanaddr::transport_link();
    if (write) rc = method == 1 ? lanaddr::write_text_monitor(l, s) : lanaddr::write_command(l, s);
    else rc = method == 1 ? lanaddr::read_text_monitor(l, s) : lanaddr::read_command(l, s);
  }
  TransClose();
  if (rc != 0) {
    std::printf("failed %d\nmessage 8006\n", rc);
    return 1;
  }
  if (write) {
    std::printf("message 8005\n");
    return 0;
  }
  std::printf("mac-kind %s\nuniversal %s\n", s.mac_kind == 1 ? "local" : "universal", mac(s.universal_mac).c_str());
  if (method == 1) std::printf("local %s\n", mac(s.local_mac).c_str());
  std::printf("ip %s\nport %u\n", dotted(s.ip).c_str(), s.port);
  if (method == 3) std::printf("mask %s\n", dotted(s.mask).c_str());
  return 0;
}

int run_monload(monload::CMonLoader& engine, const std::vector<std::string>& words) {
  if (words.empty()) return usage("no command");
  const std::string& c = words[0];
  long v = 0;
  auto arg = [&words](size_t i) { return i < words.size() ? words[i] : std::string(); };
  if (c == "info" && words.size() > 1) {
    for (size_t i = 1; i < words.size(); ++i) {
      engine.set_image_path(words[i]);
      monload::MonImageInfo info;
      engine.ReadImageInfo(&info);
      std::printf("image %s %s %04X %d.%d.%d\n", words[i].c_str(), info.type.c_str(), info.id, info.major,
                  info.minor, info.patch);
    }
    return 0;
  }
  if (c == "load") {
    if (words.size() != 2) return usage(c + " needs FILE");
    engine.set_image_path(words[1]);
    monload::MonImageInfo info;
    engine.ReadImageInfo(&info);
    int rc = engine.LoadImage();
    std::printf("result %d\n", rc);
    return rc;
  }
  if (c == "erase") {
    long id = 0;
    if (!number(arg(1), 16, 0xFF, &v) || (words.size() > 2 && !number(arg(2), 16, 0xFFFF, &id)))
      return usage("erase needs WHAT [ID] in hex");
    int rc = engine.Erase(static_cast<int>(v), static_cast<uint16_t>(id));
    std::printf("result %d\n", rc);
    return rc;
  }
  if (c == "select") {
    if (!number(arg(1), 16, 0xFFFF, &v)) return usage("select needs an ID in hex");
    int rc = engine.SelectMonitor(static_cast<uint16_t>(v));
    std::printf("result %d\n", rc);
    return rc;
  }
  if (c == "configure") {
    int rc = engine.Configure();
    std::printf("result %d\n", rc);
    return rc;
  }
  if (c == "entry") {
    monload::MonEntryInfo e;
    int rc = engine.ReadEntryInfo(&e);
    if (rc == 0) {
      std::printf("emulator %04X\n", engine.emulator_type());
      print_version("loader", e.loader);
      print_version("common", e.common);
      print_version("sub", e.sub);
      for (int i = 0; i < e.monitor_count; ++i) {
        const loader::MonVersionRecord& m = e.monitors[i];
        std::printf("monitor %04X %d.%d.%d area %d\n", m.id, m.major, m.minor, m.patch, m.area);
      }
      for (int i = 0; i < e.area_count; ++i) {
        const monload::MonAreaRecord& a = e.areas[i];
        std::printf("area %d port %d configured %d name \"%s\"\n", a.number, a.port, a.configured, a.name.c_str());
      }
    }
    std::printf("result %d\n", rc);
    return rc;
  }
  return usage("not a command: " + c);
}

}  // namespace

int main(int argc, char** argv) {
  plat::set_argv0(argv[0]);
  frame::start_abort_watch();
  if (argc < 2) return usage("no engine named");
  std::string tool = argv[1];
  if (tool != "monload" && tool != "lan") return usage("not an engine: " + tool);
  Link link;
  montest::ConsoleOptions ui_options;
  std::string model = "EQ7098", log_path = plat::program_dir() + "monload.log", emulator, lists_root;
  long area = 0, port = 0, method = 3, protocol = 0;
  std::optional<monload::PatchRequest> patch;
  std::vector<std::string> words;
  for (int i = 2; i < argc; ++i) {
    std::string o = argv[i];
    auto value = [&](std::string* out) {
      if (i + 1 >= argc) return false;
      *out = argv[++i];
      return true;
    };
    std::string v;
    if (!words.empty()) {
      words.push_back(o);
    } else if (o == "--rs") {
      long baud;
      if (!value(&link.name) || !value(&v) || !number(v, 10, 1000000, &baud)) return usage("--rs needs PATH BAUD");
      link.kind = 1;
      link.baud = static_cast<int>(baud);
    } else if (o == "--lan") {
      if (!value(&link.name)) return usage("--lan needs HOST");
      link.kind = 0;
    } else if (o == "--usb") {
      link.kind = 2;
      if (i + 1 < argc && argv[i + 1][0] != '-' && std::strchr(argv[i + 1], '/')) link.name = argv[++i];
    } else if (o == "--model") {
      if (!value(&model)) return usage("--model needs NAME");
    } else if (o == "--answer") {
      long id;
      size_t eq = value(&v) ? v.find('=') : std::string::npos;
      if (eq == std::string::npos || !number(v.substr(0, eq), 10, 99999, &id) ||
          (v.substr(eq + 1) != "yes" && v.substr(eq + 1) != "no"))
        return usage("--answer needs ID=yes|no");
      ui_options.answers[static_cast<int>(id)] = v.substr(eq + 1) == "yes";
    } else if (o == "--abort-after") {
      if (!value(&v) || !number(v, 10, 1L << 30, &ui_options.abort_at_pump)) return usage("--abort-after needs N");
    } else if (o == "--no-waits") {
      ui_options.real_waits = false;
    } else if (o == "--log") {
      if (!value(&log_path)) return usage("--log needs PATH");
    } else if (o == "--area") {
      if (!value(&v) || !number(v, 10, 255, &area)) return usage("--area needs N");
    } else if (o == "--port") {
      if (!value(&v) || !number(v, 10, 9, &port)) return usage("--port needs N");
    } else if (o == "--method") {
      if (!value(&v) || !number(v, 10, 9, &method)) return usage("--method needs N");
    } else if (o == "--emulator") {
      if (!value(&emulator)) return usage("--emulator needs NAME");
    } else if (o == "--lists") {
      if (!value(&lists_root)) return usage("--lists needs ROOT");
    } else if (o == "-x") {
      long a, b;
      size_t comma = value(&v) ? v.find(',') : std::string::npos;
      if (comma != 8 || v.size() != 11 || !number(v.substr(0, 8), 16, 0xFFFFFFFFL, &a) ||
          !number(v.substr(9), 16, 0xFF, &b))
        return usage("-x needs AAAAAAAA,VV");
      patch = monload::PatchRequest{static_cast<uint32_t>(a), static_cast<uint8_t>(b)};
    } else if (o == "-@P1") {
      protocol = 1;
    } else if (o[0] == '-') {
      return usage("unknown option " + o);
    } else {
      words.push_back(o);
    }
  }
  if (link.kind < 0) return usage("no link given (--rs, --lan or --usb)");
  if (tool == "lan") {
    if (!emulator.empty()) {
      auto table = lanaddr::read_emulator_table_under(lists_root.empty() ? plat::tool_root() : plat::with_trailing_separator(lists_root));
      const lanaddr::LanEmulatorEntry* e = lanaddr::find_emulator(table, emulator);
      // A name the lists do not hold reaches no emulator.
      if (!e) {
        std::printf("message 8006\n");
        return 1;
      }
      method = e->method;
      link.usb_parameter = e->usb_parameter;
    }
    return run_end(run_lan(link, static_cast<int>(method), words));
  }

  int index = monload::emulator_model_index(model);
  if (index < 0) return usage("not an emulator model: " + model);
  montest::ConsoleUi ui(ui_options);
  monload::CMonLoader engine(ui);
  engine.set_kind(link.kind);
  engine.set_baud(link.baud);
  if (link.kind == 1) engine.set_port_name(link.name);
  if (link.kind == 0) engine.set_host_name(link.name);
  if (link.kind == 2) engine.set_usb_device(link.name);
  engine.set_model_index(index);
  engine.set_area_number(static_cast<int>(area));
  engine.set_monitor_area(static_cast<int>(area));
  engine.set_port_number(static_cast<int>(port));
  engine.set_protocol(static_cast<int>(protocol));
  engine.set_log_path(log_path);
  engine.set_patch(patch);
  return run_end(run_monload(engine, words));
}
