// The object window's view offscreen: the list's columns take the widths
// the window's rule gives for the list as it shows, not as it was before
// the window was laid out.
#include <gtest/gtest.h>

#include "common/ui/model/resources.h"
#include "debugger/windows/analysis/rtos/object_doc.h"
#include "debugger/windows/analysis/rtos/qt/object_widget.h"

#include <QApplication>
#include <QMdiArea>
#include <QTreeWidget>

#include "debugger/windows/bases/kinds/qt/common_frame.h"
#include "debugger/windows/bases/kinds/qt/frame_host.h"

namespace {

TEST(ObjectView, TheFirstColumnIs100PixelsAndTheSecondTakesTheRest) {
  DebRegisterObjectView();
  ui::set_language(ui::Language::kEnglish);
  QMdiArea area;
  area.resize(900, 700);
  area.show();
  QtFrameHost host{area};
  CObjDoc doc;
  doc.OnNewDocument(nullptr);
  ASSERT_TRUE(doc.OnCreateViews());
  ASSERT_TRUE(host.CreateFrame(doc));
  CCmnFrame* frame = host.FrameOf(doc);
  ASSERT_NE(frame, nullptr);
  frame->show();
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  auto* list = frame->findChild<QTreeWidget*>("objects");
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->columnCount(), 2) << "tasks: id and status";
  const int w = list->viewport()->width();
  ASSERT_GT(w, 100);
  EXPECT_EQ(list->columnWidth(0), 100);
  EXPECT_EQ(list->columnWidth(1), w - 100);
  // And again after the window grows.
  frame->resize(700, 400);
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  EXPECT_EQ(list->columnWidth(0), 100);
  EXPECT_EQ(list->columnWidth(1), list->viewport()->width() - 100);
  host.DestroyFrame(doc);
}

}  // namespace
