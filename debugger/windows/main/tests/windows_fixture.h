// A simulator session whose windows are made by a recording frame host:
// it keeps the documents it was asked to frame, can refuse the next one,
// and records activations.
#pragma once

#include <string>
#include <vector>

#include "debugger/core/object/core.h"
#include "debugger/core/tests/host_fixture.h"
#include "debugger/windows/bases/kinds/holder.h"

namespace fixture {

class RecordingFrames : public WindowFrameHost {
 public:
  bool CreateFrame(CCmnDoc& doc) override {
    if (refuse_next) {
      refuse_next = false;
      return false;
    }
    framed.push_back(&doc);
    return true;
  }
  void ActivateFrame(CCmnDoc& doc) override { activated.push_back(&doc); }
  void DestroyFrame(CCmnDoc& doc) override { std::erase(framed, &doc); }
  std::vector<CCmnDoc*> framed, activated;
  bool refuse_next = false;
};

class WindowsFixture : public HostFixture {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Without a frame host the holders have no template.
  void without_frames() { DebSetWindowFrameHost(nullptr); }
  CDebWindowList& list() { return core_->window_list(); }
  // The texts of the 0x500 code-11 notices so far.
  std::vector<std::string> shown_texts();
  // Sets the program counter on a branch to itself, so that a go runs
  // until it is stopped however long a test takes to look at it.
  void spin();

  CDebCore* core_ = nullptr;
  RecordingFrames frames_;
};

}  // namespace fixture
