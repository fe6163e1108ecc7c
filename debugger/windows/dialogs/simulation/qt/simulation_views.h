#pragma once

// The simulation dialogs, run by request.
void DebRegisterSimulationViews();
