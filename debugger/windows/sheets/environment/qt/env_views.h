// The views of the debug-environment sheet and its dialogs, registered
// with the module's dialog runner.
#pragma once

void DebRegisterEnvironmentViews();
