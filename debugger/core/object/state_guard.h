// The guard every entry from outside opens first (the module's exports,
// menu and update handlers, window and dialog handlers, the callbacks):
// it holds the engine lock for the entry's life and makes the debugger's
// resource module the current one, both given back on every way out.
// The results the exported families answer, and the barrier that keeps
// C++ exceptions from crossing into a caller that cannot take them.
#pragma once

#include <cstdint>
#include <new>

// The exported families' results (each export says which it uses).
enum DebResult : int32_t {
  kDebOk = 0,
  kDebNoSession = -1,     // or the call failed outright; a client call: also target running or a bad first argument
  kDebFailed = -2,        // or the argument record is not valid; a client call: argument not valid or not found
  kDebTargetRunning = -3, // nothing was done
  kDebNoSuchUnit = -3,    // a client call: the named load module or unit does not exist
  kDebBufferTooSmall = -4,  // a client call: the leading part copied, the length needed stored
  kDebCallSetUp = -5,     // a client call: a function call is already set up
  kDebKernelRunning = -227,  // a real-time-OS call while the target runs
};

// The debugger's resource module, null until the module's start loads
// one; and the one current for the calling thread.
void DebSetResourceModule(void* module);
void* DebGetResourceModule();
void* DebCurrentResourceModule();

class CDebStateGuard {
 public:
  CDebStateGuard();
  virtual ~CDebStateGuard();
  CDebStateGuard(const CDebStateGuard&) = delete;
  CDebStateGuard& operator=(const CDebStateGuard&) = delete;

 private:
  void* saved_resources_;
};

// Runs the body under a guard: an exception does not leave it, the entry
// answers failure instead (out of memory pushes 264 first).
inline constexpr uint32_t kErrOutOfMemory = 264;
int32_t DebPushOutOfMemory();
template <typename Result, typename Body>
Result DebGuarded(Result failure, Body&& body) noexcept {
  CDebStateGuard guard;
  try {
    return body();
  } catch (const std::bad_alloc&) {
    DebPushOutOfMemory();
  } catch (...) {
  }
  return failure;
}
