// The pictures of the project pane: its trees' items and its two tabs.
#pragma once

#include <QIcon>

namespace cverify::project::qt {

QIcon source_picture(int image);
QIcon summary_picture(int image);
// Tab 0 the source page, 1 the summary page.
QIcon tab_picture(int tab);

}  // namespace cverify::project::qt
