// A stand-in for the real-time kernel's awareness module: it binds the
// debugger module by name as that module does, and its break report
// keeps what it heard for the test that loaded it.
#include <cstdint>
#include <vector>

#define CLIENT_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

std::vector<int32_t> g_heard;

}  // namespace

CLIENT_EXPORT int32_t KernelClientReportBreak(int32_t id, int32_t) {
  g_heard.push_back(id);
  return 0;
}

CLIENT_EXPORT const std::vector<int32_t>* KernelClientHeard() { return &g_heard; }
