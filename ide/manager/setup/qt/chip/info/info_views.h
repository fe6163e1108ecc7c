// The CPU-information sheet's pages on the desktop: one view for the
// eight page models, which copies their edits, choices, radio buttons and
// the vector list to the widgets and back and hands the user's clicks and
// choices to the page.
#pragma once

class CSetupChipPage;
class QWidget;

namespace ui::qt {
class PageView;
}

namespace chip_info::qt {

// The view of one of the eight pages; null for a page of another kind.
ui::qt::PageView* MakeInfoPageView(CSetupChipPage& page, QWidget* parent);

}  // namespace chip_info::qt
