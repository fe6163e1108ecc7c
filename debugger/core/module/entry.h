// One frame for the module's entries: the entry guard held for the body,
// and no C++ exception let out into a caller written in C. An exhausted
// memory reports 264 as every other out-of-memory path does.
#pragma once

#include <new>
#include <type_traits>

#include "debugger/core/object/core.h"
#include "debugger/core/object/state_guard.h"
#include "debugger/engine/errors.h"

inline constexpr uint32_t kErrOutOfMemory = 264;

template <typename Result, typename Body>
Result DebEntry(Result failure, Body&& body) {
  CDebStateGuard guard;
  try {
    return body();
  } catch (const std::bad_alloc&) {
    err_push(kErrOutOfMemory);
  } catch (...) {
  }
  return failure;
}

template <typename Body>
void DebEntry(Body&& body) {
  CDebStateGuard guard;
  try {
    body();
  } catch (const std::bad_alloc&) {
    err_push(kErrOutOfMemory);
  } catch (...) {
  }
}

// The preconditions of the service calls.
inline constexpr int kNoSession = -1, kFailed = -2, kRunning = -3;
