// The CPU-information sheet's pages on the desktop. Every page but one is
// shown by the chip sheet's view of its template; the page of the
// external interrupt vectors adds its two-column vector list, whose
// double click and Change button open the ICR dialog. Its view is
// registered with the chip sheet's views when the module loads.
#pragma once

namespace chip_info::qt {

// Registers the vector page's view (again: no harm).
void RegisterInfoPageViews();

}  // namespace chip_info::qt
