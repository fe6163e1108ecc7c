// The numbers of the compile-option dialog and its sub-dialogs: their
// templates, controls, texts and help topics.
#pragma once

#include <array>

namespace cverify::compopt::ids {

inline constexpr int kCompileOptions = 32808;  // the command

inline constexpr int kLanguageDlg = 806, kMainDlg = 807, kLevelDlg318 = 808, kLevelDlg513 = 809,
                     kLevelDlg742 = 810, kOutputDlg318 = 811, kOutputDlg513 = 812, kOutputDlg742 = 813,
                     kIncludePage = 814, kMacroPage = 815, kSummaryDlg = 816;
// The sheet answers to a number of its own, its pages keep theirs.
inline constexpr int kPreproSheet = 8140;

// The main dialog.
inline constexpr int kTarget = 377, kChip = 434, kCpuType = 191, kLanguage = 378, kExecMode = 333,
                     kOptimizeLevel = 294, kWarningLevel = 395, kMemoryModel = 262, kFunctionInterface = 445,
                     kDebugInfo = 317, kStackInfo = 318, kConstRam = 330, kDefaultOptionFile = 190, kOtherOpt = 316,
                     kLanguageButton = 202, kLevelButton = 203, kOutputButton = 204, kPreproButton = 205,
                     kCommandLineButton = 154, kHelpButton = 235;
inline constexpr int kCpuLabel = 369, kModelLabel = 372, kInterfaceLabel = 446;

// The language dialog's radio groups (the first radio of each) and boxes.
inline constexpr int kSignChar = 348, kSignBit = 347, kLangLevel = 260, kIntLib = 167, kVolatile = 168,
                     kItron = 170, kLanguageHelp = 241;

// The optimisation-detail dialogs.
inline constexpr int kFloating = 232, kCodeAddress = 325, kDataAddress = 194, kStaticData = 365, kParam = 335,
                     kParamArea = 161, kEopt = 165, kAlias = 162, kSchedule = 171, kUnRoll = 174, kInlineStd = 166,
                     kNoInline = 163, kInlineFunc = 172, kFuncNames = 350, kInlineLine = 173, kLineLimit = 351,
                     kLineSpin = 352, kInlineFrame = 364;
// Each family's detail and output dialog has a Help button of its own.
inline constexpr int kLevelHelp318 = 400, kLevelHelp513 = 239, kLevelHelp742 = 242;

// The output dialogs.
inline constexpr int kAssembleList = 169, kCComment = 175;
inline constexpr int kOutputHelp318 = 238, kOutputHelp513 = 240, kOutputHelp742 = 243;

// The preprocessor sheet's boxes.
inline constexpr int kCppComment = 406, kCommentIn = 164;

// The summary window.
inline constexpr int kCategory = 312, kOptionText = 313, kItems = 314, kValue = 315, kSummaryHelp = 244;

// Texts.
inline constexpr int kCpuTypeEmpty = 65392, kCpuTip = 65388, kPreproCaption = 65323, kCloseCommandLine = 65331;

// Help topics.
inline constexpr unsigned kMainHelp = 131879, kLanguageHelpTopic = 131878;

}  // namespace cverify::compopt::ids
