// The trace tool bar as the core keeps it: beside its trace buttons two
// read-only boxes that show the state of trace acquisition and of the
// trace buffer. The update pass writes their texts; the user cannot.
#pragma once

#include <cstdint>
#include <string>

struct TraceStatusBox {
  uint32_t id;
  std::string text;
};

class CControlToolBar {
 public:
  static constexpr uint32_t kAcquisitionBox = 35544, kBufferBox = 35545;
  // Longest text a box takes; the rest is cut.
  static constexpr size_t kBoxTextLength = 2048;

  // The box of that command id, or null.
  const TraceStatusBox* Box(uint32_t id) const;
  // 0 with the text set (cut to the box's length); -1 for no such box.
  int SetBoxText(uint32_t id, const std::string& text);
  // A full disable of the bars leaves nothing shown.
  void ClearTexts();

 private:
  TraceStatusBox* box(uint32_t id);
  TraceStatusBox acquisition_{kAcquisitionBox, {}};
  TraceStatusBox buffer_{kBufferBox, {}};
};
