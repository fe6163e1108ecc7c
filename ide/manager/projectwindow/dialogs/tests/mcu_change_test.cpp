// The MCU change dialog over CPU-information files in a scratch folder:
// the list leaving out a damaged file, the user's files kept across runs,
// deleting only added files, and the questions for an existing project.
#include "ide/manager/projectwindow/dialogs/mcu_change.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ide/manager/model/tests/model_fixture.h"

namespace {

namespace ids = man_mcu_ids;

// The suite's own file stands for the installed one; the user's lie in
// the scratch folder, kept in a list that outlives each dialog.
class Services : public ManMcuChangeServices {
 public:
  std::vector<std::string> installed_files() override { return installed; }
  std::vector<std::string> added_files() override { return stored; }
  void store_added_files(const std::vector<std::string>& files) override { stored = files; }
  bool choose_file(const std::string&, std::string& path) override {
    if (next_choice.empty()) return false;
    path = next_choice;
    return true;
  }
  std::string manager_path(int) override { return {}; }
  void set_manager_path(int, const std::string&) override {}

  std::vector<std::string> installed, stored;
  std::string next_choice;
};

class McuChangeTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    installed = cpu_info_file();
    user = write("cpu/user.csv", read(installed));
    damaged = write("cpu/damaged.csv", "garbage\n");
    services.installed = {installed};
  }
  std::vector<std::string> paths(const CManGuiMcuChange& d) {
    std::vector<std::string> out;
    for (const auto& e : d.list) out.push_back(e.path);
    return out;
  }
  Services services;
  std::string installed, user, damaged;
};

TEST_F(McuChangeTest, ADamagedFileIsLeftOutAndTheUsersFileIsKeptAcrossRuns) {
  services.stored = {damaged};
  {
    CManGuiMcuChange d(services);
    d.cpu_info_file = installed;
    d.OnInitDialog();
    EXPECT_EQ(paths(d), std::vector<std::string>{installed});
    ASSERT_FALSE(d.chip_kinds.items.empty());
    ASSERT_FALSE(d.mcus.items.empty());
    services.next_choice = damaged;
    d.OnAdd();  // refused with its reason
    EXPECT_EQ(paths(d).size(), 1u);
    EXPECT_EQ(host.boxes.size(), 1u);
    services.next_choice = user;
    d.OnAdd();
    d.OnAdd();  // twice is once
    EXPECT_EQ(paths(d).size(), 2u);
    ASSERT_TRUE(d.OnOK());
  }
  EXPECT_EQ(services.stored, std::vector<std::string>{user});
  CManGuiMcuChange again(services);
  again.cpu_info_file = user;
  again.OnInitDialog();
  EXPECT_EQ(again.files.text(), user);
  ASSERT_EQ(again.list.size(), 2u);
}

// The list and the file combo sort as list boxes do, without letter case,
// and the list's rows still say which file each is.
TEST_F(McuChangeTest, FilesSortWithoutLetterCase) {
  const std::string upper = write("cpu/Zeta.csv", read(installed)), lower = write("cpu/alpha.csv", read(installed));
  services.stored = {upper, lower};
  CManGuiMcuChange d(services);
  d.cpu_info_file = installed;
  d.OnInitDialog();
  std::vector<std::string> sorted = {installed, upper, lower};
  std::sort(sorted.begin(), sorted.end(), ManListSortsBefore);
  ASSERT_EQ(paths(d), sorted);
  EXPECT_EQ(d.files.items, sorted);
  EXPECT_LT(std::find(sorted.begin(), sorted.end(), lower), std::find(sorted.begin(), sorted.end(), upper));
  for (const auto& e : d.list) EXPECT_EQ(e.added, e.path != installed) << e.path;
}

TEST_F(McuChangeTest, OnlyAddedFilesCanBeDeleted) {
  services.stored = {user};
  CManGuiMcuChange d(services);
  d.cpu_info_file = user;
  d.OnInitDialog();
  ASSERT_EQ(d.list.size(), 2u);
  const int installed_row = d.list[0].added ? 1 : 0;
  d.OnListSelection({installed_row});
  EXPECT_FALSE(d.delete_enabled);
  d.OnListSelection({0, 1});
  EXPECT_TRUE(d.delete_enabled);
  d.OnDelete();
  EXPECT_EQ(paths(d), std::vector<std::string>{installed});
  // The deleted file was the one in use: the remaining one is, with its lists.
  EXPECT_EQ(d.files.text(), installed);
  EXPECT_FALSE(d.mcus.items.empty());
}

TEST_F(McuChangeTest, AnUnusablePresetFileIsNotOfferedAndAUsableOneIsAdded) {
  CManGuiMcuChange d(services);
  d.cpu_info_file = user;  // neither installed nor in the user's list
  d.OnInitDialog();
  EXPECT_EQ(d.files.text(), user);
  ASSERT_TRUE(d.OnOK());
  EXPECT_EQ(services.stored, std::vector<std::string>{user});
}

TEST_F(McuChangeTest, ATypedMcuMustBeInTheList) {
  CManGuiMcuChange d(services);
  d.cpu_info_file = installed;
  d.OnInitDialog();
  const std::string first = d.mcus.text();
  d.mcus.sel = -1;
  d.mcu_text = "NOSUCH";
  EXPECT_FALSE(d.OnOK());
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4224W"});
  EXPECT_EQ(d.focus, ids::kMcuCombo);
  d.mcu_text = first;
  EXPECT_TRUE(d.OnOK());
  EXPECT_EQ(d.mcu, first);
}

TEST_F(McuChangeTest, TheQuestionsOfAnExistingProject) {
  struct Case {
    int existing;
    bool change_mcu, change_file;
    int answer;
    bool closes;
    int changed;
    const char* code;
  } const cases[] = {
      {0, true, false, 0, true, 0, nullptr},                       // a new project is never asked
      {1, true, false, kManAnswerOk, true, 1, "I0220W"},           // another MCU: reset agreed
      {1, true, false, kManAnswerCancel, false, 0, "I0220W"},      // ... or the dialog stays
      {1, false, true, kManAnswerNo, true, 0, "I0226W"},           // another file, No: closes unchanged
      {1, false, true, kManAnswerYes, true, 1, "I0226W"},
      {1, false, false, 0, true, 0, nullptr},                      // nothing changed
  };
  services.stored = {user};
  for (const Case& c : cases) {
    CManGuiMcuChange d(services);
    d.existing_project = c.existing;
    d.cpu_info_file = installed;
    d.OnInitDialog();
    ASSERT_GE(d.mcus.items.size(), 2u);
    d.mcu = d.mcus.text();
    if (c.change_mcu) d.mcus.sel = 1;
    if (c.change_file) {
      d.files.sel = d.files.find_exact(user);
      d.OnFileChanged();
    }
    host.clear();
    if (c.answer) host.answer(c.answer);
    EXPECT_EQ(d.OnOK(), c.closes);
    EXPECT_EQ(d.changed, c.changed);
    EXPECT_EQ(host.box_codes(), c.code ? std::vector<std::string>{c.code} : std::vector<std::string>{});
  }
}

}  // namespace
