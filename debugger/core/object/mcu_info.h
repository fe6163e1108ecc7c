// What the debugger knows of the session's MCU beyond what the target
// module reports: read from the chip's row of the CPU information and the
// project's run information at every start of debugging, with a usable
// default for every value a row leaves out, and handed to the target as
// the chip's set-up once it is open.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "debugger/engine/target/mcu_setup.h"

// The texts a chip's information is read from. A column or item that is
// missing or empty answers false.
class ChipTexts {
 public:
  virtual ~ChipTexts() = default;
  // Column n of the chip's row (1: the family name).
  virtual bool column(int n, std::string& text) const = 0;
  // Item n of the chip's run information.
  virtual bool run_info(int n, std::string& text) const = 0;
  // The emulator model the information adapts to (0 on other targets).
  virtual int32_t monitor_id() const;
};

// An area of one of the chip's default map lists.
struct McuArea {
  uint32_t start = 0, end = 0;
  int32_t attribute = 0;  // bits 1 read, 2 write, 4 code
  int32_t kind = 0;       // 0 the internal ROM's list, 1 the others
};

inline constexpr int kMcuAreaLists = 3, kMcuMaxAreas = 32, kMcuMaxOutBusAreas = 32;

class CDebMcuInfo {
 public:
  // Every default, the interrupt count from the family.
  void Init();
  void Free() { Init(); }
  // The boot-ROM chip name outlives a session: a name the user set stays.
  void Reset() {
    const std::string boot_rom = boot_rom_chip_;
    *this = CDebMcuInfo{};
    boot_rom_chip_ = boot_rom;
  }
  void End() {}
  // Looks up the project's chip in the series' CPU information under the
  // tool root and reads it: 0, 1 when the chip is not found, 3 when it is
  // not of the family, -1 when a column did not read. No chip named reads
  // nothing and answers 0.
  int Check(const std::string& tool_root);
  // 0, 3 (the family name lacks the family root: nothing else read) or
  // -1 (a step failed; the others still ran).
  int ReadChipInformation(const ChipTexts& texts);
  int HasError() const { return error_; }
  const std::string& chip_text() const { return chip_; }
  // The MCU the project names, asked of the manager each time: a project
  // whose manager names none keeps the name it had.
  const std::string& GetMcuName() const;
  // The image a simulator loads is the boot ROM's own; any other target's
  // is named after the MCU.
  std::string GetBootRomChipName() const;
  void SetBootRomChipName(const std::string& name) { boot_rom_chip_ = name; }
  // The chip type the target's chip selection takes; -1 while none was read.
  int32_t family_index() const { return family_index_; }
  // The set-up the open target is given; chip alone while no row was read.
  McuSetup ToSetup() const;

  // The interrupt sources of columns 23 and 30.
  void ReadVectorNames(const std::string& sources, const std::string& reset_vector);
  const char* VectorFactorName(int32_t vector) const;
  int32_t default_frequency() const { return default_frequency_; }
  int32_t interrupt_count() const { return interrupt_count_; }
  int32_t GetDefaultAreaCount(int list) const;
  // Entry `index` of list 0, 1 or 2; false for any other list or index.
  bool GetDefaultArea(int list, int index, McuArea* out) const;
  int HasInromImage() const { return inrom_image_; }
  double GetDefaultLimitVoltage() const { return limit_voltage_; }
  int32_t bus_width() const { return bus_width_; }
  const int32_t* dynamic_bus_widths() const { return dynamic_bus_width_; }
  int32_t ext_bus_type() const { return ext_bus_type_; }
  int32_t exe_ram_block() const { return exe_ram_block_; }
  uint8_t exe_ram_byte() const { return exe_ram_byte_; }
  uint32_t rom_image_start() const { return rom_image_start_; }
  uint32_t rom_image_end() const { return rom_image_end_; }
  int32_t command9() const { return command9_; }
  int32_t out_bus_count() const { return static_cast<int32_t>(out_bus_.size()); }
  int32_t icr_entry(int32_t i) const { return i >= 0 && size_t(i) < icr_.size() ? icr_[i] : -1; }
  int32_t dir_vector() const { return dir_vector_; }
  int native_check() const { return native_check_; }

 private:
  struct VectorName {
    int32_t vector;
    std::string name;
  };
  struct AreaList {
    std::vector<McuArea> areas;
  };
  bool read_rom(const ChipTexts& t);
  bool read_execution_ram(const ChipTexts& t);
  bool read_interrupts(const ChipTexts& t);
  bool read_interrupt_controls(const ChipTexts& t);
  bool read_dir_vector(const ChipTexts& t);
  bool read_native_check(const ChipTexts& t);
  bool read_reset_vector(const ChipTexts& t);
  void read_run_information(const ChipTexts& t);
  void read_out_bus_areas(const ChipTexts& t);
  bool read_default_areas(const ChipTexts& t, int list);
  bool read_rom_image(const ChipTexts& t);
  bool read_limit_voltage(const ChipTexts& t);
  bool read_access_area();
  void make_icr_table();
  bool in_vector_range(int32_t vector) const;

  std::vector<VectorName> vector_names_;
  std::string reset_vector_name_ = "0";
  int32_t reset_vector_ = 8;
  uint32_t reset_vector_address_ = 0xFFFFDC;
  bool reset_vector_given_ = false;
  int32_t default_frequency_ = 0;
  mutable std::string chip_;
  std::string boot_rom_chip_ = "KQ58300";
  int error_ = 0;
  int32_t family_index_ = -1;
  bool row_read_ = false;
  std::string family_;

  int rom_valid_ = 0;
  uint32_t rom_start_ = 0xFC0000, rom_end_ = 0xFFFFFF;
  int inrom_image_ = 0;
  int32_t bus_width_ = 16;
  int32_t dynamic_bus_width_[3] = {16, 16, 16};
  std::vector<deb_addr_range> out_bus_;
  int32_t ext_bus_type_ = 0;
  uint32_t io_end_ = 0xBF;
  uint32_t in_ram_end_ = 0x37F;
  int ram_trap_ = 0;
  int32_t exe_ram_size_[2] = {};
  uint32_t exe_ram_start_[2] = {};
  int32_t exe_ram_block_ = 0;
  uint8_t exe_ram_byte_ = 0xFF;
  int ice_speed_ = 1;
  int native_check_ = 1;
  uint32_t stbyc_address_ = 0xA0;
  int32_t interrupt_count_ = 0;
  std::vector<int32_t> icr_;
  int iios_ = 0;
  uint32_t ram_map_start_ = 0, ram_map_end_ = 0;
  uint32_t area_c_start_ = 0, area_c_end_ = 0;
  uint32_t rom_image_start_ = 0, rom_image_end_ = 0;
  uint32_t icr_start_ = 0xB0;
  uint32_t dir_address_ = 0xBF;
  int32_t dir_vector_ = 42;
  AreaList default_areas_[kMcuAreaLists];
  int column45_ = 0;
  double limit_voltage_ = 2.0;
  int32_t command9_ = -1;
};
