// A stand-in for the ZIPC emulator: one endpoint of the emulator's class
// that talks to the IDE's main window as the emulator would and prints
// every text it receives, one line each, so tests can follow the exchange.
//
//   zipcemu [--title T] [--script FILE] [--ide CLASS] [--trace] [--for MS]
//
// Script lines (blank lines and "#" comments skipped):
//   send TEXT        send TEXT with the next number, wait for its answer
//                    (the IDE's text of that number) and print it
//   notice TEXT      send TEXT with number 0, waiting for no answer
//   post NAME W L    post a registered message and print its result
//   wait MS          serve the IDE's texts for MS milliseconds
//   expect WORD [MS] serve until a received text begins with WORD, at most
//                    MS (5000) milliseconds; exit 1 if none came
// The IDE's requests are answered: number 1 ("txIpc Connect") with "Ok",
// the version request with the version fields. At the script's end zipcemu
// exits 0. With --trace it serves the trace class instead, printing each
// line, for --for MS (default 10000) milliseconds.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ide/shared/ipc/endpoint.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kEmulatorClass = "ZIPC EmulatorV5.0 Class";
constexpr const char* kTraceClass = "__UxDmpWin";
constexpr const char* kVersionAnswer =
    "Ok CompanyName \"Torvane\" FileVersion \"5.0.1\" LegalCopyright \"Copyright (C) Torvane\" "
    "ProductName \"ZIPC Emulator\" ProductVersion \"5.0\"";

struct Received {
  uint32_t number;
  std::string text;
};

struct Emulator {
  std::unique_ptr<ide::ipc::Endpoint> endpoint;
  std::string ide_class;
  uint32_t ide = 0;
  uint32_t next = 1;
  std::vector<Received> seen;
  size_t mark = 0;
  // Answers wait until the IDE's send has returned: it waits blocking.
  std::deque<Received> pending;

  static std::string printable(const std::string& s) {
    std::string out;
    for (char c : s) {
      if (c == '\r') out += "\\r";
      else if (c == '\n') out += "\\n";
      else if (static_cast<unsigned char>(c) < 0x20) out += '?';
      else out += c;
    }
    return out;
  }

  int64_t receive(const ide::ipc::Sender& from, const ide::ipc::Frame& f) {
    if (f.kind != ide::ipc::FrameKind::kCopyData) return 0;
    if (from.pid != 0 && ide == 0) ide = from.handle;
    std::printf("recv %u \"%s\"\n", f.dwData, printable(f.data).c_str());
    std::fflush(stdout);
    seen.push_back({f.dwData, f.data});
    if (f.dwData == 1 && f.data.rfind("txIpc Connect", 0) == 0) pending.push_back({1, "Ok"});
    if (f.dwData != 0 && f.data.rfind("txApp ", 0) == 0) pending.push_back({f.dwData, kVersionAnswer});
    return 1;
  }

  uint32_t find_ide() {
    if (ide != 0) return ide;
    const std::vector<uint32_t> found = ide::ipc::find_endpoints(ide_class);
    if (!found.empty()) ide = found.front();
    return ide;
  }

  std::optional<int64_t> send(uint32_t number, const std::string& text) {
    if (find_ide() == 0) return std::nullopt;
    ide::ipc::Frame f;
    f.kind = ide::ipc::FrameKind::kCopyData;
    f.dwData = number;
    f.data = text;
    return endpoint->send(ide, std::move(f));
  }

  void flush_pending() {
    while (!pending.empty()) {
      const Received r = pending.front();
      pending.pop_front();
      const std::optional<int64_t> got = send(r.number, r.text);
      std::printf("answered %u \"%s\" -> %s\n", r.number, r.text.c_str(), got ? std::to_string(*got).c_str() : "none");
      std::fflush(stdout);
    }
  }

  void serve(int ms) {
    const auto end = Clock::now() + std::chrono::milliseconds(ms);
    while (Clock::now() < end) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
      endpoint->poll(static_cast<int>(std::min<long long>(left, 20)));
      flush_pending();
    }
  }

  bool expect(const std::string& word, int ms) {
    const auto end = Clock::now() + std::chrono::milliseconds(ms);
    while (true) {
      for (; mark < seen.size(); ++mark)
        if (seen[mark].text.rfind(word, 0) == 0) {
          ++mark;
          return true;
        }
      if (Clock::now() >= end) return false;
      serve(20);
    }
  }

  // The answer of a request: the IDE's text carrying its number.
  void request(const std::string& text) {
    const uint32_t number = next++;
    const size_t from = seen.size();
    // Printed first: what the IDE sends meanwhile (the answer, notices)
    // follows it in the order it comes.
    std::printf("sent %u \"%s\"\n", number, text.c_str());
    std::fflush(stdout);
    if (!send(number, text)) {
      std::printf("not delivered: %u\n", number);
      std::fflush(stdout);
    }
    const auto end = Clock::now() + std::chrono::milliseconds(5000);
    while (Clock::now() < end) {
      for (size_t i = from; i < seen.size(); ++i)
        if (seen[i].number == number) return;
      serve(20);
    }
    std::printf("no answer to %u\n", number);
    std::fflush(stdout);
  }
};

int run_trace(int ms) {
  ide::ipc::Endpoint e(kTraceClass, "trace", [](const ide::ipc::Sender&, const ide::ipc::Frame& f) -> int64_t {
    if (f.kind != ide::ipc::FrameKind::kCopyData) return 0;
    std::printf("%s\n", Emulator::printable(f.data).c_str());
    std::fflush(stdout);
    return 1;
  });
  if (!e.listen()) {
    std::fprintf(stderr, "zipcemu: cannot serve the trace class\n");
    return 2;
  }
  std::printf("trace ready\n");
  std::fflush(stdout);
  const auto end = Clock::now() + std::chrono::milliseconds(ms);
  while (Clock::now() < end) e.poll(50);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string title = "ZIPC Emulator", script, ide_class = "MeridaxDuzidazed513";
  bool trace = false;
  int trace_ms = 10000;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--title" && i + 1 < argc) title = argv[++i];
    else if (a == "--script" && i + 1 < argc) script = argv[++i];
    else if (a == "--ide" && i + 1 < argc) ide_class = argv[++i];
    else if (a == "--for" && i + 1 < argc) trace_ms = std::atoi(argv[++i]);
    else if (a == "--trace") trace = true;
    else {
      std::fprintf(stderr, "usage: zipcemu [--title T] [--script FILE] [--ide CLASS] [--trace] [--for MS]\n");
      return 2;
    }
  }
  if (trace) return run_trace(trace_ms);

  Emulator emu;
  emu.ide_class = ide_class;
  emu.endpoint = std::make_unique<ide::ipc::Endpoint>(
      kEmulatorClass, title, [&emu](const ide::ipc::Sender& s, const ide::ipc::Frame& f) { return emu.receive(s, f); });
  if (!emu.endpoint->listen()) {
    std::fprintf(stderr, "zipcemu: cannot serve the emulator class\n");
    return 2;
  }
  std::printf("ready \"%s\"\n", title.c_str());
  std::fflush(stdout);

  std::vector<std::string> lines;
  if (!script.empty()) {
    std::ifstream in(script);
    if (!in) {
      std::fprintf(stderr, "zipcemu: cannot read %s\n", script.c_str());
      return 2;
    }
    for (std::string l; std::getline(in, l);) lines.push_back(l);
  }
  for (const std::string& raw : lines) {
    std::string line = raw;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const size_t sp = line.find(' ');
    const std::string verb = line.substr(0, sp);
    const std::string rest = sp == std::string::npos ? "" : line.substr(sp + 1);
    if (verb == "send") {
      emu.request(rest);
    } else if (verb == "notice") {
      const std::optional<int64_t> got = emu.send(0, rest);
      std::printf("noticed \"%s\" -> %s\n", rest.c_str(), got ? std::to_string(*got).c_str() : "none");
    } else if (verb == "post") {
      std::istringstream ws(rest);
      std::string name;
      uint64_t w = 0;
      int64_t l = 0;
      ws >> name >> w >> l;
      std::optional<int64_t> got;
      if (emu.find_ide() != 0) {
        ide::ipc::Frame f;
        f.kind = ide::ipc::FrameKind::kMessage;
        f.name = name;
        f.wparam = w;
        f.lparam = l;
        got = emu.endpoint->send(emu.ide, std::move(f));
      }
      std::printf("posted %s %llu %lld -> %s\n", name.c_str(), static_cast<unsigned long long>(w),
                  static_cast<long long>(l), got ? std::to_string(*got).c_str() : "none");
    } else if (verb == "wait") {
      emu.serve(std::atoi(rest.c_str()));
    } else if (verb == "expect") {
      std::istringstream ws(rest);
      std::string word;
      int ms = 5000;
      ws >> word >> ms;
      if (!emu.expect(word, ms)) {
        std::printf("expected %s, none came\n", word.c_str());
        return 1;
      }
    } else {
      std::fprintf(stderr, "zipcemu: unknown script line: %s\n", line.c_str());
      return 2;
    }
    std::fflush(stdout);
  }
  emu.serve(100);
  return 0;
}
