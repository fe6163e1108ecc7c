#include "ide/common/binders/binders.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

// A debugger without UviDebGetVersion is taken through the common
// module's own forwarders, which answer as empty slots; one with it keeps
// its own names.
TEST(DebuggerBinder, ADebuggerWithoutItsVersionGoesThroughTheCommonModule) {
  void* common = dlopen(M513_COMMON_MODULE, RTLD_NOW | RTLD_LOCAL);
  void* old = dlopen(M513_STAND_IN_MANAGER, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(common, nullptr) << dlerror();
  ASSERT_NE(old, nullptr) << dlerror();
  cmn::CUviDebWrap without(old, common);
  EXPECT_TRUE(without.uses_common());
  EXPECT_EQ(without.OpenSourceWindow("a.c", 3), -1) << "slot 0's forwarder without tables";
  char buffer[2049] = "x";
  EXPECT_EQ(without.GetSelection(buffer), 0);
  cmn::CUviDebWrap with(common, nullptr);
  EXPECT_FALSE(with.uses_common());
  cmn::CUviDebWrap none(nullptr, nullptr);
  EXPECT_EQ(none.OpenSourceWindow("a.c", 3), -1);
}

TEST(ManagerBinder, MissingNamesAnswerFixedValues) {
  cmn::CUviManWrap none(nullptr);
  ide::ErrorScanRecord r;
  EXPECT_EQ(none.Build(), -1);
  EXPECT_EQ(none.DLLErrScan("*** a.c(1) E1: x", &r), 0);
  EXPECT_EQ(none.DLLIsExternalEditor(), 0);
  EXPECT_EQ(none.GetFirstEditState(), 0);
}

}  // namespace
