/*
 * Fills a tool bar with three labelled lists of two entries and keeps them in step with a
 * CComboToolBar model. A choice by the user goes to the model's handler and then through update(),
 * which runs the model's own update and writes selection and enabling back to the widgets; a 300
 * ms timer repeats that pass. The lists are found again by object name, so the ids link model and
 * widgets. The model is held by reference and must outlive this object.
 */
#include "analyzer/cinspect/app/qt/combo_bar.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QToolBar>

#include "common/ui/model/resources.h"
#include "common/ui/qt/text.h"

namespace cinspect {

namespace {
using namespace combo_ids;

QString t(int id) { return ui::qt::text(ui::text(id)); }

// The bar's texts: 8 points under the English texts, 9 under the
// Japanese ones, in the system's face.
QFont bar_font(const QFont& base) {
  QFont f = base;
  f.setPointSize(ui::language() == ui::Language::kEnglish ? 8 : 9);
  return f;
}
}  // namespace

ComboBar::ComboBar(CComboToolBar& model, QToolBar* bar, std::function<QMenu*(QWidget*)> make_menu)
    : QObject(bar), model_(model), bar_(bar), make_menu_(std::move(make_menu)) {
  const QFont font = bar_font(bar->font());
  struct Pair {
    int label, label_text, list, first, second;
  };
  const std::span<const ViewListEntry> views = ViewListEntries();
  for (const Pair& p : {Pair{kViewLabel, 3669, kView, views[0].text, views[1].text},
                        Pair{kLanguageLabel, 3827, kLanguage, 3762, 3763}, Pair{kRpLabel, 3925, kRp, 3923, 3924}}) {
    auto* label = new QLabel(t(p.label_text), bar);
    label->setObjectName(QStringLiteral("c%1").arg(p.label));
    label->setFont(font);
    label->setContentsMargins(6, 0, 4, 0);
    bar->addWidget(label);
    auto* list = new QComboBox(bar);
    list->setObjectName(QStringLiteral("c%1").arg(p.list));
    list->setFont(font);
    list->addItem(t(p.first));
    list->addItem(t(p.second));
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    bar->addWidget(list);
    // Copied by value: p refers to a temporary list that is gone by the time the signal fires.
    const int id = p.list;
    // activated is sent for the user's choices only, so the setCurrentIndex() in update() does not
    // come back into the model's handlers.
    connect(list, &QComboBox::activated, this, [this, id](int i) {
      if (id == kView) model_.OnSelchangeView(i);
      else if (id == kLanguage) model_.OnSelchangeLanguage(i);
      else model_.OnSelchangeRp(i);
      update();
    });
  }
  bar->installEventFilter(this);
  model_.OnCreate();
  update();
  // The lists follow the program's state while it idles.
  auto* idle = new QTimer(this);
  connect(idle, &QTimer::timeout, this, [this] { update(); });
  idle->start(300);
}

QComboBox* ComboBar::list(int id) const { return bar_->findChild<QComboBox*>(QStringLiteral("c%1").arg(id)); }

void ComboBar::update() {
  model_.OnUpdate();
  struct Row {
    int id, selection;
    bool enabled;
  };
  for (const Row& r : {Row{kView, model_.view, model_.view_enabled}, Row{kLanguage, model_.language, model_.language_enabled},
                       Row{kRp, model_.rp, model_.rp_enabled}}) {
    QComboBox* l = list(r.id);
    if (l == nullptr) continue;
    if (l->currentIndex() != r.selection) l->setCurrentIndex(r.selection);
    l->setEnabled(r.enabled);
  }
}

bool ComboBar::right_click(QPoint at) {
  bool on_list = false;
  for (int id : {kView, kLanguage, kRp})
    if (QComboBox* l = list(id); l != nullptr && l->isVisible() && l->geometry().contains(at)) on_list = true;
  if (!CComboToolBar::shows_menu(on_list) || !make_menu_) return false;
  last_menu_ = make_menu_(bar_);
  if (last_menu_ == nullptr) return false;
  last_menu_->setAttribute(Qt::WA_DeleteOnClose);
  last_menu_->popup(bar_->mapToGlobal(at));
  return true;
}

bool ComboBar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == bar_ && event->type() == QEvent::ContextMenu) {
    // The event ends here whether or not a menu came up, so the bar's own context menu handling
    // does not run after a refused click.
    right_click(static_cast<QContextMenuEvent*>(event)->pos());
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace cinspect
