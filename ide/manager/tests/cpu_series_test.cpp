/*
 * Checks what the processor series answers to the manager: numbered queries, chip and file names,
 * default options, the option objects it creates, its dialogs, and where its tools are found. Most
 * tests run a table of inputs through one call and compare the results, including values just out
 * of range. The fixture's host records message boxes and answers modal requests, and its folder
 * holds the files and settings a test writes. Settings, registry values and window callbacks
 * outlive a single call, so the order of setting up, asking and putting back matters.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "ide/manager/options/asm_option.h"
#include "ide/manager/options/cpl_option.h"
#include "ide/manager/options/series_options.h"
#include "ide/manager/profile/profile.h"
#include "ide/manager/profile/settings_io.h"
#include "ide/manager/profile/settings_tables.h"
#include "ide/manager/series/cpu_series_info.h"
#include "ide/manager/series/tool_paths.h"
#include "ide/manager/tests/manager_fixture.h"
#include "platform/registry_store.h"

namespace {

using CpuSeries = ManagerTest;

// The value is both input and output: question 6 reads an index from it and replaces it with a
// string number, so 4 yields the name of that core and 9 yields 0.
TEST_F(CpuSeries, Questions) {
  struct Case {
    int question;
    int32_t in;
    int32_t answer;
  } cases[] = {
      {1, 0, 32}, {2, 0, 11}, {3, 0, 24}, {4, 0, 0x17F}, {5, 0, 6},
      {6, 4, static_cast<int32_t>(kManStrCore16LX)}, {6, 9, 0}, {7, 0, 0xFFFFFF}, {8, 0, 42},
  };
  for (const Case& c : cases) {
    int32_t value = c.in;
    EXPECT_EQ(ManCpuSeriesQuery(c.question, value), 1);
    EXPECT_EQ(value, c.answer) << "question " << c.question;
  }
  // An unknown question reports 0 and must leave the caller's value alone, which a start value of
  // 77 makes visible.
  int32_t untouched = 77;
  EXPECT_EQ(ManCpuSeriesQuery(9, untouched), 0);
  EXPECT_EQ(untouched, 77);
}

// The whole name must match, in its exact case: RQN16lx and RQN16LXX give -1 and don't fall back
// to RQN16 or RQN16LX.
TEST_F(CpuSeries, ChipCores) {
  struct Case {
    const char* family;
    int core;
  } cases[] = {
      {"RQN16", 0}, {"RQN16F", 1}, {"RQN16H", 2}, {"RQN16L", 3}, {"RQN16LX", 4}, {"RQN16FX", 5},
      {"XYZ16LX", -1}, {"RQN16lx", -1}, {"RQN", -1}, {"", -1}, {"RQN16LXX", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(ManGetChipCoreIndex(c.family), c.core) << c.family;
}

TEST_F(CpuSeries, SeriesAnswers) {
  CCpuSeriesInfo s;
  struct Ext {
    const char* extension;
    int kind;
  } extensions[] = {{".ASM", 2}, {".asm", 2}, {".cpp", 6}, {".C", 1}, {".i", 1}, {".obj", 3},
                    {".rel", 4}, {".LIB", 5}, {".h", 16}, {"", 6},    {".hpp", 6}};
  // Case doesn't matter, as .ASM and .asm show. Kind 6 is the answer for an empty extension and
  // for ones not recognized, .cpp among them.
  for (const Ext& e : extensions) EXPECT_EQ(s.GetMemberKindOfExtension(e.extension), e.kind) << e.extension;

  EXPECT_EQ(s.GetDefaultToolOptions(0), "-O 0 -model SMALL -w 1 -g -Xdof");
  EXPECT_EQ(s.GetDefaultToolOptions(5), "");
  EXPECT_EQ(s.GetDefaultToolOptions(6), "");
  EXPECT_EQ(s.GetDefaultToolOptions(-1), "");
  s.SetDefaultToolOptions(1, "-g");
  // An index outside the table is dropped without an error, and reading it back gives an empty
  // text.
  s.SetDefaultToolOptions(6, "-ignored");
  EXPECT_EQ(s.GetDefaultToolOptions(1), "-g");
  EXPECT_EQ(s.GetDefaultToolOptions(6), "");
  // The second options are a separate set: storing them for tool 2 leaves tool 0's empty.
  s.SetSecondToolOptions(2, "-m");
  EXPECT_EQ(s.GetSecondToolOptions(2), "-m");
  EXPECT_EQ(s.GetSecondToolOptions(0), "");

  const char* programs[] = {"qcc513s", "qasm513s", "qlnk513s", "qlib513s", ""};
  for (int kind = 0; kind < 5; ++kind) EXPECT_EQ(s.GetToolProgramName(kind), programs[kind]);

  std::vector<std::string> families;
  // The list has no count; a null name ends it, so the loop also proves that the index after the
  // last name is answered with null.
  for (int i = 0; s.GetFamilyName(i) != nullptr; ++i) families.emplace_back(s.GetFamilyName(i));
  EXPECT_EQ(families, (std::vector<std::string>{"RQN16FX", "RQN16LX", "RQN16L", "RQN16F", "RQN16H", "RQN16"}));

  EXPECT_EQ(s.GetArgPassingCount(), 2);
  EXPECT_EQ(s.GetArgPassingNameId(0), 8700u);
  EXPECT_EQ(s.GetArgPassingNameId(1), 8701u);
  EXPECT_EQ(s.GetArgPassingNameId(2), 0u);
  EXPECT_EQ(s.GetMonitorCombinationVersion(), 0x10100u);
  EXPECT_EQ(s.IsNotFxFamily("RQN16FX"), 0);
  EXPECT_EQ(s.IsNotFxFamily("RQN16LX"), 1);
  EXPECT_EQ(s.AcceptsProjectFormat(2), 1);
  EXPECT_EQ(s.AcceptsProjectFormat(3), 0);
  EXPECT_STREQ(s.GetDefaultChipSetup(), "16,16,16,16,0,1,0x0:0x0,,0,0xFF");

  EXPECT_EQ(s.ShowOptionsNotConverted(), 0);
  ASSERT_EQ(host.box_codes(), std::vector<std::string>{"I0207W"});
}

// A project whose stored family and reloaded family can differ: family is the answer now, fresh
// what a refresh puts in its place, and refreshed counts the reloads.
struct FakeProject : ManSeriesProject {
  std::string GetCpuInfoItem(int n) override { return n == 1 ? family : ""; }
  void RefreshCpuInfoItems() override {
    ++refreshed;
    family = fresh;
  }
  std::string family, fresh;
  int refreshed = 0;
};

TEST_F(CpuSeries, FxProjectIsAskedOfTheFreshItems) {
  CCpuSeriesInfo s;
  FakeProject p;
  p.family = "RQN16LX";
  p.fresh = "RQN16FX";
  // A second argument of 1 uses the items as they are, LX here; 0 reloads them first and so sees
  // FX.
  EXPECT_EQ(s.IsFxProject(&p, 1), 0) << "without a reload the old items answer";
  EXPECT_EQ(p.refreshed, 0);
  EXPECT_EQ(s.IsFxProject(&p, 0), 1);
  EXPECT_EQ(p.refreshed, 1);
}

TEST_F(CpuSeries, FactoryMakesTheSeriesObjects) {
  // Installed first, so that the factory calls below have the series' option objects to make.
  ManInstallSeriesToolOptions();
  CCpuSeriesInfo s;
  std::unique_ptr<CToolOption> cpl(s.CreateToolOption(0));
  std::unique_ptr<CToolOption> as(s.CreateToolOption(1));
  ASSERT_TRUE(cpl && as);
  EXPECT_EQ(cpl->GetToolKind(), 0);
  EXPECT_EQ(as->GetToolKind(), 1);
  // The series' compiler offers the stack information and not the
  // address modes; its assembler the list page's list file, not the
  // general page's.
  const auto* c = static_cast<const CToolOptionCpl*>(cpl.get());
  EXPECT_EQ(c->GetSupported(kCplSupStackInfo), 1);
  EXPECT_EQ(c->GetSupported(kCplSupAddress), 0);
  int supported = 0;
  // Each flag is 0 or 1, so the sum counts the supported items; one gained or lost is noticed even
  // if no check names it.
  for (int i = 0; i < kCplSupportCount; ++i) supported += c->GetSupported(static_cast<ManCplSupport>(i));
  EXPECT_EQ(supported, 32);
  const auto* a = static_cast<const CToolOptionAsm*>(as.get());
  EXPECT_EQ(a->GetOffered(kAsmOfferListFile), 1);
  EXPECT_EQ(a->GetOffered(kAsmOfferListFileGeneral), 0);
  EXPECT_EQ(s.CreateToolOption(6), nullptr);
  EXPECT_EQ(s.CreateToolOption(-1), nullptr);

  std::unique_ptr<CToolOption> made;
  EXPECT_EQ(ManCreateToolOption(1, made), 0);
  EXPECT_TRUE(made);
  // made still holds the assembler object from the call before; an unknown kind must clear it,
  // return -1 and show one message.
  EXPECT_EQ(ManCreateToolOption(7, made), -1);
  EXPECT_FALSE(made);
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4002W"});
  EXPECT_EQ(ManGetToolSwitchName(1, 34), "V");
  EXPECT_EQ(ManGetToolSwitchName(0, 48), "cpu");
  EXPECT_EQ(ManGetToolSwitchName(0, 78), "");
}

TEST_F(CpuSeries, DialogsWithoutWindowsAnswerAsCancelled) {
  CCpuSeriesInfo s;
  // No window callbacks are installed, so the sheets answer as cancelled, the other calls give 0
  // or null, and the host is never asked.
  EXPECT_EQ(s.RunToolOptionSheet(), kManAnswerCancel);
  EXPECT_EQ(s.RunChipSetupSheet(nullptr), kManAnswerCancel);
  EXPECT_EQ(s.RunWorkspaceSettings(), 0);
  EXPECT_EQ(s.OpenSourceFiles(nullptr), 0);
  EXPECT_EQ(s.CreateToolOptionSheet(), nullptr);
  EXPECT_EQ(host.unanswered, 0) << "nothing was shown";

  // With the window layer's sheet, the host shows it (here: answers it).
  int shown = 0;
  ManSeriesWindows windows;
  // The callback counts its call and returns OK. It runs only when the host's answer below calls
  // show, so a count of 1 proves the request went through the host.
  windows.tool_option_sheet = [&] { return ++shown, kManAnswerOk; };
  ManSetSeriesWindows(windows);
  host.answer_modal([](const ManModalRequest& r) {
    EXPECT_EQ(r.template_id, static_cast<int>(kManStrToolOptionCaption));
    return r.show();
  });
  EXPECT_EQ(s.RunToolOptionSheet(), kManAnswerOk);
  EXPECT_EQ(shown, 1);
  // The callback refers to the local counter, so it has to be taken out before the test ends.
  ManSetSeriesWindows({});
}

// The flag the linker's options read: the manager setting decides, else
// the installed assembler's version.
TEST_F(CpuSeries, ExtendedOptionFlag) {
  // Without a setting V30L07R02 gives 1 and V30L07R01 gives 0. A setting outweighs the version
  // both ways: 5 turns R01's 0 into 1, and 0 turns R02's 1 into 0.
  struct Case {
    const char* version;  // null: none installed
    int setting;          // -1: not set
    int32_t flag;
  } cases[] = {
      {"V30L07R02", -1, 1}, {"V30L07R01", -1, 0}, {"V2FL00R00", -1, 1}, {"V30L00R00", -1, 0},
      {nullptr, -1, 0},     {"V30L07R01", 5, 1},  {"V30L07R02", 0, 0},  {"V31L00", -1, 1},
  };
  for (const Case& c : cases) {
    // Each row starts with no profile open and no stored settings; otherwise the setting 0 of one
    // row would decide the next, which expects the version to.
    ManAppProfileClose();
    std::filesystem::remove_all(dir + "config");
    {
      plat::RegistryStore store("Software\\" + host.registry_key());
      if (c.version) store.set_string("qasm513\\INSTALL", "VERSION", c.version);
      ASSERT_TRUE(store.flush());
    }
    if (c.setting >= 0) ManWriteOption(kManOptXSetRoRaOption, c.setting);
    CCpuSeriesInfo s;
    // A start value that is neither 0 nor 1 shows that the call really writes the flag.
    int32_t flag = -7;
    s.SetExtendedOptionFlag(flag);
    EXPECT_EQ(flag, c.flag) << (c.version ? c.version : "none") << " setting " << c.setting;
    EXPECT_EQ(s.GetExtendedOptionWord(), c.flag);
  }
}

TEST_F(CpuSeries, DefaultEnvironmentGoesIntoTheSettings) {
  CCpuSeriesInfo s;
  EXPECT_EQ(s.WriteDefaultEnvironment(), 1);
  // The entries are read by index below, so a wrong count ends the test here.
  ASSERT_EQ(ManEnvVarGetCount(), 8);
  std::string name, value, kind, description, stored;
  ManEnvVarReadEntry(0, name, value, kind, description, &stored);
  EXPECT_EQ(name, "PATH");
  // The stored text keeps its ${...} references unexpanded.
  EXPECT_EQ(stored, "${LUMTRA}/bin:${PATH}");
  ManEnvVarReadEntry(2, name, value, kind, description, &stored);
  EXPECT_EQ(name, "INC513");
  EXPECT_EQ(stored, "${LUMTRA}/lib/513/include");
  EXPECT_EQ(kind, "%(MULTIDIR)");
  ManEnvVarReadEntry(4, name, value, kind, description, &stored);
  EXPECT_EQ(kind, "%(KEYWORD),ASCII,SJIS");
}

// The program of a tool kind is found along the manager's PATH, never the
// process's.
TEST_F(CpuSeries, ToolsAreFoundAlongTheManagersPath) {
  const std::string bin = mkdir("tools/bin");
  write("tools/bin/qasm513s", "#!/bin/sh\n");
  write("tools/bin/omf2ihex", "#!/bin/sh\n");
  ManCreateSettings();
  std::string program;
  ManFindToolInPath(1, program);
  EXPECT_EQ(program, "qasm513s") << "the manager's PATH does not hold the folder yet";
  // The first folder is never created, so the search must go on to the second one to find the
  // program.
  ManGetSettings()->SetEnvVar({"PATH", dir + "nowhere:" + bin});
  ManFindToolInPath(1, program);
  EXPECT_EQ(program, bin + "/qasm513s");
  ManFindToolInPath(0, program);
  EXPECT_EQ(program, "qcc513s") << "not found: the bare name";
  // For kind 4 the third argument picks the program, 1 being omf2ihex. An index out of range gives
  // an empty name, not a bare one as for a program that wasn't found.
  ManFindToolInPath(4, program, 1);
  EXPECT_EQ(program, bin + "/omf2ihex");
  ManFindToolInPath(4, program, -1);
  EXPECT_EQ(program, "");
  ManFindToolInPath(4, program, 8);
  EXPECT_EQ(program, "");
  ManFindToolInPath(9, program);
  EXPECT_EQ(program, "");
}

TEST_F(CpuSeries, DefaultCpuInformationFile) {
  plat::set_child_variable("LUMTRA", "/opt/m513");
  // The folder is built from LUMTRA and ends with a slash, so the file name can be appended
  // directly.
  EXPECT_EQ(ManGetToolInstallDir(), "/opt/m513/lib/513/");
  EXPECT_EQ(ManGetDefaultCpuInfoFile(), "/opt/m513/lib/513/513.csv");
}

}  // namespace
