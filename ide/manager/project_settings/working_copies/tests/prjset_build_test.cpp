// The working copies as the dialog opens: what each copy holds, the
// configuration combo, the pages loaded for a selection and how the values
// of several projects merge.
#include <gtest/gtest.h>

#include "ide/manager/model/member/file_member.h"
#include "ide/manager/project_settings/working_copies/prjset_internal.h"
#include "ide/manager/project_settings/working_copies/tests/prjset_fixture.h"

namespace {

using Names = std::vector<std::string>;

Names texts(const std::vector<ManPrjSetComboEntry>& combo) {
  Names out;
  for (const auto& c : combo) out.push_back(c.text);
  return out;
}

TEST_F(PrjSetTest, CopiesHoldEveryConfigurationAndBuildMember) {
  alpha_release->SetConvertAfterLink(1);
  build();
  const ManPrjSetConfigEntry& d = entry(alpha, "Debug");
  const ManPrjSetConfigEntry& r = entry(alpha, "Release");
  EXPECT_EQ(work.FindProject(alpha)->order, Names({"Debug", "Release"}));
  EXPECT_EQ(d.target_name, "alpha.abs");
  EXPECT_EQ(d.target_folder, alpha_debug->GetConfigFolder(0) + "ABS/");
  EXPECT_EQ(d.target_mcu, "KQ51242");
  EXPECT_EQ(d.setup_files, Names({dir + "alpha/Debug/alpha.sup"}));
  EXPECT_EQ(d.current_setup, dir + "alpha/Debug/alpha.sup");
  EXPECT_EQ(r.converter_output, 1);
  EXPECT_EQ(d.converter_output, 0);
  for (const auto* o : {&d.asm_options, &d.cpl_options, &d.lnk_options, &d.lib_options, &d.cnv_options,
                        &d.dbg_options})
    EXPECT_NE(o->get(), nullptr);
  // A source without options of its own uses the project entry's copy.
  const ManPrjSetMemberEntry& m = member_entry(main_c, "Release");
  EXPECT_EQ(m.own_options, 0);
  EXPECT_EQ(m.options, r.cpl_options.get());
  EXPECT_EQ(member_entry(start_asm, "Debug").options, d.asm_options.get());
  EXPECT_EQ(member_entry(data_obj, "Test").options, nullptr);
  EXPECT_EQ(entry(gamma, "Test").config, gamma->GetCurrentConfig());
  EXPECT_EQ(work.Projects(), (std::vector<CManProject*>{alpha, beta, gamma}));
  EXPECT_TRUE(host.boxes.empty());
}

TEST_F(PrjSetTest, ComboListsTheNamesThenAllAndSeveral) {
  build();
  const auto& combo = work.ComboEntries();
  ASSERT_EQ(texts(combo), Names({"Debug", "Release", "Test", ManPrjSetAllConfigsText(),
                                 ManPrjSetSeveralConfigsText()}));
  EXPECT_EQ(combo[0].projects, (std::vector<CManProject*>{alpha, beta}));
  EXPECT_EQ(combo[1].projects, (std::vector<CManProject*>{alpha}));
  EXPECT_EQ(combo[2].projects, (std::vector<CManProject*>{gamma}));
  EXPECT_EQ(combo[3].kind, kPrjSetComboAll);
  EXPECT_EQ(combo[3].projects, (std::vector<CManProject*>{alpha, beta, gamma}));
  EXPECT_EQ(combo[4].kind, kPrjSetComboSeveral);
  EXPECT_TRUE(combo[4].projects.empty());
}

TEST_F(PrjSetTest, ComboOfOneNameHasNothingElseAndOfTwoOnlyAll) {
  // The workspace of one project with one configuration.
  auto single = std::make_unique<CManWorkspace>();
  single->SetupNameEntry(dir + "one.wsp");
  CManWorkspace* raw = single.get();
  work.Release();
  ManAdoptWorkspace(std::move(single));
  CManProject* solo = raw->CreateProject(new_project("solo.prj"));
  ASSERT_NE(solo, nullptr);
  ManPrjSetWork one(&work_host);
  ASSERT_EQ(one.Build(raw), 1);
  EXPECT_EQ(texts(one.ComboEntries()), Names({"Debug"}));
  one.Release();
  // A second name brings "all" only: choosing several of two names is
  // choosing all of them.
  ASSERT_NE(solo->AddConfig("Release", solo->GetCurrentConfig()), nullptr);
  ManPrjSetWork two(&work_host);
  ASSERT_EQ(two.Build(raw), 1);
  EXPECT_EQ(texts(two.ComboEntries()), Names({"Debug", "Release", ManPrjSetAllConfigsText()}));
  EXPECT_EQ(two.ComboEntries().back().projects, (std::vector<CManProject*>{solo}));
  two.Release();
}

TEST_F(PrjSetTest, TwoProjectsMerge) {
  beta->SetKind(kManProjectRelocatable);
  beta_debug->SetChipName("kq51242");
  beta_debug->SetObjectFolder("Debug/obj/");
  build();
  select({leaf(alpha), leaf(beta)}, {"Debug"});
  const CGenOptionWork& g = work.Records().gen;
  EXPECT_EQ(g.project_type, -2);
  EXPECT_EQ(g.target_name, "");  // alpha.abs and beta.abs
  EXPECT_EQ(g.target_folder, "Debug/ABS/");
  // Folders keep their case: these are two folders on this system.
  EXPECT_EQ(g.object_folder, "");
  EXPECT_EQ(g.list_folder, "Debug/LST/");
  EXPECT_EQ(g.call_interface, 0);
  EXPECT_EQ(g.project_name, "");  // only for one project
  const CMcuOptionWork& m = work.Records().mcu;
  EXPECT_EQ(m.target_mcu, "KQ51242");  // the CPU information's names have one case
  EXPECT_EQ(m.chip_kind, "RQN16L");
  EXPECT_EQ(m.bus_mode, 0);
  EXPECT_EQ(m.cpu_info_records.size(), 2u);
  // The tool records are told the merged MCU, not a mixed type.
  EXPECT_EQ(work.Records().lnk.chip, "KQ51242");
  EXPECT_EQ(work.Records().lnk.project_kind, -1);
  EXPECT_EQ(work.SingleProject(), nullptr);
}

TEST_F(PrjSetTest, OneProjectInOneConfigurationIsTheSingleOne) {
  set_chip(alpha_release, "KQ51247A");
  build();
  select({leaf(alpha)}, {"Release"});
  EXPECT_EQ(work.SingleProject(), alpha);
  EXPECT_EQ(work.SingleConfig(), alpha_release);
  EXPECT_EQ(work.Records().gen.project_type, kManProjectAbsolute);
  // The project file as the workspace names it, not the whole path.
  EXPECT_EQ(work.Records().gen.project_name, "alpha/alpha.prj");
  EXPECT_EQ(work.Records().mcu.target_mcu, "KQ51247A");
  EXPECT_EQ(work.Records().dbg.setup_base_path, alpha_release->GetConfigFolder(1));
  EXPECT_EQ(work.Records().lnk.output_file, alpha_release->GetLoadModulePath(0));
  EXPECT_EQ(work.Records().lnk.list_folder, alpha_release->GetListFolder(1));
  // Every page is loaded: general, assembler and compiler at level 1.
  EXPECT_EQ(work_host.refreshed, (std::vector<int>{1, 31, 21, 40, 50, 60, 70, 10}));
  // Both configurations: the MCUs differ, the single configuration goes.
  select({leaf(alpha)}, {"Debug", "Release"});
  EXPECT_EQ(work.Records().mcu.target_mcu, "");
  EXPECT_EQ(work.SingleConfig(), nullptr);
  EXPECT_EQ(work.Records().dbg.setup_base_path, "");
}

TEST_F(PrjSetTest, SourcesMergeTheirBuildInclusion) {
  util_c->SetBuildFlag(beta_debug->GetConfigIndex(), 0);
  build();
  struct Case {
    std::vector<ManPrjSetLeaf> leaves;
    uint8_t inclusion;
    std::vector<int> refreshed;  // page * 10 + level
  };
  const Case cases[] = {
      {{leaf(alpha, main_c)}, 1, {20, 0}},
      {{leaf(beta, util_c)}, 0, {20, 0}},
      {{leaf(alpha, main_c), leaf(beta, util_c)}, 2, {20, 0}},
      {{leaf(alpha, start_asm)}, 1, {30, 0}},
      // Mixed kinds: the general page alone.
      {{leaf(alpha, main_c), leaf(alpha, start_asm)}, 1, {0}},
      {{leaf(gamma, data_obj)}, 1, {0}},
  };
  for (const Case& c : cases) {
    work_host.refreshed.clear();
    select(c.leaves, {"Debug", "Test"});
    EXPECT_EQ(work.Records().gen.build_inclusion, c.inclusion) << c.leaves.size();
    EXPECT_EQ(work.Records().gen.exclusion_allowed, 1);
    EXPECT_EQ(work_host.refreshed, c.refreshed);
  }
}

TEST_F(PrjSetTest, DamagedStoredCpuInformationLoadsTheChipsRowAndChangesNothing) {
  // Stored items of another chip cannot be the project's.
  ManChipList* stored = alpha_debug->GetChipInfoList();
  ASSERT_NE(stored, nullptr);
  stored->DeleteAll();
  stored->AddTail(new CManChipValue("XYZ"));
  alpha->ClearModified();
  const std::string opl = dir + "alpha/Debug/OPT/alpha.opl";
  const std::string before = read(opl);
  build();
  EXPECT_EQ(host.box_codes(), Names({"E4204W"}));
  select({leaf(alpha)}, {"Debug"});
  EXPECT_EQ(work.Records().mcu.target_mcu, "KQ51242");
  EXPECT_EQ(work.Records().mcu.chip_kind, "RQN16L");
  ASSERT_EQ(work.Records().mcu.cpu_info_records.size(), 1u);
  EXPECT_EQ(work.Records().mcu.cpu_info_records[0]->GetHead()->text, "KQ51242");
  EXPECT_EQ(work.Commit(), kPrjSetCommitDone);
  work.Release();
  EXPECT_EQ(alpha->IsModified(), 0);
  EXPECT_EQ(stored->GetHead()->text, "XYZ");
  EXPECT_EQ(read(opl), before);
}

}  // namespace

namespace {

TEST_F(PrjSetTest, OlderProjectsAreKeyedNullAndKeepEveryMemberBuilt) {
  gamma->SetFileFormat(kManFormatOld);
  build();
  Names names;
  for (const auto& c : work.ComboEntries()) names.push_back(c.text);
  EXPECT_EQ(names, Names({"(null)", "Debug", "Release", ManPrjSetAllConfigsText(), ManPrjSetSeveralConfigsText()}));
  ASSERT_NE(work.FindMember(data_obj)->Find("(null)"), nullptr);
  select({leaf(gamma, data_obj)}, {"(null)"});
  EXPECT_EQ(work.Records().gen.exclusion_allowed, 0);
  work.Records().gen.SetBuildInclusion(0);
  work.ApplyPageChanges(kPrjSetPageGeneral);
  EXPECT_EQ(member_entry(data_obj, "(null)").included, 1);
  EXPECT_EQ(member_entry(data_obj, "(null)").flags, 0u);
}

}  // namespace
