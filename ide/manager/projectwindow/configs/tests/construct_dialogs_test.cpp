// The configuration dialogs over a workspace of three projects: rows,
// the queued operations applied only on OK, the active mark, the name
// rules of a new configuration and the sub-project links.
#include "ide/manager/projectwindow/configs/construct_dialogs.h"

#include <gtest/gtest.h>

#include "ide/manager/model/project/by_name.h"
#include "ide/manager/model/project/project_ops.h"
#include "ide/manager/store/workspace_life.h"
#include "ide/manager/model/tests/model_fixture.h"
#include "ide/manager/store/project_file.h"

namespace {

// Each test starts with three projects, names[0] to names[2]. The first is active and has two
// configurations with "Extra" current, the others have one each. Dialog objects are driven
// directly, and the questions and modals they raise are answered through host, so an answer has to
// be queued before the call that needs it.
class ConstructTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    ASSERT_EQ(new_workspace_with({"p", "q", "r"}), 1);
    CManWorkspace* w = ManGetWorkspace();
    // Names are read back from the workspace, so the indexes used in the tests follow its project
    // order.
    for (ManPos pos = w->GetFirstProjectPos(); pos;) names.push_back(w->GetNextProject(pos)->GetName());
    // p gets a second configuration and is made active on it.
    ASSERT_EQ(ManAddProjectConfig(names[0], config_of(0), "Extra"), 1);
    ManSetProjectConfigByName(names[0], "Extra");
    ManSetActiveProject(w->FindProject(names[0]));
  }
  // Reads the current configuration at the time of the call: for project 0 that is the initial one
  // while SetUp copies it, and "Extra" afterwards.
  std::string config_of(int project) { return ManGetWorkspace()->FindProject(names[static_cast<size_t>(project)])->GetCurrentConfigName(); }
  // Lists what the workspace holds, not what a dialog has queued, so comparing it before and after
  // OnOK shows when an operation takes effect.
  static std::vector<std::string> configs(const std::string& project) {
    std::vector<std::string> out;
    std::string n;
    // A first of 0 starts the enumeration and 1 continues it; the loop ends when the call returns
    // 0.
    for (int first = 0; ManGetNextProjectConfigName(first, project, n); first = 1) out.push_back(n);
    return out;
  }
  // The row of text below the project row of project (or the project row).
  static int row_of(const CManGuiConstructEdit& d, const std::string& project, const std::string& text = {}) {
    // children() yields live rows only, so a deleted row is not found and gives -1, like an
    // unknown name.
    for (int top : d.children(-1)) {
      if (d.rows[static_cast<size_t>(top)].text != project) continue;
      if (text.empty()) return top;
      for (int c : d.children(top))
        if (d.rows[static_cast<size_t>(c)].text == text) return c;
    }
    return -1;
  }
  // The new-configuration dialog answered with name and copy-from.
  void answer_new(const std::string& name, const std::string& copy_from) {
    // The strings are captured by copy because the lambda runs later, when OnAdd opens the modal,
    // after this function's arguments are gone.
    host.answer_modal([name, copy_from](const ManModalRequest& r) {
      auto* d = static_cast<CManGuiConstructNew*>(r.data);
      d->name = name;
      // A copy_from that is not in the list leaves the dialog's own preselection in place.
      for (size_t i = 0; i < d->copy.items.size(); ++i)
        if (d->copy.items[i] == copy_from) d->copy.sel = static_cast<int>(i);
      // A refused name is answered as Cancel, where a user would still have the dialog open; OnAdd
      // then queues nothing.
      return d->OnOK() ? kManAnswerOk : kManAnswerCancel;
    });
  }
  std::vector<std::string> names;
};

TEST_F(ConstructTest, RowsShowEveryProjectWithTheActiveRowBold) {
  CManGuiConstructEdit d;
  d.OnInitDialog();
  ASSERT_EQ(d.children(-1).size(), 3u);
  const int debug = row_of(d, names[0], "Extra");
  ASSERT_GE(debug, 0);
  EXPECT_EQ(d.active, debug);
  EXPECT_EQ(d.selected, debug);
  EXPECT_TRUE(d.rows[static_cast<size_t>(debug)].bold);
  // The bold mark covers both the active configuration and the project row above it.
  EXPECT_TRUE(d.rows[static_cast<size_t>(row_of(d, names[0]))].bold);
  EXPECT_FALSE(d.rows[static_cast<size_t>(row_of(d, names[1]))].bold);
  EXPECT_TRUE(d.add_enabled && d.delete_enabled && d.active_enabled);
}

TEST_F(ConstructTest, AddedConfigurationIsACopyMadeOnlyOnOk) {
  CManGuiConstructEdit d;
  d.OnInitDialog();
  // With a project row selected, the new configuration goes below that project, and its row
  // becomes the selected one.
  d.OnSelect(row_of(d, names[1]));
  answer_new("Release", config_of(1));
  d.OnAdd();
  ASSERT_EQ(d.queue.size(), 1u);
  EXPECT_EQ(d.rows[static_cast<size_t>(d.selected)].text, "Release");
  EXPECT_EQ(d.rows[static_cast<size_t>(d.selected)].parent, row_of(d, names[1]));
  EXPECT_EQ(configs(names[1]).size(), 1u);  // nothing yet
  d.OnOK();
  EXPECT_EQ(configs(names[1]).back(), "Release");
  EXPECT_EQ(configs(names[1]).size(), 2u);
}

// The dialog is destroyed at the end of the inner block without OnOK, so its one queued deletion
// is lost and the project keeps both configurations.
TEST_F(ConstructTest, CancelAppliesNothing) {
  {
    CManGuiConstructEdit d;
    d.OnInitDialog();
    d.OnSelect(row_of(d, names[0], "Extra"));
    host.answer(kManAnswerYes);
    d.OnDelete();
    EXPECT_EQ(d.queue.size(), 1u);
  }
  EXPECT_EQ(configs(names[0]).size(), 2u);
}

// An empty name gets its own message and no text selection. Hyphen, space and a byte outside ASCII
// are refused as characters, while "extra" and "EXTRA" collide with "Extra" because case is
// ignored. Letters, digits and underscore pass, as in "Rel_2".
TEST_F(ConstructTest, NewNameRules) {
  struct Case {
    const char* name;
    const char* code;  // empty: accepted
    bool select_all;
  } cases[] = {
      {"", "E4660W", false},          {"a-b", "E4661W", true},  {"a b", "E4661W", true},
      {"\x83\x65", "E4661W", true},  {"extra", "E4662W", true}, {"EXTRA", "E4662W", true},
      {"Rel_2", "", false},
  };
  // The dialog keeps a reference to the record, so r has to outlive every n made in the loop.
  ConstructProjectRecord r{1, "p", {"Extra", "x"}, {}};
  for (const Case& c : cases) {
    // Clears the messages of the previous case, so box_codes() holds this case's code alone.
    host.clear();
    CManGuiConstructNew n(r, "x");
    n.OnInitDialog();
    EXPECT_EQ(n.copy.text(), "x");
    n.name = c.name;
    // An empty code marks an accepted name, so *c.code == 0 is also the result expected from OnOK.
    EXPECT_EQ(n.OnOK(), *c.code == 0) << c.name;
    EXPECT_EQ(host.box_codes(), *c.code ? std::vector<std::string>{c.code} : std::vector<std::string>{}) << c.name;
    EXPECT_EQ(n.select_all, c.select_all) << c.name;
    EXPECT_EQ(n.focus, man_construct_ids::kName);
  }
}

TEST_F(ConstructTest, NameAddedButNotAppliedCountsAsTaken) {
  CManGuiConstructEdit d;
  d.OnInitDialog();
  d.OnSelect(row_of(d, names[1]));
  answer_new("Second", config_of(1));
  d.OnAdd();
  // Differs from the queued "Second" only in case. The refusal turns into Cancel in answer_new,
  // which is why the queue stays at one entry.
  answer_new("second", config_of(1));
  d.OnAdd();
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4662W"});
  EXPECT_EQ(d.queue.size(), 1u);
}

TEST_F(ConstructTest, DeletingTheActiveRowMovesTheMark) {
  CManGuiConstructEdit d;
  d.OnInitDialog();
  const int debug = row_of(d, names[0], "Extra");
  // Taken before the deletion: the configuration that remains and has to inherit both the mark and
  // the selection.
  const int first = d.children(row_of(d, names[0])).front();
  host.answer(kManAnswerYes);
  d.OnDelete();  // Extra was selected
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"I0216W"});
  // A deleted row stays in rows with alive cleared, so row indexes taken earlier remain valid.
  EXPECT_FALSE(d.rows[static_cast<size_t>(debug)].alive);
  EXPECT_EQ(d.active, first);
  EXPECT_EQ(d.selected, first);
  EXPECT_TRUE(d.rows[static_cast<size_t>(first)].bold);
  d.OnOK();
  EXPECT_EQ(configs(names[0]).size(), 1u);
  EXPECT_EQ(ManGetWorkspace()->GetActiveProject()->GetCurrentConfigName(), d.rows[static_cast<size_t>(first)].text);
}

TEST_F(ConstructTest, NoToDeleteKeepsTheRow) {
  CManGuiConstructEdit d;
  d.OnInitDialog();
  // Answers the confirmation question OnDelete asks; without a Yes neither the queue nor the row
  // changes.
  host.answer(kManAnswerNo);
  d.OnDelete();
  EXPECT_TRUE(d.queue.empty());
  EXPECT_TRUE(d.rows[static_cast<size_t>(d.selected)].alive);
}

TEST_F(ConstructTest, DeletingTheOnlyConfigurationRemovesTheProject) {
  CManGuiConstructEdit d;
  d.OnInitDialog();
  d.OnSelect(d.children(row_of(d, names[2])).front());
  host.answer(kManAnswerYes);
  d.OnDelete();
  ASSERT_EQ(d.queue.size(), 1u);
  // With config and copy_from both empty the operation stands for removing the whole project, as a
  // project is not left without configurations.
  EXPECT_TRUE(d.queue[0].config.empty() && d.queue[0].copy_from.empty());
  EXPECT_EQ(d.children(-1).size(), 2u);
  d.OnOK();
  EXPECT_EQ(ManGetWorkspace()->GetProjectCount(), 2);
  EXPECT_EQ(ManGetWorkspace()->FindProject(names[2]), nullptr);
}

TEST_F(ConstructTest, ActiveMovesToAnotherProjectOnOk) {
  CManGuiConstructEdit d;
  d.OnInitDialog();
  d.OnSelect(row_of(d, names[1]));
  d.OnActive();  // a project row passes it to its first configuration
  const int q = d.children(row_of(d, names[1])).front();
  EXPECT_EQ(d.active, q);
  EXPECT_FALSE(d.rows[static_cast<size_t>(row_of(d, names[0]))].bold);
  // Only the active project's record carries a current configuration, so moving the mark has to
  // empty the old one.
  EXPECT_TRUE(d.records[0].active.empty());
  d.OnOK();
  EXPECT_EQ(ManGetWorkspace()->GetActiveProject()->GetName(), names[1]);
}

TEST_F(ConstructTest, OlderFormatProjectKeepsDeleteDisabled) {
  // Set before the dialog is constructed, since the constructor makes the records that carry the
  // deletable flag.
  ManGetWorkspace()->FindProject(names[1])->SetFileFormat(1);
  CManGuiConstructEdit d;
  d.OnInitDialog();
  d.OnSelect(row_of(d, names[1]));
  EXPECT_FALSE(d.delete_enabled);
  d.OnSelect(d.children(row_of(d, names[1])).front());
  EXPECT_FALSE(d.delete_enabled);
  EXPECT_TRUE(d.add_enabled);
  d.OnSelect(row_of(d, names[0]));
  EXPECT_TRUE(d.delete_enabled);
}

TEST_F(ConstructTest, EmptyWorkspaceDisablesTheButtons) {
  // Leaves names[2] as the only project, so deleting its single configuration empties the tree and
  // leaves no row for the buttons to act on.
  ManRemoveProject(ManGetWorkspace()->FindProject(names[0]));
  ManRemoveProject(ManGetWorkspace()->FindProject(names[1]));
  CManGuiConstructEdit d;
  d.OnInitDialog();
  d.OnSelect(d.children(row_of(d, names[2])).front());
  host.answer(kManAnswerYes);
  d.OnDelete();
  EXPECT_TRUE(d.empty());
  EXPECT_FALSE(d.add_enabled || d.delete_enabled || d.active_enabled);
}

TEST_F(ConstructTest, BuildDialogWithoutSubProjects) {
  CManGuiConstructBuild b;
  b.OnInitDialog();
  EXPECT_FALSE(b.projects.enabled);
  EXPECT_FALSE(b.configs.enabled);
  EXPECT_TRUE(b.tree.empty());
  // Without any sub-project link the tree has no items and shows a single text instead.
  EXPECT_FALSE(b.tree_text.empty());
}

TEST_F(ConstructTest, BuildDialogLinksAChosenConfigurationOnOk) {
  // The sub-project needs a second configuration for there to be a choice; the link starts on its
  // current one, which is still the first.
  ASSERT_EQ(ManAddProjectConfig(names[1], config_of(1), "Other"), 1);
  ASSERT_EQ(ManLinkSubProjectByName(names[0], names[1]), 1);
  const std::string q_first = configs(names[1]).front();
  CManGuiConstructBuild b;
  b.OnInitDialog();
  ASSERT_EQ(b.projects.items, std::vector<std::string>{names[0]});
  EXPECT_EQ(b.configs.text(), "Extra");  // p's current configuration
  ASSERT_EQ(b.tree.size(), 1u);
  EXPECT_EQ(b.tree[0].name, names[1]);
  ASSERT_EQ(b.tree[0].radios.size(), 2u);
  EXPECT_EQ(b.tree[0].radios[static_cast<size_t>(b.tree[0].checked)], q_first);
  // Radio 1 is "Other", the configuration added above.
  b.OnRadio(0, 1);
  {
    // Another configuration shows its own link.
    b.OnConfigChosen(b.configs.items[0] == "Extra" ? 1 : 0);
    EXPECT_EQ(b.tree[0].radios[static_cast<size_t>(b.tree[0].checked)], q_first);
    b.OnConfigChosen(b.configs.items[0] == "Extra" ? 0 : 1);
    EXPECT_EQ(b.tree[0].checked, 1);
  }
  std::string sub, sub_config;
  // Reads the link from the workspace, where the choice made in the dialog must not show yet.
  ASSERT_EQ(ManGetNextSubProjectLink(0, names[0], "Extra", sub, sub_config), 1);
  EXPECT_EQ(sub_config, q_first);  // not before OK
  b.OnOK();
  ASSERT_EQ(ManGetNextSubProjectLink(0, names[0], "Extra", sub, sub_config), 1);
  EXPECT_EQ(sub_config, "Other");
}

}  // namespace
