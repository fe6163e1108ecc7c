// The set-up wizard's page templates and the three small choice dialogs of
// the set-up pages, with their control numbers. Every page shows the
// wizard picture on its left and its controls on the right.
#pragma once

#include "common/ui/model/dialog_template.h"

namespace setup_wizard {

inline constexpr int kWizardTitleId = 8349;
inline constexpr int kPictureId = 5873;

// Page templates in page order.
inline constexpr int kStartTemplate = 5271, kDebTypTemplate = 5266, kIceTypTemplate = 5304, kPasswordTemplate = 5311,
                     kMonLoadTemplate = 5306, kDevModeTemplate = 5267, kClockTemplate = 5309,
                     kSBatchTemplate = 5305, kTargetTemplate = 5272, kSessionTemplate = 5269, kEndTemplate = 5268;

// Controls.
inline constexpr int kDebTypList = 5881, kDebTypPrompt = 5882, kDebTypGroup = 5880;
inline constexpr int kIceTypPrompt = 6230, kIceTypGroup = 6231, kIceTypList = 6232, kCoreLabel = 6234,
                     kCoreCombo = 6233;
inline constexpr int kPasswordEdit = 6288;
inline constexpr int kMonLoadCheck = 6235;
inline constexpr int kDeviceCombo = 6236, kDetailsGroup = 5884, kPortLabel = 5889, kPortCombo = 5890,
                     kHostEdit = 6046, kUsbEdit = 6229, kBaudLabel = 5886, kBaudCombo = 5887;
inline constexpr int kClockText = 6260, kFreqEdit = 6263, kClockGroup = 6265, kClockEnable = 6266,
                     kClockDisable = 6267;
inline constexpr int kSBatchEdit = 6224, kSBatchBrowse = 6225;
inline constexpr int kAutoLoadCheck = 5918, kBeforeEdit = 5916, kBeforeBrowse = 5917, kAfterEdit = 5911,
                     kAfterBrowse = 5913;
inline constexpr int kSessionAll = 5896, kSessionChosen = 5899, kSessionChoose = 5900;

// Strings.
inline constexpr int kEmulatorPromptId = 8678, kEmulatorGroupId = 8679, kSimulatorPromptId = 8680,
                     kSimulatorGroupId = 8681, kHostNameId = 8347, kPortNameId = 8348, kBatchFilterId = 8631,
                     kBatchTitleId = 8632;

const ui::DialogSpec& StartTemplate();
const ui::DialogSpec& DebTypTemplate();
const ui::DialogSpec& IceTypTemplate();
const ui::DialogSpec& PasswordTemplate();
const ui::DialogSpec& MonLoadTemplate();
const ui::DialogSpec& DevModeTemplate();
const ui::DialogSpec& ClockTemplate();
const ui::DialogSpec& SBatchTemplate();
const ui::DialogSpec& TargetTemplate();
const ui::DialogSpec& SessionTemplate();
const ui::DialogSpec& EndTemplate();

// The choice dialogs.
inline constexpr int kSessionDialogId = 5263, kIcrDialogId = 5262, kBusTypeDialogId = 5260;
// The session dialog's check boxes in the order of the session flags.
inline constexpr int kSessionChecks[10] = {5872, 5869, 5866, 5870, 5871, 5865, 5862, 5863, 5867, 5864};
inline constexpr int kIcrLabel = 5860, kIcrCombo = 5859;
// The bus type dialog's radio buttons by bus type number.
inline constexpr int kBusTypeRadios[4] = {5827, 5828, 5825, 5824};

// The choice of the set-up the debugger starts from (its ids are the
// selection's own, setup_select.h).
const ui::DialogSpec& SetupSelectTemplate();
const ui::DialogSpec& SessionDialogTemplate();
const ui::DialogSpec& IcrDialogTemplate();
const ui::DialogSpec& BusTypeDialogTemplate();

}  // namespace setup_wizard
