#include "ide/manager/setup/wizard/wizard_templates.h"

#include "common/ui/model/template_registry.h"
#include "ide/manager/setup/setup_select.h"
#include "ide/manager/setup/wizard/wizard_strings.h"

namespace setup_wizard {

namespace {

using K = ui::ControlKind;

constexpr int kW = 317, kH = 153;
constexpr const char* kFace = "MS UI Gothic";
constexpr int kPt = 9;
// The picture's column, and where the page's own controls begin.
constexpr ui::ControlSpec kPicture{K::kLabel, kPictureId, nullptr, 7, 7, 80, 139};
constexpr int R = 96;

constexpr ui::ControlSpec kStart[] = {
    kPicture,
    {K::kLabel, 5901, "This wizard sets the items the debugger needs to start.", R, 12, 210, 30},
    {K::kLabel, 5902, "Press Next to begin.", R, 50, 210, 12},
};
constexpr ui::ControlSpec kDebTyp[] = {
    kPicture,
    {K::kLabel, kDebTypPrompt, "Choose the debugger to use.", R, 7, 210, 12},
    {K::kGroupBox, kDebTypGroup, "Debugger", R, 24, 210, 110},
    {K::kCustom, kDebTypList, nullptr, R + 8, 38, 194, 88},
};
constexpr ui::ControlSpec kIceTyp[] = {
    kPicture,
    {K::kLabel, kIceTypPrompt, "Choose the type.", R, 7, 210, 12},
    {K::kGroupBox, kIceTypGroup, "Type", R, 24, 210, 90},
    {K::kCustom, kIceTypList, nullptr, R + 8, 38, 194, 68},
    {K::kLabel, kCoreLabel, "Debug core ID(0-0):", R, 122, 90, 10, ui::kHidden},
    {K::kCombo, kCoreCombo, nullptr, R + 96, 120, 60, 60, ui::kHidden},
};
constexpr ui::ControlSpec kPassword[] = {
    kPicture,
    {K::kLabel, 6285, "Enter the password the target asks for when the debugger starts.", R, 7, 210, 24},
    {K::kGroupBox, 6286, "Password", R, 36, 210, 40},
    {K::kLabel, 6287, "&Password:", R + 8, 52, 50, 10},
    {K::kEdit, kPasswordEdit, nullptr, R + 62, 50, 120, 13},
};
constexpr ui::ControlSpec kMonLoad[] = {
    kPicture,
    {K::kLabel, 6228, "Tick to load the monitor program automatically.", R, 7, 210, 24},
    {K::kCheck, kMonLoadCheck, "&Load the monitor program automatically", R, 40, 210, 12},
};
constexpr ui::ControlSpec kDevMode[] = {
    kPicture,
    {K::kLabel, 5888, "Choose the communication device.", R, 7, 210, 12},
    {K::kGroupBox, 5883, "Device", R, 22, 210, 32},
    {K::kLabel, 6237, "&Device:", R + 8, 36, 50, 10},
    {K::kCombo, kDeviceCombo, nullptr, R + 62, 34, 100, 60},
    {K::kGroupBox, kDetailsGroup, "Details", R, 60, 210, 60},
    {K::kLabel, kPortLabel, "&Port:", R + 8, 76, 50, 10},
    {K::kCustom, kPortCombo, nullptr, R + 62, 74, 130, 13},
    {K::kEdit, kHostEdit, nullptr, R + 62, 74, 130, 13, ui::kHidden},
    {K::kEdit, kUsbEdit, nullptr, R + 62, 74, 130, 13, ui::kHidden},
    {K::kLabel, kBaudLabel, "&Baud rate:", R + 8, 98, 50, 10},
    {K::kCustom, kBaudCombo, nullptr, R + 62, 96, 80, 13},
};
constexpr ui::ControlSpec kClock[] = {
    kPicture,
    {K::kLabel, 6258, "Enter the main oscillation frequency of the target.", R, 7, 210, 12},
    {K::kLabel, 6259, "The debugger uses it for its timing.", R, 20, 210, 12},
    {K::kLabel, kClockText, "Optimise the debugger's response speed?", R, 84, 210, 12},
    {K::kGroupBox, 6261, "Main clock", R, 36, 210, 40},
    {K::kLabel, 6262, "&Frequency:", R + 8, 52, 50, 10},
    {K::kEdit, kFreqEdit, nullptr, R + 62, 50, 60, 13},
    {K::kLabel, 6264, "MHz", R + 126, 52, 30, 10},
    {K::kGroupBox, kClockGroup, "Response speed", R, 98, 210, 40},
    {K::kRadio, kClockEnable, "&Enable", R + 8, 114, 80, 12, ui::kGroupStart},
    {K::kRadio, kClockDisable, "&Disable", R + 100, 114, 80, 12},
};
constexpr ui::ControlSpec kSBatch[] = {
    kPicture,
    {K::kLabel, 6227, "Enter the batch file to run right after the debugger starts.", R, 7, 210, 24},
    {K::kGroupBox, 6226, "Start-up batch", R, 36, 210, 40},
    {K::kLabel, 6223, "&File:", R + 8, 52, 33, 10},
    {K::kEdit, kSBatchEdit, nullptr, R + 42, 50, 116, 13},
    {K::kButton, kSBatchBrowse, "B&rowse...", R + 162, 50, 44, 14},
};
constexpr ui::ControlSpec kTarget[] = {
    kPicture,
    {K::kLabel, 5919, "The target file can be loaded when debugging starts.", R, 7, 210, 12},
    {K::kCheck, kAutoLoadCheck, "&Load the target file automatically", R, 24, 210, 12},
    {K::kGroupBox, 5914, "Batch files", R, 42, 210, 70},
    {K::kLabel, 5915, "&Before load:", R + 8, 58, 50, 10},
    {K::kEdit, kBeforeEdit, nullptr, R + 8, 70, 150, 13},
    {K::kButton, kBeforeBrowse, "B&rowse...", R + 162, 70, 44, 14},
    {K::kLabel, 5912, "&After load:", R + 8, 86, 50, 10},
    {K::kEdit, kAfterEdit, nullptr, R + 8, 96, 150, 13},
    {K::kButton, kAfterBrowse, "Br&owse...", R + 162, 96, 44, 14},
};
constexpr ui::ControlSpec kSession[] = {
    kPicture,
    {K::kLabel, 5898, "Choose the parts of the debug environment the set-up restores.", R, 7, 210, 24},
    {K::kGroupBox, 5897, "Sessions", R, 36, 210, 60},
    {K::kRadio, kSessionAll, "&All items", R + 8, 52, 120, 12, ui::kGroupStart},
    {K::kRadio, kSessionChosen, "&Chosen items", R + 8, 70, 120, 12},
    {K::kButton, kSessionChoose, "C&hoose...", R + 140, 68, 60, 14},
};
constexpr ui::ControlSpec kEnd[] = {
    kPicture,
    {K::kLabel, 5892, "Press Finish to end the set-up.", R, 12, 210, 24},
};

constexpr ui::DialogSpec page(int id, std::span<const ui::ControlSpec> c) {
  return {id, kWizardTitleId, "Set-up wizard", kFace, kPt, kW, kH, c};
}

constexpr ui::DialogSpec kPages[] = {
    page(kStartTemplate, kStart),     page(kDebTypTemplate, kDebTyp), page(kIceTypTemplate, kIceTyp),
    page(kPasswordTemplate, kPassword), page(kMonLoadTemplate, kMonLoad), page(kDevModeTemplate, kDevMode),
    page(kClockTemplate, kClock),     page(kSBatchTemplate, kSBatch), page(kTargetTemplate, kTarget),
    page(kSessionTemplate, kSession), page(kEndTemplate, kEnd)};
const ui::TemplateRegistration kPagesRegistered{kPages, RegisterWizardTexts};

constexpr ui::ControlSpec kSessionDlg[] = {
    {K::kLabel, 5868, "Choose the sessions to restore right after start-up.", 7, 7, 209, 12},
    {K::kGroupBox, 5861, "Sessions", 7, 22, 200, 86},
    {K::kCheck, 5872, "&Window", 15, 36, 90, 12},
    {K::kCheck, 5869, "&Path", 15, 50, 90, 12},
    {K::kCheck, 5866, "&Map", 15, 64, 90, 12},
    {K::kCheck, 5870, "Ra&dix", 15, 78, 90, 12},
    {K::kCheck, 5871, "W&atch", 15, 92, 90, 12},
    {K::kCheck, 5865, "&Execution", 110, 36, 90, 12},
    {K::kCheck, 5862, "&Break", 110, 50, 90, 12},
    {K::kCheck, 5863, "Em&ulation", 110, 64, 90, 12},
    {K::kCheck, 5867, "M&onitoring", 110, 78, 90, 12},
    {K::kCheck, 5864, "E&rror", 110, 92, 90, 12},
    {K::kDefaultButton, 1, "OK", 223, 7, 50, 14},
    {K::kButton, 2, "Cancel", 223, 25, 50, 14},
};
constexpr ui::ControlSpec kIcrDlg[] = {
    {K::kLabel, kIcrLabel, "Vector0:", 7, 9, 60, 10},
    {K::kCombo, kIcrCombo, nullptr, 70, 7, 70, 120},
    {K::kDefaultButton, 1, "OK", 150, 7, 50, 14},
    {K::kButton, 2, "Cancel", 150, 25, 50, 14},
};
constexpr ui::ControlSpec kBusDlg[] = {
    {K::kGroupBox, 5826, "External data bus type setting", 7, 7, 130, 76},
    {K::kRadio, 5827, "&Multiplexed", 15, 21, 110, 12, ui::kGroupStart},
    {K::kRadio, 5828, "&Non-multiplexed", 15, 36, 110, 12},
    {K::kRadio, 5825, "&BHE", 15, 51, 110, 12},
    {K::kRadio, 5824, "&Alternate write", 15, 66, 110, 12},
    {K::kDefaultButton, 1, "OK", 145, 7, 50, 14},
    {K::kButton, 2, "Cancel", 145, 25, 50, 14},
};
constexpr ui::ControlSpec kSelectDlg[] = {
    {K::kLabel, kManSetupSelectNameLabel, "&Set-up name:", 7, 7, 150, 10},
    {K::kCustom, kManSetupSelectList, nullptr, 7, 19, 150, 84},
    {K::kDefaultButton, 1, "OK", 164, 19, 50, 14},
    {K::kButton, 2, "Cancel", 164, 37, 50, 14},
};
constexpr ui::DialogSpec kSelectDialog{kManSetupSelectDialogId, 0, "Debugger start-up", kFace, kPt, 221, 110,
                                       kSelectDlg};
const ui::TemplateRegistration kSelectDialogRegistered{kSelectDialog, RegisterWizardTexts};
constexpr ui::DialogSpec kSessionDialog{kSessionDialogId, 0, "Session settings", kFace, kPt, 280, 115, kSessionDlg};
const ui::TemplateRegistration kSessionDialogRegistered{kSessionDialog, RegisterWizardTexts};
constexpr ui::DialogSpec kIcrDialog{kIcrDialogId, 0, "External interrupt and ICR", kFace, kPt, 207, 46, kIcrDlg};
const ui::TemplateRegistration kIcrDialogRegistered{kIcrDialog, RegisterWizardTexts};
constexpr ui::DialogSpec kBusDialog{kBusTypeDialogId, 0, "External data bus type", kFace, kPt, 202, 90, kBusDlg};
const ui::TemplateRegistration kBusDialogRegistered{kBusDialog, RegisterWizardTexts};

}  // namespace

const ui::DialogSpec& StartTemplate() { return kPages[0]; }
const ui::DialogSpec& DebTypTemplate() { return kPages[1]; }
const ui::DialogSpec& IceTypTemplate() { return kPages[2]; }
const ui::DialogSpec& PasswordTemplate() { return kPages[3]; }
const ui::DialogSpec& MonLoadTemplate() { return kPages[4]; }
const ui::DialogSpec& DevModeTemplate() { return kPages[5]; }
const ui::DialogSpec& ClockTemplate() { return kPages[6]; }
const ui::DialogSpec& SBatchTemplate() { return kPages[7]; }
const ui::DialogSpec& TargetTemplate() { return kPages[8]; }
const ui::DialogSpec& SessionTemplate() { return kPages[9]; }
const ui::DialogSpec& EndTemplate() { return kPages[10]; }
const ui::DialogSpec& SetupSelectTemplate() { return kSelectDialog; }
const ui::DialogSpec& SessionDialogTemplate() { return kSessionDialog; }
const ui::DialogSpec& IcrDialogTemplate() { return kIcrDialog; }
const ui::DialogSpec& BusTypeDialogTemplate() { return kBusDialog; }

}  // namespace setup_wizard
