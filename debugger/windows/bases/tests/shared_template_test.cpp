// A window kind's template and the host's menu its windows show.
#include <gtest/gtest.h>

#include <memory>

#include "debugger/windows/bases/kinds/shared_template.h"

namespace {

// Each destruction adds one to the counter the test passed in, so that counter has to outlive the
// template holding the documents.
class Counted : public ui::Document {
 public:
  explicit Counted(int* gone) : gone_(gone) {}
  ~Counted() override { ++*gone_; }

 private:
  int* gone_;
};

TEST(SharedTemplate, DeletingTheTemplateLeavesTheHostsMenuAliveAndReleasesItsDocuments) {
  ide::MenuEntry host_bar{0, "", false, {{0, "ﾌｧｲﾙ", false, {{1, "open", false, {}}}}}};
  ide::MenuEntry* shared = &host_bar.items[0];
  int gone = 0;
  // The template gets a bare pointer into host_bar, so the bar must not grow or go away while the
  // template lives.
  auto kind = std::make_unique<CSharedMultiDocTemplate>(
      2350, [&gone] { return std::make_unique<Counted>(&gone); }, shared);
  ASSERT_NE(kind->open_document_file(""), nullptr);
  ASSERT_NE(kind->open_document_file(""), nullptr);
  EXPECT_EQ(kind->documents().size(), 2u) << "one document a window";
  EXPECT_EQ(kind->shared_menu(), shared);
  // Destroying the template destroys both open documents, taking gone from 0 to 2, while the
  // pointed-at menu entry must keep its "open" item.
  kind.reset();
  EXPECT_EQ(gone, 2);
  ASSERT_EQ(host_bar.items.size(), 1u);
  ASSERT_EQ(host_bar.items[0].items.size(), 1u);
  EXPECT_EQ(host_bar.items[0].items[0].caption, "open");
  // Without a menu the template goes as any other.
  CSharedMultiDocTemplate bare(2351, [&gone] { return std::make_unique<Counted>(&gone); });
  EXPECT_EQ(bare.shared_menu(), nullptr);
}

}  // namespace
