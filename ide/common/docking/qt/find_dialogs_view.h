// The views of the replace dialog, the bookmark list and the undo list:
// each shows its model and hands it the user's clicks and keys.
#pragma once

#include <QPointer>
#include <QWidget>

#include "common/ui/qt/dialog.h"
#include "ide/common/docking/bookmark_list.h"
#include "ide/common/docking/drop_down_list.h"
#include "ide/common/docking/replace_dlg.h"

class QLabel;
class QListWidget;

namespace cmn::qt {

// The template's texts in the module's language.
void relabel(ui::qt::Dialog& dialog);

class ReplaceDialog : public ui::qt::Dialog {
  Q_OBJECT
 public:
  explicit ReplaceDialog(QWidget* parent);
  CReplaceDlg& model() { return model_; }

 protected:
  bool press_other(int id) override;

 private:
  void read();
  void update_buttons();
  CReplaceDlg model_;
};

// Modeless; Close hides it.
class BookmarkListDialog : public ui::qt::Dialog {
  Q_OBJECT
 public:
  BookmarkListDialog(CBookmarkListDlg& model, QWidget* parent);
  ~BookmarkListDialog() override;
  void show_raised();
  bool press(int button) override;
  QListWidget* list() const { return list_; }

 protected:
  bool press_other(int id) override;
  void hideEvent(QHideEvent* event) override;
  void reject() override { hide(); }

 private:
  void fill();
  void update_buttons();
  CBookmarkListDlg& model_;
  QListWidget* list_ = nullptr;
};

// The undo or redo list: a popup at a screen point; run() returns the
// steps chosen (0: none).
class DropDownPopup : public QWidget {
  Q_OBJECT
 public:
  explicit DropDownPopup(QWidget* parent);
  int run(QPoint at);
  // Shows it without waiting (tests and the smoke drive it then).
  void open_at(QPoint at);
  CDropDownList& model() { return model_; }
  QListWidget* list() const { return list_; }
  QLabel* count() const { return count_; }

 signals:
  void finished();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void selection_changed();
  CDropDownList model_;
  QListWidget* list_;
  QLabel* count_;
  bool syncing_ = false;
};

// The undo (or redo) button's drop-down on the active editor document.
void run_undo_list(QWidget* button, bool redo);

}  // namespace cmn::qt
