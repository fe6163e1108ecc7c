// The operations the monitor answers as the emulator does, with the
// monitor's own state: no probes, no watch or trigger breaks, no map,
// the access widths of the memory commands, the architecture file name.
#include <cstring>

#include "targets/emu/monitor/state.h"
#include "targets/emu/reply_check.h"
#include "targets/iface/exports.h"

using namespace mon;

namespace {

inline constexpr uint32_t kAccessWidths[] = {1, 2, 4, 0};
inline constexpr int32_t kEmptyMap = 4;

}  // namespace

extern "C" int32_t Wvdi16EnvCheckProbConnection(int32_t* first, int32_t* second) {
  if (first) *first = 0;
  if (second) *second = 0;
  return 0;
}
extern "C" int32_t WvdiBrkSetWatch(const DebBreakRecord*) { return PushUnsupported(); }
extern "C" int32_t WvdiBrkCancelWatch() { return PushUnsupported(); }
extern "C" int32_t WvdiBrkGetHardTrgBreakMax() { return 0; }
extern "C" int32_t WvdiBrkGetDTrgBreakMax() { return 0; }
extern "C" int32_t WvdiBrkGetWatchBreakMax() { return 0; }
extern "C" const uint32_t* WvdiMemGetAccessWidthTbl() { return kAccessWidths; }
extern "C" int32_t WvdiMapRead(int32_t* count, WvdiMapRecord*) {
  if (count) *count = 0;
  return kEmptyMap;
}
// The emulator's memory configuration flags are no command of the
// monitor's.
extern "C" int32_t Wvdi16CPUSetBank00Area(const deb_addr_range*) { return PushUnsupported(); }

extern "C" int32_t WvdiEnvSetArchFileName(const char* name) {
  char* buffer = target().arch_file;
  buffer[0] = '\0';
  if (name) {
    std::strncpy(buffer, name, kArchFileNameSize - 1);
    buffer[kArchFileNameSize - 1] = '\0';
  }
  return 0;
}
extern "C" const char* WvdiEnvReadArchFileName() { return target().arch_file; }
