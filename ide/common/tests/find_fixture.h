// What the find and bookmark tests share: the module started with its
// own editor documents over the control's model, a host that keeps the
// status text, a main frame whose find history is a plain list, and
// stand-in modules in the slots that record the requests they get.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/ui/model/answers.h"
#include "ide/common/editor/editor_docs.h"
#include "ide/common/shell/find_routing.h"
#include "ide/common/tests/cmn_fixture.h"
#include "ide/editor/control/tests/control_fixture.h"
#include "ide/shared/host_link.h"
#include "platform/tests/test_dir.h"

namespace find_test {

// A module in a slot: how it answers each pass, what it exports.
struct StandIn {
  int answer_focused = 0, answer_active = 0;
  bool find_options = false;  // exports SetFindStartPos and the others
  int find_string_answer = 0;  // the debugger's FindStringCmd
};
// Slot 3 a module with the find options, slot 6 the debugger (without them).
inline constexpr int kOtherSlot = 3, kDebuggerSlot = 6;

// The bars with a find box whose text and list the test sees.
struct FindViews : cmn_test::FakeViews {
  std::string find_text() const override { return box_text; }
  void set_find_list(const std::vector<std::string>& entries) override {
    list = entries;
    ++refills;
  }
  void set_find_text(const std::string& text) override { box_text = text; }
  std::string box_text;
  std::vector<std::string> list;
  int refills = 0;
};

// The control's model that also notes its find and replace calls.
class RecordingControl : public uxo::EditorControl {
 public:
  using EditorControl::EditorControl;
  int32_t StartFind(const std::string& t, const int d, const int16_t s, const int w, const int c, const int r,
                    const int a) override {
    calls.push_back("StartFind " + t + " " + std::to_string(d) + " " + std::to_string(s));
    return EditorControl::StartFind(t, d, s, w, c, r, a);
  }
  int32_t NextFind() override {
    calls.push_back("NextFind");
    return EditorControl::NextFind();
  }
  int32_t StartRep(const std::string& t, const std::string& p, const int d, const int16_t s, const int w,
                   const int c, const int r, const int a) override {
    calls.push_back("StartRep " + t + " " + p);
    return EditorControl::StartRep(t, p, d, s, w, c, r, a);
  }
  int32_t NextRep() override {
    calls.push_back("NextRep");
    return EditorControl::NextRep();
  }
  std::vector<std::string> calls;
};

struct StatusHost : ide::HostServicesLink {
  int message_box(const ide::BoxRequest&) override { return 1; }
  void set_pane_text(int, const std::string& text) override { status = text; }
  std::string status;
};

class FindModule : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A document of the text, active; its control holds the focus when the
  // test says so.
  cmn::CUxoEdDoc* open(const std::string& name, const std::string& text);
  RecordingControl& control(cmn::CUxoEdDoc* d) { return static_cast<RecordingControl&>(d->ctrl().d()); }
  FindViews& views() { return *views_; }
  StandIn& module(int slot);
  // The requests the stand-ins heard, "SLOT NAME ARGS", in order.
  std::vector<std::string>& heard();
  // The main frame's find history, most recent first.
  std::vector<std::string>& history();

  ui::TestAnswers answers;
  plat_test::TestDir config, dir;
  StatusHost host;
  cmn::CEditorDocs* docs = nullptr;
  FindViews* views_ = nullptr;
  bool editor_focused = false;
  cmn::FindDialogSettings dialog;
  std::vector<std::unique_ptr<uxo_test::FakeWindow>> windows;
  std::vector<std::unique_ptr<RecordingControl>> controls;
};

}  // namespace find_test
