// What the engine's commands ask of the emulator environment: the watch
// voltages, the coverage area mode and the frequency kept for the session,
// the analysis windows an event-mode change closes, and the steps around a
// change of the emulator's debug function (the session's state kept in the
// memory images and read back, the windows redrawn).
#pragma once

#include <cstdint>

void DebClosePerformanceWindow();
void DebCloseTraceWindow();
void DebCloseSequencerWindow();
void DebCloseRamCheckWindow();
void DebSetUpperVoltage(double volts);
void DebSetLowerVoltage(double volts);
// 1 AUTO, 0 MANUAL.
void DebSetCoverageAreaMode(int32_t mode);
int32_t DebGetCoverageAreaMode();
// -1 while no frequency is set, else 0 and the value.
int DebGetFrequency(int32_t* value);
void DebSetFrequency(int32_t value);
int DebBeforeDebugFunctionChange();
int DebAfterDebugFunctionChange();

// The two steps handed to the engine's selection of a debug function while
// the core lives.
void install_emulator_hooks();
void remove_emulator_hooks();
