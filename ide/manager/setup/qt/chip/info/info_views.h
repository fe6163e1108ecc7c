// The CPU-information sheet's pages on the desktop. Every page but one is
// shown by the chip sheet's view of its template; the page of the
// external interrupt vectors adds its two-column vector list, whose
// double click and Change button open the ICR dialog.
#pragma once

class CSetupChipPage;
class QWidget;

namespace ui::qt {
class PageView;
}

namespace chip_info::qt {

// The view of the vector page; null for any other page (the template
// view shows it).
ui::qt::PageView* MakeInfoPageView(CSetupChipPage& page, QWidget* parent);

}  // namespace chip_info::qt
