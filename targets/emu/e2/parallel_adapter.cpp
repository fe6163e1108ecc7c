// The parallel-port adapter: a second way to the emulator that only
// sends. Each packet goes out framed on the port and a poll over the
// normal communication device confirms how many packets the adapter
// took; the adapter names itself at a monitor address.
#include <algorithm>
#include <cstring>
#include <vector>

#include "targets/emu/command.h"
#include "targets/emu/profile.h"
#include "targets/emu/reply_check.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"
#include "targets/iface/settings.h"
#include "targets/transport/transport.h"

using namespace emu;

namespace {

inline constexpr uint32_t kErrNotConnected = 1538;
inline constexpr uint32_t kErrVersion = 1539;
inline constexpr int32_t kOpenFailed = static_cast<int32_t>(kErrCommunication);
inline constexpr int kPolls = 50;
inline constexpr uint8_t kPollCode = 0x05;
inline constexpr uint8_t kDle = 0x10;
inline constexpr uint8_t kStx = 0x02;
inline constexpr uint8_t kEtx = 0x03;
inline constexpr uint8_t kChannel = 0x00;
inline constexpr uint32_t kIdentityAddress = 0x41000000;
inline constexpr int kIdentityBytes = 17;
inline constexpr char kAdapterName[] = "CENTRO";
inline constexpr int kMajorAt = 12;
inline constexpr int kMinorAt = 14;
inline constexpr size_t kPayloadRoom = 8 + 65536;

struct ParallelAdapter {
  int32_t port = 0;
  uint8_t frame_max = 16;
  uint8_t sequence = 16;  // the first packet's; then the count restarts at 0
  int packets_sent = 0;
};
constinit ParallelAdapter g_adapter{};

void put(std::vector<uint8_t>& out, uint8_t b) {
  out.push_back(b);
  if (b == kDle) out.push_back(kDle);
}

// A decimal number written in [from, to), with an optional sign; what
// follows its digits is not read.
int decimal(const uint8_t* from, const uint8_t* to) {
  bool negative = false;
  if (from < to && (*from == '-' || *from == '+')) negative = *from++ == '-';
  int v = 0;
  for (; from < to && *from >= '0' && *from <= '9' && v < 100000; ++from) v = v * 10 + (*from - '0');
  return negative ? -v : v;
}

// The adapter's count after a packet: polled until it reports something.
int poll_after_packet() {
  Command c(kPollCode, 0, 1);
  int r = 0;
  for (int i = 0; i < kPolls; ++i) {
    r = c.exchange();
    if (r != 0 || c.frame().receive[0] != 0 || c.at(1) != 0 || c.at(2) != 0) break;
  }
  const int sent = g_adapter.packets_sent;
  g_adapter.packets_sent = 0;
  if (r != 0 || c.frame().receive[0] != 0) return CheckReply(r, c.frame().receive, c.frame().receive_length);
  if (c.at(1) == 0) return c.at(2) == sent ? 0 : wvdi::cb::err_push(kErrCommunication);
  // The error entry that follows, as a list of one.
  uint8_t list[1 + 7] = {1};
  const int have = std::min(c.received_from(5), 7);
  c.copy_out(5, list + 1, have);
  return CheckReply(0, list, 1 + have);
}

// The framed packet of one payload: the sequence number and the payload
// with every DLE doubled, and the ones' complement of their sum.
std::vector<uint8_t> packet_of(uint8_t sequence, const uint8_t* payload, int n) {
  std::vector<uint8_t> out{0x00, 0x00, 0x00, kDle, kStx, kChannel};
  uint8_t sum = sequence;
  put(out, sequence);
  for (int i = 0; i < n; ++i) {
    put(out, payload[i]);
    sum = static_cast<uint8_t>(sum + payload[i]);
  }
  out.insert(out.end(), {kDle, kEtx, static_cast<uint8_t>(~sum)});
  return out;
}

}  // namespace

extern "C" int32_t WvdiPrlSetPort(int32_t port) {
  g_adapter.port = port;
  return 0;
}
extern "C" int32_t WvdiPrlGetPort() { return g_adapter.port; }
extern "C" int32_t WvdiPrlSetFrameMax(uint8_t maximum) {
  g_adapter.frame_max = maximum;
  return 0;
}

extern "C" int32_t WvdiPrlInit(int32_t) {
  if (TransPrlOpen(g_adapter.port) != 0) return kOpenFailed;
  g_adapter.packets_sent = 0;
  Command c(kPollCode, 0, 1);
  if (int r = c.exchange()) return CheckReply(r, c.frame().receive, 0);
  return 0;
}

extern "C" int32_t WvdiPrlClose() { return TransPrlClose(); }

extern "C" int32_t WvdiPrlCheckAdapter() {
  uint8_t id[kIdentityBytes] = {};
  uint16_t count = kIdentityBytes;
  if (WvdiMemReadMon(kIdentityAddress, 0, &count, id, 1) != 0) return -1;
  if (std::memcmp(id, kAdapterName, 6) != 0) return wvdi::cb::err_push(kErrNotConnected);
  const int major = decimal(id + kMajorAt, id + kMajorAt + 1);
  const int minor = decimal(id + kMinorAt, id + kIdentityBytes);
  if (major < 0 || (major == 0 && minor <= 0)) return wvdi::cb::err_push(kErrVersion);
  return 0;
}

// The packet carries the poll byte, not the caller's data, unless the
// member's profile gives the payload.
extern "C" int32_t WvdiPrlWriteMem(const deb_addr* address, int32_t size, int32_t count, const uint8_t* data, int32_t) {
  wvdi::mark_changed(wvdi::Change::kMemory);
  if (count == 0) return 0;
  std::vector<uint8_t> payload{kPollCode};
  if (auto build = profile().parallel_write_payload) {
    payload.resize(kPayloadRoom);
    const int n = build(address, size, count, data, payload.data());
    if (n < 0) return -1;
    payload.resize(static_cast<size_t>(n));
  }
  const std::vector<uint8_t> packet = packet_of(g_adapter.sequence, payload.data(), static_cast<int>(payload.size()));
  if (TransPrlWrite(packet.data(), static_cast<int>(packet.size())) != 0) return wvdi::cb::err_push(kErrCommunication);
  g_adapter.sequence = g_adapter.sequence + 1 >= g_adapter.frame_max ? 0 : static_cast<uint8_t>(g_adapter.sequence + 1);
  ++g_adapter.packets_sent;
  return poll_after_packet();
}
