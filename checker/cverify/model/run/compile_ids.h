// The numbers of the compile run's and the compiler environment's
// commands and texts.
#pragma once

namespace cverify::run::ids {

// Commands.
inline constexpr int kCompileCurrent = 32806;
inline constexpr int kCompileAll = 32807;
inline constexpr int kCompileMarked = 32809;
inline constexpr int kCompileAbort = 32810;
inline constexpr int kCompilerEnvironment = 32904;

// Log lines and messages of the compile run.
inline constexpr int kCompileStopped = 65127;
inline constexpr int kCompileAllDone = 65128;
inline constexpr int kCompiled = 65129;
inline constexpr int kNotCompiled = 65130;
inline constexpr int kCompileMarkedDone = 65132;
inline constexpr int kCompilerNotRun = 65265;
// The folder message the project and the start-up register.
inline constexpr int kCompileFolderFailed = 65285;
inline constexpr int kNoCompiler = 65355;
inline constexpr int kNotCompiledCount = 65470;

// The compiler environment dialog.
inline constexpr int kReservedName = 65104;
inline constexpr int kReplaceVariable = 65111;

}  // namespace cverify::run::ids
