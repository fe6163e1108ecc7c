// The module's service calls by the names other modules bind: every name
// of the state, execution, memory, window and message family is in the
// module's table of exports, and the window calls answer a session on the
// simulator that has no window open as "none open".
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstring>

#include "debugger/core/tests/api_fixture.h"

namespace {

using namespace api_fixture;

constexpr const char* kStateExecutionMemoryMessages[] = {
    "UxDebGetDebugKind", "UxDebGetDebugStatus", "UxDebGetSelection", "UxDebGetSaveFlag", "UxDebCheckDebug",
    "UxDebIsExecuting", "UxDebHasDebugInfo", "UxDebCheckActiveMDI", "UxDebCheckActiveMDISource", "UxDebCheckPaste",
    "UxDebCheckProperty", "UxDebCheckAllSelect", "UxDebCheckPrjWinProperty", "UxDebGetExecuteLine",
    "UxDebGetBreakMCUStatus", "UxDebGetDebuggerDLLType", "UxDebGetICETransType", "UxDebGetICETransSpeed",
    "UxDebGetActivePfmWindow", "UxDebPfmCopy", "UxDebMonitoringGetElapse", "UxDebIsPrintErrorToDialog",
    "UxDebSetPrintErrorToDialog", "UxDebGetSysInfoCount", "UxDebGetSysInfo",
    // Commands and execution.
    "UxDebExecCommand", "UxDebDDESetExecCommand", "UxDebDDECheckExecCommand", "UxDebDDEClearAbortCommand",
    "UxDebExecCall", "UxDebRunGo", "UxDebRunStepInto", "UxDebRunStepOver", "UxDebRunStepOut", "UxDebRunStop",
    "UxDebRunReset", "UxDebProgramStopped", "UxDebRunLoadTarget", "UxDebRunLoadDebInfOnly", "UxDebLoadTargetFile",
    "UxDebRunDbgStart", "UxDebRunDbgEnd", "UxDebMonitoringNotify", "UxDebMonitoringFail", "UxDebIceServerNotify",
    // Memory.
    "UxDebSetMemory", "UxDebGetMemory", "UxDebSetMemoryMon", "UxDebGetMemoryMon", "UxDebReadMemory",
    "UxDebFillMemoryWithData",
    // Windows, files and set-up.
    "UxDebOpenSourceWindow", "UxDebFileLoadSource", "UxDebFileLoadObject", "UxDebFileClose",
    "UxDebGetFirstSourceWindow", "UxDebGetNextSourceWindow", "UxDebGetActiveSourceWindow", "UxDebRefreshWindows",
    "UxDebWindowRefresh", "UxDebWindowRefreshAll", "UxDebSetupFont", "UxDebSetupColor", "UxDebSetCommandHelpPath",
    "UxDebPutTerminalAscii", "UxDebPutTerminalBinary", "UxDebEditBookMarkAllClearSrc", "UxDebEditBookMarkAllClearMem",
    // The error stack.
    "UxDebGetErrorMessage", "UxDebErrorClear", "UxDebErrorRegistNumber", "UxDebErrorOutput",
    "UxDebErrorOutputString", "UxDebErrorGetCount", "UxDebErrorGetNumber", "UxDebErrorGetString",
};
static_assert(std::size(kStateExecutionMemoryMessages) == 76);

class Names : public Api {};

TEST_F(Names, EveryNameIsAnExportOfTheModule) {
  for (const char* name : kStateExecutionMemoryMessages) EXPECT_NE(dlsym(module_, name), nullptr) << name;
}

TEST_F(Names, TheWindowCallsAnswerASessionWithoutWindows) {
  open_session();
  using Query = int (*)();
  for (const char* name : {"UxDebCheckActiveMDI", "UxDebCheckActiveMDISource", "UxDebCheckPaste", "UxDebCheckProperty",
                           "UxDebCheckAllSelect", "UxDebCheckPrjWinProperty", "UxDebGetActivePfmWindow",
                           "UxDebPfmCopy", "UxDebFileClose", "UxDebWindowRefresh", "UxDebWindowRefreshAll",
                           "UxDebSetupFont"})
    EXPECT_EQ(entry<Query>(name)(), 0) << name;
  char text[16] = "old";
  EXPECT_EQ(entry<int (*)(char*)>("UxDebGetSelection")(text), 0);
  EXPECT_STREQ(text, "");
  entry<void (*)(const char*)>("UxDebSetCommandHelpPath")("/nowhere/debugger.hlp");
  // The load-module chooser the stand-in answers with a cancel: nothing
  // loaded, no message.
  host_.lines.clear();
  EXPECT_EQ(entry<Query>("UxDebFileLoadObject")(), 0);
  EXPECT_TRUE(host_.lines.empty()) << lines();
  EXPECT_EQ(entry<int (*)(const char*, int)>("UxDebFileLoadSource")("", 1), 0);
  close_session();
}

// The system-information lines come through the module one by one, and
// an index outside them leaves the buffer empty rather than old.
TEST_F(Names, TheSystemInformationLinesComeOneByOne) {
  const int count = entry<int (*)()>("UxDebGetSysInfoCount")();
  ASSERT_GE(count, 1);
  auto get = entry<void (*)(int, char*)>("UxDebGetSysInfo");
  char line[2049] = "old";
  get(0, line);
  EXPECT_STRNE(line, "");
  EXPECT_STRNE(line, "old");
  for (int outside : {count, -1}) {
    std::strcpy(line, "old");
    get(outside, line);
    EXPECT_STREQ(line, "") << outside;
  }
  get(0, nullptr);
}

}  // namespace
