// Committing the working copies into the model (Apply, OK) and releasing
// them when the dialog closes.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <unordered_set>

#include "ide/manager/model/config/config_services.h"
#include "ide/manager/model/item/kinds.h"
#include "ide/manager/model/member/file_member.h"
#include "ide/manager/model/project/page_services.h"
#include "ide/manager/model/project/project.h"
#include "ide/manager/model/project/project_ops.h"
#include "ide/manager/options/cnv_option.h"
#include "ide/manager/store/debug_setup.h"
#include "ide/manager/series/series_tables.h"
#include "ide/manager/project_settings/working_copies/prjset_internal.h"
#include "ide/manager/project_settings/working_copies/prjset_work.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/paths.h"
#include "platform/output_file.h"

namespace {

inline constexpr uint32_t kMsgCannotCreate = 8053, kMsgCannotDelete = 8054, kMsgNoSetup = 8096,
                          kMsgNoValidSetup = 8097, kMsgSpecifyBusMode = 8109, kMsgProjectReadOnly = 8312;
inline constexpr int kMcuBusModeLabel = 6104;

// The follow-up bits of each tool and its kind.
struct FollowTool {
  uint32_t bit;
  int kind;
};
// follow_byte walks this table from the top, so when several tool bits are set in one byte, the
// operations run in this order.
constexpr FollowTool kFollowTools[] = {{kPrjSetFollowAsm, kManToolAssembler},
                                       {kPrjSetFollowCpl, kManToolCompiler},
                                       {kPrjSetFollowLnk, kManToolLinker},
                                       {kPrjSetFollowLib, kManToolLibrarian},
                                       {kPrjSetFollowCnv, kManToolConverter}};

// Repeats a tool's bit in the three bytes that follow_up reads: 0x04 becomes 0x040404. Clearing
// such a mask cancels that tool in all three operations at once.
uint32_t in_all_bytes(uint32_t bit) { return bit | bit << 8 | bit << 16; }

// One byte of a follow-up mask carried out by the operation it stands
// for: every tool, else tool by tool and the members' entries.
template <class Run>
void follow_byte(uint32_t byte, Run run) {
  if (byte == 0) return;
  // The bit for every tool makes the rest of the byte redundant, so the single call replaces the
  // tool-by-tool ones and the members' call.
  if (byte & kPrjSetFollowAll) {
    run(kManEntriesAll, kManToolAll);
    return;
  }
  for (const FollowTool& t : kFollowTools)
    if (byte & t.bit) run(kManEntriesConfig, t.kind);
  if (byte & kPrjSetFollowMembers) run(kManEntriesMembers, kManToolAll);
}

// The model's answer to a folder or target setter: 1 set, 0 refused, -1
// the one it has already (nothing to do); anything else leaves the change
// pending.
inline constexpr int kModelUnchanged = -1;

// Ignoring case errs towards a match. commit_debug uses it to decide what may be deleted, so a
// name that differs only in case keeps its file on the disk.
bool holds_no_case(const std::vector<std::string>& list, const std::string& path) {
  for (const std::string& s : list)
    if (ManEqualNoCase(s, path)) return true;
  return false;
}

// A file the set-up list made was made beside any name differing only in
// letter case (a system that folds case makes none): its path compares
// exactly.
bool holds_exactly(const std::vector<std::string>& list, const std::string& path) {
  return std::find(list.begin(), list.end(), path) != list.end();
}

// A set-up file made empty where none stands; one that stands (another
// configuration's, or one the user took off the list but kept) is never
// emptied. True when the file is there afterwards.
bool make_setup_file(const std::string& path) {
  plat::OutputFile out;
  plat::OutputFile::Options o;
  o.no_replace = true;
  // Opening fails when the file is already there, and the check below then turns that into
  // success. Only a path with no file after the attempt gives false.
  if (out.open(path, "wb", o) && out.finish(true)) return true;
  return ManCheckFileExists(path, 0) == 1;
}

}  // namespace

// The chip item is asked of the model's configuration, while the mode pin and bus mode come from
// the working copy, so an edit can be tested before it is stored. With a non-empty item, mode_pin
// 1 and bus_mode 0 fail; the same pin with bus_mode 1 passes, and so does mode_pin 0.
bool ManPrjSetWork::bus_check_fails(const ManPrjSetConfigEntry& e) {
  std::string item;
  return ManGetChipInfoItem(37, item, e.config) && !item.empty() && e.mode_pin != 0 && e.bus_mode == 0;
}

// Records follow-up work in the working copies of the projects that contain this one; nothing is
// carried out until Release. A null linked reaches every configuration of a parent, otherwise just
// those that use that configuration of the sub-project. Parents without a working copy and library
// parents are passed over.
void ManPrjSetWork::add_to_parents(CManProject& project, uint32_t bits, const CManConfig* linked) {
  for (ManPos p = project.GetFirstParentPos(); p != nullptr;) {
    CManProject* parent = project.GetNextParentProject(p);
    ManPrjSetProjectCopy* pc = parent != nullptr ? FindProject(parent) : nullptr;
    if (pc == nullptr || parent->GetKind() == kManProjectLibrary) continue;
    for (auto& [key, e] : pc->entries)
      if (linked == nullptr || e->config->GetSubProjectConfig(&project) == linked) e->follow_up |= bits;
  }
}

// Runs commit() and then brings the dialog's state into line with what was stored. After a stop,
// pending_ keeps its earlier value. After a full run it is worked out again from the modified
// marks, because a copy can stay modified without a stop, for instance when a folder setter gives
// an answer that leaves its change pending.
int ManPrjSetWork::Commit() {
  host()->WaitCursor(true);
  const int result = commit();
  // A file the page made that a configuration now lists is the user's:
  // once committed, it stays like any other set-up file.
  if (!made_setups_.empty()) {
    const std::vector<std::string> listed = listed_setups();
    std::erase_if(made_setups_, [&](const std::string& file) { return holds_exactly(listed, file); });
  }
  host()->WaitCursor(false);
  if (result == kPrjSetCommitDone) {
    pending_ = false;
    for (const auto& [project, pc] : project_map_)
      if (pc->modified) pending_ = true;
    for (const ManPrjSetMemberCopy* mc : member_order_)
      if (mc->modified) pending_ = true;
  }
  host()->EnableApply(pending_);
  return result;
}

// Stores the member copies first, then each project's kind and its configurations. Each edit has a
// flag that is cleared once the edit is dealt with, so a stop halfway undoes nothing: what was
// stored stays stored, and the next Commit goes on with the flags still set.
int ManPrjSetWork::commit() {
  // A project whose file became read-only since the dialog opened could
  // not keep what is committed into it: nothing is committed and every
  // edit stays for the user to decide.
  std::unordered_set<const CManProject*> with_members;
  for (const ManPrjSetMemberCopy* mc : member_order_)
    if (mc->modified) with_members.insert(mc->project);
  // This check finishes for all projects before the first setter is called, which is what makes a
  // stop here leave the model untouched. A member edit counts as a change to its project even when
  // the project's own copy is unmodified.
  for (CManProject* project : projects_) {
    const ManPrjSetProjectCopy* pc = FindProject(project);
    const bool changed = (pc != nullptr && pc->modified) || with_members.count(project) != 0;
    const std::string path = project->GetFullPath();
    if (changed && ManCheckFileExists(path, 0) == 1 && ManIsReadOnly(path)) {
      host()->PathMessage(kMsgProjectReadOnly, path);
      return kPrjSetCommitStopped;
    }
  }
  for (ManPrjSetMemberCopy* mc : member_order_) {
    if (!mc->modified) continue;
    bool left = false;
    for (const std::string& key : mc->order) {
      ManPrjSetMemberEntry* me = mc->Find(key);
      if (me == nullptr || me->flags == 0) continue;
      ManPrjSetProjectCopy* pc = FindProject(mc->project);
      ManPrjSetConfigEntry* pe = pc != nullptr ? pc->Find(key) : nullptr;
      // Leaves marks for Release: options_committed makes it mark the project modified and refresh
      // its items, and notify3 makes it announce changed options if this is the current
      // configuration. Either copy may be missing, hence the two tests.
      const auto committed = [&] {
        if (pc != nullptr) pc->options_committed = 1;
        if (pe != nullptr) pe->notify3 = 1;
      };
      CManConfig* config = me->config;
      if (me->flags & kPrjSetMemberInclusion) {
        mc->member->SetBuildFlag(config->GetConfigIndex(), me->included);
        mc->project->MarkModified();
        committed();
        me->flags &= ~kPrjSetMemberInclusion;
      }
      if (me->flags & kPrjSetMemberOptions) {
        // A member has options for one tool, chosen by its kind: the assembler for an assembler
        // member, the compiler for any other.
        const int tool = mc->member->GetKind() == kManMemberAsm ? kManToolAssembler : kManToolCompiler;
        ManPos pos = nullptr;
        if (me->own_options) {
          // pos is filled in by the test and names the entry removed below, so the two must stay
          // together. If the member has no own options in the model either, nothing is removed and
          // the flag is still cleared.
          config->StoreToolOption(me->own_copy.get(), mc->member, tool);
        } else if (ManPrjSetHasOwnOptions(*config, *mc->member, tool, &pos)) {
          // The member's own option and object files go with its options:
          // exactly those, by name.
          for (int type : {kManBuildOption, kManBuildObject}) {
            const std::string file = mc->member->GetBuildFileName(config, type);
            // A file that does not exist is no error, as the member may not have been built yet.
            // Any other failure is reported, but the entry is removed all the same.
            if (!file.empty() && ::unlink(file.c_str()) != 0 && errno != ENOENT)
              host()->PathMessage(kMsgCannotDelete, file);
          }
          config->RemoveToolOptionEntry(pos);
          config->MarkModified();
        }
        committed();
        me->flags &= ~kPrjSetMemberOptions;
      }
      if (me->flags != 0) left = true;
    }
    // The copy stays modified while any of its entries has a flag left, so that Commit keeps Apply
    // enabled.
    if (!left) mc->modified = 0;
  }
  for (CManProject* project : projects_) {
    ManPrjSetProjectCopy* pc = FindProject(project);
    if (pc == nullptr || !pc->modified) continue;
    const int old_type = project->GetKind(), new_type = pc->project_type;
    // The kind is set before the configurations are committed, because commit_entry asks the
    // project for its kind. A kind of zero or less, or kManProjectVantos, is not applied. On a
    // repeated commit the old and new kinds are equal, so the follow-ups below are not added
    // again.
    if (new_type != old_type && new_type != kManProjectVantos && new_type > 0) {
      project->SetKind(new_type);
      const auto relocatable_or_library = [](int t) {
        return t == kManProjectRelocatable || t == kManProjectLibrary;
      };
      const auto absolute_or_relocatable = [](int t) {
        return t == kManProjectAbsolute || t == kManProjectRelocatable;
      };
      // Parents are concerned when either the old or the new kind is relocatable or library; the
      // project's own configurations when both are absolute or relocatable. Absolute to library
      // therefore reaches just the parents, while absolute to relocatable reaches both. 0x404 and
      // 0x1414 leave the third byte zero, so follow_up updates timestamps and writes option files
      // but refreshes no entries.
      if (relocatable_or_library(old_type) || relocatable_or_library(new_type))
        add_to_parents(*project, 0x404, nullptr);
      if (absolute_or_relocatable(old_type) && absolute_or_relocatable(new_type))
        for (auto& [key, e] : pc->entries) e->follow_up |= 0x1414;
    }
    for (const std::string& key : pc->order) {
      ManPrjSetConfigEntry* e = pc->Find(key);
      if (e == nullptr || e->group_flags == 0) continue;
      // Stopping here leaves pc->modified set and the later configurations and projects as they
      // were, for the next Commit to take up.
      if (commit_entry(*pc, *e) == kPrjSetCommitStopped) return kPrjSetCommitStopped;
    }
    bool left = false;
    for (const auto& [key, e] : pc->entries)
      if (e->group_flags != 0) left = true;
    if (!left) pc->modified = 0;
  }
  return kPrjSetCommitDone;
}

// Commits one configuration group by group. A group bit stays set while edits of that group are
// pending, and a stop in one group keeps the later ones from running. The general and MCU groups
// add follow-up bits that the options group may then cancel, so their order matters.
int ManPrjSetWork::commit_entry(ManPrjSetProjectCopy& pc, ManPrjSetConfigEntry& e) {
  CManProject& project = *pc.project;
  CManConfig& config = *e.config;
  const bool vantos = project.GetKind() == kManProjectVantos;
  const auto settings_done = [&] {
    pc.settings_committed = 1;
    e.notify2 = 1;
  };
  if (e.group_flags & kPrjSetGroupGeneral) {
    bool touched = false;
    // Turns a setter's answer into bookkeeping and returns false only for a refusal. 1 adds
    // follow-ups and clears the flags; -1 clears the flags without follow-ups; 0 keeps the flags
    // and makes the caller stop; any other value keeps the flags but lets the commit go on.
    const auto answer = [&](int r, uint32_t flags, bool build_mode) {
      if (r == 0) return false;
      if (r == 1) {
        e.follow_up |= 0x4040;
        if (build_mode && vantos) config.SetKernelMode(1);
        touched = true;
      }
      if (r == 1 || r == kModelUnchanged) e.general_flags &= ~flags;
      return true;
    };
    bool ok = true;
    if (e.general_flags & (kPrjSetGenTargetName | kPrjSetGenTargetFolder)) {
      // The model takes folder and name as one path, so an edit to either sends both, and success
      // clears both flags. The copy in folder gets its separator because the name is appended
      // directly; e.target_folder itself is not altered.
      std::string folder = e.target_folder;
      ManEnsureTrailingBackslash(folder);
      const int r = ManSetTargetFile(&config, folder + e.target_name, kManFolderMake);
      ok = answer(r, kPrjSetGenTargetName | kPrjSetGenTargetFolder, false);
      // A changed output path matters to the parents that use this one, so just their
      // configurations tied to this configuration get the follow-up.
      if (r == 1 && (project.GetKind() == kManProjectRelocatable || project.GetKind() == kManProjectLibrary))
        add_to_parents(project, 0x404, &config);
    }
    // Each step from here on depends on ok: after one refusal the remaining general edits are not
    // tried and keep their flags.
    if (ok && (e.general_flags & kPrjSetGenObjectFolder))
      ok = answer(ManSetConfigFolder(&config, 2, e.object_folder, kManFolderMake), kPrjSetGenObjectFolder, true);
    if (ok && (e.general_flags & kPrjSetGenListFolder))
      ok = answer(ManSetConfigFolder(&config, 3, e.list_folder, kManFolderMake), kPrjSetGenListFolder, false);
    if (ok && (e.general_flags & kPrjSetGenConverterOutput)) {
      config.SetConvertAfterLink(e.converter_output);
      e.general_flags &= ~kPrjSetGenConverterOutput;
      touched = true;
    }
    if (ok && (e.general_flags & kPrjSetGenCallInterface)) {
      config.SetAbi(e.call_interface);
      e.follow_up |= 0x2F2F2F;
      if (vantos) config.SetKernelMode(1);
      e.general_flags &= ~kPrjSetGenCallInterface;
      touched = true;
    }
    // Comes before the return for a refusal, so that edits stored earlier in this group are still
    // marked for Release.
    if (touched) settings_done();
    if (e.general_flags == 0) e.group_flags &= ~kPrjSetGroupGeneral;
    if (!ok) return kPrjSetCommitStopped;
  }
  if (e.group_flags & kPrjSetGroupMcu) {
    bool touched = false;
    // Takes the user to the bus mode control. Whatever this group stored before the stop is still
    // marked; the bus and mode pin flags are not cleared here.
    const auto stop_at_bus_mode = [&] {
      host()->Message(kMsgSpecifyBusMode, {});
      host()->ShowPageControl(kPrjSetPageMcu, kMcuBusModeLabel);
      if (touched) settings_done();
      return kPrjSetCommitStopped;
    };
    // The reset waits while a debugger type is set: memory_map_reset then keeps its value. It goes
    // by the working copy's set-up list, which the debug group may store later in this same
    // commit.
    if (e.memory_map_reset && host()->DebuggerDllType().empty()) {
      for (const std::string& setup : e.setup_files) ManSetupMarkMcuChanged(setup.c_str());
      e.memory_map_reset = 0;
    }
    // The chip is stored ahead of the bus check, which puts its question to this configuration.
    if (e.mcu_flags & kPrjSetMcuTarget) {
      config.SetChipName(e.target_mcu);
      e.follow_up |= 0x4040;
      if (vantos) config.SetKernelMode(1);
      e.mcu_flags &= ~kPrjSetMcuTarget;
      touched = true;
    }
    if (e.mcu_flags & kPrjSetMcuExecBehaviour) {
      ManApplyCpuRunWorkingText(&config);
      e.mcu_flags &= ~kPrjSetMcuExecBehaviour;
      touched = true;
    }
    if (e.mcu_flags & (kPrjSetMcuBus | kPrjSetMcuModePin)) {
      // Checked before either value is stored, so a mode pin without its bus mode does not reach
      // the model from here.
      if (bus_check_fails(e)) return stop_at_bus_mode();
      if (e.mcu_flags & kPrjSetMcuBus) {
        config.SetBusMode(e.bus_mode);
        config.SetBusWidth(e.bus_width);
      }
      if (e.mcu_flags & kPrjSetMcuModePin) config.SetModePin(e.mode_pin);
      e.mcu_flags &= ~(kPrjSetMcuBus | kPrjSetMcuModePin);
      touched = true;
    }
    if (e.mcu_flags & kPrjSetMcuCpuInfoFile) {
      config.SetCpuInfoFile(e.cpu_info_file);
      e.mcu_flags &= ~kPrjSetMcuCpuInfoFile;
      touched = true;
    }
    if (e.mcu_flags & kPrjSetMcuCpuInfo) {
      config.CommitWorkingChipInfo();
      e.mcu_flags &= ~kPrjSetMcuCpuInfo;
      touched = true;
    }
    if (touched) settings_done();
    // Any MCU flag not handled above keeps the group pending.
    if (e.mcu_flags == 0) e.group_flags &= ~kPrjSetGroupMcu;
    if (bus_check_fails(e)) return stop_at_bus_mode();
  }
  if (e.group_flags & kPrjSetGroupOptions) {
    const struct {
      uint32_t flag;
      CToolOption* option;
      int kind;
      uint32_t follow;
    } tools[] = {{kPrjSetOptAsm, e.asm_options.get(), kManToolAssembler, in_all_bytes(kPrjSetFollowAsm)},
                 {kPrjSetOptCpl, e.cpl_options.get(), kManToolCompiler, in_all_bytes(kPrjSetFollowCpl)},
                 {kPrjSetOptLnk, e.lnk_options.get(), kManToolLinker, in_all_bytes(kPrjSetFollowLnk)},
                 {kPrjSetOptLib, e.lib_options.get(), kManToolLibrarian, in_all_bytes(kPrjSetFollowLib)},
                 {kPrjSetOptCnv, e.cnv_options.get(), kManToolConverter, in_all_bytes(kPrjSetFollowCnv)},
                 {kPrjSetOptDbg, e.dbg_options.get(), kManToolDebugger, 0}};
    // Only tools whose flag is set are stored. The debugger has a follow mask of 0, so storing its
    // options cancels no follow-up.
    for (const auto& t : tools) {
      if (!(e.option_flags & t.flag)) continue;
      // The format chooses the converter program and its image: the
      // configuration keeps it, and the build loads the options with it.
      if (const auto* cnv = dynamic_cast<const CToolOptionCnv*>(t.option); cnv && cnv->GetOutputFormat() >= 0)
        config.SetConverterFormat(cnv->GetOutputFormat());
      config.StoreToolOption(t.option, nullptr, t.kind);
      // Storing renewed the entry's text and its option file.
      e.follow_up &= ~t.follow;
      e.option_flags &= ~t.flag;
    }
    pc.options_committed = 1;
    e.notify3 = 1;
    e.group_flags &= ~kPrjSetGroupOptions;
  }
  if (e.group_flags & kPrjSetGroupDebug) {
    if (commit_debug(pc, e) == kPrjSetCommitStopped) return kPrjSetCommitStopped;
  }
  return kPrjSetCommitDone;
}

// Stores the debug settings and keeps the set-up files on disk in step with the list. The user can
// cancel at two questions; alias edits stored by then stay stored, and the set-up flags stay set
// so the next Commit asks again.
int ManPrjSetWork::commit_debug(ManPrjSetProjectCopy& pc, ManPrjSetConfigEntry& e) {
  CManConfig& config = *e.config;
  bool touched = false, reload = false;
  // Called on each way out, cancelled or not, so that what was stored is marked and the group bit
  // goes once no debug flag is left.
  const auto done = [&] {
    if (touched) {
      pc.settings_committed = 1;
      e.notify2 = 1;
    }
    if (e.debug_flags == 0) e.group_flags &= ~kPrjSetGroupDebug;
  };
  if (e.debug_flags & kPrjSetDbgAlias) {
    config.SetAliasFile(e.alias_file);
    e.debug_flags &= ~kPrjSetDbgAlias;
    touched = true;
  }
  if (e.debug_flags & (kPrjSetDbgSetupList | kPrjSetDbgCurrentSetup)) {
    // Two cases ask for consent: no set-up file at all, or a list with no current one. OK means
    // that a default is filled in below: a file named after the project, or the first file of the
    // list.
    const bool none = e.setup_files.empty();
    if (none || e.current_setup.empty()) {
      if (host()->Message(none ? kMsgNoSetup : kMsgNoValidSetup, {}, kManBoxOkCancel) == kManAnswerCancel) {
        done();
        return kPrjSetCommitStopped;
      }
    }
    if (none) {
      std::string folder = config.GetConfigFolder(1);
      ManEnsureTrailingBackslash(folder);
      // For a project whose name part is demo, the default is demo.sup in the configuration's
      // folder.
      const std::string path = folder + ManSplitPathParts(pc.project->GetName(), kManPartName) + ".sup";
      // If the file cannot be made and the user still answers OK, the path is listed anyway.
      if (!make_setup_file(path) &&
          host()->PathMessage(kMsgCannotCreate, path, kManBoxOkCancel) == kManAnswerCancel) {
        done();
        return kPrjSetCommitStopped;
      }
      e.setup_files.push_back(path);
      ManSetSetupFileNames(e.setup_files, &config);
      reload = true;
    } else if (e.debug_flags & kPrjSetDbgSetupList) {
      ManSetSetupFileNames(e.setup_files, &config);
    }
    // Finds the set-up by name and extension among those the configuration holds, so the list must
    // be stored before this is called. If none matches, the current set-up is left alone.
    const auto make_current = [&](const std::string& path) {
      if (CManPrjMember* item = config.FindSetupFile(ManSplitPathParts(path, kManPartsNameExt)))
        ManSetCurrentSetupFile(item, &config);
    };
    if (e.current_setup.empty()) {
      e.current_setup = e.setup_files.front();
      make_current(e.current_setup);
      // reload is set where this method itself filled in a value of the working copy, which the
      // pages do not show yet.
      reload = true;
    } else if (e.debug_flags & kPrjSetDbgCurrentSetup) {
      make_current(e.current_setup);
    }
    // The set-ups the user took off the list go from the disk, exactly
    // those named; one still listed here, or by another configuration of
    // the project (stored or as this dialog leaves it), stays.
    const auto listed_elsewhere = [&](const std::string& file) {
      for (ManPos p = pc.project->GetFirstConfigPos(); p != nullptr;) {
        CManConfig* other = pc.project->GetNextConfig(p);
        if (other != nullptr && other != &config && holds_no_case(ManCollectSetupFileNames(other), file)) return true;
      }
      for (const auto& [key, other] : pc.entries)
        if (other.get() != &e && holds_no_case(other->setup_files, file)) return true;
      return false;
    };
    for (const std::string& file : e.delete_list) {
      if (holds_no_case(e.setup_files, file) || ManCheckFileExists(file, 0) != 1 || listed_elsewhere(file)) continue;
      if (::unlink(file.c_str()) != 0) host()->PathMessage(kMsgCannotDelete, file);
    }
    // Emptied even when a deletion failed: the user has been told, and the next commit does not
    // try again.
    e.delete_list.clear();
    e.debug_flags &= ~(kPrjSetDbgSetupList | kPrjSetDbgCurrentSetup);
    touched = true;
  }
  if (e.debug_flags & kPrjSetDbgBootRomPaths) {
    config.SetBootRomFolders(e.boot_rom_paths);
    e.debug_flags &= ~kPrjSetDbgBootRomPaths;
    touched = true;
  }
  if (e.debug_flags & kPrjSetDbgBootRomMode) {
    config.SetBootRomMode(e.boot_rom_mode);
    e.debug_flags &= ~kPrjSetDbgBootRomMode;
    touched = true;
  }
  done();
  // Comes after done(), so the pages are loaded with the flags and marks already settled.
  if (reload) LoadPages(mask_);
  return kPrjSetCommitDone;
}

// Splits the mask into three bytes, one per operation: bits 16 to 23 refresh option entries, 8 to
// 15 update timestamps, 0 to 7 write option files, in that order. With 0x4040 the top byte is
// zero, so nothing is refreshed, and 0x40 is carried out for timestamps and then for files.
void ManPrjSetWork::follow_up(CManConfig& config, uint32_t mask) {
  follow_byte((mask >> 16) & 0xFF, [&](int mode, int kind) { config.RefreshToolOptionEntries(mode, 0, kind); });
  follow_byte((mask >> 8) & 0xFF, [&](int mode, int kind) { config.UpdateOptionTimestamps(mode, kind, nullptr); });
  follow_byte(mask & 0xFF, [&](int mode, int kind) { config.WriteOptionFiles(mode, kind, nullptr); });
}

// Does the work that commits have left behind, then drops the working copies. Follow-ups wait
// until here, so several Applies that set the same bit cost one run. released_ makes a second call
// harmless.
void ManPrjSetWork::Release() {
  if (released_) return;
  released_ = true;
  for (CManProject* project : projects_) {
    ManPrjSetProjectCopy* pc = FindProject(project);
    if (pc == nullptr) continue;
    if (pc->settings_committed || pc->options_committed) {
      project->MarkModified();
      ManPrjPageRefreshProjectItems(project);
    }
    for (const std::string& key : pc->order) {
      ManPrjSetConfigEntry* e = pc->Find(key);
      if (e == nullptr) continue;
      // Only the project's current configuration is shown and announced; follow-ups and the chip
      // reset below apply to every configuration copy.
      if (e->config == project->GetCurrentConfig() && (e->notify2 || e->notify3)) {
        e->config->ShowInProjectWindow();
        if (e->notify3) ManNotifyManagerInfo(kManEventOptionsChanged, project, e->config);
        if (e->notify2) ManNotifyManagerInfo(kManEventChanged, project, e->config);
      }
      if (e->follow_up != 0) follow_up(*e->config, e->follow_up);
      // The model answers chip questions from the working items: what the
      // pages left there and nobody committed goes back to the stored.
      e->config->LoadWorkingChipInfo({});
      ManResetCpuRunWorkingText(e->config);
    }
  }
  // Needs the model's final lists, and must come after the last commit: a file made for an edit
  // that was then abandoned is in no stored list and goes.
  drop_unlisted_setups();
  copy_source_ = nullptr;
  member_order_.clear();
  member_map_.clear();
  project_map_.clear();
}

// Collects full paths from the model, not from the working copies, so an uncommitted addition is
// missing here and an uncommitted removal is still present. Duplicates are kept, which does no
// harm to the membership tests made on it.
std::vector<std::string> ManPrjSetWork::listed_setups() const {
  std::vector<std::string> listed;
  for (CManProject* project : projects_)
    for (ManPos p = project->GetFirstConfigPos(); p != nullptr;)
      if (CManConfig* c = project->GetNextConfig(p))
        for (ManPos s = c->GetFirstSetupFilePos(); s != nullptr;) listed.push_back(c->GetNextSetupFile(s)->GetFullPath());
  return listed;
}

void ManPrjSetWork::drop_unlisted_setups() {
  if (made_setups_.empty()) return;
  const std::vector<std::string> listed = listed_setups();
  for (const std::string& file : made_setups_) {
    struct stat st{};
    // Only the file made, never one a link or a folder put in its place.
    if (holds_exactly(listed, file) || ::lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    // The file may vanish between the check and the deletion; ENOENT is then the wanted result and
    // is not reported.
    if (::unlink(file.c_str()) != 0 && errno != ENOENT) host()->PathMessage(kMsgCannotDelete, file);
  }
  made_setups_.clear();
}
