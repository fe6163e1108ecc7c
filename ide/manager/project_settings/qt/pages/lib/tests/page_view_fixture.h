// What the librarian and converter page views' tests stand on: the page
// over its record on a sheet of its own, shown offscreen inside the
// sheet's view, with controls found by id and pictures saved by name.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QWidget>
#include <memory>

#include "common/ui/model/answers.h"
#include "common/ui/qt/fields.h"
#include "ide/manager/project_settings/pages/tests/page_fixture.h"
#include "ide/manager/project_settings/qt/sheet/tool_sheet_view.h"

template <class Page, class Work>
class ToolPageViewTest : public ManagerTest {
 protected:
  // The record is filled by the test's own SetUp before this runs.
  void show_page() {
    page.SetRecord(&work);
    sheet.SetOwner(&owner);
    view = std::make_unique<manager::qt::ManToolSheetView>(sheet, nullptr);
    sheet.Open();
    view->sync();
    view->resize(600, 560);
    view->show();
  }
  void TearDown() override {
    view.reset();
    ManagerTest::TearDown();
  }
  QWidget* find(int id) { return ui::qt::find_control(view.get(), id); }
  template <class W>
  W* get(int id) {
    return qobject_cast<W*>(find(id));
  }
  void shot(const char* name) {
    const QString dir = QString::fromStdString(M513_BINARY_DIR) + "/screenshots";
    QDir().mkpath(dir);
    view->grab().save(dir + "/" + name);
  }

  Work work;
  Page page;
  PagesSheet sheet{{&page}};
  RecordingOwner owner;
  ui::TestAnswers answers;
  std::unique_ptr<manager::qt::ManToolSheetView> view;
};
