// Saving and restoring the simulated CPU and memory in a checkpoint file.
#include "targets/iface/exports.h"
#include "targets/iface/settings.h"
#include "targets/wv513f3/exports_common.h"

using namespace wv513f3;

extern "C" int32_t WvdiCPGetStatus() { return 1; }

extern "C" int32_t WvdiCPSave(const char* path) { return save_checkpoint(machine(), path); }

extern "C" int32_t WvdiCPRestore(const char* path) {
  int32_t r = restore_checkpoint(machine(), path);
  if (r == -1) return -1;
  wvdi::mark_changed(wvdi::Change::kMemory);
  wvdi::mark_changed(wvdi::Change::kRegister);
  return r;
}
