#pragma once

// The vector, option and system-call dialogs' views, registered with the
// module's dialog runner.
void DebRegisterFeatureDialogViews();
