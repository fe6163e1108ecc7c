// The keyword list dialog's window, modal: the words as a sorted list
// whose labels are edited in place, Delete removing the selected ones.
#pragma once

#include <string>

#include "common/ui/qt/dialog.h"
#include "ide/common/editor/keyword_list_dialog.h"

class QListWidget;

namespace cmn::qt {

class KeywordListView : public ui::qt::Dialog {
  Q_OBJECT
 public:
  KeywordListView(KeywordListDialog& model, QWidget* parent);
  QListWidget* list() const { return list_; }
  bool press(int button) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void fill();
  KeywordListDialog& model_;
  QListWidget* list_;
  bool filling_ = false;
};

// The option sheet's Details: the dialog over the file of that kind; the
// button that closed it.
int run_keyword_list_dialog(const std::string& path, int kind, bool extended);

}  // namespace cmn::qt
