// The settings dialog's Apply button as the user sees it while the real
// pages hand their edits over: it lights up with the first
// change of any page and goes grey again once Apply stored them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "common/ui/qt/fields.h"
#include "ide/manager/model/config/config.h"
#include "ide/manager/model/config/config_services.h"
#include "ide/manager/project_settings/pages/general_page.h"
#include "ide/manager/project_settings/qt/sheet/prj_set_view.h"
#include "ide/manager/project_settings/sheet/tests/prj_set_fixture.h"

namespace {

namespace gen = man_gen_page_ids;
using manager::qt::PrjSetView;

class PrjSetApplyViewTest : public PrjSetDialogTest {
 protected:
  void make() {
    d = std::make_unique<CManGuiPrjSet>(w);
    ASSERT_TRUE(d->OnInitDialog());
    v = std::make_unique<PrjSetView>(*d, nullptr);
    v->resize(v->sizeHint());
    v->show();
    v->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(v.get()));
  }
  void TearDown() override {
    v.reset();
    d.reset();
    PrjSetDialogTest::TearDown();
  }
  QWidget* apply() const { return v->control(man_prj_set_ids::kApply); }
  QWidget* page_control(int page_code, int id) const {
    return ui::qt::find_control(v->sheet()->page_view(d->sheet()->GetPageOfCode(page_code)), id);
  }
  std::unique_ptr<CManGuiPrjSet> d;
  std::unique_ptr<PrjSetView> v;
};

TEST_F(PrjSetApplyViewTest, ApplyLightsUpWithAPagesChangeAndGoesGreyOnceApplied) {
  make();
  ASSERT_EQ(d->SelectedObjects(), (std::vector<CManItem*>{beta}));
  ASSERT_FALSE(apply()->isEnabled());
  // Typing is a change the page hands over at once; the field keeps the
  // focus while the button lights up.
  auto* target = qobject_cast<QLineEdit*>(page_control(kManPageGeneral, gen::kTarget));
  ASSERT_NE(target, nullptr);
  target->setFocus();
  target->selectAll();
  QTest::keyClicks(target, "new.abs");
  EXPECT_TRUE(apply()->isEnabled());
  EXPECT_EQ(target->text(), "new.abs");
  ASSERT_TRUE(ui::qt::click_control(v.get(), man_prj_set_ids::kApply));
  EXPECT_FALSE(apply()->isEnabled());
  EXPECT_NE(ManGetTargetFilePath(beta->GetCurrentConfig(), 1).find("new.abs"), std::string::npos);
  EXPECT_FALSE(d->changes_pending());
  // A choice hands its change over at once, as the MCU page's do.
  auto* types = qobject_cast<QComboBox*>(page_control(kManPageGeneral, gen::kType));
  ASSERT_NE(types, nullptr);
  ASSERT_TRUE(ui::qt::select_control(v.get(), gen::kType, types->currentIndex() == 0 ? 1 : 0));
  EXPECT_TRUE(d->changes_pending());
  EXPECT_TRUE(apply()->isEnabled());
  ASSERT_TRUE(ui::qt::click_control(v.get(), man_prj_set_ids::kApply));
  EXPECT_FALSE(apply()->isEnabled());
}

}  // namespace
