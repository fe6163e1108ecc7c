// The RAM-checker log's append at the emulator's largest read, 96 blocks
// of 16 channels, for the binary, masked and CSV logs: the time one
// append takes beside the shortest monitoring period the set-up offers.
//
//   ramcheck_log_bench [READS]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "debugger/windows/analysis/ramcheck/ramcheck_doc.h"
#include "debugger/windows/analysis/ramcheck/tests/ramcheck_fake.h"

namespace {

inline constexpr int kBlocks = 96;
inline constexpr double kPeriodMs = 100;  // the set-up dialog's preset, its shortest

// Every read the same full buffer.
class FullReads : public FakeRamCheck {
 public:
  // Builds the read once: four header bytes, with the status in byte 0 and the block count in byte
  // 1, then 96 blocks of 16 channels. Building it here keeps that work out of the timed appends.
  FullReads(std::string dir, bool masked) : FakeRamCheck(std::move(dir)) {
    buffer_.assign(4, 0);
    buffer_[0] = masked ? kRamCheckMasked : 0;
    buffer_[1] = kBlocks;
    for (int b = 0; b < kBlocks; ++b) {
      const std::vector<uint8_t> block = fake_block(false, 16, 0x0005, masked);
      buffer_.insert(buffer_.end(), block.begin(), block.end());
    }
    first_status = buffer_[0];
  }
  // Hands out the whole buffer each time, so out must have room for the header and all 96 blocks.
  int GetData(uint8_t* out, int32_t* length) override {
    std::copy(buffer_.begin(), buffer_.end(), out);
    *length = static_cast<int32_t>(buffer_.size());
    return 0;
  }

 private:
  std::vector<uint8_t> buffer_;
};

void run(const char* name, bool csv, bool masked, int reads, const std::string& dir) {
  auto port = std::make_shared<FullReads>(dir, masked);
  port->csv = csv;
  port->log_name = csv ? "bench.CSV" : "bench.SRL";
  // Sixteen channels two addresses apart, from 0x1000 for channel 0 to 0x101E for channel 15.
  for (int c = 0; c < 16; ++c) port->areas[c] = {0x1000u + 2u * static_cast<uint32_t>(c), 1, "_v"};
  CRChkDoc doc(port);
  if (doc.StartLog() != 1) {
    std::fprintf(stderr, "%s: the log did not start\n", name);
    std::exit(1);
  }
  // The header is written before the clock starts, so the figures cover the appends alone.
  doc.WriteLogHeader();
  using Clock = std::chrono::steady_clock;
  double total = 0, worst = 0;
  for (int i = 0; i < reads; ++i) {
    const auto t0 = Clock::now();
    doc.UpdateLog();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    total += ms;
    if (ms > worst) worst = ms;
  }
  doc.StopLog();
  // The size is taken after StopLog, once the log has ended.
  const auto size = std::filesystem::file_size(std::filesystem::path(dir) / port->log_name);
  // The share is that of the slowest append, not the mean: a worst case of 2 ms is 2.0% of the 100
  // ms period.
  std::printf("%-8s %5d reads of %d blocks: append mean %7.3f ms, worst %7.3f ms (%.1f%% of %g ms), %llu bytes\n",
              name, reads, kBlocks, total / reads, worst, 100.0 * worst / kPeriodMs, kPeriodMs,
              static_cast<unsigned long long>(size));
}

}  // namespace

int main(int argc, char** argv) {
  // At least one read is made, even for 0 or text that is not a number, so the mean never divides
  // by zero.
  const int reads = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
  // mkdtemp replaces the X characters in place, so this must be a writable array, and dir points
  // into it.
  char pattern[] = "/tmp/ramcheck_bench.XXXXXX";
  const char* dir = mkdtemp(pattern);
  if (!dir) return 1;
  run("binary", false, false, reads, dir);
  run("masked", false, true, reads, dir);
  run("csv", true, false, reads, dir);
  std::filesystem::remove_all(dir);
  return 0;
}
