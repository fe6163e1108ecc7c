/*
 * Routes command ids through a chain of four targets and checks which one answers. The handlers
 * append a word to one shared log, so a single string comparison shows both who ran and in what
 * order. State rules are queried separately from running, and a null link in the chain counts as
 * no target.
 */
#include "common/ui/model/command.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The view, document, frame and application of one window, each listing
// some commands, as a program's routing chain holds them.
struct Chain {
  ui::CommandTarget view, doc, frame, app;
  std::string log;
  Chain() {
    // The handlers capture this, so a Chain has to stay where it was built; a copy would still
    // write to the first one's log.
    view.on_command(1, [this] { log += "view1 "; }, [](ui::CommandState& s) { s.enabled = false; });
    doc.on_command(1, [this] { log += "doc1 "; });
    doc.on_command(2, [this] { log += "doc2 "; }, [](ui::CommandState& s) { s.checked = true; });
    frame.on_command(3, [this] { log += "frame3 "; }, [](ui::CommandState& s) { s.text = "Renamed"; });
    app.on_command(2, [this] { log += "app2 "; });
    app.on_command(4, [this] { log += "app4 "; });
  }
  ui::CommandChain chain() { return ui::CommandChain({&view, &doc, &frame, &app}); }
};

TEST(CommandChain, TheFirstTargetThatListsACommandRunsItAndDecidesItsState) {
  Chain c;
  ui::CommandChain chain = c.chain();
  // Command 1 runs although the view's rule disables it: routing does not ask for the state first.
  for (int id : {1, 2, 3, 4}) EXPECT_TRUE(chain.route(id));
  EXPECT_EQ(c.log, "view1 doc2 frame3 app4 ");
  EXPECT_FALSE(chain.state(1).enabled) << "the view's rule, not the document's";
  EXPECT_TRUE(chain.state(2).checked);
  EXPECT_EQ(chain.state(3).text, "Renamed");
  EXPECT_TRUE(chain.state(4).enabled) << "listed without a rule: enabled";
  EXPECT_FALSE(chain.route(5));
  EXPECT_FALSE(chain.state(5).enabled) << "a command nobody lists is greyed";
}

TEST(CommandChain, MissingLinksAreSkipped) {
  Chain c;
  // No active view: the document comes first.
  ui::CommandChain chain({nullptr, &c.doc, nullptr, &c.app});
  EXPECT_TRUE(chain.route(1));
  EXPECT_EQ(c.log, "doc1 ");
  EXPECT_TRUE(chain.state(1).enabled);
}

}  // namespace
