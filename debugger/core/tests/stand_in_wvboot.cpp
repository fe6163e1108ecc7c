// A stand-in monitor loader: its check answers what the environment
// variable STAND_IN_WVBOOT_ANSWER says (0 without it).
#include <cstdint>
#include <cstdlib>

#define EXPORT extern "C" __attribute__((visibility("default")))

EXPORT int32_t InitDLL(void*, const char*, int32_t) { return 1; }
EXPORT int32_t InitInstance() { return 1; }
EXPORT int32_t WvBootStartICECheck(int32_t) {
  const char* a = std::getenv("STAND_IN_WVBOOT_ANSWER");
  return a ? static_cast<int32_t>(std::strtol(a, nullptr, 0)) : 0;
}
EXPORT int32_t ExitDLL() { return 0; }
