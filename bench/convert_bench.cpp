// convert_bench [ROOT]: a 1 MiB image (an absolute module of 16 full
// banks) through omf2srec, omf2hex and srec2ihex, and srec_cat doing the
// same conversions of the same image (from its bytes for the first two,
// from the S-format file for the third), each the best of five runs, as
// MiB of image a second. ROOT is the tool root (default: the build tree
// this program lies in). Without srec_cat only ours are timed.
#include <spawn.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/tempfile.h"
#include "tests/omf_builder/abs_module.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kBanks = 16;
constexpr uint32_t kBank = 0x10000;
constexpr int kRuns = 5;

bool run(const std::vector<std::string>& args) {
  std::vector<std::string> a = args;
  std::vector<char*> argv;
  for (std::string& s : a) argv.push_back(s.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int e = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (e != 0) return false;
  int status = 0;
  waitpid(pid, &status, 0);
  // Ours end with 0 but for the 141 warning of srec2ihex (exit 0 too).
  return WIFEXITED(status) && WEXITSTATUS(status) <= 1;
}

// The best wall time of kRuns runs, in seconds; negative when a run failed.
double best_time(const std::vector<std::string>& args) {
  double best = 1e9;
  for (int i = 0; i < kRuns; ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    if (!run(args)) return -1;
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  }
  return best;
}

bool on_path(const char* program) {
  const char* path = std::getenv("PATH");
  std::string p = path ? path : "";
  size_t at = 0;
  while (at <= p.size()) {
    const size_t colon = std::min(p.find(':', at), p.size());
    if (fs::exists(fs::path(p.substr(at, colon - at)) / program)) return true;
    at = colon + 1;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path root = argc > 1 ? fs::path(argv[1]) : fs::canonical("/proc/self/exe").parent_path().parent_path();
  const fs::path bin = root / "bin";
  // Absolute: the bench moves into the folder and hands it on as TMP.
  const std::string t = fs::absolute(plat::temp_dir() + "m513_convert_bench.XXXXXX").string();
  std::vector<char> name(t.begin(), t.end());
  name.push_back(0);
  if (!mkdtemp(name.data())) return 1;
  const fs::path dir = name.data();
  setenv("TMP", dir.c_str(), 1);
  if (chdir(dir.c_str()) != 0) return 1;

  abs_fixture::Layout layout;
  layout.modules.push_back({"image", {}});
  std::vector<uint8_t> image;
  for (int b = 0; b < kBanks; ++b) {
    layout.modules[0].sections.push_back({static_cast<uint32_t>(b), 0, kBank, "BANK" + std::to_string(b)});
    auto bytes = abs_fixture::random_bytes(kBank, static_cast<uint32_t>(b + 1));
    image.insert(image.end(), bytes.begin(), bytes.end());
    layout.blocks.push_back({0, static_cast<uint32_t>(b), 0, std::move(bytes)});
  }
  const std::vector<uint8_t> module = abs_fixture::build(layout);
  auto write = [](const char* file, const std::vector<uint8_t>& bytes) {
    std::FILE* f = std::fopen(file, "wb");
    return f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && std::fclose(f) == 0;
  };
  if (!write("p.abs", module) || !write("p.bin", image)) return 1;
  const double mib = static_cast<double>(image.size()) / (1 << 20);
  std::printf("image: %.2f MiB in a module of %zu bytes\n", mib, module.size());

  struct Row {
    const char* what;
    std::vector<std::string> ours;
    std::vector<std::string> theirs;
  };
  const std::string b = bin.string() + "/";
  const Row rows[] = {
      {"module to S-format", {b + "omf2srec", "p.abs"}, {"srec_cat", "p.bin", "-binary", "-o", "c.mhx"}},
      {"module to Intel HEX", {b + "omf2hex", "p.abs"}, {"srec_cat", "p.bin", "-binary", "-o", "c.hex", "-intel"}},
      {"S-format to Intel HEX", {b + "srec2ihex", "p.mhx"}, {"srec_cat", "p.mhx", "-o", "c.ihx", "-intel"}},
  };
  const bool have_srec_cat = on_path("srec_cat");
  std::printf("%-24s %12s %12s\n", "conversion", "ours MiB/s", "srec_cat");
  int code = 0;
  for (const Row& r : rows) {
    const double ours = best_time(r.ours);
    const double theirs = have_srec_cat ? best_time(r.theirs) : -1;
    if (ours < 0) code = 1;
    std::printf("%-24s %12.1f %12s\n", r.what, ours > 0 ? mib / ours : 0.0,
                theirs > 0 ? std::to_string(mib / theirs).substr(0, 6).c_str() : "-");
  }
  fs::remove_all(dir);
  return code;
}
