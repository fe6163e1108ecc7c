// The answers of Wd513e4 that need no command: the operations its model
// does not offer (error 1, -1) and those a model without an
// emulation-memory map answers at once.
#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>

namespace emu::e4 {

enum class Answer : uint8_t {
  kNotOffered,  // error 1 pushed, -1
  kValue,       // result, nothing pushed
};

struct FixedAnswer {
  std::string_view name;
  Answer answer;
  int32_t result;
};

inline constexpr FixedAnswer kFixedAnswers[] = {
    // No real-time monitor, no mirror map.
    {"Wvdi16MemInitRealtimeMonMap", Answer::kNotOffered, -1},
    {"Wvdi16MemSetRealtimeMonFlag", Answer::kNotOffered, -1},
    {"Wvdi16MemSetRealtimeMonMap", Answer::kNotOffered, -1},
    {"Wvdi16MemReadRealtimeMonMap", Answer::kNotOffered, -1},
    {"Wvdi16MemReadRealtimeMonMem", Answer::kNotOffered, -1},
    {"Wvdi16MemReadRealtimeMonValidFlag", Answer::kNotOffered, -1},
    {"Wvdi16MemReadRealtimeMonChangeFlag", Answer::kNotOffered, -1},
    {"Wvdi16MemSetKeepFlag", Answer::kNotOffered, -1},
    {"Wvdi16MemInitMirrorMemoryMap", Answer::kNotOffered, -1},
    {"Wvdi16MemSetMirrorMemoryMap", Answer::kNotOffered, -1},
    {"Wvdi16MemReadMirrorMemoryMap", Answer::kNotOffered, -1},
    {"Wvdi16MemCancelMirrorMemoryMap", Answer::kNotOffered, -1},
    // No multi-trace blocks and no full-width trace status.
    {"Wvdi16TrcReadMulti", Answer::kNotOffered, -1},
    {"Wvdi16TrcReadMultiInstruction", Answer::kNotOffered, -1},
    {"Wvdi16TrcReadMultiBlockFrameCount", Answer::kNotOffered, -1},
    {"Wvdi16TrcSortStatus", Answer::kNotOffered, -1},
    // No internal-ROM access setting, bank-0 area, ROM image or
    // execution RAM.
    {"Wvdi16MapSetAccessInRom", Answer::kNotOffered, -1},
    {"Wvdi16MapCheckAccessInRom", Answer::kNotOffered, -1},
    {"Wvdi16CPUSetBank00Area", Answer::kNotOffered, -1},
    {"Wvdi16CPUSetRomImage", Answer::kNotOffered, -1},
    {"Wvdi16CPUSetExeRam", Answer::kNotOffered, -1},
    // No emulation-memory map: nothing to send.
    {"WvdiMapSet", Answer::kValue, 0},
    {"WvdiMapClear", Answer::kValue, 0},
    {"Wvdi16MapIsSetMap", Answer::kValue, 0},
    {"WvdiMapChkSetInfo", Answer::kValue, 0},
    {"WvdiMapReadUserCount", Answer::kValue, 0},
    {"WvdiMapReadEmlCount", Answer::kValue, 0},
    {"WvdiMapReadUserMaxCount", Answer::kValue, 0},
    {"WvdiMapReadEmlMaxCount", Answer::kValue, 0},
    {"Wvdi16MapSetAccessInRam", Answer::kValue, 0},
    {"Wvdi16MapReadAccessInRam", Answer::kValue, 0},
    {"Wvdi16MapEnableRomImage", Answer::kValue, 0},
    {"Wvdi16MapCheckEnableRomImage", Answer::kValue, 0},
    {"Wvdi16MapClearInRomMap", Answer::kValue, 0},
    {"Wvdi16CPUCheckSingleLimit", Answer::kValue, 0},
    {"Wvdi16MemCopyUserMemory", Answer::kValue, 0},
    {"Wvdi16MemCompareUserMemory", Answer::kValue, 0},
    {"Wvdi16MapReadAccessInRom", Answer::kValue, 5},
    {"WvdiEnvGetMonitorID", Answer::kValue, 336},
};
static_assert(std::size(kFixedAnswers) == 39);

// The row of a name, found when the module is compiled.
consteval int32_t answer(std::string_view name) {
  for (const FixedAnswer& a : kFixedAnswers)
    if (a.name == name) return a.result;
  throw "no such row";
}

}  // namespace emu::e4
