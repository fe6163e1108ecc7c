#include "targets/montools/lanaddr/lan_setting.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "targets/transport/records.h"
#include "targets/transport/transport.h"

namespace lanaddr {
namespace {

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// n bytes from the 2n characters of text at `at`; false when short or
// not hexadecimal.
bool hex_bytes(std::string_view text, size_t at, uint8_t* out, size_t n) {
  if (at > text.size() || text.size() - at < 2 * n) return false;
  for (size_t i = 0; i < n; ++i) {
    int hi = hex_digit(text[at + 2 * i]);
    int lo = hex_digit(text[at + 2 * i + 1]);
    if (hi < 0 || lo < 0) return false;
    out[i] = static_cast<uint8_t>(hi << 4 | lo);
  }
  return true;
}

// The offset after `word` found from `from`, or npos.
size_t after(std::string_view text, std::string_view word, size_t from) {
  size_t at = text.find(word, from);
  return at == std::string_view::npos ? at : at + word.size();
}

int wait_prompt(LanLink& link) {
  uint8_t b = 0;
  for (int n = 0; n < kPromptSearchLimit; ++n) {
    if (int r = link.receive_byte(&b)) return r;
    if (b == kPrompt) return 0;
  }
  return kNoPrompt;
}

int synchronise(LanLink& link) {
  int last = 0;
  for (int i = 0; i < kSyncCarriageReturns; ++i) {
    if (int r = link.send_byte(kCarriageReturn)) return r;
    last = wait_prompt(link);
    if (last == 0) return 0;
  }
  return last;
}

int send_text(LanLink& link, std::string_view text) {
  for (char c : text)
    if (int r = link.send_byte(static_cast<uint8_t>(c))) return r;
  return 0;
}

int read_line(LanLink& link, std::string& line) {
  line.clear();
  uint8_t b = 0;
  while (line.size() < kReplyLineLimit) {
    if (int r = link.receive_byte(&b)) return r;
    if (b == kCarriageReturn) continue;
    line.push_back(static_cast<char>(b));
    if (b == kPrompt) break;
  }
  return 0;
}

std::string hex_text(const uint8_t* bytes, size_t n) {
  std::string s;
  char two[3];
  for (size_t i = 0; i < n; ++i) {
    std::snprintf(two, sizeof two, "%02X", bytes[i]);
    s += two;
  }
  return s;
}

// A method-3 reply fails when byte 0 and byte 1 are both non-zero.
bool command_failed(const std::vector<uint8_t>& reply) {
  return reply.size() >= 2 && reply[0] != 0 && reply[1] != 0;
}

class TransportLink final : public LanLink {
 public:
  int send_byte(uint8_t byte) override { return TransSendByte(byte); }
  int receive_byte(uint8_t* byte) override { return TransReceiveByte(byte); }
  int set_timeout(int ms) override { return TransSetTimeout(ms); }
  int transact(std::span<const uint8_t> request, int capacity, std::vector<uint8_t>* reply) override {
    auto frame = std::make_unique<TransFrame>();
    frame->send_length = static_cast<int32_t>(request.size());
    std::copy(request.begin(), request.end(), frame->send);
    frame->receive_length = capacity;
    int r = TransTransact(frame.get());
    int n = r == 0 && frame->receive_length > 0 ? frame->receive_length : 0;
    reply->assign(frame->receive, frame->receive + n);
    return r;
  }
};

}  // namespace

LanLink& transport_link() {
  static TransportLink link;
  return link;
}

bool parse_sys_reply(std::string_view reply, LanSettings& s) {
  LanSettings got = s;
  if (reply.find("ETHERNET address=Global-") != std::string_view::npos) {
    got.mac_kind = 0;
  } else if (reply.find("ETHERNET address=Local-") != std::string_view::npos) {
    got.mac_kind = 1;
  } else {
    return false;
  }
  size_t at = after(reply, "Global-", 0);
  if (at == std::string_view::npos || !hex_bytes(reply, at, got.universal_mac.data(), 6)) return false;
  at = after(reply, "Local-", 0);
  if (at == std::string_view::npos || !hex_bytes(reply, at, got.local_mac.data(), 6)) return false;
  at = after(reply, "TCP/IP   address=", at + 12);
  if (at == std::string_view::npos || !hex_bytes(reply, at, got.ip.data(), 4)) return false;
  uint8_t port[2];
  at = after(reply, "PORT address=", at + 8);
  if (at == std::string_view::npos || !hex_bytes(reply, at, port, 2)) return false;
  got.port = static_cast<uint16_t>(port[0] << 8 | port[1]);
  s = got;
  return true;
}

int read_text_monitor(LanLink& link, LanSettings& s) {
  link.set_timeout(kTextMonitorTimeoutMs);
  if (int r = synchronise(link)) return r;
  std::string line;
  for (int attempt = 0; attempt < kSysAttempts; ++attempt) {
    int r = send_text(link, "SYS\r");
    if (r == 0) r = read_line(link, line);
    if (r != 0) {
      if (int sync = synchronise(link)) return sync;
      continue;
    }
    if (line.size() <= 10) continue;
    if (parse_sys_reply(std::string_view(line).substr(4), s)) return 0;
  }
  return 1;
}

int write_text_monitor(LanLink& link, const LanSettings& s) {
  std::vector<std::string> lines;
  lines.push_back(std::string("LA ") + (s.mac_kind == 1 ? "Local" : "Global") + "\r");
  if (s.mac_kind == 1) lines.push_back("LAN " + hex_text(s.local_mac.data(), 6) + "\r");
  lines.push_back("IP " + hex_text(s.ip.data(), 4) + "\r");
  const uint8_t port[2] = {static_cast<uint8_t>(s.port >> 8), static_cast<uint8_t>(s.port)};
  lines.push_back("PORT " + hex_text(port, 2) + "\r");
  for (const std::string& line : lines) {
    if (int r = send_text(link, line)) return r;
    if (int r = wait_prompt(link)) return r;
  }
  return 0;
}

int read_command(LanLink& link, LanSettings& s) {
  const uint8_t request[] = {kCmdRead, 0x00};
  std::vector<uint8_t> reply;
  if (int r = link.transact(request, kCommandCapacity, &reply)) return r;
  if (command_failed(reply)) return 1;
  if (reply.size() < 17) return 1;  // the fields lie in bytes 1-16
  std::copy_n(&reply[1], 4, s.ip.begin());
  std::copy_n(&reply[5], 4, s.mask.begin());
  std::copy_n(&reply[9], 6, s.universal_mac.begin());
  s.port = static_cast<uint16_t>(reply[15] << 8 | reply[16]);
  return 0;
}

std::vector<uint8_t> write_request(const LanSettings& s) {
  std::vector<uint8_t> r(19, 0);
  r[0] = kCmdWrite;
  std::copy(s.ip.begin(), s.ip.end(), r.begin() + 2);
  std::copy(s.mask.begin(), s.mask.end(), r.begin() + 6);
  r[10] = static_cast<uint8_t>(s.port >> 8);
  r[11] = static_cast<uint8_t>(s.port);
  return r;
}

int write_command(LanLink& link, const LanSettings& s) {
  std::vector<uint8_t> reply;
  if (int r = link.transact(write_request(s), kCommandCapacity, &reply)) return r;
  return command_failed(reply) ? 1 : 0;
}

}  // namespace lanaddr
