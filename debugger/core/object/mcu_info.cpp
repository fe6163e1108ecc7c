/*
 * Turns one row of the CPU-information file, together with the project's run information, into the
 * chip description that the engine takes as an McuSetup. Check is the entry: it resets the object,
 * asks for the chip name, looks up its row and reads the columns through the ChipTexts interface.
 * An absent column keeps a default, while one that does not parse marks the reading as failed but
 * does not stop it. The order of the steps matters, because later ones use ranges and counts
 * stored by earlier ones. ToSetup copies the result out afterwards.
 */
#include "debugger/core/object/mcu_info.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>

#include "common/cpuinfo/cpuinfo.h"
#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/bindings/ide_binders.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/target/target_settings.h"

namespace {

inline constexpr int32_t kMcuNameSize = 2048;

// The chip types of the family names (compared with case); a name of the
// family root that is none of them selects type 1.
struct FamilyType {
  const char* family;
  int32_t chip_type;
};
// Names are compared whole, so the order of the rows does not matter: RQN16FX selects 5, although
// RQN16 and RQN16F are both prefixes of it.
inline constexpr FamilyType kFamilyTypes[] = {{"RQN16L", 0}, {"RQN16LX", 1}, {"RQN16H", 2},
                                              {"RQN16", 3},  {"RQN16F", 4},  {"RQN16FX", 5}};
inline constexpr char kFamilyRoot[] = "RQN16";
inline constexpr int32_t kOtherFamilyType = 1;
// Both values end up as the result of Check, beside 1 for a chip that was not found and 0 for
// success or no chip name.
inline constexpr int kNotOfTheFamily = 3, kStepFailed = -1;
inline constexpr int32_t kVectorCount = 256;
inline constexpr int32_t kFamilyInterruptCount = 1;
inline constexpr int32_t kModel320 = 320, kModel328 = 328, kModel336 = 336;

// The columns of a chip's row and the items of its run information.
enum Column : int {
  // kDefaultAreas0 is the first of a run of columns, one for each area list; list 2, for example,
  // reads column 41.
  kFamily = 1, kRom = 2, kRomImageFlag = 3, kAreaC = 4, kRam = 5, kExtBus = 7, kIo = 8, kInterrupts = 11,
  kInterruptControls = 12, kDirVector = 13, kVectorNames = 23, kStandby = 24, kIios = 25, kNativeCheck = 26,
  kIcrStart = 28, kDirAddress = 29, kResetVector = 30, kFrequency = 34, kDefaultAreas0 = 39, kColumn45 = 45,
  kRomImage = 42, kLimitVoltage = 49, kCommand9 = 66,
};
enum RunItem : int {
  // Items 1 to 3 have no name here; read_run_information reaches them as kBusWidth + 1 + i.
  kBusWidth = 0, kExtBusLimit = 4, kIceSpeed = 5, kOutBusAreas = 7, kRamTrap = 8, kExeRamByte = 9,
};

// Empty items are kept, so positions stay fixed: "a::b" gives three items. The result holds at
// least one item even for an empty text, which is why callers may use item 0 without a test.
std::vector<std::string> colon_items(const std::string& text) {
  std::vector<std::string> items;
  size_t from = 0;
  for (;;) {
    const size_t colon = text.find(':', from);
    items.push_back(text.substr(from, colon == std::string::npos ? std::string::npos : colon - from));
    if (colon == std::string::npos) return items;
    from = colon + 1;
  }
}

// An item that is present and not empty.
bool item(const std::vector<std::string>& items, size_t i, std::string& out) {
  // On false the output keeps its old value, and a missing item cannot be told from an empty one.
  if (i >= items.size() || items[i].empty()) return false;
  out = items[i];
  return true;
}

// A number item: decimal, or hexadecimal with its 0x, as the debugger's
// expression values read it.
std::optional<int32_t> number_item(const std::string& text) {
  if (text.empty()) return std::nullopt;
  // The prefix is recognised by hand so that a leading zero does not mean octal: "010" is 10 and
  // "0x10" is 16.
  const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  char* end = nullptr;
  const long v = std::strtol(text.c_str() + (hex ? 2 : 0), &end, hex ? 16 : 10);
  // The whole text must be a number; "12h" or a lone "0x" gives no value instead of its leading
  // digits.
  if (end == text.c_str() + (hex ? 2 : 0) || *end != '\0') return std::nullopt;
  return static_cast<int32_t>(v);
}

// An address item: hexadecimal, with or without its 0x.
std::optional<uint32_t> address_item(const std::string& text) {
  // The same digits differ between the two readers: "100" is 256 here but 100 in number_item.
  const bool prefixed = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  const char* digits = text.c_str() + (prefixed ? 2 : 0);
  if (*digits == '\0') return std::nullopt;
  char* end = nullptr;
  const unsigned long v = std::strtoul(digits, &end, 16);
  if (*end != '\0' || v > 0xFFFFFFFFul) return std::nullopt;
  return static_cast<uint32_t>(v);
}

// Two address items forming a range: nullopt when either does not parse,
// and a range whose end lies below its start is not used.
struct AddressPair {
  bool missing = true, failed = false;
  uint32_t start = 0, end = 0;
  // A reversed range is neither missing nor failed, so readers that test only those two accept it
  // and it is simply not stored.
  bool usable() const { return !missing && !failed && end >= start; }
};
AddressPair address_pair(const std::vector<std::string>& items, size_t first) {
  AddressPair pair;
  std::string a, b;
  // One absent end makes the whole pair missing, which the callers treat apart from text that does
  // not parse.
  if (!item(items, first, a) || !item(items, first + 1, b)) return pair;
  pair.missing = false;
  const std::optional<uint32_t> start = address_item(a), end = address_item(b);
  if (!start || !end) {
    pair.failed = true;
    return pair;
  }
  pair.start = *start;
  pair.end = *end;
  return pair;
}

// A single address column.
bool read_address_column(const ChipTexts& t, int column, uint32_t* out) {
  std::string text;
  // An absent column is a success that leaves the caller's value alone; only text that is no
  // address fails the step.
  if (!t.column(column, text)) return true;
  const std::optional<uint32_t> v = address_item(colon_items(text)[0]);
  if (!v) return false;
  *out = *v;
  return true;
}

// Rounds a size up to the next block from 256 to 8192: 1536 gives 2048, anything above 8192 gives
// 16384, and no RAM gives 0.
int32_t block_size(int32_t larger) {
  if (larger <= 0) return 0;
  for (int32_t size : {256, 512, 1024, 2048, 4096, 8192})
    if (larger <= size) return size;
  return 16384;
}

// The letters that name the external bus types, by priority.
int32_t ext_bus_type_of(const std::string& text) {
  // The index in this array is the type itself, so the order is part of the meaning. A text with
  // both N and A gives 1, and one with none of the letters gives 0, as M does.
  static constexpr char kLetters[] = {'M', 'N', 'B', 'A'};
  for (int32_t i = 0; i < int32_t(std::size(kLetters)); ++i)
    if (text.find(kLetters[i]) != std::string::npos) return i;
  return 0;
}

bool emulator_family(int32_t monitor_id) {
  return monitor_id == kModel320 || monitor_id == kModel328 || monitor_id == kModel336;
}

// The row of the series' CPU-information file and the project's run
// information, which the manager hands out.
class CpuFileTexts : public ChipTexts {
 public:
  // Only a reference is kept, so the reader must outlive this object; in Check it lives until the
  // reading is over.
  explicit CpuFileTexts(const cpui::Reader& reader) : reader_(reader) {}
  bool column(int n, std::string& text) const override {
    return reader_.column_text(n, text) == cpui::kFound && !text.empty();
  }
  bool run_info(int n, std::string& text) const override {
    char buffer[2049] = "";
    // An empty item counts as absent, so the callers' defaults apply to it.
    if (CallUviManDLLGetCPURunInfo(n, buffer) == 0 || buffer[0] == '\0') return false;
    text = buffer;
    return true;
  }

 private:
  const cpui::Reader& reader_;
};

}  // namespace

int32_t ChipTexts::monitor_id() const { return CallWvdiEnvGetMonitorID(); }

const std::string& CDebMcuInfo::GetMcuName() const {
  char name[kMcuNameSize + 1] = "";
  // The name is replaced only when the manager supplies one; otherwise the last known name is
  // returned.
  if (CallUviManDLLGetMCUType(name, kMcuNameSize) != 0) chip_ = name;
  return chip_;
}

std::string CDebMcuInfo::GetBootRomChipName() const {
  const std::string& mcu = GetMcuName();
  // A simulator uses the separately kept boot ROM chip; the other debug types use the project's
  // chip, which the line above has just asked for again.
  return DebInfoGetDebugType() == kDebugSimulator ? boot_rom_chip_ : mcu;
}

void CDebMcuInfo::Init() {
  // The reset clears the chip name with everything else, so it is carried across to remain the
  // fallback of GetMcuName.
  const std::string chip = chip_;
  Reset();
  chip_ = chip;
  int32_t count = 0;
  CallUviManGetFamilyInfo(kFamilyInterruptCount, &count);
  // A negative family count is taken as none, so the table made next cannot get a bad size.
  interrupt_count_ = std::max(count, 0);
  make_icr_table();
}

void CDebMcuInfo::make_icr_table() {
  icr_.assign(std::max(interrupt_count_, 0), 0);
  // By default two neighbouring interrupts share one entry: interrupts 0 and 1 get 0, 2 and 3 get
  // 1. Column 12 may overwrite single entries later.
  for (size_t i = 0; i < icr_.size(); ++i) icr_[i] = static_cast<int32_t>(i / 2);
}

bool CDebMcuInfo::in_vector_range(int32_t vector) const {
  const int32_t base = ArchInfoGetFirstExtInt();
  return vector >= base && vector <= base + ArchInfoGetRegisterCount() + 16;
}

int32_t CDebMcuInfo::GetDefaultAreaCount(int list) const {
  return list >= 0 && list < kMcuAreaLists ? static_cast<int32_t>(default_areas_[list].areas.size()) : 0;
}

bool CDebMcuInfo::GetDefaultArea(int list, int index, McuArea* out) const {
  // Both indices are checked before use, and on false the output is not touched.
  if (list < 0 || list >= kMcuAreaLists || index < 0 || size_t(index) >= default_areas_[list].areas.size()) return false;
  *out = default_areas_[list].areas[index];
  return true;
}

void CDebMcuInfo::ReadVectorNames(const std::string& sources, const std::string& reset_vector) {
  vector_names_.clear();
  const std::vector<std::string> items = colon_items(sources);
  // The array holds a name for each vector at most; further pairs are left.
  for (size_t i = 0; i + 1 < items.size() && vector_names_.size() < size_t(kVectorCount); i += 2) {
    const std::optional<int32_t> vector = number_item(items[i]);
    // A vector that does not read ends the list, and the names before it are kept; a pair with an
    // empty name is passed over.
    if (!vector) break;
    if (!items[i + 1].empty()) vector_names_.push_back({*vector, items[i + 1]});
  }
  reset_vector_given_ = false;
  const std::vector<std::string> reset = colon_items(reset_vector);
  // ReadChipInformation passes an empty text here, which leaves the reset vector marked as not
  // given until read_reset_vector fills it in.
  if (reset_vector.empty()) return;
  reset_vector_name_ = reset[0];
  if (reset.size() < 2 || reset[1].empty()) return;
  if (const std::optional<uint32_t> address = address_item(reset[1])) reset_vector_address_ = *address;
  if (reset.size() > 2)
    if (const std::optional<int32_t> n = number_item(reset[2])) reset_vector_ = *n;
  reset_vector_given_ = true;
}

const char* CDebMcuInfo::VectorFactorName(int32_t vector) const {
  // The reset vector is tested first, so its name wins over one listed for the same number. The
  // returned text belongs to the object and lasts only until the names are read again; null means
  // the vector has no name.
  if (reset_vector_given_ && vector == reset_vector_) return reset_vector_name_.c_str();
  for (const VectorName& v : vector_names_)
    if (v.vector == vector) return v.name.c_str();
  return nullptr;
}

bool CDebMcuInfo::read_rom(const ChipTexts& t) {
  std::string text;
  if (!t.column(kRom, text)) return true;
  const AddressPair rom = address_pair(colon_items(text), 0);
  if (rom.failed) return false;
  if (rom.usable()) {
    rom_valid_ = 1;
    rom_start_ = rom.start;
    rom_end_ = rom.end;
  }
  return true;
}

bool CDebMcuInfo::read_execution_ram(const ChipTexts& t) {
  std::string text;
  bool ok = true;
  if (t.column(kRam, text)) {
    const std::vector<std::string> items = colon_items(text);
    // Items 0 and 1 bound the first area, items 2 and 3 the second. A bad first pair fails the
    // step, but the second is still read.
    for (int i = 0; i < 2; ++i) {
      const AddressPair area = address_pair(items, 2 * i);
      if (area.failed) ok = false;
      if (!area.usable()) continue;
      exe_ram_start_[i] = area.start;
      // The end is inclusive, hence the 1: FFE000 to FFFFFF gives 2000 hexadecimal, or 8192 bytes.
      exe_ram_size_[i] = static_cast<int32_t>(area.end - area.start + 1);
    }
  }
  // The larger of the two areas sets the block size for both.
  exe_ram_block_ = block_size(std::max(exe_ram_size_[0], exe_ram_size_[1]));
  if (t.column(kRam, text)) {
    // Items 4 and 5 hold the RAM map. It is stored for later steps: the second default area list
    // and the ROM image both start from it.
    const AddressPair map = address_pair(colon_items(text), 4);
    if (map.failed) ok = false;
    if (map.usable()) {
      ram_map_start_ = map.start;
      ram_map_end_ = map.end;
      in_ram_end_ = map.end;
    }
  }
  return ok;
}

bool CDebMcuInfo::read_interrupts(const ChipTexts& t) {
  std::string text;
  if (!t.column(kInterrupts, text)) return true;
  // A count that does not read leaves the family's.
  const std::optional<int32_t> count = number_item(text);
  if (!count || *count < 0) return true;
  interrupt_count_ = *count;
  // The table must follow the new count, since ToSetup indexes it up to that count. This also puts
  // back the default entries, so the interrupt controls have to be read after this step.
  make_icr_table();
  return true;
}

bool CDebMcuInfo::read_interrupt_controls(const ChipTexts& t) {
  std::string text;
  if (!t.column(kInterruptControls, text)) return true;
  const std::vector<std::string> items = colon_items(text);
  const int32_t base = ArchInfoGetFirstExtInt();
  for (size_t i = 0; i < items.size() && !items[i].empty(); i += 2) {
    std::string value_text;
    // A vector without a value keeps its table entry, whereas an empty vector item ends the loop.
    if (!item(items, i + 1, value_text)) continue;
    const std::optional<int32_t> vector = number_item(items[i]), value = number_item(value_text);
    if (!vector || !value) return false;
    // An entry outside the table is left: the table holds the chip's
    // interrupts alone.
    if (in_vector_range(*vector) && size_t(*vector - base) < icr_.size()) icr_[*vector - base] = *value;
  }
  return true;
}

bool CDebMcuInfo::read_dir_vector(const ChipTexts& t) {
  std::string text;
  if (!t.column(kDirVector, text)) return true;
  const std::optional<int32_t> vector = number_item(colon_items(text)[0]);
  // Here a number outside the range fails the step, unlike an interrupt control, which is only
  // left out.
  if (!vector || !in_vector_range(*vector)) return false;
  dir_vector_ = *vector;
  return true;
}

bool CDebMcuInfo::read_native_check(const ChipTexts& t) {
  std::string text;
  if (!t.column(kNativeCheck, text)) return true;
  const std::vector<std::string> items = colon_items(text);
  const std::optional<int32_t> first = items[0].empty() ? std::nullopt : number_item(items[0]);
  if (!first) return items[0].empty();
  // The column is stored inverted: 0 sets the check and any other number clears it. An empty first
  // item changes nothing.
  native_check_ = *first == 0 ? 1 : 0;
  return true;
}

bool CDebMcuInfo::read_reset_vector(const ChipTexts& t) {
  std::string text;
  if (!t.column(kResetVector, text)) return true;
  const std::vector<std::string> items = colon_items(text);
  reset_vector_name_ = items[0].substr(0, 2051);
  std::string address_text, number_text;
  // With a name alone the step succeeds, but the vector is not marked as given, so
  // VectorFactorName does not use the name.
  if (!item(items, 1, address_text)) return true;
  const std::optional<uint32_t> address = address_item(address_text);
  if (!address) return false;
  reset_vector_address_ = *address;
  if (item(items, 2, number_text)) {
    const std::optional<int32_t> n = number_item(number_text);
    if (!n) return false;
    reset_vector_ = *n;
  }
  reset_vector_given_ = true;
  return true;
}

void CDebMcuInfo::read_run_information(const ChipTexts& t) {
  std::string text;
  // Missing bus widths count as 16.
  bus_width_ = t.run_info(kBusWidth, text) ? std::atoi(text.c_str()) : 16;
  for (int i = 0; i < 3; ++i) dynamic_bus_width_[i] = t.run_info(kBusWidth + 1 + i, text) ? std::atoi(text.c_str()) : 16;
  // Unless the main bus is exactly 16 wide, the three dynamic widths are forced to 8, whatever the
  // project gave for them.
  if (bus_width_ != 16) std::fill(std::begin(dynamic_bus_width_), std::end(dynamic_bus_width_), 8);
  // The project narrows the types the chip offers to those its board wires.
  int32_t keep = 0;
  if (t.run_info(kExtBusLimit, text)) keep = text == "1" ? 1 : text == "2" ? 2 : text == "3" ? 3 : 0;
  // The limit works as a bit mask on the type read from the chip's row, so that column must be
  // read first. Type 3 with limit "1" gives 1, type 2 with limit "1" gives 0, and without a limit
  // the type is 0.
  ext_bus_type_ &= keep;
  // A missing item means 1; a text other than "1" means 0.
  ice_speed_ = !t.run_info(kIceSpeed, text) || text == "1" ? 1 : 0;
  read_out_bus_areas(t);
  ram_trap_ = t.run_info(kRamTrap, text) && text == "1" ? 1 : 0;
  exe_ram_byte_ = 0xFF;
  if (t.run_info(kExeRamByte, text)) {
    char* end = nullptr;
    const unsigned long v = std::strtoul(text.c_str(), &end, 16);
    // The byte stays FF unless the whole text is hexadecimal and fits one byte; "1FF" is ignored.
    if (*end == '\0' && v <= 0xFF) exe_ram_byte_ = static_cast<uint8_t>(v);
  }
}

void CDebMcuInfo::read_out_bus_areas(const ChipTexts& t) {
  out_bus_.clear();
  std::string text;
  if (!t.run_info(kOutBusAreas, text)) return;
  const std::vector<std::string> items = colon_items(text);
  for (size_t i = 0; i < items.size() && out_bus_.size() < size_t(kMcuMaxOutBusAreas); ++i) {
    const std::string& area = items[i];
    // The first dot ends the start address and the last one precedes the end, so "1000.1FFF" and
    // "1000..1FFF" read alike. The search starts at 1 because an area cannot begin with a dot.
    const size_t first = area.find('.', 1), last = area.rfind('.');
    if (area.empty() || first == std::string::npos || last + 1 >= area.size()) return;
    const std::optional<uint32_t> start = address_item(area.substr(0, area.find('.'))),
                                  end = address_item(area.substr(last + 1));
    // A malformed area ends the reading without an error, and the areas before it are kept.
    if (!start || !end) return;
    deb_addr_range range{};
    range.start.address = *start;
    range.end.address = *end;
    out_bus_.push_back(range);
  }
}

bool CDebMcuInfo::read_default_areas(const ChipTexts& t, int list) {
  AreaList& target = default_areas_[list];
  const int32_t kind = list == 0 ? 0 : 1;
  std::string text;
  const std::vector<std::string> items = t.column(kDefaultAreas0 + list, text) ? colon_items(text) : std::vector<std::string>{};
  std::string count_text;
  const std::optional<int32_t> count = item(items, 0, count_text) ? number_item(count_text) : std::nullopt;
  // Without a readable count the list gets one area built from ranges read earlier: the ROM for
  // list 0, the RAM map for list 1 and area C for the rest. A count of 0 is different and leaves
  // the list empty.
  if (!count) {
    McuArea area;
    area.kind = kind;
    switch (list) {
      case 0: area = {rom_start_, rom_end_, 5, 0}; break;
      case 1:
        area = {ram_map_start_, ram_map_end_, 3, 1};
        CallWvdi16MapSetAccessInRam(3);
        break;
      default: area = {area_c_start_, area_c_end_, 3, 1}; break;
    }
    target.areas.assign(1, area);
    return true;
  }
  std::vector<McuArea> areas;
  for (int32_t i = 0; i < std::min(*count, kMcuMaxAreas); ++i) {
    std::string attribute;
    // Item 0 is the count and each area takes three items, so area 0 is at items 1 to 3 and area 1
    // at items 4 to 6.
    const AddressPair range = address_pair(items, size_t(3 * i + 1));
    // The areas are collected in a local list, so a broken entry fails the step without leaving a
    // half-filled list behind.
    if (range.missing || range.failed || !item(items, size_t(3 * i + 3), attribute)) return false;
    McuArea area{range.start, range.end, 0, kind};
    if (attribute.find('R') != std::string::npos) area.attribute |= 1;
    if (attribute.find('W') != std::string::npos) area.attribute |= 2;
    if (attribute.find('C') != std::string::npos) area.attribute |= 4;
    // The letters add up as bits, so "RW" gives 3 and "RC" gives 5; text with none of them is
    // taken as all three, 7.
    if (area.attribute == 0) area.attribute = 7;
    areas.push_back(area);
  }
  target.areas = std::move(areas);
  // On the three emulator models the internal RAM's access follows the areas that touch the RAM
  // map. A map end of 0 means no map was read.
  if (list == 1 && emulator_family(t.monitor_id()) && ram_map_end_ != 0) {
    int32_t access = 3;
    for (const McuArea& a : target.areas) {
      const bool covers = a.start <= ram_map_start_ && a.end >= ram_map_end_;
      const bool inside = (a.start >= ram_map_start_ && a.start <= ram_map_end_) || (a.end >= ram_map_start_ && a.end <= ram_map_end_);
      if (covers || inside) {
        // Starts from 3 and only gains bits: an overlapping area with attribute 4 makes it 7, and
        // later areas cannot take that away.
        access |= a.attribute;
        CallWvdi16MapSetAccessInRam(access);
      }
    }
  }
  return true;
}

bool CDebMcuInfo::read_rom_image(const ChipTexts& t) {
  std::string text;
  if (t.column(kRomImage, text)) {
    // The range begins at item 1; item 0 is not used here.
    const AddressPair image = address_pair(colon_items(text), 1);
    if (image.failed) return false;
    if (image.usable()) {
      rom_image_start_ = image.start;
      rom_image_end_ = image.end;
    }
    return true;
  }
  if (inrom_image_) {
    // Without a column the image starts just after the RAM map, but not below 4000 hexadecimal: a
    // map ending at 5FFF gives 6000 to FFFF. A map reaching FFFF leaves no room, and no image is
    // set.
    const uint32_t start = ram_map_end_ <= 0x4000 ? 0x4000 : ram_map_end_ + 1;
    if (start <= 0xFFFF) {
      rom_image_start_ = start;
      rom_image_end_ = 0xFFFF;
    }
  }
  return true;
}

bool CDebMcuInfo::read_limit_voltage(const ChipTexts& t) {
  std::string text;
  if (!t.column(kLimitVoltage, text)) {
    // Only model 336 has a default voltage when the column is absent; the others keep the value
    // they had.
    if (t.monitor_id() == kModel336) limit_voltage_ = 2.5;
    return true;
  }
  double v = 0;
  if (std::sscanf(text.c_str(), "%lf", &v) != 1) return false;
  limit_voltage_ = v;
  return true;
}

bool CDebMcuInfo::read_access_area() {
  if (access_area_init() == -1) return false;
  const uint32_t start = 0x000000, end = 0xFFFFFF;
  // The table has to be initialised before the single area, the whole 24-bit address space, is
  // entered.
  return access_area_set(&start, &end) != -1;
}

int CDebMcuInfo::ReadChipInformation(const ChipTexts& t) {
  std::string family;
  t.column(kFamily, family);
  // Tested before anything is stored, so a chip of another family leaves row_read_ false and
  // ToSetup then gives the chip type alone.
  if (family.find(kFamilyRoot) == std::string::npos) return kNotOfTheFamily;
  family_ = family;
  family_index_ = kOtherFamilyType;
  for (const FamilyType& row : kFamilyTypes)
    if (family == row.family) family_index_ = row.chip_type;
  row_read_ = true;

  bool ok = true;
  // The argument is evaluated before the flags are combined, so each step runs even after an
  // earlier failure and the rest of the row is still read.
  const auto step = [&ok](bool passed) { ok = passed && ok; };
  std::string text;
  step(read_rom(t));
  if (t.column(kRomImageFlag, text)) inrom_image_ = number_item(text) == 1 ? 1 : 0;
  step(read_execution_ram(t));
  if (t.column(kExtBus, text)) ext_bus_type_ = ext_bus_type_of(text);
  if (t.column(kIo, text)) {
    const AddressPair io = address_pair(colon_items(text), 0);
    step(!io.failed);
    if (io.usable()) io_end_ = io.end;
  }
  step(read_interrupts(t));
  step(read_interrupt_controls(t));
  step(read_address_column(t, kDirAddress, &dir_address_));
  step(read_dir_vector(t));
  std::string sources;
  t.column(kVectorNames, sources);
  {
    // The names keep the reset vector's column for the step that reads it.
    const std::vector<std::string> items = colon_items(sources);
    bool names_ok = true;
    // An empty vector item ends the pairs as a missing one would.
    for (size_t i = 0; i + 1 < items.size() && !sources.empty() && !items[i].empty(); i += 2)
      if (!number_item(items[i])) names_ok = false;
    step(names_ok);
    vector_names_.clear();
    if (!sources.empty()) ReadVectorNames(sources, "");
  }
  step(read_address_column(t, kStandby, &stbyc_address_));
  if (t.column(kIios, text)) {
    const std::optional<int32_t> v = number_item(text);
    step(v.has_value());
    if (v) iios_ = *v == 0 ? 1 : 0;
  }
  step(read_native_check(t));
  step(read_address_column(t, kIcrStart, &icr_start_));
  step(read_reset_vector(t));
  read_run_information(t);
  if (t.column(kAreaC, text)) {
    const AddressPair c = address_pair(colon_items(text), 0);
    step(!c.failed);
    if (c.usable()) {
      area_c_start_ = c.start;
      area_c_end_ = c.end;
      // Area C, when usable, replaces the end taken from the I/O column, so this block has to stay
      // after that one.
      io_end_ = c.end;
    }
  }
  // These come after the ROM, RAM and area C steps because a list without a count is built from
  // their ranges.
  for (int list = 0; list < kMcuAreaLists; ++list) step(read_default_areas(t, list));
  column45_ = 0;
  if (t.column(kColumn45, text)) {
    const std::optional<int32_t> v = number_item(text);
    step(v.has_value());
    column45_ = v.value_or(0) != 0 ? 1 : 0;
  }
  step(read_rom_image(t));
  step(read_limit_voltage(t));
  if (t.column(kFrequency, text)) {
    const std::optional<int32_t> v = number_item(text);
    step(v.has_value());
    // Only the low byte is kept: 300 becomes 44, and a text that does not read gives 0 and fails
    // the step.
    default_frequency_ = v.value_or(0) & 0xFF;
  }
  step(read_access_area());
  command9_ = -1;
  // Text that is no number gives -1, the same as an absent column, and does not fail the reading.
  if (t.column(kCommand9, text)) command9_ = number_item(text).value_or(-1);
  return ok ? 0 : kStepFailed;
}

McuSetup CDebMcuInfo::ToSetup() const {
  McuSetup s;
  s.chip = family_index_;
  s.chip_only = !row_read_;
  // Without a row the remaining members hold nothing about the chip, so the setup keeps its own
  // defaults for them.
  if (!row_read_) return s;
  s.rom_flag = rom_valid_;
  s.rom_area[0] = rom_start_;
  s.rom_area[3] = rom_end_;
  s.rom_image_argument = inrom_image_;
  s.bus_width = bus_width_;
  std::copy(std::begin(dynamic_bus_width_), std::end(dynamic_bus_width_), s.dynamic_bus_width);
  // The count is cut to the setup's array before the copy, so further areas are dropped instead of
  // written past its end.
  s.out_bus_count = std::min(out_bus_count(), int32_t(kSetupOutBusAreas));
  std::copy_n(out_bus_.begin(), s.out_bus_count, s.out_bus);
  s.ext_bus_type = ext_bus_type_;
  s.io_max.address = io_end_;
  s.in_ram.address = in_ram_end_;
  s.in_ram_trap = ram_trap_;
  for (int i = 0; i < 2; ++i) {
    s.exe_ram_flag[i] = exe_ram_size_[i] != 0;
    s.exe_ram_area[i].address = exe_ram_start_[i];
  }
  s.exe_ram_word = exe_ram_block_;
  s.exe_ram_byte = exe_ram_byte_;
  s.ice_speed_flag = ice_speed_;
  s.native_check_flag = native_check_;
  s.stbyc_address = stbyc_address_;
  // This is the highest index, not a count: 64 interrupts give 63, and none give -1, with which
  // the loop below does not run.
  s.max_interrupt = std::min(interrupt_count_, int32_t(kSetupInterrupts)) - 1;
  for (int32_t i = 0; i <= s.max_interrupt; ++i) s.icr[i] = icr_[i];
  s.iios_flag = iios_;
  s.rom_image_area.start.address = rom_image_start_;
  s.rom_image_area.end.address = rom_image_end_;
  s.icr_start.address = icr_start_;
  s.dir_address.address = dir_address_;
  s.dir_info = dir_vector_;
  s.reset_vector[0] = static_cast<uint32_t>(reset_vector_);
  s.reset_vector[1] = reset_vector_address_;
  const std::vector<McuArea>& rom = default_areas_[0].areas;
  s.rom_table_count = std::min(int32_t(rom.size()), int32_t(kSetupRomTable));
  for (int32_t i = 0; i < s.rom_table_count; ++i) {
    s.rom_table[i].start.address = rom[i].start;
    s.rom_table[i].end.address = rom[i].end;
  }
  // Column 45 says the chip has power-on debugging; without it in the
  // record the engine keeps the mode unavailable on every emulator.
  s.power_on_debug = column45_;
  s.lower_volt = limit_voltage_;
  s.command9_flag = command9_;
  return s;
}

int CDebMcuInfo::Check(const std::string& tool_root) {
  // The reset comes first so that nothing of an earlier chip survives when the new one is not
  // found.
  Init();
  GetMcuName();
  // No chip name is not an error: the result is 0, but no row has been read.
  if (chip_.empty()) return error_ = 0;
  cpui::Reader reader;
  if (reader.look_up(cpui::Series::k513, chip_, tool_root, std::nullopt) != cpui::kFound) return error_ = 1;
  return error_ = ReadChipInformation(CpuFileTexts(reader));
}
