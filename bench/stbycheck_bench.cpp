// stbycheck_bench [MB] [FILE]: checks a linked module of MB megabytes of
// code (default 1) in both modes and reports the time and MB/s. Without
// FILE it writes such a module (16 modules of 64 KiB code sections, an
// instruction mix with a reported transition every KiB and a line entry
// every 4 bytes) into $TMPDIR (else /tmp) first and removes it afterwards.
// With FILE it checks that module, so a linked one can be timed beside
// the link that made it.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/tempfile.h"
#include "toolchain/stbycheck/load.h"
#include "toolchain/stbycheck/report.h"
#include "toolchain/stbycheck/tests/fixture.h"

namespace {

using namespace stby_test;

constexpr uint32_t kSection = 0x10000;

// Moves, arithmetic, prefixed forms, effective-address forms and branches.
constexpr uint8_t kMix[] = {0x42, 0x10, 0x4A, 0x34, 0x12, 0x06, 0x5A, 0x00, 0x10, 0x73, 0x99, 0x10, 0x00,
                            0x6F, 0x20, 0x04, 0x01, 0x00, 0x6C, 0x98, 0x00, 0x10, 0x02, 0x60, 0x02, 0x88};

FxImage bench_image(uint32_t modules) {
  FxImage image;
  for (uint32_t i = 0; i < modules; ++i) {
    FxModule m;
    m.name.assign(1, 'm');
    m.name += std::to_string(i);
    FxSection s;
    s.bank = 1 + i;
    s.size = kSection;
    s.data.reserve(kSection);
    while (s.data.size() + 32 < kSection) {
      if (s.data.size() % 1024 < 32) {
        const uint8_t bad[] = {0x54, 0xA0, 0x10, 0x00, 0x01};
        s.data.insert(s.data.end(), std::begin(bad), std::end(bad));
      }
      s.data.insert(s.data.end(), std::begin(kMix), std::end(kMix));
    }
    for (uint32_t at = 0; at < s.data.size() && m.lines.size() < 0xFFF0; at += 4)
      m.lines.push_back({0, static_cast<uint16_t>(at / 4 + 1), 0, at});
    m.functions = {{0, 0, static_cast<uint32_t>(s.data.size())}};
    m.sections = {s};
    image.modules.push_back(m);
  }
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  const uint32_t mb = argc > 1 ? static_cast<uint32_t>(std::atoi(argv[1])) : 1;
  std::string path;
  bool own = false;
  if (argc > 2) {
    path = argv[2];
  } else {
    path = plat::temp_dir() + "stbycheck_bench_" + std::to_string(getpid()) + ".abs";
    const Bytes bytes = absolute_module(bench_image(mb * 16));
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
    own = true;
  }
  std::FILE* sink = std::fopen("/dev/null", "w");
  double best = 1e9;
  size_t warnings = 0;
  for (int round = 0; round < 5; ++round) {
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (!in) return 1;
    const auto t0 = std::chrono::steady_clock::now();
    auto run = std::make_unique<stby::StbyRun>();
    run->out = sink;
    const int code = stby::stby_load_module(*run, in, path.c_str(), 0);
    if (code == 0) stby::stby_report(*run);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::fclose(in);
    if (code != 0) {
      std::fprintf(stderr, "F9016L on %s\n", path.c_str());
      return 1;
    }
    best = std::min(best, s);
    warnings = run->warnings.count();
  }
  std::fclose(sink);
  if (own) std::remove(path.c_str());
  std::printf("stbycheck: %u MB of code, %zu warnings, best of 5: %.1f ms (%.0f MB/s)\n", mb, warnings, best * 1e3,
              mb / best);
  return 0;
}
