// The general and MCU pages on the desktop: each a template form whose
// push shows the page's model and whose signals run the model's steps.
// The views keep no rule of their own; the three-state box follows the
// original's cycle (off, on, mixed) so that the model can turn a click's
// mixed state into off.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "common/ui/qt/text.h"
#include "ide/manager/project_settings/pages/general_page.h"
#include "ide/manager/project_settings/pages/mcu_page.h"
#include "ide/manager/project_settings/pages/page_texts.h"
#include "ide/manager/project_settings/qt/sheet/tool_sheet_view.h"

namespace manager::qt {

namespace {

namespace gen = man_gen_page_ids;
namespace mcu = man_mcu_page_ids;

// A list's entries, choice, state and visibility onto a drop-down list,
// without its signals.
void show_entries(QComboBox* w, const ManListState& s) {
  if (w == nullptr) return;
  const QSignalBlocker block(w);
  QStringList texts;
  for (const std::string& item : s.items) texts << ui::qt::text(item);
  QStringList now;
  for (int i = 0; i < w->count(); ++i) now << w->itemText(i);
  if (now != texts) {
    w->clear();
    w->addItems(texts);
  }
  w->setCurrentIndex(s.sel);
  w->setEnabled(s.enabled);
  w->setVisible(s.shown);
}

void show_states(const ManToolPageView& view, const std::map<int, ManControlState>& states) {
  for (const auto& [id, s] : states) {
    if (QWidget* w = view.control(id)) {
      w->setEnabled(s.enabled);
      w->setVisible(s.shown);
    }
  }
}

// Enter on one of the page's buttons, offered to the page's model as a
// step: true when the model took the key.
template <class Page>
bool enter_taken(ManToolPageView& view, Page& page, QObject* o, QEvent* e) {
  if (e->type() != QEvent::KeyPress || qobject_cast<QPushButton*>(o) == nullptr) return false;
  const int key = static_cast<const QKeyEvent*>(e)->key();
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
  const int id = static_cast<QWidget*>(o)->objectName().mid(1).toInt();
  bool taken = false;
  view.step([&] { taken = page.OnEnter(id); });
  return taken;
}

class GeneralPageView : public ManToolPageView {
 public:
  GeneralPageView(CManGuiTolOptGen& page, QWidget* parent) : ManToolPageView(page, parent), m_(page) {
    for (int id : {gen::kTarget, gen::kTargetDir, gen::kObjDir, gen::kListDir}) {
      auto* e = get<QLineEdit>(id);
      connect(e, &QLineEdit::textEdited, this,
              [this, id](const QString& t) { step([&] { m_.OnEditChanged(id, ui::qt::to_bytes(t)); }); });
      e->installEventFilter(this);
    }
    connect(get<QComboBox>(gen::kType), &QComboBox::activated, this,
            [this](int i) { step([&] { m_.OnTypeChosen(i); }); });
    connect(get<QComboBox>(gen::kIface), &QComboBox::activated, this, [this](int i) {
      const auto keys = QGuiApplication::keyboardModifiers();
      const bool three = (keys & Qt::ControlModifier) && (keys & Qt::AltModifier) && (keys & Qt::ShiftModifier);
      step([&] { m_.OnInterfaceChosen(i, three); });
    });
    auto* box = get<QCheckBox>(gen::kExclude);
    box->setTristate(true);
    connect(box, &QCheckBox::clicked, this, [this] {
      // The original's automatic three-state cycle, from what the box showed.
      const int next = (m_.exclude + 1) % 3;
      step([&] { m_.OnExcludeClicked(next); });
    });
    for (int id : {gen::kTargetBrowse, gen::kObjBrowse, gen::kListBrowse}) get<QPushButton>(id)->installEventFilter(this);
    push();
  }

  void push() override {
    for (int id : {gen::kProject, gen::kTarget, gen::kTargetDir, gen::kObjDir, gen::kListDir}) {
      const ManEditState& s = *m_.edit(id);
      auto* e = get<QLineEdit>(id);
      const QString t = ui::qt::text(s.text);
      // The model keeps the limit at least the stored text's length, so a
      // long stored text is shown whole.
      e->setMaxLength(static_cast<int>(s.limit));
      if (e->text() != t) {
        const QSignalBlocker block(e);
        const int cursor = e->cursorPosition();
        e->setText(t);
        // The read-only name shows its beginning; a typed field keeps its place.
        e->setCursorPosition(id == gen::kProject ? 0 : std::min<int>(cursor, static_cast<int>(t.size())));
      }
      if (id != gen::kProject) e->setEnabled(s.enabled);
    }
    show_entries(get<QComboBox>(gen::kType), m_.types);
    show_entries(get<QComboBox>(gen::kIface), m_.interfaces);
    show_states(*this, m_.controls);
    auto* box = get<QCheckBox>(gen::kExclude);
    const QSignalBlocker block(box);
    box->setCheckState(m_.exclude == kManBoxMixed ? Qt::PartiallyChecked
                       : m_.exclude == kManBoxChecked ? Qt::Checked
                                                      : Qt::Unchecked);
  }

  // The sheet's view runs the press as a step of its own.
  void on_button(int id) override { m_.OnBrowse(id); }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    auto* w = qobject_cast<QWidget*>(o);
    const int id = w != nullptr ? w->objectName().mid(1).toInt() : 0;
    if (e->type() == QEvent::FocusOut && qobject_cast<QLineEdit*>(w) != nullptr) {
      const auto reason = static_cast<QFocusEvent*>(e)->reason();
      // A box or another window taking the focus is no leaving of the field.
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
        QWidget* to = QApplication::focusWidget();
        const bool towards_dialog = to != nullptr && (to == window() || to->objectName() == QLatin1String("c2"));
        if (to == nullptr || to->window() == window()) step([&] { m_.OnEditKillFocus(id, towards_dialog); });
      }
    }
    if (enter_taken(*this, m_, o, e)) return true;
    return ManToolPageView::eventFilter(o, e);
  }

 private:
  CManGuiTolOptGen& m_;
};

class McuPageView : public ManToolPageView {
 public:
  McuPageView(CManGuiTolOptMcu& page, QWidget* parent) : ManToolPageView(page, parent), m_(page) {
    connect(get<QComboBox>(mcu::kChip), &QComboBox::activated, this,
            [this](int i) { step([&] { m_.OnChipKindChosen(i); }); });
    connect(get<QComboBox>(mcu::kMcu), &QComboBox::activated, this,
            [this](int i) { step([&] { m_.OnMcuChosen(i); }); });
    connect(get<QComboBox>(mcu::kBusMode), &QComboBox::activated, this,
            [this](int i) { step([&] { m_.OnBusModeChosen(i); }); });
    connect(get<QComboBox>(mcu::kBusWidth), &QComboBox::activated, this,
            [this](int i) { step([&] { m_.OnBusWidthChosen(i); }); });
    connect(get<QComboBox>(mcu::kModePin), &QComboBox::activated, this,
            [this](int) { step([&] { m_.OnModePinChosen(); }); });
    for (int id : {mcu::kExecBehaviour, mcu::kCpuInfo, mcu::kMcuChange}) get<QPushButton>(id)->installEventFilter(this);
    push();
  }

  void push() override {
    show_entries(get<QComboBox>(mcu::kChip), m_.chip_kinds);
    show_entries(get<QComboBox>(mcu::kMcu), m_.mcus);
    show_entries(get<QComboBox>(mcu::kBusMode), m_.bus_modes.list);
    show_entries(get<QComboBox>(mcu::kBusWidth), m_.bus_widths.list);
    show_states(*this, m_.controls);
  }

  void on_button(int id) override {
    if (id == mcu::kCpuInfo) m_.OnCpuInfo();
    if (id == mcu::kExecBehaviour) m_.OnExecBehaviour();
    if (id == mcu::kMcuChange) m_.OnMcuChange();
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (enter_taken(*this, m_, o, e)) return true;
    return ManToolPageView::eventFilter(o, e);
  }

 private:
  CManGuiTolOptMcu& m_;
};

const bool kRegistered = [] {
  ManRegisterSettingsPageTexts();
  ManRegisterSettingsPages();
  ManRegisterToolPageView(kManPageGeneral, [](CManGuiToolPage& page, QWidget* parent) -> ManToolPageView* {
    auto* m = dynamic_cast<CManGuiTolOptGen*>(&page);
    return m != nullptr ? new GeneralPageView(*m, parent) : nullptr;
  });
  ManRegisterToolPageView(kManPageMcu, [](CManGuiToolPage& page, QWidget* parent) -> ManToolPageView* {
    auto* m = dynamic_cast<CManGuiTolOptMcu*>(&page);
    return m != nullptr ? new McuPageView(*m, parent) : nullptr;
  });
  return true;
}();

}  // namespace

// The views' library is linked whole into the module; this keeps the
// registration above in any program that links the library.
void ManLinkSettingsPageViews() { (void)kRegistered; }

}  // namespace manager::qt
