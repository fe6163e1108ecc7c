// A page with categories offscreen: the drop-down list shows the category
// the model shows, and a refused switch puts the list back.
#include <QComboBox>

#include "ide/manager/project_settings/qt/sheet/tool_sheet_view.h"
#include "ide/manager/tests/manager_fixture.h"

namespace {

using ui::ControlKind;

constexpr int kCombo = 5579;
inline constexpr ui::ControlSpec kControls[] = {{ControlKind::kCombo, kCombo, nullptr, 7, 7, 120, 80}};
inline constexpr ui::DialogSpec kSpec{5219, 0, "Assembler", "MS Shell Dlg", 9, 210, 219, kControls};

// An entry that is never empty and can always be added: with entry_edited set, leaving the
// category has something pending to ask about.
struct Editor : CManGuiToolListEditor {
  using CManGuiToolListEditor::CManGuiToolListEditor;
  bool EntryEmpty() const override { return false; }
  int AddOrSetEntry() override { return 1; }
};

struct Page : CManGuiToolCategoryPage {
  Page() : CManGuiToolCategoryPage(kSpec, kManPageAssembler) {
    AddCategory("General", a, 5220);
    AddCategory("Macro names", b, 5215);
    // Only b is registered as having a pending entry, so leaving a asks nothing.
    AddPendingEntry(b);
    OnInitDialog();
  }
  Editor a{*this}, b{*this};
};

class CategoryPageViewTest : public ManagerTest {};

TEST_F(CategoryPageViewTest, TheListFollowsTheCategoryShown) {
  Page page;
  // Without a sub-dialog maker the view creates an empty widget per category, enough to check
  // which one is shown.
  manager::qt::ManToolCategoryPageView v(page, kCombo, nullptr, nullptr);
  auto* combo = v.get<QComboBox>(kCombo);
  ASSERT_EQ(combo->count(), 2);
  EXPECT_FALSE(v.sub_widget(0)->isHidden());
  combo->setCurrentIndex(1);
  // setCurrentIndex() does not emit activated, so the user's choice is completed by hand.
  emit combo->activated(1);
  EXPECT_EQ(page.current_category(), 1);
  EXPECT_TRUE(v.sub_widget(0)->isHidden());
  EXPECT_FALSE(v.sub_widget(1)->isHidden());
  page.b.entry_edited = 1;
  host.answer(kManAnswerCancel);
  combo->setCurrentIndex(0);
  emit combo->activated(0);
  EXPECT_EQ(page.current_category(), 1);
  // The list was moved to 0 just before; finding 1 shows that the view put it back after the
  // cancelled switch.
  EXPECT_EQ(combo->currentIndex(), 1);
}

}  // namespace
