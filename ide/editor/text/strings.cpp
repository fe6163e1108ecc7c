/*
 * Keeps the control's messages in one constant table and turns an id and a language into text.
 * LoadString finds a row by binary search, so the rows must stay in rising id order, which is
 * checked at compile time. FormatString takes its template from LoadString and puts in arguments
 * the caller has already turned into text. Nothing here changes at run time, so the functions
 * share no state and can be called in any order.
 */
#include "ide/editor/text/strings.h"

#include <algorithm>
#include <iterator>

namespace uxo {

namespace {

// Sorted by id. This file is compiled to Shift JIS.
inline constexpr ui::StringEntry kStrings[] = {
    {kStrTooLarge, "The file is too large to be displayed completely.",
     "ﾌｧｲﾙが大きすぎるため、すべて表示することはできません。"},
    {kStrCannotWriteUtf16, "The text cannot be written as UTF-16; the file is not saved.",
     "ﾃｷｽﾄをUTF-16に変換できないため、保存しません。"},
    {kStrLineNumber, "line %lu", "%lu行目"},
    {kStrLinesTooLong,
     "The following lines are too long.\r\nThe characters beyond the limit are cut off. Do not save.\r\n%s",
     "次の行が長すぎます。\r\nｵｰﾊﾞｰした文字は切り捨てられます。保存しないで下さい。\r\n%s"},
    {kStrTextTooLarge, "The text is too large.\r\nOnly %lu characters can be saved.",
     "ﾃｷｽﾄが大きすぎます。\r\n%lu文字しか保存できません。"},
    {kStrCannotWrite, "The file cannot be written. It is read-only.", "ﾌｧｲﾙを書き込めません。読取専用です。"},
    {kStrCannotCreate, "The file could not be created.\r\nCheck the file name.",
     "ﾌｧｲﾙが作成できませんでした。\r\nﾌｧｲﾙ名を確認してください。"},
    {kStrInvalidChar, "The invalid character %s was found in the file's text.\nShow it changed to a half-width blank?",
     "不正な文字 %s がﾌｧｲﾙのﾃｷｽﾄ中に見つかりました。\n半角空白に変更して表示しますか？"},
    {kStrNoMemory, "Not enough memory. The string could not be made.",
     "ﾒﾓﾘが足りません。文字列を作成できませんでした。"},
    {kStrFoundCount, "%lu strings were found.", "%lu個の文字列を検索しました。"},
    {kStrReplacedCount, "%lu strings were replaced.", "%lu個の文字列を置換しました。"},
    {kStrFindFilesSummary, "%2!u! lines containing the string <%1> were found. ", "文字列<%1>を含む行が、%2!u!行検索されました。 "},
    {kStrFindFilesNoMemory, "Find in files was stopped because memory for a file could not be obtained.",
     "ﾌｧｲﾙﾒﾓﾘの確保に失敗したため、ﾌｧｲﾙ検索は中断されました。"},
    {kStrCannotReadUtf16, "The file %s cannot be read as UTF-16 text; it is not opened.",
     "ﾌｧｲﾙ %s はUTF-16のﾃｷｽﾄとして読めないため、開きません。"},
    {kStrNoSuchLine, "There is no such line.", "該当する行はありません。"},
    {kStrCannotWriteEuc, "The text cannot be written as EUC-JP; the file is not saved.",
     "ﾃｷｽﾄをEUC-JPに変換できないため、保存しません。"},
    {kStrKeywordCreate, "The %s keyword file cannot be created. (Path: %s)",
     "%sｷｰﾜｰﾄﾞﾌｧｲﾙが作成できません。(ﾊﾟｽ：%s)"},
    {kStrKeywordRead, "The %s keyword file cannot be read. (Path: %s)",
     "%sｷｰﾜｰﾄﾞﾌｧｲﾙが読み取りﾓｰﾄﾞで読み取れません。(ﾊﾟｽ：%s)"},
    {kStrKindNameFirst + 0, "C", "C"},
    {kStrKindNameFirst + 1, "ASM", "ASM"},
    {kStrKindNameFirst + 2, "Extended", "拡張"},
    {kStrKindNameFirst + 3, "C++", "C++"},
    {kStrKindNameFirst + 4, "[General 1]", "「汎用1」"},
    {kStrKindNameFirst + 5, "[General 2]", "「汎用2」"},
    {kStrKindNameFirst + 6, "[General 3]", "「汎用3」"},
    {kStrKindNameFirst + 7, "[General 4]", "「汎用4」"},
    {kStrUneditedSave, "Saving an unedited file over itself is forbidden, so it is not saved.",
     "編集されていないﾌｧｲﾙの上書き保存が禁止されているため、保存しません。"},
    {kStrBackupBadChars, "These characters cannot be used in the name of a backup file.\r\n/ \\ : ; , * ? \" < > |",
     "ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙのﾌｧｲﾙ名に次の文字は使用できません。\r\n/ \\ : ; , * ? \" < > |"},
    {kStrBackupRuleTooLong, "The backup file name given by the naming rule is too long.",
     "命名規則によって指定されているﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙのﾌｧｲﾙ名が長すぎます。"},
    {kStrBackupSameName,
     "The name of the backup file is the name of the file being saved.\r\nNo backup file is made.",
     "ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙのﾌｧｲﾙ名が上書き保存されるﾌｧｲﾙのﾌｧｲﾙ名と同じです。\r\nﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙを作成しません。"},
    {kStrBackupNameTooLong, "The name of the backup file is too long.\r\nNo backup file is made.",
     "ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙのﾌｧｲﾙ名が長すぎます。\r\nﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙを作成しません。"},
    {kStrBackupReadOnly, "The file %s is read-only.\r\nNo backup file is made.",
     "ﾌｧｲﾙ %s は読取専用です。\r\nﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙを作成しません。"},
    {kStrBackupFailed, "The backup file %s could not be made.", "ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙ %s を作成できませんでした。"},
    {kStrResultFileFailed, "The search result file %s could not be written.", "検索結果情報ﾌｧｲﾙ %s の出力に失敗しました。"},
    {kStrStackAlloc, "The stack for %1 could not be allocated. (%2!u! bytes)",
     "%1用ｽﾀｯｸの確保に失敗しました。(%2!u!ﾊﾞｲﾄ)"},
    {kStrUndo, "Undo", "Undo"},
    {kStrRedo, "Redo", "Redo"},
    {kStrUndoOverflow, "The last operation cannot be undone: it passed the size of the undo buffer.",
     "Undoﾊﾞｯﾌｧのｻｲｽﾞを超えたため、直前の操作を元に戻す事はできません。"},
    {kStrSearchNoMemory, "Memory for searching the file %s was not available.", "ﾌｧｲﾙ %s 内の検索でﾒﾓﾘの確保に失敗しました。"},
    {kStrFileAccess, "The file %s could not be accessed.", "ﾌｧｲﾙ %s にｱｸｾｽできませんでした。"},
};

// Compares each id with the one before it. An equal id fails as well as a smaller one, so a row
// added twice stops the build just as a misplaced one does.
constexpr bool sorted_by_id() {
  for (size_t i = 1; i < std::size(kStrings); ++i)
    if (kStrings[i - 1].id >= kStrings[i].id) return false;
  return true;
}
static_assert(sorted_by_id(), "strings are looked up by a binary search");

}  // namespace

// The span refers to the static table itself, so it stays valid for the whole run and its rows
// come in id order.
std::span<const ui::StringEntry> ControlStrings() { return kStrings; }

// Finds the first row whose id is not below the one asked for, then checks that it is the same id.
// For 1411, which has no row, the search stops at 1412 and the result is empty.
std::string_view LoadString(int id, ui::Language language) {
  const auto* end = std::end(kStrings);
  const auto* it =
      std::lower_bound(std::begin(kStrings), end, id, [](const ui::StringEntry& e, int v) { return e.id < v; });
  // An id above the last row gives end, which must be ruled out before the row is read.
  if (it == end || it->id != id) return {};
  // A row without a Japanese text falls back on its English one.
  if (language == ui::Language::kJapanese && it->ja) return it->ja;
  return it->en;
}

// Copies the template byte by byte and replaces its inserts. Plain ones such as "%s" take the
// arguments in turn; numbered ones pick theirs by position, which the find-in-files summary needs
// because its two languages name the count and the string in opposite order. With "foo" and "12"
// its English text starts "12 lines containing the string <foo>". An unknown id gives an empty
// result.
std::string FormatString(int id, ui::Language language, std::span<const std::string> args) {
  const std::string_view f = LoadString(id, language);
  std::string out;
  // Only the plain inserts move this on; a numbered insert leaves it where it is.
  size_t next = 0;
  for (size_t i = 0; i < f.size(); ++i) {
    // A "%" at the very end is copied as it stands. Looking at single bytes works for the Shift
    // JIS texts too, since neither "%" nor "!" can be the trail byte of a double-byte character.
    if (f[i] != '%' || i + 1 >= f.size()) {
      out += f[i];
      continue;
    }
    const char c = f[i + 1];
    if (c == '%') {
      out += '%';
      ++i;
    } else if (c >= '1' && c <= '9') {
      // "%1", or "%2!u!" with its conversion between the marks.
      const size_t n = static_cast<size_t>(c - '1');
      // An argument that was not given leaves nothing in the text, but its insert is still
      // skipped.
      if (n < args.size()) out += args[n];
      ++i;
      if (i + 1 < f.size() && f[i + 1] == '!') {
        // In "%2!u!" at offset 0, i is now 1, the search starts at 3 and finds the closing mark at
        // 4, and the loop goes on at 5. Without a closing mark the "!" is kept as ordinary text.
        const size_t close = f.find('!', i + 2);
        if (close != std::string_view::npos) i = close;
      }
    } else {
      // "%s", "%lu", "%u", "%d": the next argument.
      size_t j = i + 1;
      while (j < f.size() && (f[j] == 'l' || f[j] == 'h')) ++j;
      if (next < args.size()) out += args[next++];
      // Leaves i on the conversion letter, which the loop then steps over: for "%lu" at offset 0,
      // j is 2. The letter is not looked at, because the argument is text already.
      i = j;
    }
  }
  return out;
}

}  // namespace uxo
