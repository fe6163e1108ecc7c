// A stop in a phase the tests choose, so that a signal reaches a program
// there and not at a moment a sleep guesses. With
//
//   M513_HOLD=PROGRAM:POINT:N   the N-th time (from 1) that PROGRAM (the
//                               file name it was started under, or *)
//                               reaches POINT
//   M513_HOLD_NOTE=FILE         where it says so
//
// the program appends "PID PROGRAM POINT N" and a newline to FILE at that
// moment and waits there until an interrupt signal comes through
// platform/signals (M513_HOLD_FOR seconds at most, 60 unless given), then
// goes on as it would have, with the signal's abort flag raised. Without
// M513_HOLD nothing is done but one look at the environment a process.
//
// The points, in the shared services every program goes through:
//   input      an input recorded (plat::note_input): its reading begins
//   temporary  a temporary file made (plat::make_temporary)
//   output     an output's work file made (plat::OutputFile::open)
//   commit     a whole output about to take its name (OutputFile::commit)
#pragma once

namespace plat {

enum class HoldPoint { kInput, kTemporary, kOutput, kCommit };

void hold_point(HoldPoint point);

}  // namespace plat
