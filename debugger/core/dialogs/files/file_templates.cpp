#include "debugger/core/dialogs/files/file_templates.h"

#include <iterator>

#include "common/ui/model/template_registry.h"

namespace {

using K = ui::ControlKind;

constexpr ui::ControlSpec kSaveBinary[] = {
    {K::kLabel, kSaveStartLabel, "&Start address:", 7, 5, 70, 8},
    {K::kEdit, kSaveStartEdit, nullptr, 80, 3, 90, 12},
    {K::kLabel, kSaveEndLabel, "&End address:", 7, 21, 70, 8},
    {K::kEdit, kSaveEndEdit, nullptr, 80, 19, 90, 12},
};
constexpr ui::ControlSpec kLoadModule[] = {
    {K::kCheck, kCheckDebugInfoOnly, "&Debug information only", 7, 3, 180, 10},
    {K::kCheck, kCheckAutomaticMap, "&Automatic memory map setting", 7, 15, 180, 10},
    {K::kCheck, kCheckOnDemand, "&On-demand load", 7, 27, 180, 10, ui::kHidden},
};
constexpr ui::ControlSpec kLoadBinary[] = {
    {K::kLabel, kLoadStartLabel, "&Start address:", 7, 5, 70, 8},
    {K::kEdit, kLoadStartEdit, nullptr, 80, 3, 90, 12},
};
constexpr ui::ControlSpec kProcedure[] = {
    {K::kCheck, kCheckRunMinimised, "&Run with the main window minimised", 7, 3, 200, 10},
};
constexpr ui::ControlSpec kSaveTrace[] = {
    {K::kLabel, kFrameStartLabel, "&Start frame:", 7, 5, 70, 8},
    {K::kEdit, kFrameStartEdit, nullptr, 80, 3, 90, 12},
    {K::kLabel, kFrameEndLabel, "&End frame:", 7, 21, 70, 8},
    {K::kEdit, kFrameEndEdit, nullptr, 80, 19, 90, 12},
};

constexpr ui::DialogSpec kTemplates[] = {
    {kTemplateSaveBinary, 0, "Save Binary File", nullptr, 9, 300, 36, kSaveBinary},
    {kTemplateLoadModule, 0, "Load Module File", nullptr, 9, 300, 30, kLoadModule},
    {kTemplateLoadBinary, 0, "Load Binary File", nullptr, 9, 300, 20, kLoadBinary},
    {kTemplateProcedure, 0, "Run Procedure File", nullptr, 9, 300, 18, kProcedure},
    {kTemplateSaveTrace, 0, "Save Trace", nullptr, 9, 300, 36, kSaveTrace},
};
const ui::TemplateRegistration kTemplatesRegistered{kTemplates};

}  // namespace

const ui::DialogSpec* DebFileTemplate(int id) {
  for (const ui::DialogSpec& t : kTemplates)
    if (t.id == id) return &t;
  return nullptr;
}
