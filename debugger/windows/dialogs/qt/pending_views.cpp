#include "debugger/windows/dialogs/qt/views.h"

void DebRegisterBookmarkDialogViews() {}
void DebRegisterMemoryDialogViews() {}
void DebRegisterLandedDialogViews() {}
void DebRegisterFileDialogViews() {}
void DebRegisterModelessDialogViews() {}
