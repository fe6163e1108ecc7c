// The real-time memory window's texts.
#include "debugger/windows/analysis/rmem/rmem_doc.h"

#include "common/ui/model/resources.h"

namespace {

// The Japanese texts are compiled as Shift-JIS.
const ui::StringEntry kTexts[] = {
    {8075, "Area", "領域"},
};

}  // namespace

void DebRegisterRealtimeMemoryTexts() {
  static bool done = false;
  if (done) return;
  done = true;
  ui::register_strings(kTexts);
}
