// One frame for the module's entries: the entry guard held for the body,
// and no C++ exception let out into a caller written in C. An exhausted
// memory reports 264 as every other out-of-memory path does.
#pragma once

#include "debugger/core/object/core.h"
#include "debugger/core/object/state_guard.h"
#include "debugger/engine/errors.h"

template <typename Result, typename Body>
Result DebEntry(Result failure, Body&& body) {
  return DebGuarded(failure, body);
}

template <typename Body>
void DebEntry(Body&& body) {
  DebGuarded(0, [&] {
    body();
    return 0;
  });
}

// The preconditions of the service calls.
inline constexpr int kNoSession = -1, kFailed = -2, kRunning = -3;
