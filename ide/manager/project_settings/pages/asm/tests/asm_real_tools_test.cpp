// The assembler page against the built assembler: settings made through
// the page's model on a project holding the example routine, applied and
// committed by the settings dialog, and the source assembled by the build
// engine. The run must succeed without a word about its options, and the
// option file the engine wrote must hold what the page's Options box
// showed, line for line, besides the lines of the source's own files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <ostream>
#include <sstream>

#include "ide/manager/build/engine.h"
#include "ide/manager/model/project/project_ops.h"
#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/model/tests/model_fixture.h"
#include "ide/manager/projectwindow/prj_page.h"
#include "ide/manager/project_settings/pages/asm/asm_page.h"
#include "ide/manager/project_settings/pages/page_texts.h"
#include "ide/manager/project_settings/sheet/prj_set.h"
#include "ide/manager/store/project_file.h"
#include "ide/manager/util/command_text.h"
#include "ide/manager/util/host.h"

namespace {

namespace fs = std::filesystem;
namespace ids = man_asm_page_ids;

// Each tool the build engine starts runs with its output in a file of
// its own.
struct ToolRuns : RecordingHost {
  struct Run {
    std::string command, output;
    int code = -1;
  };
  int exec_command(const std::string& command, int) override {
    // The number of runs so far names the output file, giving run0.out, run1.out and so on, so a
    // later tool does not overwrite an earlier one's output. The folder must be set before the
    // first run and end in a slash.
    Run r{command, folder + "run" + std::to_string(runs.size()) + ".out"};
    // Starts the tool for real and waits for its exit code, which goes both into the run and back
    // to the engine.
    r.code = ManDefaultExecRedirectFile(command, r.output);
    runs.push_back(r);
    return r.code;
  }
  // Joins the outputs in the order of the runs; a file that cannot be opened adds nothing.
  std::string said() const {
    std::string all;
    for (const Run& r : runs) {
      std::ifstream in(r.output, std::ios::binary);
      all.append(std::istreambuf_iterator<char>(in), {});
    }
    return all;
  }
  std::string folder;
  std::vector<Run> runs;
};

// Drops line ends of either kind and empty lines, so "-w 1\r\n" and "-w 1\n" compare equal.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) out.push_back(line);
  }
  return out;
}

// One parameter of the test. The expected line may be empty but not null, as its first character
// is read.
struct Setting {
  const char* name;
  std::function<void(CManGuiTolOptAsmSeries&)> set;
  const char* expected_line;  // a line the option file must hold ("" none)
  bool includes_words = false;  // the source reads words.h from "my inc"
};

// GoogleTest finds this by the argument's type and prints the name in place of the object's bytes.
void PrintTo(const Setting& s, std::ostream* os) { *os << s.name; }

class AsmRealTools : public ModelTest, public ::testing::WithParamInterface<Setting> {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    // The dialog's sheet with the real pages, the tools found along the
    // manager's PATH.
    ManRegisterSettingsPages();
    tools.folder = dir;
    ManInstallProjectFileReader();
    ManCreateSettings();
    // The variables must be in the settings before the build, since the engine finds the assembler
    // through this PATH.
    ManGetSettings()->SetEnvVar({"PATH", M513_BIN_DIR});
    ManGetSettings()->SetEnvVar({"LUMTRA", fs::path(M513_BIN_DIR).parent_path().string()});
    host.page = &page;
    w = open_workspace();
    page.Create(w);
    const std::string folder = mkdir("lib") + "/";
    std::string source = read(std::string(M513_SOURCE_DIR) + "/examples/sum.asm");
    // Only the include folder's setting gets this line: without "my inc" among the include paths
    // the header would not be found and the other runs would fail.
    if (GetParam().includes_words) source = "#include \"words.h\"\n" + source;
    write("lib/sum.asm", source);
    write("lib/my inc/words.h", "#define COUNT 4\n");
    project = w->CreateProject(new_project("lib.prj", kManProjectLibrary));
    ASSERT_NE(project, nullptr);
    w->SetActiveProject(project);
    member = ManAddMember(*project, folder + "sum.asm", 0, nullptr);
    ASSERT_NE(member, nullptr);
  }
  void TearDown() override {
    ModelTest::TearDown();
    host.page = nullptr;
  }

  ToolRuns tools;
  CPrjPage page;
  CManWorkspace* w = nullptr;
  CManProject* project = nullptr;
  CManPrjMember* member = nullptr;
};

TEST_P(AsmRealTools, TheAssemblerRunsWithWhatTheOptionsBoxShowed) {
  const Setting& s = GetParam();
  std::string shown;
  {
    // The dialog lives in a block of its own, so the build starts from what OK committed and after
    // the dialog is gone. The shown text is copied out for the same reason.
    CManGuiPrjSet d(w);
    ASSERT_TRUE(d.OnInitDialog());
    d.OnTreeLButtonDown(d.ItemOf(project), 0);
    auto* asm_page = dynamic_cast<CManGuiTolOptAsmSeries*>(d.sheet()->GetAssemblerPage());
    ASSERT_NE(asm_page, nullptr);
    ASSERT_TRUE(d.sheet()->SetActivePage(asm_page));
    s.set(*asm_page);
    shown = asm_page->options_text;
    ASSERT_FALSE(shown.empty());
    ASSERT_TRUE(d.OnOK());
    d.OnDestroy();
  }
  ASSERT_EQ(ManCompileMember(dynamic_cast<CManFileMember*>(member)), 0) << tools.said();
  // A single run means that only the assembler was started.
  ASSERT_EQ(tools.runs.size(), 1u) << tools.said();
  EXPECT_EQ(tools.runs.front().code, 0) << tools.said();
  const std::vector<std::string> words = ManSplitCommandText(tools.runs.front().command);
  ASSERT_FALSE(words.empty());
  EXPECT_EQ(fs::path(words[0]).filename(), "qasm513s");
  std::string file;
  // Looks for the word after -f; stopping one short of the end keeps a final -f from reading past
  // the words.
  for (size_t i = 1; i + 1 < words.size(); ++i)
    if (words[i] == "-f") file = words[i + 1];
  ASSERT_FALSE(file.empty()) << tools.runs.front().command;
  const std::string written = read(file);
  // Not a word from the assembler about its options.
  EXPECT_EQ(tools.said().find("ption"), std::string::npos) << tools.said();
  // The shown lines, in their order, are the file's, but for the switches
  // the engine puts on the command line instead; the file's others name
  // the source's own output files.
  std::vector<std::string> want;
  const std::vector<std::string> got = lines_of(written);
  for (const std::string& line : lines_of(shown)) {
    const std::vector<std::string> switch_words = ManSplitCommandText(line);
    // A shown line may be several words, so they are searched for as a run: "-w 1" matches only
    // where "1" follows "-w" directly. A line found on the command line and missing from the file
    // is left out of what the file must hold.
    const auto on_line = std::search(words.begin(), words.end(), switch_words.begin(), switch_words.end());
    if (on_line == words.end() || std::find(got.begin(), got.end(), line) != got.end())
      want.push_back(line);
  }
  std::vector<std::string> common, extra;
  size_t next = 0;
  // Walks the file once and takes the wanted lines in order. With "-g", "-w 1" wanted and "-g", an
  // output line, "-w 1" written, both are matched and the output line is extra. If two lines had
  // changed places, the walk would wait for the first one, and the comparison below would fail.
  for (const std::string& line : got) {
    if (next < want.size() && line == want[next]) {
      ++next;
      common.push_back(line);
    } else {
      extra.push_back(line);
    }
  }
  EXPECT_EQ(common, want) << "shown:\n" << shown << "\nwritten:\n" << written;
  // The names of the source's own output files contain "sum", after sum.asm; an extra option
  // without it would be one the box did not show.
  for (const std::string& line : extra)
    EXPECT_NE(line.find("sum"), std::string::npos) << line << "\nwritten:\n" << written;
  if (*s.expected_line) {
    EXPECT_NE(std::find(got.begin(), got.end(), std::string(s.expected_line)), got.end()) << written;
  }
}

using Page = CManGuiTolOptAsmSeries;

// The names become parts of test names, so they must be unique and made of letters, digits or
// underscores.
std::vector<Setting> settings() {
  std::vector<Setting> out;
  for (int level = 0; level < 4; ++level) {
    static const char* const kNames[] = {"Warning0", "Warning1", "Warning2", "Warning3"};
    static const char* const kLines[] = {"-w 0", "-w 1", "-w 2", "-w 3"};
    out.push_back({kNames[level], [level](Page& p) { p.general.OnListChosen(ids::kWarning, level); }, kLines[level]});
  }
  // Turning debug information off removes a line, so there is none to expect; the comparison of
  // the box with the file covers it.
  out.push_back({"DebugInformationOff", [](Page& p) { p.general.OnBoxClicked(ids::kDebugInfo, kAsmBoxOff); }, ""});
  out.push_back({"MacroWithAValue",
                 [](Page& p) {
                   p.macros.OnEditChanged(ids::kName, "COUNT");
                   p.macros.OnEditChanged(ids::kValue, "4");
                   p.macros.OnSet();
                 },
                 "-D COUNT=4"});
  out.push_back({"MacroUndefined",
                 [](Page& p) {
                   p.macros.OnEditChanged(ids::kName, "NOT_THIS");
                   p.macros.OnSet();
                   // The new macro is the only entry, hence index 0. The press unchecks it, which
                   // turns -D into -U.
                   p.macros.OnListPress(0, true);
                 },
                 "-U NOT_THIS"});
  out.push_back({"IncludeFolderWithABlank",
                 [](Page& p) {
                   // The scratch folder's path varies, so no line is given. That the source can
                   // read words.h proves the quoted path reached the assembler intact.
                   p.includes.paths.OnEntryChanged("%(PRJPATH)/my inc");
                   p.includes.paths.OnAdd();
                 },
                 "", true});
  out.push_back({"ListingSwitches",
                 [](Page& p) {
                   // The list file box comes first, as the other listing controls are enabled only
                   // while it is checked.
                   p.list_output.OnBoxClicked(ids::kListFile, kAsmBoxOn);
                   p.list_output.OnBoxClicked(ids::kCrossRefList, kAsmBoxOn);
                   p.list_output.OnListChosen(ids::kMacroList, 0);
                   p.list_output.OnEditChanged(ids::kColumns, "132");
                   // Typing alone applies nothing; leaving the field sends the width to the
                   // dialog.
                   p.list_output.OnEditKillFocus(ids::kColumns, false);
                 },
                 "-lcros ON"});
  out.push_back({"LinesPerPage0",
                 [](Page& p) {
                   p.list_output.OnBoxClicked(ids::kListFile, kAsmBoxOn);
                   p.list_output.OnBoxClicked(ids::kNoPageBreak, kAsmBoxOn);
                 },
                 "-pl 0"});
  out.push_back({"OptionString",
                 [](Page& p) {
                   p.general.OnEditChanged(ids::kOther, "-D FROM_STRING");
                   // As with the columns, the string is applied when the field is left, before OK
                   // is pressed.
                   p.general.OnEditKillFocus(ids::kOther, false);
                 },
                 "-D FROM_STRING"});
  return out;
}

// Makes one test per setting, named after it instead of numbered.
INSTANTIATE_TEST_SUITE_P(PageSettings, AsmRealTools, ::testing::ValuesIn(settings()),
                         [](const ::testing::TestParamInfo<Setting>& i) { return std::string(i.param.name); });

}  // namespace
