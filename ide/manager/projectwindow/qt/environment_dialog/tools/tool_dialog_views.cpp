// The error-jump and user-tool dialogs on the desktop: template forms
// over their models, registered with the runner by their class names.
#include <algorithm>
#include <functional>
#include <utility>

#include <QCheckBox>
#include <QEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QRegularExpression>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "common/ui/qt/dialog.h"
#include "common/ui/qt/text.h"
#include "common/ui/model/template_registry.h"
#include "ide/manager/util/list_state.h"
#include "ide/manager/projectwindow/environment_dialog/tools/errjmp_dialog.h"
#include "ide/manager/projectwindow/environment_dialog/tools/tool_dialog_texts.h"
#include "ide/manager/projectwindow/environment_dialog/tools/tool_dialog.h"
#include "ide/manager/util/qt/desktop_guard.h"

namespace manager::qt {

namespace {

using ui::ControlKind;
using ui::ControlSpec;

namespace ej = man_errjmp_ids;
namespace tl = man_tool_ids;

// tabulate() reads this as rows split at line ends and cells split at runs of tabs. The \\t in the
// last row is a backslash and a letter, not a tab, so that row stays one cell across both columns.
constexpr char kErrJumpLegend[] =
    " %f = File Name\t\t%l = Line Number\n %h = Help Keyword\t\t%* = Any String\n"
    " %[Char] = Some Characters ( Char = \\t or \\] )";
constexpr char kToolLegend[] =
    "%f = Filename\t\t\t%d = File Path\n%F = Filename(Main)\t\t%e = Filename(Extension)\n"
    "%a = Loadmodulefile\t\t%D = Loadmodulefile path\n%A = Loadmodulefile(Main)\t%E = Loadmodulefile(Extension)\n"
    "%x = Projectfile Path\t\t%X = Projectfile(Main)";

// A row holds kind, id, text, then left, top, width and height. The kCustom row keeps a place that
// ErrJumpView fills with its own list widget. The legend's id 5446 is written out again in that
// constructor, so the two must change together. No letter after an & is used twice in this form,
// which keeps a shortcut to one control.
inline constexpr ControlSpec kErrJumpControls[] = {
    {ControlKind::kLabel, 5447, "&Syntax:", 7, 9, 62, 9},
    {ControlKind::kEdit, ej::kSyntax, nullptr, 70, 7, 160, 13},
    {ControlKind::kLabel, 5444, "&Comment:", 7, 26, 62, 9},
    {ControlKind::kEdit, ej::kComment, nullptr, 70, 24, 160, 13},
    {ControlKind::kButton, ej::kSet, "S&et", 238, 7, 56, 14},
    {ControlKind::kLabel, 5448, "Syntax &list:", 7, 44, 100, 9},
    {ControlKind::kCustom, ej::kList, nullptr, 7, 55, 223, 96},
    {ControlKind::kButton, ej::kDelete, "&Delete", 238, 55, 56, 14},
    {ControlKind::kButton, ej::kUp, "&Up", 238, 73, 56, 14},
    {ControlKind::kButton, ej::kDown, "Do&wn", 238, 91, 56, 14},
    {ControlKind::kCheck, ej::kApply, "&Apply", 238, 112, 56, 10},
    {ControlKind::kGroupBox, 5445, "Macro description", 7, 156, 287, 48},
    {ControlKind::kLabel, 5446, kErrJumpLegend, 13, 167, 275, 33},
    {ControlKind::kDefaultButton, 1, "OK", 182, 210, 54, 14},
    {ControlKind::kButton, 2, "Cancel", 240, 210, 54, 14},
};
inline constexpr ui::DialogSpec kErrJumpTemplate{ej::kDialog, 0, "Error jump settings", "MS Shell Dlg", 9, 301, 231,
                                                 kErrJumpControls};
// Registered while the program's statics are set up, so nothing has to call for it.
const ui::TemplateRegistration kErrJumpTemplateRegistered{kErrJumpTemplate};

// Laid out like kErrJumpControls. ToolView looks up the legend by its bare id 5527 and puts its
// list in the kCustom place.
inline constexpr ControlSpec kToolControls[] = {
    {ControlKind::kLabel, 5529, "&Title:", 7, 9, 80, 9},
    {ControlKind::kEdit, tl::kTitle, nullptr, 90, 7, 150, 13},
    {ControlKind::kLabel, 5531, "Program &name:", 7, 26, 80, 9},
    {ControlKind::kEdit, tl::kProgram, nullptr, 90, 24, 150, 13},
    {ControlKind::kButton, tl::kProgramBrowse, "&Browse...", 246, 23, 56, 14},
    {ControlKind::kLabel, 5528, "&Options:", 7, 43, 80, 9},
    {ControlKind::kEdit, tl::kOption, nullptr, 90, 41, 150, 13},
    {ControlKind::kLabel, 5525, "Run director&y:", 7, 60, 80, 9},
    {ControlKind::kEdit, tl::kDirectory, nullptr, 90, 58, 150, 13},
    {ControlKind::kButton, tl::kDirectoryBrowse, "B&rowse...", 246, 57, 56, 14},
    {ControlKind::kCheck, tl::kAskOptions, "Ask for additional o&ptions at run time", 7, 77, 233, 10},
    {ControlKind::kCheck, tl::kUseOutput, "&Use the output window", 7, 90, 233, 10},
    {ControlKind::kButton, tl::kSet, "S&et", 246, 7, 56, 14},
    {ControlKind::kLabel, 5530, "Tool &list:", 7, 106, 100, 9},
    {ControlKind::kCustom, tl::kList, nullptr, 7, 117, 233, 70},
    {ControlKind::kButton, tl::kDelete, "&Delete", 246, 117, 56, 14},
    {ControlKind::kGroupBox, 5526, "Macro description", 7, 192, 295, 62},
    {ControlKind::kLabel, 5527, kToolLegend, 13, 203, 283, 47},
    {ControlKind::kDefaultButton, 1, "OK", 190, 260, 54, 14},
    {ControlKind::kButton, 2, "Cancel", 248, 260, 54, 14},
};
inline constexpr ui::DialogSpec kToolTemplate{tl::kDialog, 0, "Tool settings", "MS Shell Dlg", 9, 309, 281,
                                              kToolControls};
const ui::TemplateRegistration kToolTemplateRegistered{kToolTemplate};


// Tells the dialog which of its controls got the focus: the models move
// the default button with it.
class FocusWatch : public QObject {
 public:
  // The parent owns the watch. Both views pass themselves, so the watch, whose callback holds the
  // view's pointer, goes with the view.
  FocusWatch(QObject* parent, std::function<void(QObject*)> on_focus)
      : QObject(parent), on_focus_(std::move(on_focus)) {}
  // False lets the event go on to the control. True would swallow it, and the control would not
  // take the focus properly.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) on_focus_(watched);
    return false;
  }

 private:
  std::function<void(QObject*)> on_focus_;
};

// A legend's columns are separated by tabs, which a label does not line
// up: its rows become a table of the same texts.
void tabulate(QLabel* legend) {
  QList<QStringList> rows;
  qsizetype columns = 1;
  for (const QString& row : legend->text().split(QLatin1Char('\n'))) {
    // A run of tabs counts as one separator: "%f = Filename\t\t\t%d = File Path" gives two cells,
    // not four.
    rows.push_back(row.split(QRegularExpression(QStringLiteral("\t+"))));
    columns = std::max(columns, rows.back().size());
  }
  QString html = QStringLiteral("<table cellspacing=0 cellpadding=0>");
  for (const QStringList& cells : rows) {
    html += QStringLiteral("<tr>");
    for (qsizetype i = 0; i < cells.size(); ++i) {
      // A row of fewer cells spans what it lacks with its last.
      const qsizetype span = i + 1 == cells.size() ? columns - i : 1;
      // With two columns, a row of one cell has i = 0 and gets a span of 2 - 0 = 2. The cell's
      // text is put in last, so a percent sign in it is not taken for a place marker. It is
      // escaped because the label reads the result as HTML, and white-space:pre keeps its leading
      // blanks.
      html += QStringLiteral("<td colspan=%1 style='padding-right:16px; white-space:pre'>%2</td>")
                  .arg(span)
                  .arg(cells[i].toHtmlEscaped());
    }
    html += QStringLiteral("</tr>");
  }
  // The format is set outright, so Qt does not have to guess from the text that it is HTML.
  legend->setTextFormat(Qt::RichText);
  legend->setText(html + QStringLiteral("</table>"));
}

// An unchanged text is not set again, because setText() moves the cursor to the end and drops the
// undo history.
void show_text(QLineEdit* e, const std::string& text) {
  const QString t = ui::qt::text(text);
  if (e->text() != t) e->setText(t);
}

// Signals are blocked while the rows are rebuilt. Otherwise clear() and setCurrentRow() would
// report row changes, which the views pass to OnSelect() and answer with another push(). A
// negative sel means that no row is selected.
void show_list(QListWidget* list, const std::vector<std::string>& rows, int sel) {
  const QSignalBlocker block(list);
  list->clear();
  for (const std::string& r : rows) list->addItem(ui::qt::text(r));
  list->setCurrentRow(sel);
  if (sel < 0) list->clearSelection();
}

// The model holds the state and the view keeps none of its own but pushing_. Input goes to the
// model through an On... call, then push() or buttons() copies the outcome back to the controls.
// The model is held by reference and must outlive the view.
class ErrJumpView : public ui::qt::Dialog {
 public:
  ErrJumpView(CManGuiErrJump& model, QWidget* parent) : ui::qt::Dialog(kErrJumpTemplate, parent), m_(model) {
    list_ = new QListWidget(this);
    // The columns of the lines are padded with blanks: they line up in a
    // font of one width.
    list_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    place(ej::kList, list_);
    tabulate(get<QLabel>(5446));
    auto* syntax = get<QLineEdit>(ej::kSyntax);
    auto* comment = get<QLineEdit>(ej::kComment);
    syntax->setMaxLength(static_cast<int>(kManErrJumpTextLimit));
    comment->setMaxLength(static_cast<int>(kManErrJumpTextLimit));
    // textChanged also comes when the program sets the text, unlike textEdited. The pushing_ test
    // keeps push() from handing the model its own text as if it had been typed. After real typing
    // the field is already right, so a refresh of the buttons is enough.
    connect(syntax, &QLineEdit::textChanged, this, [this](const QString& t) {
      if (pushing_) return;
      m_.OnSyntaxChanged(ui::qt::to_bytes(t));
      buttons();
    });
    connect(comment, &QLineEdit::textChanged, this, [this](const QString& t) {
      if (pushing_) return;
      m_.OnCommentChanged(ui::qt::to_bytes(t));
      buttons();
    });
    // The row is -1 when the selection is taken away, and the model is told that as well.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
      m_.OnSelect(row);
      push();
    });
    // clicked comes from the user's click and not from setChecked(), so the setChecked() in
    // buttons() needs no guard.
    connect(get<QCheckBox>(ej::kApply), &QCheckBox::clicked, this, [this](bool on) {
      m_.OnApply(on);
      push();
    });
    // An edit with the focus and the list with the focus call for different default buttons: Enter
    // sets the entry in the first case and closes the dialog in the second.
    auto* watch = new FocusWatch(this, [this, syntax, comment](QObject* w) {
      if (w == syntax || w == comment) m_.OnEditFocus();
      else m_.OnListFocus();
      set_default_button(m_.default_button);
    });
    for (QWidget* w : {static_cast<QWidget*>(syntax), static_cast<QWidget*>(comment), static_cast<QWidget*>(list_)})
      w->installEventFilter(watch);
    // The fields are filled and the filter is in place before the first focus is given, so that
    // focus also chooses the default button.
    push();
    syntax->setFocus();
  }

 protected:
  bool press_other(int id) override {
    switch (id) {
      case ej::kSet: m_.OnSet(); break;
      case ej::kDelete: m_.OnDelete(); break;
      case ej::kUp: m_.OnUp(); break;
      case ej::kDown: m_.OnDown(); break;
      default: return false;
    }
    // push() comes before the focus is moved, because it enables the buttons and a disabled
    // control cannot take the focus.
    push();
    if (QWidget* w = control(m_.focus)) w->setFocus();
    // Up and Down are not watched by the filter, so the model's choice of default button is
    // applied here. When a line reaches the top, for example, Up greys and Down becomes the
    // default. It follows setFocus(), since a focus that lands on an edit or the list may change
    // that choice first.
    set_default_button(m_.default_button);
    return false;
  }
  // An empty result lets OK go through. When the model refuses, push() first shows the state
  // OnOK() left behind, and the refusal names the syntax edit.
  ui::Exchange exchange_ok() override {
    if (m_.OnOK()) return std::nullopt;
    push();
    return ui::ExchangeRefusal{{}, ej::kSyntax};
  }

 private:
  // pushing_ covers the two edits, and show_list() blocks the list's signals itself. A slot added
  // for a control written here needs one of these guards if its signal also comes from program
  // changes.
  void push() {
    pushing_ = true;
    show_text(get<QLineEdit>(ej::kSyntax), m_.syntax);
    show_text(get<QLineEdit>(ej::kComment), m_.comment);
    show_list(list_, m_.lines(), m_.sel);
    pushing_ = false;
    buttons();
  }
  void buttons() {
    control(ej::kSet)->setEnabled(m_.set_enabled);
    control(ej::kDelete)->setEnabled(m_.delete_enabled);
    control(ej::kUp)->setEnabled(m_.up_enabled);
    control(ej::kDown)->setEnabled(m_.down_enabled);
    auto* apply = get<QCheckBox>(ej::kApply);
    apply->setEnabled(m_.apply_enabled);
    apply->setChecked(m_.apply_checked);
  }
  CManGuiErrJump& m_;
  QListWidget* list_;
  bool pushing_ = false;
};

// Works like ErrJumpView, with four edits and two check boxes over a CManGuiTool, which must
// likewise outlive the view.
class ToolView : public ui::qt::Dialog {
 public:
  ToolView(CManGuiTool& model, QWidget* parent) : ui::qt::Dialog(kToolTemplate, parent), m_(model) {
    list_ = new QListWidget(this);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    place(tl::kList, list_);
    tabulate(get<QLabel>(5527));
    // The id tells OnFieldChanged() which field was typed in, so one loop connects the four edits.
    // A new field needs a row here and a line in push().
    const std::pair<int, size_t> edits[] = {{tl::kTitle, kManToolTitleLimit},
                                            {tl::kProgram, kManToolProgramLimit},
                                            {tl::kOption, kManToolOptionLimit},
                                            {tl::kDirectory, kManToolDirectoryLimit}};
    auto* watch = new FocusWatch(this, [this](QObject* w) {
      // Whatever is not the list counts as a field, the two check boxes included.
      if (w == list_) m_.OnListFocus();
      else m_.OnFieldFocus();
      set_default_button(m_.default_button);
    });
    for (const auto& [id, limit] : edits) {
      auto* e = get<QLineEdit>(id);
      e->setMaxLength(static_cast<int>(limit));
      e->installEventFilter(watch);
      // The id comes from a structured binding, which a lambda could not capture by its plain name
      // before C++20, hence id = id.
      connect(e, &QLineEdit::textChanged, this, [this, id = id](const QString& t) {
        if (pushing_) return;
        m_.OnFieldChanged(id, ui::qt::to_bytes(t));
        buttons();
      });
    }
    for (int id : {tl::kAskOptions, tl::kUseOutput}) {
      auto* box = get<QCheckBox>(id);
      box->installEventFilter(watch);
      // A click may change which button is the default, so it is applied at once. The box already
      // shows its new state and no push() is needed.
      connect(box, &QCheckBox::clicked, this, [this, id](bool on) {
        m_.OnBoxClicked(id, on);
        set_default_button(m_.default_button);
      });
    }
    list_->installEventFilter(watch);
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
      m_.OnSelect(row);
      push();
    });
    push();
    get<QLineEdit>(tl::kTitle)->setFocus();
  }

 protected:
  bool press_other(int id) override {
    switch (id) {
      case tl::kSet: m_.OnSet(); break;
      case tl::kDelete: m_.OnDelete(); break;
      // The model runs the choosers itself. Choosing a program may fill the title and the
      // directory too, which is why the whole form is pushed afterwards and not just one field.
      case tl::kProgramBrowse: m_.OnProgramBrowse(); break;
      case tl::kDirectoryBrowse: m_.OnDirectoryBrowse(); break;
      default: return false;
    }
    push();
    if (QWidget* w = control(m_.focus)) w->setFocus();
    return false;
  }
  // As in ErrJumpView, but a refusal names the title edit.
  ui::Exchange exchange_ok() override {
    if (m_.OnOK()) return std::nullopt;
    push();
    return ui::ExchangeRefusal{{}, tl::kTitle};
  }

 private:
  void push() {
    pushing_ = true;
    show_text(get<QLineEdit>(tl::kTitle), m_.title);
    show_text(get<QLineEdit>(tl::kProgram), m_.program);
    show_text(get<QLineEdit>(tl::kOption), m_.option);
    show_text(get<QLineEdit>(tl::kDirectory), m_.directory);
    // The boxes are connected to clicked, which setChecked() does not send, so the model does not
    // hear of these two lines.
    get<QCheckBox>(tl::kAskOptions)->setChecked(m_.ask_options);
    get<QCheckBox>(tl::kUseOutput)->setChecked(m_.use_output);
    show_list(list_, m_.titles(), m_.sel);
    pushing_ = false;
    buttons();
  }
  void buttons() {
    control(tl::kSet)->setEnabled(m_.set_enabled);
    control(tl::kDelete)->setEnabled(m_.delete_enabled);
  }
  CManGuiTool& m_;
  QListWidget* list_;
  bool pushing_ = false;
};

// The constant exists to have its initialiser run at program start. Each register_view() ties a
// model's class name and a template id to the view built for it, so the quoted name must stay the
// one the runner looks up.
const bool kRegistered = [] {
  ManRegisterToolDialogTexts();
  register_view<CManGuiErrJump, ManDialogRequest, ErrJumpView>("CManGuiErrJump", ej::kDialog);
  register_view<CManGuiTool, ManDialogRequest, ToolView>("CManGuiTool", tl::kDialog);
  return true;
}();

}  // namespace

}  // namespace manager::qt
