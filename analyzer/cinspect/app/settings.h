// The analyser's settings in its registry area (the key C Inspector of
// the company's key): what start-up reads and exit writes, the built-in
// editor's display record, the find histories and the bar-state version
// check. Integers are DWORD values, strings and colours text values; a
// missing value reads as its default and a failed write is not reported.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/srcgui/editor/display_settings.h"
#include "common/ui/model/find_history.h"
#include "platform/registry_store.h"

namespace cinspect {

inline constexpr const char* kRegistryRoot = "Software\\Kelvora\\Meridax\\C Inspector";

struct OptionValues {
  std::string directory;
  std::string option;
  int32_t select_dir = 0;
  int32_t lang = 0;
  int32_t tavr = 0;
  int32_t select_tool = 1;
  int32_t mem_model = 0;
  int32_t ramconst = 0;
  int32_t warning = 2;
};

struct EnvironmentValues {
  int32_t ext_editor = 0;
  std::string ext_editor_path;
};

// The IntEditor integers, in the order they are written at exit.
struct EditorValues {
  int32_t auto_indent = 0;
  int32_t disp_eof = 1;
  int32_t disp_number = 1;
  int32_t disp_newline = 0;
  int32_t disp_ruler = 1;
  int32_t disp_space = 0;
  int32_t disp_tab = 0;
  int32_t tab_size = 4;
  int32_t disp_c_key = 1;
  int32_t color_c_key = 8421504;
  int32_t disp_a_key = 1;
  int32_t color_a_key = 8421504;
  int32_t disp_e_key = 1;
  int32_t color_e_key = 8421504;
  int32_t disp_comment = 1;
  int32_t color_find = 16776960;
};

// Colours are 0x00BBGGRR values; the record is the editor's own.
using DisplayPair = srcgui::DisplayPair;
using EditorDisplaySettings = srcgui::EditorDisplaySettings;

// The find histories are the source tools' shared ones.
using FindHistory = ui::FindHistory;

// Sections of the settings.
inline constexpr std::string_view kOptions = "Options";
inline constexpr std::string_view kEnvironment = "Environment";
inline constexpr std::string_view kIntEditor = "IntEditor";
inline constexpr std::string_view kPage1 = "IntEditor\\PAGE1";
inline constexpr std::string_view kPage2 = "IntEditor\\PAGE2";
inline constexpr std::array<std::string_view, 4> kCompilerSections = {"Options\\742", "Options\\513", "Options\\318",
                                                                      "Options\\ANSI"};

void load_options(const plat::AppProfile& p, OptionValues& o);
void save_options(plat::AppProfile& p, const OptionValues& o);
void load_environment(const plat::AppProfile& p, EnvironmentValues& e);
void save_environment(plat::AppProfile& p, const EnvironmentValues& e);
void load_editor_values(const plat::AppProfile& p, EditorValues& e);
void save_editor_values(plat::AppProfile& p, const EditorValues& e);
void LoadEditorDisplaySettings(const plat::AppProfile& p, EditorDisplaySettings& d);
void SaveEditorDisplaySettings(plat::AppProfile& p, const EditorDisplaySettings& d);

// Deletes a key of the store with everything below it; false when there
// is no such key.
bool DeleteRegistryKey(plat::RegistryStore& store, std::string_view subkey);

// A new program version starts with the default bar layout and sizes:
// when version differs from the stored "Version" (without case), the
// bar keys are deleted and version is written. An empty version does
// nothing. True when the keys were deleted.
bool CheckBarStateVersion(plat::RegistryStore& store, std::string_view version);

// The program's version as the check compares it ("30.14.0.0").
std::string program_version_stamp();

}  // namespace cinspect
