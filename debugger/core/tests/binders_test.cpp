// The binders of the IDE's modules: names looked up once, the missing
// ones listed, and the fixed answers of missing services.
#include <gtest/gtest.h>

#include <cstring>

#include "debugger/core/bindings/ide_binders.h"
#include "debugger/core/bindings/resolution_order.h"
#include "debugger/core/bindings/target_binder.h"
#include "debugger/core/object/core.h"
#include "debugger/core/tests/host_fixture.h"
#include "debugger/engine/errors.h"

namespace {

using fixture::HostFixture;

class Binders : public HostFixture {};

TEST_F(Binders, TheStandInsLackWhatTheyDoNotExport) {
  ASSERT_NE(DebGetCmnFuncWrap(), nullptr);
  const std::vector<std::string>& common = DebGetCmnFuncWrap()->missing_names();
  EXPECT_EQ(common.size(), kCommonExportCount - 15);
  EXPECT_EQ(common.front(), "UviFrmUpdateTitle");
  EXPECT_EQ(std::find(common.begin(), common.end(), "UviCmnUpdateTimeout"), common.end());
  EXPECT_EQ(DebIsCmnFuncWrapComplete(), 0);
  EXPECT_EQ(DebIsManFuncWrapComplete(), 0);
  // Missing services answer their fixed values.
  EXPECT_EQ(CallUviManDLLGetFileType("x.abs"), 6);
  EXPECT_EQ(CallUviManDLLGetBootRomMode(), 2);
}

// The chip information is asked by item number, as the manager answers.
TEST_F(Binders, TheChipInformationIsAskedByItemNumber) {
  // Item 3 exists with an empty text and item 16 has no entry; both must answer 0.
  ide_->chip_items = {{15, "0x0:0xFFFF | 0x0ff"}, {3, ""}};
  char buffer[64] = "old";
  EXPECT_NE(CallUviManGetChipInfo(15, buffer), 0);
  EXPECT_STREQ(buffer, "0x0:0xFFFF | 0x0ff");
  for (int32_t item : {3, 16}) {
    // The buffer is filled again before each call, so the empty string below shows that the call
    // itself cleared it.
    std::strcpy(buffer, "old");
    EXPECT_EQ(CallUviManGetChipInfo(item, buffer), 0) << item;
    EXPECT_STREQ(buffer, "") << item;
  }
  ide_->chip_items.clear();
}

TEST(BindersWithoutModules, AnswerTheirFixedValuesAndTellOfAnOldCommonModuleOnce) {
  EXPECT_EQ(DebGetCmnFuncWrap(), nullptr);
  EXPECT_EQ(CallUviCmnRemoveBackupFile("UxDSUP"), 1);
  EXPECT_EQ(CallUviCmnCreateBackupFile("UxDSUP", "a.sup"), -1);
  EXPECT_EQ(CallUviManDLLGetFileType("x"), 6);
  // A common module without UviCmnGetDLLInstance (none at all here).
  DebSetCommonInstance(nullptr);
  err_clear();
  DebCreateManFuncWrap();
  EXPECT_EQ(err_count(), 0) << "shown and cleared";
  ASSERT_NE(DebGetManFuncWrap(), nullptr);
  // The wrapper exists even with nothing to bind to; its list then holds the whole export table.
  EXPECT_EQ(DebGetManFuncWrap()->missing_names().size(), kManagerExportCount);
  int32_t save = 5, ask = 5;
  // An output variable set to 5 beforehand shows that the fixed answer leaves it untouched.
  CallUviManGetDebugEnvSaveFlag(&save, &ask);
  EXPECT_EQ(save, 5);
  char buffer[8] = "kept";
  EXPECT_EQ(CallUviManDLLGetMCUType(buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "kept");
  EXPECT_EQ(CallUviManGetChipInfo(15, buffer), 0) << "none, as the other getters";
  EXPECT_EQ(CallUviFrmOpenProject(), -1);
  EXPECT_EQ(CallUviManDLLCheckCPUInfoVersion(4), 0) << "too old for the caller to tell";
  DebDeleteManFuncWrap();
}

TEST(TargetBinder, ResolvesTheNamesInItsOrder) {
  EXPECT_EQ(dbg::resolved_name(0), "WvdiDllInitPeripheral");
  EXPECT_EQ(dbg::resolved_name(dbg::kResolvedNameCount - 1), "WvdiRamChkCallBack");
  CWvdiWrap none(nullptr);
  // A null module leaves each name missing in resolution order, so index 2 of this list is also
  // the third name of the order.
  EXPECT_EQ(none.missing_names().size(), dbg::kResolvedNameCount);
  EXPECT_EQ(none.missing_names()[2], "WvdiDllInitialize");
}

}  // namespace
