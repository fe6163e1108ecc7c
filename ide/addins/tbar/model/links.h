// The services the custom bar calls in the common module and the manager,
// each through its slot, with the answer it gives while the slot is empty.
#pragma once

#include <cstdint>
#include <iterator>

#include "ide/addins/shared/binder.h"

namespace tbar {

// Each value is the index of one service in both kServiceNames and slots_, so the order here has
// to follow the table below. kServiceCount stays last because it sizes the slots.
enum Service : size_t {
  kGetProjectDir, kGetDebsupfile, kGetFirstTool, kGetNextTool, kExecTool, kGetWorkspaceFilename, kSetTool,
  kGetDebugMode, kSetupToolbar, kFuncNameToMsg, kSendMsg, kDebExecCommand, kServiceCount
};

// Row n names the service that enumerator n calls. Two rows swapped would still compile, but each
// call would then go through the other service's signature.
inline constexpr addins::ServiceName kServiceNames[] = {
    {"UviManDLLGetProjectDir", addins::Provider::kManager},
    {"UviManDLLGetDebsupfile", addins::Provider::kManager},
    {"UviManDLLGetFirstTool", addins::Provider::kManager},
    {"UviManDLLGetNextTool", addins::Provider::kManager},
    {"UviManExecTool", addins::Provider::kManager},
    {"UviManDLLGetWorkspaceFilename", addins::Provider::kManager},
    {"UviManSetTool", addins::Provider::kManager},
    {"UviFrmGetDebugMode", addins::Provider::kCommon},
    {"UviFrmSetupToolbar", addins::Provider::kCommon},
    {"UviFrmFuncNameToMsg", addins::Provider::kCommon},
    {"UviFrmSendMsg", addins::Provider::kCommon},
    {"UviDebExecCommand", addins::Provider::kCommon},
};
// Catches a row added or left out on one side, but not two rows in the wrong order.
static_assert(std::size(kServiceNames) == kServiceCount);

// The manager's tool record: eight 32-bit-or-pointer fields, texts valid
// until the next call.
struct ToolRecord {
  // The manager fills this record through the pointer given to GetNextTool, so the order and width
  // of the fields are fixed by that layout. A text may be null; user_tools() reads null as empty.
  const char* title;
  const char* program;
  const char* options;
  const char* fourth;
  const char* directory;
  intptr_t use_output;
  intptr_t ask_options;
  intptr_t disabled;
};

class Links {
 public:
  Links() : binder_(kServiceNames, slots_) {}
  addins::Binder& binder() { return binder_; }

  int GetProjectDir(char* b, int n) { return call<int (*)(char*, int)>(kGetProjectDir, 0, b, n); }
  int GetDebsupfile(char* b, int n) { return call<int (*)(char*, int)>(kGetDebsupfile, 0, b, n); }
  // The fallback 0 is also the position that ends a walk, so with an empty slot user_tools() gives
  // an empty list.
  intptr_t GetFirstTool() { return call<intptr_t (*)()>(kGetFirstTool, intptr_t{0}); }
  int GetNextTool(intptr_t* pos, ToolRecord* r) { return call<int (*)(intptr_t*, ToolRecord*)>(kGetNextTool, 0, pos, r); }
  void ExecTool(int index) { addins::forward_void<void (*)(int)>(slots_[kExecTool], index); }
  int GetWorkspaceFilename(char* b, int n) { return call<int (*)(char*, int)>(kGetWorkspaceFilename, 0, b, n); }
  void SetTool() { addins::forward_void<void (*)()>(slots_[kSetTool]); }
  int GetDebugMode() { return call<int (*)()>(kGetDebugMode, 0); }
  void SetupToolbar(char* name, char* description) {
    addins::forward_void<void (*)(void*, void*)>(slots_[kSetupToolbar], static_cast<void*>(name),
                                                 static_cast<void*>(description));
  }
  int FuncNameToMsg(const char* name) { return call<int (*)(const char*)>(kFuncNameToMsg, 0, name); }
  void SendMsg(int id) { addins::forward_void<void (*)(int)>(slots_[kSendMsg], id); }
  // The one fallback here that is not 0, so that an empty slot does not look like an answer of 0.
  int DebExecCommand(const char* text) { return call<int (*)(const char*)>(kDebExecCommand, -2, text); }

 private:
  // Fn must be the exact signature of the service, since the slot is an untyped pointer and
  // nothing checks the cast. The fallback also sets the return type, which is why GetFirstTool
  // passes intptr_t{0}.
  template <typename Fn, typename R, typename... A>
  R call(Service s, R fallback, A... a) {
    return addins::forward<Fn>(slots_[s], fallback, a...);
  }
  // Declared before binder_ because members are initialised in this order: the slots are already
  // null when the binder is constructed over them.
  void* slots_[kServiceCount] = {};
  addins::Binder binder_;
};

}  // namespace tbar
