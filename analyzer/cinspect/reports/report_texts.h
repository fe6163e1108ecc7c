// The texts of the report windows, registered with the program's others.
#pragma once

namespace cinspect {

inline constexpr int kTextSourceFiles = 3142;
inline constexpr int kTextOutsideSources = 3143;
inline constexpr int kTextMacroHeading = 3144;
inline constexpr int kTextTagHeading = 3145;
inline constexpr int kTextIdentifierHeading = 3146;

void register_report_texts();

}  // namespace cinspect
