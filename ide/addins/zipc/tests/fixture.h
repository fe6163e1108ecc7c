// A connected emulator talking to the module over the test program's IDE:
// every text the module sends is kept as it would go out.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "ide/addins/zipc/model/binder.h"
#include "ide/addins/zipc/model/link.h"
#include "ide/addins/zipc/model/parse.h"
#include "ide/addins/zipc/model/receive.h"
#include "ide/addins/zipc/tests/fake_ide.h"

namespace zipc_test {

inline constexpr zipc::Window kEmulator = 0x5A10;

class RecordingChannel : public zipc::Channel {
 public:
  explicit RecordingChannel(zipc::LinkState& s) : state_(s) {}
  intptr_t SendZipcText(int mode, int kind, std::string_view body) override {
    sent.push_back(zipc::compose_frame(state_, mode, kind, body));
    return 1;
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const zipc::Frame& f : sent) out.push_back(f.text);
    return out;
  }
  std::vector<zipc::Frame> sent;

 private:
  zipc::LinkState& state_;
};

class ZipcTest : public ::testing::Test {
 protected:
  ZipcTest() {
    reset_ide();
    fake().manager = self_module();
    fake().debugger = foreign_module();
    api.Bind(self_module(), nullptr);
    state.connected = kEmulator;
  }
  // The emulator's text as request number; what the module sent back.
  std::vector<std::string> run(std::string_view text, uint32_t number = 7) {
    channel.sent.clear();
    zipc::OnCopyDataMessage(link, parser, kEmulator, true, number, text);
    return channel.texts();
  }
  std::string one(std::string_view text) {
    const std::vector<std::string> sent = run(text);
    return sent.size() == 1 ? sent[0] : "(" + std::to_string(sent.size()) + " texts)";
  }

  zipc::CInterface api;
  zipc::LinkState state;
  RecordingChannel channel{state};
  int about_shown = 0;
  std::vector<std::string> traced;
  zipc::Link link{api, state, channel,
                  zipc::Hooks{[this] { ++about_shown; }, {}, {}, {}}};
  zipc::CParse parser{link};
};

}  // namespace zipc_test
