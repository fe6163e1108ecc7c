// The IDE's main window as the run tests play it: the notices recorded,
// the end of a run handed back to the core as the main program does, and
// a progress box whose abort button is pressed by script.
#pragma once

#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "debugger/core/object/core.h"
#include "debugger/core/object/progress_box.h"
#include "debugger/core/tests/host_fixture.h"

namespace fixture {

class ScriptedBox : public ProgressBox {
 public:
  ScriptedBox(std::function<bool()>* press, std::vector<std::string>* texts) : press_(press), texts_(texts) {}
  void set_text(const std::string& text, int progress) override {
    ProgressBox::set_text(text, progress);
    texts_->push_back(text);
  }
  int poll(int) override {
    shown_ = true;
    return aborted_ || (*press_ && (*press_)()) ? 1 : 0;
  }

 private:
  std::function<bool()>* press_;
  std::vector<std::string>* texts_;
};

class ExecFixture : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    ide::register_main_window(nullptr);
    delete window_;
    window_ = new ide::MainWindowSink([this](const ide::HostNotice& n) {
      notices_.push_back(n);
      if (n.message == ide::kNoticeStopped)
        if (CDebCore* core = DebGetCore()) core->OnProgramStopped(static_cast<int>(n.lparam));
      return intptr_t{1};
    });
    ide::register_main_window(window_);
    set_progress_box_maker([this](int) { return std::make_unique<ScriptedBox>(&press_, &box_texts_); });
  }
  void TearDown() override {
    if (CDebCore* core = DebGetCore(); core && core->IsTargetRunning()) {
      core->exec_control().RequestReset();
      while (core->IsTargetRunning()) core->exec_control().WaitForRunEnd(100);
    }
    HostFixture::TearDown();
    set_progress_box_maker({});
  }

  // The notices of the kind handled so far, their first words.
  std::vector<intptr_t> handled(uint32_t message) const {
    std::vector<intptr_t> out;
    for (const ide::HostNotice& n : notices_)
      if (n.message == message) out.push_back(static_cast<intptr_t>(n.wparam));
    return out;
  }
  // Pumps the main window until the thread ended the run.
  void wait_for_stop() {
    CDebCore* core = DebGetCore();
    while (core->IsTargetRunning() || core->IsExecuting()) {
      core->exec_control().WaitForRunEnd(50);
      window_->pump();
    }
  }

  std::function<bool()> press_;       // the box's abort button, asked at each poll
  std::vector<std::string> box_texts_;  // every text the box was given
};

}  // namespace fixture
