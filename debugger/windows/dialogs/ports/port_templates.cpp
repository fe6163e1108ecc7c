// The templates of the port sheet's pages: the list of the settings above
// the fields of one setting.
#include "debugger/windows/dialogs/base/templates.h"
#include "debugger/windows/dialogs/ports/port_sheet.h"

namespace {

using K = ui::ControlKind;
constexpr unsigned kGroup = ui::kGroupStart;
inline constexpr int kPageWidth = 277, kPageHeight = 170;

constexpr ui::ControlSpec kInPort[] = {
    {K::kLabel, kInPortSpec.header, "Address  Mask               Size   Cycle Source", 7, 4, 263, 8},
    {K::kCustom, kInPortSpec.list, nullptr, 7, 14, 263, 50},
    {K::kLabel, -1, "&Port address:", 7, 70, 88, 8},
    {K::kEdit, kInPortSpec.address, nullptr, 97, 68, 32, 12},
    {K::kLabel, -1, "&Mask:", 144, 70, 41, 8},
    {K::kEdit, kInPortSpec.mask, nullptr, 187, 68, 84, 12},
    {K::kLabel, -1, "&Cycles:", 7, 86, 56, 8},
    {K::kEdit, kInPortSpec.cycles, nullptr, 79, 84, 50, 12},
    {K::kLabel, -1, "Si&ze:", 144, 86, 41, 8},
    {K::kCombo, kInPortSpec.size, nullptr, 187, 84, 49, 60},
    {K::kGroupBox, -1, "Input from", 7, 100, 138, 26},
    {K::kRadio, kInPortSpec.terminal, "&Terminal", 12, 111, 67, 10, kGroup},
    {K::kRadio, kInPortSpec.from_file, "&File", 81, 111, 59, 10},
    {K::kGroupBox, -1, "Data", 150, 100, 121, 26},
    {K::kRadio, kInPortSpec.ascii, "A&SCII", 156, 111, 50, 10, kGroup},
    {K::kRadio, kInPortSpec.binary, "Bi&nary", 208, 111, 59, 10},
    {K::kLabel, -1, "File &name:", 7, 134, 57, 8},
    {K::kEdit, kInPortSpec.file, nullptr, 81, 132, 131, 12},
    {K::kButton, kInPortSpec.browse, "B&rowse...", 216, 131, 55, 14},
    {K::kButton, kInPortSpec.add, "&Add", 7, 150, 50, 14},
    {K::kButton, kInPortSpec.remove, "&Delete", 60, 150, 65, 14},
};
constexpr ui::ControlSpec kOutPort[] = {
    {K::kLabel, kOutPortSpec.header, "Address  Mask               Mode Destination", 7, 4, 263, 8},
    {K::kCustom, kOutPortSpec.list, nullptr, 7, 14, 263, 50},
    {K::kLabel, -1, "&Port address:", 7, 70, 88, 8},
    {K::kEdit, kOutPortSpec.address, nullptr, 97, 68, 32, 12},
    {K::kLabel, -1, "&Mask:", 144, 70, 41, 8},
    {K::kEdit, kOutPortSpec.mask, nullptr, 187, 68, 84, 12},
    {K::kLabel, -1, "Si&ze:", 144, 86, 41, 8},
    {K::kCombo, kOutPortSpec.size, nullptr, 187, 84, 49, 60},
    {K::kGroupBox, -1, "Output to", 7, 100, 138, 26},
    {K::kRadio, kOutPortSpec.terminal, "&Terminal", 12, 111, 67, 10, kGroup},
    {K::kRadio, kOutPortSpec.from_file, "&File", 81, 111, 59, 10},
    {K::kGroupBox, -1, "Data", 150, 100, 121, 26},
    {K::kRadio, kOutPortSpec.ascii, "A&SCII", 156, 111, 50, 10, kGroup},
    {K::kRadio, kOutPortSpec.binary, "Bi&nary", 208, 111, 59, 10},
    {K::kLabel, -1, "File &name:", 7, 134, 57, 8},
    {K::kEdit, kOutPortSpec.file, nullptr, 81, 132, 131, 12},
    {K::kButton, kOutPortSpec.browse, "B&rowse...", 216, 131, 55, 14},
    {K::kButton, kOutPortSpec.add, "&Add", 7, 150, 50, 14},
    {K::kButton, kOutPortSpec.remove, "&Delete", 60, 150, 65, 14},
};

constexpr ui::DialogSpec kTemplates[] = {
    {kTemplateInPort, 0, "Input Port", nullptr, 9, kPageWidth, kPageHeight, kInPort},
    {kTemplateOutPort, 0, "Output Port", nullptr, 9, kPageWidth, kPageHeight, kOutPort},
};

}  // namespace

std::span<const ui::DialogSpec> DebPortTemplates() { return kTemplates; }
