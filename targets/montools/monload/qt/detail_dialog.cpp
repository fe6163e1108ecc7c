#include "targets/montools/monload/qt/detail_dialog.h"
#include "common/ui/qt/text.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "common/ui/model/prompts.h"

namespace monload {
namespace {

inline constexpr int kTemplate = 1006;

QString q(const std::string& s) { return ui::qt::text(std::string_view(s)); }

}  // namespace

DetailDialog::DetailDialog(DetailModel& model, QWidget* parent) : QDialog(parent), model_(model) {
  setObjectName(QString::number(kTemplate));
  setWindowTitle(QStringLiteral("Detailed setup"));
  auto* file_group = new QGroupBox(QStringLiteral("File Infomation"), this);
  file_group->setObjectName(QStringLiteral("2032"));
  file_group_ = file_group;
  file_ = new QPushButton(QStringLiteral("Get &file information"), file_group);
  file_->setObjectName(QStringLiteral("2031"));
  type_ = new QLabel(QStringLiteral("Type"), file_group);
  type_->setObjectName(QStringLiteral("2028"));
  id_ = new QLabel(QStringLiteral("FileID"), file_group);
  id_->setObjectName(QStringLiteral("2029"));
  version_ = new QLabel(QStringLiteral("Version"), file_group);
  version_->setObjectName(QStringLiteral("2030"));
  auto* file_row = new QHBoxLayout(file_group);
  file_row->addWidget(file_);
  file_row->addWidget(type_, 1);
  file_row->addWidget(id_, 1);
  file_row->addWidget(version_, 1);

  auto* entry_group = new QGroupBox(QStringLiteral("Entry of monitor infomation for ICE"), this);
  entry_group->setObjectName(QStringLiteral("2021"));
  entry_ = new QPushButton(QStringLiteral("&Get Entry Information"), entry_group);
  entry_->setObjectName(QStringLiteral("2027"));
  list_ = new QTreeWidget(entry_group);
  list_->setObjectName(QStringLiteral("2034"));
  list_->setRootIsDecorated(false);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setContextMenuPolicy(Qt::CustomContextMenu);
  list_->setMinimumSize(300, 160);
  auto* entry_box = new QVBoxLayout(entry_group);
  entry_box->addWidget(entry_, 0, Qt::AlignLeft);
  entry_box->addWidget(list_, 1);

  auto* close = new QPushButton(QStringLiteral("Close"), this);
  close->setObjectName(QStringLiteral("1"));
  close->setDefault(true);
  auto* v = new QVBoxLayout(this);
  v->addWidget(file_group);
  v->addWidget(entry_group, 1);
  v->addWidget(close, 0, Qt::AlignRight);

  menu_ = new QMenu(this);
  menu_->setObjectName(QStringLiteral("131"));
  for (auto [id, text] : {std::pair{kMenuEraseArea, "Erase flash area"},
                          {kMenuEraseAll, "All erase flash area"},
                          {kMenuChangeMonitor, "Change monitor"},
                          {kMenuConfigure, "Configuration"}}) {
    QAction* a = menu_->addAction(QString::fromLatin1(text));
    a->setData(id);
    connect(a, &QAction::triggered, this, [this, id = id] { run_menu(id); });
  }

  connect(close, &QPushButton::clicked, this, [this] { press(ui::kOk); });
  connect(file_, &QPushButton::clicked, this, [this] {
    model_.get_file_info();
    refresh();
  });
  connect(entry_, &QPushButton::clicked, this, [this] {
    model_.get_entry_info();
    refresh();
  });
  connect(list_, &QTreeWidget::itemSelectionChanged, this, [this] {
    if (showing_) return;
    QTreeWidgetItem* item = list_->currentItem();
    model_.select(item && item->isSelected() ? list_->indexOfTopLevelItem(item) : -1);
  });
  connect(list_, &QTreeWidget::itemDoubleClicked, this, [this] {
    model_.double_click();
    refresh();
  });
  connect(list_, &QWidget::customContextMenuRequested, this, [this](const QPoint&) {
    QPoint at = list_->viewport()->mapToGlobal(QPoint(27, 9));
    if (QTreeWidgetItem* item = list_->currentItem()) at += list_->visualItemRect(item).topLeft();
    context_menu()->popup(at);
  });

  model_.start();
  refresh();
}

QLabel* DetailDialog::label(int id) const {
  switch (id) {
    case 2028: return type_;
    case 2029: return id_;
    case 2030: return version_;
    default: return nullptr;
  }
}

void DetailDialog::refresh() {
  showing_ = true;
  file_group_->setEnabled(model_.file_group_enabled());
  type_->setText(q(model_.type_label().text));
  type_->setEnabled(model_.type_label().enabled);
  if (!model_.id_label().text.empty()) id_->setText(q(model_.id_label().text));
  id_->setEnabled(model_.id_label().enabled);
  if (!model_.version_label().text.empty()) version_->setText(q(model_.version_label().text));
  version_->setEnabled(model_.version_label().enabled);
  const auto& columns = model_.columns();
  if (!columns.empty()) {
    QStringList titles;
    for (const DetailColumn& c : columns) titles << q(c.title);
    list_->setColumnCount(static_cast<int>(columns.size()));
    list_->setHeaderLabels(titles);
    for (size_t i = 0; i < columns.size(); ++i) list_->setColumnWidth(static_cast<int>(i), columns[i].width);
    list_->clear();
    for (const DetailRow& r : model_.rows()) {
      auto* item = new QTreeWidgetItem(list_);
      for (size_t i = 0; i < r.size() && i < columns.size(); ++i) item->setText(static_cast<int>(i), q(r[i]));
    }
    if (model_.selected() >= 0 && model_.selected() < list_->topLevelItemCount())
      list_->setCurrentItem(list_->topLevelItem(model_.selected()));
  }
  showing_ = false;
}

QMenu* DetailDialog::context_menu() {
  DetailMenu m = model_.menu();
  for (QAction* a : menu_->actions()) {
    switch (a->data().toInt()) {
      case kMenuEraseArea: a->setEnabled(m.erase); break;
      case kMenuEraseAll: a->setEnabled(m.erase_all); break;
      case kMenuChangeMonitor: a->setEnabled(m.change_monitor); break;
      case kMenuConfigure: a->setEnabled(m.configure); break;
      default: break;
    }
  }
  return menu_;
}

void DetailDialog::run_menu(int id) {
  switch (id) {
    case kMenuEraseArea: model_.erase_selected(); break;
    case kMenuEraseAll: model_.erase_all(); break;
    case kMenuChangeMonitor: model_.change_monitor(); break;
    case kMenuConfigure: model_.configure(); break;
    default: return;
  }
  refresh();
}

bool DetailDialog::press(int button) {
  if (button != ui::kOk && button != ui::kCancel) return false;
  if (button == ui::kOk) accept();
  else reject();
  return true;
}

bool DetailDialog::run() {
  ui::ModalRequest r;
  r.template_id = kTemplate;
  r.widget = this;
  r.show = [this] { return exec() == QDialog::Accepted ? ui::kOk : ui::kCancel; };
  r.press = [this](int b) { return press(b); };
  return ui::runner().modal(r) == ui::kOk;
}

}  // namespace monload
