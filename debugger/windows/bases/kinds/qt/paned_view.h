// The client of a frame with one pane, or two after a split, each a view
// of its own on the same document: the code-like windows' (disassembly,
// trace). Widget is the pane's grid, made from the pane, the document's
// place and a parent; the document gives its first pane and adds others.
#pragma once

#include <QString>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <memory>
#include <utility>

#include "debugger/windows/bases/kinds/qt/common_frame.h"
#include "debugger/windows/bases/kinds/qt/split_frame.h"

template <class Doc, class Widget>
class CPanedView : public QWidget {
 public:
  using Pane = decltype(std::declval<Doc&>().AddPane());

  // The panes are named NAME and NAME_2.
  CPanedView(Doc& doc, CCmnFrame& frame, QString name, std::function<Pane(Doc&)> first_pane)
      : QWidget(&frame), doc_(&doc), name_(std::move(name)), first_pane_(std::move(first_pane)) {
    // The splitter makes its first pane while it is being made itself.
    split_ = new CSplitFrame([this, &frame]() -> QWidget* { return make_pane(frame); }, this);
    if (first_) split_->AttachGrid(*first_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(split_);
    if (QWidget* first = split_->widget(0)) setFocusProxy(first);
    frame.set_on_detach([this] { doc_ = nullptr; });
  }
  ~CPanedView() override {
    // The panes let go of the document before it goes.
    doc_ = nullptr;
    delete split_;
  }

 private:
  QWidget* make_pane(CCmnFrame& frame) {
    if (!doc_) return nullptr;
    const bool first = split_ == nullptr;
    Pane pane = first ? first_pane_(*doc_) : doc_->AddPane();
    if (!pane) return nullptr;
    auto* widget = new Widget(std::move(pane), &doc_, nullptr);
    widget->setObjectName(first ? name_ : name_ + QStringLiteral("_2"));
    widget->on_context_menu = [widget, &frame](const QPoint& at) {
      frame.ShowContextMenu(widget->viewport()->mapToGlobal(at));
    };
    if (first)
      first_ = widget;
    else
      split_->AttachGrid(*widget);
    return widget;
  }

  Doc* doc_;
  QString name_;
  std::function<Pane(Doc&)> first_pane_;
  CSplitFrame* split_ = nullptr;
  Widget* first_ = nullptr;
};
