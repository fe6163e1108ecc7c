// The compiler page against the built tools: on the example C project
// (start-up object, two C sources, a header, the stack in assembler) a
// setting is made through the page's model at the project level, applied
// and committed; the build engine then writes the option file and runs the
// compiler on the sources. Every run must pass without a word about its
// options, and what the page's Options box showed must be what the option
// file holds, apart from the lines the build fills in for each source.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

#include "ide/manager/build/engine.h"
#include "ide/manager/model/project/project_ops.h"
#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/project_settings/pages/common/option_text_display.h"
#include "ide/manager/project_settings/pages/cpl/cpl_page.h"
#include "ide/manager/project_settings/pages/tests/page_fixture.h"
#include "ide/manager/project_settings/working_copies/tests/prjset_fixture.h"
#include "ide/manager/store/project_file.h"
#include "ide/manager/util/command_text.h"
#include "ide/manager/util/host.h"

namespace {

namespace fs = std::filesystem;
namespace ids = man_cpl_ids;

// Makes a setting through the page, commits it to a project built from the example sources, runs
// the real build and compares the compiler's option file with the Options box text. The host
// records each command with its output and exit code, and the owner passes applies to real working
// copies. A test calls open_page, edits, keeps the page's text and then calls build_and_check,
// which commits, releases the working copies and builds. The text has to be taken before the
// commit, since the check needs it as the user saw it.
class ToolHost : public RecordingHost {
 public:
  // Runs the command for real, with its output sent to a file that is read back. The exit code is
  // returned, so the build engine carries on or stops as it normally would.
  int exec_command(const std::string& command, int) override {
    commands.push_back(command);
    const int code = ManDefaultExecRedirectFile(command, log + ".part");
    std::ifstream part(log + ".part", std::ios::binary);
    std::stringstream s;
    s << part.rdbuf();
    said[command] = s.str();
    codes[command] = code;
    return code;
  }
  // Keeps the order of the runs, which the two maps lose: they are keyed by command text, and a
  // command run twice keeps its last result.
  std::vector<std::string> commands;
  std::map<std::string, std::string> said;
  std::map<std::string, int> codes;
  // Has to be set before the first command; SetUp points it into the test's directory.
  std::string log;
};

class DialogOwner : public RecordingOwner {
 public:
  // The workspace is taken as a reference to the pointer, because the owner is built while that
  // pointer is still null and SetUp fills it in later.
  DialogOwner(ManPrjSetWork& work, CManWorkspace*& workspace) : work_(work), workspace_(workspace) {}
  void ApplyPageChanges(int page_code) override { work_.ApplyPageChanges(page_code); }
  // The inner call is written with a leading :: because this method's own name hides the free
  // function.
  std::string ExpandOptionText(const std::string& text) override {
    std::string out;
    ::ExpandOptionText(workspace_, work_, text, out);
    return out;
  }

 private:
  ManPrjSetWork& work_;
  CManWorkspace*& workspace_;
};

// Makes texts comparable whatever their line ends: a trailing carriage return is removed and blank
// lines are dropped, so "a\r\n\r\nb" gives a and b.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) out.push_back(line);
  }
  return out;
}

std::string option_file_of(const std::string& command) {
  const std::vector<std::string> words = ManSplitCommandText(command);
  // Starts after the program name and stops one word early, so a closing "-f" without a file is
  // not read past the end. An empty result means no option file, which the caller refuses.
  for (size_t i = 1; i + 1 < words.size(); ++i)
    if (words[i] == "-f") return words[i + 1];
  return {};
}

// One row of the parameter table: what the user does on the page, and a line that must come out of
// it.
struct Setting {
  const char* name;
  std::function<void(CManGuiTolOptCplSeries&)> make;
  const char* expected;  // a line the option file must hold ("" none)
};

// GoogleTest finds this by argument type and prints the name in messages instead of the bytes of
// the struct.
void PrintTo(const Setting& s, std::ostream* os) { *os << s.name; }

void level(CManGuiTolOptCplSeries& p, int index) { p.opt.OnChosen(ids::kLevel, index); }
void details(CManGuiTolOptCplSeries& p, const std::function<void(CManGuiTolOptCplOptDetail&)>& f) {
  // As in the dialog itself, the result follows OnOK: a refused entry ends as Cancel, and the
  // expected line is then missing.
  p.opt.run_detail = [&](CManGuiTolOptCplOptDetail& d) {
    d.OnInitDialog();
    f(d);
    return d.OnOK() ? kManAnswerOk : kManAnswerCancel;
  };
  p.opt.OnButton(ids::kDetails);
}

// The names become test names, so they must be unique and consist of letters, digits and
// underscores. An empty expected line leaves the comparison of shown text and option file to do
// the work.
const Setting kSettings[] = {
    {"warning0", [](auto& p) { p.gen.OnChosen(ids::kWarnList, 0); }, "-w 0"},
    {"warning4", [](auto& p) { p.gen.OnChosen(ids::kWarnList, 4); }, "-w 4"},
    {"warning8", [](auto& p) { p.gen.OnChosen(ids::kWarnList, 8); }, "-w 8"},
    {"no_debug", [](auto& p) { p.gen.OnClicked(ids::kDebug, kManBoxUnchecked); }, ""},
    {"asm_list_and_stack",
     [](auto& p) {
       p.gen.OnClicked(ids::kAsmList, kManBoxChecked);
       p.gen.OnClicked(ids::kStack, kManBoxChecked);
     },
     "-INF LIST"},
    {"macro_with_value",
     [](auto& p) {
       p.macro.OnEditChanged(ids::kMacroName, "LIMIT");
       p.macro.OnEditChanged(ids::kMacroValue, "8");
       p.macro.OnButton(ids::kMacroSet);
     },
     "-D LIMIT=8"},
    {"two_macros_in_their_order",
     [](auto& p) {
       for (const char* name : {"ZED", "ALPHA"}) {
         p.macro.OnEditChanged(ids::kMacroName, name);
         p.macro.OnEditChanged(ids::kMacroValue, "1");
         p.macro.OnButton(ids::kMacroSet);
       }
       // The name field still holds ALPHA, so the new value alone raises the question about
       // replacing it; the test has set Yes as the answer beforehand.
       p.macro.OnEditChanged(ids::kMacroValue, "2");
       p.macro.OnButton(ids::kMacroSet);  // ALPHA again, after the question
     },
     "-D ALPHA=2"},
    {"macro_undefined",
     [](auto& p) {
       p.macro.OnEditChanged(ids::kMacroName, "GONE");
       p.macro.OnButton(ids::kMacroSet);
       p.macro.list.OnLButtonDown(0, true);
     },
     "-U GONE"},
    {"include_with_blank",
     [](auto& p) {
       // The expanded path depends on the test directory, so no fixed line can be expected here.
       // The blank exercises the quoting, and SetUp creates the folder.
       p.inc.OnEditChanged(ids::kIncPath, "%(PRJPATH)my inc");
       p.inc.OnButton(ids::kIncAdd);
     },
     ""},
    {"none", [](auto& p) { level(p, 0); }, "-O 0"},
    {"level1", [](auto& p) { level(p, 1); }, "-O 1"},
    {"level2", [](auto& p) { level(p, 2); }, "-O 2"},
    {"level3", [](auto& p) { level(p, 3); }, "-O 3"},
    {"level4", [](auto& p) { level(p, 4); }, "-O 4"},
    {"speed", [](auto& p) { level(p, 5); }, "-K SPEED"},
    {"size", [](auto& p) { level(p, 6); }, "-K SIZE"},
    {"unroll_off_addsp_on",
     [](auto& p) {
       // Level 2 has unrolling on, so the detailed dialog has something to turn off.
       level(p, 2);
       details(p, [](CManGuiTolOptCplOptDetail& d) {
         d.OnClicked(ids::kUnroll, kManBoxUnchecked);
         d.OnClicked(ids::kAddSp, kManBoxChecked);
       });
     },
     "-K NOUNROLL"},
    {"no_alias",
     [](auto& p) {
       level(p, 2);
       details(p, [](CManGuiTolOptCplOptDetail& d) { d.OnClicked(ids::kAlias, kManBoxUnchecked); });
     },
     "-K NOALIAS"},
    {"inline_count_and_functions",
     [](auto& p) {
       level(p, 2);
       details(p, [](CManGuiTolOptCplOptDetail& d) {
         d.OnClicked(ids::kXauto, kManBoxChecked);
         d.OnEditChanged(ids::kXautoLines, "20");
         d.OnEditChanged(ids::kXName, "filter");
         d.OnButton(ids::kXSet);
       });
     },
     "-xauto 20"},
    {"language",
     [](auto& p) {
       // Addressed by row: the list must keep this line second, or another option is switched and
       // NOINTLIB is not found.
       p.lang.list.OnLButtonDown(1, true);  // no inlining of the interrupt functions
       p.lang.OnChosen(ids::kJ, 1);
     },
     "-K NOINTLIB"},
    {"model_large", [](auto& p) { p.target.OnChosen(ids::kModel, 3); }, "-model LARGE"},
    {"option_string",
     [](auto& p) {
       p.gen.OnEditChanged(ids::kOther, "-K SCHAR");
       // Typing alone changes just the box; leaving the field applies the text, without which the
       // commit would not contain it.
       p.gen.OnEditFocus(ids::kOther, false, false);
     },
     "-K SCHAR"},
};

class CplRealTools : public ModelTest, public ::testing::WithParamInterface<Setting> {
 protected:
  // The order matters: the settings must exist before variables are put into them, and the
  // directory from the base SetUp is needed for the log and the project. The sources are copied,
  // so the build works on files of its own.
  void SetUp() override {
    ModelTest::SetUp();
    ManCreateSettings();
    ManInstallProjectFileReader();
    // The build finds its tools through these variables; LUMTRA is the directory above the one
    // holding the programs.
    ManGetSettings()->SetEnvVar({"PATH", M513_BIN_DIR});
    ManGetSettings()->SetEnvVar({"LUMTRA", fs::path(M513_BIN_DIR).parent_path().string()});
    tools.log = dir + "tools.log";
    w = open_workspace();
    const std::string folder = mkdir("app") + "/";
    fs::create_directories(folder + "my inc");
    for (const char* name : {"main.c", "filter.c", "filter.h", "stack.asm"})
      fs::copy_file(fs::path(M513_SOURCE_DIR) / "examples" / "c" / name, folder + name);
    project = w->CreateProject(new_project("app.prj"));
    ASSERT_NE(project, nullptr);
    w->SetActiveProject(project);
    config = project->GetCurrentConfig();
    for (const std::string& path : {std::string(M513_LIB_DIR) + "/crt0_513.obj", folder + "main.c",
                                    folder + "filter.c", folder + "filter.h", folder + "stack.asm"}) {
      CManPrjMember* m = ManAddMember(*project, path, 0, nullptr);
      ASSERT_NE(m, nullptr) << path;
      if (path == folder + "main.c") main_c = m;
    }
    // The options come as an object owned by the caller, so the change has to be stored back into
    // the configuration to count.
    std::unique_ptr<CToolOption> lnk = config->GetToolOption(kManToolLinker, nullptr, 1);
    ASSERT_TRUE(lnk);
    lnk->SetOtherOptions(
        "-rg 0 -sc CODE+DCONST+CONST_*+DIRCONST+CONST+DTRANS+DCLEAR=_ROM_1_,"
        "DIRDATA+DIRINIT+INIT+DATA+CINIT+STACK=0x190 -e __start");
    config->StoreToolOption(lnk.get(), nullptr, kManToolLinker);
  }
  void TearDown() override {
    // The sheet holds a pointer to the page, and the page is bound to the records of the working
    // copies, so they are released in that order.
    sheet.reset();
    page.reset();
    work.Release();
    ModelTest::TearDown();
  }

  void open_page(std::vector<ManPrjSetLeaf> leaves, uint32_t mask, int level);
  void build_and_check(const std::string& shown, const std::map<std::string, std::string>& shown_for,
                       const std::string& expected);

  ToolHost tools;
  PrjSetTestHost work_host;
  ManPrjSetWork work{&work_host};
  CManWorkspace* w = nullptr;
  CManProject* project = nullptr;
  CManConfig* config = nullptr;
  CManPrjMember* main_c = nullptr;
  // Declared after work and w, to which it holds references.
  DialogOwner owner{work, w};
  std::unique_ptr<CManGuiTolOptCplSeries> page;
  std::unique_ptr<PagesSheet> sheet;
};

// The page on the selection, as the dialog shows it.
void CplRealTools::open_page(std::vector<ManPrjSetLeaf> leaves, uint32_t mask, int level) {
  // The old page goes first, because it is bound to records that the next Build and Select set up
  // anew.
  sheet.reset();
  page.reset();
  ASSERT_EQ(work.Build(w), 1);
  work.Select(std::move(leaves), mask, {ManPrjSetConfigKey(config->GetName())});
  page = std::make_unique<CManGuiTolOptCplSeries>();
  page->BindRecords(work.Records());
  page->records = &work.Records();
  sheet = std::make_unique<PagesSheet>(std::vector<CManGuiToolPage*>{page.get()});
  // The owner is set before the sheet opens, so the page can already expand and apply through it
  // when it first fills its text.
  sheet->SetOwner(&owner);
  sheet->Open();
  page->Refresh(level);
}

// Committed and built: every compile passes, and its option file and
// command line hold what was shown for its source (shown_for by file
// name, else shown), with expected among the file's lines.
void CplRealTools::build_and_check(const std::string& shown, const std::map<std::string, std::string>& shown_for,
                                   const std::string& expected) {
  ASSERT_EQ(work.Commit(), kPrjSetCommitDone);
  // Released before the build, which then runs on the committed project and not beside open
  // working copies.
  work.Release();
  const int built = ManBuild();
  std::string said;
  for (const std::string& c : tools.commands) said += c + "\n" + tools.said[c];
  // Warnings the sources earn at a level or in strict ANSI still give a
  // program.
  ASSERT_GE(built, 0) << said;
  EXPECT_TRUE(fs::is_regular_file(config->GetLoadModulePath(0))) << said;
  int compiles = 0, expected_seen = 0;
  for (const std::string& command : tools.commands) {
    const std::vector<std::string> words = ManSplitCommandText(command);
    ASSERT_FALSE(words.empty());
    // The build also runs other tools, such as those for the assembler source and the link; the
    // option check concerns the compiler alone.
    if (fs::path(words[0]).filename() != "qcc513s") continue;
    ++compiles;
    // 0, or 1 for a run that said only warnings about the source.
    const int code = tools.codes[command];
    bool warnings_only = true;
    // Exit code 1 is accepted only if each line of output carries a warning number of the form "
    // W1234C: "; one line of another kind fails the run.
    for (const std::string& line : lines_of(tools.said[command]))
      warnings_only = warnings_only && std::regex_search(line, std::regex(" W[0-9]{4}C: "));
    EXPECT_TRUE(code == 0 || (code == 1 && warnings_only)) << code << " " << command << "\n" << tools.said[command];
    EXPECT_EQ(tools.said[command].find("option"), std::string::npos) << tools.said[command];
    const std::string file = option_file_of(command);
    ASSERT_FALSE(file.empty()) << command;
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string source_shown = shown;
    for (const auto& [name, text_shown] : shown_for)
      if (command.find("/" + name + "\"") != std::string::npos) source_shown = text_shown;
    // Every line shown reaches the compiler, in the option file or on
    // its command line; the file holds nothing else but what the build
    // adds for the source.
    const std::vector<std::string> got = lines_of(text.str()), want = lines_of(source_shown);
    // The line is demanded only of sources whose shown text contains it. For MAIN_ONLY that is
    // main.c alone, while a project setting is counted for both sources.
    if (!expected.empty() && std::find(want.begin(), want.end(), expected) != want.end()) {
      ++expected_seen;
      EXPECT_NE(std::find(got.begin(), got.end(), expected), got.end()) << text.str();
    }
    for (const std::string& line : want) {
      // A path with a blank may be quoted differently on the command line, so the line is also
      // searched without its quotes.
      std::string unquoted = line;
      std::erase(unquoted, '"');
      const bool in_file = std::find(got.begin(), got.end(), line) != got.end();
      EXPECT_TRUE(in_file || command.find(line) != std::string::npos || command.find(unquoted) != std::string::npos)
          << "shown only: " << line << "\ncommand: " << command << "\nfile:\n" << text.str();
    }
    // The opposite direction: a line in the file that the box did not show is an option the user
    // was not told about.
    for (const std::string& line : got)
      EXPECT_NE(std::find(want.begin(), want.end(), line), want.end()) << "not shown: " << line << "\n" << source_shown;
    // In the same order.
    std::vector<std::string> shown_in_file;
    // Lines found only on the command line are left out before comparing. With A, B, C shown and B
    // on the command line, the file must read A, C; C, A fails.
    for (const std::string& line : want)
      if (std::find(got.begin(), got.end(), line) != got.end()) shown_in_file.push_back(line);
    EXPECT_EQ(shown_in_file, got);
  }
  // One run for each of the two C sources; the header, the assembler source and the start-up
  // object cause none.
  EXPECT_EQ(compiles, 2);
  if (!expected.empty()) {
    // Catches a setting that had no effect on the page, where the comparisons above would still
    // agree with each other.
    EXPECT_GT(expected_seen, 0) << expected << " was not shown";
  }
}

TEST_P(CplRealTools, TheCompilerTakesWhatThePageShowed) {
  const Setting& s = GetParam();
  // An ASSERT inside open_page leaves just that function, so the wrapper is needed to stop the
  // test as well.
  ASSERT_NO_FATAL_FAILURE(open_page({{kPrjSetClassProject, project, nullptr}}, kPrjSetClassProject, kManLevelOneProject));
  tools.answer(kManAnswerYes);
  s.make(*page);
  // A setting may raise one question at most, as replacing a macro does; more boxes would mean
  // that a Yes had covered up a refusal.
  ASSERT_LE(tools.boxes.size(), 1u);
  build_and_check(page->options_text, {}, s.expected);
}

// A source of its own: its compile takes the member's options, the other
// the project's.
TEST_F(CplRealTools, ASourceWithOptionsOfItsOwn) {
  ASSERT_NO_FATAL_FAILURE(open_page({{kPrjSetClassC, project, main_c}}, kPrjSetClassC, kManLevelMembers));
  page->gen.OnChosen(man_cpl_ids::kWarnList, 5);
  page->macro.OnEditChanged(man_cpl_ids::kMacroName, "MAIN_ONLY");
  page->macro.OnButton(man_cpl_ids::kMacroSet);
  EXPECT_TRUE(page->reset_enabled);
  // Copied now, because opening the dialog again destroys this page together with its text.
  const std::string member_shown = page->options_text;
  // OK, and the dialog opened again on the project.
  ASSERT_EQ(work.Commit(), kPrjSetCommitDone);
  work.Release();
  ASSERT_NO_FATAL_FAILURE(open_page({{kPrjSetClassProject, project, nullptr}}, kPrjSetClassProject, kManLevelOneProject));
  const std::string project_shown = page->options_text;
  EXPECT_EQ(project_shown.find("MAIN_ONLY"), std::string::npos);
  // filter.c has no entry in the map and so is held to the project's text, while main.c is held to
  // its own.
  build_and_check(project_shown, {{"main.c", member_shown}}, "-D MAIN_ONLY");
}

// Names the instances after the settings, so a failing one can be recognised and run by name.
INSTANTIATE_TEST_SUITE_P(Settings, CplRealTools, ::testing::ValuesIn(kSettings),
                         [](const ::testing::TestParamInfo<Setting>& i) { return std::string(i.param.name); });

}  // namespace
