// Saving and restoring the simulated CPU and memory in a checkpoint file.
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"

// Not offered until there is CPU and memory state to save.
extern "C" int32_t WvdiCPGetStatus() { return wvdi::not_available(); }
extern "C" int32_t WvdiCPRestore(const char*) { return wvdi::not_available(); }
extern "C" int32_t WvdiCPSave(const char*) { return wvdi::not_available(); }
