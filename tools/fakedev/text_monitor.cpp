/*
 * Plays the device's side of a text conversation over a Link. run_text_monitor gathers bytes into
 * a line until a carriage return, and answer turns that line into a reply, reading or changing the
 * caller's LanState, so that a setting changed by one line shows in a later SYS. hex and unhex
 * convert between byte arrays and their text.
 */
#include "tools/fakedev/text_monitor.h"

#include <string>

namespace fakedev {
namespace {

std::string hex(const uint8_t* b, size_t n) {
  std::string s;
  char two[3];
  for (size_t i = 0; i < n; ++i) {
    std::snprintf(two, sizeof two, "%02X", b[i]);
    s += two;
  }
  return s;
}

// n bytes from 2n hex characters; false when the text is not that.
bool unhex(const std::string& t, uint8_t* out, size_t n) {
  if (t.size() != 2 * n) return false;
  for (size_t i = 0; i < n; ++i) {
    unsigned v;
    if (std::sscanf(t.substr(2 * i, 2).c_str(), "%2x", &v) != 1) return false;
    out[i] = static_cast<uint8_t>(v);
  }
  return true;
}

std::string answer(const std::string& line, LanState& s) {
  if (line == "SYS") {
    bool local = s.mac_kind == 1;
    std::string r = "\r\nETHERNET address=";
    r += local ? "Local-" + hex(s.local, 6) + "\r\n         Global-" + hex(s.universal, 6)
               : "Global-" + hex(s.universal, 6) + "\r\n         Local-" + hex(s.local, 6);
    // High byte first, so port 5000 shows as 1388, the form PORT takes back.
    uint8_t port[2] = {static_cast<uint8_t>(s.port >> 8), static_cast<uint8_t>(s.port)};
    r += "\r\nTCP/IP   address=" + hex(s.ip, 4) + "\r\nPORT address=" + hex(port, 2) + "\r\n";
    return r + "#";
  }
  uint8_t port[2];
  // unhex stores its result and is part of the condition: a value of the wrong length falls
  // through to the "?" reply, while an empty line gets the bare prompt.
  if (line == "LA Global") s.mac_kind = 0;
  else if (line == "LA Local") s.mac_kind = 1;
  else if (line.rfind("LAN ", 0) == 0 && unhex(line.substr(4), s.local, 6)) {}
  else if (line.rfind("IP ", 0) == 0 && unhex(line.substr(3), s.ip, 4)) {}
  else if (line.rfind("PORT ", 0) == 0 && unhex(line.substr(5), port, 2)) s.port = static_cast<uint16_t>(port[0] << 8 | port[1]);
  else if (!line.empty()) return "\r\n?\r\n#";
  return "\r\n#";
}

}  // namespace

RunEnd run_text_monitor(Link& link, LanState& s, std::FILE* log) {
  if (int e = link.connect()) return e == kIdle ? RunEnd::kNoHost : RunEnd::kLinkClosed;
  std::string line;
  for (;;) {
    link.await_request();
    uint8_t b;
    int e = link.Read(&b, 0);
    if (e == kIdle) return RunEnd::kIdle;
    if (e == kStopped) return RunEnd::kStopped;
    if (e != 0) return RunEnd::kLinkClosed;
    if (b != 0x0D) {
      // Past 512 characters the bytes are still echoed but no longer kept, which bounds the line.
      if (line.size() < 512) line.push_back(static_cast<char>(b));
      if (!link.write(&b, 1)) return RunEnd::kLinkClosed;
      continue;
    }
    if (log) std::fprintf(log, "text %s\n", line.c_str());
    // A noisy monitor skips answer, so its lines change no setting.
    std::string reply = s.noisy ? std::string(2048, '.') : answer(line, s);
    line.clear();
    if (!link.write(reinterpret_cast<const uint8_t*>(reply.data()), reply.size())) return RunEnd::kLinkClosed;
  }
}

}  // namespace fakedev
