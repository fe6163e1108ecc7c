/*
 * Exports plain C functions under the names a common module offers, so that a lookup by name in
 * the program's own handle finds them. They take their answers from the single StandInCommon
 * behind stand_in() and record many of the calls there, which lets a test set the one and read the
 * other.
 */
#include "ide/manager/shell/manager/tests/stand_in_common.h"

#include <dlfcn.h>

#include <cstdint>
#include <string>

// C linkage keeps the names unmangled, so they can be looked up exactly as written.
#define STAND_IN extern "C" __attribute__((visibility("default")))

StandInCommon& stand_in() {
  static StandInCommon s;
  return s;
}

void* stand_in_handle() {
  // A null name makes dlopen() return a handle for the main program, opened once and kept.
  static void* self = dlopen(nullptr, RTLD_NOW);
  return self;
}

STAND_IN void* UviCmnGetDLLInstance(int slot) {
  if (slot == 6 && stand_in().with_debugger) return stand_in_handle();
  if (slot == 2 && stand_in().with_os_manager) return stand_in_handle();
  return nullptr;
}
STAND_IN int UviCmnDisplayString(const char* text, int clear) {
  stand_in().calls.push_back("DisplayString");
  if (clear) stand_in().output.clear();
  stand_in().output += text != nullptr ? text : "";
  return 0;
}
STAND_IN int UviCmnExecCommand(const char* command, int show) {
  stand_in().calls.push_back(std::string("ExecCommand ") + command + " " + std::to_string(show));
  return stand_in().exec_answer;
}
STAND_IN int UviCmnExecRedirectFile(const char* command, const char* file) {
  stand_in().calls.push_back(std::string("ExecRedirectFile ") + command + " > " + file);
  return stand_in().exec_answer;
}
STAND_IN int UviCmnBuild() { return stand_in().calls.push_back("Build"), 0; }
STAND_IN int UviCmnMake() { return stand_in().calls.push_back("Make"), 0; }
STAND_IN int UviCmnCompile() { return stand_in().calls.push_back("Compile"), 0; }
STAND_IN void UviCmnAbort() { stand_in().calls.push_back("Abort"); }
STAND_IN int UxDebCheckDebug() { return 1; }
STAND_IN int UviRcfAddProjectType(int32_t*, char*, int) { return stand_in().rtos_offers; }
STAND_IN intptr_t UviRcfGetFirstFilename(int32_t) { return stand_in().calls.push_back("GetFirstFilename"), 7; }
