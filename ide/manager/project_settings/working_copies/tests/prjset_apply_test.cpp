// A page's changes carried into the working copies, and the tree's copy
// and paste chords: only what the user touched reaches a copy, in every
// selected item and chosen configuration.
#include <gtest/gtest.h>

#include "ide/manager/model/member/file_member.h"
#include "ide/manager/options/lnk_option.h"
#include "ide/manager/project_settings/working_copies/prjset_internal.h"
#include "ide/manager/series/tool_paths.h"
#include "ide/manager/project_settings/working_copies/tests/prjset_fixture.h"

namespace {

using Names = std::vector<std::string>;

// What a configuration entry holds beside its option objects, to see that
// an apply left it alone.
struct Fields {
  // fields() fills this struct by position, so a member added, dropped or moved here needs the
  // same change in its initializer list. Neighbours of one type could swap places without a
  // compile error.
  uint32_t group, general, mcu, options, debug;
  std::string target_name, target_folder, object_folder, list_folder, target_mcu, cpu_info_file, alias, current;
  int converter, call_interface, bus_mode, bus_width, mode_pin;
  Names setups, boot;
  int boot_mode;
  // One comparison covers all the members, so an apply that writes a field it should leave alone
  // fails without a check of its own. The option objects are not in here; a change to them shows
  // only through the options mask.
  bool operator==(const Fields&) const = default;
};
Fields fields(const ManPrjSetConfigEntry& e) {
  return {e.group_flags,     e.general_flags, e.mcu_flags,     e.option_flags, e.debug_flags,
          e.target_name,     e.target_folder, e.object_folder, e.list_folder,  e.target_mcu,
          e.cpu_info_file,   e.alias_file,    e.current_setup, e.converter_output,
          e.call_interface,  e.bus_mode,      e.bus_width,     e.mode_pin,     e.setup_files,
          e.boot_rom_paths,  e.boot_rom_mode};
}

TEST_F(PrjSetTest, TwoProjectsGetOnlyTheFieldsTheUserChanged) {
  beta->SetKind(kManProjectRelocatable);
  beta_debug->SetBusMode(2);
  build();
  select({leaf(alpha), leaf(beta)}, {"Debug"});
  Fields a = fields(entry(alpha, "Debug")), b = fields(entry(beta, "Debug"));
  const Fields release = fields(entry(alpha, "Release"));
  ManPrjSetRecords& r = work.Records();
  // -2 stands for a value on which the selected projects differ: alpha is absolute and beta
  // relocatable, and their bus modes are 0 and 2. Without such differences the later checks could
  // not show that a mixed value stays out of the copies.
  ASSERT_EQ(r.gen.project_type, -2);
  ASSERT_EQ(r.mcu.bus_mode, -2);
  r.gen.SetTargetFolder(".\\OUT\\");
  work.ApplyPageChanges(kPrjSetPageGeneral);
  r.mcu.SetBusWidth(1);
  work.ApplyPageChanges(kPrjSetPageMcu);
  EXPECT_TRUE(work_host.apply_enabled);
  EXPECT_TRUE(work.ChangesPending());
  for (Fields* f : {&a, &b}) {
    f->target_folder = "OUT\\";
    f->general = kPrjSetGenTargetFolder;
    f->bus_width = 1;
    // Setting the width alone raises this flag, but the bus mode in the snapshots is not edited:
    // alpha is expected to keep 0 and beta 2, not the merged -2.
    f->mcu = kPrjSetMcuBus;
    f->group = kPrjSetGroupGeneral | kPrjSetGroupMcu;
  }
  // The mixed type, target name and bus mode stay each project's own.
  EXPECT_EQ(fields(entry(alpha, "Debug")), a);
  EXPECT_EQ(fields(entry(beta, "Debug")), b);
  EXPECT_EQ(fields(entry(alpha, "Release")), release);
  EXPECT_EQ(work.FindProject(alpha)->project_type, kManProjectAbsolute);
  EXPECT_EQ(work.FindProject(beta)->project_type, kManProjectRelocatable);
  EXPECT_EQ(r.gen.ChangeMask(), 0u);  // reset after every apply
}

// Each case touches one record, applies its page and compares all four masks, so a flag raised in
// the wrong mask fails just as a missing one does. The converter and debug pages occur twice,
// because some of their settings belong to the configuration entry and others to the option
// object.
TEST_F(PrjSetTest, EachToolPageFlagsItsOwnOptions) {
  build();
  select({leaf(alpha)}, {"Debug"});
  struct Case {
    int page;
    void (*touch)(ManPrjSetRecords&);
    uint32_t options, general, debug, group;
  };
  const Case cases[] = {
      {kPrjSetPageCompiler, [](ManPrjSetRecords& r) { r.cpl.changes.Add(0x10000, 1); }, kPrjSetOptCpl, 0, 0,
       kPrjSetGroupOptions},
      {kPrjSetPageAssembler, [](ManPrjSetRecords& r) { r.asm_.changes.Add(0x10000, 1); }, kPrjSetOptAsm, 0, 0,
       kPrjSetGroupOptions},
      {kPrjSetPageLinker, [](ManPrjSetRecords& r) { r.lnk.changes.Add(0x10000, 1); }, kPrjSetOptLnk, 0, 0,
       kPrjSetGroupOptions},
      {kPrjSetPageLibrarian, [](ManPrjSetRecords& r) { r.lib.changes.Add(0x10000, 1); }, kPrjSetOptLib, 0, 0,
       kPrjSetGroupOptions},
      {kPrjSetPageConverter, [](ManPrjSetRecords& r) { r.cnv.changes.Add(kCnvGroupOptions, 1); }, kPrjSetOptCnv, 0,
       0, kPrjSetGroupOptions},
      // Whether the converter runs is the configuration's, not the object's.
      {kPrjSetPageConverter,
       [](ManPrjSetRecords& r) {
         r.cnv.run_converter = 1;
         r.cnv.changes.Add(kCnvGroupRun, kCnvItemRun);
       },
       0, kPrjSetGenConverterOutput, 0, kPrjSetGroupGeneral},
      {kPrjSetPageDebug, [](ManPrjSetRecords& r) { r.dbg.SetAliasFile("\"a.als\""); }, 0, 0, kPrjSetDbgAlias,
       kPrjSetGroupDebug},
      {kPrjSetPageDebug, [](ManPrjSetRecords& r) { r.dbg.SetOtherParameters("-x"); }, kPrjSetOptDbg, 0, 0,
       kPrjSetGroupOptions},
  };
  for (const Case& c : cases) {
    ManPrjSetConfigEntry& e = entry(alpha, "Debug");
    // Flags from successive applies add up in an entry, so the masks are cleared before each case;
    // otherwise the linker case would still carry the compiler and assembler bits. The values
    // stay, so the converter and alias results can be read after the loop.
    e.group_flags = e.option_flags = e.general_flags = e.debug_flags = 0;
    c.touch(work.Records());
    work.ApplyPageChanges(c.page);
    EXPECT_EQ(e.option_flags, c.options) << c.page;
    EXPECT_EQ(e.general_flags, c.general) << c.page;
    EXPECT_EQ(e.debug_flags, c.debug) << c.page;
    EXPECT_EQ(e.group_flags, c.group) << c.page;
    EXPECT_EQ(entry(alpha, "Release").group_flags, 0u) << c.page;
  }
  EXPECT_EQ(entry(alpha, "Debug").converter_output, 1);
  EXPECT_EQ(entry(alpha, "Debug").alias_file, "\"a.als\"");
}

// The type is held once per project, so choosing it with only Debug selected reaches Release too.
// Both target names go from alpha.abs to alpha.lib, and each entry is flagged for its new name.
TEST_F(PrjSetTest, ProjectTypeRenamesTheTargetOfEveryConfiguration) {
  build();
  select({leaf(alpha)}, {"Debug"});
  work.Records().gen.SetProjectType(kManProjectLibrary);
  work.ApplyPageChanges(kPrjSetPageGeneral);
  EXPECT_EQ(work.FindProject(alpha)->project_type, kManProjectLibrary);
  for (const char* key : {"Debug", "Release"}) {
    EXPECT_EQ(entry(alpha, key).target_name, "alpha.lib") << key;
    EXPECT_EQ(entry(alpha, key).general_flags, kPrjSetGenTargetName) << key;
  }
  EXPECT_EQ(work.Records().lnk.project_kind, kManProjectLibrary);
}

TEST_F(PrjSetTest, CallInterfaceReachesTheWholeProjectUnlessTheChordIsHeld) {
  build();
  select({leaf(alpha)}, {"Debug"});
  work.Records().gen.SetCallInterface(1);
  work.ApplyPageChanges(kPrjSetPageGeneral);
  EXPECT_EQ(entry(alpha, "Release").call_interface, 1);
  EXPECT_EQ(work.Records().asm_.abi_type, 1);
  // The chord is held only after the first apply has brought both configurations to 1. The second
  // value, 0, then tells them apart: Debug, which is selected, takes it and Release stays at 1.
  work_host.chord_held = true;
  work.Records().gen.SetCallInterface(0);
  work.ApplyPageChanges(kPrjSetPageGeneral);
  EXPECT_EQ(entry(alpha, "Debug").call_interface, 0);
  EXPECT_EQ(entry(alpha, "Release").call_interface, 1);
}

TEST_F(PrjSetTest, ExcludingASourceTakesItOutOfTheLinkersLists) {
  build();
  auto* linker = dynamic_cast<CToolOptionLnk*>(entry(alpha, "Debug").lnk_options.get());
  ASSERT_NE(linker, nullptr);
  const std::string module = main_c->GetOutputBaseName().empty() ? "main" : main_c->GetOutputBaseName();
  // Two entries tell a removal by name from an emptied list: with the module main, main.lst goes
  // and start.lst has to stay.
  linker->SetAbsListFileList({module + ".lst", "start.lst"});
  select({leaf(alpha, main_c)}, {"Debug"});
  work.Records().gen.SetBuildInclusion(0);
  work.ApplyPageChanges(kPrjSetPageGeneral);
  EXPECT_EQ(member_entry(main_c, "Debug").included, 0);
  EXPECT_EQ(member_entry(main_c, "Debug").flags, kPrjSetMemberInclusion);
  EXPECT_EQ(member_entry(main_c, "Release").flags, 0u);
  EXPECT_EQ(linker->GetAbsListFileList(), Names({"start.lst"}));
  // The change was made on a source, but it marks the linker and librarian options of the
  // project's entry too, so an exclusion goes further than the member's own flags.
  EXPECT_EQ(entry(alpha, "Debug").option_flags, kPrjSetOptLnk | kPrjSetOptLib);
  // A compiler change on the source makes it options of its own, from
  // the project's.
  work.Records().cpl.changes.Add(0x10000, 1);
  work.ApplyPageChanges(kPrjSetPageCompiler);
  const ManPrjSetMemberEntry& m = member_entry(main_c, "Debug");
  EXPECT_EQ(m.own_options, 1);
  ASSERT_NE(m.own_copy, nullptr);
  // Until now the source used the project's compiler copy. Its options must now point elsewhere,
  // or the edit would also reach the other sources that share that copy.
  EXPECT_NE(m.options, entry(alpha, "Debug").cpl_options.get());
  EXPECT_EQ(entry(alpha, "Debug").option_flags & kPrjSetOptCpl, 0u);
  // An assembler change does not reach a C source.
  work.Records().asm_.changes.Add(0x10000, 1);
  work.ApplyPageChanges(kPrjSetPageAssembler);
  EXPECT_EQ(member_entry(main_c, "Debug").flags, kPrjSetMemberInclusion | kPrjSetMemberOptions);
}

TEST_F(PrjSetTest, TargetMcuChangeAsksBeforeResettingTheLinkerAndMemoryMap) {
  build();
  select({leaf(alpha)}, {"Debug"});
  ASSERT_TRUE(work.Records().lnk.offered[kLnkOfferRomAreas] && work.Records().lnk.offered[kLnkOfferSections]);
  struct Case {
    std::string dll;
    int answer;
    int memory_map_reset;
    uint32_t options;  // the linker copy re-initialised
  };
  // With no debugger type the question covers the memory map as well, so Yes resets both and No
  // resets neither. With ICE the memory map is left out of the question, and Yes renews only the
  // linker copy.
  const Case cases[] = {{"", kManAnswerYes, 1, kPrjSetOptLnk},
                        {"", kManAnswerNo, 0, 0},
                        {"ICE", kManAnswerYes, 0, kPrjSetOptLnk}};
  for (const Case& c : cases) {
    host.clear();
    work_host.dll_type = c.dll;
    host.answer(c.answer);
    ManPrjSetConfigEntry& e = entry(alpha, "Debug");
    e.memory_map_reset = 0;
    e.option_flags = 0;
    // From the second case on the entry already holds this chip, and the same choice still asks
    // again: setting the field counts as a change even when the value is the same.
    work.Records().mcu.SetTargetMcu("KQ51247A");
    work.ApplyPageChanges(kPrjSetPageMcu);
    ASSERT_EQ(host.box_codes(), Names({"I0101W"})) << c.dll;
    const std::string text = host.box_texts().front();
    EXPECT_NE(text.find(std::string(ManPrjSetReportLinkerHead()) + ManPrjSetReportLinkerAreas()), std::string::npos);
    EXPECT_EQ(text.find(ManPrjSetReportMemoryMap()) != std::string::npos, c.dll.empty()) << c.dll;
    EXPECT_EQ(e.target_mcu, "KQ51247A");  // written also after No
    EXPECT_EQ(e.memory_map_reset, c.memory_map_reset) << c.dll << c.answer;
    EXPECT_EQ(e.option_flags, c.options) << c.dll << c.answer;
  }
  EXPECT_EQ(work.Records().cpl.chip, "KQ51247A");
}

class PrjSetChordTest : public PrjSetTest {
 protected:
  // Release gets another chip and bus mode than Debug before build() copies the model, so that a
  // paste from Release shows in Debug's values and not just in its flags.
  void SetUp() override {
    PrjSetTest::SetUp();
    set_chip(alpha_release, "KQ51247A");
    alpha_release->SetBusMode(2);
    build();
  }
  void copy_release() {
    select({leaf(alpha)}, {"Release"});
    ASSERT_EQ(work.OnChord('C'), 1);
    ASSERT_EQ(work.CopySource(), &entry(alpha, "Release"));
  }
};

TEST_F(PrjSetChordTest, TwoProjectsOrAMemberDoNothing) {
  // A source is copied first, so the zeros that follow come from the selection and not from having
  // nothing to paste.
  copy_release();
  for (const auto& leaves : {std::vector<ManPrjSetLeaf>{leaf(alpha), leaf(beta)},
                             std::vector<ManPrjSetLeaf>{leaf(alpha, main_c)}}) {
    select(leaves, {"Debug"});
    for (char key : {'C', 'V', 'M', 'A', 'L', 'P', 'T', 'B'}) EXPECT_EQ(work.OnChord(key), 0) << key;
  }
  EXPECT_EQ(entry(alpha, "Debug").group_flags, 0u);
  EXPECT_EQ(entry(beta, "Debug").group_flags, 0u);
  EXPECT_FALSE(work.ChangesPending());
  // Copy wants one configuration.
  select({leaf(beta)}, {"Debug", "Release"});
  EXPECT_EQ(work.OnChord('C'), 0);
  // A refused copy leaves the earlier source in place instead of clearing it.
  EXPECT_EQ(work.CopySource(), &entry(alpha, "Release"));
}

TEST_F(PrjSetChordTest, PasteAllSkipsTheSourceAndAsksOnlyWithoutADebugger) {
  copy_release();
  for (const std::string dll : {"ICE", ""}) {
    host.clear();
    work_host.dll_type = dll;
    host.answer(kManAnswerYes);
    // The first round has already pasted the new MCU, so Debug is put back; the second round then
    // also starts from a chip other than the source's.
    entry(alpha, "Debug").target_mcu = "KQ51242";
    select({leaf(alpha)}, {"Debug", "Release"});
    ASSERT_EQ(work.OnChord('V'), 1);
    const ManPrjSetConfigEntry& d = entry(alpha, "Debug");
    EXPECT_EQ(d.target_mcu, "KQ51247A");
    EXPECT_EQ(d.bus_mode, 2);
    // V brings five tool groups and leaves the debug options out: kPrjSetOptDbg is not in this
    // mask, nor kPrjSetGroupDebug in the group mask. Release is selected as well, but as the
    // source it gets no flags.
    EXPECT_EQ(d.option_flags, kPrjSetOptAsm | kPrjSetOptLnk | kPrjSetOptCpl | kPrjSetOptCnv | kPrjSetOptLib);
    EXPECT_EQ(d.general_flags, kPrjSetGenConverterOutput);
    EXPECT_EQ(d.group_flags, kPrjSetGroupGeneral | kPrjSetGroupMcu | kPrjSetGroupOptions);
    EXPECT_EQ(entry(alpha, "Release").group_flags, 0u);
    if (dll.empty()) {
      ASSERT_EQ(host.box_codes(), Names({"I0101W"}));
      // V never re-initialises the linker's areas.
      const std::string text = host.box_texts().front();
      EXPECT_NE(text.find(std::string(ManPrjSetReportLinkerHead()) + ManPrjSetReportNone()), std::string::npos);
      EXPECT_NE(text.find(ManPrjSetReportMemoryMap()), std::string::npos);
      EXPECT_EQ(d.memory_map_reset, 1);
    } else {
      EXPECT_TRUE(host.box_codes().empty());
    }
  }
  EXPECT_TRUE(work.ChangesPending());
  EXPECT_TRUE(work_host.apply_enabled);
}

TEST_F(PrjSetChordTest, GroupPastesTouchTheirGroupAlone) {
  copy_release();
  select({leaf(alpha)}, {"Debug"});
  const struct {
    char key;
    uint32_t options, general;
  } cases[] = {{'A', kPrjSetOptAsm, 0}, {'L', kPrjSetOptLnk, 0}, {'P', kPrjSetOptCpl, 0},
               {'T', kPrjSetOptCnv, kPrjSetGenConverterOutput}, {'B', kPrjSetOptLib, 0}};
  for (const auto& c : cases) {
    ManPrjSetConfigEntry& d = entry(alpha, "Debug");
    // mcu_flags is not cleared here because no chord in the table may set it.
    d.option_flags = d.general_flags = d.group_flags = 0;
    ASSERT_EQ(work.OnChord(c.key), 1) << c.key;
    EXPECT_EQ(d.option_flags, c.options) << c.key;
    EXPECT_EQ(d.general_flags, c.general) << c.key;
    EXPECT_EQ(d.mcu_flags, 0u) << c.key;
    EXPECT_EQ(d.target_mcu, "KQ51242") << c.key;
  }
}

TEST_F(PrjSetChordTest, McuPasteWhileDebuggingChangesNothing) {
  copy_release();
  select({leaf(alpha)}, {"Debug"});
  work_host.debugging = true;
  // M has only the MCU to paste, so during debugging it returns 0 and asks nothing. V leaves out
  // the same part but returns 1, because its option groups can still go in.
  EXPECT_EQ(work.OnChord('M'), 0);
  EXPECT_EQ(entry(alpha, "Debug").target_mcu, "KQ51242");
  EXPECT_EQ(entry(alpha, "Debug").group_flags, 0u);
  EXPECT_FALSE(work.ChangesPending());
  EXPECT_FALSE(work_host.apply_enabled);
  EXPECT_TRUE(host.boxes.empty());
  // V still pastes the option groups.
  EXPECT_EQ(work.OnChord('V'), 1);
  EXPECT_EQ(entry(alpha, "Debug").mcu_flags, 0u);
  EXPECT_NE(entry(alpha, "Debug").option_flags, 0u);
}

}  // namespace

namespace {

TEST_F(PrjSetTest, BootRomChipGetsTheInstalledBootRomFolderOnce) {
  build();
  select({leaf(alpha), leaf(beta)}, {"Debug"});
  work_host.dll_type = "ICE";
  const std::string folder = ManGetToolInstallDir() + "BootROM";
  struct Case {
    const char* mcu;
    Names paths;
  };
  // An FX chip starts from its Boot ROM; the folder is added once.
  const Case cases[] = {{"KQ51247A", {}}, {"KQ5F782", {folder}}, {"KQ5F782", {folder}}};
  for (const Case& c : cases) {
    // The working chip items are loaded for the new chip in both configurations before the apply,
    // as the MCU page does when a chip is chosen.
    for (CManConfig* config : {alpha_debug, beta_debug})
      config->LoadWorkingChipInfoFrom(config->GetCpuInfoFile(1), c.mcu);
    host.answer(kManAnswerNo);
    work.Records().mcu.SetTargetMcu(c.mcu);
    work.ApplyPageChanges(kPrjSetPageMcu);
    for (CManProject* p : {alpha, beta}) {
      EXPECT_EQ(entry(p, "Debug").boot_rom_paths, c.paths) << c.mcu;
      // The debug mask is not cleared between passes, so it is 0 for the first chip and then keeps
      // its Boot ROM bit. The third pass repeats the second chip, and the list must still hold one
      // folder, not two.
      EXPECT_EQ(entry(p, "Debug").debug_flags, c.paths.empty() ? 0u : kPrjSetDbgBootRomPaths) << c.mcu;
    }
  }
}

}  // namespace
