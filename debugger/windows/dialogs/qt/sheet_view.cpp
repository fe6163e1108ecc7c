/*
 * Builds a property sheet's page views and ties each DebPropertyPage to its controls through a
 * DebControlBinding, which the page view's pull and push then go through.
 */
#include "debugger/windows/dialogs/qt/sheet_view.h"

DebPageView::DebPageView(DebPropertyPage& page, QWidget* parent) : ui::qt::PageView(page, parent), model_(page) {
  binding_ = new DebControlBinding(form(), *this, page, [this](const std::function<void()>& f) { step(f); });
}

DebSheetView::DebSheetView(ui::PropertySheet& sheet, QWidget* parent)
    : ui::qt::PropertySheetView(
          sheet,
          [&sheet](int index, QWidget* holder) -> ui::qt::PageView* {
            // A page of another type gets a null view.
            auto* page = dynamic_cast<DebPropertyPage*>(&sheet.GetPage(index));
            return page ? new DebPageView(*page, holder) : nullptr;
          },
          parent) {}
