// The start of a desktop program's framework. Qt ends a program whose
// window system it cannot reach (no display named, a display that refuses
// it, no platform plugin) with an abort; while the guard lives, that end
// is the program's own: its message on the error stream and exit status 1,
// as any other failed start.
#pragma once

#include <string>

namespace ui::qt {

class FrameworkStartGuard {
 public:
  // message: what the program says, after "program: ", when the framework
  // cannot start (an interface text); Qt's own reason has gone to the
  // error stream before it. It is written in the code the console tools
  // write in under LUMLANG: Shift-JIS, EUC, else UTF-8.
  FrameworkStartGuard(std::string program, std::string message);
  // A program whose start has no text of its own says the UI layer's, in
  // the interface's language.
  explicit FrameworkStartGuard(std::string program);
  ~FrameworkStartGuard();
  FrameworkStartGuard(const FrameworkStartGuard&) = delete;
  FrameworkStartGuard& operator=(const FrameworkStartGuard&) = delete;
};

// The status a program ends with when its framework cannot start.
inline constexpr int kFrameworkStartFailed = 1;

}  // namespace ui::qt
