// The texts of the trace set-up sheet, its pages and dialogs.
#pragma once

// Once for the process; later calls do nothing.
void DebRegisterTraceTexts();
