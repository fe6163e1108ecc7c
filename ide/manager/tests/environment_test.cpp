// The variables of the settings reach the tools the manager starts, and
// never the manager's own process.
#include <cstdlib>

#include "ide/manager/tests/manager_fixture.h"
#include "ide/manager/util/paths.h"
#include "platform/registry_store.h"
#include "platform/paths.h"
#include "platform/spawn.h"
#include "platform/spawn_request.h"

namespace {

class ManEnvironment : public ManagerTest {
 protected:
  // Built beside the tests.
  static std::string probe() { return plat::program_dir() + "manager_child_probe"; }
  // What a child started now finds for name.
  static std::string child_sees(const std::string& name) {
    std::string out;
    const plat::ProgramEnd end = plat::run_program(probe(), {"probe", "env", name}, &out);
    EXPECT_TRUE(end.succeeded());
    return out;
  }
};

TEST_F(ManEnvironment, AVariableOfTheSettingsReachesAChildAndNotThisProcess) {
  ASSERT_EQ(std::getenv("M513_TOOL_VAR"), nullptr);
  CManSettings* s = ManCreateSettings();
  ASSERT_EQ(s->SetEnvVar({"M513_TOOL_VAR", "for the tools", "%(SINGLEDIR)", "%(TMP)"}), 1);
  EXPECT_EQ(child_sees("M513_TOOL_VAR"), "for the tools");
  EXPECT_EQ(std::getenv("M513_TOOL_VAR"), nullptr);
  EXPECT_EQ(ManGetEnvironmentValue("M513_TOOL_VAR"), "for the tools") << "the manager reads what its tools get";

  // A second set in another case changes the entry, whose name the
  // children keep getting.
  ASSERT_EQ(s->SetEnvVar({"m513_tool_var", "changed"}), 1);
  EXPECT_EQ(child_sees("M513_TOOL_VAR"), "changed");
  EXPECT_EQ(child_sees("m513_tool_var"), "(unset)");
  size_t pos = s->GetFirstEnvVarPos();
  const ManEnvEntry* e = s->GetNextEnvVar(pos);
  EXPECT_EQ(e->name, "M513_TOOL_VAR");
  EXPECT_EQ(e->kind, "%(SINGLEDIR)") << "a new value keeps the kind";
  EXPECT_EQ(pos, 0u);

  // A child started by name through a request sees it too.
  plat::SpawnRequest request;
  request.program = "sh";
  request.search_path = true;
  request.args = {"sh", "-c", "test \"$M513_TOOL_VAR\" = changed"};
  EXPECT_TRUE(plat::run_program(request).succeeded());

  EXPECT_EQ(s->SetEnvVar({"", "no name"}), 0);
  EXPECT_EQ(s->SetEnvVar({"A=B", "bad name"}), 0);
  EXPECT_EQ(s->FindEnvVar("A=B"), nullptr);
}

TEST_F(ManEnvironment, StoredVariablesAreHandedOnWhenTheSettingsAreMade) {
  {
    plat::RegistryStore r("Software\\Kelvora\\Meridax\\Meridax513");
    r.set_dword("Manager\\Environment", "Count", 1);
    r.set_string("Manager\\Environment\\Environment-0", "Name", "M513_STORED");
    r.set_string("Manager\\Environment\\Environment-0", "Value", "${HOME}/work");
    ASSERT_TRUE(r.flush());
  }
  ManCreateSettings();
  EXPECT_EQ(child_sees("M513_STORED"), std::string(std::getenv("HOME")) + "/work");
  EXPECT_EQ(std::getenv("M513_STORED"), nullptr);
  // The variables stay with the children after the settings are gone.
  ManDeleteSettings();
  EXPECT_EQ(child_sees("M513_STORED"), std::string(std::getenv("HOME")) + "/work");
}

}  // namespace
