// A stand-in emulator for the transport's tests: the device end of one
// link, answering the frames of every format from a reply script with
// the faults of a scenario (script.h); a parallel port only logs what it
// is sent. It prints what a host opens (the
// pseudo-terminal's slave, 127.0.0.1:PORT, or the socket) as its first
// line and ends when the link closes or after the idle time.
//
//   fakeice pty | tcp | usb SOCKET | prl SOCKET [options]
//     --script FILE     replies by command code
//     --scenario FILE   faults by request number, the identity a model
//                       gives (emulator code, monitor version, FPGA) and
//                       the trace and performance buffers of --model e2
//     --log FILE        the frames received (and the USB transfers)
//     --idle MS         the end after a quiet link (30000)
//     --protocol N --format N --framing N   the first modes (0, 0, 1)
//     --product HEX --interfaces N --usb-read-ms MS --usb-reopen-ms MS
//                       the USB device: its product id, its interfaces,
//                       the driver's time-out of a read, how long a host
//                       that closed may take to reopen it (500)
//     --model e2|e3 --sim TARGET [--chip N] [--emulator-code N] [--monitor-version M.N] [--fpga N]
//                       the emulator played over a simulator target
//                       (e2_model.h) in place of the script; the
//                       identity options override the scenario's; e3 is
//                       the member with emulator code 320, USB product
//                       0x2004 and its break-map command
//     --model e1 --sim TARGET [--chip N] [--monitor-version M.N]
//                       the second emulator model so played (e1_model.h),
//                       its pod byte, chip id, hit and performance counts
//                       and trace frames from the scenario
//     --model e4 --sim TARGET [--chip N] [--emulator-code N] [--monitor-version M.N]
//                       the model behind the EQ7098 adapter so played
//                       (e4_model.h), USB product 0x2002
//     --prl-port SOCKET [--adapter-version M.NN]
//                       with --model e2|e3, the parallel adapter on the
//                       simulated port SOCKET (prl_adapter.h)
//     --model mon --sim TARGET [--chip N] [--monitor-version M.N]
//                       the ROM monitor so played (mon_model.h); fakemon
//                       is this program with the monitor as its model
//     --model flash --flash FILE
//                       the resident loader of the flash-monitor and older
//                       models over the state FILE gives (flash_model.h)
//     --lan-setting 1|3 [--lan-noise]
//                       the emulator's network settings: 1 its text monitor
//                       (text_monitor.h), 3 the commands 0xD1 and 0xD0 (with
//                       --model flash); a noisy monitor never prompts
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "tools/fakedev/device.h"
#include "tools/fakedev/e1_model.h"
#include "tools/fakedev/e2_model.h"
#include "tools/fakedev/e4_model.h"
#include "tools/fakedev/flash_model.h"
#include "tools/fakedev/mon_model.h"
#include "tools/fakedev/prl_adapter.h"

namespace {

#ifdef FAKEDEV_MONITOR
inline constexpr char kProgram[] = "fakemon";
inline constexpr char kDefaultModel[] = "mon";
#else
inline constexpr char kProgram[] = "fakeice";
inline constexpr char kDefaultModel[] = "";
#endif

int usage(const char* why) {
  std::fprintf(stderr, "%s: %s\nusage: %s pty|tcp|usb SOCKET|prl SOCKET [--script FILE] [--scenario FILE] "
                       "[--log FILE] [--idle MS] [--protocol N] [--format N] [--framing N] [--product HEX] "
                       "[--interfaces N] [--usb-read-ms MS] [--usb-reopen-ms MS] [--model e2|e3 --sim TARGET [--chip N] "
                       "[--emulator-code N] [--monitor-version M.N] [--fpga N] [--prl-port SOCKET [--adapter-version M.NN]]] "
                       "[--model e1 --sim TARGET] [--model e4 --sim TARGET] [--model mon --sim TARGET] "
                       "[--model flash --flash FILE] [--lan-setting 1|3 [--lan-noise]]\n", kProgram, why, kProgram);
  return 2;
}

bool number(const char* text, int base, int* out) {
  char* end = nullptr;
  long v = std::strtol(text, &end, base);
  if (!*text || *end || v < 0 || v > 0x7FFFFFFF) return false;
  *out = static_cast<int>(v);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage("no link named");
  std::string kind = argv[1];
  int i = 2;
  std::string socket;
  if (kind == "usb" || kind == "prl") {
    if (argc < 3) return usage("the socket's path is missing");
    socket = argv[i++];
  } else if (kind != "pty" && kind != "tcp") {
    return usage("not a link");
  }
  std::string script_path, scenario_path, log_path;
  int idle = 30000;
  fakedev::DeviceOptions modes;
  fakedev::UsbIdentity usb;
  std::string model = kDefaultModel, simulator, flash_path, prl_port, adapter_version;
  int chip = 70;
  int lan_setting = 0;
  fakedev::LanState lan;
  fakedev::ScenarioIdentity overrides;
  bool product_given = false;
  for (; i < argc; ++i) {
    std::string o = argv[i];
    if (o == "--lan-noise") {
      lan.noisy = true;
      continue;
    }
    if (i + 1 >= argc) return usage("an option without its value");
    const char* v = argv[++i];
    bool ok = true;
    if (o == "--script") script_path = v;
    else if (o == "--scenario") scenario_path = v;
    else if (o == "--log") log_path = v;
    else if (o == "--idle") ok = number(v, 10, &idle);
    else if (o == "--protocol") ok = number(v, 10, &modes.protocol) && modes.protocol <= 1;
    else if (o == "--format") ok = number(v, 10, &modes.format) && modes.format <= 2;
    else if (o == "--framing") ok = number(v, 10, &modes.framing) && modes.framing <= 1;
    else if (o == "--product") ok = (product_given = number(v, 16, &usb.product_id)) && usb.product_id <= 0xFFFF;
    else if (o == "--interfaces") ok = number(v, 10, &usb.interfaces) && usb.interfaces <= 255;
    else if (o == "--usb-read-ms") ok = number(v, 10, &usb.read_ms);
    else if (o == "--usb-reopen-ms") ok = number(v, 10, &usb.reopen_ms);
    else if (o == "--model") ok = (model = v) == "e1" || model == "e4" || model == "e2" || model == "e3" || model == "mon" || model == "flash";
    else if (o == "--flash") flash_path = v;
    else if (o == "--prl-port") prl_port = v;
    else if (o == "--adapter-version")
      ok = std::strlen(v) == 4 && std::isdigit(static_cast<unsigned char>(v[0])) && v[1] == '.' &&
           std::isdigit(static_cast<unsigned char>(v[2])) && std::isdigit(static_cast<unsigned char>(v[3])) &&
           !(adapter_version = v).empty();
    else if (o == "--lan-setting") ok = number(v, 10, &lan_setting) && (lan_setting == 1 || lan_setting == 3);
    else if (o == "--sim") simulator = v;
    else if (o == "--chip") ok = number(v, 10, &chip);
    else if (o == "--emulator-code")
      ok = number(v, 10, &overrides.emulator_code.emplace()) && *overrides.emulator_code <= 0xFFFF;
    else if (o == "--fpga") ok = number(v, 10, &overrides.fpga.emplace()) && *overrides.fpga <= 0xFF;
    else if (o == "--monitor-version")
      ok = std::sscanf(v, "%d.%d", &overrides.major.emplace(), &overrides.minor.emplace()) == 2 &&
           *overrides.major >= 0 && *overrides.major <= 255 && *overrides.minor >= 0 && *overrides.minor <= 255;
    else return usage(("unknown option " + o).c_str());
    if (!ok) return usage(("a bad value for " + o).c_str());
  }

  fakedev::ReplyScript script;
  fakedev::Scenario scenario;
  std::string error;
  if (!script_path.empty()) {
    auto text = fakedev::read_text_file(script_path);
    if (!text || !script.parse(*text, &error)) return usage((script_path + ": " + (text ? error : "cannot be read")).c_str());
  }
  if (!scenario_path.empty()) {
    auto text = fakedev::read_text_file(scenario_path);
    if (!text || !scenario.parse(*text, &error))
      return usage((scenario_path + ": " + (text ? error : "cannot be read")).c_str());
  }
  if (model == "e4" && !product_given) usb.product_id = 0x2002;
  const bool e3 = model == "e3";
  if (e3) model = "e2";
  if ((model == "e1" || model == "e4" || model == "e2" || model == "mon") && simulator.empty()) return usage("a model needs --sim TARGET");
  // The identity: the model's own, then the scenario's, then the options'.
  fakedev::E2Identity identity;
  if (e3) {
    identity.emulator_code = 320;
    identity.own_break_map = true;
    if (!product_given) usb.product_id = 0x2004;
  }
  if (model == "mon") {
    const fakedev::MonIdentity own;
    identity.major = own.major;
    identity.minor = own.minor;
  }
  const fakedev::ScenarioIdentity& options = overrides;
  for (const fakedev::ScenarioIdentity* from : {&scenario.identity(), &options}) {
    identity.emulator_code = from->emulator_code.value_or(identity.emulator_code);
    identity.major = from->major.value_or(identity.major);
    identity.minor = from->minor.value_or(identity.minor);
    identity.fpga = from->fpga.value_or(identity.fpga);
  }
  if (!adapter_version.empty()) identity.adapter_version = adapter_version;
  if (!prl_port.empty() && model != "e2") return usage("--prl-port goes with --model e2 or e3");
  fakedev::E2Model e2;
  fakedev::MonModel monitor;
  if (model == "e2" && !e2.load(simulator, chip, identity, error)) return usage(error.c_str());
  e2.use(scenario.buffers());
  if (model == "mon" && !monitor.load(simulator, chip, {identity.major, identity.minor}, error))
    return usage(error.c_str());
  fakedev::E1Model e1;
  if (model == "e1") {
    fakedev::E1Identity own;
    for (const fakedev::ScenarioIdentity* from : {&scenario.identity(), &options}) {
      own.major = from->major.value_or(own.major);
      own.minor = from->minor.value_or(own.minor);
      own.pod = from->pod.value_or(own.pod);
      own.chip_id = from->chip_id.value_or(own.chip_id);
    }
    if (!e1.load(simulator, chip, own, error)) return usage(error.c_str());
    e1.use(scenario.buffers());
  }
  fakedev::E4Model e4;
  if (model == "e4") {
    fakedev::E4Identity own;
    for (const fakedev::ScenarioIdentity* from : {&scenario.identity(), &options}) {
      own.emulator_code = from->emulator_code.value_or(own.emulator_code);
      own.major = from->major.value_or(own.major);
      own.minor = from->minor.value_or(own.minor);
    }
    if (!e4.load(simulator, chip, own, error)) return usage(error.c_str());
    e4.use(scenario.buffers());
  }
  fakedev::FlashModel flash;
  if (model == "flash") {
    auto text = flash_path.empty() ? std::optional<std::string>("") : fakedev::read_text_file(flash_path);
    if (!text || !flash.parse(*text, error)) return usage((flash_path + ": " + (text ? error : "cannot be read")).c_str());
  }
  std::FILE* log = nullptr;
  if (!log_path.empty() && !(log = std::fopen(log_path.c_str(), "w"))) return usage("the log cannot be written");

  plat::WaitCancel stop;
  std::unique_ptr<fakedev::Link> link;
  if (kind == "pty") link = std::make_unique<fakedev::PtyLink>(idle, &stop);
  else if (kind == "tcp") link = std::make_unique<fakedev::TcpLink>(idle, &stop);
  else if (kind == "usb") link = std::make_unique<fakedev::UsbLink>(idle, &stop, socket, usb);
  else link = std::make_unique<fakedev::PrlLink>(idle, &stop, socket);
  std::string address;
  if (!link->listen(&address)) {
    std::fprintf(stderr, "fakeice: the %s link cannot be made\n", kind.c_str());
    return 1;
  }
  std::printf("%s\n", address.c_str());
  std::fflush(stdout);
  fakedev::FrameDevice device(*link, std::move(script), std::move(scenario), modes, log);
  // Declared after the device's link and before the adapter, so that
  // the adapter's thread ends before its link goes.
  std::unique_ptr<fakedev::PrlLink> port;
  fakedev::ParallelAdapter adapter;
  if (!prl_port.empty()) {
    port = std::make_unique<fakedev::PrlLink>(idle, &stop, prl_port);
    std::string ignored;
    if (!port->listen(&ignored)) {
      std::fprintf(stderr, "fakeice: the parallel port %s cannot be made\n", prl_port.c_str());
      return 1;
    }
    adapter.start(*port, log);
    e2.set_adapter(&adapter);
  }
  if (model == "e2") device.set_responder([&e2](const std::vector<uint8_t>& r) { return e2.answer(r); });
  if (model == "e1") device.set_responder([&e1](const std::vector<uint8_t>& r) { return e1.answer(r); });
  if (model == "e4") device.set_responder([&e4](const std::vector<uint8_t>& r) { return e4.answer(r); });
  if (model == "mon") {
    device.set_responder([&monitor](const std::vector<uint8_t>& r) { return monitor.answer(r); });
    device.set_deferral({[&monitor] { return monitor.reply_pending(); }, [&monitor] { return monitor.finished(); },
                         [&monitor] { monitor.abandon(); }});
  }
  flash.set_log(log);
  if (lan_setting == 3) flash.set_lan(&lan);
  if (model == "flash") device.set_responder([&flash](const std::vector<uint8_t>& r) { return flash.answer(r); });
  fakedev::RunEnd end = kind == "prl" ? device.drain()
                        : lan_setting == 1 ? fakedev::run_text_monitor(*link, lan, log)
                                           : device.run();
  if (end == fakedev::RunEnd::kIdle || end == fakedev::RunEnd::kNoHost)
    std::fprintf(stderr, "fakeice: idle for %d ms, ended\n", idle);
  stop.set();
  adapter.join();
  if (log) std::fclose(log);
  return 0;
}
