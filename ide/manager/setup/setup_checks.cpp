/*
 * Connects a project's chip information with the debugger lists and the set-up record, and runs
 * the wizard on a set-up file. ManCheckDebugSetup is the full path: it reads the lists for the
 * project, passes the main frequency to the record, runs the wizard and refreshes the tree. The
 * list file path, the last debugger name and the wizard hook are kept in one shared state, while
 * the set-up itself lives in the record from ManSetupRecord, which several functions here change
 * in place. Return values differ between functions: some give 1 for success, others 0.
 */
#include "ide/manager/setup/setup_checks.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "ide/manager/model/config/config.h"
#include "ide/manager/model/config/config_services.h"
#include "ide/manager/model/member/file_member.h"
#include "ide/manager/series/tool_paths.h"
#include "ide/manager/store/debug_setup.h"
#include "ide/manager/store/debugger_lists.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"
#include "ide/manager/util/project_page.h"
#include "platform/nocase.h"

namespace {

inline constexpr uint32_t kMsgCannotWrite = 8052;
inline constexpr uint32_t kMsgBadCpuInfo = 8068;
inline constexpr uint32_t kMsgSetupReadOnly = 8126;

struct ChecksState {
  std::string list_file;
  std::string dbg_name;
  ManSetupWizardHook wizard = nullptr;
};
// Made on first use, so the wizard hook can be stored from another file's static initialiser,
// whatever order the files are initialised in.
ChecksState& state() {
  static ChecksState s;
  return s;
}

std::string item(int n, CManConfig* config) {
  std::string text;
  if (!ManGetChipInfoItem(n, text, config)) return {};
  return text;
}

// The list file of that name under the tool root's series library, else
// under the one beside the manager module, else the bare name.
std::string find_list_file(const std::string& name) {
  std::string module_dir = ManGetHost().module_dir();
  if (!module_dir.empty() && module_dir.back() != '/') module_dir += '/';
  for (const std::string& folder :
       {ManGetToolInstallDir(), module_dir + "../lib/" + ManGetHost().series_text() + "/"}) {
    const std::string path = folder + name;
    if (::access(path.c_str(), R_OK) == 0) return path;
  }
  return name;
}

// The record's device_kind takes part in the match, so it must be set before this call. Several
// entries may share a name and differ by device alone. Without a match the product and protocol
// keep their old values.
void select_debugger_values(int kind, const std::string& name) {
  DebugSetup& r = ManSetupRecord();
  for (int i = 0; const DebuggerEntry* d = ManGetDebuggerEntry(i); ++i) {
    if (d->kind == kind && !d->name.empty() && plat::equal_nocase(d->name, name) && d->device_kind == r.device_kind) {
      r.product_id = d->product_id;
      r.protocol = d->protocol;
      return;
    }
  }
}

}  // namespace

std::string ManGetIceDefinitionFile() {
  ChecksState& s = state();
  const std::string series = ManGetHost().series_text();
  // The default name is looked up only while no path is held, so one given to
  // ManSetIceDefinitionFile is kept. The C-ICE and P-ICE types below replace even that. With
  // series text 513 the default is wd513.def.
  if (s.list_file.empty()) s.list_file = find_list_file("wd" + series + ".def");
  const std::string type = ManSetupDebuggerDllType();
  if (type == "C-ICE") s.list_file = find_list_file("wdc" + series + ".def");
  else if (type == "P-ICE") s.list_file = find_list_file("wdp" + series + ".def");
  return s.list_file;
}

void ManSetIceDefinitionFile(const std::string& path) { state().list_file = path; }

namespace {

// The item of a CPU-information record, numbered from 0.
std::string record_item(const ManChipList& record, int n) {
  int i = 0;
  for (ManPos p = record.GetHeadPosition(); p != nullptr; ++i) {
    const CManChipValue* v = record.GetNext(p);
    if (i == n) return v != nullptr ? v->text : std::string();
  }
  return {};
}

// Joins core and variant, with "0" for a missing variant, and adds the core count when it is above
// 1: "RQN16", "2" and "4" give "RQN162*4". An empty core returns early and leaves the stored name
// as it was.
template <typename Item>
std::string dbg_name_of(const Item& item) {
  const std::string core = item(1);
  if (core.empty()) return {};
  std::string name = core;
  const std::string variant = item(20);
  name += variant.empty() ? "0" : variant;
  const std::string cores = item(57);
  if (!cores.empty() && std::atoi(cores.c_str()) > 1) name += "*" + cores;
  state().dbg_name = name;
  return name;
}

}  // namespace

std::string ManGetSetupDbgName(CManConfig* config) {
  return dbg_name_of([config](int n) { return item(n, config); });
}

std::string ManGetSetupDbgName(const ManChipList& record) {
  return dbg_name_of([&record](int n) { return record_item(record, n); });
}

// The value is written only on success. Digits followed by other text are accepted, so "20MHz"
// gives 20, while empty text, text without a number and anything outside 32 bits return 0.
int ManGetSetupInt(int32_t& value, const ManChipList& record) {
  const std::string text = record_item(record, 50);
  char* end = nullptr;
  errno = 0;
  const long n = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || end == text.c_str() || errno != 0 || n < INT32_MIN || n > INT32_MAX) return 0;
  value = static_cast<int32_t>(n);
  return 1;
}

const std::string& ManCurrentSetupDbgName() { return state().dbg_name; }

std::string ManGetEmulatorModel(CManConfig* config) { return ManEmulatorModelOf(item(1, config)); }

// The family is told by its first letters: exactly "QT" gives one model and anything longer
// starting with it the other. "RQN16" may have a suffix, but "RQN8" must match whole. An unknown
// core gives an empty name.
std::string ManEmulatorModelOf(const std::string& core) {
  if (core.rfind("QT", 0) == 0) return core.size() == 2 ? "EQ7097" : "EQ7099";
  if (core.rfind("RQN16", 0) == 0 || core == "RQN8") return "EQ7041";
  return {};
}

// A missing or empty item fails silently, since there is nothing to report; text that is present
// but not a number brings up a message.
int ManGetChipMainFreq(int32_t& value, CManConfig* config) {
  std::string text;
  if (!ManGetChipInfoItem(50, text, config) || text.empty()) return 0;
  int n = 0;
  if (std::sscanf(text.c_str(), "%d", &n) != 1) {
    ManMessageBox(kMsgBadCpuInfo);
    return 0;
  }
  value = n;
  return 1;
}

int ManGetDebugModePin(CManConfig* config) {
  const std::string text = item(48, config);
  char* end = nullptr;
  const long n = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || end == text.c_str()) return 0;
  // Only the low byte is kept, so 300 becomes 44. Missing or unreadable text gives 0 as well.
  return static_cast<int>(n & 0xFF);
}

int ManReadDebuggerListForProject(CManConfig* config) {
  // The chip information is loaded first because the debugger name below is put together from its
  // items.
  if (config) config->LoadWorkingChipInfo({});
  const std::string file = ManGetIceDefinitionFile();
  const std::string name = ManGetSetupDbgName(config);
  return ManReadDebuggerListIni(name.c_str(), file.c_str());
}

int ManSetupCheckTarget(CManConfig* config) {
  const DebugSetup& r = ManSetupRecord();
  for (int i = 0; i < static_cast<int>(kManListLimit); ++i) {
    const TargetEntry* t = ManGetTargetEntry(i);
    if (!t) break;
    if (t->kind != r.debug_type || !plat::equal_nocase(t->target_dll, r.target_dll)) continue;
    const std::string project = ManGetSetupDbgName(config);
    // The target's debugger name need only begin the project's, so "KQ51242" also accepts
    // "KQ51242*4". Empty names are skipped because an empty prefix would match every project.
    for (const std::string& n : t->debugger_names)
      if (!n.empty() && project.rfind(n, 0) == 0) return 1;
  }
  return 0;
}

// Moves the record to the target of the project's emulator model within the same debug type. The
// monitor settings are reset along with the DLL, and the record is marked as changed. Returns 0
// when converted and -1 with the record untouched, the reverse of ManSetupCheckTarget's sense.
int ManSetupConvertTarget(CManConfig* config) {
  DebugSetup& r = ManSetupRecord();
  const std::string model = ManGetEmulatorModel(config);
  for (int i = 0; i < static_cast<int>(kManListLimit); ++i) {
    const TargetEntry* t = ManGetTargetEntry(i);
    if (!t) break;
    if (t->kind != r.debug_type || !plat::equal_nocase(t->name, model)) continue;
    r.target_dll = t->target_dll;
    r.monitor_load = 0;
    r.monitor_load_condition = 0;
    r.change_flag = 1;
    select_debugger_values(t->kind, t->name);
    return 0;
  }
  return -1;
}

void ManSetupSelectTarget() {
  DebugSetup& r = ManSetupRecord();
  const TargetEntry* chosen = nullptr;
  for (int i = 0; const TargetEntry* t = ManGetTargetEntry(i); ++i) {
    if (t->kind == r.debug_type && t->name == r.emulator_type) {
      chosen = t;
      break;
    }
  }
  // Without a target for the choice the record keeps what it held.
  if (!chosen) return;
  r.target_dll = chosen->target_dll;
  select_debugger_values(chosen->kind, chosen->name);
  const DebuggerLists& lists = ManDebuggerLists();
  ManSetupResetCombinations(static_cast<int32_t>(lists.combinations.size()));
  for (const Combination& c : lists.combinations) {
    if (c.steps.empty()) continue;
    std::string text;
    // Steps are separated by commas, and within a step the pairs by slashes, followed by its two
    // texts: pairs 3 and 5 with texts "A" and "B" give "3/5:A:B".
    for (const CombinationStep& step : c.steps) {
      if (!text.empty()) text += ",";
      for (size_t k = 0; k < step.second.size(); ++k) {
        if (k) text += "/";
        text += std::to_string(step.second[k].pair);
      }
      text += ":" + step.text_a + ":" + step.text_b;
    }
    ManSetupAddConnectCondition(static_cast<uint16_t>(c.connect_condition));
    ManSetupAddCombination(text.c_str());
  }
}

void ManSetSetupWizardHook(ManSetupWizardHook hook) { state().wizard = hook; }

int ManRunSetupWizard(const std::string& path) {
  ManSetupReadFile(path.c_str());
  ManSetupReadSessionFlags(path.c_str());
  // The writable check makes the file of a new set-up: a run that ends
  // without writing it leaves no empty set-up behind.
  struct stat st;
  // Must be decided before the writable check creates the file. lstat looks at a link itself, so a
  // link whose target is missing counts as existing and is not removed later.
  const bool is_new = !path.empty() && ::lstat(path.c_str(), &st) != 0 && errno == ENOENT;
  auto drop_made_file = [&] {
    // Only an empty regular file that was absent at the start is deleted, so a set-up with
    // contents is left in place whichever way the run ends.
    if (is_new && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0) ::unlink(path.c_str());
  };
  if (!ManCheckFileWritable(path)) {
    drop_made_file();
    ManMessageBox(kMsgSetupReadOnly, {}, path);
    return 0;
  }
  // No hook counts as a cancelled wizard, and any answer but 1 ends the run before the record is
  // written.
  if (!state().wizard || state().wizard(path) != 1) {
    drop_made_file();
    return 0;
  }
  if (ManSetupWriteFile(path.c_str()) != 0 || ManSetupWriteSessionFlags(path.c_str()) != 0) {
    drop_made_file();
    ManMessageBox(kMsgCannotWrite, {}, path);
    return 0;
  }
  return 1;
}

int ManCheckDebugSetup(CManConfig* config, const std::string& path) {
  if (config == nullptr || path.empty()) return 0;
  if (ManReadDebuggerListForProject(config) != 0) return 0;
  int32_t freq = 0;
  // An unknown frequency does not stop the run; the record then keeps the one it has.
  if (ManGetChipMainFreq(freq, config) == 1) ManSetupSetMainFreq(freq);
  if (ManRunSetupWizard(path) == 0) return 0;
  std::vector<CManPrjMember*> setups;
  ManCollectSetupFiles(setups, config);
  CManPrjMember* current = config->GetCurrentSetupFile();
  // The member of this path is drawn bold if it is the current set-up and plain if not; the other
  // members' items are left alone.
  for (CManPrjMember* m : setups)
    if (m->GetFullPath() == path)
      ManPrjPageSetItemState(m->GetTreeItem(), m == current ? kManItemStateBold : 0, kManItemStateBold);
  return 1;
}
