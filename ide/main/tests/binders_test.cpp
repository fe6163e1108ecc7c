// The binders of the common module, the manager and the debugger: what
// each forwarder answers while its name is missing or its binder absent,
// completeness, and the names the real debugger module lacks today.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>

#include "ide/main/modules/binders/common_binder.h"
#include "ide/main/modules/binders/debugger_binder.h"
#include "ide/main/modules/binders/manager_binder.h"
#include "ide/main/tests/ide_fixture.h"

namespace hq_test {
namespace {

// A lookup in a stand-in module that hides some names.
hq::ModuleBinder::Lookup lookup_without(void* module, std::set<std::string> hidden) {
  return [module, hidden = std::move(hidden)](const char* name) -> void* {
    return hidden.count(name) ? nullptr : dlsym(module, name);
  };
}

struct MissingCase {
  enum Binder { kCommon, kManager, kDebugger } binder;
  const char* name;
  std::function<long()> call;
  long expected;
};

class Missing : public ::testing::TestWithParam<MissingCase> {
 protected:
  void TearDown() override {
    hq::DeleteCmnFuncWrap();
    hq::DeleteManFuncWrap();
    hq::DeleteDebFuncWrap();
  }
};

TEST_P(Missing, AMissingNameGivesItsTablesValue) {
  const MissingCase& c = GetParam();
  void* module = dlopen(stand_in(c.binder == MissingCase::kCommon ? "hq_common"
                                 : c.binder == MissingCase::kManager ? "hq_manager"
                                                                     : "hq_debugger")
                            .c_str(),
                        RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(module, nullptr) << dlerror();
  const auto lookup = lookup_without(module, {c.name});
  if (c.binder == MissingCase::kCommon) hq::CreateCmnFuncWrap(lookup);
  else if (c.binder == MissingCase::kManager) hq::CreateManFuncWrap(lookup);
  else hq::CreateDebFuncWrap(lookup);
  EXPECT_EQ(c.call(), c.expected);
}

char g_selection[8];

INSTANTIATE_TEST_SUITE_P(
    Names, Missing,
    ::testing::Values(
        MissingCase{MissingCase::kCommon, "UviCmnEditUndoSts", [] { return long{hq::CallUviCmnEditUndoSts()}; }, 1},
        MissingCase{MissingCase::kCommon, "UviCmnEditRedoSts", [] { return long{hq::CallUviCmnEditRedoSts()}; }, 1},
        // The selection counts as there, its text emptied.
        MissingCase{MissingCase::kCommon, "UviCmnUxoEdGetSelection",
                    [] {
                      std::strcpy(g_selection, "old");
                      const int r = hq::CallUviCmnUxoEdGetSelection(g_selection);
                      return g_selection[0] == 0 ? long{r} : -100L;
                    },
                    1},
        MissingCase{MissingCase::kCommon, "UviCmnBuild", [] { return long{hq::CallUviCmnBuild()}; }, -1},
        MissingCase{MissingCase::kCommon, "UviCmnOpenFile", [] { return long{hq::CallUviCmnOpenFile("a.c")}; }, 0},
        MissingCase{MissingCase::kCommon, "UviCmnRecoverBackupFile",
                    [] { return long{hq::CallUviCmnRecoverBackupFile("k")}; }, 1},
        MissingCase{MissingCase::kManager, "UviManDLLGetFileType",
                    [] { return long{hq::CallUviManDLLGetFileType("a.asm")}; }, 6},
        MissingCase{MissingCase::kManager, "UviManAddNewProject", [] { return long{hq::CallUviManAddNewProject()}; }, 1},
        MissingCase{MissingCase::kManager, "UviManSaveWorkspace", [] { return long{hq::CallUviManSaveWorkspace()}; }, 1},
        MissingCase{MissingCase::kDebugger, "UxDebMonitoringGetElapse",
                    [] { return long{hq::CallUxDebMonitoringGetElapse()}; }, 1000},
        MissingCase{MissingCase::kDebugger, "UxDebPutTerminalAscii",
                    [] { return long{hq::CallUxDebPutTerminalAscii('A')}; }, -1},
        MissingCase{MissingCase::kDebugger, "UxDebGetNextBreakpoint",
                    [] { return long{hq::CallUxDebGetNextBreakpoint(nullptr, nullptr)}; }, 0},
        MissingCase{MissingCase::kDebugger, "UxDebOpenSourceWindow",
                    [] { return long{hq::CallUxDebOpenSourceWindow("a.c", 1)}; }, 0}));

// Before the debugger binder exists its forwarders answer otherwise than
// for a missing name.
TEST(DebuggerBinder, AbsentBinderGivesItsOwnValues) {
  hq::DeleteDebFuncWrap();
  EXPECT_EQ(hq::CallUxDebOpenSourceWindow("a.c", 1), -1);
  EXPECT_EQ(hq::CallUxDebCheckDebug(), 0);
  EXPECT_EQ(hq::CallUxDebGetNextBreakpoint(nullptr, nullptr), -1);
  EXPECT_EQ(hq::CallUxDebMonitoringGetElapse(), 1000);
  EXPECT_EQ(hq::CallUxDebRunDbgStart(0), -1);
  EXPECT_EQ(hq::CallUxDebExecCall("f()"), nullptr);
}

TEST(ManagerBinder, HideFunctionNeverMakesItIncomplete) {
  void* module = dlopen(stand_in("hq_manager").c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(module, nullptr) << dlerror();
  hq::CreateManFuncWrap(lookup_without(module, {"UviManHideFunction"}));
  EXPECT_EQ(hq::IsManFuncWrapComplete(), 1);
  hq::CreateManFuncWrap(lookup_without(module, {"UviManDLLGetFileType"}));
  EXPECT_EQ(hq::IsManFuncWrapComplete(), 0);
  EXPECT_EQ(hq::ManFuncWrap()->missing_names(), std::vector<std::string>{"UviManDLLGetFileType"});
  hq::DeleteManFuncWrap();
  EXPECT_EQ(hq::ManFuncWrap(), nullptr);
}

TEST(Binders, TablesHoldTheirNamesInOrder) {
  EXPECT_EQ(hq::common_bound_names().size(), 62u);
  EXPECT_EQ(hq::manager_bound_names().size(), 65u);
  EXPECT_EQ(hq::debugger_bound_names().size(), 93u);
  EXPECT_STREQ(hq::common_bound_names()[45].name, "UviCmnSetMainEntry");
  EXPECT_STREQ(hq::manager_bound_names()[49].name, "UviManHideFunction");
  EXPECT_STREQ(hq::debugger_bound_names()[90].name, "UviDebIsExecuting");
}

// The real debugger module: every name the program binds is exported.
TEST(Binders, TheDebuggerModuleProvidesEveryBoundName) {
  void* module = dlopen(M513_DEBUGGER_MODULE, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  ASSERT_NE(module, nullptr) << dlerror();
  hq::CreateDebFuncWrap([module](const char* name) { return dlsym(module, name); });
  EXPECT_TRUE(hq::DebFuncWrap()->missing_names().empty());
  for (size_t i = 0; i < hq::kDebBoundCount; ++i) {
    if (dlsym(module, hq::debugger_bound_names()[i].name)) {
      EXPECT_NE(hq::DebFuncWrap()->entry(i), nullptr) << hq::debugger_bound_names()[i].name;
    }
  }
  EXPECT_EQ(hq::CallUxDebCheckDebug(), 0) << "no session: the bound function answers";
  hq::DeleteDebFuncWrap();
}

// A common module that lacks names starts; 6403 is recorded and never
// shown; a common module without UviCmnSetDLLCount is not told the count.
TEST_F(Ide, ALackingCommonModuleStartsWithoutAWord) {
  add_module("Common", stand_in("hq_common_lacking"));
  add_module("Manager", stand_in("hq_manager_lacking"));
  add_module("Debugger", stand_in("hq_debugger"));
  ASSERT_EQ(start(), 1);
  EXPECT_TRUE(answers_->messages().empty());
  EXPECT_TRUE(unanswered_.empty());
  EXPECT_EQ(hq::IsCmnFuncWrapComplete(), 0);
  EXPECT_EQ(hq::IsManFuncWrapComplete(), 0);
  EXPECT_EQ(hq::CallUviCmnEditUndoSts(), 1);
  EXPECT_TRUE(log_of("common UviCmnSetDLLCount").empty());
  EXPECT_EQ(log_of("common UviCmnSetDLLInstance").size(), 10u);
  close_and_exit();
  EXPECT_EQ(hq::CmnFuncWrap(), nullptr);
  EXPECT_EQ(hq::ManFuncWrap(), nullptr);
  EXPECT_EQ(hq::DebFuncWrap(), nullptr);
  EXPECT_EQ(log().back(), "debugger ExitDLL()") << "the binders go after the modules' ExitDLL";
}

}  // namespace
}  // namespace hq_test
