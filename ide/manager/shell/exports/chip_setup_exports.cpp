// The exports the debugger and the target wizards read: the chip and its
// CPU information, the debugger set-up file, the debug settings, the
// boot ROM folders.
#include <string>
#include <type_traits>
#include <vector>

#include "ide/manager/forward/forwarders.h"
#include "ide/manager/model/config/config.h"
#include "ide/manager/model/config/config_services.h"
#include "ide/manager/model/project/project.h"
#include "ide/manager/model/project/project_ops.h"
#include "ide/manager/model/project/workspace.h"
#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/profile/macros.h"
#include "ide/manager/projectwindow/prj_commands.h"
#include "ide/manager/series/cpu_info_access.h"
#include "ide/manager/series/cpu_series_info.h"
#include "ide/manager/series/tool_paths.h"
#include "ide/manager/setup/setup_checks.h"
#include "ide/manager/setup/setup_select.h"
#include "ide/manager/shell/exports/buffers.h"
#include "ide/manager/shell/exports/context.h"
#include "ide/manager/shell/module/module_state.h"
#include "ide/shared/manager_exports.h"
#include "ide/manager/store/debug_setup.h"
#include "ide/manager/store/save_as.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"
#include "ide/shared/string_list.h"

namespace {

constexpr uint32_t kMsgSetupReadOnly = 8126;

// Field n of the named chip's row in the current (else the default)
// CPU-information file.
std::string chip_row_field(int n, const std::string& chip) {
  // A negative field number or an empty chip name gives an empty text before a file is looked at,
  // and so does a chip without a row below.
  if (n < 0 || chip.empty()) return {};
  CManConfig* c = ManExportCurrentConfig();
  const std::string file = c ? c->GetCpuInfoFile(1) : ManGetDefaultCpuInfoFile();
  const std::string row = ManGetCpuInfoAccess().GetCpuInfoRow(file, chip);
  return row.empty() ? std::string() : ManCpuInfoAccess::SplitCsvLine(row, n);
}

// The two flags a workspace setting of 0, 1 or 2 gives; another value
// leaves the caller's.
void mode_flags(int32_t setting, int32_t* first, int32_t* second) {
  // A setting of 0 gives 0 and 0, 1 gives 1 and 0, and 2 gives 1 and 1. Either pointer may be null
  // when the caller wants one flag only.
  if (setting < 0 || setting > 2) return;
  if (first) *first = setting >= 1 ? 1 : 0;
  if (second) *second = setting == 2 ? 1 : 0;
}

std::string debugger_dll_type() {
  // The array starts out empty and its last byte is set to zero after the call, so the conversion
  // to a string ends inside the array whatever was written to it.
  char type[2048] = "";
  ManDebGetDebuggerDLLType(type);
  type[sizeof type - 1] = '\0';
  return type;
}

std::string active_mcu_name() {
  CManConfig* c = ManExportActiveConfig();
  return c ? c->GetChipName() : std::string();
}

}  // namespace

// Functions are handed over, not texts, so the chip name is that of the configuration active when
// the hook runs, not when it is installed. The third hook is left null.
void ManInstallSetupHooks() { ManSetupSetWriteHooks({debugger_dll_type, active_mcu_name, nullptr}); }

MAN_EXPORT int UviManDLLGetMCUType(char* buffer, int size) {
  ManExportScope scope;
  CManConfig* c = ManExportCurrentConfig();
  // The answer is the length plus one, 9 for a name of eight characters. It is 0 when there is no
  // configuration, no name, or too small a buffer.
  return ManCopyPlusOne(c ? c->GetChipName() : std::string(), buffer, size);
}

MAN_EXPORT int UviManDLLSetMCUType(const char* chip, int notify) {
  ManExportScope scope;
  CManConfig* c = ManExportCurrentConfig();
  if (!c || ManArg(chip).empty()) return 0;
  // The row is looked up before anything is changed, so a chip the file does not know leaves the
  // configuration as it was.
  const std::string row = ManGetCpuInfoAccess().GetCpuInfoRow(c->GetCpuInfoFile(1), chip);
  if (row.empty()) return 0;
  ManSetChipInfoList(c->GetCpuInfoFile(1), chip, c);
  ManStoreChipInfoList(c);
  c->SetChipName(chip);
  // The tool options are refreshed only after the new chip's list and name are in the
  // configuration, since the refresh works on that configuration.
  c->RefreshToolOptionEntries(6, 0, -1);
  // The host is told last, when the configuration already holds the new chip.
  if (notify) ManGetHost().update_manager_info(2, c->GetProject(), c);
  return 1;
}

MAN_EXPORT int UviManDLLGetChipInfo(int n, char* buffer) {
  static_assert(std::is_same_v<decltype(&UviManDLLGetChipInfo), ide::ManGetChipInfoFn>,
                "the signature the other modules call it by");
  ManExportScope scope;
  CManConfig* c = ManExportCurrentConfig();
  std::string text;
  // The comma expression empties the caller's buffer and then answers 0. An item that exists but
  // is empty therefore answers the same as a missing one.
  if (!c || !ManGetChipInfoItem(n, text, c) || text.empty()) return ManCopyUnsized({}, buffer), 0;
  return ManCopyUnsized(text, buffer);
}

// The project's own chip answers with the project's items, as its chip
// set-up sheets left them; any other chip with its row of the file.
MAN_EXPORT int UviManDLLGetChipItem(int n, const char* chip, char* buffer) {
  ManExportScope scope;
  CManConfig* c = ManExportCurrentConfig();
  // The chip name is compared without regard to case, so another spelling of the project's own
  // chip still gets the project's items and not the file's row.
  if (c && n >= 0 && !ManArg(chip).empty() && ManEqualNoCase(c->GetChipName(), ManArg(chip))) {
    std::string text;
    // Drops whatever a failed lookup left in the text, so the caller gets an empty buffer and the
    // answer 0.
    if (!ManGetChipInfoItem(n, text, c)) text.clear();
    return ManCopyUnsized(text, buffer);
  }
  return ManCopyUnsized(chip_row_field(n, std::string(ManArg(chip))), buffer);
}

MAN_EXPORT int UviManDLLSetChipInfo(int n, const char* text) {
  ManExportScope scope;
  CManConfig* c = ManExportCurrentConfig();
  // A null text is stored as an empty one; a missing configuration or a negative item number
  // answers 0 and stores nothing.
  return c && n >= 0 ? ManSetChipInfoItem(n, std::string(ManArg(text)), c) : 0;
}

MAN_EXPORT int UviManDLLGetCsvfile(char* buffer, int size) {
  ManExportScope scope;
  CManConfig* c = ManExportCurrentConfig();
  // Unlike UviManDLLGetMCUType this answers the plain length, without one added for the
  // terminator. Without a configuration the default file is named, so callers still get a file.
  return ManCopyFitting(c ? c->GetCpuInfoFile(1) : ManGetDefaultCpuInfoFile(), buffer, size);
}

MAN_EXPORT int UviManDLLGetCPURunInfo(int n, char* buffer) {
  ManExportScope scope;
  // The run information belongs to the active configuration, whereas UviManDLLGetChipInfo reads
  // the current one.
  CManConfig* c = ManExportActiveConfig();
  std::string text;
  if (!c || n < 0 || !ManGetCpuRunField(n, text, 0, c)) return ManCopyUnsized({}, buffer), 0;
  return ManCopyUnsized(text, buffer);
}

MAN_EXPORT int UviManDLLGetCPURunItem(int n, const char* chip, char* buffer) {
  ManExportScope scope;
  CManConfig* c = ManExportActiveConfig();
  if (c && n >= 0 && !ManArg(chip).empty() && ManEqualNoCase(c->GetChipName(), ManArg(chip))) {
    std::string text;
    if (!ManGetCpuRunField(n, text, 0, c)) text.clear();
    return ManCopyUnsized(text, buffer);
  }
  return ManCopyUnsized(chip_row_field(n, std::string(ManArg(chip))), buffer);
}

MAN_EXPORT void UviManGetFamilyInfo(int question, int32_t* answer) {
  ManExportScope scope;
  if (!answer) return;
  // The query works on a copy that starts with the caller's value. The caller's variable is
  // written only when the query succeeds, so a default put there beforehand survives a failure.
  int32_t value = *answer;
  if (ManCpuSeriesQuery(question, value)) *answer = value;
}

// The CPU information the series' tools and the debugger read is the
// series' own file: its header's version against the one the caller needs
// (the oldest version the series' tools accept says nothing of that).
MAN_EXPORT int UviManDLLCheckCPUInfoVersion(int required) {
  ManExportScope scope;
  int32_t version = 0;
  // Both conditions have to hold: the file must be read as usable and its version must reach the
  // required one. For a file of version 3, a required 3 answers 1 and a required 4 answers 0.
  return ManCpuInfoAccess::ReadCpuInfoFileVersion(ManGetDefaultCpuInfoFile(), version) == kManCpuInfoUsable &&
                 version >= required
             ? 1
             : 0;
}

MAN_EXPORT int UviManSetDebsupfile(const char* file) {
  ManExportScope scope;
  CManConfig* c = ManExportActiveConfig();
  if (!c) return 0;
  // A null or empty argument stands for the configuration's current set-up file. The test comes
  // first because a std::string must not be made from a null pointer.
  const std::string name = ManArg(file).empty() ? ManGetCurrentSetupFileName(c) : std::string(file);
  return ManCheckDebugSetup(c, name);
}

namespace {

// The project tree's "Change settings..." on a set-up file runs the same
// check for the configuration that lists the file.
int check_setup_member(CManItem* subject) {
  // Only a project member can be a set-up file; another kind of tree item, or none, counts as
  // cancelled.
  auto* member = dynamic_cast<CManPrjMember*>(subject);
  if (member == nullptr) return kManAnswerCancel;
  // A file listed directly under a configuration is checked for that one. Otherwise the current
  // configuration of the project that owns the member is used.
  auto* config = dynamic_cast<CManConfig*>(member->GetOwner());
  if (config == nullptr)
    if (CManProject* p = ManGetOwningProject(member)) config = p->GetCurrentConfig();
  return ManCheckDebugSetup(config, member->GetFullPath()) == 1 ? kManAnswerOk : kManAnswerCancel;
}

// The constant exists only for its initialiser: the comma expression registers the runner while
// the module's static objects are being set up. PrjSetDialogRunner therefore runs early and cannot
// count on statics of other source files being initialised.
const bool kSetupCheckInstalled = (PrjSetDialogRunner("CManSetupWizard", check_setup_member), true);

}  // namespace

MAN_EXPORT int UviManDLLGetDebsupfile(char* buffer, int size) {
  ManExportScope scope;
  CManConfig* c = ManExportActiveConfig();
  return ManCopyFitting(c ? ManGetCurrentSetupFileName(c) : std::string(), buffer, size);
}

MAN_EXPORT int UviManDLLSelectDebsupfile(char* buffer, int size) {
  ManExportScope scope;
  CManConfig* c = ManExportActiveConfig();
  if (!c) return 0;
  return ManSelectDebugSetup(buffer, size, c);
}

// Answers 0 when there is nothing to convert, which covers a missing file and one that already
// carries a version. It answers -1 without a configuration or when the debugger list or the
// conversion fails; otherwise the result of the failed read or of the final write is passed on.
MAN_EXPORT int UviManDLLConvertsupfile(const char* file) {
  ManExportScope scope;
  CManConfig* c = ManExportActiveConfig();
  if (!c) return -1;
  const std::string name = ManArg(file).empty() ? ManGetCurrentSetupFileName(c) : std::string(file);
  if (name.empty() || !ManCheckFileExists(name, 0)) return 0;
  // The ManSetup calls share one loaded set-up, as none of the later ones is handed the contents.
  // The read therefore has to come first, and no other set-up may be read before the write below.
  if (const int read = ManSetupReadFile(name.c_str()); read != 0) return read;
  int32_t version = 0, level = 0, revision = 0;
  ManSetupGetVersion(version, level, revision);
  // Only a file of a release before set-ups carried a version is converted.
  if (version != 0 || level != 0 || revision != 0) return 0;
  if (ManReadDebuggerListForProject(c) != 0) return -1;
  if (ManSetupConvertTarget(c) != 0) return -1;
  // The result goes back to the file it was read from, replacing the old form. The failures above
  // return before this point, so they leave the file untouched.
  return ManSetupWriteFile(name.c_str());
}

// Here 1 means the set-up does not suit the configuration and 0 that there is no objection. A
// missing or unreadable file also answers 0, so 0 does not prove that a set-up exists.
MAN_EXPORT int UviManDLLChecksupfile(const char* file) {
  ManExportScope scope;
  CManConfig* c = ManExportActiveConfig();
  if (!c) return 1;
  // A null or empty name is not replaced by the current set-up file, as it is in
  // UviManDLLConvertsupfile.
  if (ManArg(file).empty() || !ManCheckFileExists(file, 0)) return 0;
  if (ManSetupReadFile(file) != 0) return 0;
  int32_t version = 0, level = 0, revision = 0;
  ManSetupGetVersion(version, level, revision);
  // Only version 1, level 1, revision 0 goes on to the target check; 1, 0, 0 already answers 1.
  if (version != 1 || level != 1 || revision != 0) return 1;
  // The debugger list is read ahead of the target check, in the same order as before the
  // conversion in UviManDLLConvertsupfile.
  if (ManReadDebuggerListForProject(c) != 0) return 1;
  return ManSetupCheckTarget(c) ? 0 : 1;
}

MAN_EXPORT int UviManDLLGetAliasfile(char* buffer, int size) {
  ManExportScope scope;
  CManConfig* c = ManExportActiveConfig();
  return ManCopyFitting(c ? ManGetAliasFile(c) : std::string(), buffer, size);
}

MAN_EXPORT int UviManDLLGetProcedurefile(char* buffer, int flag) {
  // No file name is ever given: the buffer is at most emptied, and only when flag is not 0. No
  // scope is opened, as no module state is touched.
  if (flag && buffer) buffer[0] = '\0';
  return 0;
}

MAN_EXPORT int UviManGetDebBusMode() {
  ManExportScope scope;
  CManConfig* c = ManExportActiveConfig();
  return c ? ManGetDebBusMode(c) : 0;
}

MAN_EXPORT int UviManGetDebModePin() {
  ManExportScope scope;
  CManConfig* c = ManExportActiveConfig();
  if (c == nullptr) return 0;
  // A chip whose debug-mode pin has bit 1 set takes the pin from the
  // debugger itself; otherwise the project's own setting stands.
  if (ManGetDebugModePin(c) & 2) return 255;
  // This setting is read by ManGetDebModePin, not by the similarly named ManGetDebugModePin tested
  // above. A chip value of 2 or 3 has already answered 255, while 0 or 1 gets here.
  return ManGetDebModePin(c);
}

MAN_EXPORT void UviManGetDebugStartFlag(int32_t* start, int32_t* ask) {
  ManExportScope scope;
  CManWorkspace* w = ManGetWorkspace();
  // Without a workspace the setting counts as 0 and both flags are cleared. A setting outside 0 to
  // 2 leaves them alone, so callers should give them a value beforehand.
  mode_flags(w ? w->GetDebugStartMode() : 0, start, ask);
}

MAN_EXPORT void UviManGetDebugEnvSaveFlag(int32_t* save, int32_t* ask) {
  ManExportScope scope;
  CManWorkspace* w = ManGetWorkspace();
  mode_flags(w ? w->GetSaveSetupMode() : 0, save, ask);
}

MAN_EXPORT int UviManDLLCheckDbgStartupCloseEditor() {
  ManExportScope scope;
  CManSettings* s = ManGetSettings();
  return s && s->switches().close_dbg_start ? 1 : 0;
}

// The debugger hands its own list of folders (a standard vector of the
// suite's runtime), as the landed binder passes it.
MAN_EXPORT int UviManDLLGetBootROMPathList(std::vector<std::string>* list) {
  ManExportScope scope;
  CManConfig* c = ManExportCurrentConfig();
  if (!c || !list) return 0;
  std::vector<std::string> folders;
  c->GetBootRomFolders(folders);
  // The caller's list is cleared only once the configuration is known, so an answer of 0 leaves it
  // unchanged.
  list->clear();
  for (const std::string& f : folders) {
    std::string expanded;
    // Macros are expanded against this configuration, so the same folder entry can give different
    // paths in two configurations. The list keeps the configuration's order, with one entry for
    // each folder.
    ManExpandMacros(f, expanded, {}, nullptr, c, nullptr);
    list->push_back(expanded);
  }
  return 1;
}

MAN_EXPORT int UviManDLLGetBootRomMode() {
  ManExportScope scope;
  CManConfig* c = ManExportCurrentConfig();
  // -1 tells a missing configuration apart from the mode the configuration holds.
  return c ? c->GetBootRomMode() : -1;
}

MAN_EXPORT void UviManDLLSetBootRomMode(int mode) {
  ManExportScope scope;
  // Without a current configuration the mode is dropped, and the caller is not told.
  if (CManConfig* c = ManExportCurrentConfig()) c->SetBootRomMode(mode);
}
