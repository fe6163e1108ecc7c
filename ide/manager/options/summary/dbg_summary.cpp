/*
 * Merges the debugger settings of several projects, records the Boot ROM paths a user adds and
 * writes changed settings back. The settings have two destinations: ApplyToRecord fills the
 * project's record and CToolOptionDbg::ApplyChangeSet the debugger object. Both consult the same
 * change pairs and share ApplyBootRomPaths, so the path lists follow one rule.
 */
#include "ide/manager/options/summary/dbg_summary.h"

#include <algorithm>

#include "ide/manager/util/mbcs.h"

namespace {

bool holds(const std::vector<std::string>& paths, std::string_view path) {
  return std::any_of(paths.begin(), paths.end(), [&](const std::string& p) { return ManEqualNoCase(p, path); });
}

// The lists must match in length and order, ignoring case; {A, B} and {B, A} differ.
bool same_paths(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const std::string& x, const std::string& y) { return ManEqualNoCase(x, y); });
}

}  // namespace

void DbgSettingsSummary::Reset() {
  changes.Clear();
  // An unfilled summary loses just its changes, so a target path set before the first Merge is
  // kept.
  if (!filled) return;
  target_path.clear();
  parameters.clear();
  alias_file.clear();
  valid_setup_name.clear();
  setup_names.clear();
  setup_list.clear();
  boot_rom_paths.clear();
  boot_rom_execution = kDbgBootRomNotSet;
  boot_rom_paths_differ = false;
  added_boot_rom_paths.clear();
  filled = 0;
}

void DbgSettingsSummary::Merge(const CToolOptionDbg& option, const ManDbgProjectRecord& record) {
  if (!filled) {
    Reset();
    filled = 1;
    parameters = option.GetOtherOptions();
    alias_file = record.alias_file;
    valid_setup_name = record.valid_setup_name;
    setup_names = record.setup_names;
    setup_list = record.setup_list;
    boot_rom_paths = record.boot_rom_paths;
    boot_rom_execution = record.boot_rom_execution;
    return;
  }
  if (parameters != option.GetOtherOptions()) parameters.clear();
  if (!ManEqualNoCase(alias_file, record.alias_file)) alias_file.clear();
  // Set once and kept until Reset. The first project's list stays on show, and the flag makes
  // ApplyBootRomPaths stop treating it as everyone's.
  if (!same_paths(boot_rom_paths, record.boot_rom_paths)) boot_rom_paths_differ = true;
}

void DbgSettingsSummary::AddBootRomPath(std::string_view path) {
  if (holds(boot_rom_paths, path)) return;
  boot_rom_paths.emplace_back(path);
  // Kept apart from the shown list, because projects with differing lists receive just these
  // additions.
  added_boot_rom_paths.emplace_back(path);
  changes.Add(kDbgGroupBootRom, kDbgItemBootRomPaths);
}

void DbgSettingsSummary::ApplyBootRomPaths(std::vector<std::string>& paths) const {
  // The list shown is the first project's: it stands for the others only
  // where they had the same.
  if (!boot_rom_paths_differ) {
    paths = boot_rom_paths;
    return;
  }
  // With lists {X} and {Y} and Z added, the projects end up with {X, Z} and {Y, Z}. A path already
  // there in another case is not repeated.
  for (const std::string& p : added_boot_rom_paths)
    if (!holds(paths, p)) paths.push_back(p);
}

int DbgSettingsSummary::ApplyToRecord(ManDbgProjectRecord& record) const {
  int written = 0;
  // Returns 1 through written for a marked setting even when the new value equals the old one.
  const auto apply = [&](uint32_t group, uint32_t item, auto& into, const auto& value) {
    if (!changes.Has(group, item)) return;
    into = value;
    written = 1;
  };
  apply(kDbgGroupParameters, kDbgItemAliasFile, record.alias_file, alias_file);
  apply(kDbgGroupSetup, kDbgItemValidSetup, record.valid_setup_name, valid_setup_name);
  apply(kDbgGroupSetup, kDbgItemSetupNames, record.setup_names, setup_names);
  if (changes.Has(kDbgGroupBootRom, kDbgItemBootRomPaths)) {
    ApplyBootRomPaths(record.boot_rom_paths);
    written = 1;
  }
  apply(kDbgGroupBootRom, kDbgItemBootRomExecution, record.boot_rom_execution, boot_rom_execution);
  return written;
}

void CToolOptionDbg::ApplyChangeSet(const DbgSettingsSummary* summary) {
  if (summary == nullptr) return;
  const ManChangeSet& c = summary->changes;
  if (c.Has(kDbgGroupParameters, kDbgItemParameters)) parameters_ = summary->parameters;
  // The object has Boot ROM paths of its own beside those in the project record, so both apply
  // methods are needed to keep the two in step.
  if (c.Has(kDbgGroupBootRom, kDbgItemBootRomPaths)) summary->ApplyBootRomPaths(boot_rom_paths_);
  if (c.Has(kDbgGroupBootRom, kDbgItemBootRomExecution)) boot_rom_execution_ = summary->boot_rom_execution;
}
