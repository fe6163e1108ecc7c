/*
 * Holds the wording of the compile-option dialogs in English and Japanese and hands it to the
 * string table of the user interface under numeric ids. The dialog code knows only the ids and
 * looks the words up with ui::text, so register_dialog_texts has to run before a dialog asks for a
 * name, a label or a value word.
 */
#include "checker/cverify/model/compile_options/dialog_texts.h"

#include "common/ui/model/resources.h"

namespace cverify::compopt {

namespace {

// Each entry is an id, its English text and its Japanese text, in that order. Many ids serve
// several places, so a changed word shows in all of them: 65326 is level 0 of optimisation, of
// warnings and of one family's debug information, and 65252 stands for an empty text, an empty
// list and an inline box that is off. "Name: " and "Address: " keep their final space because the
// summary appends the value directly. The command's prompt and tip are one string split by a line
// break, and its menu text has the id 32808 + 100000 = 132808.
constexpr ui::StringEntry kTexts[] = {
    // The command: its prompt and tip, and its menu text (the prompt's id plus 100000).
    {32808, "Set the compiler's options of each target family\nCompile Options", "ﾀｰｹﾞｯﾄﾌｧﾐﾘごとのｺﾝﾊﾟｲﾗｵﾌﾟｼｮﾝを設定します\nｺﾝﾊﾟｲﾙｵﾌﾟｼｮﾝ"},
    {32808 + 100000, "Co&mpile Options...", "ｺﾝﾊﾟｲﾙｵﾌﾟｼｮﾝ(&M)..."},
    {65323, "Preprocessor Settings", "ﾌﾟﾘﾌﾟﾛｾｯｻの設定"},
    {65331, "Close &Command Line", "ｺﾏﾝﾄﾞﾗｲﾝを閉じる(&C)"},
    // Level names, shared by the optimisation and the warning levels.
    {65326, "Level 0", "ﾚﾍﾞﾙ0"},
    {65242, "Level 1", "ﾚﾍﾞﾙ1"},
    {65243, "Level 2", "ﾚﾍﾞﾙ2"},
    {65244, "Level 3", "ﾚﾍﾞﾙ3"},
    {65245, "Level 4", "ﾚﾍﾞﾙ4"},
    {65246, "Level 5", "ﾚﾍﾞﾙ5"},
    {65247, "Level 6", "ﾚﾍﾞﾙ6"},
    {65248, "Level 7", "ﾚﾍﾞﾙ7"},
    {65249, "Level 8", "ﾚﾍﾞﾙ8"},
    {65257, "Size", "ｻｲｽﾞ"},
    {65259, "Speed", "速度"},
    // Memory models.
    {65258, "SMALL", "SMALL"},
    {65250, "MEDIUM", "MEDIUM"},
    {65226, "COMPACT", "COMPACT"},
    {65241, "LARGE", "LARGE"},
    // Value words.
    {65264, "On", "ｵﾝ"},
    {65251, "Off", "ｵﾌ"},
    {65252, "None", "なし"},
    {65253, "Address: ", "ｱﾄﾞﾚｽ: "},
    {65254, "Name: ", "名前: "},
    // General.
    {65328, "Message language", "ﾒｯｾｰｼﾞ言語"},
    {65329, "Japanese", "日本語"},
    {65330, "English", "英語"},
    {65187, "Execution mode", "実行ﾓｰﾄﾞ"},
    {65227, "Compile to assembly source (-S)", "ｱｾﾝﾌﾞﾘｿｰｽまでｺﾝﾊﾟｲﾙ (-S)"},
    {65255, "Preprocess only (-P)", "ﾌﾟﾘﾌﾟﾛｾｽのみ (-P)"},
    {65185, "Optimisation level", "最適化ﾚﾍﾞﾙ"},
    {65189, "Warning level", "ﾜｰﾆﾝｸﾞﾚﾍﾞﾙ"},
    {65184, "Memory model", "ﾒﾓﾘﾓﾃﾞﾙ"},
    {65379, "Chip", "ﾁｯﾌﾟ"},
    {65181, "CPU type", "CPU ﾀｲﾌﾟ"},
    {65389, "Function interface", "関数ｲﾝﾀｰﾌｪｰｽ"},
    {65390, "Standard", "標準"},
    {65391, "Register parameters (-rp)", "ﾚｼﾞｽﾀ引数 (-rp)"},
    {65182, "Debug information", "ﾃﾞﾊﾞｯｸﾞ情報"},
    {65183, "Default option file", "ﾃﾞﾌｫﾙﾄｵﾌﾟｼｮﾝﾌｧｲﾙ"},
    {65188, "Stack information", "ｽﾀｯｸ情報"},
    {65180, "Constants in the RAM area", "RAM 領域の定数"},
    {65186, "Other options", "その他のｵﾌﾟｼｮﾝ"},
    // Preprocessor.
    {65352, "Accept C++ comments", "C++ ｺﾒﾝﾄを受け付ける"},
    {65216, "Allow nested comments", "ｺﾒﾝﾄのﾈｽﾄを許す"},
    {65217, "User include folders", "ﾕｰｻﾞｲﾝｸﾙｰﾄﾞﾌｫﾙﾀﾞ"},
    {65218, "User macros", "ﾕｰｻﾞﾏｸﾛ"},
    // Language.
    {65174, "Plain char", "char の符号"},
    {65175, "Plain bit field", "ﾋﾞｯﾄﾌｨｰﾙﾄﾞの符号"},
    {65177, "Language level", "言語ﾚﾍﾞﾙ"},
    {65176, "No intrinsic library", "組み込みﾗｲﾌﾞﾗﾘを使わない"},
    {65179, "No volatile optimisation", "volatile の最適化をしない"},
    {65178, "ITRON support", "ITRON ｻﾎﾟｰﾄ"},
    {65256, "Signed", "符号付き"},
    {65263, "Unsigned", "符号なし"},
    {65239, "ANSI", "ANSI"},
    {65240, "Compatible", "互換"},
    // Optimisation.
    {65193, "Code addressing", "ｺｰﾄﾞのｱﾄﾞﾚｯｼﾝｸﾞ"},
    {65195, "Data addressing", "ﾃﾞｰﾀのｱﾄﾞﾚｯｼﾝｸﾞ"},
    {65202, "Static data alignment", "静的ﾃﾞｰﾀの境界調整"},
    {65199, "Parameter passing", "引数の渡し方"},
    {65194, "Floating constants", "浮動小数点定数"},
    {65190, "Parameter area", "引数領域"},
    {65196, "Extended optimisation", "拡張最適化"},
    {65191, "No aliasing", "ｴｲﾘｱｽなし"},
    {65198, "Instruction scheduling", "命令ｽｹｼﾞｭｰﾘﾝｸﾞ"},
    {65203, "Loop unrolling", "ﾙｰﾌﾟ展開"},
    {65197, "Inline standard functions", "標準関数のｲﾝﾗｲﾝ展開"},
    {65192, "No inline expansion", "ｲﾝﾗｲﾝ展開しない"},
    {65200, "Inline the listed functions", "指定関数のｲﾝﾗｲﾝ展開"},
    {65201, "Inline functions up to a size", "ｻｲｽﾞ指定のｲﾝﾗｲﾝ展開"},
    {65222, "Long", "ﾛﾝｸﾞ"},
    {65220, "Short", "ｼｮｰﾄ"},
    {65223, "4 bytes", "4 ﾊﾞｲﾄ"},
    {65219, "1 byte", "1 ﾊﾞｲﾄ"},
    {65234, "In registers", "ﾚｼﾞｽﾀ"},
    {65262, "On the stack", "ｽﾀｯｸ"},
    {65235, "Single precision (float)", "単精度 (float)"},
    {65232, "Double precision", "倍精度"},
    // Output.
    {65213, "C source in the output", "C ｿｰｽを出力に含める"},
    {65214, "Assembly list", "ｱｾﾝﾌﾞﾘﾘｽﾄ"},
    {65204, "Section CODE", "ｾｸｼｮﾝ CODE"},
    {65210, "Section INIT", "ｾｸｼｮﾝ INIT"},
    {65211, "Section DCONST", "ｾｸｼｮﾝ DCONST"},
    {65205, "Section CONST", "ｾｸｼｮﾝ CONST"},
    {65215, "Section CINIT", "ｾｸｼｮﾝ CINIT"},
    {65206, "Section DATA", "ｾｸｼｮﾝ DATA"},
    {65208, "Section DIRINIT", "ｾｸｼｮﾝ DIRINIT"},
    {65207, "Section DIRCONST", "ｾｸｼｮﾝ DIRCONST"},
    {65209, "Section DIRDATA", "ｾｸｼｮﾝ DIRDATA"},
    {65212, "Section IO", "ｾｸｼｮﾝ IO"},
    {65224, "Kind: CODE", "種別: CODE"},
    {65228, "Kind: CONST", "種別: CONST"},
    {65231, "Kind: DATA", "種別: DATA"},
    {65225, "Kind: DIR", "種別: DIR"},
    {65230, "Kind: DIRCONST", "種別: DIRCONST"},
    {65237, "Kind: IO", "種別: IO"},
};

}  // namespace

// May be called any number of times; the table is registered on the first call alone.
void register_dialog_texts() {
  // The initialiser of a local static runs once, even when threads arrive together. The comma
  // expression does the registering and then yields true, which gives the static a value to hold
  // whatever register_strings returns. The table has static storage, so its entries stay valid for
  // the whole run.
  static const bool done = (ui::register_strings(kTexts), true);
  (void)done;
}

}  // namespace cverify::compopt
