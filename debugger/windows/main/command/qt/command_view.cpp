#include "debugger/windows/main/command/qt/command_view.h"

#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

#include "common/ui/model/help.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/text.h"
#include "debugger/windows/bases/kinds/qt/common_frame.h"
#include "debugger/windows/bases/kinds/qt/frame_host.h"

namespace {

inline constexpr int kMargin = 5;

}  // namespace

CCmdView::CCmdView(CCmdDoc& doc, QWidget* parent) : QWidget(parent), doc_(&doc) {
  output_ = new QPlainTextEdit(this);
  output_->setObjectName("output");
  output_->setReadOnly(true);
  output_->setLineWrapMode(QPlainTextEdit::NoWrap);
  output_->setUndoRedoEnabled(false);
  input_ = new QComboBox(this);
  input_->setObjectName("input");
  input_->setEditable(true);
  input_->setInsertPolicy(QComboBox::NoInsert);
  // The history is a list to choose from, not a completion of what is typed.
  input_->setCompleter(nullptr);
  input_->lineEdit()->setMaxLength(static_cast<int>(kCommandLineMax) * 2);
  enter_ = new QPushButton(ui::qt::text(ui::translated("&Enter")), this);
  enter_->setObjectName("enter");
  enter_->setDefault(true);
  // Right clicks in the controls open the frame's menu.
  for (QWidget* w : {static_cast<QWidget*>(output_), static_cast<QWidget*>(input_),
                     static_cast<QWidget*>(input_->lineEdit())})
    w->setContextMenuPolicy(Qt::NoContextMenu);
  auto* row = new QHBoxLayout;
  row->setSpacing(kMargin);
  row->addWidget(input_, 1);
  row->addWidget(enter_);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  column->setSpacing(kMargin);
  column->addWidget(output_, 1);
  column->addLayout(row);
  connect(enter_, &QPushButton::clicked, this, &CCmdView::OnEnter);
  // Return (and the keypad's Enter) in the input line presses the Enter
  // button. The combo box has the focus and hands its keys to its line
  // directly, so the key is taken at the combo box, and at the line for
  // keys sent to it; the combo box would hand an ignored Return back to
  // its line, which would announce it twice.
  input_->installEventFilter(this);
  input_->lineEdit()->installEventFilter(this);
  apply_font();
  output_->setPlainText(ui::qt::text(doc.output_text()));
  doc.set_view(this);
  OnHistory();
  input_->setEditText(QString());
  setFocusProxy(input_);
}

CCmdView::~CCmdView() { Detach(); }

void CCmdView::Detach() {
  if (doc_) doc_->set_view(nullptr);
  doc_ = nullptr;
}

void CCmdView::apply_font() {
  QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  f.setPointSize(kCommandFontPoints);
  if (doc_ && !doc_->font_face().empty()) {
    f.setFamily(ui::qt::text(doc_->font_face()));
    if (doc_->font_tenths() > 0) f.setPointSizeF(doc_->font_tenths() / 10.0);
  }
  output_->setFont(f);
  input_->setFont(f);
}

void CCmdView::OnDocUpdate(CCmnDoc&) {
  apply_font();
  update();
}

void CCmdView::OnOutput(const OutputTrim& dropped, const std::string& added) {
  QTextCursor c(output_->document());
  if (dropped.lines > 0) {
    c.movePosition(QTextCursor::Start);
    c.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, static_cast<int>(dropped.lines));
    c.removeSelectedText();
  }
  c.movePosition(QTextCursor::End);
  c.insertText(ui::qt::text(added));
  // One scroll to the end for all the text a turn of the event loop adds.
  if (!scroll_pending_) {
    scroll_pending_ = true;
    QTimer::singleShot(0, this, [this] {
      scroll_pending_ = false;
      output_->verticalScrollBar()->setValue(output_->verticalScrollBar()->maximum());
    });
  }
}

void CCmdView::OnHistory() {
  if (!doc_) return;
  const QString typed = input_->currentText();
  input_->clear();
  for (const std::string& h : doc_->history()) input_->addItem(ui::qt::text(h));
  input_->setEditText(typed);
}

std::string CCmdView::SelectedText() {
  const QString out = output_->textCursor().selectedText();
  if (!out.isEmpty()) {
    QString text = out;
    text.replace(QChar::ParagraphSeparator, '\n');
    return ui::qt::to_bytes(text);
  }
  return ui::qt::to_bytes(input_->lineEdit()->selectedText());
}

int32_t CCmdView::VisibleLines() {
  const int line = output_->fontMetrics().height();
  return line > 0 ? output_->viewport()->height() / line : 0;
}

void CCmdView::PasteInput(const std::string& text) { input_->lineEdit()->insert(ui::qt::text(text)); }

QSize CCmdView::FormSize() const {
  // Dialog units: a quarter of the average character width across, an
  // eighth of the character height down.
  const QFontMetrics fm(output_->font());
  return QSize(kCommandFormWidthDu * fm.averageCharWidth() / 4, kCommandFormHeightDu * fm.height() / 8);
}

void CCmdView::OnEnter() {
  if (!doc_ || doc_->busy()) return;
  const std::string typed = ui::qt::to_bytes(input_->currentText());
  enter_->setEnabled(false);
  CCmdDoc* doc = doc_;
  doc->Execute(typed);
  // The line may have closed the window.
  if (!doc_) return;
  enter_->setEnabled(true);
  if (input_->count() > 0 && !doc_->history().empty() && doc_->history().front() == typed.substr(0, kCommandLineMax)) {
    input_->setCurrentIndex(0);
    input_->lineEdit()->selectAll();
  }
  input_->setFocus();
}

bool CCmdView::eventFilter(QObject* watched, QEvent* e) {
  if ((watched == input_ || watched == input_->lineEdit()) && e->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      enter_->click();
      return true;
    }
  }
  return QWidget::eventFilter(watched, e);
}

void CCmdView::keyPressEvent(QKeyEvent* e) {
  if (e->key() != Qt::Key_F1 || e->modifiers() != Qt::NoModifier || !doc_) {
    QWidget::keyPressEvent(e);
    return;
  }
  // The typed command word's context (-1 for an unknown word, its message
  // printed, and nothing shown); an empty line asks for the contents.
  const int32_t context = doc_->HelpContext(ui::qt::to_bytes(input_->currentText()));
  if (context != -1) {
    ui::HelpRequest r;
    r.kind = context == 0 ? ui::HelpRequest::Kind::kContents : ui::HelpRequest::Kind::kContext;
    r.context = static_cast<unsigned>(context);
    r.file = doc_->HelpFile();
    ui::request_help(r);
  }
  e->accept();
}

void DebRegisterCommandView() {
  DebRegisterViewMaker(kCommandWindowKind, [](CCmnDoc& doc, CCmnFrame& frame) -> QWidget* {
    auto* cmd = dynamic_cast<CCmdDoc*>(&doc);
    if (!cmd) return nullptr;
    auto* view = new CCmdView(*cmd, &frame);
    frame.set_on_detach([view] { view->Detach(); });
    // The frame may not shrink below the form it was made for.
    view->setMinimumSize(view->FormSize());
    return view;
  });
}
