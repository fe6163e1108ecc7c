// The templates of the CPU-information sheet's eight pages with their
// control numbers and the string ids of their tab titles, and the
// registration of their texts in English and Japanese.
#pragma once

#include <string>

#include "common/ui/model/dialog_template.h"

namespace chip_info {

// Templates.
inline constexpr int kIoTemplate = 5250, kInramTemplate = 5248, kIrqTemplate = 5251, kDelayTemplate = 5242,
                     kStbycTemplate = 5256, kIiosTemplate = 5247, kNativeTemplate = 5252, kExeRamTemplate = 5244;

// Tab titles, and the size list's entry for no area.
inline constexpr int kIoTitle = 8621, kInramTitle = 8624, kIrqTitle = 8344, kDelayTitle = 8339,
                     kStbycTitle = 8627, kIiosTitle = 8619, kNativeTitle = 8622, kExeRamTitle = 8617,
                     kNoAreaText = 8370;

// Controls.
inline constexpr int kIoGroup = 5779, kIoStartLabel = 5783, kIoStart = 5784, kIoEndLabel = 5781, kIoEnd = 5780;
inline constexpr int kInramGroup = 5801, kInramStartLabel = 5804, kInramStart = 5805, kInramEndLabel = 5803,
                     kInramEnd = 5802;
inline constexpr int kIrqGroup = 5851, kIrqList = 5852, kIrqChange = 5853;
inline constexpr int kDelayGroup = 5832, kDelayLabel = 5833, kDelayEdit = 5834;
inline constexpr int kStbycGroup = 5823, kStbycLabel = 5822, kStbycEdit = 5821;
inline constexpr int kIiosGroup = 5798, kIiosNormal = 5800, kIiosExtended = 5799;
inline constexpr int kNativeGroup = 5792, kNativeEnable = 5794, kNativeDisable = 5793;
inline constexpr int kExeRamGroup = 5782, kReadStartLabel = 5787, kReadStart = 5786, kWriteStartLabel = 5791,
                     kWriteStart = 5790, kSizeLabel = 5789, kSizeCombo = 5788;

const ui::DialogSpec& IoTemplate();
const ui::DialogSpec& InramTemplate();
const ui::DialogSpec& IrqTemplate();
const ui::DialogSpec& DelayTemplate();
const ui::DialogSpec& StbycTemplate();
const ui::DialogSpec& IiosTemplate();
const ui::DialogSpec& NativeTemplate();
const ui::DialogSpec& ExeRamTemplate();

// Once per process, before a page is made.
void RegisterChipInfoTexts();
// A page title or word of the information pages by its id, in the current
// language, from their own table.
std::string ChipInfoText(int id);

}  // namespace chip_info
