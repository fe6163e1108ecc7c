// The exports that read and change tool options: an option's value, the
// option text a tool gets, and the setters the OS configurator and the
// add-ins adjust the compiler's and the linker's options with.
#include <cstdlib>
#include <memory>
#include <string>

#include "common/ui/model/dialog_registry.h"
#include "ide/manager/model/config/config.h"
#include "ide/manager/model/item/kinds.h"
#include "ide/manager/model/project/workspace.h"
#include "ide/manager/options/tool_option.h"
#include "ide/manager/profile/macros.h"
#include "ide/manager/projectwindow/environment_dialog/general/wsp_setting.h"
#include "ide/manager/projectwindow/prj_commands.h"
#include "ide/manager/shell/exports/buffers.h"
#include "ide/manager/shell/exports/context.h"
#include "ide/manager/shell/module/module_state.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/messages.h"

namespace {

// The option buffer of UviManDLLGetToolOption's callers.
constexpr size_t kOptionBuffer = 30000;
constexpr uint32_t kMsgNoProject = 8301, kMsgNoWorkspace = 8302;

// A named file must be a member of the current project of the tool's
// source kind; an empty name is the project itself (a null member).
bool target(const char* file, int tool, CManPrjMember*& member) {
  // Callers must go by the result and not by member: null together with true stands for the
  // project's own options, while false can leave a member of the wrong kind behind.
  member = nullptr;
  if (ManArg(file).empty()) return ManExportCurrentConfig() != nullptr;
  member = ManExportFindMember(file);
  if (!member) return false;
  if (tool == 0) return member->GetKind() == kManKindC || member->GetKind() == kManKindCpp;
  if (tool == 1) return member->GetKind() == kManKindAsm;
  // Tools other than 0 and 1 have no source kind of their own here, so any member will do.
  return true;
}

// A record of texts whose second and third are an area's start and end.
struct AreaRecord {
  // The order of the three pointers is the layout callers in other modules fill in, so it must not
  // change.
  const char* name;
  const char* start;
  const char* end;
};

}  // namespace

// Takes no buffer size, so the caller must provide kOptionBuffer bytes. On 0 the buffer is left
// untouched, unlike in UviManDLLGetToolData, which hands over an empty text.
MAN_EXPORT int UviManDLLGetToolOption(const char* file, int tool, int index, char* buffer) {
  ManExportScope scope;
  CManConfig* c = ManExportCurrentConfig();
  CManPrjMember* member = nullptr;
  if (!c || !buffer || tool < 0 || tool > 4 || !target(file, tool, member)) return 0;
  std::unique_ptr<CToolOption> option = c->GetToolOption(tool, member, 1);
  std::string value;
  if (!option || !option->GetOptionValue(index, value)) return 0;
  std::string expanded;
  // Macros are expanded for the member's path, or for an empty one when the project's own option
  // is asked for.
  ManExpandMacros(value, expanded, member ? member->GetFullPath() : std::string(), nullptr, c, nullptr);
  // Keeps room for the terminator: a value of 40000 characters is cut to 29999, and with the null
  // it fills the 30000 bytes exactly.
  if (expanded.size() > kOptionBuffer - 1) expanded.resize(kOptionBuffer - 1);
  // std::string::copy writes no terminator, hence the line after it.
  expanded.copy(buffer, expanded.size());
  buffer[expanded.size()] = '\0';
  return 1;
}

MAN_EXPORT int UviManDLLGetToolData(const char* file, int tool, char* buffer, int size) {
  ManExportScope scope;
  CManConfig* c = ManExportCurrentConfig();
  CManPrjMember* member = nullptr;
  // Only the compiler and the assembler, tools 0 and 1, have a text here; the linker's options are
  // not given by this export.
  if (!c || (tool != 0 && tool != 1) || !target(file, tool, member)) return ManCopyPlusOne({}, buffer, size);
  std::unique_ptr<CToolOption> option = c->GetToolOption(tool, member, 1);
  return ManCopyPlusOne(option ? c->RenderOptionText(option.get(), member, 0, 0, 0) : std::string(), buffer, size);
}

MAN_EXPORT void UviManDLLSetITRONOption(const char* file, const char* text, int notify) {
  ManExportScope scope;
  CManConfig* c = ManExportCurrentConfig();
  CManPrjMember* member = nullptr;
  // Only whether there is a text counts, not what it says: any nonempty one passes true, null or
  // an empty one passes false.
  if (c && target(file, 0, member)) c->SetRtosOption(member, !ManArg(text).empty(), notify);
}

MAN_EXPORT void UviManDLLSetMemoryModel(const char* file, unsigned model, int notify) {
  ManExportScope scope;
  CManConfig* c = ManExportCurrentConfig();
  CManPrjMember* member = nullptr;
  if (c && target(file, 0, member)) c->SetMemoryModel(member, static_cast<int>(model), notify);
}

MAN_EXPORT void UviManDLLSetIncludePath(const char* file, int tool, const char* folder, int notify, int mode) {
  ManExportScope scope;
  CManConfig* c = ManExportCurrentConfig();
  CManPrjMember* member = nullptr;
  // An empty folder changes nothing, so this export cannot be used to clear the paths.
  if (!c || (tool != 0 && tool != 1) || ManArg(folder).empty() || !target(file, tool, member)) return;
  c->SetIncludePaths(member, tool, folder, notify, mode);
}

MAN_EXPORT void UviManDLLSetIncludeOption(const char* file, int tool, const char* folder, int notify) {
  // The same as UviManDLLSetIncludePath with the mode fixed at 1; the checks and the scope are
  // that export's.
  UviManDLLSetIncludePath(file, tool, folder, notify, 1);
}

// An empty list makes the call do nothing, while a null address is passed on as an empty text.
MAN_EXPORT void UviManDLLSetSectionAreaOption(const char* address, const char* list, int notify) {
  ManExportScope scope;
  if (CManConfig* c = ManExportCurrentConfig(); c && !ManArg(list).empty())
    c->SetSectionArea(ManArg(address), list, notify);
}

MAN_EXPORT void UviManDLLDelSectionAreaOption(const char* text, int notify) {
  ManExportScope scope;
  if (CManConfig* c = ManExportCurrentConfig(); c && !ManArg(text).empty()) c->DeleteSectionArea(text, notify);
}

// A null record does nothing, but a null field inside it counts as an empty text. The RAM setter
// below follows the same rule.
MAN_EXPORT void UviManDLLSetRomAreaOption(const AreaRecord* area, int notify) {
  ManExportScope scope;
  if (CManConfig* c = ManExportCurrentConfig(); c && area)
    c->SetRomArea(std::string(ManArg(area->name)), std::string(ManArg(area->start)), std::string(ManArg(area->end)),
                  notify);
}

MAN_EXPORT void UviManDLLSetRamAreaOption(const AreaRecord* area, int notify) {
  ManExportScope scope;
  if (CManConfig* c = ManExportCurrentConfig(); c && area)
    c->SetRamArea(std::string(ManArg(area->name)), std::string(ManArg(area->start)), std::string(ManArg(area->end)),
                  notify);
}

MAN_EXPORT void UviManDLLSetMaplistOption(int value, int notify) {
  ManExportScope scope;
  if (CManConfig* c = ManExportCurrentConfig()) c->SetMapList(value, notify);
}

MAN_EXPORT void UviManDLLSetEntryPointOption(const char* symbol, int notify) {
  ManExportScope scope;
  // Has no test for an empty text, unlike the section setters: a null or empty symbol reaches the
  // configuration as an empty entry point.
  if (CManConfig* c = ManExportCurrentConfig()) c->SetEntryPoint(ManArg(symbol), notify);
}

MAN_EXPORT void UviManDLLTolSetAutoLocate(int value, int notify) {
  ManExportScope scope;
  if (CManConfig* c = ManExportCurrentConfig()) c->SetAutoLocate(value, notify);
}

MAN_EXPORT void UviManDLLTolNewRegisterBank(int count) {
  ManExportScope scope;
  if (CManConfig* c = ManExportCurrentConfig()) c->NewRegisterBanks(count);
}

MAN_EXPORT void UviManDLLTolSetRegisterBank(int index, int value) {
  ManExportScope scope;
  // A static call, as is the freeing below: both work without a current configuration, whereas
  // UviManDLLTolNewRegisterBank does nothing without one.
  CManConfig::SetRegisterBank(index, value);
}

MAN_EXPORT void UviManDLLTolFreeRegisterBank(int value, int notify) {
  ManExportScope scope;
  CManConfig::FreeRegisterBanks(value, notify);
}

// Asks for the active project and not the current one that the setters above work on.
MAN_EXPORT void UviManSetToolOption() {
  ManExportScope scope;
  // The dialog is the window layer's; without one the host answers it.
  if (!ManExportActiveProject())
    ManMessageBox(kMsgNoProject);
  else
    PrjRunDialog("CManGuiPrjSetting", 5284, nullptr);
}

MAN_EXPORT void UviManSetStdInfo() {
  ManExportScope scope;
  if (!ManGetWorkspace()) ManMessageBox(kMsgNoWorkspace);
  else ManRunWspSetting();
}

MAN_EXPORT void UviManSetCustomizeBuild() {
  ManExportScope scope;
  // The dialog's views register it; without them the host answers.
  ManModalRequest request;
  // Filled in before the first attempt, because the same request goes to the host when no view
  // shows the dialog.
  request.template_id = 5277;
  if (!ui::show_dialog("ManSetCustomizeBuild", request)) ManGetHost().modal(request);
}
