// The linker page against the built tools: the example C project's linker
// settings made through the page's models as a user makes them (two ROM
// areas and a RAM area from the chip, the example's sections placed in an
// area and at an address, register banks, two symbols, a library folder
// holding the example's library, the map and one absolute list), applied
// and committed; the build engine writes the option file and the linker
// links the example with it, its map placing the sections where the page
// named and listing the symbols.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ide/manager/build/engine.h"
#include "ide/manager/model/project/project_ops.h"
#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/options/asm_option.h"
#include "ide/manager/project_settings/pages/common/option_text_display.h"
#include "ide/manager/project_settings/pages/lnk/lnk_page.h"
#include "ide/manager/project_settings/pages/tests/page_fixture.h"
#include "ide/manager/project_settings/working_copies/tests/prjset_fixture.h"
#include "ide/manager/store/project_file.h"
#include "ide/manager/util/command_text.h"
#include "ide/manager/util/host.h"

namespace {

namespace fs = std::filesystem;
namespace ids = man_lnk_ids;

// Runs the tools the build engine asks for; what they print is kept.
struct ToolHost : RecordingHost {
  int exec_command(const std::string& command, int) override {
    commands.push_back(command);
    const std::string out = log + "." + std::to_string(commands.size());
    const int status = ManDefaultExecRedirectFile(command, out);
    said += read_all(out);
    return status;
  }
  static std::string read_all(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  std::string log, said;
  std::vector<std::string> commands;
};

// The settings dialog as the page sees it: the working copies take the
// page's record, and the Options box's macros are expanded for them.
class WorkOwner : public CManToolPageOwner {
 public:
  WorkOwner(ManPrjSetWork& work, CManWorkspace*& w) : work_(work), w_(w) {}
  void ApplyPageChanges(int page_code) override {
    ++applied;
    work_.ApplyPageChanges(page_code);
  }
  void EnableApply(bool) override {}
  void EnableOk(bool) override {}
  void ClearPendingChanges() override {}
  std::string ExpandOptionText(const std::string& text) override {
    std::string out;
    ::ExpandOptionText(w_, work_, text, out);
    return out;
  }
  int applied = 0;

 private:
  ManPrjSetWork& work_;
  CManWorkspace*& w_;
};

// The option files and the map end their lines with CR LF.
bool has_line(const std::string& text, const std::string& line) {
  return ("\n" + text).find("\n" + line + "\r\n") != std::string::npos;
}
// The line that begins with head, without its line end ("" for none).
std::string line_with(const std::string& text, const std::string& head) {
  const size_t at = ("\n" + text).find("\n" + head);
  if (at == std::string::npos) return {};
  return text.substr(at, text.find_first_of("\r\n", at) - at);
}

class LnkRealTools : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    const std::string root = fs::path(M513_BIN_DIR).parent_path().string();
    ManCreateSettings();
    ManInstallProjectFileReader();
    for (const auto& [name, value] : {std::pair{"PATH", std::string(M513_BIN_DIR)}, std::pair{"LUMTRA", root}})
      ManGetSettings()->SetEnvVar({name, value});
    tools.log = dir + "tool";
    w = open_workspace();
    project = w->CreateProject(new_project("app.prj"));
    ASSERT_NE(project, nullptr);
    w->SetActiveProject(project);
    config = project->GetCurrentConfig();
    // The C example's sources, its start-up object first.
    const std::string folder = mkdir("app") + "/";
    std::vector<std::string> members{std::string(M513_LIB_DIR) + "/crt0_513.obj"};
    for (const char* name : {"main.c", "filter.c", "filter.h", "stack.asm"}) {
      fs::copy_file(fs::path(M513_SOURCE_DIR) / "examples" / "c" / name, folder + name);
      members.push_back(folder + name);
    }
    // A module of the project asks for the two symbols the page defines
    // and for the library's routine.
    write("app/limits.asm",
          "        .PROGRAM limits\n"
          "        .IMPORT  LIMIT, SCALE, sum_words\n"
          "        .SECTION CONST, CONST, ALIGN=2\n"
          "        .DATA.W  LIMIT, SCALE\n"
          "        .DATA.L  sum_words\n"
          "        .END\n");
    members.push_back(folder + "limits.asm");
    for (const std::string& path : members) ASSERT_NE(ManAddMember(*project, path, 0, nullptr), nullptr) << path;
    // The assembler writes its listings, which the absolute list reads.
    std::unique_ptr<CToolOption> asm_options = config->GetToolOption(kManToolAssembler, nullptr, 1);
    ASSERT_TRUE(asm_options);
    auto* a = dynamic_cast<CToolOptionAsm*>(asm_options.get());
    ASSERT_NE(a, nullptr);
    a->SetListFile(1);
    a->SetListFileGeneral(1);
    config->StoreToolOption(asm_options.get(), nullptr, kManToolAssembler);
    // The example's library, made by the librarian in a folder of its own.
    libs = mkdir("libs");
    const std::string env = "LUMTRA='" + root + "' ";
    const std::string bin = std::string(M513_BIN_DIR) + "/";
    fs::copy_file(fs::path(M513_SOURCE_DIR) / "examples" / "sum.asm", libs + "/sum.asm");
    ASSERT_EQ(std::system(("cd '" + libs + "' && " + env + bin + "qasm513s -g -cpu KQ51242 sum.asm >asm.log 2>&1 && " +
                           env + bin + "qlib513s -g -cpu KQ51242 -a sum.obj example.lib >lib.log 2>&1")
                              .c_str()),
              0)
        << read(libs + "/asm.log") << read(libs + "/lib.log");
  }
  void TearDown() override {
    work.Release();
    ModelTest::TearDown();
  }

  // The option file the build engine wrote for the linker.
  std::string linker_options() const { return read(config->GetOptionFolder(1) + "app.opl"); }

  std::string libs;
  CManWorkspace* w = nullptr;
  CManProject* project = nullptr;
  CManConfig* config = nullptr;
  ToolHost tools;
  PrjSetTestHost work_host;
  ManPrjSetWork work{&work_host};
};

// The area dialog as a user fills it, closed with OK.
int fill_area(const ManModalRequest& r, const std::string& name, const char* kind, const std::string& start,
              const std::string& end) {
  auto* d = static_cast<CManGuiLnkArea*>(r.data);
  d->name_text = name;
  d->kind.sel = d->kind.find_exact(kind);
  d->start_text = start;
  d->end_text = end;
  return d->OnOK() ? kManAnswerOk : kManAnswerCancel;
}

std::string hex_of(uint32_t v) {
  std::ostringstream s;
  s << std::hex << std::uppercase << v;
  return s.str();
}

TEST_F(LnkRealTools, ThePageSettingsLinkTheExample) {
  ASSERT_EQ(work.Build(w), 1);
  work.Select({{kPrjSetClassProject, project, nullptr}}, kPrjSetClassProject,
              {ManPrjSetConfigKey(config->GetName())});
  CLnkOptionWork& record = work.Records().lnk;
  ASSERT_TRUE(record.filled);

  CManGuiTolOptLnkSeries page;
  PagesSheet sheet{{&page}};
  WorkOwner owner(work, w);
  page.SetRecord(&record);
  sheet.SetOwner(&owner);
  sheet.Open();
  page.Refresh(kManLevelOneProject);

  // Placement: the chip's areas, the internal ROM then split in two.
  page.ShowCategoryByCaption(CManGuiTolOptLnkSeries::CategoryText(1));
  tools.answer(kManAnswerYes);
  page.place.OnReset();
  ASSERT_GE(record.areas.size(), 2u);
  ASSERT_EQ(record.areas[0].kind, 0);
  const LnkSummaryArea rom = record.areas.back();
  ASSERT_EQ(rom.kind, 1);
  const uint32_t rom_start = static_cast<uint32_t>(std::stoul(rom.start, nullptr, 16));
  const uint32_t rom_end = static_cast<uint32_t>(std::stoul(rom.end, nullptr, 16));
  const uint32_t split = rom_start + (rom_end - rom_start + 1) / 2;
  tools.answer_modal([&](const ManModalRequest& r) { return fill_area(r, rom.name, "ROM", hex_of(rom_start), hex_of(split - 1)); });
  tools.answer(kManAnswerYes);  // the area of that name replaced
  page.place.OnAdd();
  tools.answer_modal([&](const ManModalRequest& r) { return fill_area(r, "UPROM", "ROM", hex_of(split), hex_of(rom_end)); });
  page.place.OnAdd();
  const size_t rom_row = record.areas.size() - 2;
  ASSERT_EQ(record.areas[rom_row].name, rom.name);
  ASSERT_EQ(record.areas.back().name, "UPROM");

  // Sections: the example's code and constants in the lower ROM area, its
  // data at 0x1A0 of the RAM (behind register banks 0 and 1).
  tools.answer_modal([&](const ManModalRequest& r) {
    auto* d = static_cast<CManGuiLnkSection*>(r.data);
    d->OnAreaChosen(static_cast<int>(rom_row));
    for (const char* name : {"CODE", "DCONST", "CONST_*", "DIRCONST", "CONST", "DTRANS", "DCLEAR"}) {
      d->OnNameChanged(name);
      if (d->OnSet() != 1) return kManAnswerCancel;
    }
    d->OnAreaChosen(static_cast<int>(d->entries.size()) - 1);
    bool first = true;
    for (const char* name : {"DIRDATA", "DIRINIT", "INIT", "DATA", "CINIT", "STACK"}) {
      d->OnNameChanged(name);
      d->OnAddressChanged(first ? "0x1A0" : "");
      first = false;
      if (d->OnSet() != 1) return kManAnswerCancel;
    }
    return d->OnOK() ? kManAnswerOk : kManAnswerCancel;
  });
  page.place.OnSections();
  ASSERT_EQ(record.areas[rom_row].sections.size(), 7u);

  // General: the entry point.
  page.gen.OnEditChanged(ids::kEntry, "__start");
  page.gen.OnEditKillFocus(ids::kEntry);
  // Register banks 0 and 1 (a new project has bank 0 already).
  for (int n : {0, 1}) {
    page.bank.banks.OnLButtonDown(n, false);
    if (page.bank.banks.GetCheck(n) != 1) page.bank.banks.OnLButtonDown(n, true);
  }
  // Two symbols.
  for (const auto& [n, v] : {std::pair{"LIMIT", "0x10"}, std::pair{"SCALE", "3"}}) {
    page.sym.OnEditChanged(ids::kSymName, n);
    page.sym.OnEditChanged(ids::kSymValue, v);
    ASSERT_EQ(page.sym.AddOrSetEntry(), 1);
  }
  // The library folder, and the library named by the option string.
  page.lib.paths.OnEntryChanged(libs);
  ASSERT_EQ(page.lib.AddOrSetEntry(), 1);
  page.gen.OnEditChanged(ids::kOther, "-l example.lib");
  page.gen.OnEditKillFocus(ids::kOther);
  // The map, and the stack module's absolute list.
  page.list.OnBoxClicked(ids::kMapList, kLnkBoxOn);
  page.abs.OnCreateClicked(kLnkBoxOn);
  const auto stack = std::find(page.abs.names.begin(), page.abs.names.end(), "stack");
  ASSERT_NE(stack, page.abs.names.end());
  page.abs.abs_files.OnLButtonDown(static_cast<int>(stack - page.abs.names.begin()), true);

  // The reset's question and the replacement's, nothing refused.
  EXPECT_EQ(tools.box_codes(), (std::vector<std::string>{"I0100W", "E4636W"}));
  const std::string shown = page.options_text;
  EXPECT_TRUE(has_line(shown, "-df LIMIT=0x10")) << shown;
  EXPECT_TRUE(has_line(shown, "-rg 0,1")) << shown;
  EXPECT_TRUE(has_line(shown, "-L \"" + libs + "\"")) << shown;

  ASSERT_EQ(work.Commit(), kPrjSetCommitDone);
  work.Release();

  const std::string opl = linker_options();
  for (const std::string& line : {std::string("-e __start"), std::string("-rg 0,1"), std::string("-df LIMIT=0x10"),
                                  std::string("-df SCALE=3"), std::string("-L \"") + libs + "\"",
                                  std::string("-l example.lib"), std::string("-alsf \"stack.lst\"")})
    EXPECT_TRUE(has_line(opl, line)) << line << "\n" << opl;
  EXPECT_TRUE(has_line(opl, "-ro UPROM=0x" + hex_of(split) + "/0x" + hex_of(rom_end))) << opl;

  ASSERT_EQ(ManBuild(), 0) << tools.said;
  const std::string& said = tools.said;
  // No message of the linker about an option.
  EXPECT_EQ(said.find("L: "), std::string::npos) << said;
  const std::vector<std::string> map_line = ManSplitCommandText(line_with(opl, "-m "));
  ASSERT_EQ(map_line.size(), 2u) << opl;
  const std::string map_file = map_line[1];
  const std::string map = read(map_file);
  ASSERT_FALSE(map.empty()) << map_file;
  // CODE in the lower ROM area, the data at 0x1A0, both symbols listed.
  uint32_t code = 0, data = 0;
  std::istringstream rows(map);
  for (std::string row; std::getline(rows, row);) {
    const auto address = [&] { return static_cast<uint32_t>(std::stoul(row.substr(0, 8), nullptr, 16)); };
    if (row.size() >= 8 && row.find("REL  CODE") != std::string::npos && row.find(" CODE ") != std::string::npos)
      code = address();
    if (row.size() >= 8 && data == 0 && row.find(" DIRDATA ") != std::string::npos) data = address();
  }
  EXPECT_GE(code, rom_start) << map;
  EXPECT_LT(code, split) << map;
  EXPECT_EQ(data, 0x1A0u) << map;
  EXPECT_NE(map.find("LIMIT"), std::string::npos) << map;
  EXPECT_NE(map.find("SCALE"), std::string::npos) << map;
  // The one absolute list asked for, and no other.
  const fs::path lists = fs::path(map_file).parent_path();
  EXPECT_TRUE(fs::is_regular_file(lists / "stack.ALS"));
  EXPECT_FALSE(fs::exists(lists / "limits.ALS"));
}

}  // namespace
