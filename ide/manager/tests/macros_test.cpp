/*
 * Expands macros over a small demo workspace and compares the resulting text, then checks the
 * routines around the expansion, from tool command placeholders and temporary files to syntax
 * checks and the format tokenizer. The fixture builds the workspace in model and config, expand
 * passes the current file and tree item, and fill turns the folder marks of an expected text into
 * real paths. Refusals show up as message boxes recorded in host, so tables that expect boxes
 * clear host before each case. The list of temporary files belongs to the last expansion and is
 * emptied by the next.
 */
#include "ide/manager/profile/macros.h"

#include <sys/stat.h>
#include <unistd.h>

#include "ide/manager/profile/env_values.h"
#include "ide/manager/profile/syntax_checks.h"
#include "ide/manager/tests/fixture_model.h"
#include "ide/manager/tests/manager_fixture.h"
#include "ide/manager/util/format_tokens.h"
#include "ide/manager/util/message_table.h"

namespace {

// "{W}" is the workspace folder and "{P}" the project folder (both ending
// in '/'), "{p}" the project folder without its separator, in the texts of
// the cases.
class ManMacros : public ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    W = dir + "ws/";
    P = W + "proj/";
    model.workspace_file = W + "demo.wsp";
    model.workspace_folder = W;
    // The folders are stored with a closing separator, which the macros take off: "Debug/obj/"
    // comes back from %(OBJPATH) as "Debug/obj".
    auto& t = config.texts;
    t[ManModelText::kProjectFile] = P + "demo.prj";
    t[ManModelText::kProjectFolder] = P;
    t[ManModelText::kTargetFile] = P + "Debug/abs/demo.abs";
    t[ManModelText::kTargetFolder] = P + "Debug/abs/";
    t[ManModelText::kDataFile] = P + "demo.dat";
    t[ManModelText::kObjectFolder] = P + "Debug/obj/";
    t[ManModelText::kListFolder] = P + "Debug/lst/";
    t[ManModelText::kOptionFolder] = P + "Debug/opt/";
    t[ManModelText::kConfigFolder] = P + "Debug/";
    t[ManModelText::kConfigName] = "Debug";
    t[ManModelText::kChipName] = "ML610Q431";
    // The model refers to config rather than copying it, so a test may still change config.texts
    // and the next expansion sees it.
    model.active = FixtureModel::handle(config);
    model.folders[item] = {"Sources", "Drivers"};
    // These files really exist on disk, since the short forms of %(FILE) are empty for a missing
    // one; the option folder is needed by %(TEMPFILE).
    sub_file = write("ws/proj/src/main.c");
    top_file = write("ws/proj/top.asm");
    mkdir("ws/proj/Debug/opt");
  }

  // Replaces each mark until none is left, which ends only because no folder path contains a mark
  // itself.
  std::string fill(std::string text) const {
    const std::string p = P.substr(0, P.size() - 1);
    for (const auto& [mark, value] :
         {std::pair{std::string("{W}"), W}, std::pair{std::string("{P}"), P}, std::pair{std::string("{p}"), p}})
      for (size_t at; (at = text.find(mark)) != std::string::npos;) text.replace(at, mark.size(), value);
    return text;
  }
  // Passes the same tree item each time, from which %(FILE[FOLDER]) gets "Sources/Drivers"; that
  // part follows the project tree, not the disk, where the file lies in src.
  std::string expand(std::string_view text, const std::string& file, ManMacroUsage* usage = nullptr) {
    std::string out;
    EXPECT_EQ(ManExpandMacros(text, out, file, usage, nullptr, item), 1);
    return out;
  }

  FixtureModel model;
  FixtureConfig config;
  int item_storage = 0;
  ManTreeItem item = &item_storage;
  std::string W, P, sub_file, top_file;
};

TEST_F(ManMacros, EveryMacroAndPartOverTheWorkspace) {
  ASSERT_TRUE(plat::set_child_variable("M513_MACRO_VAR", "from the settings"));
  struct Case {
    // RELPATH depends on the macro: the current file and the load module are taken relative to the
    // project folder, the project file relative to the workspace folder. So main.c gives "src",
    // demo.prj gives "proj", and a file lying in the base folder itself gives ".".
    const char* text;
    bool top;  // the current file directly in the project folder
    // %(ENV) without brackets stays as written, while %(ENV[]) gives nothing. In
    // %(FILE[%(PRJPATH)]) the outer macro ends at the first ")", is unknown and keeps its
    // characters; then the inner one is replaced and the closing "])" is plain text.
    const char* expected;
  } cases[] = {
      {"%(FILE)", false, "{P}src/main.c"},
      {"%(FILE[FULLNAME])", false, "{P}src/main.c"},
      {"%(FILE[PATH])", false, "{P}src"},
      {"%(FILE[SHORTPATH])", false, "{P}src"},
      {"%(FILE[NAME])", false, "main"},
      {"%(FILE[SHORTNAME])", false, "main"},
      {"%(FILE[EXT])", false, ".c"},
      {"%(FILE[SHORTFULLNAME])", false, "{P}src/main.c"},
      {"%(FILE[RELPATH])", false, "src"},
      {"%(FILE[RELPATH])", true, "."},
      {"%(FILE[PATH])", true, "{p}"},
      {"%(FILE[FOLDER])", false, "Sources/Drivers"},
      {"%(WSPFILE)", false, "{W}demo.wsp"},
      {"%(WSPFILE[NAME])%(WSPFILE[EXT])", false, "demo.wsp"},
      {"%(WSPFILE[RELPATH])", false, "."},
      {"%(PRJFILE)", false, "{P}demo.prj"},
      {"%(PRJFILE[RELPATH])", false, "proj"},
      {"%(PRJFILE[NAME])", false, "demo"},
      {"%(LOADMODULEFILE)", false, "{P}Debug/abs/demo.abs"},
      {"%(LOADMODULEFILE[PATH])", false, "{P}Debug/abs"},
      {"%(LOADMODULEFILE[RELPATH])", false, "Debug/abs"},
      {"%(OPTDATAFILE[EXT])", false, ".dat"},
      {"%(PRJPATH)", false, "{p}"},
      {"%(OBJPATH)", false, "{P}Debug/obj"},
      {"%(LSTPATH)", false, "{P}Debug/lst"},
      {"%(OPTPATH)", false, "{P}Debug/opt"},
      {"%(CONFIGPATH)", false, "{P}Debug"},
      {"%(ABSPATH)", false, "{P}Debug/abs"},
      {"%(ENV[M513_MACRO_VAR])", false, "from the settings"},
      {"%(ENV)", false, "%(ENV)"},
      {"%(ENV[])", false, ""},
      {"%(PRJCONFIG)", false, "Debug"},
      {"%(KQNUMBER)", false, "ML610Q431"},
      // Names and parts compare with case, unknown ones stay as written.
      {"%(file)", false, "%(file)"},
      {"%(FILE[name])", false, "%(FILE[name])"},
      {"%(NOSUCH) and %(FILE[NAME])", false, "%(NOSUCH) and main"},
      // An unclosed "%(" ends the scan, the rest copied.
      {"-o %(OBJPATH)/x.obj %(FILE", false, "-o {P}Debug/obj/x.obj %(FILE"},
      // An unknown name that swallowed the start of a macro keeps its own
      // characters; the inner macro is expanded.
      {"%(ABC%(FILE[NAME])", false, "%(ABCmain"},
      {"%(A%(B%(FILE[EXT])", false, "%(A%(B.c"},
      // A macro inside a part ends the outer one at its ")".
      {"%(FILE[%(PRJPATH)])", false, "%(FILE[{p}])"},
  };
  for (const Case& c : cases) EXPECT_EQ(expand(c.text, c.top ? top_file : sub_file), fill(c.expected)) << c.text;
  EXPECT_TRUE(host.boxes.empty());
}

TEST_F(ManMacros, AFileThatDoesNotExistHasNoShortForms) {
  // The name, extension and path are cut from the text of the path, but the short forms need the
  // file itself. With no current file RELPATH is still ".".
  const std::string gone = P + "gone.c";
  EXPECT_EQ(expand("[%(FILE[SHORTFULLNAME])][%(FILE[SHORTPATH])][%(FILE[SHORTNAME])]", gone), "[][][]");
  EXPECT_EQ(expand("%(FILE[NAME])%(FILE[EXT])", gone), "gone.c");
  EXPECT_EQ(expand("[%(FILE)][%(FILE[PATH])][%(FILE[RELPATH])]", ""), "[][][.]");
}

TEST_F(ManMacros, TheUsageRecordTellsWhichMacrosAndPartsWereUsed) {
  ManMacroUsage u;
  u.kqnumber = 99;  // cleared by the expansion
  // The parts of one macro add up as bits in its field: three known %(FILE[...]) parts set three
  // bits, and %(FILE[BAD]) sets none. A macro written without a part has a bit of its own,
  // kManPartBitFull.
  expand("%(FILE[NAME])%(FILE[FOLDER])%(FILE[RELPATH])%(PRJFILE[PATH])%(PRJFILE[SHORTNAME])%(ENV[X])%(OBJPATH)"
         "%(WSPFILE)%(FILE[BAD])%(PRJCONFIG)",
         sub_file, &u);
  EXPECT_EQ(u.file, kManPartBitName | kManPartBitFolder | kManPartBitRelPath);
  EXPECT_EQ(u.prjfile, kManPartBitPath | kManPartBitShortName);
  EXPECT_EQ(u.wspfile, kManPartBitFull);
  EXPECT_EQ(u.env, 1u);
  EXPECT_EQ(u.objpath, 1u);
  EXPECT_EQ(u.prjconfig, 1u);
  EXPECT_EQ(u.kqnumber, 0u);
  EXPECT_EQ(u.tempfile | u.loadmodulefile | u.optdatafile | u.prjpath | u.lstpath | u.abspath | u.optpath |
                u.configpath,
            0u);
  ManMacroUsage none;
  expand("plain %(ENV) %(file)", sub_file, &none);
  EXPECT_FALSE(none.any());
}

TEST_F(ManMacros, WithoutAConfigurationItsMacrosAreEmpty) {
  model.active = nullptr;
  EXPECT_EQ(expand("[%(OBJPATH)][%(PRJPATH)][%(PRJCONFIG)][%(LOADMODULEFILE)][%(KQNUMBER)]", sub_file), "[][][][][]");
  // The workspace's own file needs no configuration.
  EXPECT_EQ(expand("%(WSPFILE[NAME])", sub_file), "demo");
  // A configuration is active again, but with format 1 its name is empty all the same.
  config.format = 1;
  model.active = FixtureModel::handle(config);
  EXPECT_EQ(expand("[%(PRJCONFIG)]", sub_file), "[]");
}

TEST_F(ManMacros, AnUnsetLumlangFollowsTheLanguage) {
  const char* saved = std::getenv("LUMLANG");
  // The value is copied because the pointer from getenv may no longer hold once the environment is
  // changed.
  const std::string keep = saved != nullptr ? saved : "";
  ::unsetenv("LUMLANG");
  host.language = kManLanguageEnglish;
  EXPECT_EQ(expand("%(ENV[LUMLANG])", ""), "ASCII");
  host.language = kManLanguageJapanese;
  EXPECT_EQ(expand("%(ENV[LUMLANG])", ""), "SJIS");
  ASSERT_TRUE(plat::set_child_variable("LUMLANG", "EUC"));
  EXPECT_EQ(expand("%(ENV[LUMLANG])", ""), "EUC");
  if (saved != nullptr) ::setenv("LUMLANG", keep.c_str(), 1);
}

TEST_F(ManMacros, TheLimitedScanLeavesAllButItsMacros) {
  std::string out;
  // %(FILE[FOLDER]) is replaced but the bare %(FILE) stays, and %(OBJPATH) stays while
  // %(CONFIGPATH) is filled in.
  ManExpandMacrosLimited("%(FILE[FOLDER])|%(FILE)|%(WSPFILE[NAME])|%(OBJPATH)|%(CONFIGPATH)|%(PRJCONFIG)|%(KQNUMBER)",
                         out, sub_file, nullptr, nullptr, item);
  EXPECT_EQ(out, fill("Sources/Drivers|%(FILE)|demo|%(OBJPATH)|{P}Debug|Debug|ML610Q431"));
}

TEST_F(ManMacros, ToolCommandPlaceholdersAndTheBlankRun) {
  struct Case {
    // %f, %d, %F and %e describe the current file, %a, %D, %A and %E the target file, %x and %X
    // the project, and %l is the line number passed in, 42. Folders keep their closing separator
    // here, unlike those of the macros: %d gives "{P}src/" where %(FILE[PATH]) gives "{P}src".
    const char* text;
    const char* expected;
  } cases[] = {
      {"%f", "{P}src/main.c"},
      {"%d", "{P}src/"},
      {"%F%e", "main.c"},
      {"%a", "{P}Debug/abs/demo.abs"},
      {"%D|%A|%E", "{P}Debug/abs/|demo|.abs"},
      {"%x|%X", "{P}|demo"},
      {"+%l", "+42"},
      {"100%%", "100%"},
      // Conversions of the error-jump patterns stand for themselves here.
      {"%h %*", "%h %*"},
      // Blanks before the last "%" shrink to one, after it they stay.
      {"a  b \t c   %f  x   y", "a b c {P}src/main.c  x   y"},
      {"no placeholder   at all", "no placeholder   at all"},
      // Macros come first.
      {"-I %(PRJPATH)  %F", "-I {p} main"},
  };
  for (const Case& c : cases) {
    std::string out;
    ManExpandToolCommand(c.text, out, sub_file, 42, nullptr, item);
    EXPECT_EQ(out, fill(c.expected)) << c.text;
  }
  EXPECT_TRUE(host.boxes.empty());
}

TEST_F(ManMacros, AToolCommandKeepsARefusedPercentAndSaysSo) {
  std::string out;
  // A refused placeholder does not end the scan: %q stays in the text and raises the box, and %f
  // after it is still replaced.
  ManExpandToolCommand("50%q  %f", out, "a.c", 1, nullptr, nullptr);
  EXPECT_EQ(out, "50%q a.c");
  EXPECT_EQ(host.box_codes(), std::vector<std::string>({"E4761W"}));
  host.clear();
  model.active = nullptr;
  ManExpandToolCommand("[%a][%D][%A][%E][%x][%X][%f]", out, "a.c", 1, nullptr, nullptr);
  EXPECT_EQ(out, "[][][][][][][a.c]");
}

TEST_F(ManMacros, ATemporaryFileIsReservedAndLeftToItsWriter) {
  ManMacroUsage u;
  const std::string text = expand("-f %(TEMPFILE)", sub_file, &u);
  EXPECT_EQ(u.tempfile, 1u);
  std::string name;
  ASSERT_EQ(ManGetLastTempFile(1, name), 1);
  // The macro writes the name in quotes, but ManGetLastTempFile gives it without them. Its index
  // starts at 1, so 0 is refused and clears the string.
  EXPECT_EQ(text, "-f \"" + name + "\"");
  EXPECT_EQ(name.rfind(P + "Debug/opt/_hq", 0), 0u) << name;
  // Only the name is reserved at this point. ManWriteTempFile makes the file later and can
  // therefore refuse a name at which something already stands.
  EXPECT_NE(::access(name.c_str(), F_OK), 0) << "the reserved name is left without a file";
  std::string other;
  EXPECT_EQ(ManGetLastTempFile(0, other), 0);
  EXPECT_EQ(other, "");

  ASSERT_EQ(ManWriteTempFile(name, "line 1\r\nline 2\r\n"), 1);
  EXPECT_EQ(read(name), "line 1\r\nline 2\r\n");
  struct stat st;
  ASSERT_EQ(::stat(name.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // The next expansion forgets the last one's file.
  expand("none", sub_file);
  EXPECT_EQ(ManGetLastTempFile(1, other), 0);
}

TEST_F(ManMacros, AFileOrLinkPlantedAtTheReservedNameIsRefused) {
  const std::string victim = write("victim.txt", "keep me");
  for (const bool link : {false, true}) {
    expand("%(TEMPFILE)", sub_file);
    std::string name;
    ASSERT_EQ(ManGetLastTempFile(1, name), 1);
    if (link) {
      ASSERT_EQ(::symlink(victim.c_str(), name.c_str()), 0);
    } else {
      write(name.substr(dir.size()), "planted");
    }
    host.clear();
    EXPECT_EQ(ManWriteTempFile(name, "tool data"), 0) << link;
    EXPECT_EQ(host.box_codes(), std::vector<std::string>({"E4134W"})) << link;
    // The link must not be followed: the file it points to keeps its text.
    EXPECT_EQ(read(victim), "keep me");
    if (!link) {
      EXPECT_EQ(read(name), "planted");
    }
  }
}

TEST_F(ManMacros, ATemporaryFileThatCannotBeMadeExpandsToNothing) {
  config.texts[ManModelText::kOptionFolder] = dir + "missing/folder/";
  ManMacroUsage u;
  EXPECT_EQ(expand("[%(TEMPFILE)]", sub_file, &u), "[]");
  // The use is recorded even though no file could be reserved; the text gets nothing and the list
  // stays empty.
  EXPECT_EQ(u.tempfile, 1u);
  EXPECT_EQ(host.box_codes(), std::vector<std::string>({"E4134W"}));
  std::string name;
  EXPECT_EQ(ManGetLastTempFile(1, name), 0);
}

TEST_F(ManMacros, SettingVariablesAndTheOldTemporaryMark) {
  ASSERT_TRUE(plat::set_child_variable("LUMTRA", "/opt/lumtra/"));
  ASSERT_TRUE(plat::set_child_variable("M513_ONE", "1"));
  struct Case {
    // A value ending in "/" before "/bin" gives one separator, not two. An unset variable becomes
    // empty, and an unclosed "${" is copied as it stands.
    const char* text;
    const char* expected;
  } cases[] = {
      {"${LUMTRA}/bin:${M513_ONE}", "/opt/lumtra/bin:1"},
      {"${M513_UNSET_VARIABLE}x", "x"},
      {"a${M513_ONE}b${M513_ONE", "a1b${M513_ONE"},
      {"plain", "plain"},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    ManExpandSettingVariables(text);
    EXPECT_EQ(text, c.expected) << c.text;
  }
  std::string mark = "-i %S%1 -o %S%2";
  EXPECT_EQ(ManConvertOldTempFileMark(mark), 1);
  EXPECT_EQ(mark, "-i %(TEMPFILE) -o %S%2");
  std::string none = "-i file";
  EXPECT_EQ(ManConvertOldTempFileMark(none), 0);
  EXPECT_EQ(none, "-i file");
}

TEST_F(ManMacros, SyntaxChecksOfTheSettingsFields) {
  using Check = int (*)(std::string_view);
  struct Case {
    Check check;
    const char* text;
    // 1 accepts the text, 0 refuses it with one box, and 2 is the answer of the two folder checks
    // for a plain path such as "work".
    int result;
    // The editor command needs the current file exactly once, as %f or %(FILE), and takes %l at
    // most once. A second use gives E4785W, no file at all E4786W, a placeholder not allowed there
    // E4784W, and an unknown one E4761W. The tool option check refuses %l and the error-jump
    // conversions with E4744W.
    const char* code;  // the box shown, or null
  } cases[] = {
      {ManCheckEditorCommandSyntax, "%f", 1, nullptr},
      {ManCheckEditorCommandSyntax, "-n%l %x%f", 1, nullptr},
      {ManCheckEditorCommandSyntax, "%(FILE)", 1, nullptr},
      {ManCheckEditorCommandSyntax, "%f %f", 0, "E4785W"},
      {ManCheckEditorCommandSyntax, "%(FILE) %f", 0, "E4785W"},
      {ManCheckEditorCommandSyntax, "%l %l %f", 0, "E4785W"},
      {ManCheckEditorCommandSyntax, "%d %f", 0, "E4784W"},
      {ManCheckEditorCommandSyntax, "-line %l", 0, "E4786W"},
      {ManCheckEditorCommandSyntax, "%q %f", 0, "E4761W"},
      {ManCheckEditorDirectorySyntax, "%x", 1, nullptr},
      {ManCheckEditorDirectorySyntax, "/home/user/src", 2, nullptr},
      {ManCheckEditorDirectorySyntax, "%(FILE[PATH])", 1, nullptr},
      {ManCheckEditorDirectorySyntax, "%(OBJPATH)/x", 1, nullptr},
      {ManCheckEditorDirectorySyntax, "%(FILE)", 0, "E4784W"},
      {ManCheckEditorDirectorySyntax, "%(PRJFILE[NAME])", 0, "E4784W"},
      {ManCheckEditorDirectorySyntax, "%(TEMPFILE)", 0, "E4784W"},
      {ManCheckEditorDirectorySyntax, "%d", 0, "E4784W"},
      {ManCheckToolOptionSyntax, "%f %F %X %d %D %e %E %a %x %A %%", 1, nullptr},
      {ManCheckToolOptionSyntax, "-n %l", 0, "E4744W"},
      {ManCheckToolOptionSyntax, "%h", 0, "E4744W"},
      {ManCheckToolOptionSyntax, "%*", 0, "E4744W"},
      {ManCheckToolOptionSyntax, "%[", 0, "E4744W"},
      {ManCheckToolOptionSyntax, "100%", 0, "E4761W"},
      {ManCheckToolDirectorySyntax, "%d", 1, nullptr},
      {ManCheckToolDirectorySyntax, "%D", 1, nullptr},
      {ManCheckToolDirectorySyntax, "%(ENV[HOME])", 1, nullptr},
      {ManCheckToolDirectorySyntax, "work", 2, nullptr},
      {ManCheckToolDirectorySyntax, "%f", 0, "E4744W"},
      {ManCheckToolDirectorySyntax, "%(FILE[NAME])", 0, "E4744W"},
  };
  const std::string not_for_run = ManLoadString(kManStrNotForRunDirectory);
  for (const Case& c : cases) {
    host.clear();
    EXPECT_EQ(c.check(c.text), c.result) << c.text;
    if (c.code == nullptr) {
      EXPECT_TRUE(host.boxes.empty()) << c.text;
      continue;
    }
    ASSERT_EQ(host.boxes.size(), 1u) << c.text;
    EXPECT_EQ(host.box_codes()[0], c.code) << c.text;
    // For the folder checks the box must also contain the text loaded above, since their codes are
    // shared with the command and option checks.
    const bool folder = c.check == ManCheckEditorDirectorySyntax || c.check == ManCheckToolDirectorySyntax;
    if (folder) {
      EXPECT_NE(host.boxes[0].text.find(not_for_run), std::string::npos) << c.text;
    }
  }
}

TEST_F(ManMacros, EnvironmentEntryValuesByKind) {
  const std::string a = mkdir("a"), b = mkdir("b"), missing = dir + "missing";
  // The third field chooses the check: a list of folders, one folder, a list of keywords, or none
  // when empty. PATH is split at ":" and INC513 at ";".
  ManEnvEntry multi{"INC513", "", "%(MULTIDIR)", "%(INCLUDE)", "", ""};
  ManEnvEntry path{"PATH", "", "%(MULTIDIR)", "%(PATH)", "", ""};
  ManEnvEntry single{"TMP", "", "%(SINGLEDIR)", "%(TMP)", "", ""};
  ManEnvEntry words{"LUMLANG", "", "%(KEYWORD),ASCII,SJIS", "%(LUMLANG)", "", ""};
  // %(NULL) among the keywords lets the value be empty; without it, as in words, an empty value
  // gives E4703W. Keywords compare without case.
  ManEnvEntry may_be_empty{"MODE", "", "%(KEYWORD),%(NULL),ON", "", "", ""};
  ManEnvEntry free_text{"ANY", "", "", "", "", ""};
  struct Case {
    const ManEnvEntry* entry;
    std::string value;
    // For a missing folder the user's answer decides: yes accepts the value, no refuses it. Two
    // missing folders still raise one question. An empty element between separators counts as
    // missing, while a closing separator does not.
    int answer;  // the answer to a folder question, 0 for none asked
    int result;
    const char* code;
  } cases[] = {
      {&multi, a + ";" + b, 0, 1, nullptr},
      {&multi, a + ";" + b + ";", 0, 1, nullptr},
      {&multi, a + ";" + missing + ";" + b, kManAnswerNo, 0, "E4701W"},
      {&multi, a + ";" + missing + ";" + dir + "also-missing", kManAnswerYes, 1, "E4701W"},
      {&multi, a + ";;" + b, kManAnswerNo, 0, "E4701W"},
      {&path, a + ":" + b, 0, 1, nullptr},
      {&path, a + ":" + missing, kManAnswerNo, 0, "E4701W"},
      {&single, a, 0, 1, nullptr},
      {&single, a + ";" + b, 0, 0, "E4702W"},
      {&single, missing, kManAnswerYes, 1, "E4701W"},
      {&words, "sjis", 0, 1, nullptr},
      {&words, "EUC", 0, 0, "E4703W"},
      {&words, "", 0, 0, "E4703W"},
      {&may_be_empty, "", 0, 1, nullptr},
      {&may_be_empty, "on", 0, 1, nullptr},
      {&free_text, "whatever ; it is", 0, 1, nullptr},
  };
  for (const Case& c : cases) {
    host.clear();
    if (c.answer != 0) host.answer(c.answer);
    EXPECT_EQ(ManCheckEnvEntryValue(*c.entry, c.value), c.result) << c.value;
    if (c.code == nullptr) {
      EXPECT_TRUE(host.boxes.empty()) << c.value;
      continue;
    }
    ASSERT_EQ(host.boxes.size(), 1u) << c.value;
    EXPECT_EQ(host.box_codes()[0], c.code) << c.value;
    EXPECT_EQ(host.unanswered, 0) << c.value;
  }
  // The question names the folder that is missing.
  host.clear();
  host.answer(kManAnswerNo);
  ManCheckEnvEntryValue(multi, a + ";" + missing);
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_NE(host.boxes[0].text.find(missing), std::string::npos);
  EXPECT_EQ(host.boxes[0].style & kManButtonMask, kManBoxYesNo);

  EXPECT_EQ(ManGetEnvEntryDescription(ManEnvEntry{"PATH", "", "", "%(path)", "", ""}),
            ManLoadString(kManStrHelpPath));
  EXPECT_EQ(ManGetEnvEntryDescription(ManEnvEntry{"X", "", "", "My own help", "", ""}), "My own help");
}

// The elements of a pattern with escapes, as the error-jump scan takes
// them: a pair is one character even when its second byte is a backslash.
TEST_F(ManMacros, TheTokenizerTakesOneElementAtATime) {
  const std::string so = "\x83\x5C";
  std::string_view text;
  const std::string pattern = "%f\\t\\%\\\\\\]  \n" + so + "]%%x";
  text = pattern;
  std::vector<std::string> elements;
  std::string e;
  std::vector<bool> brackets;
  while (!text.empty()) {
    ManNextFormatElement(e, text, true);
    // A refused element leaves the text as it was, so going on after one would loop for ever.
    ASSERT_FALSE(e.empty()) << text;
    elements.push_back(e);
    brackets.push_back(ManLastFormatFlags().closing_bracket);
  }
  EXPECT_EQ(elements, std::vector<std::string>({"%f", " ", "%", "\\", "]", " ", so, "]", "%", "x"}));
  // Both elements are the text "]", so only the flag tells the escaped one at index 4 from the
  // real one at index 7.
  EXPECT_EQ(brackets[4], false) << "an escaped bracket closes no set";
  EXPECT_EQ(brackets[7], true);
  EXPECT_TRUE(host.boxes.empty());

  struct Refused {
    const char* text;
    bool escapes;
    const char* code;
  } refused[] = {{"%q", false, "E4761W"}, {"%", false, "E4761W"}, {"\\x", true, "E4764W"}, {"\\", true, "E4764W"}};
  for (const Refused& r : refused) {
    host.clear();
    text = r.text;
    ManNextFormatElement(e, text, r.escapes);
    EXPECT_EQ(e, "") << r.text;
    EXPECT_EQ(text, r.text) << "the text is left as it was";
    EXPECT_EQ(host.box_codes(), std::vector<std::string>({r.code})) << r.text;
  }
  text = "\\x";
  ManNextFormatElement(e, text, false);
  EXPECT_EQ(e, "\\") << "without escapes a backslash is a character";

  text = " \t\r\n a";
  // The result is 1 for a run of white space, which comes out as one blank, and 0 for a character.
  // At the end of the text it is also 0, so only the empty token tells that nothing is left.
  EXPECT_EQ(ManNextCharToken(text, e), 1u);
  EXPECT_EQ(e, " ");
  EXPECT_EQ(ManNextCharToken(text, e), 0u);
  EXPECT_EQ(e, "a");
  EXPECT_EQ(ManNextCharToken(text, e), 0u);
  EXPECT_EQ(e, "");
}

}  // namespace
