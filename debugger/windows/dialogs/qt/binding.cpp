#include "debugger/windows/dialogs/qt/binding.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTreeWidget>

#include "common/ui/qt/text.h"

namespace {

QColor colour_of(ui::Colorref c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// A swatch as a list's icon: filled, framed black.
QIcon swatch(ui::Colorref c, int size) {
  QPixmap p(size, size);
  p.fill(colour_of(c));
  QPainter painter(&p);
  painter.setPen(Qt::black);
  painter.drawRect(0, 0, size - 1, size - 1);
  return QIcon(p);
}

std::string bytes_of(const QString& s) { return ui::qt::to_bytes(s); }
QString shown(const std::string& s) { return ui::qt::text(s); }

template <class W>
W* widget_for(ui::qt::TemplateForm& form, QWidget& host, int id) {
  if (auto* w = qobject_cast<W*>(form.control(id))) return w;
  auto* w = new W(&host);
  form.place(id, w);
  return w;
}

}  // namespace

DebControlBinding::DebControlBinding(ui::qt::TemplateForm& form, QWidget& host, DebDialogModel& model, Step step)
    : QObject(&host), form_(form), host_(host), model_(model), step_(std::move(step)) {
  make_lists();
  connect_inputs();
}

void DebControlBinding::make_lists() {
  for (const auto& [id, combo] : model_.combos()) {
    QComboBox* c = widget_for<QComboBox>(form_, host_, id);
    connect(c, &QComboBox::activated, this, [this, id = id, combo = combo](int index) {
      step_([&] {
        combo->Choose(index);
        model_.OnSelChange(id);
      });
    });
  }
  for (const auto& [id, combo] : model_.colour_combos()) {
    QComboBox* c = widget_for<QComboBox>(form_, host_, id);
    c->setIconSize(QSize(40, CDebColorComboBox::kItemHeight - 4));
    connect(c, &QComboBox::activated, this, [this, id = id, combo = combo](int index) {
      step_([&] {
        combo->Choose(index);
        model_.OnSelChange(id);
      });
    });
  }
  for (const auto& [id, list] : model_.reports()) {
    QTreeWidget* t = widget_for<QTreeWidget>(form_, host_, id);
    t->setRootIsDecorated(false);
    t->setSelectionMode(QAbstractItemView::ExtendedSelection);
    t->setAllColumnsShowFocus(true);
    t->setUniformRowHeights(true);
    connect(t, &QTreeWidget::itemSelectionChanged, this, [this, id = id] {
      if (!pushing_) step_([&] { model_.OnSelChange(id); });
    });
    connect(t, &QTreeWidget::itemDoubleClicked, this, [this, id = id, t](QTreeWidgetItem* item) {
      const int row = t->indexOfTopLevelItem(item);
      step_([&] { model_.OnDoubleClick(id, row); });
    });
    connect(t, &QTreeWidget::itemChanged, this, [this, id = id, t, list = list](QTreeWidgetItem* item, int column) {
      if (pushing_ || column != 0) return;
      const int row = t->indexOfTopLevelItem(item);
      const std::string text = bytes_of(item->text(0));
      step_([&] { model_.OnEndLabelEdit(id, row, &text); });
      (void)list;
    });
  }
  for (const auto& [id, box] : model_.list_boxes()) {
    QListWidget* l = widget_for<QListWidget>(form_, host_, id);
    // Names in columns, filled from the top down; or one line each.
    if (!box->one_column) {
      l->setFlow(QListView::TopToBottom);
      l->setWrapping(true);
      l->setResizeMode(QListView::Adjust);
    }
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(l, &QListWidget::itemSelectionChanged, this, [this, id = id] {
      if (!pushing_) step_([&] { model_.OnSelChange(id); });
    });
    connect(l, &QListWidget::itemDoubleClicked, this, [this, id = id, l](QListWidgetItem* item) {
      const int row = l->row(item);
      step_([&] { model_.OnDoubleClick(id, row); });
    });
  }
  for (const auto& [id, box] : model_.colour_lists()) {
    QListWidget* l = widget_for<QListWidget>(form_, host_, id);
    l->setIconSize(QSize(CDebColorListBox::kSwatch, CDebColorListBox::kSwatch));
    connect(l, &QListWidget::currentRowChanged, this, [this, id = id, box = box](int row) {
      if (pushing_) return;
      step_([&] {
        box->SetCurSel(row);
        model_.OnSelChange(id);
      });
    });
  }
}

void DebControlBinding::connect_inputs() {
  for (QLineEdit* e : host_.findChildren<QLineEdit*>()) {
    const int id = e->objectName().mid(1).toInt();
    if (id <= 0 || e->parent() != &host_) continue;
    connect(e, &QLineEdit::textEdited, this, [this, id] {
      if (!pushing_) step_([&] { model_.OnEditChange(id); });
    });
    e->installEventFilter(this);
  }
  for (QAbstractButton* b : host_.findChildren<QAbstractButton*>()) {
    if (qobject_cast<QPushButton*>(b) || b->parent() != &host_) continue;
    const int id = b->objectName().mid(1).toInt();
    if (id <= 0) continue;
    // A check box's or radio button's click is its command, as a button's.
    connect(b, &QAbstractButton::clicked, this, [this, id] { step_([&] { model_.OnCommand(id); }); });
  }
}

bool DebControlBinding::eventFilter(QObject* watched, QEvent* event) {
  if ((event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) && !in_step() && !pushing_ &&
      !stopped_) {
    const int id = watched->objectName().mid(1).toInt();
    const bool in = event->type() == QEvent::FocusIn;
    step_([&] { in ? model_.OnSetFocus(id) : model_.OnKillFocus(id); });
  }
  return QObject::eventFilter(watched, event);
}

void DebControlBinding::pull() {
  DialogControls& c = model_.Controls();
  for (QLineEdit* e : host_.findChildren<QLineEdit*>()) {
    if (e->parent() != &host_) continue;
    const int id = e->objectName().mid(1).toInt();
    if (id > 0) c.text[id] = bytes_of(e->text());
  }
  // A multi-line edit's lines end in CR LF in the model, as the dialogs
  // that split or join them expect.
  for (QPlainTextEdit* e : host_.findChildren<QPlainTextEdit*>()) {
    if (e->parent() != &host_) continue;
    const int id = e->objectName().mid(1).toInt();
    if (id > 0) c.text[id] = bytes_of(e->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
  }
  for (QAbstractButton* b : host_.findChildren<QAbstractButton*>()) {
    if (qobject_cast<QPushButton*>(b) || b->parent() != &host_) continue;
    const int id = b->objectName().mid(1).toInt();
    if (id > 0) c.text[id] = DebCheckText(b->isChecked());
  }
  for (const auto& [id, combo] : model_.combos())
    if (auto* w = qobject_cast<QComboBox*>(form_.control(id))) {
      combo->Choose(w->currentIndex());
      // What was typed or chosen: the model reads its value from the text.
      if (w->isEditable()) c.text[id] = bytes_of(w->currentText());
    }
  for (const auto& [id, combo] : model_.colour_combos())
    if (auto* w = qobject_cast<QComboBox*>(form_.control(id))) combo->Choose(w->currentIndex());
  for (const auto& [id, list] : model_.reports())
    if (auto* t = qobject_cast<QTreeWidget*>(form_.control(id)))
      for (int r = 0; r < t->topLevelItemCount() && r < list->GetItemCount(); ++r)
        list->SetSelected(r, t->topLevelItem(r)->isSelected());
  for (const auto& [id, box] : model_.list_boxes())
    if (auto* l = qobject_cast<QListWidget*>(form_.control(id)))
      for (int r = 0; r < l->count() && r < box->GetCount(); ++r) box->SetSel(r, l->item(r)->isSelected());
}

void DebControlBinding::push() {
  pushing_ = true;
  DialogControls& c = model_.Controls();
  for (const auto& [id, text] : c.text) {
    QWidget* w = form_.control(id);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
      if (bytes_of(e->text()) != text) e->setText(shown(text));
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
      const QString lines = shown(text).remove(QLatin1Char('\r'));
      if (m->toPlainText() != lines) m->setPlainText(lines);
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
      l->setText(shown(text));
    } else if (auto* b = qobject_cast<QAbstractButton*>(w); b && !qobject_cast<QPushButton*>(w)) {
      const QSignalBlocker block(b);
      b->setChecked(text == "1");
    }
  }
  for (const ui::ControlSpec& spec : form_.spec().controls)
    if (QWidget* w = form_.control(spec.id)) w->setEnabled(!c.disabled.count(spec.id));
  for (const auto& [id, on] : c.shown)
    if (QWidget* w = form_.control(id)) w->setVisible(on);
  for (const auto& [id, combo] : model_.combos()) {
    auto* w = qobject_cast<QComboBox*>(form_.control(id));
    if (!w) continue;
    const QSignalBlocker block(w);
    w->clear();
    for (const std::string& t : combo->entries()) w->addItem(shown(t));
    w->setCurrentIndex(combo->GetCurSel());
    if (const auto t = c.text.find(id); w->isEditable() && t != c.text.end()) w->setEditText(shown(t->second));
  }
  for (const auto& [id, combo] : model_.colour_combos()) {
    auto* w = qobject_cast<QComboBox*>(form_.control(id));
    if (!w) continue;
    const QSignalBlocker block(w);
    w->clear();
    for (size_t i = 0; i < combo->colours().size(); ++i)
      w->addItem(swatch(combo->colours()[i], CDebColorComboBox::kItemHeight - 4), shown(combo->GetText(static_cast<int>(i))));
    w->setCurrentIndex(combo->GetCurSel());
  }
  for (const auto& [id, list] : model_.reports()) {
    auto* t = qobject_cast<QTreeWidget*>(form_.control(id));
    if (!t) continue;
    const QSignalBlocker block(t);
    if (!list->font_face.empty()) {
      QFont f(QString::fromLocal8Bit(list->font_face.c_str()));
      if (list->font_tenths > 0) f.setPointSizeF(list->font_tenths / 10.0);
      f.setStyleHint(QFont::TypeWriter);
      t->setFont(f);
    }
    QStringList headers;
    for (const CReportListCtrl::Column& col : list->columns()) headers << shown(col.header);
    // A tree starts with one column of its own: a list of one column
    // differs from it only by the header's text.
    bool same = t->columnCount() == static_cast<int>(headers.size());
    for (int i = 0; same && i < headers.size(); ++i) same = t->headerItem()->text(i) == headers[i];
    if (!same) {
      t->setColumnCount(static_cast<int>(headers.size()));
      t->setHeaderLabels(headers);
      const ui::DialogUnits u = form_.units();
      for (size_t i = 0; i < list->columns().size(); ++i)
        // The widths are the original's pixels at its dialog font's 8-pixel
        // average character: scaled to this font.
        t->setColumnWidth(static_cast<int>(i), list->columns()[i].width * u.base_x / 8);
    }
    t->clear();
    for (const CReportListCtrl::Row& r : list->rows()) {
      QStringList texts;
      for (const std::string& s : r.texts) texts << shown(s);
      auto* item = new QTreeWidgetItem(texts);
      if (list->label_editing) item->setFlags(item->flags() | Qt::ItemIsEditable);
      if (list->swatch_data) item->setIcon(0, swatch(r.data, 12));
      t->addTopLevelItem(item);
      item->setSelected(r.selected);
    }
    if (list->fit_text)
      for (int i = 0; i < t->columnCount(); ++i) {
        const int kept = t->columnWidth(i);
        t->resizeColumnToContents(i);
        if (t->columnWidth(i) < kept) t->setColumnWidth(i, kept);
      }
  }
  for (const auto& [id, f] : c.fonts) {
    QWidget* w = form_.control(id);
    if (!w || f.face.empty()) continue;
    QFont font(QString::fromLocal8Bit(f.face.c_str()));
    if (f.tenths > 0) font.setPointSizeF(f.tenths / 10.0);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    if (w->font() != font) w->setFont(font);
  }
  for (const auto& [id, box] : model_.list_boxes()) {
    auto* l = qobject_cast<QListWidget*>(form_.control(id));
    if (!l) continue;
    const QSignalBlocker block(l);
    // Refilled only when its lines changed: a list rebuilt under the mouse
    // loses the line pressed, so a double click never arrives.
    bool same = l->count() == box->GetCount();
    for (int i = 0; same && i < box->GetCount(); ++i) same = l->item(i)->text() == shown(box->GetText(i));
    if (!same) {
      l->clear();
      for (int i = 0; i < box->GetCount(); ++i) l->addItem(shown(box->GetText(i)));
    }
    for (int i = 0; i < box->GetCount(); ++i) l->item(i)->setSelected(box->GetSel(i));
  }
  for (const auto& [id, box] : model_.colour_lists()) {
    auto* l = qobject_cast<QListWidget*>(form_.control(id));
    if (!l) continue;
    const QSignalBlocker block(l);
    l->clear();
    for (int i = 0; i < box->GetCount(); ++i) {
      const DebColorRow* row = box->GetRow(i);
      auto* item = new QListWidgetItem(swatch(row->colour, CDebColorListBox::kSwatch), ui::qt::text(row->string_id));
      item->setSizeHint(QSize(0, CDebColorListBox::kItemHeight));
      l->addItem(item);
    }
    l->setCurrentRow(box->GetCurSel());
  }
  if (model_.default_button != 0) form_.set_default_button(model_.default_button);
  pushing_ = false;
}

void DebControlBinding::apply_focus() {
  const int id = model_.Focus();
  if (id == 0) return;
  model_.Focus() = 0;
  QWidget* w = form_.control(id);
  if (!w) return;
  enter();
  w->setFocus();
  if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
  leave();
}

void DebRunStep(DebControlBinding& binding, const std::function<void()>& call) {
  binding.enter();
  binding.pull();
  call();
  binding.push();
  binding.leave();
  binding.apply_focus();
}
