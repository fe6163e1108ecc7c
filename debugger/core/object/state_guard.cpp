#include "debugger/core/object/state_guard.h"

#include <atomic>

#include "debugger/core/exec/engine_lock.h"
#include "debugger/engine/errors.h"

namespace {
std::atomic<void*> g_resource_module{nullptr};
// In the loader's static block, as in the execution thread's flag.
[[gnu::tls_model("initial-exec")]] thread_local void* t_current_resources = nullptr;
}  // namespace

void DebSetResourceModule(void* module) { g_resource_module = module; }
void* DebGetResourceModule() { return g_resource_module; }
void* DebCurrentResourceModule() { return t_current_resources; }

CDebStateGuard::CDebStateGuard() : saved_resources_(t_current_resources) {
  engine_lock().lock();
  t_current_resources = g_resource_module;
}

CDebStateGuard::~CDebStateGuard() {
  t_current_resources = saved_resources_;
  engine_lock().unlock();
}

int32_t DebPushOutOfMemory() {
  // The push itself must not need memory it cannot have: the error stack
  // is fixed storage.
  return err_push(kErrOutOfMemory);
}
