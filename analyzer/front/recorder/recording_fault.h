// A record the recorder cannot place (a tag of no tag type, an operand
// kind the scan never meets): the run ends as the C library's abort ends
// it, its text on standard error and exit code 3, no database written.
#pragma once

namespace ana {

[[noreturn]] void recording_fault();

}  // namespace ana
