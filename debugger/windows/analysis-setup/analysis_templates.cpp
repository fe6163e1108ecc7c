#include "debugger/windows/analysis-setup/analysis_templates.h"

#include <iterator>

#include "debugger/windows/analysis-setup/events/event_page.h"

namespace {

using K = ui::ControlKind;
using E = CAnlEvtPage;

constexpr ui::ControlSpec kEventPage[] = {
    {K::kLabel, E::kNumberLabel, "Event &number:", 7, 9, 70, 8},
    {K::kCombo, E::kNumber, nullptr, 80, 7, 40, 100},
    {K::kLabel, E::kAddressLabel, "&Address:", 7, 25, 70, 8},
    {K::kEdit, E::kAddress, nullptr, 80, 23, 90, 12},
    {K::kLabel, E::kSymbol, nullptr, 176, 25, 140, 8},
    {K::kLabel, E::kMaskLabel, "Address &mask:", 7, 41, 70, 8},
    {K::kEdit, E::kMask, nullptr, 80, 39, 90, 12},
    {K::kLabel, E::kAccessLabel, "A&ccess:", 176, 41, 44, 8},
    {K::kCombo, E::kAccess, nullptr, 222, 39, 94, 90},
    {K::kLabel, E::kDataLabel, "&Data:", 7, 57, 70, 8},
    {K::kEdit, E::kData, nullptr, 80, 55, 90, 12},
    {K::kLabel, E::kLengthLabel, "Data &length:", 176, 57, 44, 8},
    {K::kCombo, E::kLength, nullptr, 222, 55, 94, 60},
    {K::kLabel, E::kDataMaskLabel, "Data mas&k:", 7, 73, 70, 8},
    {K::kEdit, E::kDataMask, nullptr, 80, 71, 90, 12},
    {K::kCheck, E::kNot, "N&OT", 176, 72, 60, 10},
    {K::kLabel, E::kProbeLabel, "E&xternal probe:", 7, 89, 70, 8},
    {K::kEdit, E::kProbe, nullptr, 80, 87, 40, 12},
    {K::kLabel, E::kProbeMaskLabel, "Probe mas&k:", 130, 89, 50, 8},
    {K::kEdit, E::kProbeMask, nullptr, 182, 87, 40, 12},
    {K::kLabel, E::kPassLabel, "&Pass count:", 7, 105, 70, 8},
    {K::kEdit, E::kPass, nullptr, 80, 103, 60, 12},
    {K::kDefaultButton, E::kSet, "&Set", 266, 103, 50, 14},
    {K::kGroupBox, E::kListGroup, "Events", 7, 122, 316, 124},
    {K::kList, E::kList, nullptr, 14, 134, 240, 106},
    {K::kButton, E::kEnable, "&Enable", 262, 134, 54, 14},
    {K::kButton, E::kDisable, "D&isable", 262, 152, 54, 14},
    {K::kButton, E::kDelete, "&Delete", 262, 170, 54, 14},
    {K::kButton, E::kDeleteAll, "Delete &all", 262, 188, 54, 14},
};

constexpr ui::DialogSpec kTemplates[] = {
    {kTemplateEventPage, 0, "Event", nullptr, 9, 330, 252, kEventPage},
};

}  // namespace

std::span<const ui::DialogSpec> DebAnalysisSetupTemplates() { return kTemplates; }
