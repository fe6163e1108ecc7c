// The object window's view: the kind's drop-down list over the report
// list of the kind's objects; the detail dialogs' runner.
#pragma once

void DebRegisterObjectView();
