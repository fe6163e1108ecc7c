// The templates of the edit-property pages.
#include <iterator>

#include "debugger/windows/dialogs/base/templates.h"
#include "debugger/windows/dialogs/property/property_sheet.h"

namespace {

using K = ui::ControlKind;
using Source = CEditPropertySourcePage;
using Absolute = CEditPropertyAbsolutePage;
using Symbol = CEditPropertySymbolPage;
using Variable = CEditPropertyVariablePage;

constexpr ui::ControlSpec kSource[] = {
    {K::kLabel, -1, "File name:", 7, 9, 62, 8},
    {K::kLabel, Source::kFileName, "", 72, 9, 180, 8},
    {K::kLabel, -1, "&Directory:", 7, 27, 65, 8},
    {K::kEdit, Source::kDirectory, nullptr, 74, 25, 132, 12},
    {K::kButton, Source::kRefer, "&Refer...", 210, 24, 46, 14},
    {K::kLabel, -1, "&Tab width:", 7, 45, 62, 8},
    {K::kCombo, Source::kTabCombo, nullptr, 72, 43, 60, 60},
    {K::kLabel, -1, "Size:", 7, 64, 62, 8},
    {K::kLabel, Source::kSize, "", 72, 64, 180, 8},
    {K::kLabel, -1, "Updated:", 7, 80, 62, 8},
    {K::kLabel, Source::kTime, "", 72, 80, 180, 8},
};
constexpr ui::ControlSpec kAbsolute[] = {
    {K::kLabel, -1, "File name:", 7, 9, 62, 8},
    {K::kEdit, Absolute::kFileName, nullptr, 72, 7, 184, 12, ui::kReadOnly},
    {K::kLabel, -1, "Size:", 7, 28, 62, 8},
    {K::kLabel, Absolute::kSize, "", 72, 28, 184, 8},
    {K::kLabel, -1, "Updated:", 7, 44, 62, 8},
    {K::kLabel, Absolute::kTime, "", 72, 44, 184, 8},
};
constexpr ui::ControlSpec kSymbol[] = {
    {K::kLabel, -1, "Symbol name:", 7, 9, 62, 8},
    {K::kEdit, Symbol::kName, nullptr, 72, 7, 184, 12, ui::kReadOnly},
    {K::kLabel, -1, "Scope:", 7, 28, 62, 8},
    {K::kLabel, Symbol::kScope, "", 72, 28, 184, 8},
    {K::kLabel, -1, "Storage class:", 7, 44, 62, 8},
    {K::kLabel, Symbol::kStorage, "", 72, 44, 184, 8},
    {K::kLabel, -1, "Address:", 7, 60, 62, 8},
    {K::kLabel, Symbol::kAddress, "", 72, 60, 184, 8},
};
constexpr ui::ControlSpec kVariable[] = {
    {K::kLabel, -1, "Expression:", 7, 9, 62, 8},
    {K::kEdit, Variable::kExpression, nullptr, 72, 7, 184, 12, ui::kReadOnly},
    {K::kLabel, -1, "Value:", 7, 28, 62, 8},
    {K::kLabel, Variable::kValue, "", 72, 28, 184, 8},
    {K::kLabel, -1, "Radix:", 7, 44, 62, 8},
    {K::kLabel, Variable::kRadixText, "", 72, 44, 184, 8},
    {K::kLabel, -1, "&Display type:", 7, 62, 62, 8},
    {K::kCombo, Variable::kTypeCombo, nullptr, 72, 60, 100, 80},
    {K::kLabel, -1, "Address:", 7, 80, 62, 8},
    {K::kLabel, Variable::kAddress, "", 72, 80, 184, 8},
};
constexpr ui::ControlSpec kModule[] = {
    {K::kLabel, -1, "Module name:", 7, 9, 62, 8},
    {K::kLabel, CEditPropertyModulePage::kModuleName, "", 72, 9, 184, 8},
};

constexpr ui::DialogSpec kTemplates[] = {
    {kTemplateSourcePage, 0, "General", nullptr, 9, 264, 96, kSource},
    {kTemplateLoadModulePage, 0, "General", nullptr, 9, 264, 96, kAbsolute},
    {kTemplateSymbolPage, 0, "General", nullptr, 9, 264, 96, kSymbol},
    {kTemplateVariablePage, 0, "General", nullptr, 9, 264, 96, kVariable},
    {kTemplateModulePage, 0, "General", nullptr, 9, 264, 96, kModule},
};

}  // namespace

std::span<const ui::DialogSpec> DebPropertyTemplates() { return kTemplates; }
