/*
 * Builds the widgets of a dialog template and drives the dialog made from them. TemplateForm sets
 * the font on its host, derives the pixel units from it, and creates and places the controls;
 * place() later swaps in the program's own widgets. Dialog owns such a form and leads button
 * clicks, Enter, Escape and the runner's presses into press(), which closes the dialog or keeps it
 * open. The form keeps references to its host and template, so both must outlive it.
 */
#include "common/ui/qt/dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>

#include "common/ui/model/prompts.h"
#include "common/ui/model/template_texts.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/icons.h"
#include "common/ui/qt/text.h"

namespace ui::qt {

namespace {

// A static picture of a template: the program's painter of the image
// draws it over the whole box, at whatever size the dialog's font makes
// the box. The image's id stays readable as the widget's "picture".
class PictureControl : public QWidget {
 public:
  PictureControl(int picture, QWidget* parent) : QWidget(parent), picture_(picture) {
    setProperty("picture", picture);
    // Clicks pass through the picture to whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!has_icon(picture_)) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    draw_icon(p, picture_, rect());
  }

 private:
  int picture_;
};

}  // namespace

bool label_wraps(const ui::ControlSpec& c) { return c.kind == ui::ControlKind::kLabel && c.cy >= 16; }

ui::DialogUnits dialog_units(const QFont& font) {
  const QFontMetrics fm(font);
  // The platform's average width: that of the 52 letters, rounded.
  const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  ui::DialogUnits u;
  // Adding 1 before halving rounds the average to the nearest pixel: an advance of 338 gives 13,
  // then 14 / 2 = 7 for an average of 6.5, and 312 gives 12, then 13 / 2 = 6.
  u.base_x = (fm.horizontalAdvance(letters) / 26 + 1) / 2;
  u.base_y = fm.height();
  // An advance below 26 would come out as 0 and leave the unit without a width.
  if (u.base_x < 1) u.base_x = 1;
  return u;
}

QFont template_font(const ui::DialogSpec& spec) {
  QFont f(QString::fromLatin1(spec.font_face ? spec.font_face : "Arial"));
  // QFont takes only point sizes above zero, so a missing or negative size falls back here.
  f.setPointSize(spec.point_size > 0 ? spec.point_size : 8);
  return f;
}

TemplateForm::TemplateForm(QWidget& host, const ui::DialogSpec& spec, std::function<void(int)> press)
    : host_(host), spec_(spec) {
  // The font must be set before the units are measured and the children made: the units come from
  // the host's resolved font, and the children inherit it for their size hints.
  host.setFont(template_font(spec));
  units_ = dialog_units(host.font());
  QButtonGroup* group = nullptr;
  // Labels stacked in one place (one of them hidden) share the control
  // after them.
  std::vector<QLabel*> pending_labels;
  for (const ui::ControlSpec& c : spec.controls) {
    QWidget* w = nullptr;
    const QString t = c.text ? text(ui::translated(spec, c.text)) : QString();
    switch (c.kind) {
      case ui::ControlKind::kLabel: {
        auto* l = new QLabel(t, &host);
        if (c.flags & ui::kRightAligned) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // A box of two lines or more breaks its text into lines, as the
        // original platform's static texts do.
        if (label_wraps(c)) {
          l->setWordWrap(true);
          l->setAlignment(l->alignment() | Qt::AlignTop);
        }
        w = l;
        break;
      }
      case ui::ControlKind::kButton:
      case ui::ControlKind::kDefaultButton: {
        auto* b = new QPushButton(t, &host);
        // With auto-default on, a focused button would take Enter for itself. Off, a plain button
        // lets the key go up to the dialog, which presses the default button.
        b->setAutoDefault(false);
        if (c.kind == ui::ControlKind::kDefaultButton) {
          b->setDefault(true);
          // The first default button of the template is kept when there are several.
          if (default_button_ == 0) default_button_ = c.id;
        }
        const int id = c.id;
        QObject::connect(b, &QPushButton::clicked, &host, [press, id] {
          if (press) press(id);
        });
        w = b;
        break;
      }
      case ui::ControlKind::kRadio: {
        auto* r = new QRadioButton(t, &host);
        // A radio button flagged as a group start opens a new exclusive group, and those after it
        // join until the next flag. Without the groups Qt would treat all radio buttons of the
        // host as one set, and checking one would clear the choice in another group.
        if ((c.flags & ui::kGroupStart) || group == nullptr) group = new QButtonGroup(&host);
        group->addButton(r);
        w = r;
        break;
      }
      case ui::ControlKind::kCheck: w = new QCheckBox(t, &host); break;
      case ui::ControlKind::kEdit: {
        if (c.flags & ui::kMultiLine) {
          auto* m = new QPlainTextEdit(&host);
          m->setReadOnly(c.flags & ui::kReadOnly);
          w = m;
          break;
        }
        auto* e = new QLineEdit(&host);
        e->setReadOnly(c.flags & ui::kReadOnly);
        w = e;
        break;
      }
      case ui::ControlKind::kList: w = new QTreeWidget(&host); break;
      case ui::ControlKind::kCombo: {
        auto* b = new QComboBox(&host);
        if (c.flags & ui::kEditable) {
          b->setEditable(true);
          // Text typed into the box stays the edit's text; Enter does not add it to the list.
          b->setInsertPolicy(QComboBox::NoInsert);
        }
        w = b;
        break;
      }
      case ui::ControlKind::kGroupBox: w = new QGroupBox(t, &host); break;
      case ui::ControlKind::kProgress: w = new QProgressBar(&host); break;
      // Spin and custom kinds get no widget here, so control() gives null for their ids until
      // place() supplies one.
      case ui::ControlKind::kSpin: w = nullptr; break;
      case ui::ControlKind::kCustom: w = nullptr; break;
      case ui::ControlKind::kPicture: w = new PictureControl(c.picture, &host); break;
      case ui::ControlKind::kLine: {
        auto* f = new QFrame(&host);
        f->setFrameShape(c.cx >= c.cy ? QFrame::HLine : QFrame::VLine);
        f->setFrameShadow(QFrame::Sunken);
        w = f;
        break;
      }
    }
    if (w == nullptr) {
      pending_labels.clear();  // place() gives a custom control its label
      continue;
    }
    // A drop-down list's template height counts its open list in.
    const int height = c.kind == ui::ControlKind::kCombo ? w->sizeHint().height() : units_.y(c.cy);
    w->setGeometry(units_.x(c.x), units_.y(c.y), units_.x(c.cx), height);
    // A frame made after the controls it surrounds would otherwise lie on top of them and take
    // their clicks.
    if (c.kind == ui::ControlKind::kGroupBox) w->lower();
    if (c.flags & ui::kHidden) w->hide();
    if (c.flags & ui::kDisabled) w->setEnabled(false);
    w->setObjectName(QStringLiteral("c%1").arg(c.id));
    // Controls without a positive id cannot be looked up, but they still enter made_ so that
    // shift_down() moves them. Of two controls with the same id, the later one is found.
    if (c.id > 0) controls_[c.id] = w;
    made_.push_back(w);
    // A label's mnemonic moves the focus to the control after it.
    if (c.kind != ui::ControlKind::kLabel) {
      for (QLabel* l : pending_labels) l->setBuddy(w);
      pending_labels.clear();
    }
    // Only labels with a mnemonic wait for a buddy. Two such labels in a row both get the next
    // control that is not a label.
    if (auto* l = qobject_cast<QLabel*>(w); l != nullptr && t.contains(QLatin1Char('&'))) pending_labels.push_back(l);
  }
}

QWidget* TemplateForm::control(int id) const {
  auto it = controls_.find(id);
  return it == controls_.end() ? nullptr : it->second;
}

// Looks up the first template control with this id and gives the widget its box, name and hidden
// state; an id the template lacks leaves the widget untouched. The position comes from the
// template alone, so widgets are to be placed before shift_down() is called.
void TemplateForm::place(int id, QWidget* widget) {
  for (const ui::ControlSpec& c : spec_.controls) {
    if (c.id != id) continue;
    widget->setParent(&host_);
    widget->setGeometry(units_.x(c.x), units_.y(c.y), units_.x(c.cx), units_.y(c.cy));
    widget->setObjectName(QStringLiteral("c%1").arg(id));
    if (c.flags & ui::kHidden) widget->hide();
    // The replaced widget leaves made_ at once, so shift_down() cannot reach a dead pointer. Its
    // deletion waits for the event loop, since the call may come from one of its own signals.
    if (QWidget* old = control(id); old != nullptr && old != widget) {
      std::erase(made_, old);
      old->deleteLater();
    }
    made_.push_back(widget);
    // Its label stands to its left or just above it.
    const QRect r = widget->geometry();
    for (QLabel* l : host_.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
      if (l->buddy() != nullptr || !l->text().contains(QLatin1Char('&'))) continue;
      const QRect g = l->geometry();
      const bool left = g.bottom() <= r.bottom() && g.right() <= r.left() + 2;
      // The gap above may be at most the label's own height. A label 10 pixels high whose bottom
      // is at 19 belongs to a widget with its top at 24 (gap 5), but not to one at 35 (gap 16).
      // The 2 pixels of slack absorb the rounding of dialog units.
      const bool above = g.bottom() <= r.top() + 2 && r.top() - g.bottom() <= g.height() && g.left() >= r.left() - 2 &&
                         g.left() < r.right();
      if (left || above) l->setBuddy(widget);
    }
    controls_[id] = widget;
    return;
  }
}

// An id without a push button leaves the form's buttons plain, yet it is remembered, and Enter
// then sends it to press().
void TemplateForm::set_default_button(int id) {
  default_button_ = id;
  for (const auto& [cid, w] : controls_)
    if (auto* b = qobject_cast<QPushButton*>(w)) b->setDefault(cid == id);
}

void show_default_button(QWidget* inside, QWidget* control) {
  if (inside == nullptr) return;
  auto* target = qobject_cast<QPushButton*>(control);
  if (target == nullptr) target = inside->window()->findChild<QPushButton*>(QStringLiteral("c1"));
  if (target == nullptr || target->isDefault()) return;
  // The old default loses its mark before the target gets it, so the window does not show two at
  // once. When the target already is the default, nothing is touched.
  for (QPushButton* b : inside->window()->findChildren<QPushButton*>())
    if (b != target && b->isDefault()) b->setDefault(false);
  target->setDefault(true);
}

void TemplateForm::shift_down(int pixels) {
  // Walks made_ and not controls_, because the latter lacks controls without an id and all but the
  // last of those sharing one.
  for (QWidget* w : made_) w->move(w->x(), w->y() + pixels);
}

// The form is built while the dialog is still being constructed; that works because the QDialog
// base already exists and the callback runs only on a later click, when the virtual press()
// reaches the derived class.
Dialog::Dialog(const ui::DialogSpec& spec, QWidget* parent)
    : QDialog(parent), form_(*this, spec, [this](int id) { press(id); }) {
  setObjectName(QStringLiteral("dialog%1").arg(spec.id));
  setWindowTitle(spec.caption_id != 0 ? text(spec.caption_id)
                                      : text(ui::translated(spec, spec.caption_text ? spec.caption_text : "")));
  setFixedSize(form_.size());
}

void Dialog::insert_above(QWidget* widget, QSize size) {
  form_.shift_down(size.height());
  widget->setParent(this);
  // The size is reckoned from the template, not from the dialog's present size: a 300 by 200 form
  // with a 340 by 40 widget gives a dialog of 340 by 240.
  const QSize now = form_.size();
  const int width = std::max(now.width(), size.width());
  widget->setGeometry(0, 0, width, size.height());
  setFixedSize(width, now.height() + size.height());
}

int Dialog::run() {
  ui::ModalRequest r;
  r.template_id = template_id();
  r.widget = this;
  r.show = [this] { return exec() == QDialog::Accepted ? ui::kOk : ui::kCancel; };
  r.press = [this](int b) { return press(b); };
  // Comes after the other fields are filled, so an override sees the complete request and can
  // change it before the runner gets it.
  prepare(r);
  return ui::runner().modal(r);
}

bool Dialog::press(int button) {
  if (button == ui::kOk) {
    // OK closes the dialog only when exchange_ok() returns nothing. The message box comes before
    // the focus change, as the box takes the focus while it is open. A refusal with an empty
    // message just moves the focus.
    if (ui::Exchange refusal = exchange_ok()) {
      if (!refusal->message.empty()) ui::message_box(refusal->message, ui::Icon::kWarning);
      QWidget* w = control(refusal->focus_control);
      // A control of a widget the program put in (a chooser's name field).
      if (w == nullptr && refusal->focus_control != 0)
        w = findChild<QWidget*>(QStringLiteral("c%1").arg(refusal->focus_control));
      if (w != nullptr) {
        w->setFocus();
        if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
      }
      return false;
    }
    done(QDialog::Accepted);
    return true;
  }
  // Cancel skips the exchange, so invalid fields cannot hold the dialog open.
  if (button == ui::kCancel) {
    done(QDialog::Rejected);
    return true;
  }
  return press_other(button);
}

void Dialog::keyPressEvent(QKeyEvent* event) {
  // Enter and Escape take the runner's way, so a refusal keeps the dialog.
  if (event->key() == Qt::Key_Escape) {
    press(ui::kCancel);
    return;
  }
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    const int id = form_.default_button();
    QWidget* w = control(id);
    // A disabled or hidden default button ignores Enter, as it would a click. An id without a
    // widget is still pressed, since press() may know it.
    if (id != 0 && (w == nullptr || (w->isEnabled() && w->isVisible()))) press(id);
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace ui::qt
