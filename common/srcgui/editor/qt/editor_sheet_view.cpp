/*
 * Connects the editor settings pages and the keyword dialog to their models. Each page view copies
 * widget states into its model in pull() and back in push(), and runs model actions through
 * step(). The keyword dialog instead passes each edit to its model as it happens and redraws
 * itself from the model after a button or a change of kind. The models are held by reference and
 * must outlive the windows shown over them.
 */
#include "common/srcgui/editor/qt/editor_sheet_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "common/srcgui/editor/qt/colour_button.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/property_sheet_view.h"
#include "common/ui/qt/text.h"

namespace srcgui::qt {

namespace {

namespace id = editor_sheet_ids;
using ui::ControlKind;

// Puts a colour button in each colour's place; its click opens the
// colour dialog through the page.
template <size_t N>
void place_colour_buttons(ui::qt::PageView& v, const std::array<ColourField, N>& fields) {
  for (const ColourField& f : fields) place_colour_button(v, f.button);
}

class Page1View : public ui::qt::PageView {
 public:
  Page1View(CIntEditorPage1& page, QWidget* parent) : PageView(page, parent), model_(page) {
    // Has to follow the base constructor, since each swatch takes its geometry from a button the
    // page already holds.
    place_colour_buttons(*this, CIntEditorPage1::colours());
  }
  void pull() override {
    const auto& ids = CIntEditorPage1::check_ids();
    for (size_t i = 0; i < ids.size(); ++i) model_.checks[i] = get<QCheckBox>(ids[i])->isChecked();
    // The model keeps the radio group as one number: 2 for kTab8, 1 for kTab4 and 0 when neither
    // is checked. push() maps it back the same way, so the two must change together.
    model_.tab_radio = get<QRadioButton>(id::kTab8)->isChecked() ? 2 : get<QRadioButton>(id::kTab4)->isChecked() ? 1 : 0;
  }
  void push() override {
    const auto& ids = CIntEditorPage1::check_ids();
    for (size_t i = 0; i < ids.size(); ++i) get<QCheckBox>(ids[i])->setChecked(model_.checks[i]);
    get<QRadioButton>(model_.tab_radio == 2 ? id::kTab8 : model_.tab_radio == 1 ? id::kTab4 : id::kTab2)->setChecked(true);
    for (const ColourField& f : CIntEditorPage1::colours())
      if (auto* b = qobject_cast<CColorButton*>(control(f.button))) b->SetColor(model_.working(f.button));
  }
  void on_button(int button) override {
    step([this, button] { model_.choose_colour(button); });
  }

 private:
  CIntEditorPage1& model_;
};

class Page2View : public ui::qt::PageView {
 public:
  Page2View(CIntEditorPage2& page, QWidget* parent) : PageView(page, parent), model_(page) {
    place_colour_buttons(*this, CIntEditorPage2::colours());
    // clicked fires for the user's clicks but not for setChecked, so push() can set these boxes
    // without starting another step.
    for (int c : {id::kCKey, id::kAsmKey, id::kExtKey, id::kUserFunc})
      connect(get<QCheckBox>(c), &QCheckBox::clicked, this, [this] { step([] {}); });
  }
  void pull() override {
    model_.c_key = get<QCheckBox>(id::kCKey)->isChecked();
    model_.asm_key = get<QCheckBox>(id::kAsmKey)->isChecked();
    model_.ext_key = get<QCheckBox>(id::kExtKey)->isChecked();
    model_.user_func = get<QCheckBox>(id::kUserFunc)->isChecked();
  }
  void push() override {
    get<QCheckBox>(id::kCKey)->setChecked(model_.c_key);
    get<QCheckBox>(id::kAsmKey)->setChecked(model_.asm_key);
    get<QCheckBox>(id::kExtKey)->setChecked(model_.ext_key);
    get<QCheckBox>(id::kUserFunc)->setChecked(model_.user_func);
    get<QLineEdit>(id::kUserFile)->setText(ui::qt::text(model_.user_file));
    // These controls follow the model's answers, not the check boxes directly, so the rule for
    // when they are usable stays in the model.
    control(id::kKeywords)->setEnabled(model_.keywords_enabled());
    control(id::kUserFile)->setEnabled(model_.user_file_enabled());
    control(id::kBrowseUserFile)->setEnabled(model_.user_file_enabled());
    for (const ColourField& f : CIntEditorPage2::colours())
      if (auto* b = qobject_cast<CColorButton*>(control(f.button))) b->SetColor(model_.working(f.button));
  }
  void on_button(int button) override {
    if (button == id::kKeywords) {
      step([this] { model_.edit_keywords(); });
      return;
    }
    if (button == id::kBrowseUserFile) {
      step([this] {
        ui::FileRequest r;
        r.title = std::string(ui::text(id::kBrowseTitle));
        r.filter = std::string(ui::text(id::kBrowseFilter));
        r.default_ext = "txt";
        r.initial = model_.user_file;
        // No file comes back when the dialog gives none, and the model then keeps its current user
        // file.
        if (auto f = ui::runner().file_dialog(r)) model_.take_user_file(*f);
      });
      return;
    }
    // Any id that is not one of the two buttons above is taken for a colour button.
    step([this, button] { model_.choose_colour(button); });
  }

 private:
  CIntEditorPage2& model_;
};

constexpr ui::ControlSpec kKeywordControls[] = {
    {ControlKind::kLabel, -1, "&Kind:", 8, 8, 40, 10},
    {ControlKind::kCombo, id::kKind, nullptr, 50, 6, 150, 80},
    {ControlKind::kCustom, id::kList, nullptr, 8, 24, 192, 120},
    {ControlKind::kEdit, id::kWord, nullptr, 8, 150, 192, 13},
    {ControlKind::kButton, id::kAdd, "&Add", 208, 24, 60, 14},
    {ControlKind::kButton, id::kChange, "&Change", 208, 42, 60, 14},
    {ControlKind::kButton, id::kDelete, "&Delete", 208, 60, 60, 14},
    {ControlKind::kButton, id::kDefault, "De&fault", 208, 86, 60, 14},
    {ControlKind::kDefaultButton, ui::kOk, "OK", 208, 130, 60, 14},
    {ControlKind::kButton, ui::kCancel, "Cancel", 208, 149, 60, 14},
};
constexpr ui::DialogSpec kKeywordTemplate = {id::kKeywordDialog, 0, "Keywords", "Sans Serif", 9, 276, 170, kKeywordControls};

// Edits one keyword list at a time, chosen by the kind box. User input goes to the model first and
// the widgets are then refreshed from it, so the model alone decides the selection, the word and
// which buttons are enabled.
class KeywordDialog : public ui::qt::Dialog {
 public:
  KeywordDialog(CKeywordDlg& m, QWidget* parent) : Dialog(kKeywordTemplate, parent), m_(m) {
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("c%1").arg(id::kList));
    place(id::kList, list_);
    auto* kind = get<QComboBox>(id::kKind);
    // The order is part of the contract with the model: the item's index goes to set_kind(), and
    // m_.position comes back as the current index.
    for (const char* k : {"C", "Assembler", "Extended", "User function"}) kind->addItem(ui::qt::text(ui::translated(k)));
    // activated, like textEdited below, fires only for the user's own input, so the
    // setCurrentIndex and setText calls in show_model() do not come back here.
    connect(kind, &QComboBox::activated, this, [this](int p) {
      m_.set_kind(p);
      show_model();
    });
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
      if (filling_) return;
      m_.select(row);
      get<QLineEdit>(id::kWord)->setText(ui::qt::text(m_.word));
      update_buttons();
    });
    connect(get<QLineEdit>(id::kWord), &QLineEdit::textEdited, this, [this](const QString& t) {
      m_.word = ui::qt::to_bytes(t);
      update_buttons();
    });
    show_model();
  }

 protected:
  bool press_other(int button) override {
    // Read before any action, because add() and change() take no argument and find the word in the
    // model.
    m_.word = ui::qt::to_bytes(get<QLineEdit>(id::kWord)->text());
    int message = 0;
    if (button == id::kAdd) message = m_.add();
    else if (button == id::kChange) message = m_.change();
    else if (button == id::kDelete) m_.remove();
    else if (button == id::kDefault) m_.restore_defaults();
    else return false;
    // This text is shown as it stands; the other messages are formatted with the word.
    if (message == id::kTooLong) {
      ui::message_box(ui::text(id::kTooLong), ui::Icon::kInformation, ui::Buttons::kOk);
    } else if (message != 0) {
      ui::message_box(ui::format_text(message, m_.word), ui::Icon::kInformation, ui::Buttons::kOk);
    }
    show_model();
    return false;
  }

 private:
  void show_model() {
    // Clearing, filling and selecting all make the list report row changes. Without the flag those
    // would reach m_.select() with rows of a half-built list and overwrite the model's selection
    // before it is shown.
    filling_ = true;
    get<QComboBox>(id::kKind)->setCurrentIndex(m_.position);
    list_->clear();
    for (const std::string& w : m_.current()) list_->addItem(ui::qt::text(w));
    list_->setCurrentRow(m_.selected);
    filling_ = false;
    // Set here because the row handler, which normally fills the field, was held off while the
    // list was rebuilt.
    get<QLineEdit>(id::kWord)->setText(ui::qt::text(m_.word));
    update_buttons();
  }
  void update_buttons() {
    const CKeywordDlg::Enabled e = m_.enabled();
    control(id::kAdd)->setEnabled(e.add);
    control(id::kChange)->setEnabled(e.change);
    control(id::kDelete)->setEnabled(e.remove);
  }

  CKeywordDlg& m_;
  QListWidget* list_ = nullptr;
  bool filling_ = false;
};

}  // namespace

// The dialog works on model directly and nothing here takes edits back on Cancel; the result only
// tells the caller whether OK closed it.
bool run_keyword_dialog(CKeywordDlg& model, QWidget* parent) {
  KeywordDialog d(model, parent);
  return d.run() == ui::kOk;
}

int run_editor_sheet(CIntEditorSheet& sheet, QWidget* parent) {
  ui::qt::PropertySheetView view(
      sheet,
      [&sheet](int index, QWidget* holder) -> ui::qt::PageView* {
        // Index 0 is the first page and any other index the second, so a further page needs its
        // own case here. The holder becomes the Qt parent and owns the view.
        if (index == 0) return new Page1View(sheet.page1, holder);
        return new Page2View(sheet.page2, holder);
      },
      parent);
  return view.run();
}

const ui::DialogSpec& keyword_template() { return kKeywordTemplate; }

}  // namespace srcgui::qt
