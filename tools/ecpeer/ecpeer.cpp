// A stand-in for the structogram editor the IDE's EasyCODE link starts:
// it talks to the endpoint on its command line as the editor would and
// prints every record it receives, one line each, so tests can follow the
// exchange.
//
//   ecpeer /AddIn=N [--script FILE]
//
// Script lines (blank lines and "#" comments skipped):
//   file PATH          report PATH as the current file (type 3)
//   nofile             report no current file (flag 0)
//   line N             the answer to the IDE's line queries from now on
//   changed            the line changed (type 4)
//   command ID [MODE]  a debugger command (type 5, mode 1 unless given)
//   breaks             ask for the break list (type 6)
//   wait MS            serve the IDE's records for MS milliseconds
//   expect TYPE [MS]   serve until a record of TYPE (hex or decimal) came,
//                      at most MS (5000) milliseconds; exit 1 if none
//   end                stop here
// At the end of the script, or when the IDE sends its end record, the
// partner-ends record (type 2) goes and ecpeer exits 0.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ide/addins/easycode/model/record.h"
#include "ide/shared/ipc/endpoint.h"

namespace {

using namespace easycode;
using Clock = std::chrono::steady_clock;

struct Peer {
  uint32_t ide = 0;
  int32_t line = 0;
  bool ended = false;
  std::vector<uint32_t> types;  // of every record received
  size_t mark = 0;              // of the records an expect has passed
  unsigned long received = 0;
  std::unique_ptr<ide::ipc::Endpoint> endpoint;

  int64_t receive(const std::string& bytes) {
    const std::optional<Record> r = decode(bytes);
    if (!r) {
      std::printf("bad record of %zu bytes\n", bytes.size());
      std::fflush(stdout);
      return 0;
    }
    std::printf("record 0x%08x p1=%u p3=%u size=%u", r->type, r->param1, r->param3, r->size);
    if (r->type == kSourceFile) std::printf(" file=\"%s\"", data_text(*r, 4096).c_str());
    if (r->type == kBreakList) {
      std::printf(" lines=[");
      const auto lines = data_lines(*r);
      for (size_t i = 0; i < lines.size(); ++i) std::printf("%s%d", i ? "," : "", lines[i]);
      std::printf("]");
    }
    std::printf("\n");
    std::fflush(stdout);
    types.push_back(r->type);
    ++received;
    if (r->type == kEnd) ended = true;
    return r->type == kLineQuery ? line : 1;
  }

  bool send(uint32_t type, uint32_t p1 = 0, uint32_t p3 = 0, std::string data = {}, uint32_t size = 0) {
    Record r;
    r.sender = endpoint->handle();
    r.pid = static_cast<uint32_t>(::getpid());
    r.thread = r.pid;
    r.cell = 1;
    r.type = type;
    r.param1 = p1;
    r.param3 = p3;
    r.size = size;
    r.data = std::move(data);
    ide::ipc::Frame f;
    f.kind = ide::ipc::FrameKind::kCopyData;
    f.data = encode(r);
    const auto result = endpoint->send(ide, std::move(f));
    if (!result) {
      std::fprintf(stderr, "ecpeer: the IDE's endpoint %u did not answer\n", ide);
      return false;
    }
    return true;
  }

  void serve(int ms) {
    const auto end = Clock::now() + std::chrono::milliseconds(ms);
    while (!ended && Clock::now() < end) endpoint->poll(20);
  }
};

int usage() {
  std::fprintf(stderr, "usage: ecpeer /AddIn=N [--script FILE]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  Peer peer;
  std::string script;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a.rfind("/AddIn=", 0) == 0) {
      char* end = nullptr;
      const long v = std::strtol(a.c_str() + 7, &end, 10);
      if (*end != '\0' || end == a.c_str() + 7) return usage();
      peer.ide = static_cast<uint32_t>(v);
    } else if (a == "--script" && i + 1 < argc) {
      script = argv[++i];
    } else {
      std::printf("option %s\n", a.c_str());
    }
  }
  if (peer.ide == 0) return usage();
  peer.endpoint = std::make_unique<ide::ipc::Endpoint>("EasyCODE", "EasyCODE",
                                                       [&](const ide::ipc::Sender&, const ide::ipc::Frame& f) {
                                                         return peer.receive(f.data);
                                                       });
  if (!peer.endpoint->listen()) {
    std::fprintf(stderr, "ecpeer: no endpoint\n");
    return 1;
  }
  if (!peer.send(kPartnerWindow)) return 1;
  int status = 0;
  if (script.empty()) {
    while (!peer.ended && ide::ipc::is_window(peer.ide)) peer.serve(500);
  } else {
    std::ifstream in(script);
    if (!in) {
      std::fprintf(stderr, "ecpeer: cannot read %s\n", script.c_str());
      return 1;
    }
    std::string text;
    while (!peer.ended && std::getline(in, text)) {
      std::istringstream words(text);
      std::string op;
      if (!(words >> op) || op[0] == '#') continue;
      if (op == "file") {
        std::string path;
        std::getline(words >> std::ws, path);
        peer.send(kCurrentFile, 0, 0, path + std::string(4, '\0'), 1);
      } else if (op == "nofile") {
        peer.send(kCurrentFile, 0, 0, std::string(4, '\0'), 0);
      } else if (op == "line") {
        words >> peer.line;
      } else if (op == "changed") {
        peer.send(kLineChanged);
      } else if (op == "command") {
        uint32_t id = 0, mode = 1;
        words >> id >> mode;
        peer.send(kCommand, mode, id);
      } else if (op == "breaks") {
        peer.send(kBreakListWanted);
      } else if (op == "wait") {
        int ms = 0;
        words >> ms;
        peer.serve(ms);
      } else if (op == "expect") {
        std::string type;
        int ms = 5000;
        words >> type >> ms;
        const uint32_t want = static_cast<uint32_t>(std::strtoul(type.c_str(), nullptr, 0));
        const auto end = Clock::now() + std::chrono::milliseconds(ms);
        // A record that came during one of our own sends counts too.
        auto found = [&] {
          for (size_t k = peer.mark; k < peer.types.size(); ++k)
            if (peer.types[k] == want) return peer.mark = k + 1, true;
          return false;
        };
        bool got = found();
        while (!got && !peer.ended && Clock::now() < end) {
          peer.endpoint->poll(20);
          got = found();
        }
        if (!got) {
          std::fprintf(stderr, "ecpeer: no record 0x%08x came\n", want);
          status = 1;
          break;
        }
      } else if (op == "end") {
        break;
      } else {
        std::fprintf(stderr, "ecpeer: unknown script line: %s\n", text.c_str());
        status = 1;
        break;
      }
    }
  }
  peer.send(kPartnerEnds);
  return status;
}
