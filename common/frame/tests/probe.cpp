// frameprobe: a console tool of the frame that copies its input to its
// output, for the frame's end-to-end cases until the converters stand on
// it. -say ID[,TEXT[,N1[,N2]]] issues a message after the copy; -wait
// waits (up to 30 seconds) for an interrupt before it.
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "common/frame/options.h"
#include "common/frame/run.h"
#include "toolchain/convert/frame_messages.h"

namespace {

struct Say {
  uint16_t id = 0;
  frame::Slots slots;
};

struct ProbeRun {
  std::vector<Say> says;
  bool wait = false;
};

void take_say(frame::Run& run, frame::Tokens& rest) {
  const std::string* value = rest.take_value();
  if (!value) {
    frame::message(run, convert::Msg::kBadParameter, frame::with_text("-say"), true);
    return;
  }
  std::vector<std::string> parts(1);
  for (char c : *value) {
    if (c == ',') parts.emplace_back();
    else parts.back() += c;
  }
  Say say;
  say.id = static_cast<uint16_t>(std::strtoul(parts[0].c_str(), nullptr, 10));
  if (parts.size() > 1) say.slots.text = parts[1];
  if (parts.size() > 2) say.slots.number1 = static_cast<int32_t>(std::strtol(parts[2].c_str(), nullptr, 0));
  if (parts.size() > 3) say.slots.number2 = static_cast<int32_t>(std::strtol(parts[3].c_str(), nullptr, 0));
  frame::tool_state<ProbeRun>(run).says.push_back(say);
}

void take_wait(frame::Run& run, frame::Tokens&) { frame::tool_state<ProbeRun>(run).wait = true; }

constexpr cap::Row kProbeOptions[] = {
    frame::option<take_say>("say", cap::Kind::String),
    frame::option<take_wait>("wait"),
};
static_assert(cap::sorted_by_name(kProbeOptions));

constexpr frame::ToolIdentity kProbe = {"frameprobe", "MERIDAX Console Frame Probe ", "V00L01", ".out",
                                        "frameprobe.opt", "frameprobe", frame::kReaderVersion};

void copy(frame::Run& run) {
  char buf[4096];
  size_t n;
  for (;;) {
    frame::check_abort(run);
    if ((n = std::fread(buf, 1, sizeof buf, run.in)) == 0) break;
    if (std::fwrite(buf, 1, n, run.out.stream()) != n) {
      frame::message(run, convert::Msg::kWriteError, frame::with_text(*run.output));
      return;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  ProbeRun probe;
  frame::Run run;
  frame::ToolFrame tool;
  tool.identity = &kProbe;
  tool.numbers = &convert::kFrameMessages;
  tool.options = kProbeOptions;
  tool.state = &probe;
  return frame::guarded(run, [&] {
    if (frame::start(run, tool, argc, argv)) {
      if (probe.wait) {
        for (int i = 0; i < 3000 && !frame::aborted(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
      if (run.in && run.out.is_open()) copy(run);
      for (const Say& s : probe.says) frame::message(run, s.id, s.slots);
    }
    return frame::finish(run);
  });
}
