// How the emulator model that answered changes the menu commands'
// availability words after the set-up, after a feature selection and
// with the break list's live edit.
#pragma once

#include <cstdint>
#include <iterator>

struct McuSetup;

// The bits a cell changes: bit 1 (on an emulator) and bit 5 (on an
// emulator while stopped).
inline constexpr uint8_t kB1 = 0x02, kB5 = 0x20;
struct BitChange {
  uint8_t set = 0, clear = 0;
};

// A cell's condition: the capability bit (F), the RAM checker usable
// without the capability bit (R and not F), the record's power-on-debug
// flag (P) or the live-edit setting (L).
enum class ModelCond : uint8_t { kAlways, kF, kRNotF, kP, kL };

struct ModelCell {
  ModelCond cond = ModelCond::kAlways;
  BitChange when;       // the change when the condition holds (or always)
  BitChange otherwise;  // the change when it does not
};

struct ModelRow {
  uint16_t first, last;  // the command identifiers, both included
  const char* command;
  ModelCell m336, m328, m320, other;
};

namespace model_cells {
inline constexpr ModelCell blank{};
inline constexpr ModelCell set15{ModelCond::kAlways, {kB1 | kB5, 0}, {}};
inline constexpr ModelCell clear15{ModelCond::kAlways, {0, kB1 | kB5}, {}};
inline constexpr ModelCell set1{ModelCond::kAlways, {kB1, 0}, {}};
inline constexpr ModelCell clear1{ModelCond::kAlways, {0, kB1}, {}};
inline constexpr ModelCell set5{ModelCond::kAlways, {kB5, 0}, {}};
inline constexpr ModelCell clear5{ModelCond::kAlways, {0, kB5}, {}};
inline constexpr ModelCell f_clear5{ModelCond::kF, {0, kB5}, {kB5, 0}};
inline constexpr ModelCell f_set1{ModelCond::kF, {kB1, 0}, {0, kB1}};
inline constexpr ModelCell r_set1{ModelCond::kRNotF, {kB1, 0}, {0, kB1 | kB5}};
inline constexpr ModelCell r_set5{ModelCond::kRNotF, {kB5, 0}, {0, kB1 | kB5}};
inline constexpr ModelCell p_set15{ModelCond::kP, {kB1 | kB5, 0}, {0, kB1 | kB5}};
inline constexpr ModelCell l_clear5{ModelCond::kL, {0, kB5}, {kB5, 0}};
}  // namespace model_cells

namespace model_rows {
using namespace model_cells;
// Columns: 336, 328, 320, the other emulator models.
inline constexpr ModelRow kRows[] = {
    {35204, 35204, "coverage file load", clear15, set15, clear15, set15},
    {35212, 35212, "coverage file save", clear15, set15, clear15, set15},
    {35433, 35434, "copy to, verify with emulation memory", clear15, set15, set15, set15},
    {35440, 35440, "execution history", set15, clear5, clear5, clear5},
    {35444, 35444, "trace setting", set5, f_clear5, blank, blank},
    {35449, 35449, "trace clear", set5, f_clear5, blank, blank},
    {35446, 35446, "trace search", clear1, set1, set1, set1},
    {35447, 35447, "trace address search", set1, clear1, clear1, clear1},
    {35456, 35456, "trace filter setting", set1, set1, set1, clear1},
    {35457, 35457, "trace trigger setting", set1, set1, clear1, clear1},
    {35580, 35580, "event list", set1, set1, clear1, clear1},
    {35462, 35465, "multi-trace display, clear, search, setting", f_set1, f_set1, f_set1, set1},
    {35466, 35471, "coverage display, clear, 1-address unit, 16-address unit, total rate, setting", clear15, set15,
     clear15, set15},
    {35472, 35475, "performance display, setting, display range, clear", blank, set15, clear15, set15},
    {35492, 35492, "real-time memory window", clear1, set1, clear1, clear1},
    {35516, 35516, "RAM-check window", clear15, r_set1, clear15, clear15},
    {35517, 35518, "RAM-check setting, RAM-check file", clear15, r_set5, clear15, clear15},
    {35534, 35534, "time-measurement start point", clear15, set15, clear15, clear15},
    {35537, 35539, "trace forced start, forced stop, event-hit information", clear1, f_set1, clear1, clear1},
    {35546, 35546, "sequence display", set1, clear15, clear15, clear15},
    {35560, 35560, "power-on-debug switching", p_set15, p_set15, clear15, clear15},
    {35561, 35563, "break setting, code break, data break", blank, l_clear5, blank, blank},
    {35567, 35569, "set or delete at cursor, delete all, delete all data breaks", blank, l_clear5, blank, blank},
    {35600, 35600, "event setting", blank, set15, clear15, set15},
    {35601, 35601, "sequence display", set5, f_clear5, clear15, set15},
    {35602, 35607, "sequence delete, delay count, latched timer, latch setting, sequence setting, sequence control",
     clear15, clear15, clear15, set15},
    {35609, 35609, "sequence pattern 2", set15, set15, clear15, clear15},
    {35700, 35700, "memory map", blank, set15, set15, set15},
    {35701, 35702, "undefined area, internal ROM attribute", clear15, set15, set15, set15},
    {35708, 35708, "debug area setting", clear15, set15, set15, set15},
    {35710, 35710, "event debug environment", clear15, set15, clear15, set15},
    {35711, 35711, "execution debug environment", set15, set15, set15, set15},
    {35716, 35716, "MCU operating environment", clear15, set15, set15, set15},
    {35717, 35717, "break operating environment", set1, clear15, clear15, clear15},
    {35723, 35723, "parallel-port setting", clear1, clear1, clear1, set1},
    {35743, 35743, "real-time memory area setting", clear15, set15, clear15, clear15},
};
static_assert(std::size(kRows) == 36);

// What a feature selection sets again on model 328.
struct ReselectRow {
  uint16_t first, last;
  ModelCell m328;
};
inline constexpr ReselectRow kReselect328[] = {
    {35516, 35516, r_set1},   {35517, 35518, r_set5},   {35537, 35539, f_set1}, {35444, 35444, f_clear5},
    {35449, 35449, f_clear5}, {35601, 35601, f_clear5}, {35609, 35609, f_clear5}, {35462, 35465, f_set1},
};
static_assert(std::size(kReselect328) == 8);

// The break commands the live edit changes on model 328.
inline constexpr uint16_t kBreakCommands[] = {35561, 35562, 35563, 35567, 35568, 35569};
}  // namespace model_rows

// The conditions a cell reads, gathered once.
struct ModelConditions {
  bool capability = false;
  bool ram_checker = false;
  bool power_on_debug = false;
  bool live_edit = false;
};

// Applies a cell to the commands first..last.
void model_cell_apply(const ModelCell& cell, const ModelConditions& c, int first, int last);

int menu_update_by_model(const McuSetup* setup);
int opt_features_menu_update();
int menu_update_break_live();
