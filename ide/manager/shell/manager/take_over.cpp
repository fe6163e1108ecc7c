#include <dirent.h>
#include <strings.h>

#include <array>
#include <cstdio>

#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/profile/old_settings.h"
#include "ide/manager/profile/profile.h"
#include "ide/manager/profile/settings_io.h"
#include "ide/manager/series/cpu_series_info.h"
#include "ide/manager/shell/bars/bar_texts.h"
#include "ide/manager/shell/manager/manager.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/messages.h"
#include "platform/user_config.h"

namespace {

inline constexpr uint32_t kMsgTakeOver = 8315;

// The older version's customize-build sections and the lists they become,
// in the order they are taken over.
struct OldCustomizeList {
  const char* old_section;
  const char* section;
};
inline constexpr std::array<OldCustomizeList, 8> kOldCustomizeLists = {{
    {"LmnCc_Bef", "Manager\\Customize Build\\Cc Before"},
    {"LmnCc_Aft", "Manager\\Customize Build\\Cc After"},
    {"LmnAsm_Bef", "Manager\\Customize Build\\Asm Before"},
    {"LmnAsm_Aft", "Manager\\Customize Build\\Asm After"},
    {"LmnLnk_Bef", "Manager\\Customize Build\\Lnk Before"},
    {"LmnLnk_Aft", "Manager\\Customize Build\\Lnk After"},
    {"LmnCnv_Bef", "Manager\\Customize Build\\Cnv Before"},
    {"LmnCnv_Aft", "Manager\\Customize Build\\Cnv After"},
}};

// The old settings file of the series in the user's configuration folder,
// its name matched without case (it comes from a system that ignores it);
// empty when there is none.
std::string find_old_settings_file(const std::string& series) {
  std::string folder = plat::user_config_dir();
  if (folder.empty()) return {};
  if (folder.back() != '/') folder += '/';
  for (uint32_t id : {kManStrOldIniShort, kManStrOldIniLong}) {
    char wanted[256];
    std::snprintf(wanted, sizeof wanted, ManBarText(id, false).c_str(), series.c_str());
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) return {};
    std::string found;
    while (const dirent* e = readdir(dir))
      if (strcasecmp(e->d_name, wanted) == 0) {
        found = folder + e->d_name;
        break;
      }
    closedir(dir);
    if (!found.empty()) return found;
  }
  return {};
}

// The default environment into the profile, and into the settings the
// module already read: the tools of this session get it too, and the
// settings, which count it as read, do not write their older table over it.
void reset_environment() {
  ManGetCpuSeries().WriteDefaultEnvironment();
  CManSettings* s = ManGetSettings();
  if (s == nullptr) return;
  const int32_t count = ManEnvVarGetCount();
  for (int i = 0; i < count; ++i) {
    std::string name, value, kind, description, stored;
    ManEnvVarReadEntry(i, name, value, kind, description, &stored);
    if (!s->SetEnvVar({name, value, kind, description})) continue;
    if (ManEnvEntry* e = s->FindEnvVar(name)) {
      e->stored = stored;
      e->read_value = value;
    }
  }
  s->KeepAsRead();
}

void reset_to_defaults() {
  reset_environment();
  ManWriteSystemErrJmpEntries();
}

void take_over(const std::string& ini) {
  ManProfileBatch batch;
  reset_to_defaults();
  // The built-in patterns stay entries 1 to 3; the old file's own follow.
  int n = 3;
  const int32_t old_count = ManErrJmpGetCount(ini);
  for (int i = 1; i <= old_count; ++i) {
    std::string text;
    ManErrJmpReadEntry(i, text, ini);
    if (text.compare(0, 6, "SYSTEM") == 0) continue;
    ManErrJmpWriteEntry(++n, text);
  }
  ManErrJmpSetCount(n);

  const int32_t tools = ManReadOldUtilityCount(ini);
  ManAppProfileWriteCount(ManToolListSection(-1), tools);
  for (int i = 0; i < tools; ++i) ManImportOldTool(i, ini);

  const int32_t editors = ManEditorGetCount(ini);
  ManEditorSetCount(editors);
  for (int i = 0; i < editors; ++i) {
    ManEditorTexts texts;
    ManEditorReadEntry(i, texts, ini);
    ManEditorWriteEntry(i, texts);
  }
  ManEditorSetCurrent(ManEditorGetCurrent(ini));

  for (const OldCustomizeList& list : kOldCustomizeLists)
    ManImportOldCustomizeBuild(list.old_section, list.section, ini);
}

}  // namespace

void CManager::TakeOverPreviousSettings() {
  const int32_t state = ManReadInitState();
  if (state == 1) return;
  if (state == 2) {
    reset_environment();
    ManMarkInitialised();
    return;
  }
  const std::string ini = find_old_settings_file(series_);
  if (!ini.empty() && ManMessageBox(kMsgTakeOver, {}, {}, 0, kManBoxYesNo) == kManAnswerYes)
    take_over(ini);
  else
    reset_to_defaults();
  ManMarkInitialised();
}
