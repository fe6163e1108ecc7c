// The templates of the command sheet's pages.
#include "debugger/windows/dialogs/base/templates.h"
#include "debugger/windows/dialogs/commands/command_sheet.h"

namespace {

using K = ui::ControlKind;

// Ids come from the page's spec, the same constants CViewCmdPage uses to address its controls, so
// both sides follow a changed id. The labels take no part in that and share -1. Buttons and list
// end at the same right edge, 240 + 50 = 7 + 283 = 290, which leaves 7 of the page's 297.
constexpr ui::ControlSpec kAlias[] = {
    {K::kLabel, -1, "&Name:", 7, 9, 50, 8},
    {K::kEdit, kAliasPageSpec.name, nullptr, 60, 7, 100, 12},
    {K::kLabel, -1, "&Command:", 7, 27, 50, 8},
    {K::kEdit, kAliasPageSpec.text, nullptr, 60, 25, 170, 12},
    {K::kButton, kAliasPageSpec.add, "&Add", 240, 7, 50, 14},
    {K::kButton, kAliasPageSpec.remove, "&Delete", 240, 25, 50, 14},
    {K::kCustom, kAliasPageSpec.list, nullptr, 7, 45, 283, 100},
};

constexpr ui::ControlSpec kVariable[] = {
    {K::kLabel, -1, "&Name:", 7, 9, 50, 8},
    {K::kEdit, kVariablePageSpec.name, nullptr, 60, 7, 100, 12},
    {K::kLabel, -1, "&String:", 7, 27, 50, 8},
    {K::kEdit, kVariablePageSpec.text, nullptr, 60, 25, 170, 12},
    {K::kButton, kVariablePageSpec.add, "&Add", 240, 7, 50, 14},
    {K::kButton, kVariablePageSpec.remove, "&Delete", 240, 25, 50, 14},
    {K::kCustom, kVariablePageSpec.list, nullptr, 7, 45, 283, 100},
};

// The body holds several lines, so its edit is 48 high and ends at 25 + 48 = 73. The list
// therefore starts at 80 and is cut to 65, ending at 145 like the lists of the other two pages.
constexpr ui::ControlSpec kMacro[] = {
    {K::kLabel, -1, "&Header:", 7, 9, 50, 8},
    {K::kEdit, kMacroPageSpec.name, nullptr, 60, 7, 170, 12},
    {K::kLabel, -1, "&Body:", 7, 27, 50, 8},
    {K::kEdit, kMacroPageSpec.text, nullptr, 60, 25, 170, 48, ui::kMultiLine},
    {K::kButton, kMacroPageSpec.add, "&Add", 240, 7, 50, 14},
    {K::kButton, kMacroPageSpec.remove, "&Delete", 240, 25, 50, 14},
    {K::kCustom, kMacroPageSpec.list, nullptr, 7, 80, 283, 65},
};

// The English titles and labels are also the keys of the Japanese forms in command_text.cpp; a
// text reworded here needs the same change there.
constexpr ui::DialogSpec kTemplates[] = {
    {kTemplateAliasPage, 0, "Alias", nullptr, 9, 297, 152, kAlias},
    {kTemplateVariablePage, 0, "Debug Variable", nullptr, 9, 297, 152, kVariable},
    {kTemplateMacroPage, 0, "Macro", nullptr, 9, 297, 152, kMacro},
};

}  // namespace

std::span<const ui::DialogSpec> DebCommandTemplates() { return kTemplates; }
