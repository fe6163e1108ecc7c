// The general page over its record: what each project type shows, the
// extension following the type, the checks on focus loss (none towards
// Cancel, one field in error at a time, nothing else lost), the
// exclusion box's three states and long stored paths kept whole.
#include "ide/manager/project_settings/pages/general_page.h"

#include <gtest/gtest.h>

#include <climits>

#include "ide/manager/project_settings/pages/tests/page_fixture.h"

namespace {

namespace ids = man_gen_page_ids;

// Stands in for the series' interfaces and the folder picker. With chosen empty it acts as a
// cancelled picker and leaves the folder as it was; picks counts that opening too.
class Services : public ManGenPageServices {
 public:
  int call_interface_count() override { return interfaces; }
  std::string call_interface_name(int index) override { return index == 0 ? "stack" : "registers"; }
  bool choose_folder(std::string& folder) override {
    ++picks;
    if (chosen.empty()) return false;
    folder = chosen;
    return true;
  }
  int interfaces = 2;
  int picks = 0;
  std::string chosen;
};

// The services are declared before the page that is built on them, and the page before its sheet.
// Members are destroyed in reverse order, so neither is left with something already gone.
class GeneralPageTest : public ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    work.project_name = "prog";
    work.project_type = kPrjTypeAbsolute;
    work.target_name = "prog.abs";
    work.target_folder = "out";
    work.object_folder = "obj";
    work.list_folder = "lst";
    work.call_interface = 0;
    work.build_inclusion = 1;
  }
  // The page shown on a sheet for one project.
  CManGuiTolOptGen& open(int level = kManLevelOneProject) {
    // The record and the owner are in place before the sheet opens, and the refresh then fills the
    // fields for the level asked for. Calling it again in a test is not needed: a later change to
    // work is shown by page.Refresh.
    page.SetRecord(&work);
    sheet.SetOwner(&owner);
    sheet.Open();
    page.Refresh(level);
    return page;
  }
  // Does what typing does and no more; the check of the text waits for OnEditKillFocus.
  void type(int id, const std::string& text) { page.OnEditChanged(id, text); }

  Services services;
  CGenOptionWork work;
  CManGuiTolOptGen page{services};
  PagesSheet sheet{{&page}};
  RecordingOwner owner;
};

TEST_F(GeneralPageTest, EachTypeShowsItsNameAndOnlyTheOsTypeOffersItsOwn) {
  // The list has three types, and a fourth only while the project is of the OS type, which also
  // turns the list off. Projects of different types match no entry, so nothing is selected, but a
  // common type can still be chosen.
  const struct {
    int type;
    size_t entries;
    int sel;
    bool enabled;
  } cases[] = {
      {kPrjTypeAbsolute, 3, 0, true},
      {kPrjTypeRelocatable, 3, 1, true},
      {kPrjTypeLibrary, 3, 2, true},
      {kPrjTypeRtos, 4, 3, false},
      {-2, 3, -1, true},  // projects of different types
  };
  open();
  for (const auto& c : cases) {
    work.project_type = c.type;
    page.Refresh(kManLevelOneProject);
    EXPECT_EQ(page.types.items.size(), c.entries) << c.type;
    EXPECT_EQ(page.types.sel, c.sel) << c.type;
    EXPECT_EQ(page.types.enabled, c.enabled) << c.type;
    EXPECT_EQ(page.types.find_exact("VANTOS (ABS)") >= 0, c.type == kPrjTypeRtos) << c.type;
  }
}

TEST_F(GeneralPageTest, ChoosingATypeGivesTheTargetItsExtension) {
  const struct {
    int index;
    const char* target;
    int type;
  } cases[] = {{2, "bin/prog.lib", kPrjTypeLibrary}, {1, "bin/prog.rel", kPrjTypeRelocatable},
               {0, "bin/prog.abs", kPrjTypeAbsolute}};
  work.target_name = "bin/prog.abs";
  open();
  for (const auto& c : cases) {
    page.OnTypeChosen(c.index);
    EXPECT_EQ(page.target.text, c.target);
    EXPECT_EQ(work.target_name, c.target);
    EXPECT_EQ(work.project_type, c.type);
    EXPECT_TRUE(work.changes.Has(kGenGroupSettings, kGenItemProjectType));
  }
  EXPECT_EQ(owner.applied, (std::vector<int>{kManPageGeneral, kManPageGeneral, kManPageGeneral}));
}

TEST_F(GeneralPageTest, TargetsOfDifferentNamesAreNotAllNamedByTheExtension) {
  work.target_name.clear();  // two projects, two names
  open(kManLevelProjects);
  // The type is common to both projects and may be set, but an empty name means there is none to
  // give an extension to. Writing one would replace both projects' names with a bare ".lib".
  page.OnTypeChosen(2);
  EXPECT_EQ(work.project_type, kPrjTypeLibrary);
  EXPECT_FALSE(work.changes.Has(kGenGroupSettings, kGenItemTargetName));
  EXPECT_EQ(page.target.text, "");
}

TEST_F(GeneralPageTest, AnEmptyTargetLeftTowardsCancelAsksNothing) {
  open();
  type(ids::kTarget, "");
  // The second argument says that the focus goes to Cancel or the dialog itself. The check is put
  // off, so no box stands in the way, while the edit still counts and keeps Apply enabled.
  page.OnEditKillFocus(ids::kTarget, true);
  EXPECT_TRUE(host.boxes.empty());
  EXPECT_EQ(page.error_control, 0);
  EXPECT_TRUE(owner.applied.empty());
  EXPECT_TRUE(owner.apply_enabled);
}

TEST_F(GeneralPageTest, EmptyAndForbiddenTextsGetTheirMessageAndKeepTheFocus) {
  // A single space counts as empty. The target field takes a name, so a slash or colon typed there
  // is refused with the same message as the characters forbidden in the folders.
  const struct {
    int id;
    const char* text;
    const char* code;
  } cases[] = {
      {ids::kTarget, " ", "E4220W"},         {ids::kTarget, "a/b.abs", "E4213W"},
      {ids::kTarget, "a:b.abs", "E4213W"},   {ids::kTargetDir, "", "E4237W"},
      {ids::kTargetDir, "out|x", "E4213W"},  {ids::kObjDir, "", "E4227W"},
      {ids::kObjDir, "o;bj", "E4213W"},      {ids::kListDir, "", "E4228W"},
      {ids::kListDir, "l*st", "E4213W"},
  };
  open();
  for (const auto& c : cases) {
    host.clear();
    // A field in error stops the checks of the others, so the mark is cleared by hand; otherwise
    // the first case of the next field would get no message.
    page.error_control = 0;
    type(c.id, c.text);
    page.OnEditKillFocus(c.id);
    EXPECT_EQ(host.box_codes(), std::vector<std::string>{c.code}) << c.id << " " << c.text;
    EXPECT_EQ(page.TakeFocus(), c.id);
    EXPECT_EQ(page.error_control, c.id);
  }
  EXPECT_TRUE(owner.applied.empty());
}

// Shift-JIS names: the second byte of "ソ" (0x83 0x5C) and of "表"
// (0x95 0x5C) is a backslash's code, which only a scan by characters
// tells from a forbidden one.
TEST_F(GeneralPageTest, ADoubleByteCharacterIsNoForbiddenOne) {
  open();
  type(ids::kTarget, "\x83\x5C\x81\x5B\x83\x58.abs");
  page.OnEditKillFocus(ids::kTarget);
  EXPECT_TRUE(host.box_codes().empty());
  // The scan has to step over the double-byte character and go on: the "|" right after it is still
  // a forbidden one.
  type(ids::kTarget, "\x95\x5C|.abs");
  page.OnEditKillFocus(ids::kTarget);
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4213W"});
}

TEST_F(GeneralPageTest, AFolderInErrorLosesNoOtherEditAndBlocksNoCheckOfItsOwn) {
  open();
  type(ids::kObjDir, "objects");
  // This valid edit is applied first, so the error that follows in another field can be shown to
  // leave it alone in both the field and the record.
  page.OnEditKillFocus(ids::kObjDir);
  ASSERT_EQ(owner.applied.size(), 1u);
  EXPECT_EQ(work.object_folder, "objects");

  type(ids::kTargetDir, "out<1>");
  page.OnEditKillFocus(ids::kTargetDir);
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4213W"});
  EXPECT_EQ(page.TakeFocus(), ids::kTargetDir);
  // While it is in error, leaving another field checks nothing.
  type(ids::kListDir, "");
  page.OnEditKillFocus(ids::kListDir);
  EXPECT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(owner.applied.size(), 1u);
  EXPECT_EQ(page.object_dir.text, "objects");
  EXPECT_EQ(work.object_folder, "objects");
  // The unchecked text is in the record, but it has not been applied: the count above is still
  // one.
  EXPECT_EQ(work.list_folder, "");

  // Mended, it goes on into the working copies; trimmed.
  type(ids::kTargetDir, "  out1 ");
  page.OnEditKillFocus(ids::kTargetDir);
  EXPECT_EQ(page.error_control, 0);
  // "  out1 " loses its spaces in the record and in the field alike, so the two stay the same.
  EXPECT_EQ(work.target_folder, "out1");
  EXPECT_EQ(page.target_dir.text, "out1");
  EXPECT_EQ(owner.applied.size(), 2u);
}

TEST_F(GeneralPageTest, PendingEntriesAreCheckedBeforeThePageIsLeft) {
  open();
  type(ids::kTarget, "");
  page.OnEditKillFocus(ids::kTarget, true);  // towards the dialog
  // Makes up for the check put off above. 0 means an entry was refused and the page must be kept;
  // 1 means the entries were accepted, and they have been applied.
  EXPECT_EQ(page.CommitPendingEntries(), 0);
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4220W"});
  type(ids::kTarget, "x.abs");
  EXPECT_EQ(page.CommitPendingEntries(), 1);
  EXPECT_EQ(owner.applied, std::vector<int>{kManPageGeneral});
}

TEST_F(GeneralPageTest, CheckValuesReportsTheFirstEnabledFieldInItsOrder) {
  open();
  // The texts are put straight into the controls, past OnEditChanged, because CheckValues reads
  // what the fields hold. With two fields in error the target folder is reported first, and the
  // list folder only once that one is mended.
  page.target_dir.text = "a|b";
  page.list_dir.text = "c?d";
  EXPECT_EQ(page.CheckValues(0), ids::kTargetDir);
  page.target_dir.text = "ab";
  EXPECT_EQ(page.CheckValues(0), ids::kListDir);
  page.list_dir.text = "";  // empty is not reported here
  page.object_dir.text = "x\"y";
  EXPECT_EQ(page.CheckValues(0), ids::kObjDir);
  // For members the folder fields are off, and a disabled field is not reported. The bad text is
  // set again afterwards because the refresh fills the field from the record.
  page.Refresh(kManLevelMembers);
  page.object_dir.text = "x\"y";
  EXPECT_EQ(page.CheckValues(0), 0);
}

TEST_F(GeneralPageTest, TheExclusionBoxShowsMixedButAClickNeverLeavesItThere) {
  work.exclusion_allowed = 1;
  // The box is the reverse of the stored value: build_inclusion 1 is unchecked and 0 is checked,
  // meaning excluded from the build.
  work.build_inclusion = kManMixedFlag;
  open(kManLevelMembers);
  EXPECT_EQ(page.exclude, kManBoxMixed);
  EXPECT_FALSE(page.target.enabled);
  // A mixed state can be shown but not chosen, so a click that lands on it is taken as unchecked
  // and stores 1.
  page.OnExcludeClicked(kManBoxMixed);  // the box's own cycle reached the third state
  EXPECT_EQ(page.exclude, kManBoxUnchecked);
  EXPECT_EQ(work.build_inclusion, 1);
  page.OnExcludeClicked(kManBoxChecked);
  EXPECT_EQ(work.build_inclusion, 0);
  EXPECT_TRUE(work.changes.Has(kGenGroupInclusion, kGenItemBuildInclusion));
  EXPECT_FALSE(work.changes.Has(kGenGroupSettings, kGenItemProjectType));
  EXPECT_EQ(owner.applied.size(), 2u);

  // build_inclusion is still 0 from the last click, which would show as checked; where exclusion
  // is not allowed the box must ignore it.
  work.exclusion_allowed = 0;  // projects: the box is off and unchecked
  page.Refresh(kManLevelOneProject);
  EXPECT_FALSE(page.control(ids::kExclude).enabled);
  EXPECT_EQ(page.exclude, kManBoxUnchecked);
}

TEST_F(GeneralPageTest, ALongStoredPathIsShownWholeAndTypingStopsAtTheSystemsLimit) {
  // Longer than the system's limit, so a fixed field limit would cut the path as it is shown. The
  // limit grows with the stored text, while the other fields stay at PATH_MAX - 1, since PATH_MAX
  // counts the ending null.
  work.target_folder = std::string(PATH_MAX + 20, 'd');
  open();
  EXPECT_EQ(page.target_dir.text.size(), static_cast<size_t>(PATH_MAX + 20));
  EXPECT_GE(page.target_dir.limit, page.target_dir.text.size());
  EXPECT_EQ(page.object_dir.limit, static_cast<size_t>(PATH_MAX - 1));
  page.OnEditKillFocus(ids::kTargetDir);  // untouched: nothing is written back
  EXPECT_FALSE(work.changes.Has(kGenGroupSettings, kGenItemTargetFolder));
  EXPECT_EQ(work.target_folder.size(), static_cast<size_t>(PATH_MAX + 20));
}

TEST_F(GeneralPageTest, TheCallInterfaceChangesOnlyAfterTheQuestion) {
  // Set before the page is opened, so the message checked below is the Japanese one.
  host.language = kManLanguageJapanese;
  open();
  ASSERT_TRUE(page.interfaces.shown);
  ASSERT_EQ(page.interfaces.items.size(), 2u);
  host.answer(kManAnswerCancel);
  page.OnInterfaceChosen(1);
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"I0229W"});
  // The question asks: after the rule, what a mixed program risks and
  // where the change goes.
  ASSERT_EQ(host.box_texts().size(), 1u);
  const std::string asked = host.box_texts().front();
  EXPECT_NE(asked.find("ﾌﾟﾛｸﾞﾗﾑの動作は保証されません。"), std::string::npos) << asked;
  EXPECT_NE(asked.find("すべての構成"), std::string::npos) << asked;
  // Compares the end of the text byte for byte, so the question has to come last, after the
  // warning and the note on where the change goes.
  EXPECT_EQ(asked.substr(asked.size() - std::string("変更しますか?").size()), "変更しますか?") << asked;
  // Cancel must also put the list back, or it would show an interface the record does not have.
  EXPECT_EQ(page.interfaces.sel, 0);
  EXPECT_EQ(work.call_interface, 0);
  host.answer(kManAnswerOk);
  page.OnInterfaceChosen(1);
  EXPECT_EQ(work.call_interface, 1);
  page.OnInterfaceChosen(0, true);  // the three keys held: no question
  // Two boxes, one for the cancelled choice and one for the accepted one; the third choice added
  // none. The two applied changes are the accepted choice and the one made with the keys held.
  EXPECT_EQ(host.boxes.size(), 2u);
  EXPECT_EQ(work.call_interface, 0);
  EXPECT_EQ(owner.applied.size(), 2u);
}

TEST_F(GeneralPageTest, ASeriesOfOneInterfaceHidesTheList) {
  // With a single interface there is nothing to choose, so the label goes along with the list.
  services.interfaces = 1;
  open();
  EXPECT_FALSE(page.interfaces.shown);
  EXPECT_FALSE(page.control(ids::kIfaceLabel).shown);
}

TEST_F(GeneralPageTest, AFolderPickedReplacesTheFieldAndWaitsForItsCheck) {
  open();
  services.chosen = "/tmp/picked";
  page.OnBrowse(ids::kObjBrowse);
  EXPECT_EQ(page.object_dir.text, "/tmp/picked");
  // The picked folder is in the record at once, like a typed one, but it is applied only after its
  // check, which is why the focus is sent to the field.
  EXPECT_EQ(work.object_folder, "/tmp/picked");
  EXPECT_EQ(page.TakeFocus(), ids::kObjDir);
  EXPECT_TRUE(owner.applied.empty());
  // A field in error keeps the focus: no picker opens.
  type(ids::kTarget, "");
  page.OnEditKillFocus(ids::kTarget);
  EXPECT_FALSE(page.OnEnter(ids::kTarget));
  // The button takes the Return key, yet the picker stays shut while the target is in error: picks
  // is still 1 from the first folder.
  EXPECT_TRUE(page.OnEnter(ids::kListBrowse));
  EXPECT_EQ(services.picks, 1);
}

TEST_F(GeneralPageTest, AFailedSheetLeavesThePageInert) {
  open();
  // Failing the sheet after it opened leaves valid contents on the page, so any refresh or edit
  // that still worked would show up below.
  sheet.SetFailed();
  work.target_name = "other.abs";
  page.Refresh(kManLevelOneProject);
  EXPECT_EQ(page.target.text, "prog.abs");
  type(ids::kTarget, "");
  page.OnEditKillFocus(ids::kTarget);
  page.OnTypeChosen(2);
  // Put in past the edit handler, this text would be reported on a working sheet. On a failed one
  // the check must return 0.
  page.target_dir.text = "a|b";
  EXPECT_EQ(page.CheckValues(0), 0);
  EXPECT_TRUE(host.boxes.empty());
  EXPECT_TRUE(work.changes.Empty());
  EXPECT_EQ(work.project_type, kPrjTypeAbsolute);
  EXPECT_TRUE(owner.applied.empty());
}

}  // namespace
