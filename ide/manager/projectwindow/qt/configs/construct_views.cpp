// The configuration dialogs on the desktop: template forms over their
// models, registered with the runner by their class names.
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTreeWidget>

#include "common/ui/qt/dialog.h"
#include "common/ui/qt/text.h"
#include "common/ui/model/template_registry.h"
#include "ide/manager/projectwindow/configs/construct_dialogs.h"
#include "ide/manager/projectwindow/dialogs/dialog_texts.h"
#include "ide/manager/util/qt/desktop_guard.h"

namespace manager::qt {

namespace {

using ui::ControlKind;
using ui::ControlSpec;
namespace ids = man_construct_ids;

// The numbers are x, y, width and height, with a 7-unit margin round the form: the buttons end at
// 184 + 56 = 240 in a width of 247, and the tree at 18 + 140 = 158 in a height of 165. A control
// that grows or moves needs the size in the DialogSpec below changed with it.
inline constexpr ControlSpec kEditControls[] = {
    {ControlKind::kLabel, 6147, "&Projects and configurations:", 7, 7, 170, 9},
    {ControlKind::kCustom, ids::kTree, nullptr, 7, 18, 170, 140},
    {ControlKind::kDefaultButton, 1, "OK", 184, 7, 56, 14},
    {ControlKind::kButton, 2, "Cancel", 184, 25, 56, 14},
    {ControlKind::kButton, ids::kAdd, "&Add...", 184, 60, 56, 14},
    {ControlKind::kButton, ids::kDelete, "&Delete", 184, 78, 56, 14},
    {ControlKind::kButton, ids::kActive, "A&ctivate", 184, 96, 56, 14},
};
inline constexpr ui::DialogSpec kEditTemplate{ids::kEditDialog, 0, "Add and delete project configurations",
                                              "MS Shell Dlg", 9, 247, 165, kEditControls};
const ui::TemplateRegistration kEditTemplateRegistered{kEditTemplate};

// The project name is read-only, so the configuration name and the copy source are the two inputs.
// The same margin holds here: 174 + 50 + 7 = 231, the width given below.
inline constexpr ControlSpec kNewControls[] = {
    {ControlKind::kLabel, 6122, "&Project name:", 7, 7, 150, 9},
    {ControlKind::kEdit, ids::kProjectName, nullptr, 7, 18, 160, 13, ui::kReadOnly},
    {ControlKind::kLabel, 6123, "Project con&figuration:", 7, 36, 150, 9},
    {ControlKind::kEdit, ids::kName, nullptr, 7, 47, 160, 13},
    {ControlKind::kLabel, 6119, "&Copy settings from:", 7, 65, 150, 9},
    {ControlKind::kCombo, ids::kCopyList, nullptr, 7, 76, 160, 80},
    {ControlKind::kDefaultButton, 1, "OK", 174, 7, 50, 14},
    {ControlKind::kButton, 2, "Cancel", 174, 25, 50, 14},
};
inline constexpr ui::DialogSpec kNewTemplate{ids::kNewDialog, 0, "Add a project configuration", "MS Shell Dlg", 9, 231,
                                             97, kNewControls};
const ui::TemplateRegistration kNewTemplateRegistered{kNewTemplate};

// kOptionTree is a custom slot, which the view's constructor fills with a tree. It ends at 47 +
// 110 = 157, 7 short of the height of 164.
inline constexpr ControlSpec kBuildControls[] = {
    {ControlKind::kLabel, 6152, "P&roject:", 7, 7, 100, 9},
    {ControlKind::kCombo, ids::kProjectList, nullptr, 7, 18, 110, 80},
    {ControlKind::kLabel, 6154, "&Configuration:", 124, 7, 100, 9},
    {ControlKind::kCombo, ids::kConfigList, nullptr, 124, 18, 110, 80},
    {ControlKind::kLabel, 6149, "Sub-project configurations for make/&build:", 7, 36, 227, 9},
    {ControlKind::kCustom, ids::kOptionTree, nullptr, 7, 47, 227, 110},
    {ControlKind::kDefaultButton, 1, "OK", 241, 7, 50, 14},
    {ControlKind::kButton, 2, "Cancel", 241, 25, 50, 14},
};
inline constexpr ui::DialogSpec kBuildTemplate{ids::kBuildDialog, 0, "Configurations at build time", "MS Shell Dlg", 9,
                                               298, 164, kBuildControls};
const ui::TemplateRegistration kBuildTemplateRegistered{kBuildTemplate};


// The parent owns the tree, so the views keep a plain pointer and never delete it. With a single
// column, the items' text, font and check state all sit in column 0.
QTreeWidget* make_tree(QWidget* parent) {
  auto* tree = new QTreeWidget(parent);
  tree->setHeaderHidden(true);
  tree->setColumnCount(1);
  return tree;
}

// The model holds the rows, the selection and the button states. The view reports a selection or a
// press, then reads the result back, and keeps no list of its own.
class ConstructEditView : public ui::qt::Dialog {
 public:
  ConstructEditView(CManGuiConstructEdit& model, QWidget* parent)
      : ui::qt::Dialog(kEditTemplate, parent), m_(model), tree_(make_tree(this)) {
    place(ids::kTree, tree_);
    // Each item carries its index into m_.rows under Qt::UserRole. With no current item the model
    // gets -1. A mere change of selection refreshes the buttons alone, as the rows stay as they
    // are.
    connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
      m_.OnSelect(item != nullptr ? item->data(0, Qt::UserRole).toInt() : -1);
      buttons();
    });
    push();
  }

 protected:
  // Add, Delete and Activate may change the rows, so the tree is rebuilt after each. An id that is
  // none of the three leaves before push(). False is returned in both cases.
  bool press_other(int id) override {
    // The focus leaves the pressed button before the handler runs, since buttons() may disable
    // that button afterwards.
    tree_->setFocus();
    if (id == ids::kAdd) m_.OnAdd();
    else if (id == ids::kDelete) m_.OnDelete();
    else if (id == ids::kActive) m_.OnActive();
    else return false;
    push();
    return false;
  }

 private:
  // Rebuilds the whole tree, so item pointers taken before a call are dead after it. The depth is
  // two: children(-1) gives the top rows, and children(top) the rows beneath each.
  void push() {
    // clear() and setCurrentItem() would otherwise emit currentItemChanged and send OnSelect a -1
    // or a row the user never picked, overwriting the model's selection halfway through the
    // rebuild.
    const QSignalBlocker block(tree_);
    tree_->clear();
    QTreeWidgetItem* current = nullptr;
    const auto add = [&](QTreeWidgetItem* item, int row) {
      const CManGuiConstructEdit::Row& r = m_.rows[static_cast<size_t>(row)];
      item->setText(0, ui::qt::text(r.text));
      item->setData(0, Qt::UserRole, row);
      QFont f = item->font(0);
      f.setBold(r.bold);
      item->setFont(0, f);
      // Rows are matched by index, not by text. If no row equals m_.selected, current stays null
      // and the tree is left without a current item.
      if (row == m_.selected) current = item;
    };
    for (int top : m_.children(-1)) {
      auto* item = new QTreeWidgetItem(tree_);
      add(item, top);
      for (int c : m_.children(top)) add(new QTreeWidgetItem(item), c);
      item->setExpanded(true);
    }
    if (current != nullptr) tree_->setCurrentItem(current);
    // Needed here because the blocked signal, which otherwise refreshes the buttons, does not fire
    // during a rebuild.
    buttons();
  }
  void buttons() {
    control(ids::kAdd)->setEnabled(m_.add_enabled);
    control(ids::kDelete)->setEnabled(m_.delete_enabled);
    control(ids::kActive)->setEnabled(m_.active_enabled);
  }
  CManGuiConstructEdit& m_;
  QTreeWidget* tree_;
};

// The fields are filled once, in the constructor, and read back when OK is pressed. Until then the
// model hears nothing of what is typed or chosen.
class ConstructNewView : public ui::qt::Dialog {
 public:
  ConstructNewView(CManGuiConstructNew& model, QWidget* parent) : ui::qt::Dialog(kNewTemplate, parent), m_(model) {
    get<QLineEdit>(ids::kProjectName)->setText(ui::qt::text(m_.project_name));
    get<QLineEdit>(ids::kName)->setText(ui::qt::text(m_.name));
    show_combo(get<QComboBox>(ids::kCopyList), m_.copy);
    control(ids::kName)->setFocus();
  }

 protected:
  // Copies both inputs into the model before asking it, as OnOK judges the model's values. An
  // empty optional accepts; a refusal names the control in m_.focus. In the test "bad name" is
  // refused and the dialog stays open, then "Second" passes.
  ui::Exchange exchange_ok() override {
    m_.name = ui::qt::to_bytes(get<QLineEdit>(ids::kName)->text());
    m_.copy.sel = get<QComboBox>(ids::kCopyList)->currentIndex();
    if (m_.OnOK()) return std::nullopt;
    if (m_.select_all) get<QLineEdit>(ids::kName)->selectAll();
    return ui::ExchangeRefusal{{}, m_.focus};
  }

 private:
  CManGuiConstructNew& m_;
};

// Each choice in a combo or the tree goes to the model, and push() then redraws everything,
// because a project or configuration chosen above decides what the tree below shows.
class ConstructBuildView : public ui::qt::Dialog {
 public:
  ConstructBuildView(CManGuiConstructBuild& model, QWidget* parent)
      : ui::qt::Dialog(kBuildTemplate, parent), m_(model), tree_(make_tree(this)) {
    place(ids::kOptionTree, tree_);
    // activated comes only from the user's choice, not from setCurrentIndex, so refilling the
    // combos in push() does not lead back here.
    connect(get<QComboBox>(ids::kProjectList), &QComboBox::activated, this, [this](int i) {
      m_.OnProjectChosen(i);
      push();
    });
    connect(get<QComboBox>(ids::kConfigList), &QComboBox::activated, this, [this](int i) {
      m_.OnConfigChosen(i);
      push();
    });
    // A radio item checked: the link takes it, its siblings clear.
    connect(tree_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
      // Only the third level holds radio items. The root has no parent and a sub-project's parent
      // has none either, so changes to those two levels stop here.
      QTreeWidgetItem* sub = item->parent();
      if (sub == nullptr || sub->parent() == nullptr) return;
      // The position under the root equals the index in m_.tree, as push() adds the sub-projects
      // in that order. Both positions are taken before push() deletes the items.
      const int index = tree_->topLevelItem(0)->indexOfChild(sub);
      // Clearing a checked item tells the model nothing; the push() that follows sets the check
      // again from t.checked, so a click cannot leave the group without its choice.
      if (item->checkState(0) == Qt::Checked) m_.OnRadio(index, sub->indexOfChild(item));
      push();
    });
    push();
  }

 private:
  // The tree takes one of three shapes: a single line when tree_text is set, nothing when root is
  // empty, or else the root with its sub-projects and their radio items.
  void push() {
    show_combo(get<QComboBox>(ids::kProjectList), m_.projects);
    show_combo(get<QComboBox>(ids::kConfigList), m_.configs);
    // Without the block, setCheckState below would emit itemChanged for items being built, and the
    // handler would call push() again from within push().
    const QSignalBlocker block(tree_);
    tree_->clear();
    if (!m_.tree_text.empty()) {
      new QTreeWidgetItem(tree_, QStringList{ui::qt::text(m_.tree_text)});
      return;
    }
    if (m_.root.empty()) return;
    auto* root = new QTreeWidgetItem(tree_, QStringList{ui::qt::text(m_.root)});
    for (const auto& t : m_.tree) {
      auto* sub = new QTreeWidgetItem(root, QStringList{ui::qt::text(t.name)});
      for (size_t r = 0; r < t.radios.size(); ++r) {
        auto* radio = new QTreeWidgetItem(sub, QStringList{ui::qt::text(t.radios[r])});
        radio->setFlags(radio->flags() | Qt::ItemIsUserCheckable);
        // At most one item per sub-project is checked: with t.checked at 1 and two radios, row 0
        // is clear and row 1 checked.
        radio->setCheckState(0, static_cast<int>(r) == t.checked ? Qt::Checked : Qt::Unchecked);
      }
    }
    tree_->expandAll();
  }
  CManGuiConstructBuild& m_;
  QTreeWidget* tree_;
};

// Initialising this constant runs the lambda once, when the module loads. The texts are registered
// ahead of the views that show them. The quoted names are plain strings, so renaming a class does
// not change them.
const bool kRegistered = [] {
  ManRegisterDialogTexts();
  ManRegisterConstructTexts();
  register_view<CManGuiConstructEdit, ManDialogRequest, ConstructEditView>("CManGuiConstructEdit", ids::kEditDialog);
  register_view<CManGuiConstructNew, ManDialogRequest, ConstructNewView>("CManGuiConstructNew", ids::kNewDialog);
  register_view<CManGuiConstructBuild, ManDialogRequest, ConstructBuildView>("CManGuiConstructBuild",
                                                                             ids::kBuildDialog);
  return true;
}();

}  // namespace

}  // namespace manager::qt
