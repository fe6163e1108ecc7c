// Fuzz target of the project manager's exports that fill a caller's
// buffer (libFuzzer): over a workspace with one project, each line of the
// input is one call: its first byte picks the export, its second the
// buffer's size (a few negative, zero and tiny ones among them), the rest
// is the text argument. Every export must write nothing past the size it
// was given, terminate what it wrote, and answer within its rule.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ide/manager/model/project/workspace.h"
#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/series/cpu_series_info.h"
#include "ide/manager/series/tool_paths.h"
#include "ide/manager/store/memory_page.h"
#include "ide/manager/store/project_file.h"
#include "ide/manager/util/host.h"
#include "ide/shared/error_scan.h"
#include "tests/scratch.h"

extern "C" {
int UviManDLLGetProject(char*, int);
int UviManDLLGetProjectDir(char*, int);
int UviManDLLGetWorkspaceFilename(char*, int);
int UviManDLLGetTargetFilename(char*, int);
int UviManDLLGetDir(int, char*, int);
int UviManDLLGetEnv(const char*, char*, int);
void UviManDLLSetEnv(const char*, const char*);
int UviManDLLExpandMacro(const char*, char*, int);
int UviManDLLGetFullpathName(const char*, char*, int, int);
int UviManDLLGetOutFilename(const char*, char*, int);
int UviManDLLGetToolData(const char*, int, char*, int);
int UviManDLLGetFileType(const char*);
int UviManDLLGetCsvfile(char*, int);
int UviManDLLGetDebsupfile(char*, int);
int UviManDLLGetChipInfo(int, char*);
int UviManDLLGetCPURunInfo(int, char*);
int UviManDLLGetChipItem(int, const char*, char*);
void* UviManDLLGetFirstFilename(int);
int UviManDLLGetNextFilename(int, void**, char*, int);
int UviManDLLErrScan(const char*, ide::ErrorScanRecord*);
int UviManDLLSetActiveProject(const char*);
int UviManDLLGetAbiType(const char*, const char*);
}

namespace {

class FuzzHost : public ManHost {
 public:
  void output_line(std::string_view) override {}
  int message_box(const ManBoxRequest& box) override { return ManLeastAnswer(box.style); }
  int modal(const ManModalRequest&) override { return kManAnswerCancel; }
  ManProjectPage* project_page() override { return &page; }
  int exec_command(const std::string&, int) override { return -1; }
  int exec_redirect_file(const std::string&, const std::string&) override { return -1; }
  ManMemoryPage page;
};

// The unsized exports' buffer as their callers give it.
constexpr size_t kUnsized = 2049;
constexpr size_t kGuard = 64;

void set_up() {
  static FuzzHost host;
  static std::unique_ptr<CCpuSeriesInfo> series = ManCreateCpuSeriesInfo();
  ManSetHost(&host);
  ManSetCpuSeries(series.get());
  ManInstallProjectFileReader();
  // A folder of the run's own, which goes when it ends.
  static const m513_test::ScratchDir scratch("m513_exports_fuzz_");
  const std::string dir = scratch.file("");
  std::filesystem::create_directories(dir + "p");
  // The settings of a user of its own, never the one running the fuzzer.
  ::setenv("XDG_CONFIG_HOME", (dir + "config").c_str(), 1);
  ManCreateSettings();
  auto w = std::make_unique<CManWorkspace>();
  w->SetupNameEntry(dir + "w.wsp");
  ManNewProject p;
  p.folder = dir + "p/";
  p.file_name = "p.prj";
  p.load_module = "p.abs";
  p.chip = "KQ51242";
  p.kind = kManProjectAbsolute;
  p.cpu_info_file = ManGetDefaultCpuInfoFile();
  CManProject* project = w->CreateProject(p);
  if (project) w->SetActiveProject(project);
  ManAdoptWorkspace(std::move(w));
  // The settings go before the stores they write into are destroyed at
  // exit: made after them, this goes first.
  static struct AtExit {
    ~AtExit() {
      ManReleaseWorkspace();
      ManDeleteSettings();
    }
  } at_exit;
}

int size_of(uint8_t b) {
  static const int kSizes[] = {-2147483647 - 1, -1, 0, 1, 2, 3};
  return b < 6 ? kSizes[b] : b < 128 ? b : 64 * b;
}

void fail() { __builtin_trap(); }

// One call of a sized export: nothing past size is touched, a copy is
// terminated and answered with its length (+ 1) within the size.
template <typename Call>
void sized(int size, bool plus_one, Call call) {
  const size_t room = size > 0 ? static_cast<size_t>(size) : 0;
  std::vector<char> buffer(room + kGuard, '#');
  const int r = call(buffer.data(), size);
  for (size_t i = room; i < buffer.size(); ++i)
    if (buffer[i] != '#') fail();
  if (size <= 0) return;
  const char* end = static_cast<const char*>(std::memchr(buffer.data(), '\0', room));
  if (!end) fail();
  const int length = static_cast<int>(end - buffer.data());
  if (plus_one ? (r != 0 && r != length + 1) : (r != length)) fail();
}

template <typename Call>
void unsized(Call call) {
  std::vector<char> buffer(kUnsized + kGuard, '#');
  call(buffer.data());
  for (size_t i = kUnsized; i < buffer.size(); ++i)
    if (buffer[i] != '#') fail();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = (set_up(), true);
  (void)ready;
  const std::string input(reinterpret_cast<const char*>(data), size);
  size_t start = 0;
  while (start + 2 <= input.size()) {
    size_t end = input.find('\n', start);
    if (end == std::string::npos) end = input.size();
    const uint8_t pick = static_cast<uint8_t>(input[start]);
    const int n = size_of(static_cast<uint8_t>(input[start + 1]));
    const std::string text = input.substr(start + 2, end - start - 2);
    const char* t = text.c_str();
    const int small = static_cast<int8_t>(input[start + 1]);
    switch (pick % 20) {
      case 0: sized(n, true, [](char* b, int s) { return UviManDLLGetProject(b, s); }); break;
      case 1: sized(n, true, [](char* b, int s) { return UviManDLLGetProjectDir(b, s); }); break;
      case 2: sized(n, true, [](char* b, int s) { return UviManDLLGetWorkspaceFilename(b, s); }); break;
      case 3: sized(n, true, [](char* b, int s) { return UviManDLLGetTargetFilename(b, s); }); break;
      case 4: sized(n, true, [&](char* b, int s) { return UviManDLLGetDir(small, b, s); }); break;
      case 5: sized(n, true, [&](char* b, int s) { return UviManDLLGetEnv(t, b, s); }); break;
      case 6: UviManDLLSetEnv("FUZZ", t); break;
      case 7: {
        // The expansion answers its whole length, also when it did not fit.
        const size_t room = n > 0 ? static_cast<size_t>(n) : 0;
        std::vector<char> buffer(room + kGuard, '#');
        UviManDLLExpandMacro(t, buffer.data(), n);
        for (size_t i = room; i < buffer.size(); ++i)
          if (buffer[i] != '#') fail();
        break;
      }
      case 8: sized(n, true, [&](char* b, int s) { return UviManDLLGetFullpathName(t, b, s, small); }); break;
      case 9: sized(n, true, [&](char* b, int s) { return UviManDLLGetOutFilename(t, b, s); }); break;
      case 10: sized(n, true, [&](char* b, int s) { return UviManDLLGetToolData(t, small & 1, b, s); }); break;
      case 11: UviManDLLGetFileType(t); break;
      case 12: sized(n, false, [](char* b, int s) { return UviManDLLGetCsvfile(b, s); }); break;
      case 13: sized(n, false, [](char* b, int s) { return UviManDLLGetDebsupfile(b, s); }); break;
      case 14: unsized([&](char* b) { return UviManDLLGetChipInfo(small, b); }); break;
      case 15: unsized([&](char* b) { return UviManDLLGetCPURunInfo(small, b); }); break;
      case 16: unsized([&](char* b) { return UviManDLLGetChipItem(small, t, b); }); break;
      case 17: {
        void* pos = UviManDLLGetFirstFilename(small);
        for (int i = 0; pos && i < 64; ++i)
          sized(n, true, [&](char* b, int s) { return UviManDLLGetNextFilename(small, &pos, b, s); });
        break;
      }
      case 18: {
        ide::ErrorScanRecord record;
        UviManDLLErrScan(t, &record);
        break;
      }
      default:
        UviManDLLSetActiveProject(t);
        UviManDLLGetAbiType(t, t);
        break;
    }
    start = end + 1;
  }
  // What the calls changed of the settings is not written back.
  ManGetSettings()->KeepAsRead();
  return 0;
}
