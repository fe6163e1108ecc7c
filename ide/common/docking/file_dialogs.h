// What the New dialog and the file property sheet show: the kinds of new
// file the loaded modules offer, and the active file's name, size, time
// and tab width.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/model/dialog_template.h"
#include "ide/shared/file_list_box.h"

namespace cmn {

inline constexpr int kNewDialog = 4300, kNewKindList = 4407;
inline constexpr int kFileInfoPage = 4302;
inline constexpr int kInfoName = 4447, kInfoSize = 4448, kInfoTime = 4449, kInfoTab = 4450;

inline constexpr ui::ControlSpec kNewControls[] = {
    {ui::ControlKind::kLabel, -1, "&File kind:", 7, 7, 120, 8},
    {ui::ControlKind::kCustom, kNewKindList, nullptr, 7, 18, 130, 70},
    {ui::ControlKind::kDefaultButton, 1, "OK", 146, 7, 50, 14},
    {ui::ControlKind::kButton, 2, "Cancel", 146, 24, 50, 14},
};
inline constexpr ui::DialogSpec kNewSpec = {kNewDialog, 0, "New", "Sans Serif", 9, 204, 96, kNewControls};

inline constexpr ui::ControlSpec kInfoControls[] = {
    {ui::ControlKind::kLabel, -1, "File name:", 7, 9, 50, 8},
    {ui::ControlKind::kEdit, kInfoName, nullptr, 60, 7, 170, 12, ui::kReadOnly},
    {ui::ControlKind::kLabel, -1, "Size:", 7, 27, 50, 8},
    {ui::ControlKind::kLabel, kInfoSize, nullptr, 60, 27, 170, 8},
    {ui::ControlKind::kLabel, -1, "Modified:", 7, 43, 50, 8},
    {ui::ControlKind::kLabel, kInfoTime, nullptr, 60, 43, 170, 8},
    {ui::ControlKind::kLabel, -1, "Tab size:", 7, 61, 50, 8},
    {ui::ControlKind::kEdit, kInfoTab, nullptr, 60, 59, 30, 12},
    {ui::ControlKind::kButton, 1, "OK", 124, 82, 50, 14, ui::kHidden},
    {ui::ControlKind::kDefaultButton, 2, "Close", 180, 82, 50, 14},
};
inline constexpr ui::DialogSpec kInfoSpec = {kFileInfoPage, 0, "File", "Sans Serif", 9, 238, 104, kInfoControls};

struct NewFileKind {
  std::string text;
  ide::FileListEntry create = nullptr;
};
// Every loaded module's AddMenuItem of kind 0, in slot order; a module
// without the export adds nothing.
std::vector<NewFileKind> new_file_kinds();

struct FileInfoTexts {
  std::string name, size, time, tab;
};
// Empty when the file has no status.
std::optional<FileInfoTexts> file_info_texts(const std::string& path, int tab_width);
// "%H:%M:%S %A,%B %d,%Y" with English names whatever the locale.
std::string info_time(std::time_t t);

}  // namespace cmn
