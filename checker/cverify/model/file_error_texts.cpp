// Built with -fexec-charset=CP932: the Japanese texts are Shift-JIS bytes.
#include "checker/cverify/model/file_error_texts.h"

#include "common/ui/model/resources.h"

namespace cverify {

namespace {

// Each format must begin with the name and a line break, because file_error_cause cuts that break
// off. The ids are the ones listed in kCheckerFileErrorTexts, so a new text needs an entry in both
// places.
constexpr ui::StringEntry kTexts[] = {
    {65143, "%s\nNo error occurred.", "%s\nエラーはありません。"},
    {65144, "%s\nAn error occurred.", "%s\nエラーが発生しました。"},
    // Also the message of a project file or source that is not there.
    {65152, "%s\nwas not found.", "%s\nが見つかりません。"},
    {65153, "%s\nThe path is not valid.", "%s\nパスが正しくありません。"},
    {65154, "%s\nToo many files are open.", "%s\n開いているファイルが多すぎます。"},
    {65155, "%s\nAccess was denied.", "%s\nアクセスが拒否されました。"},
    {65156, "%s\nThis is not a file that can be used.", "%s\n使用できるファイルではありません。"},
    {65157, "%s\nThe folder is in use and cannot be removed.", "%s\nフォルダは使用中のため削除できません。"},
    {65158, "%s\nThe folder is full.", "%s\nフォルダがいっぱいです。"},
    {65159, "%s\nThe position in the file cannot be set.", "%s\nファイルの位置を設定できません。"},
    {65145, "%s\nA hardware error occurred.", "%s\nハードウェアエラーが発生しました。"},
    {65146, "%s\nThe file is in use by another program.", "%s\nファイルは他のプログラムが使用中です。"},
    {65147, "%s\nThe file is locked.", "%s\nファイルはロックされています。"},
    {65148, "%s\nThe disk is full.", "%s\nディスクがいっぱいです。"},
    {65149, "%s\nThe file ended before its end was read.", "%s\nファイルが途中で終わっています。"},
    {65600, "%s\nThis is a folder, not a file.", "%s\nファイルではなくフォルダです。"},
    {65601, "%s\nThis is a device, not a file.", "%s\nファイルではなくデバイスです。"},
    {65602, "%s\nThis is a FIFO (a named pipe), not a file.", "%s\nファイルではなくFIFO(名前付きパイプ)です。"},
    {65603, "%s\nThis is a socket, not a file.", "%s\nファイルではなくソケットです。"},
};

}  // namespace

// Both steps are needed: the table holds only ids, and the strings registered here give those ids
// their words.
void register_file_error_texts() {
  ui::register_strings(kTexts);
  srcgui::set_file_error_texts(kCheckerFileErrorTexts);
}

std::string file_error_text(const std::string& path, int error) {
  const srcgui::FileException e{srcgui::cause_of_failure(path, error), path};
  std::string text;
  return srcgui::GetFileExceptionText(&e, text);
}

// The exception gets an empty name, so the format yields "\nAccess was denied." and the leading
// break is removed. Without a path only the errno value can tell the cause.
std::string file_error_cause(int error, const std::string& path) {
  // Each text is the name, a line break and the cause.
  const srcgui::FileException e{path.empty() ? srcgui::cause_of_errno(error) : srcgui::cause_of_failure(path, error), ""};
  std::string text;
  srcgui::GetFileExceptionText(&e, text);
  if (!text.empty() && text.front() == '\n') text.erase(0, 1);
  return text;
}

// Works on its own copy, byte by byte. This does not damage Shift-JIS text, as the second byte of
// a character is never a line break.
std::string log_line_of(std::string text) {
  for (char& c : text)
    if (c == '\n') c = ' ';
  return text;
}

void report_file_error(const std::string& path, int error) {
  srcgui::ReportFileException(srcgui::FileException{srcgui::cause_of_failure(path, error), path});
}

// Gives three lines: the heading, the folder and the cause.
std::string folder_error_text(int heading, const std::string& folder, int error) {
  return std::string(ui::text(heading)) + "\n" + file_error_text(folder, error);
}

}  // namespace cverify
