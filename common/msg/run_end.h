// The end of a run, thrown from wherever a tool's run stops (a fatal
// message, Ctrl-C, the end of its work) to the tool's entry, which returns
// the code: no part of a tool ends the process itself, so that a host can
// run the tool in its own process. The clean-up is done before it is
// thrown.
#pragma once

namespace msg {

struct RunEnd {
  int code;
};

}  // namespace msg
