// The views of the emulator feature dialogs, registered with the module's
// dialog runner under their names.
#pragma once

void DebRegisterEmulatorViews();
