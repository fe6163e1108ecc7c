// The new set-up dialog on a project of a real workspace: the names it
// takes (as typed), the ones it refuses, and the tree's command around it
// that runs the wizard on the new file.
#include "ide/manager/project_settings/pages/dbg/new_setup.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "ide/manager/model/config/config_services.h"
#include "ide/manager/model/tests/model_fixture.h"
#include "ide/manager/project_settings/pages/dbg/tests/dbg_fixture.h"
#include "ide/manager/util/host.h"

namespace {

using Codes = std::vector<std::string>;

// Runs on a workspace with one project, "app". The wizard hook is global, so TearDown has to reset
// it or it would reach into later tests.
class NewSetupTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    ASSERT_EQ(new_workspace_with({"app"}), 1);
    project = ManGetWorkspace()->GetActiveProject();
    ASSERT_NE(project, nullptr);
    ManSetSetupWizardHook(finished_wizard);
  }
  void TearDown() override {
    ManSetSetupWizardHook(nullptr);
    ModelTest::TearDown();
  }
  // Counts the set-ups of the project's current configuration, the one the new members are
  // expected in.
  std::vector<std::string> members() const { return ManCollectSetupFileNames(project->GetCurrentConfig()); }
  // The dialog's OK for a typed name, the way a user reaches it.
  bool ok_for(const std::string& typed) {
    CManGuiNewSetup d(*project);
    d.OnInitDialog();
    d.OnNameChanged(typed);
    added = nullptr;
    // A disabled OK ends here with no message and no member; that sets blank text apart from a
    // name that OnOK refuses with a box.
    if (!d.ok_enabled) return false;
    const bool ok = d.OnOK();
    added = d.new_member;
    return ok;
  }

  CManProject* project = nullptr;
  // Set by ok_for: the member the dialog made, or null when OK was disabled or failed.
  CManPrjMember* added = nullptr;
  DbgServices services;
};

TEST_F(NewSetupTest, NamesAreTakenAsTypedAndRefusedWithTheirMessage) {
  const size_t before = members().size();
  // The rows share one project, so the second "sim" clashes with the file name the first one took.
  // A typed ".sup" is not recognised as an extension and gets another.
  const struct {
    const char* typed;
    bool ok;
    Codes codes;
    const char* file;
  } cases[] = {
      {"   ", false, {}, nullptr},  // OK stays disabled
      {" lead", true, {}, " lead.sup"},
      {"sim", true, {}, "sim.sup"},
      {"sim", false, {"E4230W"}, nullptr},
      {"x.sup", true, {}, "x.sup.sup"},
      {"a,b", true, {}, "a,b.sup"},
      {"a/b", false, {"E4213W"}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    host.boxes.clear();
    EXPECT_EQ(ok_for(c.typed), c.ok);
    EXPECT_EQ(host.box_codes(), c.codes);
    if (c.file != nullptr) {
      ASSERT_NE(added, nullptr);
      EXPECT_EQ(added->GetFullPath(), project->GetFolder() + c.file);
    } else {
      EXPECT_EQ(added, nullptr);
    }
  }
  // Four names were accepted: " lead", "sim", "x.sup" and "a,b". The three refusals added nothing.
  EXPECT_EQ(members().size(), before + 4);
}

TEST_F(NewSetupTest, TheTreeCommandKeepsTheMemberOnlyWhenTheWizardWroteTheFile) {
  const size_t before = members().size();
  const struct {
    const char* why;
    ManSetupWizardHook wizard;
    std::string dll;
    bool kept;
    bool marked;
  } cases[] = {{"cancelled", cancelled_wizard, "Sim.so", false, false},
               {"finished", finished_wizard, "Sim.so", true, false},
               {"finished, no debugger type", finished_wizard, "", true, true}};
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // A fresh name for each row, s0 to s2, so no row can fail on a duplicate of an earlier one.
    const std::string name = "s" + std::to_string(n++);
    // Stands in for the user while the modal dialog is up. It must be set before ManRunNewSetup,
    // which hands the dialog object over in the request's data.
    host.answer_modal([&](const ManModalRequest& r) {
      EXPECT_EQ(r.template_id, man_new_setup_ids::kDialog);
      auto* d = static_cast<CManGuiNewSetup*>(r.data);
      d->OnNameChanged(name);
      return d->OnOK() ? kManAnswerOk : kManAnswerCancel;
    });
    ManSetSetupWizardHook(c.wizard);
    services.dll_type = c.dll;
    const std::string path = project->GetFolder() + name + ".sup";
    EXPECT_EQ(ManRunNewSetup(*project, services), c.kept ? 1 : 0);
    // The wizard gets the path in the cancelled row too; the member is then taken back because no
    // file came of it.
    EXPECT_EQ(services.wizard_paths.back(), path);
    EXPECT_EQ(std::filesystem::exists(path), c.kept);
    EXPECT_EQ(project->GetCurrentConfig()->FindSetupFile(name + ".sup") != nullptr, c.kept);
    if (c.kept) {
      EXPECT_EQ(read(path).find("MCUChangeFlag=1") != std::string::npos, c.marked);
    }
  }
  // Two of the three rows finished the wizard, so two members remain.
  EXPECT_EQ(members().size(), before + 2);
  // The dialog cancelled: nothing is run.
  host.answer_modal([](const ManModalRequest&) { return kManAnswerCancel; });
  // Cleared so that an empty list proves the wizard was not started by this call.
  services.wizard_paths.clear();
  EXPECT_EQ(ManRunNewSetup(*project, services), 0);
  EXPECT_TRUE(services.wizard_paths.empty());
}

}  // namespace
