// The settings dialog's target-MCU change against the built tools: the
// example C project (start-up object, two C sources, a header, the stack
// in assembler) made for one chip, switched to another through the working
// copies as the MCU page switches it, committed, and built by the build
// engine. What the tools read must name the new chip, and the linker must
// place the program in the areas the chip's CPU-information row gives
// when the user let the linker's placement be reset.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>

#include "ide/manager/build/engine.h"
#include "ide/manager/model/project/project_ops.h"
#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/store/project_file.h"
#include "ide/manager/project_settings/working_copies/tests/prjset_fixture.h"
#include "ide/manager/store/debug_setup.h"
#include "ide/manager/util/command_text.h"
#include "ide/manager/util/host.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kOldChip = "KQ51242";
constexpr const char* kNewChip = "KQ51247A";

// Runs what the build engine asks, each tool's output kept in a log, and
// keeps the command lines.
class ToolHost : public RecordingHost {
 public:
  int exec_command(const std::string& command, int) override {
    commands.push_back(command);
    const int code = ManDefaultExecRedirectFile(command, log + ".part");
    std::ifstream part(log + ".part", std::ios::binary);
    said << part.rdbuf();
    return code;
  }
  std::vector<std::string> commands;
  std::string log;
  std::ostringstream said;
};

class PrjSetRealTools : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    ManCreateSettings();
    ManInstallProjectFileReader();
    ManGetSettings()->SetEnvVar({"PATH", M513_BIN_DIR});
    ManGetSettings()->SetEnvVar({"LUMTRA", fs::path(M513_BIN_DIR).parent_path().string()});
    tools.log = dir + "tools.log";
    w = open_workspace();
    const std::string folder = mkdir("app") + "/";
    for (const char* name : {"main.c", "filter.c", "filter.h", "stack.asm"})
      fs::copy_file(fs::path(M513_SOURCE_DIR) / "examples" / "c" / name, folder + name);
    project = w->CreateProject(new_project("app.prj"));
    ASSERT_NE(project, nullptr);
    w->SetActiveProject(project);
    config = project->GetCurrentConfig();
    ASSERT_EQ(config->GetChipName(), kOldChip);
    for (const std::string& path : {std::string(M513_LIB_DIR) + "/crt0_513.obj", folder + "main.c",
                                    folder + "filter.c", folder + "filter.h", folder + "stack.asm"})
      ASSERT_NE(ManAddMember(*project, path, 0, nullptr), nullptr) << path;
    // The example's placement, which the user keeps among the linker's
    // other options.
    std::unique_ptr<CToolOption> lnk = config->GetToolOption(kManToolLinker, nullptr, 1);
    ASSERT_TRUE(lnk);
    lnk->SetOtherOptions(
        "-rg 0 -sc CODE+DCONST+CONST_*+DIRCONST+CONST+DTRANS+DCLEAR=_ROM_1_,"
        "DIRDATA+DIRINIT+INIT+DATA+CINIT+STACK=0x190 -e __start");
    config->StoreToolOption(lnk.get(), nullptr, kManToolLinker);
  }

  void TearDown() override {
    work.Release();
    ModelTest::TearDown();
  }

  // The new MCU chosen on the MCU page and the page's reset question
  // answered OK; then the dialog's question about the linker's placement
  // and the debugger's memory map gets answer; committed and closed.
  void change_mcu(const std::string& mcu, int answer) {
    ASSERT_EQ(work.Build(w), 1);
    work.Select({{kPrjSetClassProject, project, nullptr}}, kPrjSetClassProject,
                {ManPrjSetConfigKey(config->GetName())});
    ASSERT_NO_FATAL_FAILURE(ChooseTargetMcuOnPage(work.Records().mcu, mcu));
    tools.answer(answer);
    work.ApplyPageChanges(kPrjSetPageMcu);
    ASSERT_EQ(tools.box_codes(), std::vector<std::string>({"I0101W"}));
    ASSERT_EQ(work.Commit(), kPrjSetCommitDone);
    work.Release();
  }

  // The internal ROM and RAM areas of a chip as its row in the
  // CPU-information file lists them ("count:start:end:attributes...").
  struct Areas {
    std::vector<std::pair<uint32_t, uint32_t>> rom, ram;
  };
  Areas chip_areas(const std::string& chip) {
    std::ifstream in(config->GetCpuInfoFile(1));
    Areas a;
    for (std::string line; std::getline(in, line);) {
      std::vector<std::string> columns;
      std::stringstream row(line);
      for (std::string c; std::getline(row, c, ',');) columns.push_back(c);
      if (columns.empty() || columns[0] != chip) continue;
      const auto list = [&](size_t column, std::vector<std::pair<uint32_t, uint32_t>>& out) {
        ASSERT_GT(columns.size(), column) << line;
        std::vector<std::string> fields;
        std::stringstream f(columns[column]);
        for (std::string p; std::getline(f, p, ':');) fields.push_back(p);
        const unsigned long count = std::stoul(fields.at(0));
        for (unsigned long i = 0; i < count; ++i)
          out.emplace_back(std::stoul(fields.at(3 * i + 1), nullptr, 16), std::stoul(fields.at(3 * i + 2), nullptr, 16));
      };
      list(39, a.rom);
      list(40, a.ram);
    }
    return a;
  }

  std::string option_file(const char* extension) {
    return read(config->GetOptionFolder(1) + ManProjectBaseName(project->GetName()) + extension);
  }

  ToolHost tools;
  PrjSetTestHost work_host;
  ManPrjSetWork work{&work_host};
  CManWorkspace* w = nullptr;
  CManProject* project = nullptr;
  CManConfig* config = nullptr;
};

// The option file a tool was run with by the build engine ("-f FILE").
std::string option_file_of(const std::string& command) {
  const std::vector<std::string> words = ManSplitCommandText(command);
  for (size_t i = 1; i + 1 < words.size(); ++i)
    if (words[i] == "-f") return words[i + 1];
  return {};
}

// A text's lines without their line ends.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(line);
  }
  return out;
}

bool has_line(const std::string& text, const std::string& line) {
  const std::vector<std::string> lines = lines_of(text);
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::string hex(uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%06X", static_cast<unsigned>(value));
  return text;
}

struct Answer {
  const char* name;
  int answer;
  // Whose internal areas the linker's option file gives afterwards.
  const char* areas_of;
  // Whether the debugger's set-up learns of the new MCU (its memory map
  // to be set anew) or stays byte for byte.
  bool setup_marked;
};

void PrintTo(const Answer& a, std::ostream* os) { *os << a.name; }

class PrjSetMcuChange : public PrjSetRealTools, public ::testing::WithParamInterface<Answer> {};

TEST_P(PrjSetMcuChange, BuildRunsTheToolsForTheNewChip) {
  const Answer& c = GetParam();
  // The linker placed in the old chip's internal areas, as the project's
  // user had set it up before.
  ASSERT_EQ(config->ApplyLinkerChipDefaults(1, nullptr), 1);
  const std::string before = option_file(".opl");
  ASSERT_NE(before.find("-ro _INROM01=" + hex(chip_areas(kOldChip).rom.at(0).first)), std::string::npos) << before;

  ASSERT_EQ(config->GetSetupFileCount(), 1);
  ManPos at = config->GetFirstSetupFilePos();
  const std::string setup = config->GetNextSetupFile(at)->GetFullPath();
  const std::string setup_before = read(setup);

  change_mcu(kNewChip, c.answer);
  EXPECT_EQ(config->GetChipName(), kNewChip);
  if (c.setup_marked) {
    int32_t flag = 0;
    EXPECT_EQ(ManSetupReadHexFrom("information", "mcuchangeflag", flag, setup.c_str()), 0) << read(setup);
    EXPECT_EQ(flag, 1);
  } else {
    EXPECT_EQ(read(setup), setup_before);
  }
  EXPECT_EQ(config->GetChipInfoList()->GetHead()->text, kNewChip);
  // Renewed when the dialog closed, before any build.
  for (const char* ext : {".opc", ".opa", ".opl", ".opb"}) {
    const std::string text = option_file(ext);
    EXPECT_TRUE(has_line(text, "-cpu " + std::string(kNewChip))) << ext << "\n" << text;
    EXPECT_EQ(text.find(kOldChip), std::string::npos) << ext << "\n" << text;
  }

  ASSERT_EQ(ManBuild(), 0) << tools.said.str();
  const std::string module = config->GetLoadModulePath(0);
  EXPECT_TRUE(fs::is_regular_file(module)) << module;
  // Every tool the build ran read an option file naming the new chip.
  std::map<std::string, int> runs;
  std::string linker_file;
  for (const std::string& command : tools.commands) {
    const std::vector<std::string> words = ManSplitCommandText(command);
    ASSERT_FALSE(words.empty());
    const std::string program = fs::path(words[0]).filename().string();
    ++runs[program];
    const std::string file = option_file_of(command);
    ASSERT_FALSE(file.empty()) << command;
    const std::string text = read(file);
    EXPECT_TRUE(has_line(text, "-cpu " + std::string(kNewChip))) << command << "\n" << text;
    EXPECT_EQ(command.find(kOldChip), std::string::npos) << command;
    if (program == "qlnk513s") linker_file = text;
  }
  EXPECT_EQ(runs, (std::map<std::string, int>{{"qasm513s", 1}, {"qcc513s", 2}, {"qlnk513s", 1}}));

  // Yes: the linker's areas are the new chip's and nothing else; No: the
  // placement the user had stays as it was, only the chip is new.
  const Areas areas = chip_areas(c.areas_of);
  ASSERT_FALSE(areas.rom.empty());
  ASSERT_FALSE(areas.ram.empty());
  std::vector<std::string> expected, got;
  const auto area_lines = [&](const char* head, const std::vector<std::pair<uint32_t, uint32_t>>& list) {
    for (size_t i = 0; i < list.size(); ++i) {
      char number[24];
      std::snprintf(number, sizeof number, "%02zu", i + 1);
      expected.push_back(head + std::string(number) + "=" + hex(list[i].first) + "/" + hex(list[i].second));
    }
  };
  area_lines("-ra _INRAM", areas.ram);
  area_lines("-ro _INROM", areas.rom);
  for (const std::string& line : lines_of(linker_file))
    if (line.rfind("-ra ", 0) == 0 || line.rfind("-ro ", 0) == 0) got.push_back(line);
  EXPECT_EQ(got, expected) << linker_file;
  if (c.answer == kManAnswerNo) {
    std::string same = before;
    same.replace(same.find(kOldChip), std::string(kOldChip).size(), kNewChip);
    EXPECT_EQ(linker_file, same);
  }
  // The program lies in the new chip's ROM: its code starts there.
  std::vector<std::string> map_words;
  for (const std::string& line : lines_of(linker_file))
    if (line.rfind("-m ", 0) == 0) map_words = ManSplitCommandText(line);
  ASSERT_EQ(map_words.size(), 2u) << linker_file;
  const std::string map = read(map_words[1]);
  const std::pair<uint32_t, uint32_t> rom = chip_areas(kNewChip).rom.at(0);
  uint32_t code = 0;
  for (const std::string& row : lines_of(map))
    if (row.find(" CODE ") != std::string::npos && row.find("REL  CODE") != std::string::npos)
      code = static_cast<uint32_t>(std::stoul(row.substr(0, 8), nullptr, 16));
  EXPECT_GE(code, rom.first) << map;
  EXPECT_LE(code, rom.second) << map;
}

INSTANTIATE_TEST_SUITE_P(ResetQuestion, PrjSetMcuChange,
                         ::testing::Values(Answer{"Yes", kManAnswerYes, kNewChip, true},
                                           Answer{"No", kManAnswerNo, kOldChip, false}),
                         [](const ::testing::TestParamInfo<Answer>& i) { return std::string(i.param.name); });

}  // namespace
