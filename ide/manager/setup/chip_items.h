// The chip items the debugger needs, as the chip set-up pages and the MCU
// page edit them: the fields of the chip's CPU-information row and the
// ten fields of the project's chip set-up text, each with a get that
// scans the stored text (its default when it is missing, its default and
// E4204W when it does not scan) and a set that writes it back in its one
// form. The pages never parse the stored texts themselves.
//
// Every operation takes the configuration (none: the active project's
// current one) and works on its working copies, which the settings
// dialog commits; a set answers 1 when stored, 0 without a configuration.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CManConfig;

// CPU-information item numbers.
inline constexpr int kChipItemFamily = 1, kChipItemRomArea = 2, kChipItemRomImage = 3, kChipItemIoArea = 4,
                     kChipItemRamAreas = 5, kChipItemBusWidthKinds = 6, kChipItemBusTypes = 7,
                     kChipItemInterruptLevels = 12, kChipItemDelayVector = 13, kChipItemBusModeFirst = 14,
                     kChipItemBusWidthValues = 18, kChipItemDsu = 20, kChipItemStbyc = 24, kChipItemIoService = 25,
                     kChipItemNativeCheck = 26, kChipItemChipCode = 38;
// Chip set-up text fields.
inline constexpr int kChipFieldDataBus = 0, kChipFieldIoBus = 1, kChipFieldHighBus = 2, kChipFieldLowBus = 3,
                     kChipFieldBusType = 4, kChipFieldSpeed = 5, kChipFieldBusArea = 6, kChipFieldBusAreaText = 7,
                     kChipFieldRamTrap = 8, kChipFieldWriteMask = 9;
// Bits of ManChipGetBusWidthKinds ("1", "I", "H", "L") and of
// ManChipGetBusTypes ("M", "N", "B", "A").
inline constexpr int kChipWidthData = 1, kChipWidthIo = 2, kChipWidthHigh = 4, kChipWidthLow = 8;
inline constexpr int kChipTypeMultiplexed = 1, kChipTypeNonMultiplexed = 2, kChipTypeBhe = 4, kChipTypeAlternate = 8;
// The chip code of the chips whose bus width the MCU page chooses.
inline constexpr uint32_t kChipCodeVariant7FD = 0x7FD;

// 1 when item n is present and not empty.
int ManChipHasItem(int n, CManConfig* config = nullptr);

// Ranges: 1 with start and end, or 0 with both 0 (missing, missing start,
// or E4204W for a field that does not scan). A set with end below start
// empties the item.
int ManChipGetRomArea(uint32_t& start, uint32_t& end, CManConfig* config = nullptr);
int ManChipSetRomArea(uint32_t start, uint32_t end, CManConfig* config = nullptr);
int ManChipGetIoArea(uint32_t& start, uint32_t& end, CManConfig* config = nullptr);
int ManChipSetIoArea(uint32_t start, uint32_t end, CManConfig* config = nullptr);

// Decimal items: ROM image, intelligent I/O service, native check (-1
// when missing), delayed-interrupt vector (the series' vector, never a
// message), debug support unit type (2, with E4204W also when missing).
int32_t ManChipGetRomImage(CManConfig* config = nullptr);
int ManChipSetRomImage(int32_t value, CManConfig* config = nullptr);
int32_t ManChipGetIoService(CManConfig* config = nullptr);
int ManChipSetIoService(int32_t value, CManConfig* config = nullptr);
int32_t ManChipGetNativeCheck(CManConfig* config = nullptr);
int ManChipSetNativeCheck(int32_t value, CManConfig* config = nullptr);
int32_t ManChipGetDelayVector(CManConfig* config = nullptr);
int ManChipSetDelayVector(int32_t value, CManConfig* config = nullptr);
int32_t ManChipGetDsu(CManConfig* config = nullptr);
int ManChipSetDsu(int32_t value, CManConfig* config = nullptr);

// The standby control register's address (0 when missing).
uint32_t ManChipGetStbycAddress(CManConfig* config = nullptr);
int ManChipSetStbycAddress(uint32_t address, CManConfig* config = nullptr);

// The internal RAM and instruction RAM areas: six addresses (start and
// end of each area in item order), missing ones 0; 0 for a missing item
// or (E4204W) a field that does not scan, else 1.
using ManChipRamAreas = std::array<uint32_t, 6>;
int ManChipGetRamAreas(ManChipRamAreas& areas, CManConfig* config = nullptr);
int ManChipSetRamAreas(const ManChipRamAreas& areas, CManConfig* config = nullptr);

// Bit sets of the letters the items hold; 0 when missing.
int ManChipGetBusWidthKinds(CManConfig* config = nullptr);
int ManChipGetBusTypes(CManConfig* config = nullptr);

// One level per interrupt vector of the series (entry i is vector V+i):
// without the item entry i is i; with it every vector it does not name is
// -1. The set writes the array's pairs and, after them, the pairs of the
// stored item for vectors outside the array, so nothing the file held is
// lost.
void ManChipGetInterruptLevels(std::vector<int32_t>& levels, CManConfig* config = nullptr);
int ManChipSetInterruptLevels(const std::vector<int32_t>& levels, CManConfig* config = nullptr);

// 1 when the bus mode k (1 single chip, 2 internal ROM with external bus,
// 3 external ROM) is offered; 0 for another k.
int ManChipHasBusMode(int k, CManConfig* config = nullptr);
// Field i (0: 8 bits, 1: 16, 2: 32) of item 18: 1 and its value when the
// width is offered.
int ManChipGetBusWidthValue(int i, uint32_t& value, CManConfig* config = nullptr);
int ManChipIsVariant7FD(CManConfig* config = nullptr);

// The chip set-up text: the decimal fields 0 to 5 and 8 (0 by default);
// another field number gives 0 and stores nothing.
int32_t ManChipGetField(int n, CManConfig* config = nullptr);
int ManChipSetField(int n, int32_t value, CManConfig* config = nullptr);
// Field 6: the last external bus access range (0, 0 after E4204W).
void ManChipGetBusArea(uint32_t& start, uint32_t& end, CManConfig* config = nullptr);
int ManChipSetBusArea(uint32_t start, uint32_t end, CManConfig* config = nullptr);
// Field 7, taken and stored as it is.
std::string ManChipGetBusAreaText(CManConfig* config = nullptr);
int ManChipSetBusAreaText(const std::string& text, CManConfig* config = nullptr);
// Field 9: the upper mask of the instruction RAM's write address (its
// low eight bits stored).
uint32_t ManChipGetWriteMask(CManConfig* config = nullptr);
int ManChipSetWriteMask(uint32_t mask, CManConfig* config = nullptr);

// The chip's core class from its family (item 1); -1 without a
// configuration or for a family of no core.
int ManChipGetCoreClass(CManConfig* config = nullptr);

// 0 when start <= end <= maximum; else the message and 3 (start above
// end, E4421W), 1 (start above the maximum) or 2 (end above it), both with
// E4420W naming the maximum.
int ManCheckAddressRange(uint32_t start, uint32_t end, uint32_t maximum);
// The same refusal for a single address above the maximum (E4420W).
void ManShowAddressLimit(uint32_t maximum);
// The address form of the items: "0x" and two upper-case digits a byte
// of the series' address width.
std::string ManChipAddressText(uint32_t value);
