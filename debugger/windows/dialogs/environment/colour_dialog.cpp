/*
 * Lets the user edit the debug windows' colours on a copy and writes them back on OK. One table
 * says for each row its name, its window kind and which of three homes keeps the colour; read()
 * and store() both follow it, so a row comes from and returns to the same place. Opening fills the
 * rows, Change alters a row in the copy, and OK stores every offered row before it redraws the
 * windows whose kinds several special rows share. Cancel needs no undoing, since nothing is
 * written before OK.
 */
#include "debugger/windows/dialogs/environment/colour_dialog.h"

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/object/core.h"
#include "debugger/windows/bases/services/choosers.h"
#include "debugger/windows/dialogs/base/templates.h"
#include "debugger/windows/sheets/environment/env_text.h"

namespace {

using H = ColourHome;
inline constexpr int32_t kModelRealtime = 328;
inline constexpr int32_t kSource = 0x2000, kRegister = 0x1003, kMemory = 0x1004, kRealtime = 0x100F;

// The set-up's own words: 0-3 the source window's marks, 4 the register
// change, 5 the memory change, 6-12 the memory markings; the environment's
// two: 0 a changed and 1 an invalid real-time value.
inline constexpr ColourRowSpec kRows[kColourRows] = {
    {8830, kSource, 0, H::kSetupWord},    {8832, kSource, 1, H::kSetupWord},    {9342, kSource, 2, H::kSetupWord},
    {9343, kSource, 3, H::kSetupWord},    {8834, kRegister, 4, H::kSetupWord},  {8836, 0x1001, 0, H::kKindSlot},
    {8838, 0x1001, 1, H::kKindSlot},      {8840, 0x1002, 0, H::kKindSlot},      {8842, 0x1002, 1, H::kKindSlot},
    {8844, kRegister, 0, H::kKindSlot},   {8846, kRegister, 1, H::kKindSlot},   {8848, kMemory, 0, H::kKindSlot},
    {8850, kMemory, 1, H::kKindSlot},     {9347, kMemory, 5, H::kSetupWord},    {9348, kMemory, 6, H::kSetupWord},
    {9349, kMemory, 7, H::kSetupWord},    {9350, kMemory, 8, H::kSetupWord},    {9351, kMemory, 9, H::kSetupWord},
    {9352, kMemory, 10, H::kSetupWord},   {9353, kMemory, 11, H::kSetupWord},   {9354, kMemory, 12, H::kSetupWord},
    {8852, 0x1005, 0, H::kKindSlot},      {8854, 0x1005, 1, H::kKindSlot},      {8856, 0x1006, 0, H::kKindSlot},
    {8858, 0x1006, 1, H::kKindSlot},      {8856, 0x1011, 0, H::kKindSlot},      {8858, 0x1011, 1, H::kKindSlot},
    {8856, 0x1012, 0, H::kKindSlot},      {8858, 0x1012, 1, H::kKindSlot},      {8856, 0x1013, 0, H::kKindSlot},
    {8858, 0x1013, 1, H::kKindSlot},      {8860, 0x1007, 0, H::kKindSlot},      {8862, 0x1007, 1, H::kKindSlot},
    {8864, 0x1008, 0, H::kKindSlot},      {8866, 0x1008, 1, H::kKindSlot},      {8868, 0x1009, 0, H::kKindSlot},
    {8870, 0x1009, 1, H::kKindSlot},      {8872, 0x100A, 0, H::kKindSlot},      {8874, 0x100A, 1, H::kKindSlot},
    {8876, 0x100B, 0, H::kKindSlot},      {8878, 0x100B, 1, H::kKindSlot},      {8880, 0x100C, 0, H::kKindSlot},
    {8882, 0x100C, 1, H::kKindSlot},      {8884, kSource, 0, H::kKindSlot},     {8886, kSource, 1, H::kKindSlot},
    {8888, 0x100D, 0, H::kKindSlot},      {8890, 0x100D, 1, H::kKindSlot},      {8892, kRealtime, 0, H::kKindSlot},
    {8894, kRealtime, 1, H::kKindSlot},   {8896, kRealtime, 0, H::kEnvironment}, {8897, kRealtime, 1, H::kEnvironment},
};

// Gives the address of the word, so reading and storing share one mapping. Slots from 6 up count
// into the memory markings: slot 6 is memory_marks[0], slot 12 is memory_marks[6]. The index is
// not checked; it must come from a kSetupWord row of the table, where it runs from 0 to 12.
uint32_t* setup_word(SetupColours& c, int index) {
  switch (index) {
    case 0: return &c.source_pc;
    case 1: return &c.source_scope;
    case 2: return &c.source_executed;
    case 3: return &c.source_unexecuted;
    case 4: return &c.register_change;
    case 5: return &c.memory_change;
    default: return &c.memory_marks[static_cast<size_t>(index - 6)];
  }
}

}  // namespace

CSetupColorDlg::CSetupColorDlg() {
  DebRegisterEnvironmentTexts();
  BindColorList(kList, list);
}

const ui::DialogSpec& CSetupColorDlg::Template() const { return DebTemplate(kTemplateColourDialog); }

uint32_t CSetupColorDlg::read(size_t n) const {
  CDebCore* core = DebGetCore();
  // Without a core there is no set-up to ask, and the row shows colour 0.
  if (!core) return 0;
  const ColourRowSpec& r = kRows[n];
  switch (r.home) {
    case H::kSetupWord: return *setup_word(core->setup().colours(), r.slot);
    case H::kEnvironment:
      return r.slot == 0 ? core->emulator_environment().realtime_change_colour()
                         : core->emulator_environment().realtime_invalid_colour();
    default: return core->setup().GetWindowColor(r.kind, r.slot);
  }
}

void CSetupColorDlg::OnInitDialog() {
  // The four real-time rows stand last in the table, so a count of 47 instead of 51 leaves out
  // just these. A new row for all models has to go before them, and both counts must grow with it.
  used_ = CallWvdiEnvGetMonitorID() == kModelRealtime ? kColourRows : kColourRowsWithoutRealtime;
  list.ResetContent();
  for (size_t n = 0; n < used_; ++n) {
    rows_[n] = {read(n), kRows[n].string_id};
    // The list is given the address of a row inside the dialog's own array, which does not move
    // while the dialog lives; a growing vector would not keep that promise.
    list.AddRow(&rows_[n]);
  }
  list.SetCurSel(0);
}

void CSetupColorDlg::OnCommand(int id) {
  if (id != kChange) return;
  const int at = list.GetCurSel();
  if (at < 0) return;
  // The chooser puts the chosen colour in the word; Cancel leaves it.
  uint32_t chosen[1] = {rows_[static_cast<size_t>(at)].colour};
  DebChooseColor(chosen);
  // Changes the dialog's copy alone; the set-up and the environment see the colour when OK stores
  // the row.
  rows_[static_cast<size_t>(at)].colour = chosen[0];
}

void CSetupColorDlg::OnDoubleClick(int id, int) {
  // The row clicked is not used: Change works on the list's current selection.
  if (id == kList) OnCommand(kChange);
}

// Called from OnOK alone, which has already left when there is no core, so the pointer is not
// tested again here.
int32_t CSetupColorDlg::store(size_t n) {
  CDebCore* core = DebGetCore();
  const ColourRowSpec& r = kRows[n];
  const uint32_t colour = rows_[n].colour;
  switch (r.home) {
    case H::kSetupWord: *setup_word(core->setup().colours(), r.slot) = colour; return r.kind;
    case H::kEnvironment:
      if (r.slot == 0) core->emulator_environment().SetRMemChangeColor(colour);
      else core->emulator_environment().SetRMemInvalidColor(colour);
      return r.kind;
    default:
      // The comparison spares only the write; the redraw below happens for an unchanged colour
      // too.
      if (colour != core->setup().GetWindowColor(r.kind, r.slot)) core->setup().SetWindowColor(r.kind, r.slot, colour);
      // These kinds have rows in more than one home, so their redraw is left to OnOK. The source
      // window has six rows, four set-up words and two slots, and is still redrawn once.
      if (r.kind == kSource || r.kind == kRegister || r.kind == kMemory) return r.kind;
      // Each slot row of the remaining kinds redraws by itself, so a kind with a text and a
      // background row, such as 0x1005, is redrawn twice and listed twice in redrawn_.
      core->window_list().CommandKind7(r.kind);
      redrawn_.push_back(r.kind);
      return -1;
  }
}

bool CSetupColorDlg::OnOK() {
  CDebCore* core = DebGetCore();
  if (!core) return true;
  redrawn_.clear();
  bool source = false, registers = false, realtime = false, memory = false;
  for (size_t n = 0; n < used_; ++n) {
    const int32_t kind = store(n);
    // A -1 from store() matches none of the kinds, so a row that has done its own redraw sets no
    // flag.
    source |= kind == kSource, registers |= kind == kRegister, memory |= kind == kMemory;
    realtime |= kind == kRealtime && used_ == kColourRows;
  }
  // The special rows always answer their kind, so these four are redrawn
  // on every OK.
  for (auto [on, kind] : {std::pair{source, kSource}, std::pair{registers, kRegister}, std::pair{realtime, kRealtime},
                          std::pair{memory, kMemory}})
    if (on) {
      // Runs after the loop, when all rows are stored, so these windows are redrawn with the final
      // colours.
      core->window_list().CommandKind7(kind);
      redrawn_.push_back(kind);
    }
  return true;
}
