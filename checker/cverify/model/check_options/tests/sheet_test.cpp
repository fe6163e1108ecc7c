// The check-option sheet without a window: its family blocks, what its
// pages store, its import, export and default, and the pages' refusals.
#include "checker/cverify/model/check_options/check_option_file.h"
#include "checker/cverify/model/check_options/check_option_ids.h"
#include "checker/cverify/model/check_options/option_sheet.h"
#include "checker/cverify/model/check_options/tests/fixture.h"
#include "common/ui/model/resources.h"

namespace cverify::chkopt {
namespace {

// Works the option sheet through its page handlers and buttons and looks at the results in three
// places: the pages, the block the sheet holds for each family, and the store or an exported file.
// Opening reads the store into the blocks, the pages edit the family shown, and Apply or OK writes
// the blocks back. Settings therefore have to be stored before open_sheet(). File names and
// message answers have to be queued in answers before the handler that asks for them.
class SheetTest : public CheckFixture {
 protected:
  // The check is an EXPECT because gtest's ASSERT macros return without a value and do not compile
  // in a function that returns one.
  std::unique_ptr<COptionSheet> open_sheet() {
    auto s = std::make_unique<COptionSheet>(*host);
    EXPECT_TRUE(s->Open());
    return s;
  }
  // Apply is on while the sheet has changes that are not stored, and Export while it has none, so
  // the tests look at the two together.
  bool apply_enabled(COptionSheet& s) { return s.button(ui::kSheetApplyId)->enabled; }
  bool export_enabled(COptionSheet& s) { return s.button(ids::kExport)->enabled; }
};

TEST_F(SheetTest, EveryPageIsMadeAtTheFirstShowingAndTheStartPageKept) {
  profile->write_int("StartUp", "IndexChkOpt", 3);
  auto s = open_sheet();
  EXPECT_EQ(s->GetActiveIndex(), 3);
  // Only page 3 is shown, yet all four have a window. Import and Default rely on this when they
  // change pages the user has not visited.
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(s->GetPage(i).has_window()) << i;
  EXPECT_FALSE(apply_enabled(*s));
  EXPECT_TRUE(export_enabled(*s));
  s->SetActivePage(1);
  // The index is stored when the sheet is destroyed, so it is the page active at the end, 1, and
  // not the one it opened on.
  s->OnDestroy();
  EXPECT_EQ(profile->get_int("StartUp", "IndexChkOpt", -1), 1);
}

TEST_F(SheetTest, AFamilyChangeThenOkStoresEverythingUnderTheNewFamily) {
  // With a project open every write goes to the project's file, which the last check of this test
  // confirms against the profile.
  open_project();
  auto s = open_sheet();
  s->SetActivePage(3);
  s->page5.OnMarkClicked(item_of(s->page5, "W8202"));
  s->SetActivePage(0);
  // Done before the family changes, so this edit belongs to 742 and not to 318.
  s->page1.OnCheckKindClicked(ids::kPortingBox, true);
  s->page1.OnTargetChanged(k318);
  s->page1.OnChipChanged(1);
  ASSERT_EQ(s->PressOk(), ui::PropertySheet::Result::kOk);
  EXPECT_EQ(host->family, k318);
  EXPECT_EQ(stored_int("Options", "Target"), k318);
  EXPECT_EQ(stored_int("Options\\ChkOptQcc318", "W8202"), 1);
  // The sheet has one set of message marks, stored under the family in force at OK. The tick made
  // while 742 was shown lands in 318, and 742 gets no key at all.
  EXPECT_EQ(stored_int("Options\\ChkOptQcc742", "W8202"), -99);
  // The 742 edit was kept in its block when the family changed.
  EXPECT_EQ(stored_int("Options\\ChkOptQcc742", "CheckPorting"), 1);
  EXPECT_EQ(stored_string("Options\\OptCommon318", "Chip"), "RQN8FX");
  // The ANSI32 setting's CheckArch is never written by the sheet.
  EXPECT_EQ(stored_int("Options\\ChkOptAnsi32", "CheckArch"), -99);
  // ANSI32 was never shown, but its block is written with its defaults all the same.
  EXPECT_EQ(stored_int("Options\\ChkOptAnsi32", "CheckNonArch"), 1);
  // All of it in the project, none in the settings.
  EXPECT_EQ(profile->get_int("Options", "Target", -1), -1);
}

TEST_F(SheetTest, AnEmptyCpuTypeKeepsTheFamilyAndThePage) {
  auto s = open_sheet();
  s->SetActivePage(0);
  s->page1.OnCpuChanged("");
  // One answer for each refusal: the family change and the page change both check the CPU type and
  // each shows its own message.
  answers.message(ui::kOk);
  s->page1.OnTargetChanged(k513);
  EXPECT_EQ(s->page1.target(), k742);
  answers.message(ui::kOk);
  EXPECT_FALSE(s->SetActivePage(1));
  EXPECT_EQ(answers.messages().back(), ui::text(ids::kCpuTypeEmpty));
}

TEST_F(SheetTest, TheLastCheckKindStaysAndApplyFollowsWhatWasChanged) {
  // With these two at 0, CheckCodingMiss is the only kind left on, by its default.
  store("Options\\ChkOptQcc742", "CheckNonArch", 0);
  store("Options\\ChkOptQcc742", "CheckArch", 0);
  auto s = open_sheet();
  answers.message(ui::kOk);
  // The click is refused and the box ticked again, so nothing has changed and Apply stays off.
  s->page1.OnCheckKindClicked(ids::kCodingMissBox, false);
  EXPECT_TRUE(s->page1.checked(ids::kCodingMissBox));
  EXPECT_FALSE(apply_enabled(*s));
  EXPECT_EQ(answers.messages().back(), ui::text(ids::kLastKind));
  s->page1.OnCheckKindClicked(ids::kPortingBox, true);
  EXPECT_TRUE(apply_enabled(*s));
  EXPECT_FALSE(export_enabled(*s));
  EXPECT_TRUE(s->PressApply());
  EXPECT_FALSE(apply_enabled(*s));
  EXPECT_TRUE(export_enabled(*s));
}

TEST_F(SheetTest, APortingRadioOfAnotherFamilySwitchesToIt) {
  auto s = open_sheet();
  s->page1.OnCheckKindClicked(ids::kPortingModeBox, true);
  // This radio belongs to 318 and stands for its type 5, so one click sets the family, the type
  // and the porting mode of the 318 block.
  s->page1.OnPortingTypeClicked(279);
  EXPECT_EQ(s->page1.target(), k318);
  EXPECT_EQ(s->block(k318).kinds[kPortingModeType], 5);
  EXPECT_EQ(s->block(k318).kinds[kPortingMode], 1);
  // The box ticked above was for 742. Moving to the other family's radio takes it off there again.
  EXPECT_EQ(s->block(k742).kinds[kPortingMode], 0);
}

TEST_F(SheetTest, CancelAfterApplyKeepsTheAppliedValues) {
  auto s = open_sheet();
  s->page1.OnCheckKindClicked(ids::kConservativeBox, true);
  ASSERT_TRUE(s->PressApply());
  s->page1.OnCheckKindClicked(ids::kExtensionBox, true);
  EXPECT_EQ(s->PressCancel(), ui::PropertySheet::Result::kCancel);
  EXPECT_EQ(stored_int("Options\\ChkOptQcc742", "CheckConservative"), 1);
  // The value is 0 and not -99 because Apply wrote every kind, also those that were off; the tick
  // made after it is dropped. The key is spelled this way in the store.
  EXPECT_EQ(stored_int("Options\\ChkOptQcc742", "CheckExtention"), 0);
}

TEST_F(SheetTest, DefaultResetsTheKindsAndKeepsTheLists) {
  store("Options\\OptCommon513", "IPathCnt", 1);
  store("Options\\OptCommon513", "User_Inc0", "/inc");
  store("Options\\OptCommon513", "Chip", "RQN16FX");
  // Set before opening, since the sheet starts on the host's family.
  host->family = k513;
  auto s = open_sheet();
  s->SetActivePage(3);
  // Ticking the top group covers everything below it, so Default has covers to clear as well as a
  // tick.
  s->page5.OnMarkClicked(s->page5.group_item(0));
  s->SetActivePage(1);
  s->OnDefault();
  // The stored RQN16FX gives way to the family's default chip, while the include list below
  // survives.
  EXPECT_EQ(s->block(k513).chip, "RQN16");
  EXPECT_EQ(s->block(k513).kinds, (Kinds{0, 1, 1, 0, 1, 1, 0, 0, 1, 1}));
  EXPECT_EQ(s->block(k513).includes, std::vector<std::string>{"/inc"});
  // Default was pressed on page 1 but clears the marks on the item page too.
  for (const CheckItem& it : s->page5.items()) EXPECT_EQ(it.mark, 0) << it.key;
  EXPECT_TRUE(apply_enabled(*s));
  EXPECT_FALSE(export_enabled(*s));
}

TEST_F(SheetTest, ExportThenImportCarriesOneFamily) {
  store("Options", "Target", 2);
  store("Options\\OptCommon318", "Chip", "RQN8FX");
  store("Options\\OptCommon318", "CpuType", "KQ47999");
  store("Options\\OptCommon318", "IPathCnt", 2);
  store("Options\\OptCommon318", "User_Inc0", "/a");
  // An empty entry inside the count, to show that the list keeps its places on the way through the
  // file.
  store("Options\\OptCommon318", "User_Inc1", "");
  store("Options\\OptCommon318", "MacCnt", 1);
  store("Options\\OptCommon318", "User_Mac0", "M=1");
  store("Options\\ChkOptQcc318", "CheckConservative", 1);
  store("Options\\ChkOptQcc318", "XMQualityA", 1);
  store("Options\\ChkOptQcc318", "W8002", 3);
  const std::string cif = (dir / "one.cif").string();
  {
    // The sheet refers to the host, so it must be gone before fresh_registry() replaces the host.
    auto s = open_sheet();
    answers.file(cif);
    s->OnExport();
    EXPECT_EQ(s->info_file, cif);
  }
  const std::string text = slurp(cif);
  // The empty entry is written as a key with no value. Left out, the count of 2 would no longer
  // match the entries.
  EXPECT_NE(text.find("User_Inc1="), std::string::npos) << text;
  EXPECT_EQ(text.find("EnvCnt"), std::string::npos);

  // Another machine: 742 shown, nothing stored.
  fresh_registry();
  auto s = open_sheet();
  s->SetActivePage(0);
  answers.file(cif);
  s->OnImport();
  EXPECT_EQ(s->page1.target(), k318);
  const FamilyBlock& b = s->block(k318);
  EXPECT_EQ(b.chip, "RQN8FX");
  EXPECT_EQ(b.cpu, "KQ47999");
  // The block keeps the empty folder in its place; it is only skipped when the checker's option
  // text is made.
  EXPECT_EQ(b.includes, (std::vector<std::string>{"/a", ""}));
  EXPECT_EQ(b.macros, std::vector<std::string>{"M=1"});
  EXPECT_EQ(b.kinds[kConservative], 1);
  EXPECT_EQ(b.kinds[kLanguage], 0);  // as the file has it, whatever the interface
  // Import fills the block of the family named in the file and leaves the others as they were.
  EXPECT_EQ(s->block(k742).chip, "QT");
  // Marks are taken as the file has them: W8002 at 3 and its group XMQualityA at 1.
  EXPECT_EQ(s->page5.items()[static_cast<size_t>(item_of(s->page5, "W8002"))].mark, 3);
  EXPECT_EQ(s->page5.items()[static_cast<size_t>(s->page5.group_item(1))].mark, 1);
  // Nothing reaches the store before OK.
  EXPECT_EQ(stored_int("Options\\ChkOptQcc318", "CheckConservative"), -99);
  ASSERT_EQ(s->PressOk(), ui::PropertySheet::Result::kOk);
  EXPECT_EQ(stored_int("Options", "Target"), k318);
  EXPECT_EQ(stored_int("Options\\ChkOptQcc318", "W8002"), 3);
  EXPECT_EQ(stored_string("Options\\OptCommon318", "User_Mac0"), "M=1");
}

TEST_F(SheetTest, ExportIntoAnOlderFileKeepsItsHigherEntries) {
  const std::string cif = (dir / "old.cif").string();
  // The older file has five folders and a key the sheet does not know, against three folders in
  // the store.
  spill(cif, "[Options]\r\nIPathCnt=5\r\nUser_Inc0=/0\r\nUser_Inc1=/1\r\nUser_Inc2=/2\r\nUser_Inc3=/3\r\n"
             "User_Inc4=/4\r\nNote=kept\r\n");
  store("Options\\OptCommon742", "IPathCnt", 3);
  for (int i = 0; i < 3; ++i) store("Options\\OptCommon742", "User_Inc" + std::to_string(i), "/n" + std::to_string(i));
  auto s = open_sheet();
  answers.file(cif);
  s->OnExport();
  compopt::ProjectKeys file(cif);
  // The count and entries 0 to 2 are overwritten, while entry 4 and the unknown key stay. The
  // leftovers do no harm because the count bounds what is read.
  EXPECT_EQ(file.get_int("Options", "IPathCnt", 0), 3);
  EXPECT_EQ(file.get_string("Options", "User_Inc2", ""), "/n2");
  EXPECT_EQ(file.get_string("Options", "User_Inc4", ""), "/4");
  EXPECT_EQ(file.get_string("Options", "Note", ""), "kept");
  // Import reads by the count.
  answers.file(cif);
  s->OnImport();
  EXPECT_EQ(s->block(k742).includes, (std::vector<std::string>{"/n0", "/n1", "/n2"}));
}

TEST_F(SheetTest, ExportRefusesAStoredFamilyOutsideTheFour) {
  // Export goes by the family number in the store, and the message names that number.
  store("Options", "Target", 7);
  auto s = open_sheet();
  const std::string cif = (dir / "x.cif").string();
  answers.file(cif);
  answers.message(ui::kOk);
  s->OnExport();
  EXPECT_FALSE(std::filesystem::exists(cif));
  EXPECT_EQ(answers.messages().back(), ui::format_text(ids::kExportNoFamily, "7"));
}

TEST_F(SheetTest, AnExportThatCannotBeWrittenIsReportedAndLeavesNothing) {
  auto s = open_sheet();
  const std::string cif = (dir / "no_such_folder" / "x.cif").string();
  answers.file(cif);
  // No message answer is queued: this failure goes to the host's reports with the path and not to
  // a message box.
  s->OnExport();
  ASSERT_EQ(host->plain.reports.size(), 1u);
  EXPECT_EQ(host->plain.reports[0].path, cif);
  // Export does not create a missing folder.
  EXPECT_FALSE(std::filesystem::exists(dir / "no_such_folder"));
}

TEST_F(SheetTest, ImportOfBadFilesGivesDefaultsOrAMessage) {
  const std::string binary = (dir / "binary.cif").string();
  std::string bytes;
  // 37 is odd, so i * 37 runs through all 256 byte values in every 256 steps, which puts each
  // value in the file 16 times, zero bytes and line ends included.
  for (int i = 0; i < 4096; ++i) bytes += static_cast<char>((i * 37) & 0xFF);
  spill(binary, bytes);
  const std::string truncated = (dir / "truncated.cif").string();
  // Cut off in the middle of a key. The count promises four folders but only the first is there.
  spill(truncated, "[Options]\r\nTarget=1\r\nChip=RQN16F\r\nIPathCnt=4\r\nUser_Inc0=/x\r\nUser_Mac");
  const std::string long_line = (dir / "long.cif").string();
  // A value of 1048576 characters, with no line end after it.
  spill(long_line, "[Options]\r\nTarget=1\r\nCpuType=" + std::string(1 << 20, 'K'));
  const std::string bad_family = (dir / "family.cif").string();
  spill(bad_family, "[Options]\r\nTarget=9\r\n");

  auto s = open_sheet();
  answers.file(binary);
  s->OnImport();
  // With no family to be read from the file, the sheet stays on 742 and its block takes the
  // defaults, without a message.
  EXPECT_EQ(s->page1.target(), k742);
  EXPECT_EQ(s->block(k742).chip, "QT");
  EXPECT_EQ(s->block(k742).kinds[kCodingMiss], 1);

  answers.file(truncated);
  s->OnImport();
  EXPECT_EQ(s->page1.target(), k513);
  EXPECT_EQ(s->block(k513).chip, "RQN16F");
  // Entries the count promises but the file lacks are read as empty: one folder and three blanks.
  EXPECT_EQ(s->block(k513).includes, (std::vector<std::string>{"/x", "", "", ""}));

  answers.file(long_line);
  s->OnImport();
  // A value read from an imported file is cut at 4095 characters.
  EXPECT_EQ(s->block(k513).cpu.size(), 4095u);

  answers.file(bad_family);
  answers.message(ui::kOk);
  s->OnImport();
  // The refused file changes nothing; 513 is still there from the imports before it on this same
  // sheet.
  EXPECT_EQ(s->page1.target(), k513);
  EXPECT_EQ(answers.messages().back(), ui::format_text(ids::kImportNoFamily, bad_family));
}

TEST_F(SheetTest, AbsurdCountsAndHugeEntriesInTheStore) {
  // The largest 32-bit count with a single entry behind it. The list must end at what is stored
  // and not at the count.
  store("Options\\OptCommon742", "IPathCnt", 2147483647);
  store("Options\\OptCommon742", "User_Inc0", "/" + std::string(100 * 1024, 'i'));
  // A negative count means no entries, so the macro stored below must not turn up anywhere.
  store("Options\\OptCommon742", "MacCnt", -5);
  store("Options\\OptCommon742", "User_Mac0", "NEVER");
  {
    auto s = open_sheet();
    EXPECT_EQ(s->block(k742).includes.size(), 1u);
    EXPECT_TRUE(s->block(k742).macros.empty());
    EXPECT_EQ(s->PressOk(), ui::PropertySheet::Result::kOk);
  }
  ASSERT_TRUE(RewriteAllOptionFiles(*host));
  const std::string text = slurp(host->check_option_file(k742));
  // The folder is followed directly by its closing quote and the next -I, so all 102400 letters
  // went through the store and into the file uncut.
  EXPECT_NE(text.find(std::string(100 * 1024, 'i') + "\" -I "), std::string::npos);
  EXPECT_EQ(text.find("NEVER"), std::string::npos);
  EXPECT_TRUE(text.ends_with("\" "));
}

// The folder page: a folder text and whether Add takes it.
TEST_F(SheetTest, IncludeFolderRefusals) {
  const std::string real = (dir / "inc").string();
  std::filesystem::create_directories(real);
  host->family = k513;
  profile->write_string("StartUp", "InstallDir", "/tools");
  // Needed because the list is looked for under the install folder set above, and the sheet shows
  // its message while it opens.
  answers.message(ui::kOk);  // no message list there
  auto s = open_sheet();
  s->SetActivePage(1);
  COptionPage2& p = s->page2;
  EXPECT_EQ(p.standard_folder(), "/tools/lib/513/include");
  p.OnFolderChange(real + "/");
  ASSERT_TRUE(p.enabled(ids::kFolderAdd));
  p.OnAdd();
  // The slash at the end is taken off before the folder is listed, which is why both spellings
  // count as duplicates below.
  EXPECT_EQ(p.folders(), std::vector<std::string>{real});

  // A message of 0 is a silent refusal: Add goes off and nothing is shown.
  struct Case {
    std::string text;
    int message;  // 0: none
  };
  // In order: the folder already listed, with and without a slash, the standard folder both ways,
  // a relative path, a doubled slash and a character that is not allowed.
  const Case refused[] = {
      {real, 0},
      {real + "/", 0},
      {"/tools/lib/513/include", ids::kSystemFolder},
      {"/tools/lib/513/include/", ids::kSystemFolder},
      {"relative/inc", 0},
      {"/a//b", ids::kBadFolderName},
      {"/a/b?", ids::kBadFolderName},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.text);
    if (c.message != 0) answers.message(ui::kOk);
    // Counted before the text changes, so a silent refusal is shown to ask nothing and the others
    // exactly one question.
    const size_t before = answers.asked().size();
    p.OnFolderChange(c.text);
    EXPECT_FALSE(p.enabled(ids::kFolderAdd));
    EXPECT_EQ(answers.asked().size(), before + (c.message != 0 ? 1 : 0));
  }
  // Another case is another folder on Linux.
  p.OnFolderChange(real + "X");
  EXPECT_TRUE(p.enabled(ids::kFolderAdd));
  answers.message(ui::kOk);
  // Typing only checks the form of the name. Whether the folder exists is checked here, so Add was
  // enabled and still refuses.
  p.OnAdd();
  EXPECT_EQ(answers.messages().back(), ui::format_text(ids::kNoSuchFolder, real + "X"));
  EXPECT_EQ(p.folders().size(), 1u);
}

TEST_F(SheetTest, FolderListMovesAndTheStoreKeepsTheOrder) {
  // The folders must really exist, since Add refuses those that do not.
  for (const char* d : {"a", "b"}) std::filesystem::create_directories(dir / d);
  auto s = open_sheet();
  s->SetActivePage(1);
  COptionPage2& p = s->page2;
  for (const char* d : {"a", "b"}) {
    p.OnFolderChange((dir / d).string());
    p.OnAdd();
  }
  // Adding b left it selected at index 1. The selection moves up with it to 0, where Up has
  // nowhere to go and is off.
  p.OnMoveUp();
  EXPECT_EQ(p.selection(), 0);
  EXPECT_FALSE(p.enabled(ids::kFolderUp));
  ASSERT_EQ(s->PressOk(), ui::PropertySheet::Result::kOk);
  EXPECT_EQ(stored_string("Options\\OptCommon742", "User_Inc0"), (dir / "b").string());
  EXPECT_EQ(stored_int("Options\\OptCommon742", "IPathCnt"), 2);
  // Every family's list is written, an empty one as a count of 0.
  EXPECT_EQ(stored_int("Options\\OptCommonA32", "IPathCnt"), 0);
}

TEST_F(SheetTest, MacroNamesAndReplacing) {
  host->family = k513;
  // The chip decides the second predefined name: RQN16LX gives __CPU_16LX__.
  store("Options\\OptCommon513", "Chip", "RQN16LX");
  auto s = open_sheet();
  s->SetActivePage(2);
  COptionPage3& p = s->page3;
  EXPECT_EQ(p.predefined(), (std::vector<std::string>{"__COMPILER_QCC513__", "__CPU_16LX__", "__CPU_KQ51304__"}));
  // The last three belong to 742. They are refused although 513 is shown, so a macro cannot clash
  // after a change of family.
  for (const char* name : {"__COMPILER_QCC513__", "__CPU_16LX__", "__CPU_KQ51304__", "__CPU_QT__",
                           "__COMPILER_QCC742__", "__CPU_KQ62101__"}) {
    SCOPED_TRACE(name);
    answers.message(ui::kOk);
    p.OnTextChange(name, "1");
    EXPECT_FALSE(p.enabled(ids::kMacroAdd));
    EXPECT_EQ(answers.messages().back(), ui::format_text(ids::kPredefinedMacro, name));
  }
  // Names compare by case, so the lower-case spelling is an ordinary macro.
  p.OnTextChange("__compiler_qcc742__", "");
  EXPECT_TRUE(p.enabled(ids::kMacroAdd));
  p.OnAddReplace();
  p.OnTextChange("SPEED", "");
  EXPECT_EQ(p.value(), "");
  p.OnTextChange("SPEED", "2");
  p.OnAddReplace();
  // The same name again: replace mode, the entry selected; an equal value
  // is nothing to replace.
  p.OnTextChange("SPEED", "2");
  EXPECT_TRUE(p.replacing());
  EXPECT_EQ(p.selection(), 1);
  EXPECT_FALSE(p.enabled(ids::kMacroAdd));
  p.OnTextChange("SPEED", "3");
  p.OnAddReplace();
  // A macro with an empty value is listed as its bare name, any other as name=value. Replacing
  // SPEED keeps its place in the list.
  EXPECT_EQ(p.macros(), (std::vector<std::string>{"__compiler_qcc742__", "SPEED=3"}));
  // Without a name the value is dropped as well, and there is nothing to add.
  p.OnTextChange("", "9");
  EXPECT_EQ(p.value(), "");
  EXPECT_FALSE(p.enabled(ids::kMacroAdd));
  // Deleting the first entry leaves nothing selected.
  p.OnSelChange(0);
  p.OnDelete();
  EXPECT_EQ(p.macros(), std::vector<std::string>{"SPEED=3"});
  EXPECT_EQ(p.selection(), -1);
  // With no selection the buttons that act on one are off, although an entry is left in the list.
  for (int id : {ids::kMacroDelete, ids::kMacroUp, ids::kMacroDown}) EXPECT_FALSE(p.enabled(id)) << id;
}

}  // namespace
}  // namespace cverify::chkopt
