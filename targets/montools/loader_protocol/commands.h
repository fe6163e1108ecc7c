// The command bytes of the emulators' resident loader, and what each
// emulator model is expected to answer. Numbers on the wire are
// big-endian.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace loader {

// Flash-monitor models.
inline constexpr uint8_t kCmdSelectMonitor = 0xF0;
inline constexpr uint8_t kCmdImageData = 0xF2;
inline constexpr uint8_t kCmdBinaryBlock = 0xF3;
inline constexpr uint8_t kCmdIdentify = 0xF4;
inline constexpr uint8_t kCmdRegisterFileInfo = 0xF5;
inline constexpr uint8_t kCmdAreaList = 0xF6;
inline constexpr uint8_t kCmdErase = 0xF7;
inline constexpr uint8_t kCmdSetInterface = 0xF8;
inline constexpr uint8_t kCmdConfigure = 0xFA;
inline constexpr uint8_t kCmdEraseMonitorAreas = 0xFB;

// Older models: the same bytes mean other layouts there.
inline constexpr uint8_t kOldHexData = 0xFE;        // EQ7041, EQ7041B, EQ7097
inline constexpr uint8_t kOldHexData7099 = 0xF2;    // EQ7099
inline constexpr uint8_t kOldSrecordData = 0xF2;
inline constexpr uint8_t kOldBinaryBlock = 0xF3;
inline constexpr uint8_t kOldBinaryFileName = 0xF6;
inline constexpr uint8_t kOldImageFileName = 0xF5;  // EQ7099, after a HEX or S-record image
inline constexpr uint8_t kOldPatchByte = 0xD4;
inline constexpr uint8_t kOldEndOfImage = 0xFC;
inline constexpr uint8_t kOldRestart = 0xFD;        // EQ7041, EQ7041B, EQ7097
inline constexpr uint8_t kOldRestart7099 = 0xF1;

// The "what" bits of an erase.
inline constexpr uint8_t kEraseCommon = 0x01;
inline constexpr uint8_t kEraseAllMonitors = 0x02;
inline constexpr uint8_t kEraseListedMonitors = 0x04;
inline constexpr uint8_t kEraseAllAreas = 0x08;
inline constexpr uint8_t kEraseListedAreas = 0x10;
inline constexpr uint8_t kEraseSub = 0x20;

// The interface byte of a set-interface request.
inline constexpr uint8_t kInterfaceRs = 1;
inline constexpr uint8_t kInterfaceUsb = 2;
inline constexpr uint8_t kInterfaceLan = 4;

// Image sequence markers.
inline constexpr uint8_t kSeqFirst = 0x00;
inline constexpr uint8_t kSeqNext = 0x01;
inline constexpr uint8_t kSeqClose = 0xFF;

// The loader program's model index, the emulator it stands for and the
// emulator type its identify reply must carry (0: not checked).
struct ModelRecord {
  int index;
  std::string_view name;
  bool flash_monitor;
  uint16_t expected_type;
};

inline constexpr std::array<ModelRecord, 6> kModels{{
    {0, "EQ7041", false, 0x0000},
    {1, "EQ7097", false, 0x0000},
    {2, "EQ7098", true, 0x0090},
    {3, "EQ7047-01", true, 0x008C},
    {4, "EQ7047-05", true, 0x0088},
    {5, "EQ7099", false, 0x0000},
}};
static_assert(kModels[5].index == 5 && kModels[2].expected_type == 0x0090);

// The record of a model index; null outside the table.
inline const ModelRecord* model_by_index(int index) {
  if (index < 0 || index >= static_cast<int>(kModels.size())) return nullptr;
  return &kModels[static_cast<size_t>(index)];
}

// Table sizes the reply parsers keep to.
inline constexpr size_t kProgramMonitorLimit = 3;
inline constexpr size_t kModuleMonitorLimit = 255;
inline constexpr size_t kAreaLimit = 32;
inline constexpr size_t kAreaNameLimit = 254;
// The 0xF5 entry's fixed name field.
inline constexpr size_t kFileInfoNameField = 32;

}  // namespace loader
