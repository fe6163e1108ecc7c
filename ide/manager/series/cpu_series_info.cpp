#include "ide/manager/series/cpu_series_info.h"

#include "ide/manager/profile/settings_io.h"
#include "ide/manager/profile/settings_tables.h"
#include "ide/manager/profile/tool_registry.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/messages.h"

namespace {

// The dialog template the workspace settings dialog is named by.
constexpr int kWorkspaceSettingsTemplate = 5295;
// Message 8316: the options of the language tools are not converted.
constexpr uint32_t kMsgOptionsNotConverted = 8316;

CCpuSeriesBase* g_series = nullptr;

// A dialog of the series through the host, which shows it or answers it
// by script; without the window layer's dialog it answers as cancelled.
int run_dialog(int id, const std::function<int()>& show, void* data) {
  if (!show) return kManAnswerCancel;
  ManModalRequest request;
  request.template_id = id;
  request.show = show;
  request.data = data;
  return ManGetHost().modal(request);
}

}  // namespace

int CCpuSeriesBase::ShowOptionsNotConverted() {
  ManMessageBox(kMsgOptionsNotConverted);
  return 0;
}

int CCpuSeriesBase::GetMemberKindOfExtension(std::string_view extension) const {
  for (const ManExtensionKind& row : kMan513ExtensionKinds)
    if (ManEqualNoCase(extension, row.extension)) return row.kind;
  return kManOtherFileKind;
}

int CCpuSeriesBase::OpenSourceFiles(void* record) {
  const auto& open = ManSeriesWindowSlots().open_source_files;
  run_dialog(static_cast<int>(kManStrSourceFileFilter), open ? std::function<int()>([&] { return open(record); }) : nullptr,
             record);
  return 0;
}

int CCpuSeriesBase::RunWorkspaceSettings() {
  run_dialog(kWorkspaceSettingsTemplate, ManSeriesWindowSlots().workspace_settings, nullptr);
  return 0;
}

int CCpuSeriesBase::AcceptsProjectFormat(int format) const { return format == 1 || format == 2; }

CCpuSeriesInfo::CCpuSeriesInfo() {
  for (size_t i = 0; i < default_options_.size(); ++i) default_options_[i] = kMan513DefaultOptions[i];
}

CCpuSeriesInfo::~CCpuSeriesInfo() = default;

int CCpuSeriesInfo::GetCoreNameId(int index, uint32_t& id) const {
  if (index < 0 || static_cast<size_t>(index) >= kMan513CoreNames.size()) return 0;
  id = kMan513CoreNames[static_cast<size_t>(index)];
  return 1;
}

const char* CCpuSeriesInfo::GetFamilyName(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= kMan513Families.size()) return nullptr;
  return kMan513Families[static_cast<size_t>(index)];
}

int CCpuSeriesInfo::IsFxProject(ManSeriesProject* project, int no_reload) {
  if (project == nullptr) return 0;
  if (!no_reload) project->RefreshCpuInfoItems();
  return project->GetCpuInfoItem(1) == kMan513FxFamily ? 1 : 0;
}

int CCpuSeriesInfo::WriteDefaultEnvironment() { return ManWriteDefaultEnvironment(); }

std::string CCpuSeriesInfo::GetDefaultToolOptions(int kind) const {
  if (kind < 0 || kind >= kManToolKindCount) return {};
  return default_options_[static_cast<size_t>(kind)];
}

void CCpuSeriesInfo::SetDefaultToolOptions(int kind, std::string_view text) {
  if (kind >= 0 && kind < kManToolKindCount) default_options_[static_cast<size_t>(kind)] = std::string(text);
}

std::string CCpuSeriesInfo::GetSecondToolOptions(int kind) const {
  if (kind < 0 || kind >= kManToolKindCount) return {};
  return second_options_[static_cast<size_t>(kind)];
}

void CCpuSeriesInfo::SetSecondToolOptions(int kind, std::string_view text) {
  if (kind >= 0 && kind < kManToolKindCount) second_options_[static_cast<size_t>(kind)] = std::string(text);
}

std::string CCpuSeriesInfo::GetToolProgramName(int kind) const {
  if (kind < 0 || static_cast<size_t>(kind) >= kMan513Programs.size()) return {};
  return kMan513Programs[static_cast<size_t>(kind)];
}

namespace {
ManToolOptionMaker g_tool_option_maker = nullptr;
}  // namespace

void ManSetToolOptionMaker(ManToolOptionMaker maker) { g_tool_option_maker = maker; }

CToolOption* CCpuSeriesInfo::CreateToolOption(int kind) {
  return g_tool_option_maker != nullptr ? g_tool_option_maker(kind) : nullptr;
}

uint32_t CCpuSeriesInfo::GetArgPassingNameId(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= kMan513ArgPassing.size()) return 0;
  return kMan513ArgPassing[static_cast<size_t>(index)];
}

int CCpuSeriesInfo::RunToolOptionSheet() {
  return run_dialog(static_cast<int>(kManStrToolOptionCaption), ManSeriesWindowSlots().tool_option_sheet, nullptr);
}

int CCpuSeriesInfo::RunChipSetupSheet(void* chip_items) {
  const auto& sheet = ManSeriesWindowSlots().chip_setup_sheet;
  return run_dialog(static_cast<int>(kManStrChipSetupCaption),
                    sheet ? std::function<int()>([&] { return sheet(chip_items); }) : nullptr, chip_items);
}

std::unique_ptr<ManWindowObject> CCpuSeriesInfo::CreateToolOptionSheet() {
  return ManSeriesWindowSlots().new_tool_option_sheet ? ManSeriesWindowSlots().new_tool_option_sheet() : nullptr;
}

void CCpuSeriesInfo::SetExtendedOptionFlag(int32_t& flag) {
  const int32_t option = ManReadOption(kManOptXSetRoRaOption, -1);
  if (option != -1) {
    word_ = option != 0 ? 1 : 0;
  } else {
    // Without the setting the installed assembler decides: one that is
    // missing, or of the versions that do not know the option, takes none.
    uint32_t version = 0;
    ManReadToolInstallVersion(version);
    const bool without = version == 0 || (version > kManNoExtendedOptionAbove && version < kManNoExtendedOptionBelow);
    word_ = without ? 0 : 1;
  }
  flag = word_;
}

std::unique_ptr<CCpuSeriesInfo> ManCreateCpuSeriesInfo() { return std::make_unique<CCpuSeriesInfo>(); }

CCpuSeriesBase& ManGetCpuSeries() {
  if (g_series != nullptr) return *g_series;
  static CCpuSeriesInfo built_in;
  return built_in;
}

CCpuSeriesBase* ManSetCpuSeries(CCpuSeriesBase* series) {
  CCpuSeriesBase* previous = g_series;
  g_series = series;
  return previous;
}

int ManCpuSeriesQuery(int question, int32_t& value) {
  const CCpuSeriesBase& s = ManGetCpuSeries();
  switch (question) {
    case 1: value = s.GetVectorCount(); return 1;
    case 2: value = s.GetFirstVectorNumber(); return 1;
    case 3: value = s.GetAddressWidth(); return 1;
    case 4: value = s.GetInternalIoEnd(); return 1;
    case 5: {
      const std::span<const int32_t> cores = s.GetCoreList();
      value = cores.empty() ? 0 : cores[0];
      return 1;
    }
    case 6: {
      uint32_t id = 0;
      s.GetCoreNameId(value, id);
      value = static_cast<int32_t>(id);
      return 1;
    }
    case 7: {
      const int32_t width = s.GetAddressWidth();
      value = width >= 32 ? -1 : width <= 0 ? 0 : static_cast<int32_t>((uint32_t{1} << width) - 1);
      return 1;
    }
    case 8: value = s.GetDelayedInterruptVector(); return 1;
    default: return 0;
  }
}

int ManGetChipCoreIndex(std::string_view family) {
  if (family.substr(0, kMan513FamilyRoot.size()) != kMan513FamilyRoot) return -1;
  const std::string_view core = family.substr(kMan513FamilyRoot.size());
  const CCpuSeriesBase& s = ManGetCpuSeries();
  const std::span<const int32_t> cores = s.GetCoreList();
  for (size_t i = 1; i < cores.size(); ++i) {
    uint32_t id = 0;
    if (!s.GetCoreNameId(static_cast<int>(i - 1), id)) break;
    if (ManLoadString(id, false) == core) return cores[i];
  }
  return -1;
}

ManSeriesWindows& ManSeriesWindowSlots() {
  // Lent while the module's parts are made: first use makes it.
  static ManSeriesWindows windows;
  return windows;
}

void ManSetSeriesWindows(ManSeriesWindows windows) { ManSeriesWindowSlots() = std::move(windows); }
