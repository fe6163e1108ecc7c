// The exports the IDE's Setup menu calls: the tools set in the dialog are
// the Tools menu's entries after OK, and the error-jump patterns the
// output window's scan uses; Cancel keeps both.
#include <gtest/gtest.h>

#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/projectwindow/environment_dialog/tools/errjmp_dialog.h"
#include "ide/manager/projectwindow/environment_dialog/tools/tool_dialog.h"
#include "ide/manager/tests/manager_fixture.h"
#include "ide/manager/profile/err_scan.h"

extern "C" {
// With C linkage the parameter types are not part of the symbol, so a declaration here that
// differs from the definition would still link.
void UviManSetTool();
void UviManSetErrorJump();
const char* UviManGetToolMenu(int*);
}

namespace {

class ToolExportsTest : public ManagerTest {
 protected:
  std::vector<std::string> menu() {
    std::vector<std::string> out;
    // UviManGetToolMenu moves the index on through the pointer, and a null return ends the list.
    int index = 0;
    while (const char* t = UviManGetToolMenu(&index)) out.emplace_back(t);
    return out;
  }
};

TEST_F(ToolExportsTest, TheToolMenuListsTheToolsSetOnOk) {
  ManCreateSettings();
  const std::string program = write("bin/tool");
  // Cancel comes first so that the empty menu means something; after an OK round the tools would
  // already be there.
  for (const int button : {kManAnswerCancel, kManAnswerOk}) {
    host.answer_modal([&](const ManModalRequest& r) {
      auto* d = static_cast<CManGuiTool*>(r.data);
      for (const char* title : {"Lint", "Count"}) {
        d->OnFieldChanged(man_tool_ids::kTitle, title);
        d->OnFieldChanged(man_tool_ids::kProgram, program);
        // The second title differs from the first, so Set adds an entry although Lint is selected
        // by then.
        d->OnSet();
      }
      return button;
    });
    // The handler has to be queued before this call, which runs the dialog to its end.
    UviManSetTool();
    EXPECT_EQ(menu(), button == kManAnswerOk ? (std::vector<std::string>{"Lint", "Count"})
                                             : std::vector<std::string>{});
  }
}

TEST_F(ToolExportsTest, ASwitchedOffPatternNoLongerMatchesAfterOk) {
  ManCreateSettings();
  // The name in the line is that of a file that exists.
  const std::string line = "at " + write("m.c") + " line 7";
  host.answer_modal([](const ManModalRequest& r) {
    auto* d = static_cast<CManGuiErrJump*>(r.data);
    d->OnSyntaxChanged("at %f line %l");
    d->OnSet();
    return kManAnswerOk;
  });
  UviManSetErrorJump();
  ManErrScanResult found;
  EXPECT_EQ(UviManDLLErrScan(line, found), kManScanFile | kManScanLine);
  EXPECT_EQ(found.line, 7u);
  host.answer_modal([](const ManModalRequest& r) {
    auto* d = static_cast<CManGuiErrJump*>(r.data);
    // Relies on the pattern set in the first round being the last in the list.
    d->OnSelect(static_cast<int>(d->entries.size()) - 1);
    d->OnApply(false);
    return kManAnswerOk;
  });
  UviManSetErrorJump();
  // The same line as before, so the only difference is the pattern switched off.
  EXPECT_EQ(UviManDLLErrScan(line, found), 0);
}

}  // namespace
