// A stand-in for the real-time-OS configurator, for the bridge's tests:
// it writes every call it receives, with its arguments, as a line of the
// file RCFSTUB_LOG names, and answers its About lines from RCFSTUB_ABOUT
// (lines separated by "|"; the line "LONG" is 1024 bytes with no end).
// Built with version blocks 1.9.0.1, 2.0.0.0 and 2.0.3.0, and with none.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#define EXPORT extern "C" __attribute__((visibility("default")))

namespace {

void log(const std::string& line) {
  const char* file = std::getenv("RCFSTUB_LOG");
  if (!file || !*file) return;
  if (FILE* f = std::fopen(file, "a")) {
    std::fprintf(f, "%s\n", line.c_str());
    std::fclose(f);
  }
}

std::vector<std::string> about() {
  std::vector<std::string> lines;
  const char* text = std::getenv("RCFSTUB_ABOUT");
  if (!text || !*text) return lines;
  std::string s(text);
  for (size_t start = 0;;) {
    const size_t bar = s.find('|', start);
    lines.push_back(s.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  return lines;
}

}  // namespace

EXPORT void InitDLL(void* handle, const char* series, uint16_t language) {
  log(std::string("InitDLL ") + (handle ? "handle" : "null") + " " + (series ? series : "") + " " +
      std::to_string(language));
}
EXPORT int InitInstance() { return log("InitInstance"), 1; }
EXPORT void ReadyForInitInstance() { log("ReadyForInitInstance"); }
EXPORT int ExitInstance() { return log("ExitInstance"), 1; }
EXPORT void ExitDLL() { log("ExitDLL"); }
EXPORT void UpdateManagerInfo(int event) { log("UpdateManagerInfo " + std::to_string(event)); }
EXPORT int PreTranslateMessage(const void*) { return log("PreTranslateMessage"), 7; }
EXPORT int GetAboutMsgCount() { return static_cast<int>(about().size()); }
EXPORT void GetAboutMsg(int index, char* text) {
  const std::vector<std::string> lines = about();
  if (index < 0 || static_cast<size_t>(index) >= lines.size()) return;
  if (lines[static_cast<size_t>(index)] == "LONG") {
    std::memset(text, 'x', 1024);
    return;
  }
  std::snprintf(text, 1024, "%s", lines[static_cast<size_t>(index)].c_str());
}
// The pass-through calls, each written with its arguments.
EXPORT intptr_t UviRcfGetFirstFilename(int32_t kind) { return log("UviRcfGetFirstFilename " + std::to_string(kind)), 5; }
EXPORT int UviRcfGetConfigFile(char* b, int n) {
  log("UviRcfGetConfigFile " + std::to_string(n));
  return std::snprintf(b, static_cast<size_t>(n), "%s", "sample.rcf"), 1;
}
EXPORT void UviRcfGetMakeHeaderCommandLine(char* line, int n, char*, int, char*, int, int32_t flag) {
  log("UviRcfGetMakeHeaderCommandLine " + std::to_string(n) + " " + std::to_string(flag));
  std::snprintf(line, static_cast<size_t>(n), "%s", "rcfmake sample.rcf");
}
EXPORT void UviRcfOpenRcfFile(const char* path) { log(std::string("UviRcfOpenRcfFile ") + path); }
EXPORT int UviRcfGetNextKernelHeaderFilename(intptr_t* pos, char* b, int n, const char* base) {
  log(std::string("UviRcfGetNextKernelHeaderFilename ") + std::to_string(*pos) + " " + base);
  if (*pos != 0) return 0;
  *pos = 1;
  return std::snprintf(b, static_cast<size_t>(n), "kernel_%s.h", base), 1;
}
EXPORT int GetAboutHideMsgCount() { return 1; }
EXPORT void GetAboutHideMsg(int index, char* text) {
  if (index == 0) std::snprintf(text, 1024, "%s", "hidden line");
}
