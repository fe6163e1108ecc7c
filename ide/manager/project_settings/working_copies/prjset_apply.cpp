// Loading the page records for a selection, carrying a page's changes into
// the working copies, and the tree's copy and paste chords.
#include <algorithm>
#include <type_traits>

#include "ide/manager/model/config/config_services.h"
#include "ide/manager/model/item/kinds.h"
#include "ide/manager/model/member/file_member.h"
#include "ide/manager/model/project/project.h"
#include "ide/manager/model/project/workspace.h"
#include "ide/manager/options/asm_option.h"
#include "ide/manager/options/cnv_option.h"
#include "ide/manager/options/cpl_option.h"
#include "ide/manager/options/dbg_option.h"
#include "ide/manager/options/lib_option.h"
#include "ide/manager/options/lnk_option.h"
#include "ide/manager/series/cpu_series_info.h"
#include "ide/manager/series/series_tables.h"
#include "ide/manager/series/tool_paths.h"
#include "ide/manager/project_settings/working_copies/prjset_internal.h"
#include "ide/manager/project_settings/working_copies/prjset_work.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/paths.h"

namespace {

inline constexpr uint32_t kMsgMcuChanged = 8305;
inline constexpr int kReportLinker = 1, kReportMemoryMap = 2;

template <class T>
T* as(const std::unique_ptr<CToolOption>& o) {
  return dynamic_cast<T*>(o.get());
}
template <class T>
T* as(CToolOption* o) {
  return dynamic_cast<T*>(o);
}

std::string absolute(std::string_view text, const std::string& base) {
  std::string full;
  if (!ManMakeFullPath(text, full, base)) full = std::string(text);
  return full;
}

// A project whose configurations carry no names of their own (the older
// one-configuration form) keeps every member in the build.
bool exclusion_allowed(const CManProject& project) { return !project.HasFixedLayout(); }

std::string module_name(CManPrjMember& member) {
  std::string name = member.GetOutputBaseName();
  if (name.empty()) name = ManSplitPathParts(member.GetName(), kManPartName);
  return name;
}

std::string extension_of_type(int type) {
  switch (type) {
    case kPrjTypeAbsolute: return ".abs";
    case kPrjTypeRelocatable: return ".rel";
    case kPrjTypeLibrary: return ".lib";
    default: return {};
  }
}

ManDbgProjectRecord debug_record(const ManPrjSetConfigEntry& e) {
  ManDbgProjectRecord r;
  r.alias_file = e.alias_file;
  r.valid_setup_name = e.current_setup;
  r.setup_names = e.setup_files;
  r.boot_rom_paths = e.boot_rom_paths;
  r.boot_rom_execution = e.boot_rom_mode;
  return r;
}

// Whether the chip of the configuration's working items starts from a
// Boot ROM: its family is the series' Fx family.
bool boot_rom_chip(CManConfig& config) {
  std::string family;
  if (!ManGetChipInfoItem(1, family, &config) || family.empty()) return false;
  return !ManGetCpuSeries().IsNotFxFamily(family);
}

}  // namespace

void ManPrjSetWork::clear_records(bool all) {
  records_.gen.Clear();
  records_.cpl.Reset();
  records_.cpl_own_options = 0;
  records_.cpl_reset_own = false;
  if (!all) return;
  records_.mcu.Clear();
  records_.asm_.Reset();
  records_.asm_own_options = 0;
  records_.asm_reset_own = false;
  records_.lnk.Reset(true);
  records_.lib.Reset();
  records_.cnv.Reset();
  records_.dbg.Clear();
}

void ManPrjSetWork::LoadPages(uint32_t mask) {
  host()->WaitCursor(true);
  single_project_ = nullptr;
  single_config_ = nullptr;
  const size_t n = leaves_.size(), m = configs_.size();
  ManPrjSetRecords& r = records_;
  if (mask == kPrjSetClassProject) {
    const int level = n == 1 ? 1 : 2;
    clear_records(true);
    std::string full_target, list_folder;
    bool first = true;
    for (const ManPrjSetLeaf& leaf : leaves_) {
      ManPrjSetProjectCopy* pc = FindProject(leaf.project);
      if (pc == nullptr) continue;
      CManProject& project = *pc->project;
      if (n == 1) {
        for (int kind : {kManMemberC, kManMemberCpp, kManMemberAsm}) {
          for (ManPos mp = project.GetFirstMemberOfKind(kind); mp != nullptr;) {
            CManPrjMember* member = project.GetNextMemberOfKind(mp, kind);
            if (member == nullptr) continue;
            const ManPrjSetMemberCopy* mc = FindMember(member);
            bool excluded = false;
            if (mc != nullptr)
              for (const std::string& key : configs_)
                if (const ManPrjSetMemberEntry* me = mc->Find(key); me != nullptr && !me->included) excluded = true;
            const std::string name = module_name(*member);
            uint16_t state = 0;
            if (excluded) {
              auto it = r.lnk.modules.find(name);
              state = it != r.lnk.modules.end() ? it->second : kLnkModuleLeftOut;
            }
            r.lnk.modules[name] = state;
          }
        }
      }
      ManPrjSetConfigEntry* last = nullptr;
      for (const std::string& key : configs_) {
        ManPrjSetConfigEntry* e = pc->Find(key);
        if (e == nullptr) continue;
        last = e;
        const std::string folder = project.GetFolder();
        std::string target_folder = absolute(e->target_folder, folder);
        ManEnsureTrailingBackslash(target_folder);
        const std::string target = target_folder + e->target_name;
        std::string list = absolute(e->list_folder, folder);
        ManEnsureTrailingBackslash(list);
        if (first) {
          full_target = target;
          list_folder = list;
          first = false;
        } else {
          if (full_target != target) full_target.clear();
          if (list_folder != list) list_folder.clear();
        }
        r.gen.Merge(pc->project_type, e->target_name, e->target_folder, e->object_folder, e->list_folder,
                    e->call_interface);
        if (auto* o = as<CToolOptionCpl>(e->cpl_options)) r.cpl.Merge(*o);
        if (auto* o = as<CToolOptionAsm>(e->asm_options)) r.asm_.Merge(*o);
        if (auto* o = as<CToolOptionLnk>(e->lnk_options)) r.lnk.Merge(*o);
        if (auto* o = as<CToolOptionLib>(e->lib_options)) r.lib.Merge(*o);
        r.cnv.MergeRunFlag(e->converter_output);
        if (auto* o = as<CToolOptionCnv>(e->cnv_options)) r.cnv.Merge(*o);
        std::string chip_kind;  // the working chip items' second field
        ManGetChipInfoItem(1, chip_kind, e->config);
        r.mcu.Merge(e->config, chip_kind, e->target_mcu, e->bus_mode, e->bus_width, e->mode_pin,
                    e->cpu_info_file);
        if (n == 1 && m == 1) r.dbg.setup_base_path = e->config->GetConfigFolder(1);
        if (auto* o = as<CToolOptionDbg>(e->dbg_options)) r.dbg.MergeEntry(*o, debug_record(*e), e->delete_list);
      }
      if (n == 1) {
        single_project_ = &project;
        // The project file as the workspace names it: relative to the
        // workspace's folder (the full path where they share no root).
        CManWorkspace* workspace = ManGetWorkspace();
        if (workspace != nullptr)
          ManMakeRelativePath(project.GetFullPath(), r.gen.project_name, workspace->GetFolder());
        else
          r.gen.project_name = project.GetName();
        if (m == 1 && last != nullptr) {
          single_config_ = last->config;
          r.dbg.cpu_info = last->config->GetWorkingChipInfoList();
        }
      }
    }
    hand_over_mcu(true, true);
    if (r.gen.project_type > 0) r.lnk.project_kind = r.gen.project_type;
    if (r.gen.call_interface >= 0) hand_over_call_interface(r.gen.call_interface);
    if (!full_target.empty()) hand_over_target(full_target);
    if (!list_folder.empty()) r.lnk.list_folder = list_folder;
    host()->RefreshPage(kPrjSetPageGeneral, level);
    host()->RefreshPage(kPrjSetPageAssembler, level);
    host()->RefreshPage(kPrjSetPageCompiler, level);
    for (int page : {kPrjSetPageLinker, kPrjSetPageLibrarian, kPrjSetPageConverter, kPrjSetPageDebug, kPrjSetPageMcu})
      host()->RefreshPage(page, 0);
  } else if (mask != 0 && (mask & ~(kPrjSetClassProject | kPrjSetClassC | kPrjSetClassCpp)) == 0) {
    load_sources(false);
  } else if ((mask & kPrjSetClassAsm) && (mask & ~(kPrjSetClassProject | kPrjSetClassAsm)) == 0) {
    load_sources(true);
  } else {
    r.gen.Clear();
    for (const ManPrjSetLeaf& leaf : leaves_) {
      if (leaf.member == nullptr) continue;
      const ManPrjSetMemberCopy* mc = FindMember(leaf.member);
      if (mc == nullptr) continue;
      for (const std::string& key : configs_) {
        const ManPrjSetMemberEntry* me = mc->Find(key);
        if (me == nullptr) continue;
        if (exclusion_allowed(*mc->project)) r.gen.exclusion_allowed = 1;
        r.gen.MergeBuildInclusion(me->included);
      }
    }
    host()->RefreshPage(kPrjSetPageGeneral, 0);
  }
  host()->WaitCursor(false);
}

void ManPrjSetWork::load_sources(bool assembler) {
  ManPrjSetRecords& r = records_;
  r.gen.Clear();
  if (assembler) {
    r.asm_.Reset();
    r.asm_own_options = 0;
  } else {
    r.cpl.Reset();
    r.cpl_own_options = 0;
  }
  const auto merge = [&](CToolOption* o) {
    if (assembler) {
      if (auto* a = as<CToolOptionAsm>(o)) r.asm_.Merge(*a);
    } else if (auto* c = as<CToolOptionCpl>(o)) {
      r.cpl.Merge(*c);
    }
  };
  CManProject* common = nullptr;
  bool same = true;
  CManConfig* last = nullptr;
  for (const ManPrjSetLeaf& leaf : leaves_) {
    CManProject* project = leaf.project;
    if (leaf.member == nullptr) {
      if (ManPrjSetProjectCopy* pc = FindProject(project)) {
        for (const std::string& key : configs_)
          if (ManPrjSetConfigEntry* e = pc->Find(key)) {
            merge(assembler ? e->asm_options.get() : e->cpl_options.get());
            last = e->config;
          }
      }
    } else if (const ManPrjSetMemberCopy* mc = FindMember(leaf.member)) {
      project = mc->project;
      for (const std::string& key : configs_) {
        const ManPrjSetMemberEntry* me = mc->Find(key);
        if (me == nullptr) continue;
        if (exclusion_allowed(*mc->project)) r.gen.exclusion_allowed = 1;
        r.gen.MergeBuildInclusion(me->included);
        merge(me->options);
        if (me->own_options) (assembler ? r.asm_own_options : r.cpl_own_options) = 1;
        last = me->config;
      }
    }
    if (common == nullptr && same)
      common = project;
    else if (common != project)
      same = false;
  }
  if (same && common != nullptr) {
    single_project_ = common;
    if (configs_.size() == 1) single_config_ = last;
  }
  host()->RefreshPage(assembler ? kPrjSetPageAssembler : kPrjSetPageCompiler, 0);
  host()->RefreshPage(kPrjSetPageGeneral, 0);
}

void ManPrjSetWork::hand_over_mcu(bool mcu, bool file) {
  ManPrjSetRecords& r = records_;
  if (mcu && !r.mcu.target_mcu.empty()) {
    r.cpl.chip = r.asm_.chip = r.lnk.chip = r.lib.processor = r.dbg.target_mcu = r.mcu.target_mcu;
  }
  if (file && !r.mcu.cpu_info_file.empty()) {
    r.cpl.cpu_info_file = r.asm_.cpu_info_file = r.lnk.cpu_info_file = r.lib.cpu_info_file = r.mcu.cpu_info_file;
  }
}

void ManPrjSetWork::hand_over_call_interface(int abi) {
  records_.asm_.abi_type = records_.cpl.abi_type = records_.lnk.abi_type = records_.lib.abi_type = abi;
}

void ManPrjSetWork::hand_over_target(const std::string& path) {
  records_.cnv.target_path = records_.lnk.output_file = records_.lib.target_path = path;
}

int ManPrjSetWork::mcu_report(bool with_linker, std::string& text) {
  int bits = 0;
  text = ManPrjSetReportLinkerHead();
  const CLnkOptionWork& lnk = records_.lnk;
  if (with_linker && lnk.offered[kLnkOfferRomAreas] && lnk.offered[kLnkOfferSections]) {
    text += ManPrjSetReportLinkerAreas();
    bits |= kReportLinker;
  } else {
    text += ManPrjSetReportNone();
  }
  text += ManPrjSetReportDebugHead();
  if (host()->DebuggerDllType().empty()) {
    text += ManPrjSetReportMemoryMap();
    bits |= kReportMemoryMap;
  } else {
    text += ManPrjSetReportNone();
  }
  if (bits != 0 && host()->Message(kMsgMcuChanged, text, kManBoxYesNo) == kManAnswerNo) bits = 0;
  return bits;
}

void ManPrjSetWork::reset_for_new_mcu(ManPrjSetConfigEntry& e, int report, bool& reload) {
  if (report == 0) return;
  if (host()->DebuggerDllType().empty()) e.memory_map_reset = 1;
  if (report & kReportLinker) {
    if (e.lnk_options) e.config->ApplyLinkerChipDefaults(0, e.lnk_options.get());
    e.option_flags |= kPrjSetOptLnk;
    e.group_flags |= kPrjSetGroupOptions;
    reload = true;
  }
}

void ManPrjSetWork::ApplyPageChanges(int page) {
  if (page < 0 || page >= kPrjSetPageCount) return;
  pending_ = true;
  host()->EnableApply(true);
  ManPrjSetRecords& r = records_;
  if (page == kPrjSetPageDebug) {
    // Kept here: a reload of the pages clears the record.
    made_setups_.insert(made_setups_.end(), r.dbg.made_setups.begin(), r.dbg.made_setups.end());
    r.dbg.made_setups.clear();
  }
  int report = 0;
  if (page == kPrjSetPageMcu && r.mcu.changes.Has(kMcuGroupSettings, kMcuItemTargetMcu)) {
    std::string text;
    report = mcu_report(true, text);
  }
  bool reload = false, project_written = false;
  for (const ManPrjSetLeaf& leaf : leaves_) {
    if (leaf.member == nullptr) {
      ManPrjSetProjectCopy* pc = FindProject(leaf.project);
      if (pc == nullptr) continue;
      bool type_done = false;
      for (const std::string& key : configs_)
        if (ManPrjSetConfigEntry* e = pc->Find(key)) {
          write_project(*pc, *e, page, report, type_done, reload);
          project_written = true;
        }
      continue;
    }
    const uint32_t cls = leaf.item_class;
    const bool c_source = cls == kPrjSetClassC || cls == kPrjSetClassCpp;
    const bool allowed = page == kPrjSetPageGeneral || (c_source && page == kPrjSetPageCompiler) ||
                         (cls == kPrjSetClassAsm && page == kPrjSetPageAssembler);
    if (!allowed) continue;
    ManPrjSetMemberCopy* mc = FindMember(leaf.member);
    if (mc == nullptr) continue;
    if (page == kPrjSetPageGeneral && !exclusion_allowed(*mc->project)) continue;
    for (const std::string& key : configs_)
      if (ManPrjSetMemberEntry* me = mc->Find(key)) write_member(*mc, *me, key, page, reload);
  }
  if (reload) {
    LoadPages(mask_);
  } else if (mask_ == kPrjSetClassProject && project_written) {
    if (page == kPrjSetPageGeneral && r.gen.changes.HasGroup(kGenGroupSettings)) {
      const ManChangeSet& c = r.gen.changes;
      if (c.Has(kGenGroupSettings, kGenItemProjectType)) r.lnk.project_kind = r.gen.project_type;
      if (c.Has(kGenGroupSettings, kGenItemCallInterface)) hand_over_call_interface(r.gen.call_interface);
      const bool target = c.Has(kGenGroupSettings, kGenItemProjectType) ||
                          c.Has(kGenGroupSettings, kGenItemTargetName) ||
                          c.Has(kGenGroupSettings, kGenItemTargetFolder);
      if (target && !r.gen.target_folder.empty() && !r.gen.target_name.empty() && single_project_ != nullptr) {
        std::string folder = absolute(r.gen.target_folder, single_project_->GetFolder());
        ManEnsureTrailingBackslash(folder);
        hand_over_target(folder + r.gen.target_name);
      }
      if (c.Has(kGenGroupSettings, kGenItemListFolder) && !r.gen.list_folder.empty() && single_project_ != nullptr) {
        std::string list = absolute(r.gen.list_folder, single_project_->GetFolder());
        ManEnsureTrailingBackslash(list);
        r.lnk.list_folder = list;
      }
      if (c.Has(kGenGroupSettings, kGenItemTargetName) || c.Has(kGenGroupSettings, kGenItemTargetFolder) ||
          c.Has(kGenGroupSettings, kGenItemObjectFolder) || c.Has(kGenGroupSettings, kGenItemListFolder))
        for (int p : {kPrjSetPageAssembler, kPrjSetPageCompiler, kPrjSetPageLinker, kPrjSetPageLibrarian,
                      kPrjSetPageConverter})
          host()->UpdateOptionText(p);
    } else if (page == kPrjSetPageMcu && r.mcu.changes.HasGroup(kMcuGroupSettings)) {
      if (r.mcu.changes.Has(kMcuGroupSettings, kMcuItemTargetMcu)) {
        hand_over_mcu(true, false);
        host()->RefreshPage(kPrjSetPageDebug, 0);
      }
      if (r.mcu.changes.Has(kMcuGroupSettings, kMcuItemCpuInfoFile)) hand_over_mcu(false, true);
    }
  }
  r.ResetChanges();
}

void ManPrjSetWork::write_project(ManPrjSetProjectCopy& pc, ManPrjSetConfigEntry& e, int page, int report,
                                  bool& type_done, bool& reload) {
  ManPrjSetRecords& r = records_;
  const auto mark = [&](uint32_t group) {
    e.group_flags |= group;
    pc.modified = 1;
  };
  // A tool page's record applied to the entry's copy of that tool.
  const auto tool_page = [&](auto* option, const auto& record, uint32_t flag) {
    if (option != nullptr) option->ApplyChangeSet(record);
    e.option_flags |= flag;
    mark(kPrjSetGroupOptions);
  };
  switch (page) {
    case kPrjSetPageGeneral: {
      const CGenOptionWork& g = r.gen;
      const auto has = [&](uint32_t item) { return g.changes.Has(kGenGroupSettings, item); };
      if (has(kGenItemProjectType) && g.project_type > 0 && !type_done) {
        // The type names the target's extension in every configuration,
        // also those not being edited.
        type_done = true;
        pc.project_type = g.project_type;
        const std::string ext = extension_of_type(g.project_type);
        for (auto& [key, other] : pc.entries) {
          if (ext.empty()) break;
          const std::string renamed = ManPathWithNewName(other->target_name, ext);
          if (renamed.empty() || other->target_name.empty()) continue;
          other->target_name = renamed;
          other->general_flags |= kPrjSetGenTargetName;
          other->group_flags |= kPrjSetGroupGeneral;
          pc.modified = 1;
        }
      }
      if (has(kGenItemTargetName)) {
        e.target_name = g.target_name;
        e.general_flags |= kPrjSetGenTargetName;
        mark(kPrjSetGroupGeneral);
      }
      const struct {
        uint32_t item;
        const std::string* value;
        std::string* into;
        uint32_t flag;
      } folders[] = {{kGenItemTargetFolder, &g.target_folder, &e.target_folder, kPrjSetGenTargetFolder},
                     {kGenItemObjectFolder, &g.object_folder, &e.object_folder, kPrjSetGenObjectFolder},
                     {kGenItemListFolder, &g.list_folder, &e.list_folder, kPrjSetGenListFolder}};
      for (const auto& f : folders) {
        if (!has(f.item)) continue;
        *f.into = ManPrjSetStoredFolder(*f.value);
        e.general_flags |= f.flag;
        mark(kPrjSetGroupGeneral);
      }
      if (has(kGenItemCallInterface) && g.call_interface >= 0) {
        // The call interface is one for the whole project, unless the
        // user holds Ctrl, Alt and Shift to give it to these alone.
        if (host()->ChordKeysHeld()) {
          e.call_interface = g.call_interface;
          e.general_flags |= kPrjSetGenCallInterface;
          mark(kPrjSetGroupGeneral);
        } else {
          for (auto& [key, other] : pc.entries) {
            other->call_interface = g.call_interface;
            other->general_flags |= kPrjSetGenCallInterface;
            other->group_flags |= kPrjSetGroupGeneral;
          }
          pc.modified = 1;
        }
      }
      break;
    }
    case kPrjSetPageMcu: {
      const CMcuOptionWork& mc = r.mcu;
      if (!mc.changes.HasGroup(kMcuGroupSettings)) break;
      const auto has = [&](uint32_t item) { return mc.changes.Has(kMcuGroupSettings, item); };
      if (has(kMcuItemTargetMcu) && !mc.target_mcu.empty()) {
        e.target_mcu = mc.target_mcu;
        e.mcu_flags |= kPrjSetMcuTarget;
      }
      if (has(kMcuItemBus)) {
        if (mc.bus_mode != kManMixedNumber) e.bus_mode = mc.bus_mode;
        if (mc.bus_width != kManMixedNumber) e.bus_width = mc.bus_width;
        e.mcu_flags |= kPrjSetMcuBus;
      }
      if (has(kMcuItemModePin) && mc.mode_pin != kManMixedNumber) {
        e.mode_pin = mc.mode_pin;
        e.mcu_flags |= kPrjSetMcuModePin;
      }
      if (has(kMcuItemExecBehaviour)) e.mcu_flags |= kPrjSetMcuExecBehaviour;
      if (has(kMcuItemCpuInfo)) e.mcu_flags |= kPrjSetMcuCpuInfo;
      if (has(kMcuItemCpuInfoFile) && !mc.cpu_info_file.empty()) {
        e.cpu_info_file = mc.cpu_info_file;
        e.mcu_flags |= kPrjSetMcuCpuInfoFile;
      }
      if (e.mcu_flags != 0) mark(kPrjSetGroupMcu);
      reset_for_new_mcu(e, report, reload);
      if (has(kMcuItemTargetMcu) && boot_rom_chip(*e.config)) {
        const std::string path = ManGetToolInstallDir() + "BootROM";
        r.dbg.AddBootRomPath(path);
        write_debug(pc, e);
      }
      break;
    }
    case kPrjSetPageCompiler:
      tool_page(as<CToolOptionCpl>(e.cpl_options), &r.cpl, kPrjSetOptCpl);
      break;
    case kPrjSetPageAssembler:
      tool_page(as<CToolOptionAsm>(e.asm_options), &r.asm_, kPrjSetOptAsm);
      break;
    case kPrjSetPageLinker:
      tool_page(as<CToolOptionLnk>(e.lnk_options), r.lnk, kPrjSetOptLnk);
      break;
    case kPrjSetPageLibrarian:
      tool_page(as<CToolOptionLib>(e.lib_options), &r.lib, kPrjSetOptLib);
      break;
    case kPrjSetPageConverter:
      // Whether the converter runs is the configuration's; how it runs is
      // the converter object's. Either is written only when touched.
      if (r.cnv.changes.Has(kCnvGroupRun, kCnvItemRun) && r.cnv.ApplyRunFlag(e.converter_output)) {
        e.general_flags |= kPrjSetGenConverterOutput;
        mark(kPrjSetGroupGeneral);
      }
      if (r.cnv.changes.HasGroup(kCnvGroupOptions)) {
        if (auto* o = as<CToolOptionCnv>(e.cnv_options)) o->ApplyChangeSet(&r.cnv);
        e.option_flags |= kPrjSetOptCnv;
        mark(kPrjSetGroupOptions);
      }
      break;
    case kPrjSetPageDebug: write_debug(pc, e); break;
    default: break;
  }
}

void ManPrjSetWork::write_debug(ManPrjSetProjectCopy& pc, ManPrjSetConfigEntry& e) {
  const CDbgOptionWork& d = records_.dbg;
  const ManChangeSet& c = d.changes;
  bool debug = false;
  if (c.Has(kDbgGroupParameters, kDbgItemParameters)) {
    if (auto* o = as<CToolOptionDbg>(e.dbg_options)) o->ApplyChangeSet(&d);
    e.option_flags |= kPrjSetOptDbg;
    e.group_flags |= kPrjSetGroupOptions;
    pc.modified = 1;
  }
  if (c.Has(kDbgGroupParameters, kDbgItemAliasFile)) {
    e.alias_file = d.alias_file;
    e.debug_flags |= kPrjSetDbgAlias;
    debug = true;
  }
  if (c.Has(kDbgGroupSetup, kDbgItemValidSetup)) {
    e.current_setup = d.valid_setup_name;
    e.debug_flags |= kPrjSetDbgCurrentSetup;
    debug = true;
  }
  if (c.Has(kDbgGroupSetup, kDbgItemSetupNames)) {
    e.setup_files = d.setup_names;
    e.delete_list = d.delete_list;
    e.debug_flags |= kPrjSetDbgSetupList;
    debug = true;
  }
  if (c.Has(kDbgGroupBootRom, kDbgItemBootRomPaths)) {
    d.ApplyBootRomPaths(e.boot_rom_paths);
    e.debug_flags |= kPrjSetDbgBootRomPaths;
    debug = true;
  }
  if (c.Has(kDbgGroupBootRom, kDbgItemBootRomExecution)) {
    e.boot_rom_mode = d.boot_rom_execution;
    e.debug_flags |= kPrjSetDbgBootRomMode;
    debug = true;
  }
  if (debug) {
    e.group_flags |= kPrjSetGroupDebug;
    pc.modified = 1;
  }
}

void ManPrjSetWork::write_member(ManPrjSetMemberCopy& mc, ManPrjSetMemberEntry& me, const std::string& key,
                                 int page, bool& reload) {
  ManPrjSetProjectCopy* pc = FindProject(mc.project);
  ManPrjSetConfigEntry* pe = pc != nullptr ? pc->Find(key) : nullptr;
  if (page == kPrjSetPageGeneral) {
    if (!records_.gen.changes.Has(kGenGroupInclusion, kGenItemBuildInclusion) ||
        records_.gen.build_inclusion == kManMixedFlag)
      return;
    me.included = records_.gen.build_inclusion;
    me.flags |= kPrjSetMemberInclusion;
    mc.modified = 1;
    if (pe == nullptr) return;
    const int kind = mc.member->GetKind();
    if (!me.included && (kind == kManMemberC || kind == kManMemberCpp || kind == kManMemberAsm)) {
      if (auto* l = as<CToolOptionLnk>(pe->lnk_options)) {
        const std::string name = module_name(*mc.member);
        l->RemoveAbsListFile(name);
        l->RemoveArrayListFile(name);
      }
    }
    pe->option_flags |= kPrjSetOptLnk | kPrjSetOptLib;
    pe->group_flags |= kPrjSetGroupOptions;
    pc->modified = 1;
    return;
  }
  const bool assembler = page == kPrjSetPageAssembler;
  const bool reset = assembler ? records_.asm_reset_own : records_.cpl_reset_own;
  const auto apply = [&](CToolOption* o) {
    if (assembler) {
      if (auto* a = as<CToolOptionAsm>(o)) a->ApplyChangeSet(&records_.asm_);
    } else if (auto* c = as<CToolOptionCpl>(o)) {
      c->ApplyChangeSet(&records_.cpl);
    }
  };
  if (reset) {
    if (!me.own_options) return;
    reload = true;
    me.own_copy.reset();
    me.own_options = 0;
    me.options = pe == nullptr ? nullptr : assembler ? pe->asm_options.get() : pe->cpl_options.get();
  } else if (me.own_options) {
    apply(me.own_copy.get());
  } else {
    std::unique_ptr<CToolOption> copy;
    if (ManCreateToolOption(assembler ? kManToolAssembler : kManToolCompiler, copy) != 0 || !copy) return;
    if (assembler) {
      if (auto* a = as<CToolOptionAsm>(copy)) a->CopyFrom(as<CToolOptionAsm>(me.options));
    } else if (auto* c = as<CToolOptionCpl>(copy)) {
      c->CopyFrom(as<CToolOptionCpl>(me.options));
    }
    if (pe != nullptr) copy->SetAbiTypeRef(&pe->call_interface);
    apply(copy.get());
    me.own_copy = std::move(copy);
    me.options = me.own_copy.get();
    me.own_options = 1;
  }
  me.flags |= kPrjSetMemberOptions;
  mc.modified = 1;
}

int ManPrjSetWork::OnChord(char key) {
  if (mask_ != kPrjSetClassProject || leaves_.size() != 1) return 0;
  ManPrjSetProjectCopy* pc = FindProject(leaves_.front().project);
  if (pc == nullptr) return 0;
  if (key >= 'a' && key <= 'z') key = static_cast<char>(key - 'a' + 'A');
  if (key == 'C') {
    if (configs_.size() != 1) return 0;
    copy_source_ = pc->Find(configs_.front());
    return copy_source_ != nullptr ? 1 : 0;
  }
  static constexpr std::string_view kPasteKeys = "VMALPTB";
  if (kPasteKeys.find(key) == std::string_view::npos || copy_source_ == nullptr) return 0;
  const ManPrjSetConfigEntry& src = *copy_source_;
  const bool all = key == 'V';
  bool pasted = false, reload = false;
  for (const std::string& name : configs_) {
    ManPrjSetConfigEntry* te = pc->Find(name);
    if (te == nullptr || te == &src) continue;
    if ((all || key == 'M') && !host()->IsDebugging()) {
      if (src.config != nullptr && te->config != nullptr) {
        if (ManChipList* to = te->config->GetWorkingChipInfoList())
          if (const ManChipList* from = src.config->GetWorkingChipInfoList()) CManConfigData::CopyChipInfoList(*to, *from);
        te->config->SetCpuRunWorkingText(src.config->GetCpuRunWorkingText());
      }
      int report = 0;
      if (te->target_mcu != src.target_mcu) {
        std::string text;
        report = mcu_report(key == 'M', text);
      }
      te->target_mcu = src.target_mcu;
      te->bus_mode = src.bus_mode;
      te->bus_width = src.bus_width;
      te->mode_pin = src.mode_pin;
      te->cpu_info_file = src.cpu_info_file;
      te->mcu_flags |= kPrjSetMcuTarget | kPrjSetMcuExecBehaviour | kPrjSetMcuBus | kPrjSetMcuCpuInfo |
                       kPrjSetMcuModePin | kPrjSetMcuCpuInfoFile;
      te->group_flags |= kPrjSetGroupMcu;
      reset_for_new_mcu(*te, report, reload);
      pasted = true;
    }
    const auto tool = [&](char letter, uint32_t flag, auto* to, auto* from) {
      if (!(all || key == letter) || to == nullptr || from == nullptr) return;
      if constexpr (std::is_same_v<decltype(to), CToolOptionLnk*>)
        to->CopyFrom(*from);
      else
        to->CopyFrom(from);
      te->option_flags |= flag;
      te->group_flags |= kPrjSetGroupOptions;
      pasted = true;
    };
    tool('A', kPrjSetOptAsm, as<CToolOptionAsm>(te->asm_options), as<CToolOptionAsm>(src.asm_options));
    tool('L', kPrjSetOptLnk, as<CToolOptionLnk>(te->lnk_options), as<CToolOptionLnk>(src.lnk_options));
    tool('P', kPrjSetOptCpl, as<CToolOptionCpl>(te->cpl_options), as<CToolOptionCpl>(src.cpl_options));
    if (all || key == 'T') {
      te->converter_output = src.converter_output;
      te->general_flags |= kPrjSetGenConverterOutput;
      te->group_flags |= kPrjSetGroupGeneral;
      pasted = true;
    }
    tool('T', kPrjSetOptCnv, as<CToolOptionCnv>(te->cnv_options), as<CToolOptionCnv>(src.cnv_options));
    tool('B', kPrjSetOptLib, as<CToolOptionLib>(te->lib_options), as<CToolOptionLib>(src.lib_options));
    if (pasted) pc->modified = 1;
  }
  if (!pasted) return 0;
  pending_ = true;
  host()->EnableApply(true);
  LoadPages(mask_);
  return 1;
}
