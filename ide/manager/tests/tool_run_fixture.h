// A project folder holding copies of the example sources, the manager's
// PATH set to the build's tools, and a build step as the build engine runs
// it: the option file written whole, the command text and line made by the
// option object, the macros expanded, the line split and run.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "ide/manager/options/tool_option.h"
#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/profile/macros.h"
#include "ide/manager/series/cpu_series_info.h"
#include "ide/manager/series/tool_paths.h"
#include "ide/manager/tests/fixture_model.h"
#include "ide/manager/tests/manager_fixture.h"
#include "ide/manager/util/command_text.h"
#include "tests/tool_run.h"

class ToolRunTest : public ManagerTest {
 protected:
  static constexpr const char* kChip = "KQ51242";

  void SetUp() override {
    namespace fs = std::filesystem;
    ManagerTest::SetUp();
    proj = mkdir("proj");
    const fs::path examples = fs::path(M513_SOURCE_DIR) / "examples";
    for (const char* name : {"sum.asm", "main.asm", "vectors.asm"}) fs::copy_file(examples / name, proj + "/" + name);
    for (const char* name : {"main.c", "filter.c", "filter.h"}) fs::copy_file(examples / "c" / name, proj + "/" + name);
    // The library routine of the example with its count from a header in
    // a folder whose name holds a blank.
    write("proj/my inc/words.h", "#define COUNT 4\n");
    write("proj/sum_inc.asm", "#include \"words.h\"\n" + read(proj + "/sum.asm"));
    for (const char* folder : {"obj", "lst", "opt"}) mkdir(std::string("proj/") + folder);

    ManCreateSettings();
    ManGetSettings()->SetEnvVar({"PATH", M513_BIN_DIR});
    ManGetSettings()->SetEnvVar({"LUMTRA", fs::path(M513_BIN_DIR).parent_path().string()});
    config.texts = {{ManModelText::kProjectFolder, proj + "/"},
                    {ManModelText::kProjectFile, proj + "/example.prj"},
                    {ManModelText::kObjectFolder, proj + "/obj"},
                    {ManModelText::kListFolder, proj + "/lst"},
                    {ManModelText::kOptionFolder, proj + "/opt"},
                    {ManModelText::kChipName, kChip}};
    model.active = FixtureModel::handle(config);
  }

  // The macros as the build expands them: the folders by the macro
  // language, the configuration's and the member's own by the build (the
  // member lists one line an element).
  std::string expand(const std::string& text, const std::string& outname) {
    std::string out;
    ManExpandMacros(text, out, "", nullptr, model.active, nullptr);
    std::map<std::string, std::string> own = members;
    own["%(OUTNAME)"] = outname;
    own["%(MCU)"] = kChip;
    for (const auto& [macro, value] : own)
      for (size_t at = 0; (at = out.find(macro, at)) != std::string::npos; at += value.size())
        out.replace(at, macro.size(), value);
    return out;
  }

  struct Run {
    std::string line;
    int code = -1;
    std::string said;
  };

  // One build step: option file, command text and line, run.
  Run build(CToolOption& options, const std::string& source, const std::string& outname, int level) {
    namespace fs = std::filesystem;
    Run r;
    std::string pattern;
    EXPECT_EQ(options.GetFileName(pattern, kManNameBuffer, kManFileOption, level), 1);
    const std::string option_file = expand(pattern, outname);
    EXPECT_EQ(CToolOption::WriteTextFile(option_file, expand(options.RenderOptions(0, 0, 0), outname)), 1);
    std::string command, info, line;
    EXPECT_EQ(options.MakeCommandText(source, option_file, ManGetDefaultCpuInfoFile(), command, info), 1);
    EXPECT_EQ(options.MakeCommandLine(source, option_file, ManGetDefaultCpuInfoFile(), line, info, kManCommandBuffer),
              1);
    r.line = expand(line, outname);
    const std::vector<std::string> args = ManSplitCommandText(r.line);
    if (args.empty()) {
      ADD_FAILURE() << "no command";
      return r;
    }
    const fs::path program = args[0];
    EXPECT_EQ(program.parent_path(), fs::path(M513_BIN_DIR)) << "found along the manager's PATH";
    const m513_test::Result result =
        m513_test::run(proj, program.filename().string(), std::vector<std::string>(args.begin() + 1, args.end()));
    r.code = result.code;
    r.said = result.out;
    return r;
  }

  void remove_outputs() {
    for (const char* folder : {"obj", "lst", "opt"})
      for (const auto& e : std::filesystem::directory_iterator(proj + "/" + folder)) std::filesystem::remove(e.path());
  }

  std::string proj;
  FixtureConfig config;
  FixtureModel model;
  // What the build puts for the configuration's member macros
  // ("%(OBJFILES)", "%(LIBDATA)", "%(OBJDATA)"), a line an element.
  std::map<std::string, std::string> members;
};
