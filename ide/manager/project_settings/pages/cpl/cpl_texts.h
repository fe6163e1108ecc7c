// The keys of the compiler page's list entries that have no string number
// of their own.
#pragma once

#include <string>

inline constexpr int kCplTxtLevel = 1, kCplTxtNone = 2, kCplTxtSpeed = 3, kCplTxtSize = 4, kCplTxt20Bit = 5,
                     kCplTxt32Bit = 6, kCplTxtAnsiExt = 7, kCplTxtAnsi = 8, kCplTxtEcpp = 9, kCplTxtSmall = 10,
                     kCplTxtMedium = 11, kCplTxtCompact = 12, kCplTxtLarge = 13, kCplTxt1Byte = 14, kCplTxt4Byte = 15,
                     kCplTxt8Byte = 16, kCplTxtStatic = 17, kCplTxtDynamic = 18, kCplTxtNeNone = 19,
                     kCplTxtNeBranch = 20, kCplTxtNeLoop = 21;
