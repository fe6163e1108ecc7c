#include "tools/dbgwin/find_bar.h"

// Before Qt's headers: the core's records have members Qt's keywords
// would take for their own.
#include "debugger/windows/main/source/source_doc.h"
#include "debugger/windows/main/source/source_holder.h"
#include "debugger/windows/main/source/source_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QToolBar>
#include <QToolButton>

namespace {

inline constexpr int kForward = 1, kBackward = 0;

CSrcView* last_view() {
  CSrcWindowKind* holder = DebSourceHolder();
  return holder ? holder->GetLastView() : nullptr;
}

}  // namespace

void DbgwinInstallFindBar(QMainWindow& window) {
  auto* bar = new QToolBar("Find", &window);
  bar->setObjectName("find_bar");
  auto* text = new QLineEdit(bar);
  text->setObjectName("find_text");
  text->setPlaceholderText("Find");
  auto* match_case = new QCheckBox("Match case", bar);
  match_case->setObjectName("find_match_case");
  bar->addWidget(text);
  bar->addWidget(match_case);
  auto search = [text, match_case](int direction) {
    if (CSrcView* v = last_view()) {
      v->FindAgain(text->text().toStdString(), direction, match_case->isChecked(), std::string());
      v->document().UpdateAllViews();
    }
  };
  QAction* next = bar->addAction("Find Next", bar, [search] { search(kForward); });
  next->setObjectName("find_next");
  QAction* previous = bar->addAction("Find Previous", bar, [search] { search(kBackward); });
  previous->setObjectName("find_previous");
  QAction* all = bar->addAction("Find All", bar, [text, match_case] {
    if (CSrcView* v = last_view()) {
      v->FindAll(text->text().toStdString(), std::string(), match_case->isChecked());
      v->document().UpdateAllViews();
    }
  });
  all->setObjectName("find_all");
  QObject::connect(text, &QLineEdit::returnPressed, bar, [search] { search(kForward); });
  window.addToolBar(Qt::TopToolBarArea, bar);
  bar->hide();
  DebSetSourceBeepHook([] { QApplication::beep(); });
  DebSetSourceFindHook([bar, text](CSrcView& view) {
    const std::string selected = view.SelectedText();
    if (!selected.empty() && selected.find('\n') == std::string::npos) text->setText(QString::fromLocal8Bit(selected));
    bar->show();
    text->setFocus();
    text->selectAll();
  });
}
