#include "tools/dbgwin/find_bar.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/text.h"

// Before Qt's headers: the core's records have members Qt's keywords
// would take for their own.
#include "debugger/windows/main/source/source_doc.h"
#include "debugger/windows/main/source/source_holder.h"
#include "debugger/windows/main/source/source_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QLineEdit>
#include <QMainWindow>
#include <QToolBar>
#include <QToolButton>

#include "debugger/windows/bases/kinds/qt/split_frame.h"

namespace {

inline constexpr int kForward = 1, kBackward = 0;

CSrcView* last_view() {
  CSrcWindowKind* holder = DebSourceHolder();
  return holder ? holder->GetLastView() : nullptr;
}

// The IDE's edit keys over the source view used last, which dbgwin plays:
// F3 finds again, Ctrl+F2 sets or clears the caret line's bookmark,
// Ctrl+F11 switches the mixed display and Ctrl+F12 splits the active
// window or joins its panes.
class EditKeys : public QObject {
 public:
  EditKeys(QLineEdit* text, QCheckBox* match_case, QMainWindow& window)
      : QObject(&window), text_(text), match_case_(match_case), window_(window) {}

 protected:
  bool eventFilter(QObject* target, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return QObject::eventFilter(target, e);
    const auto* k = static_cast<QKeyEvent*>(e);
    const bool ctrl = k->modifiers() & Qt::ControlModifier;
    CSrcView* v = last_view();
    if (k->key() == Qt::Key_F3 && v) {
      v->FindAgain(text_->text().toStdString(), 1, match_case_->isChecked(), std::string());
    } else if (k->key() == Qt::Key_F2 && ctrl && v) {
      v->SetBookmark();
    } else if (k->key() == Qt::Key_F11 && ctrl) {
      DebWindowRequest toggle;
      toggle.kind = kRequestToggleMode;
      if (CSrcWindowKind* h = DebSourceHolder()) h->Request(toggle);
      if (v) v->document().RefreshViews();
    } else if (k->key() == Qt::Key_F12 && ctrl) {
      auto* area = window_.findChild<QMdiArea*>();
      QMdiSubWindow* active = area ? area->activeSubWindow() : nullptr;
      if (auto* split = active ? qobject_cast<CSplitFrame*>(active->widget()) : nullptr) split->ToggleSplit();
    } else {
      return QObject::eventFilter(target, e);
    }
    if (v) v->document().UpdateAllViews();
    return true;
  }

 private:
  QLineEdit* text_;
  QCheckBox* match_case_;
  QMainWindow& window_;
};

}  // namespace

void DbgwinInstallFindBar(QMainWindow& window) {
  auto* bar = new QToolBar(ui::qt::from_sjis(ui::in_language("Find", "検索")), &window);
  bar->setObjectName("find_bar");
  auto* text = new QLineEdit(bar);
  text->setObjectName("find_text");
  text->setPlaceholderText(ui::qt::from_sjis(ui::in_language("Find", "検索")));
  auto* match_case = new QCheckBox(ui::qt::from_sjis(ui::in_language("Match case", "大文字と小文字を区別する")), bar);
  match_case->setObjectName("find_match_case");
  bar->addWidget(text);
  bar->addWidget(match_case);
  auto search = [text, match_case](int direction) {
    if (CSrcView* v = last_view()) {
      v->FindAgain(ui::qt::to_bytes(text->text()), direction, match_case->isChecked(), std::string());
      v->document().UpdateAllViews();
    }
  };
  QAction* next = bar->addAction(ui::qt::from_sjis(ui::in_language("Find Next", "次を検索")), bar, [search] { search(kForward); });
  next->setObjectName("find_next");
  QAction* previous = bar->addAction(ui::qt::from_sjis(ui::in_language("Find Previous", "前を検索")), bar, [search] { search(kBackward); });
  previous->setObjectName("find_previous");
  QAction* all = bar->addAction(ui::qt::from_sjis(ui::in_language("Find All", "すべて検索")), bar, [text, match_case] {
    if (CSrcView* v = last_view()) {
      v->FindAll(ui::qt::to_bytes(text->text()), std::string(), match_case->isChecked());
      v->document().UpdateAllViews();
    }
  });
  all->setObjectName("find_all");
  QObject::connect(text, &QLineEdit::returnPressed, bar, [search] { search(kForward); });
  window.addToolBar(Qt::TopToolBarArea, bar);
  bar->hide();
  DebSetSourceBeepHook([] { QApplication::beep(); });
  qApp->installEventFilter(new EditKeys(text, match_case, window));
  DebSetSourceFindHook([bar, text](CSrcView& view) {
    const std::string selected = view.SelectedText();
    if (!selected.empty() && selected.find('\n') == std::string::npos) text->setText(ui::qt::text(std::string_view(selected)));
    bar->show();
    text->setFocus();
    text->selectAll();
  });
}
