// The DDE service inside the IDE over the stand-in modules: the frame runs
// the pending command by its notice, the debugger's echoed lines reach the
// client, and the frame's own notices wait while a post waits.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "ide/main/dde/dde_server.h"
#include "ide/main/tests/ide_fixture.h"
#include "tests/scratch.h"

namespace hq_test {
namespace {

using plat::dde::Kind;
using plat::dde::Message;

class AppDde : public Ide {
 protected:
  void SetUp() override {
    Ide::SetUp();
    // The service's socket, whose path a deep temporary folder would make
    // too long.
    run_ = m513_test::short_dir("m513-dde-run.");
    setenv("XDG_RUNTIME_DIR", run_.c_str(), 1);
  }
  void TearDown() override {
    Ide::TearDown();
    unsetenv("XDG_RUNTIME_DIR");
    std::error_code ignored;
    fs::remove_all(run_, ignored);
  }
  fs::path run_;
};

TEST_F(AppDde, TheFramesNoticesWaitWhileAPostWaits) {
  add_standard_modules();
  configure("debugger", "UxDebCheckDebug=1;echo_lines=2");
  ASSERT_EQ(start(), 1);
  pump();
  ASSERT_TRUE(app_->dde().running());
  // Inside the first wait a status text is posted; it must not show
  // before the wait is over.
  int serves = 0;
  std::vector<std::string> seen;
  app_->dde_host().set_serve([&] {
    if (serves++ == 0) {
      ide::HostNotice n;
      n.message = hq::kHostNotify;
      n.wparam = hq::kNoticeStatusText;
      n.text = "later";
      app_->frame()->sink().post(std::move(n));
    } else {
      seen.push_back(app_->frame()->pane_text(0));
    }
  });
  std::vector<std::string> got;
  std::atomic<bool> done{false};
  std::thread client([&] {
    plat::dde::Client c;
    auto transact = [&](const Message& m) {
      c.send(m);
      std::optional<Message> r = c.receive(5000);
      return r ? r->answer : -1;
    };
    if (c.connect("Meridax513") && transact({Kind::kConnect, 0, "meridax513", "CTRL"}) == plat::dde::kAccepted) {
      transact({Kind::kAdviseStart, 0, "CTRL", {}});
      transact({Kind::kAdviseStart, 0, "OUTPUT", {}});
      transact({Kind::kExecute, 0, {}, "DUMP 0"});
      for (std::optional<Message> m; (m = c.receive(5000));) {
        if (m->kind != Kind::kData) continue;
        got.push_back(m->a + " " + m->b);
        // Answered a little later, so the wait serves meanwhile.
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        c.send({Kind::kPoke, 0, "CTRL", "Ack"});
        if (m->a == "CTRL") break;
      }
    }
    done = true;
  });
  for (int i = 0; i < 1000 && !done; ++i) {
    app_->dde().Poll(10);
    pump();
  }
  client.join();
  pump();
  EXPECT_EQ(got, (std::vector<std::string>{"OUTPUT echo 0: DUMP 0", "OUTPUT echo 1: DUMP 0", "CTRL END"}));
  ASSERT_FALSE(seen.empty());
  for (const std::string& s : seen) EXPECT_NE(s, "later") << "shown while a post waited";
  EXPECT_EQ(app_->frame()->pane_text(0), "later") << "shown after the wait";
  app_->dde_host().set_serve({});
}

}  // namespace
}  // namespace hq_test
