// The settings that shape a go and a step, kept for the session, and the
// step direction the STEP command takes when none is given.
#pragma once

#include <cstdint>

inline constexpr int32_t kStepLine = 1, kStepInstruction = 2, kStepAutomatic = 3;
inline constexpr int32_t kMaskOn = 1, kMaskOff = 0;
inline constexpr int32_t kIntSkipOn = 4, kIntSkipOff = 0;
inline constexpr int32_t kTraceOn = 2, kTraceOff = 0;
inline constexpr int32_t kStepInto = 1, kStepOver = 2;

int32_t DebGetStepMode();
void DebSetStepMode(int32_t mode);
int32_t DebGetStepMask();
void DebSetStepMask(int32_t mask);
int32_t DebGetStepIntSkip();
void DebSetStepIntSkip(int32_t skip);
int32_t DebGetGoMask();
void DebSetGoMask(int32_t mask);
int32_t DebGetGoTraceControl();
void DebSetGoTraceControl(int32_t control);

int32_t step_default_direction();
void step_set_default_direction(int32_t direction);

// Where the interrupt masks and the go's trace control can be set.
bool go_mask_available();
bool go_trace_available();
bool step_mask_available();
