// The texts of the emulator's analysis set-up sheets and dialogs.
#pragma once

// Once for the process; later calls do nothing.
void DebRegisterAnalysisTexts();
