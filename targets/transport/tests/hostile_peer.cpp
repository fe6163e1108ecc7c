// A peer on 127.0.0.1 that misbehaves as an emulator never should, for the
// tests of the host's bounded waits. It prints 127.0.0.1:PORT as its first
// line, takes one connection, reads what the host sends and answers the
// first request in its way:
//
//   hostile_peer stall|midframe|overrun|garbage [--life MS]
//
//   stall     never answers
//   midframe  sends the start of a frame (10 02 00 00 02) and nothing more
//   overrun   sends DLE STX and 200,000 bytes that never end the frame
//   garbage   sends 8 KiB of bytes that never start a frame
//
// It ends when the host closes the link, or after MS milliseconds (60000)
// whatever the host does, so that a host that hangs never keeps a test's
// peer alive.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/tcp_stream.h"

namespace {

int usage(const char* why) {
  std::fprintf(stderr, "hostile_peer: %s\nusage: hostile_peer stall|midframe|overrun|garbage [--life MS]\n", why);
  return 2;
}

// What the first request is answered with.
std::vector<uint8_t> answer_of(const std::string& mode) {
  if (mode == "midframe") return {0x10, 0x02, 0x00, 0x00, 0x02};
  if (mode == "overrun") {
    std::vector<uint8_t> b(200000 + 2, 0x41);
    b[0] = 0x10;
    b[1] = 0x02;
    return b;
  }
  // No STX, no DLE and no NAK among them.
  std::vector<uint8_t> b(8192);
  for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<uint8_t>(0x20 + i % 0x5F);
  return b;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage("no mode");
  const std::string mode = argv[1];
  if (mode != "stall" && mode != "midframe" && mode != "overrun" && mode != "garbage") return usage("unknown mode");
  long life = 60000;
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "--life") == 0 && i + 1 < argc) {
      life = std::strtol(argv[++i], nullptr, 10);
      if (life <= 0 || life > 600000) return usage("--life takes 1-600000");
    } else {
      return usage("unknown option");
    }
  }
  const int64_t end = plat::monotonic_ms() + life;
  auto left = [end] {
    const int64_t l = end - plat::monotonic_ms();
    return l > 0 ? static_cast<int>(l) : 0;
  };

  plat::TcpListener listener;
  if (!listener.listen_loopback(0)) return usage("cannot listen on 127.0.0.1");
  std::printf("127.0.0.1:%d\n", listener.port());
  std::fflush(stdout);
  plat::TcpStream link;
  if (listener.accept(&link, left(), nullptr) != plat::Ready::kReady) return 1;

  const std::vector<uint8_t> answer = mode == "stall" ? std::vector<uint8_t>{} : answer_of(mode);
  bool answered = false;
  uint8_t in[4096];
  size_t sent = 0;
  while (left() > 0) {
    plat::IoResult r = link.receive(in, sizeof in, std::min(left(), 100), nullptr);
    if (r.status == plat::IoStatus::kClosed || r.status == plat::IoStatus::kFailed) return 0;
    if (r.ok() && r.count) answered = true;
    // The answer goes out in pieces, so that a host that stops reading
    // never blocks the peer past its life.
    while (answered && sent < answer.size() && left() > 0) {
      size_t piece = std::min<size_t>(answer.size() - sent, 4096);
      plat::IoResult w = link.send(answer.data() + sent, piece, std::min(left(), 100), nullptr);
      sent += w.count;
      if (!w.ok()) break;
    }
  }
  return 0;
}
