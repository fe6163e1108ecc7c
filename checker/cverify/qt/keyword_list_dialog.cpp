/*
 * Shows the keyword list model in a Qt dialog. Picks, typing and button presses go to the model
 * first, and show_model then copies its state back into the widgets, so the view makes no decision
 * of its own. OK closes the dialog only when the model's OnOK succeeds.
 */
#include "checker/cverify/qt/keyword_list_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "common/ui/qt/dialog.h"
#include "common/ui/qt/text.h"

namespace cverify {

namespace {

namespace id = keyword_ids;

class KeywordListView : public ui::qt::Dialog {
 public:
  KeywordListView(CKeywordListDlg& m, QWidget* parent) : Dialog(CKeywordListDlg::spec(), parent), m_(m) {
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("c%1").arg(id::kList));
    place(id::kList, list_);
    edit_ = get<QLineEdit>(id::kWord);
    edit_->setMaxLength(static_cast<int>(kKeywordBytes));
    get<QLabel>(id::kTitle)->setText(ui::qt::text(m_.m_strTitle));
    // Ten pixels in from the window that opened it, as the user's eye is
    // there already.
    if (parent != nullptr) move(parent->window()->geometry().topLeft() + QPoint(10, 10));
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
      // Refilling the list moves the current row, and clearing it gives row -1. Neither is a pick
      // by the user, so neither may reach the model.
      if (filling_ || row < 0) return;
      m_.OnSelchangeList(row);
      show_model(false);
    });
    connect(edit_, &QLineEdit::textEdited, this,
            [this](const QString& t) {
              m_.OnEditChange(ui::qt::to_bytes(t));
              show_model(false);
            });
    show_model(true);
  }

 protected:
  ui::Exchange exchange_ok() override {
    // The file error has been shown; the dialog stays with the list.
    if (!m_.OnOK()) return ui::ExchangeRefusal{};
    return std::nullopt;
  }
  bool press_other(int button) override {
    // The model gets the edit's present text before it acts on it.
    m_.OnEditChange(ui::qt::to_bytes(edit_->text()));
    if (button == id::kAdd) m_.OnAdd();
    else if (button == id::kChange) m_.OnChange();
    else if (button == id::kDelete) m_.OnDelete();
    else return false;
    show_model(true);
    return false;
  }

 private:
  // The list is rebuilt when asked for or when the counts differ. The edit is written only when
  // its text differs from the model's word, as setText would move the cursor while the user types.
  void show_model(bool words) {
    filling_ = true;
    if (words || list_->count() != static_cast<int>(m_.words().size())) {
      list_->clear();
      for (const std::string& w : m_.words()) list_->addItem(ui::qt::text(w));
    }
    list_->setCurrentRow(m_.selected());
    filling_ = false;
    // The edit keeps what is being typed; a pick or a press sets it.
    if (ui::qt::to_bytes(edit_->text()) != m_.word()) edit_->setText(ui::qt::text(m_.word()));
    control(id::kAdd)->setEnabled(m_.add_enabled());
    control(id::kChange)->setEnabled(m_.change_enabled());
    control(id::kDelete)->setEnabled(m_.delete_enabled());
  }

  CKeywordListDlg& m_;
  QListWidget* list_ = nullptr;
  QLineEdit* edit_ = nullptr;
  bool filling_ = false;
};

}  // namespace

bool run_keyword_list(CKeywordListDlg& model, QWidget* parent) {
  // This must come first, as the view's constructor already reads the model.
  model.OnInitDialog();
  KeywordListView view(model, parent);
  return view.run() == ui::kOk;
}

}  // namespace cverify
