// Talks to an emulator by hand through the transport: one command a line
// on standard input (or from the file named), one line of answer each.
//
//   open rs PATH BAUD FRAMING | open lan HOST | open usb MODULE PRODUCT
//   send HEX...            TransTransact, then the reply check ("BB*N": N
//                          bytes BB)
//   start HEX...           TransSend;  ready: TransIsReplyReady;
//   receive                TransReceive, the reply check;  abort: TransAbort
//   params SWITCH QUERY    the monitor's command words (hex)
//   protocol N [open]      MonSetProtocol (MonSetProtocolAtOpen)
//   format N [open]        MonSetCommFormat (MonSetCommFormatAtOpen)
//   short WORD VALUE [THIRD]  MonSendShortCommand (the word in hex)
//   timeout MS | limits SEND RECEIVE | log on|off | device | close
//   prl open INDEX | prl write HEX... | prl close   the parallel port
//
// The reply check pushes on the console stand-ins of the debugger's
// error stack, which the answer shows; a dump line the transport writes
// to the debugger's output is printed as "out: TEXT".
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "targets/emu/reply_check.h"
#include "targets/iface/callbacks.h"
#include "targets/transport/monitor_protocol.h"
#include "targets/transport/transport.h"
#include "tools/simrun/standins.h"

namespace {

int32_t print_line(const char* text) {
  std::printf("out: %s\n", text ? text : "");
  return 0;
}
int32_t no_message(const char*) { return 0; }
int32_t no_slot() { return 0; }
constexpr DebOutputCallbacks kOutput{no_message, no_slot, print_line};

// Hex bytes; "BB*N" stands for N bytes BB.
bool parse_hex(std::istringstream& words, std::vector<uint8_t>* out) {
  for (std::string w; words >> w;) {
    long repeat = 1;
    if (size_t star = w.find('*'); star != std::string::npos) {
      repeat = std::strtol(w.c_str() + star + 1, nullptr, 10);
      w.resize(star);
      if (repeat < 0 || repeat > 65536) return false;
    }
    char* end = nullptr;
    unsigned long v = std::strtoul(w.c_str(), &end, 16);
    if (w.empty() || *end || w.size() > 2) return false;
    out->insert(out->end(), static_cast<size_t>(repeat), static_cast<uint8_t>(v));
  }
  return true;
}

// A longer reply is shown by its first bytes and its length.
constexpr int kShownBytes = 32;

std::string hex_text(const uint8_t* p, int n) {
  std::string s;
  char b[4];
  for (int i = 0; i < n && i < kShownBytes; ++i) {
    std::snprintf(b, sizeof b, i ? " %02X" : "%02X", p[i]);
    s += b;
  }
  if (n > kShownBytes) s += " ... (" + std::to_string(n) + " bytes)";
  return s;
}

std::string check_text(int result, const TransFrame& f) {
  simrun::clear_stand_in_results();
  int c = CheckReply(result, f.receive, f.receive_length);
  std::string s = std::to_string(result) + " check " + std::to_string(c) + " reply [" +
                  hex_text(f.receive, result == 0 ? f.receive_length : 0) + "]";
  std::string errors = simrun::error_stack_text();
  if (errors != "[]") s += " errors " + errors;
  return s;
}

std::string errors_suffix() {
  std::string errors = simrun::error_stack_text();
  return errors == "[]" ? "" : " errors " + errors;
}

// One command; false for a line it cannot read.
bool run(const std::string& line, TransFrame& frame) {
  std::istringstream words(line);
  std::string verb;
  if (!(words >> verb) || verb[0] == '#') return true;
  simrun::clear_stand_in_results();
  if (verb == "open") {
    std::string kind, a, b, c;
    words >> kind >> a >> b >> c;
    int r;
    if (kind == "rs" && !c.empty()) r = TransOpenRS(a.c_str(), std::atoi(b.c_str()), std::atoi(c.c_str()));
    else if (kind == "lan" && !a.empty()) r = TransOpenLAN(a.c_str());
    else if (kind == "usb" && !b.empty()) r = TransOpenUSB(a.c_str(), static_cast<int>(std::strtol(b.c_str(), nullptr, 16)));
    else return false;
    std::printf("open %d\n", r);
  } else if (verb == "send" || verb == "start") {
    std::vector<uint8_t> bytes;
    if (!parse_hex(words, &bytes) || bytes.size() > sizeof frame.send) return false;
    frame.send_length = static_cast<int32_t>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), frame.send);
    frame.receive_length = static_cast<int32_t>(sizeof frame.receive);
    frame.receive[0] = 0;
    if (verb == "send") {
      std::printf("send %s\n", check_text(TransTransact(&frame), frame).c_str());
    } else {
      std::printf("start %d\n", TransSend(&frame));
    }
  } else if (verb == "ready") {
    std::printf("ready %d\n", TransIsReplyReady());
  } else if (verb == "receive") {
    frame.receive_length = 0;
    std::printf("receive %s\n", check_text(TransReceive(&frame), frame).c_str());
  } else if (verb == "abort") {
    std::printf("abort %d\n", TransAbort());
  } else if (verb == "params") {
    std::string s, q;
    if (!(words >> s >> q)) return false;
    MonSetOpenParams(static_cast<int>(std::strtol(s.c_str(), nullptr, 16)),
                     static_cast<int>(std::strtol(q.c_str(), nullptr, 16)));
    std::printf("params\n");
  } else if (verb == "protocol" || verb == "format") {
    int n;
    std::string at;
    if (!(words >> n)) return false;
    words >> at;
    bool open = at == "open";
    int r = verb == "protocol" ? (open ? MonSetProtocolAtOpen(n) : MonSetProtocol(n))
                               : (open ? MonSetCommFormatAtOpen(n) : MonSetCommFormat(n));
    std::printf("%s %d now %d%s\n", verb.c_str(), r, verb == "protocol" ? MonGetProtocol() : MonGetCommFormat(),
                errors_suffix().c_str());
  } else if (verb == "short") {
    std::string w;
    int value = 0, third = -1;
    if (!(words >> w >> value)) return false;
    words >> third;
    int r = MonSendShortCommand(static_cast<int>(std::strtol(w.c_str(), nullptr, 16)), value, third);
    std::printf("short %d%s\n", r, errors_suffix().c_str());
  } else if (verb == "timeout") {
    int ms;
    if (!(words >> ms)) return false;
    int r = TransSetTimeout(ms);
    std::printf("timeout %d now %d\n", r, TransGetTimeout());
  } else if (verb == "limits") {
    int s, r;
    if (!(words >> s >> r)) return false;
    int result = TransSetFrameLimits(s, r);
    TransGetFrameLimits(&s, &r);
    std::printf("limits %d send %d receive %d\n", result, s, r);
  } else if (verb == "log") {
    std::string on;
    words >> on;
    std::printf("log %d\n", TransSetLogOutput(on == "on"));
  } else if (verb == "device") {
    int type = 0;
    TransGetDeviceType(&type);
    const char* name = TransGetDeviceName();
    std::printf("device %d open %d name %s\n", type, TransIsOpen(), name ? name : "(none)");
  } else if (verb == "prl") {
    std::string what;
    words >> what;
    if (what == "open") {
      int index = 0;
      if (!(words >> index)) return false;
      std::printf("prl open %d\n", TransPrlOpen(index));
    } else if (what == "write") {
      std::vector<uint8_t> bytes;
      if (!parse_hex(words, &bytes)) return false;
      std::printf("prl write %d\n", TransPrlWrite(bytes.data(), static_cast<int>(bytes.size())));
    } else if (what == "close") {
      std::printf("prl close %d\n", TransPrlClose());
    } else {
      return false;
    }
  } else if (verb == "close") {
    std::printf("close %d\n", TransClose());
  } else {
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  DebuggerCallbackTables tables = simrun::callback_record();
  tables.output = &kOutput;
  wvdi::take_callback_tables(&tables);
  std::unique_ptr<std::istream> file;
  std::istream* in = &std::cin;
  if (argc > 1) {
    file = std::make_unique<std::ifstream>(argv[1]);
    if (!*file) {
      std::fprintf(stderr, "transrun: %s cannot be read\n", argv[1]);
      return 2;
    }
    in = file.get();
  }
  auto frame = std::make_unique<TransFrame>();
  int status = 0;
  for (std::string line; std::getline(*in, line);) {
    if (!run(line, *frame)) {
      std::printf("error: %s\n", line.c_str());
      status = 1;
    }
    std::fflush(stdout);
  }
  // No worker is left behind, whatever the input said.
  TransClose();
  return status;
}
