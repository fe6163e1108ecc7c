// The source-control dialogs over the stand-in provider: which files the
// operation dialog offers and how it is shortened, when it answers
// without showing, what OK hands back; the connection dialog's rows,
// connect, disconnect and toolbar.
#include <gtest/gtest.h>

#include "common/ui/model/dialog_registry.h"
#include "ide/manager/projectwindow/prj_commands.h"
#include "ide/manager/projectwindow/prj_page.h"
#include "ide/manager/project_settings/scc/tests/scc_fixture.h"

namespace {

namespace ids = man_scc_ids;

// Puts a handler in place of the operation dialog's showing, so that each test plays the user
// through answer and reads from shown how often it was asked. The connection tests below derive
// from it and use the same two members.
class SccDialogTest : public SccFixture {
 protected:
  void SetUp() override {
    SccFixture::SetUp();
    // A test that expects the dialog to show answers it; any other
    // showing is a fault.
    ui::register_dialog<CManSccOperationDialog, ManSccOperationRequest>(
        "CManSccOperationDialog", [this](CManSccOperationDialog* d, ManSccOperationRequest&) {
          ++shown;
          // The failure is recorded without ending the test, so a result is still needed. Cancel
          // lets the operation under test come back instead of going on with files nobody chose.
          if (!answer) {
            ADD_FAILURE() << "the dialog showed for operation " << d->operation;
            return static_cast<int>(kManAnswerCancel);
          }
          return answer(*d);
        });
  }
  // The handler captures this, so it is taken out while the fixture is still whole, before the
  // base tears down the workspace and the provider.
  void TearDown() override {
    ui::unregister_dialog("CManSccOperationDialog");
    SccFixture::TearDown();
  }
  // What the user does in the dialog; the value returned is the dialog's result. Tests capture
  // their locals by reference, so those must outlive the call that shows the dialog.
  std::function<int(CManSccOperationDialog&)> answer;
  int shown = 0;
};

// Of the six statuses, 0x1 and 0x5 are offered, and 0x3, 0x9, 0x41 and 0x0 are not: a file needs
// bit 0x1, and bit 0x2, 0x8 or 0x40 beside it rules it out.
TEST_F(SccDialogTest, CheckOutOffersNeitherCheckedOutNorExclusiveFiles) {
  // 0x4: out by another user, which leaves the file to be checked out here.
  start({{"a.c", 0x1}, {"b.c", 0x3}, {"c.c", 0x9}, {"d.c", 0x5}, {"e.c", 0x41}, {"f.c", 0x0}});
  ManPtrMapPair map = files({"a.c", "b.c", "c.c", "d.c", "e.c", "f.c"});
  ManSccOperationRequest request;
  request.operation = kManSccCheckout;
  request.files = &map;
  CManSccOperationDialog d(request);
  d.OnInitDialog();
  EXPECT_EQ(tree_files(d), (std::vector<std::string>{"a.c", "d.c"}));
  // The tree: the workspace, the project, the files checked.
  ASSERT_FALSE(d.nodes.empty());
  EXPECT_EQ(d.nodes[0].item_class, ManSccTreeNode::kWorkspace);
  EXPECT_EQ(d.nodes[0].name, "work");
  // Children are kept as indexes into d.nodes, not as pointers, hence the casts wherever a node is
  // reached through its parent.
  ASSERT_EQ(d.nodes[0].children.size(), 1u);
  EXPECT_EQ(d.nodes[static_cast<size_t>(d.nodes[0].children[0])].name, "one");
  EXPECT_FALSE(d.finish_at_once());
  // A parent is checked while all below it are.
  const int project_node = d.nodes[0].children[0];
  const int first = d.nodes[static_cast<size_t>(project_node)].children[0];
  EXPECT_TRUE(d.nodes[0].checked);
  // With one of two files unchecked, the project and the workspace above it both turn from checked
  // to partly checked; checking the file again restores both levels.
  d.SetChecked(first, false);
  EXPECT_FALSE(d.nodes[static_cast<size_t>(project_node)].checked);
  EXPECT_TRUE(d.nodes[static_cast<size_t>(project_node)].partly);
  EXPECT_FALSE(d.nodes[0].checked);
  EXPECT_TRUE(d.nodes[0].partly);
  d.SetChecked(first, true);
  EXPECT_TRUE(d.nodes[0].checked);
  ASSERT_TRUE(d.OnOK());
  // The result comes back through the map the request points to, so the caller's own map is what
  // is looked at here.
  EXPECT_EQ(chosen(map), (std::vector<std::string>{"a.c", "d.c"}));
}

TEST_F(SccDialogTest, TheCommentAndKeepControlsByOperationAndCapability) {
  // Each operation has its own comment bit: 0x800 check out, 0x1000 check in, 0x2000 add, 0x4000
  // remove. 0x7800 is the four together, and get and compare still show no comment. Check in
  // differs from the others: without its bit the comment stays visible but disabled.
  const struct {
    int operation;
    int32_t caps;
    bool comment, keep, comment_enabled;
    // The control at which the dialog is cut off, or 0 for full height. Without a comment the cut
    // is at the comment's label; with a comment but no keep box it is at the keep box.
    int shortened_at;
  } cases[] = {
      // Check out without check-out comments: shortened at the comment.
      {kManSccCheckout, 0xFF, false, false, true, ids::kCommentLabel},
      {kManSccCheckout, 0xFF | 0x800, true, false, true, ids::kKeep},
      {kManSccCheckin, 0xFF, true, true, false, 0},
      {kManSccCheckin, 0xFF | 0x1000, true, true, true, 0},
      {kManSccAdd, 0xFF | 0x2000, true, true, true, 0},
      {kManSccRemove, 0xFF, false, false, true, ids::kCommentLabel},
      {kManSccRemove, 0xFF | 0x4000, true, false, true, ids::kKeep},
      {kManSccGet, 0xFF | 0x7800, false, false, true, ids::kCommentLabel},
      {kManSccCompare, 0xFF | 0x7800, false, false, true, ids::kCommentLabel},
  };
  start({{"a.c", 0x1}});
  for (const auto& c : cases) {
    provider("caps", c.caps);
    // The provider is initialised again after each change of its capabilities, so that the dialog
    // built below works with this row's bits and not the previous row's.
    ASSERT_EQ(ManSccInitProvider(), 1);
    ManPtrMapPair map = files({"a.c"});
    ManSccOperationRequest request;
    request.operation = c.operation;
    request.files = &map;
    CManSccOperationDialog d(request);
    d.OnInitDialog();
    EXPECT_EQ(d.comment_shown, c.comment) << c.operation << " " << c.caps;
    EXPECT_EQ(d.keep_shown, c.keep) << c.operation << " " << c.caps;
    EXPECT_EQ(d.comment_enabled, c.comment_enabled) << c.operation << " " << c.caps;
    EXPECT_EQ(d.shortened_at, c.shortened_at) << c.operation << " " << c.caps;
    // In rows without a comment the limit is compared with itself, so 64 is required just where
    // the comment is shown.
    EXPECT_EQ(d.comment_limit, c.comment || c.operation == kManSccCheckin ? 64 : d.comment_limit);
  }
}

TEST_F(SccDialogTest, TheCommentWithinTheProvidersLimitAndTheAdvancedOptions) {
  start({{"a.c", 0x3}}, 0xFF | 0x1000);
  ManPtrMapPair map = files({"a.c"});
  ManSccOperationRequest request;
  request.operation = kManSccCheckin;
  request.files = &map;
  CManSccOperationDialog d(request);
  d.OnInitDialog();
  ASSERT_EQ(d.comment_limit, 64);
  EXPECT_TRUE(d.advanced_shown);
  // 63 letters and a double-byte character: the pair is not split.
  d.comment = std::string(63, 'x') + "\x82\xa0" + "tail";
  ASSERT_TRUE(d.OnOK());
  // The limit is 64 bytes and the text is 63 + 2 + 4 = 69. Byte 64 would be the first half of the
  // pair, so the cut falls back to 63.
  EXPECT_EQ(request.comment, std::string(63, 'x'));
  d.OnAdvanced();
  EXPECT_NE(request.options, nullptr) << "the provider's block goes to the operation";
  // A provider without command options: no advanced button.
  provider("caps", 0xBF | 0x1000);
  // 0xBF is 0xFF without 0x40, the one bit that differs from the capabilities at the start of the
  // test, so the missing button hangs on it.
  ASSERT_EQ(ManSccInitProvider(), 1);
  CManSccOperationDialog plain(request);
  plain.OnInitDialog();
  EXPECT_FALSE(plain.advanced_shown);
}

TEST_F(SccDialogTest, WithoutTheDialogEveryOfferedFileIsTaken) {
  start({{"a.c", 0x1}, {"b.c", 0x3}, {"c.c", 0x1}});
  provider("log", 0);
  ManPtrMapPair map = files({"a.c", "b.c", "c.c"});
  // The last argument decides about the dialog: 0 here takes the offered files unasked, 1 further
  // down shows it.
  EXPECT_EQ(ManSccDoCheckout(0, map, 0), 0);
  EXPECT_EQ(shown, 0);
  // Both files go in one call, and b.c, already out with 0x3, is missing. The line end in the
  // searched text proves that nothing follows c.c.
  EXPECT_NE(log().find("SccCheckout " + dir + "one/a.c " + dir + "one/c.c\n"), std::string::npos) << log();
  // With the dialog, the files the user leaves unchecked stay out.
  provider("status", 0x1, dir + "one/a.c");
  provider("status", 0x1, dir + "one/c.c");
  // The check-out above has already run on both files. Their statuses are set back to 0x1 in the
  // provider and then read again, so that the manager offers them a second time.
  ManSccRefreshStatus(map, 0, 0);
  answer = [](CManSccOperationDialog& d) {
    // The node is looked up by name because the workspace and project nodes share the same vector.
    // c.c is left alone and goes through, since offered files start out checked.
    for (size_t i = 0; i < d.nodes.size(); ++i)
      if (d.nodes[i].name == "a.c") d.SetChecked(static_cast<int>(i), false);
    d.comment = "why";
    return d.OnOK() ? kManAnswerOk : kManAnswerCancel;
  };
  provider("log", 0);
  ManPtrMapPair again = files({"a.c", "c.c"});
  EXPECT_EQ(ManSccDoCheckout(0, again, 1), 0);
  EXPECT_EQ(shown, 1);
  EXPECT_NE(log().find("SccCheckout " + dir + "one/c.c\n"), std::string::npos) << log();
}

TEST_F(SccDialogTest, NothingCheckedKeepsTheDialogAndTheFiles) {
  start({{"a.c", 0x1}, {"b.c", 0x1}});
  ManPtrMapPair map = files({"a.c", "b.c"});
  ManSccOperationRequest request;
  request.operation = kManSccCheckout;
  request.files = &map;
  CManSccOperationDialog d(request);
  d.OnInitDialog();
  d.SetChecked(0, false);  // the workspace takes every file with it
  EXPECT_FALSE(d.OnOK());
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"I0232W"});
  // A refused OK must not write the empty choice back: the map still holds both files, so the user
  // can check some and try again.
  EXPECT_EQ(chosen(map), (std::vector<std::string>{"a.c", "b.c"}));
  // No map at all: OK is off.
  ManSccOperationRequest empty;
  // The request's files are left unset on purpose. The dialog has to open without a map, and it
  // disables OK instead of waiting for the press to complain.
  empty.operation = kManSccCheckout;
  CManSccOperationDialog none(empty);
  none.OnInitDialog();
  EXPECT_FALSE(none.ok_enabled);
}

TEST_F(SccDialogTest, DifferencesOfOneOfferedFileRunWithoutAsking) {
  // b.c is not under source control: only a.c can be compared.
  start({{"a.c", 0x1}, {"b.c", 0x0}});
  provider("log", 0);
  ManPtrMapPair map = files({"a.c", "b.c"});
  EXPECT_EQ(ManSccDiff(0, map), 0);
  // One candidate leaves nothing to choose. As answer is still empty here, a showing would also
  // fail in the handler.
  EXPECT_EQ(shown, 0);
  EXPECT_NE(log().find("SccDiff " + dir + "one/a.c 0"), std::string::npos) << log();
  // Two that can be: the user picks from the sorted list.
  provider("status", 0x1, dir + "one/b.c");
  ManPtrMapPair both = files({"a.c", "b.c"});
  ManSccRefreshStatus(both, 0, 0);
  answer = [](CManSccOperationDialog& d) {
    EXPECT_FALSE(d.use_tree);
    EXPECT_EQ(d.lines.size(), 2u);
    EXPECT_EQ(d.selected_line, 0);
    d.SelectLine(1);
    EXPECT_TRUE(d.diff_enabled);
    return d.OnOK() ? kManAnswerOk : kManAnswerCancel;
  };
  provider("log", 0);
  EXPECT_EQ(ManSccDiff(0, both), 0);
  EXPECT_EQ(shown, 1);
  EXPECT_NE(log().find("SccDiff " + dir + "one/b.c 0"), std::string::npos) << log();
}

// The single-choice list sorts as a list box does, without letter case.
TEST_F(SccDialogTest, TheFileListSortsWithoutLetterCase) {
  start({{"B.c", 0x1}, {"a.c", 0x1}});
  std::vector<std::string> texts;
  answer = [&](CManSccOperationDialog& d) {
    for (const ManSccListLine& l : d.lines) texts.push_back(l.text);
    // The lines are all this test needs, so it cancels and no comparison is run.
    return static_cast<int>(kManAnswerCancel);
  };
  provider("log", 0);
  ManPtrMapPair map = files({"B.c", "a.c"});
  ManSccDiff(0, map);
  // Both paths share their folder, so the names decide. By plain byte order B (0x42) would come
  // before a (0x61); ignoring case puts a.c first.
  EXPECT_EQ(texts, (std::vector<std::string>{dir + "one/a.c", dir + "one/B.c"}));
}

TEST_F(SccDialogTest, TheFilesThatDifferAreListedUnderTheirProject) {
  start({{"a.c", 0x1}, {"b.c", 0x1}, {"c.c", 0x1}});
  provider("differs", 1, dir + "one/c.c");
  provider("differs", 1, dir + "one/a.c");
  std::vector<std::vector<std::string>> lists;
  answer = [&](CManSccOperationDialog& d) {
    // The same dialog class shows twice: first as a tree to choose the files to compare, then as
    // the list of results. result_list tells the two apart, and only the second is recorded.
    if (!d.result_list) {
      EXPECT_TRUE(d.use_tree);
      return d.OnOK() ? kManAnswerOk : kManAnswerCancel;
    }
    EXPECT_FALSE(d.cancel_shown);
    EXPECT_EQ(d.ok_text, "Close");
    EXPECT_TRUE(d.diff_in_cancel_place);
    std::vector<std::string> texts;
    for (const ManSccListLine& l : d.lines) texts.push_back(l.text);
    lists.push_back(texts);
    return static_cast<int>(kManAnswerOk);
  };
  ManPtrMapPair map = files({"a.c", "b.c", "c.c"});
  EXPECT_EQ(ManSccShowChangedFiles(0, map), 0);
  EXPECT_EQ(shown, 2);
  ASSERT_EQ(lists.size(), 1u);
  // The provider's order kept, not sorted; the project's line has no file.
  EXPECT_EQ(lists[0][0], "one");
  // One line for the project and one for each of the two files marked as different; b.c was
  // compared but is not listed.
  ASSERT_EQ(lists[0].size(), 3u);
  // A file's line is indented by five spaces, which sets it apart from the project's line above
  // it.
  EXPECT_EQ(lists[0][1].substr(0, 5), "     ");
  EXPECT_NE(lists[0][1].find("/one/"), std::string::npos);
}

class SccConnectionTest : public SccDialogTest {
 protected:
  // Connects one row and requires the state column to say so. An ASSERT that fails in here ends
  // this helper alone; the calling test runs on.
  void connect(CManSccConnectionDialog& d, int row) {
    d.Select({row});
    ASSERT_TRUE(d.connect_enabled);
    d.OnConnect();
    ASSERT_EQ(d.RowText(row, 3), "Enabled") << host.box_codes().size();
  }
};

TEST_F(SccConnectionTest, RowsConnectShowingTheQuotedProjectName) {
  start({{"a.c", 0x0}});
  // The project starts unbound: the dialog binds it.
  ManSccCloseProject(project->GetSourceControlContext());
  project->SetSourceControlContext(nullptr);
  CManSccConnectionDialog d;
  d.OnInitDialog();
  ASSERT_EQ(d.rows.size(), 2u);
  EXPECT_EQ(d.RowText(0, 0), "work");
  EXPECT_EQ(d.RowText(1, 0), "one");
  for (int column : {1, 2}) EXPECT_EQ(d.RowText(1, column), "None");
  EXPECT_EQ(d.RowText(1, 3), "Disabled");
  EXPECT_FALSE(d.connect_enabled);
  EXPECT_FALSE(d.disconnect_enabled);
  // The provider's project text has a quoted part and a tail; the row must show just what stands
  // between the quotes, $/quoted.
  provider("project", 0, "\"$/quoted\" and the rest");
  int added = 0;
  answer = [&](CManSccOperationDialog& dialog) {
    ++added;
    EXPECT_EQ(dialog.operation, kManSccAdd);
    return dialog.OnOK() ? kManAnswerOk : kManAnswerCancel;
  };
  provider("log", 0);
  connect(d, 1);
  EXPECT_EQ(d.RowText(1, 2), "$/quoted");
  EXPECT_EQ(d.RowText(1, 1), "server:1");
  // Connecting a project whose file has status 0x0 leads straight to the add dialog, and once
  // only.
  EXPECT_EQ(added, 1);
  EXPECT_NE(log().find("SccAdd"), std::string::npos) << log();
  EXPECT_NE(project->GetSourceControlContext(), nullptr);
  EXPECT_TRUE(d.disconnect_enabled);
  // The files are now controlled: checking out is offered, adding not.
  EXPECT_TRUE(d.tool_enabled(ids::kToolCheckout));
  EXPECT_FALSE(d.tool_enabled(ids::kToolAdd));
  // The binding can also be found by the project's path, under the name the provider was
  // registered with.
  EXPECT_EQ(ManSccBindingOf(project->GetFullPath()).provider, "Stand-in");
}

TEST_F(SccConnectionTest, TwoRowsDisconnectedTogether) {
  start({{"a.c", 0x1}});
  answer = [](CManSccOperationDialog& dialog) { return dialog.OnOK() ? kManAnswerOk : kManAnswerCancel; };
  CManSccConnectionDialog d;
  d.OnInitDialog();
  connect(d, 0);
  // Row 1 was bound by start() already; connecting is still allowed and leaves it enabled. Row 0,
  // the workspace, gets its own context.
  connect(d, 1);
  d.Select({0, 1});
  // Connect is off for a selection of two rows, while disconnect handles them together.
  EXPECT_FALSE(d.connect_enabled);
  ASSERT_TRUE(d.disconnect_enabled);
  EXPECT_TRUE(std::any_of(d.tools.begin(), d.tools.end(), [](bool on) { return on; }));
  // The log is started afresh after the connecting, so that the closes counted below belong to the
  // disconnect.
  provider("log", 0);
  d.OnDisconnect();
  for (int row : {0, 1}) {
    EXPECT_EQ(d.RowText(row, 3), "Disabled") << row;
    EXPECT_EQ(d.RowText(row, 2), "None") << row;
  }
  EXPECT_EQ(ManGetWorkspace()->GetSourceControlContext(), nullptr);
  EXPECT_EQ(project->GetSourceControlContext(), nullptr);
  EXPECT_FALSE(d.disconnect_enabled);
  for (int id : ids::kToolbar) EXPECT_FALSE(d.tool_enabled(id)) << id;
  const std::string calls = log();
  size_t closes = 0;
  // Each search starts one character past the last hit, so every call is counted once. Two are
  // expected, one for the workspace's context and one for the project's.
  for (size_t at = calls.find("SccCloseProject"); at != std::string::npos; at = calls.find("SccCloseProject", at + 1))
    ++closes;
  EXPECT_EQ(closes, 2u) << calls;
}

TEST_F(SccConnectionTest, AFailedChoiceLeavesTheRowAsItWas) {
  start({{"a.c", 0x1}});
  CManSccConnectionDialog d;
  d.OnInitDialog();
  // The pointer itself is compared afterwards, which shows that the failed choice did not replace
  // the project's context with another.
  void* before = project->GetSourceControlContext();
  provider("answer", -11);
  d.Select({1});
  d.OnConnect();
  EXPECT_EQ(project->GetSourceControlContext(), before);
  EXPECT_EQ(d.RowText(1, 3), "Enabled");
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4756W"});
}

TEST_F(SccConnectionTest, TheToolbarRunsTheOperationOnTheSelection) {
  start({{"a.c", 0x1}, {"b.c", 0x3}});
  CManSccConnectionDialog d;
  d.OnInitDialog();
  d.Select({1});
  ASSERT_TRUE(d.tool_enabled(ids::kToolCheckin));
  std::vector<std::string> offered;
  answer = [&](CManSccOperationDialog& dialog) {
    offered = tree_files(dialog);
    return dialog.OnOK() ? kManAnswerOk : kManAnswerCancel;
  };
  provider("log", 0);
  d.OnTool(ids::kToolCheckin);
  EXPECT_EQ(offered, std::vector<std::string>{"b.c"});
  EXPECT_NE(log().find("SccCheckin " + dir + "one/b.c"), std::string::npos) << log();
  // The toolbar follows the new statuses as soon as the operation ends, without the row being
  // selected again.
  EXPECT_FALSE(d.tool_enabled(ids::kToolCheckin)) << "nothing is checked out any more";
}

TEST_F(SccConnectionTest, ColumnWidthsFollowTheListWidth) {
  // At width 500 the shares are 22, 39, 29 and 10 per cent: 110 + 195 + 145 + 50 = 500, so the
  // columns fill the list exactly.
  EXPECT_EQ(CManSccConnectionDialog::ColumnWidths(500), (std::array<int, 4>{110, 195, 145, 50}));
}

TEST_F(SccDialogTest, WithoutAProviderTheChangeCommandIsOff) {
  // start() is not used because it registers the provider. This leaves the fixture's project null,
  // so files() and chosen() cannot be called here.
  ManCreateSettings();
  open_workspace();
  EXPECT_FALSE(ManSccChangeCommandEnabled());
  EXPECT_EQ(ManSccRunConnectionDialog(), kManAnswerCancel);
  EXPECT_EQ(host.unanswered, 0);
  // The project window's source-control items stay grey on a selected
  // member, and the services find nothing to offer.
  CManProject* p = ManGetWorkspace()->CreateProject(new_project("one.prj"));
  ASSERT_NE(p, nullptr);
  CPrjPage window;
  // The real project window stands in for the memory page while the member is selected; the memory
  // page is put back before the workspace is replaced.
  host.page = &window;
  window.Create(ManGetWorkspace());
  CManFileMember* m = add_file(*p, write("one/a.c", "int x;\n"));
  ASSERT_NE(m, nullptr);
  window.Tree().SetFocus(true);
  window.Tree().OnLeftButtonDown(const_cast<MstItem>(static_cast<const MstNode*>(m->GetTreeItem())), 0);
  PrjCommands commands{window.Tree()};
  for (uint32_t id : {37068u, 37069u, 37070u, 37071u, 37073u, 37075u, 37077u})
    EXPECT_FALSE(commands.IsEnabled(id)) << id;
  for (int op : {kManSccGet, kManSccCheckout, kManSccCheckin, kManSccUncheckout, kManSccAdd, kManSccRemove,
                 kManSccCompare, kManSccHistory, kManSccProperties})
    EXPECT_EQ(ManSccCommandEnabled(op, 1), 0) << op;
  host.page = page.get();
  // The provider is registered before the settings are created anew, the same order as in start(),
  // and the old workspace goes before the old settings.
  ASSERT_EQ(ManRegisterSccProvider("Stand-in", M513_SCC_STAND_IN, true), 1);
  ManAdoptWorkspace(nullptr);
  ManDeleteSettings();
  ManCreateSettings();
  open_workspace();
  EXPECT_TRUE(ManSccChangeCommandEnabled());
}

}  // namespace
