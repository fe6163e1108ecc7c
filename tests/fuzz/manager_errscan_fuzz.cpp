// Fuzz target of the project manager's error-jump patterns (libFuzzer):
// the first byte is the length of the pattern, the rest of the input after
// it the line of tool output. The pattern goes through the check a new
// pattern passes and, checked or not, is matched against the line in a
// folder holding a few files whose names carry the patterns' terminators.
// What a match answers must agree with its value bits.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "ide/manager/profile/err_scan.h"
#include "ide/manager/util/host.h"
#include "tests/scratch.h"

namespace {

class FuzzHost : public ManHost {
 public:
  void output_line(std::string_view) override {}
  int message_box(const ManBoxRequest& box) override { return ManLeastAnswer(box.style); }
  int modal(const ManModalRequest&) override { return kManAnswerCancel; }
};

void enter_scratch() {
  // A folder of the run's own, which goes when it ends.
  static const m513_test::ScratchDir scratch("m513_errscan_fuzz_");
  static const bool entered = [] {
    const std::string d = scratch.path().string();
    std::filesystem::create_directories(d + "/my dir");
    // A name may hold a double quote too: the one found is never the
    // quoted text of another.
    for (const char* name : {"a.c", "a(b", "a(b(c", "my dir/f.c", "x y", "q\"t.c"})
      std::ofstream(d + "/" + name) << "x";
    return ::chdir(d.c_str()) == 0;
  }();
  if (!entered) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  static FuzzHost host;
  ManSetHost(&host);
  enter_scratch();
  const size_t n = data[0] < size - 1 ? data[0] : size - 1;
  const std::string_view syntax(reinterpret_cast<const char*>(data + 1), n);
  const std::string_view line(reinterpret_cast<const char*>(data + 1 + n), size - 1 - n);
  const int accepted = ManCheckErrSyntax(syntax);
  if (accepted != 0 && accepted != 1) std::abort();
  ManErrScanResult r;
  const int value = ManErrScanLine(line, syntax, r);
  if (value < 0 || value > 7) std::abort();
  if (((value & kManScanFile) != 0) != !r.file.empty() && value != 0) std::abort();
  if (((value & kManScanHelp) != 0) != !r.help.empty() && value != 0) std::abort();
  if (value == 0 && (!r.file.empty() || !r.help.empty() || r.line != 0)) std::abort();
  if (value & kManScanFile) {
    struct stat st;
    if (::stat(r.file.c_str(), &st) != 0) std::abort();
  }
  return 0;
}
