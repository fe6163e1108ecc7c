// The performance and object windows offscreen: the drop-down lists
// switch what the form shows; the object list's rows follow the kind.
#include <gtest/gtest.h>

#include "debugger/windows/main/tests/view_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>

#include "common/ui/model/answers.h"
#include "common/ui/qt/fields.h"
#include "debugger/engine/memmap/memory_map.h"
#include "debugger/engine/rtos/kernel_symbols.h"
#include "debugger/windows/analysis/performance/performance_doc.h"
#include "debugger/windows/analysis/rtos/object_doc.h"
#include "debugger/windows/analysis/tests/follow_resize.h"

namespace {

class FormViews : public fixture::ViewFixture {};

TEST_F(FormViews, TheDisplayTypeHidesTheSectionAndSummaryInTheCountDisplay) {
  // The simulator measures nothing: the lists stay empty, the form works.
  CCmnFrame* frame = open(kPerformanceKind);
  ASSERT_NE(frame, nullptr);
  auto* display = frame->widget()->findChild<QComboBox*>("display_type");
  auto* section = frame->widget()->findChild<QComboBox*>("section");
  auto* summary = frame->widget()->findChild<QTreeWidget*>("summary");
  ASSERT_TRUE(display && section && summary);
  EXPECT_EQ(display->count(), 2);
  EXPECT_EQ(section->count(), 4);
  EXPECT_TRUE(section->isVisibleTo(frame));
  // Measured while the time display's controls still show, so it is the larger of the two forms
  // and the floor for the checks after the shrink.
  const QSize form = frame->widget()->minimumSizeHint();
  // The widget's handler runs inside this call, so the model and the visibility have already
  // changed on the next line. isVisibleTo(frame) asks about the controls' own hidden state,
  // whether or not the frame itself is on screen.
  display->setCurrentIndex(kPfmCountDisplay);
  EXPECT_FALSE(section->isVisibleTo(frame));
  EXPECT_FALSE(summary->isVisibleTo(frame));
  auto& doc = dynamic_cast<CPfmDoc&>(*DebKindHolder(kPerformanceKind)->FindDocument(nullptr));
  EXPECT_EQ(doc.view().display_type, kPfmCountDisplay);
  auto* results = frame->widget()->findChild<QTreeWidget*>("results");
  ASSERT_NE(results, nullptr);
  EXPECT_EQ(results->headerItem()->text(0), "Event No");
  // The count display's form is smaller; the frame still keeps the room
  // the time display's controls were made with.
  frame->resize(1, 1);
  // Lets pending resize and layout events run before the sizes are read.
  QApplication::processEvents();
  EXPECT_GE(frame->widget()->width(), form.width());
  EXPECT_GE(frame->widget()->height(), form.height());
  EXPECT_GE(results->height(), results->fontMetrics().height() * 3);
}

// Picks the semaphore kind, then opens the detail dialog twice: from the middle row, and from the
// empty space under the rows. Both times the id shown in the dialog tells which object was taken.
TEST_F(FormViews, TheObjectKindChoosesTheListsRowsAndADoubleClickItsDetail) {
  for (const map_area& a : {map_area{{0, 0, 0}, 0xFFFF, 3, {0, 0}}, map_area{{0xFF0000, 0, 0}, 0xFFFFFF, 3, {0, 0}}})
    ASSERT_EQ(map_set_area(&a), 0);
  ASSERT_EQ(core_->var_table().LoadProgram((std::string(M513_KERNEL_PROGRAMS) + "/kernel.abs").c_str(), 2), 0);
  rtos_symbols_reset(1);
  // Drops the message boxes collected while the program was loaded.
  host_.boxes.clear();
  CCmnFrame* frame = open(kObjectKind);
  ASSERT_NE(frame, nullptr);
  auto* kinds = frame->widget()->findChild<QComboBox*>("object_kind");
  auto* list = frame->widget()->findChild<QTreeWidget*>("objects");
  ASSERT_TRUE(kinds && list);
  EXPECT_EQ(kinds->count(), 10);
  kinds->setCurrentIndex(kObjSemaphore);
  ASSERT_EQ(list->topLevelItemCount(), 3);
  EXPECT_EQ(list->topLevelItem(2)->text(1), "0002");
  // Selecting a row in the widget has to reach the model, since the property command is checked
  // against the document and not the list.
  list->setCurrentItem(list->topLevelItem(1));
  auto& doc = dynamic_cast<CObjDoc&>(*DebKindHolder(kObjectKind)->FindDocument(nullptr));
  EXPECT_EQ(doc.view().selected, 1);
  EXPECT_TRUE(doc.IsCommandEnabled(kCmdObjProperty));
  // The semaphore's detail dialog shows, with its id in the id field.
  std::string shown_id;
  ui::TestAnswers answers;
  // The answer must be queued before the double click, because the modal dialog runs inside that
  // call. The handler reads the id label while the dialog is up and then cancels it.
  answers.modal(2162, [&](const ui::ModalUnderTest& d) {
    if (auto* l = qobject_cast<QLabel*>(ui::qt::find_control(static_cast<QWidget*>(d.widget), 2932)))
      shown_id = l->text().toStdString();
    return ui::kCancel;
  });
  // Emits the signal directly, so this part does not depend on where the row is drawn.
  emit list->itemDoubleClicked(list->topLevelItem(1), 0);
  // No answer left over proves that the dialog really opened; otherwise shown_id would merely be
  // empty.
  EXPECT_EQ(answers.pending(), 0u);
  // Row 1 is the second semaphore, hence id 0002. The 0002 read from row 2 above is in column 1,
  // which is not the id: that row's id is 0003, as the second dialog shows.
  EXPECT_EQ(shown_id, "0002");
  // Below the last row: the last row's object.
  answers.modal(2162, [&](const ui::ModalUnderTest& d) {
    if (auto* l = qobject_cast<QLabel*>(ui::qt::find_control(static_cast<QWidget*>(d.widget), 2932)))
      shown_id = l->text().toStdString();
    return ui::kCancel;
  });
  // Makes the list taller than its three rows, so that a point 5 pixels above its bottom edge lies
  // below the last one.
  frame->resize(500, 500);
  QApplication::processEvents();
  // A real mouse event this time, as no item exists at that point to pass to the signal.
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, QPoint(10, list->viewport()->height() - 5));
  EXPECT_EQ(answers.pending(), 0u);
  EXPECT_EQ(shown_id, "0003");
  // The windows close before the program and its symbols go, so no open object window is left
  // showing them.
  core_->window_list().CloseAll(0);
  core_->var_table().Unload();
  rtos_symbols_reset(1);
}

TEST_F(FormViews, TheResultsAndTheObjectListFollowTheWindowsSize) {
  CCmnFrame* performance = open(kPerformanceKind);
  ASSERT_NE(performance, nullptr);
  auto* results = performance->widget()->findChild<QTreeWidget*>("results");
  auto* summary = performance->widget()->findChild<QTreeWidget*>("summary");
  ASSERT_TRUE(results && summary);
  // Read before the frame is resized, to show that only the results list takes up the change in
  // height.
  const int summary_height = summary->height();
  fixture::expect_follows_frame(*performance, *results);
  EXPECT_EQ(summary->height(), summary_height) << "the summary keeps its three lines";
  CCmnFrame* objects = open(kObjectKind);
  ASSERT_NE(objects, nullptr);
  auto* list = objects->widget()->findChild<QTreeWidget*>("objects");
  ASSERT_NE(list, nullptr);
  fixture::expect_follows_frame(*objects, *list);
}

}  // namespace
