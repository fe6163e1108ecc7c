// The texts of the host's own menus and notes, in English and Japanese.
#pragma once

inline constexpr int kTextFile = 59001, kTextDebugWindows = 59002, kTextDebug = 59003, kTextSetup = 59004,
                     kTextExit = 59005, kTextExitPrompt = 59006, kTextSource = 59007, kTextSourcePrompt = 59008;
// Why a Windows entry is greyed, and the run's state in the status bar.
inline constexpr int kTextNoSession = 59020, kTextTargetRuns = 59021, kTextOtherTarget = 59022,
                     kTextNeedsKernel = 59023, kTextNotNow = 59024, kTextNotInProgram = 59025,
                     kTextOnEmulator = 59026, kTextOnSimulator = 59027, kTextOnMonitor = 59028,
                     kTextRunning = 59029, kTextSessionEnded = 59030, kTextOpenedNothing = 59031,
                     kTextOnNoTarget = 59032;
inline constexpr int kCmdExit = 57665;

void DbgwinRegisterMenuTexts();
