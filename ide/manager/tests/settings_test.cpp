/*
 * Drives the manager's settings through their whole cycle: read from the profile at
 * ManCreateSettings, changed in memory, and written back by ManDeleteSettings if they changed. The
 * profile itself holds writes back until ManAppProfileClose, so the fixture closes it before it
 * looks at the stored values or plants its own. Many tests therefore read the store directly next
 * to the settings object, to tell what is kept on disk from what the getters make of it. The later
 * tests cover the operation slot, version texts, failed writes and the import of an older settings
 * file.
 */
#include "ide/manager/profile/environment_settings.h"

#include <sys/stat.h>

#include "ide/manager/profile/old_settings.h"
#include "ide/manager/profile/settings_io.h"
#include "ide/manager/profile/tool_registry.h"
#include "ide/manager/tests/manager_fixture.h"
#include "platform/registry_store.h"

namespace {

constexpr const char* kRoot = "Software\\Kelvora\\Meridax\\Meridax513";

class ManSettings : public ManagerTest {
 protected:
  // The profile as the file holds it, after what is pending was written.
  plat::RegistryStore stored() {
    // Without the close a fresh store would miss writes still pending in the manager's own one.
    ManAppProfileClose();
    return plat::RegistryStore(kRoot);
  }
  // The store keeps a key as a file whose path is the key in lower case, one folder for each
  // level.
  std::string profile_file() const { return dir + "config/meridax513/registry/software/kelvora/meridax/meridax513.reg"; }
  // Writes raw values as another program (or an older version) left them.
  template <typename Fill>
  void seed(Fill fill) {
    // Closing first makes the manager open the profile again later and so read the planted values
    // rather than ones it already holds.
    ManAppProfileClose();
    plat::RegistryStore store(kRoot);
    fill(store);
    ASSERT_TRUE(store.flush());
  }
  static ManToolRecord tool(const char* title, const char* exe) {
    ManToolRecord r;
    r.title = title;
    r.exe_name = exe;
    return r;
  }
};

// Reads each kind of setting from an empty profile. Message colours are numbered 1 to 6, and
// number 7 gives 0 rather than a default.
TEST_F(ManSettings, AFirstStartGivesTheDefaultsAndWritesNothing) {
  CManSettings* s = ManCreateSettings();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->GetErrorLevel(), 3);
  EXPECT_EQ(ManGetShowCompileOptions(), 0);
  EXPECT_EQ(ManGetOpenLastWorkspace(), 0);
  EXPECT_EQ(ManGetAskSaveOnClose(), 1);
  EXPECT_EQ(ManGetAskSaveOnCompile(), 1);
  EXPECT_EQ(ManGetRelPathMode(), 0);
  const uint32_t colors[] = {0, 0, 255, 255, 255, 255};
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(s->GetMessageColor(n), colors[n - 1]) << n;
  EXPECT_EQ(s->GetMessageColor(7), 0u);
  // Position 0 stands for the end of a list, so an empty list gives it at once.
  EXPECT_EQ(s->GetFirstEnvVarPos(), 0u);
  EXPECT_EQ(s->builder().GetFirstToolPos(), 0u);
  EXPECT_EQ(s->editors().GetCurrent(), "");
  EXPECT_EQ(s->errjmps().size(), 0u);
  EXPECT_EQ(s->GetSelectedProvider(), -1);
  // A known option that is not stored gives the caller's default, while the unknown numbers 24 and
  // 0 give 0 whatever default was passed.
  EXPECT_EQ(ManReadOption(kManOptXSetRoRaOption, -1), -1);
  EXPECT_EQ(ManReadOption(24, 5), 0);
  EXPECT_EQ(ManReadOption(0, 5), 0);
  // Deleting would save changes and closing would write them out, so the file is looked for only
  // after both.
  ManDeleteSettings();
  ManAppProfileClose();
  struct stat st;
  EXPECT_NE(::stat(profile_file().c_str(), &st), 0) << "settings left as they were are not written";
  EXPECT_TRUE(host.boxes.empty());
}

TEST_F(ManSettings, OptionsByNumber) {
  EXPECT_EQ(ManWriteOption(kManOptDisplayOption, 1), 1);
  EXPECT_EQ(ManWriteOption(kManOptNoCifOption, 1), 1);
  // The options the manager only reads have no writer.
  for (int n : {7, 8, 9, 10, 14, 0, 24}) EXPECT_EQ(ManWriteOption(n, 1), 0) << n;
  plat::RegistryStore store = stored();
  EXPECT_EQ(store.get_dword("Manager\\Mode", "DisplayOption"), 1u);
  EXPECT_EQ(store.get_dword("Manager\\Mode", "NoCifOption"), 1u);
  // Exactly two values show that the refused writes left nothing behind.
  EXPECT_EQ(store.value_names("Manager\\Mode").size(), 2u);
  EXPECT_EQ(ManReadOption(kManOptDisplayOption, 0), 1);
  EXPECT_EQ(ManReadOption(kManOptNoCppOption, 7), 7);
}

// An IDE that keeps its profile in an INI file has the manager's settings
// there, in the same sections.
TEST_F(ManSettings, AProfileKeptInAnIniFile) {
  // The file starts with a value that is no number and with a tool entry that has no Count, to
  // show what a save keeps and what it clears away.
  host.ini_profile = write("Meridax513.ini", "[Manager\\Mode]\r\nXSetRoRaOption=abc\r\n[Manager\\Tool\\Tool-5]\r\nTitle=old\r\n");
  // Makes the next read open the INI file named above.
  ManAppProfileClose();
  EXPECT_EQ(ManReadOption(kManOptXSetRoRaOption, -1), -1) << "a value that is no number reads as missing";
  CManSettings* s = ManCreateSettings();
  ManSetShowCompileOptions(1);
  ASSERT_EQ(s->builder().AddTool(tool("Grep", "grep")), 1);
  ManDeleteSettings();
  ManAppProfileClose();
  const std::string text = read(host.ini_profile);
  // The new value goes to the end of its section, and the unreadable one stays because nobody
  // changed it.
  EXPECT_NE(text.find("[Manager\\Mode]\r\nXSetRoRaOption=abc\r\nDisplayOption=1\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("[Manager\\Tool\\Tool-0]\r\nTitle=Grep\r\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("Tool-5"), std::string::npos) << "the list's old entries went with its section";
  // Read back from the file, the list has an entry again, and the first position of a filled list
  // is 1.
  EXPECT_EQ(ManCreateSettings()->builder().GetFirstToolPos(), 1u);
  struct stat st;
  EXPECT_NE(::stat(profile_file().c_str(), &st), 0) << "nothing in the registry store";
}

TEST_F(ManSettings, DialogFoldersAndColours) {
  ManCommonDlgDirs dirs;
  for (int i = 0; i < kManCommonDlgDirCount; ++i) dirs[static_cast<size_t>(i)] = "/dir/" + std::to_string(i);
  ASSERT_EQ(ManWriteCommonDlgDirs(dirs), 1);
  // The value names count from 0, so Dir12 is the folder with index 12.
  EXPECT_EQ(stored().get_string("Manager\\CommonDlgDir", "Dir12"), "/dir/12");
  ManCommonDlgDirs back;
  ManReadCommonDlgDirs(back);
  EXPECT_EQ(back, dirs);
  ASSERT_EQ(ManWriteMessageColor(4, 0x00FF00), 1);
  // Number 7 is past the last colour and is refused, not written.
  EXPECT_EQ(ManWriteMessageColor(7, 1), 0);
  EXPECT_EQ(stored().get_dword("Manager\\MessageColor", "ErrColor"), 0x00FF00u);
  EXPECT_EQ(ManCreateSettings()->GetMessageColor(4), 0x00FF00u);
  // Only colour 4 was written, so 3 still gives its default.
  EXPECT_EQ(ManReadMessageColor(3), 255u);
  EXPECT_EQ(ManReadMessageColor(0), 0u);
}

TEST_F(ManSettings, TheErrorLevelIsNeverBelowOne) {
  // A stored level below 1 reads as the default 3, which covers both 0 and -4. The replacement
  // happens in memory alone and does not count as a change.
  struct Case {
    int32_t stored, level;
  } cases[] = {{0, 3}, {-4, 3}, {1, 1}, {2, 2}};
  for (const Case& c : cases) {
    // The store holds unsigned values, so -4 goes in as 0xFFFFFFFC and has to be taken as signed
    // again when read.
    seed([&](plat::RegistryStore& r) { r.set_dword("Manager\\Mode", "ErrorLevel", static_cast<uint32_t>(c.stored)); });
    EXPECT_EQ(ManCreateSettings()->GetErrorLevel(), c.level) << c.stored;
    ManDeleteSettings();
    // Left as it was read, the stored value stays as it was.
    EXPECT_EQ(stored().get_dword("Manager\\Mode", "ErrorLevel"), static_cast<uint32_t>(c.stored));
  }
  // The setter follows the same rule as the read: 0 becomes 3.
  ManCreateSettings()->SetErrorLevel(0);
  EXPECT_EQ(ManGetSettings()->GetErrorLevel(), 3);
}

// Fills each list, saves, checks the raw values and then loads them into a new settings object.
// Tools, editors and variables are numbered from 0 in the store, the ERRJMP entries from 1.
TEST_F(ManSettings, EveryListRoundTrips) {
  ASSERT_TRUE(plat::set_child_variable("LUMTRA", dir + "lumtra/"));
  CManSettings* s = ManCreateSettings();
  CManBuilder& b = s->builder();
  // The padding shows which fields are trimmed: title, program and folder lose their outer blanks,
  // while both option texts keep theirs. A use_output of 5 becomes 1.
  ManToolRecord grep = tool("  Grep  ", "  /usr/bin/grep ");
  grep.option = "  -n %f  ";
  grep.add_option = " -i";
  grep.directory = " %x ";
  grep.use_output = 5;
  grep.add_opt_dialog = 1;
  ASSERT_EQ(b.AddTool(grep), 1);
  // A title of blanks alone is empty once trimmed and becomes "NoTitle".
  ASSERT_EQ(b.AddTool(tool("   ", "cat")), 1);
  // GetNextTool moves pos on by itself, and pos is 0 again after the last entry.
  size_t pos = b.GetFirstToolPos();
  ManToolEntry* first = b.GetNextTool(pos);
  ManToolEntry* second = b.GetNextTool(pos);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(pos, 0u);
  EXPECT_EQ(first->GetTitle(), "Grep");
  EXPECT_EQ(first->GetExeName(), "/usr/bin/grep");
  EXPECT_EQ(first->GetOption(), "  -n %f  ");
  EXPECT_EQ(first->GetDirectory(), "%x");
  EXPECT_EQ(first->GetUseOutput(), 1);
  EXPECT_EQ(second->GetTitle(), "NoTitle");
  // File data is stored line by line and each line gets a CR LF when read. This text, stored as
  // two lines, therefore comes back with a line end it did not have, while "whole" below, one line
  // with its end, comes back unchanged.
  first->SetFileData("line one\r\nline two");
  second->SetFileData("whole\r\n");

  ManToolList commands;
  auto cmd = std::make_unique<ManToolEntry>();
  cmd->SetTitle("Before compile");
  cmd->SetExeName("echo");
  cmd->SetOption("%(FILE)");
  commands.push_back(std::move(cmd));
  // List 2 is the one stored under "Cc Before".
  ASSERT_EQ(b.CopyCommandsFrom(2, &commands), 1);

  ASSERT_EQ(s->editors().Add({"Vim", "/usr/bin/vim", "+%l %f", ""}), 1);
  ASSERT_EQ(s->editors().Add({"Emacs", "emacs", "+%l %f", "%x"}), 1);
  // The name is kept in the case given here, not in that of the title "Emacs".
  s->editors().SetCurrent("emacs");
  EXPECT_TRUE(s->editors().ExternalEditorInUse());
  ASSERT_EQ(s->errjmps().Add({"USER", "%f:%l: %h", "gcc"}), 1);
  // The stored form is kind, syntax, then ",//" and the comment, so a comma inside the comment
  // does no harm.
  ASSERT_EQ(s->errjmps().Add({"OFF", "%f(%l)", "comma, inside"}), 1);
  ASSERT_EQ(s->SetEnvVar({"INC513", dir + "inc", "%(MULTIDIR)", "%(INCLUDE)"}), 1);
  ManSetShowCompileOptions(1);
  ManSetAskSaveOnClose(0);
  // Saves all of the changes above; the store is read only after this.
  ManDeleteSettings();

  plat::RegistryStore r = stored();
  EXPECT_EQ(r.get_dword("Manager\\Tool", "Count"), 2u);
  EXPECT_EQ(r.get_dword("Manager\\Tool\\Tool-0", "FileDataCount"), 2u);
  EXPECT_EQ(r.get_string("Manager\\Tool\\Tool-0", "FileData-1"), "line two");
  EXPECT_EQ(r.get_dword("Manager\\Tool\\Tool-1", "FileDataCount"), 1u);
  EXPECT_EQ(r.get_string("Manager\\Tool\\Tool-1", "Title"), "NoTitle");
  EXPECT_EQ(r.get_string("Manager\\Customize Build\\Cc Before\\Tool-0", "ExeName"), "echo");
  EXPECT_EQ(r.get_dword("Manager\\Customize Build\\Cc Before", "Count"), 1u);
  EXPECT_EQ(r.get_string("Manager\\ERRJMP", "Entry1"), "USER,%f:%l: %h,//gcc");
  EXPECT_EQ(r.get_string("Manager\\ERRJMP", "Entry2"), "OFF,%f(%l),//comma, inside");
  EXPECT_EQ(r.get_string("Manager\\Editor\\Editor-0", "Title"), "Vim");
  EXPECT_EQ(r.get_string("Manager\\Editor\\Editor-1", "Directory"), "%x");
  EXPECT_EQ(r.get_string("Manager\\Editor", "Current"), "emacs");
  EXPECT_EQ(r.get_string("Manager\\Environment\\Environment-0", "Name"), "INC513");
  EXPECT_EQ(r.get_dword("Manager\\Mode", "DisplayOption"), 1u);
  EXPECT_EQ(r.get_dword("Manager\\Mode", "AutoSavePrj"), 1u) << "the ask switch is kept as its opposite";

  CManSettings* again = ManCreateSettings();
  pos = again->builder().GetFirstToolPos();
  first = again->builder().GetNextTool(pos);
  second = again->builder().GetNextTool(pos);
  EXPECT_EQ(first->GetFileData(), "line one\r\nline two\r\n");
  EXPECT_EQ(second->GetFileData(), "whole\r\n");
  EXPECT_EQ(first->GetOption(), "  -n %f  ");
  EXPECT_EQ(first->GetAddOption(), " -i");
  EXPECT_EQ(first->GetAddOptDialog(), 1);
  ASSERT_NE(again->builder().GetCommandList(2), nullptr);
  EXPECT_EQ(again->builder().GetCommandList(2)->size(), 1u);
  EXPECT_EQ(again->editors().size(), 2u);
  EXPECT_EQ(again->editors().GetCurrent(), "emacs");
  size_t e = again->errjmps().GetFirstPos();
  EXPECT_EQ(*again->errjmps().GetNext(e), (ManErrJmpEntry{"USER", "%f:%l: %h", "gcc"}));
  EXPECT_EQ(*again->errjmps().GetNext(e), (ManErrJmpEntry{"OFF", "%f(%l)", "comma, inside"}));
  // Variable names are found without regard to case.
  EXPECT_EQ(again->GetEnvVarValue("inc513"), dir + "inc");
  EXPECT_EQ(ManGetShowCompileOptions(), 1);
  EXPECT_EQ(ManGetAskSaveOnClose(), 0);
  EXPECT_TRUE(host.boxes.empty());
}

// Copies command lists in and out of the builder. The entries are made anew on the way out, by a
// factory where one is given, so the kind of entry depends on the receiving list.
TEST_F(ManSettings, CommandListsByIndex) {
  CManSettings* s = ManCreateSettings();
  CManBuilder& b = s->builder();
  ManToolList source;
  for (const char* t : {"one", "two"}) {
    auto e = std::make_unique<ManToolEntry>();
    e->SetTitle(t);
    source.push_back(std::move(e));
  }
  ASSERT_EQ(b.CopyCommandsFrom(0, &source), 1);
  ManToolList copy;
  EXPECT_EQ(b.CopyCommandsTo(0, &copy), 1);
  ASSERT_EQ(copy.size(), 2u);
  EXPECT_EQ(copy[1]->GetTitle(), "two");
  // A project's list makes entries that tell their project of a change.
  int marked = 0;
  ManToolList project_list;
  EXPECT_EQ(b.CopyCommandsTo(0, &project_list,
                             [&] { return std::make_unique<ManPrjToolEntry>(nullptr, [&] { ++marked; }); }),
            1);
  // Only the entry from the factory carries the callback, so the two changes raise the count just
  // once.
  project_list[0]->OnAddOptionChanged();
  copy[0]->OnAddOptionChanged();
  EXPECT_EQ(marked, 1);
  // Both numbers lie outside the lists. The getter gives null, the copies give 0, and clearing has
  // to leave everything alone.
  for (int bad : {-1, 12}) {
    EXPECT_EQ(b.GetCommandList(bad), nullptr) << bad;
    EXPECT_EQ(b.CopyCommandsTo(bad, &copy), 0) << bad;
    EXPECT_EQ(b.CopyCommandsFrom(bad, &source), 0) << bad;
    b.ClearCommands(bad);
  }
  EXPECT_EQ(b.CopyCommandsTo(0, nullptr), 0);
  b.ClearCommands(0);
  // A cleared list is still there, empty, not null.
  EXPECT_EQ(b.GetCommandList(0)->size(), 0u);
  b.ClearTools();
  EXPECT_EQ(b.GetFirstToolPos(), 0u);
}

// Paths are stored relative to the LUMTRA folder and made full again when read, so the list still
// fits if that folder moves.
TEST_F(ManSettings, ACsvListOfTwoOverFourLeavesTwo) {
  const std::string root = dir + "lumtra/";
  ASSERT_TRUE(plat::set_child_variable("LUMTRA", root));
  std::vector<std::string> four = {root + "lib/513/cpu_info/a.csv", root + "lib/513/cpu_info/b.csv", "/elsewhere/c.csv",
                                   root + "d.csv"};
  ASSERT_EQ(ManWriteCsvFileList(four), 1);
  EXPECT_EQ(stored().get_string("Manager", "csvfile0"), "lib/513/cpu_info/a.csv");
  std::vector<std::string> back;
  ManReadCsvFileList(back);
  EXPECT_EQ(back, four);
  // The shorter list has to remove csvfile2 and csvfile3 as well; left in place, they would turn
  // up again at the next read.
  ASSERT_EQ(ManWriteCsvFileList({four[3], four[2]}), 1);
  plat::RegistryStore r = stored();
  EXPECT_EQ(r.get_string("Manager", "csvfile0"), "d.csv");
  // Outside the root the path climbs out of it, a step for each of its
  // folders.
  std::string climb;
  // The leading slash is skipped, so the slashes left equal the folders of the root:
  // "/tmp/t/lumtra/" would give three steps.
  for (char c : root.substr(1))
    if (c == '/') climb += "../";
  EXPECT_EQ(r.get_string("Manager", "csvfile1"), climb + "elsewhere/c.csv");
  EXPECT_FALSE(r.get_string("Manager", "csvfile2").has_value());
  EXPECT_FALSE(r.get_string("Manager", "csvfile3").has_value());
  ManReadCsvFileList(back);
  EXPECT_EQ(back, (std::vector<std::string>{four[3], four[2]}));
}

TEST_F(ManSettings, AStoredErrJmpListIsNumberedFromOneAndDropsWhatCannotBeRead) {
  // Entries 1, 4 and 5 can be read. Entries 2 and 3 are dropped, with one box for the two of them.
  seed([](plat::RegistryStore& r) {
    r.set_dword("Manager\\ERRJMP", "Count", 5);
    r.set_string("Manager\\ERRJMP", "Entry1", "SYSTEM,*** %f(%l) %h:,//");
    r.set_string("Manager\\ERRJMP", "Entry2", "system,*** %*) %h: ,//");
    r.set_string("Manager\\ERRJMP", "Entry3", "no commas at all");
    r.set_string("Manager\\ERRJMP", "Entry4", "USER,%f:%l:,//mine");
    r.set_string("Manager\\ERRJMP", "Entry5", "USER,%f ,// x,//comment");
  });
  CManSettings* s = ManCreateSettings();
  ASSERT_EQ(s->errjmps().size(), 3u);
  size_t pos = s->errjmps().GetFirstPos();
  EXPECT_EQ(s->errjmps().GetNext(pos)->syntax, "*** %f(%l) %h:");
  EXPECT_EQ(s->errjmps().GetNext(pos)->comment, "mine");
  // A ",//" in the text splits at the last one.
  EXPECT_EQ(*s->errjmps().GetNext(pos), (ManErrJmpEntry{"USER", "%f ,// x", "comment"}));
  EXPECT_EQ(host.box_codes(), std::vector<std::string>({"E4760W"}));
  // Dropping entries during the read is no change by the user, so this writes nothing and the
  // unreadable texts survive.
  ManDeleteSettings();
  plat::RegistryStore r = stored();
  EXPECT_EQ(r.get_dword("Manager\\ERRJMP", "Count"), 5u) << "nothing rewritten for what was dropped";
  EXPECT_EQ(r.get_string("Manager\\ERRJMP", "Entry3"), "no commas at all");

  // Once the user changes the list it is written as it stands.
  s = ManCreateSettings();
  // The list is emptied first, so the save must bring the stored count down from 5 to 1.
  s->errjmps().Unload(false);
  s->errjmps().Add({"SYSTEM", "%f(%l) :%* ", ""});
  ManDeleteSettings();
  plat::RegistryStore changed = stored();
  EXPECT_EQ(changed.get_dword("Manager\\ERRJMP", "Count"), 1u);
  // The blank at the end of the syntax is kept, and an empty comment still leaves its ",//" mark.
  EXPECT_EQ(changed.get_string("Manager\\ERRJMP", "Entry1"), "SYSTEM,%f(%l) :%* ,//");
}

// Plants counts larger than the entries behind them, a text where a number belongs and a variable
// without a name. Each has to read as a default or be left out, without a box being required.
TEST_F(ManSettings, DamagedValuesReadAsDefaultsAndStayUntilChanged) {
  seed([](plat::RegistryStore& r) {
    r.set_dword("Manager\\Tool", "Count", 3);
    r.set_string("Manager\\Tool\\Tool-0", "Title", "Only");
    // No line is stored behind this count, so the read must end at the first missing line instead
    // of going by the number.
    r.set_dword("Manager\\Tool\\Tool-0", "FileDataCount", 0x7FFFFFFF);
    r.set_string("Manager\\Mode", "DisplayOption", "abc");
    r.set_dword("Manager\\Environment", "Count", 3);
    r.set_string("Manager\\Environment\\Environment-0", "Value", "a value without a name");
    r.set_string("Manager\\Environment\\Environment-1", "Name", "M513_KEPT");
    r.set_string("Manager\\Environment\\Environment-1", "Value", "kept");
    // No editor is stored at all, so even this count has to give an empty list.
    r.set_dword("Manager\\Editor", "Count", 0xFFFFFFFF);
  });
  // Taken before the load, so the comparison at the end covers the whole file, unreadable values
  // included.
  const std::string before = read(profile_file());
  CManSettings* s = ManCreateSettings();
  size_t pos = s->builder().GetFirstToolPos();
  std::vector<std::string> titles;
  while (ManToolEntry* t = s->builder().GetNextTool(pos)) titles.push_back(t->GetTitle());
  EXPECT_EQ(titles, std::vector<std::string>({"Only"}));
  EXPECT_EQ(ManGetShowCompileOptions(), 0);
  EXPECT_EQ(s->GetEnvVarValue("M513_KEPT"), "kept");
  size_t e = s->GetFirstEnvVarPos();
  EXPECT_EQ(s->GetNextEnvVar(e)->name, "M513_KEPT");
  EXPECT_EQ(e, 0u) << "the entry without a name is left out";
  EXPECT_EQ(s->editors().size(), 0u);
  ManDeleteSettings();
  ManAppProfileClose();
  EXPECT_EQ(read(profile_file()), before);
}

// Stored values may hold ${NAME} references, which are expanded for use. Writing the expanded text
// back would fix today's folders into the profile, so an untouched variable keeps its stored form.
TEST_F(ManSettings, TheVariablesGoBackAsTheyWereStoredUnlessChanged) {
  ASSERT_TRUE(plat::set_child_variable("LUMTRA", dir + "lumtra/"));
  ASSERT_EQ(ManWriteDefaultEnvironment(), 1);
  CManSettings* s = ManCreateSettings();
  // LUMTRA ends in a separator here and the stored value has one after the reference, yet a single
  // one comes out.
  EXPECT_EQ(s->GetEnvVarValue("INC513"), dir + "lumtra/lib/513/include");
  const char* path = std::getenv("PATH");
  ASSERT_NE(path, nullptr);
  // ${PATH} brings in the path of the process behind the tool folder.
  EXPECT_EQ(s->GetEnvVarValue("PATH"), dir + "lumtra/bin:" + path);
  // Only this variable is changed, so entry 6 alone is stored with a new text.
  ASSERT_EQ(s->SetEnvVar({"OPT", "/my/options"}), 1);
  ManDeleteSettings();
  plat::RegistryStore r = stored();
  EXPECT_EQ(r.get_string("Manager\\Environment\\Environment-0", "Value"), "${LUMTRA}/bin:${PATH}");
  EXPECT_EQ(r.get_string("Manager\\Environment\\Environment-2", "Value"), "${LUMTRA}/lib/513/include");
  EXPECT_EQ(r.get_string("Manager\\Environment\\Environment-6", "Value"), "/my/options");
  // %(KEYWORD) is another kind of reference and stays as written.
  EXPECT_EQ(r.get_string("Manager\\Environment\\Environment-4", "Type"), "%(KEYWORD),ASCII,SJIS");
}

// One slot holds the running operation. A second claim fails without a box; ManCheckIdle is what
// tells the user, with a message chosen by the running code.
TEST_F(ManSettings, TheSlotRefusesASecondOperationAndTheAbortFlagFollowsIt) {
  CManBuilder& b = ManCreateSettings()->builder();
  EXPECT_EQ(ManCheckIdle(), 1);
  ASSERT_EQ(b.BeginOperation(kManOpBuild), 1);
  EXPECT_EQ(b.BeginOperation(kManOpMake), 0) << "a make while a build runs";
  EXPECT_EQ(b.GetRunningOperation(), kManOpBuild);
  EXPECT_EQ(ManCheckIdle(), 0);
  EXPECT_EQ(host.box_codes(), std::vector<std::string>({"E4307W"}));

  // The first abort raises the flag, writes one line and stops the command. While the flag is up,
  // further requests give 0 and leave the host alone.
  EXPECT_EQ(ManRequestAbort(true), 1);
  EXPECT_EQ(ManRequestAbort(true), 0) << "a second abort does nothing";
  EXPECT_EQ(host.stops, 1);
  ASSERT_EQ(host.lines.size(), 1u);
  EXPECT_EQ(host.lines[0].text, "Aborting the processing...");
  EXPECT_EQ(b.GetAbortFlag(), 1);
  // Ending the operation frees the slot and lowers the flag, so the next operation does not start
  // out aborted.
  b.EndOperation();
  EXPECT_EQ(b.GetAbortFlag(), 0);

  host.clear();
  EXPECT_EQ(ManRequestAbort(false), 0) << "no project, no abort";
  EXPECT_TRUE(host.lines.empty());
  // An abort while nothing runs stays until the next claim clears it.
  EXPECT_EQ(ManRequestAbort(true), 1);
  EXPECT_EQ(b.GetAbortFlag(), 1);
  ASSERT_EQ(b.BeginOperation(kManOpBuild), 1);
  EXPECT_EQ(b.GetAbortFlag(), 0);
  b.EndOperation();

  // Assembling and compiling share a message, and the unknown code 9 falls back to that same one.
  struct Busy {
    int32_t code;
    const char* message;
  } busy[] = {{kManOpAssemble, "E4305W"}, {kManOpCompile, "E4305W"}, {kManOpMake, "E4306W"},
              {kManOpBuild, "E4307W"},    {kManOpUpdateDependencies, "E4308W"}, {kManOpTool, "E4309W"},
              {9, "E4305W"}};
  for (const Busy& c : busy) {
    host.clear();
    ASSERT_EQ(b.BeginOperation(c.code), 1);
    EXPECT_EQ(ManCheckIdle(), 0);
    EXPECT_EQ(host.box_codes(), std::vector<std::string>({c.message})) << c.code;
    // Frees the slot again, without which the next claim in the loop would fail.
    b.EndOperation();
  }
}

TEST_F(ManSettings, SwitchesAndProviders) {
  CManSettings* s = ManCreateSettings();
  // The ask switches are the opposites of the stored auto-save ones: asking 0 is auto_save_prj 1.
  ManSetAskSaveOnClose(0);
  EXPECT_EQ(ManGetAskSaveOnClose(), 0);
  EXPECT_EQ(s->switches().auto_save_prj, 1);
  ManSetAskSaveOnCompile(1);
  EXPECT_EQ(s->switches().auto_save_compile, 0);
  ManSetSourceControlCheckOptionData(1);
  EXPECT_EQ(ManGetSourceControlCheckOptionData(), 1);

  s->providers() = {{"ChangeMan Version Manager"}, {"PVCS"}};
  // Selecting gives 1 only when the selection really changes. With two providers 2 is out of
  // range; the empty name is refused too.
  EXPECT_EQ(s->SelectProvider(2), 0);
  EXPECT_EQ(s->SelectProviderByName("pvcs"), 0) << "names compare byte by byte";
  EXPECT_EQ(s->SelectProviderByName(""), 0);
  EXPECT_EQ(s->SelectProviderByName("PVCS"), 1);
  EXPECT_EQ(s->GetSelectedProvider(), 1);
  // The references point into the provider vector itself, so adding to or replacing it while one
  // is selected would leave them dangling.
  EXPECT_EQ(s->provider_refs().state, &s->providers()[1].state);
  EXPECT_EQ(s->SelectProvider(1), 0) << "already selected";
  // -1 takes the selection back and clears the references.
  EXPECT_EQ(s->SelectProvider(-1), 1);
  EXPECT_EQ(s->provider_refs().context, nullptr);
  EXPECT_EQ(s->GetSelectedProvider(), -1);
  EXPECT_EQ(s->SelectProvider(-1), 0);

  ManDeleteSettings();
  EXPECT_EQ(ManGetAskSaveOnClose(), 0) << "without settings the getters give 0";
  // With the settings gone the setter has nothing to change and must simply return.
  ManSetShowCompileOptions(1);
}

// The list is walked in order up to the first missing folder. No gives 0 and Yes gives 1 at once,
// so b-missing is never asked about.
TEST_F(ManSettings, AFolderListAsksOnceAboutTheFirstMissingFolder) {
  const std::string a = mkdir("a"), b = dir + "b-missing", missing = dir + "missing";
  host.answer(kManAnswerNo);
  EXPECT_EQ(ManCheckDirectoryList(a + ";" + missing + ";" + b), 0);
  host.answer(kManAnswerYes);
  EXPECT_EQ(ManCheckDirectoryList(a + ";" + missing + ";" + b), 1);
  ASSERT_EQ(host.boxes.size(), 2u) << "Yes sets the list without looking at the rest";
  EXPECT_NE(host.boxes[1].text.find(missing), std::string::npos);
  // Shows that both boxes were met by a queued answer and none by the fallback.
  EXPECT_EQ(host.unanswered, 0);
}

// The numbers behind V, L and R are read as hexadecimal and packed one byte each, so "V3L7R2" is
// 0x030702. Only the low byte is kept: V1FF gives 0xFF. Missing parts count as 0, and a text that
// does not begin with a capital V gives 0 as a whole.
TEST_F(ManSettings, VersionsAndTheToolLineRoot) {
  struct Case {
    const char* text;
    uint32_t version;
  } cases[] = {{"V3L7", 0x030700}, {"V3L7R2", 0x030702}, {"V1FFL2R3", 0xFF0203}, {"V3", 0x030000},
               {"", 0},          {"3.07", 0},          {"v3L7", 0}};
  for (const Case& c : cases) EXPECT_EQ(ManParseToolVersion(c.text), c.version) << c.text;
  // A value other than 0 shows that a failed read resets the output.
  uint32_t version = 99;
  EXPECT_EQ(ManReadToolInstallVersion(version), 0);
  EXPECT_EQ(version, 0u);
  EXPECT_EQ(ManReadToolLineRegistry(), "");
  {
    // The block ends the life of this store before the manager opens the same key. These values
    // sit one level above the manager's own profile.
    plat::RegistryStore app("Software\\Kelvora\\Meridax");
    app.set_string("qasm513\\INSTALL", "VERSION", "V3L7");
    app.set_string("", "Lumtra", "/opt/lumtra");
    ASSERT_TRUE(app.flush());
  }
  EXPECT_EQ(ManReadToolInstallVersion(version), 1);
  EXPECT_EQ(version, 0x030700u);
  EXPECT_EQ(ManReadToolLineRegistry(), "/opt/lumtra");
}

TEST_F(ManSettings, AWriteThatFailsSaysWhatAndGivesZero) {
  // The configuration folder is a file: no store can be written below it.
  write("config/meridax513", "in the way");
  // The failure shows at the write itself, not only when the profile is closed, and each failed
  // value gets its own box.
  EXPECT_EQ(ManAppProfileWriteString("Manager", "csvfile", "/x.csv"), 0);
  EXPECT_EQ(ManAppProfileWriteInt("Manager\\Mode", "RelPath", 7), 0);
  ASSERT_EQ(host.boxes.size(), 2u);
  // The second line of the box names section, value name and value, which is enough to tell which
  // setting was lost.
  EXPECT_EQ(host.box_texts()[0], "E4011W: Could not register the value in the registry.\n[Manager] csvfile=/x.csv");
  EXPECT_EQ(host.box_texts()[1].substr(host.box_texts()[1].find('[')), "[Manager\\Mode] RelPath=7");
}

// Reads each section of the older file and turns it into the present form, either into an object
// passed in or straight into the profile.
TEST_F(ManSettings, TakingOverAnOlderSettingsFile) {
  // The entries in the file count from 1. The ERRJMP reader takes that number, while the tool and
  // editor readers take an index from 0.
  const std::string ini = write("man513s.ini",
                                "[ERRJMP]\r\nCount=2\r\nEntry1=SYSTEM,*** %f(%l) %h:,//\r\nEntry2=USER,%f:%l,//mine\r\n"
                                "[Utility]\r\nUtyNum=2\r\n"
                                "Uty1=/bin/grep,Grep,0,%d\\%F.c,-n, -i, more\r\n"
                                "Uty2=make,Make,1,%x\\,\r\n"
                                "[EDITOR]\r\nCount=2\r\nKind=1\r\nEntry1=Vim,vim,+%l %f,,0\r\nEntry2=Emacs,emacs,+%l,%x,1\r\n"
                                "[LmnCc_Bef]\r\nCount=3\r\n"
                                "Entry1=ON\r\nLmn1=prep\r\nLmnOptFile1=\r\nLmnOpt1_1=-a\r\n"
                                "Entry2=off\r\nLmn2=gen\r\nLmnOptFile2=-f %S%1 -q\r\nLmnOptCount2=2\r\nLmnOpt2_1=x\r\nLmnOpt2_2=y\r\n"
                                "Entry3=On\r\nLmn3=plain\r\nLmnOptFile3=opt.txt\r\n");
  EXPECT_EQ(ManErrJmpGetCount(ini), 2);
  std::string text;
  ManErrJmpReadEntry(2, text, ini);
  EXPECT_EQ(text, "USER,%f:%l,//mine");

  EXPECT_EQ(ManReadOldUtilityCount(ini), 2);
  ManToolEntry grep;
  // The flag in the third field is the reverse of UseOutput: 0 gives 1, and 1 gives 0 for the
  // second tool. The backslash in the option is dropped, and the rest of the line, commas
  // included, becomes the added option behind a blank.
  ASSERT_EQ(ManImportOldTool(0, ini, grep), 1);
  EXPECT_EQ(grep.GetExeName(), "/bin/grep");
  EXPECT_EQ(grep.GetTitle(), "Grep");
  EXPECT_EQ(grep.GetUseOutput(), 1);
  EXPECT_EQ(grep.GetAddOptDialog(), 1);
  EXPECT_EQ(grep.GetOption(), "%d%F.c");
  EXPECT_EQ(grep.GetAddOption(), " -n, -i, more");
  // Without an entry to fill, the tool is written to the profile under the same index.
  ASSERT_EQ(ManImportOldTool(1, ini), 1);
  plat::RegistryStore r = stored();
  EXPECT_EQ(r.get_string("Manager\\Tool\\Tool-1", "Option"), "%x");
  EXPECT_EQ(r.get_dword("Manager\\Tool\\Tool-1", "UseOutput"), 0u);

  EXPECT_EQ(ManEditorGetCount(ini), 2);
  ManEditorTexts editor;
  ManEditorReadEntry(1, editor, ini);
  EXPECT_EQ(editor, (ManEditorTexts{"Emacs", "emacs", "+%l", "%x"}));
  // Kind counts from 0, so 1 is the second editor.
  EXPECT_EQ(ManEditorGetCurrent(ini), "Emacs");

  // Must come before ManCreateSettings, which reads the command lists from the profile.
  ASSERT_EQ(ManImportOldCustomizeBuild("LmnCc_Bef", ManToolListSection(2), ini), 1);
  CManSettings* s = ManCreateSettings();
  const ManToolList* cc = s->builder().GetCommandList(2);
  ASSERT_NE(cc, nullptr);
  ASSERT_EQ(cc->size(), 3u);
  // ON, off and On are read without regard to case; anything switched off arrives as a disabled
  // entry, not a missing one.
  EXPECT_EQ((*cc)[0]->GetDisable(), 0);
  // Without an option file the numbered option itself is used.
  EXPECT_EQ((*cc)[0]->GetOption(), "-a");
  EXPECT_EQ((*cc)[1]->GetDisable(), 1);
  // "%S%1" marks the place of the option file and becomes %(TEMPFILE), while the numbered options
  // x and y become the lines of its file data. An option file text without that mark, like
  // "opt.txt", is taken over as the option.
  EXPECT_EQ((*cc)[1]->GetOption(), "-f %(TEMPFILE) -q");
  EXPECT_EQ((*cc)[1]->GetFileData(), "x\r\ny\r\n");
  EXPECT_EQ((*cc)[2]->GetOption(), "opt.txt");
  EXPECT_EQ((*cc)[2]->GetDirectory(), "%x");
  EXPECT_EQ((*cc)[2]->GetUseOutput(), 1);
}

}  // namespace
