// Built with -fexec-charset=CP932: the Japanese texts are Shift-JIS bytes.
#include "checker/cverify/model/customize/ext_editors.h"

#include <sys/stat.h>

#include <filesystem>

#include "checker/cverify/model/checker_app.h"
#include "checker/cverify/model/ids.h"
#include "common/srcgui/editor/ext_editor_launch.h"
#include "common/srcgui/editor/ext_editor_texts.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "common/ui/model/template_registry.h"

namespace cverify {

namespace {

namespace e = ext_editor_ids;

constexpr srcgui::ExtEditorIds kIds = {
    .dialog = e::kDialog, .use = e::kUse, .list = e::kList, .name = e::kName, .icon = e::kIcon, .path = e::kPath,
    .browse_program = e::kBrowseProgram, .dir = e::kDir, .browse_folder = e::kBrowseFolder,
    .command_line = e::kCommandLine, .note = e::kNote, .add = e::kAdd, .change = e::kChange, .remove = e::kDelete,
    .help = e::kHelp, .name_used = e::kNameUsed, .no_program = e::kNoProgram, .self_program = e::kSelfProgram,
    .no_folder = e::kNoFolder, .no_file = e::kNoFile, .fields_differ = e::kFieldsDiffer,
    .fields_kept = e::kFieldsKept, .none_chosen = e::kNoneChosen, .removed = e::kRemoved,
    .empty_name = e::kEmptyName, .name_column = e::kNameColumn, .command_column = e::kCommandColumn,
    .program_filter = e::kProgramFilter, .program_title = e::kProgramTitle, .folder_title = e::kFolderTitle,
};
constexpr auto kControls = srcgui::ext_editor_controls(kIds);
constexpr ui::DialogSpec kTemplate = srcgui::ext_editor_template(e::kDialog, kControls);
const ui::TemplateRegistration kTemplateRegistered{kTemplate};
// The checker's programs: the checker cannot edit its sources in itself.
constexpr const char* kSelf[] = {"cpverify", "cverify"};

// 65151 and 65152 are the checker's messages of a folder and a file that
// are not there (the option pages' and the file errors').
constexpr ui::StringEntry kTexts[] = {
    {e::kNoFile, "The command line must hold %f for the file.", "コマンドラインにはファイルを表す %f が必要です。"},
    {e::kNoneChosen, "Choose the editor to use.", "使用するエディタを選択してください。"},
    {e::kRemoved, "These editors were removed because their program no longer exists:\n",
     "プログラムがないため次のエディタを削除しました:\n"},
    {e::kFolderTitle, "Choose the editor's working folder", "エディタの作業フォルダの選択"},
    {e::kNameColumn, "Name", "名前"},
    {e::kCommandColumn, "Command line", "コマンドライン"},
    {e::kEmptyName, "(no editor)", "(エディタなし)"},
    {e::kProgramFilter, "Programs (*)|*||", "プログラム (*)|*||"},
    {e::kProgramTitle, "Choose the editor program", "エディタプログラムの選択"},
    {e::kNameUsed, "The name \"%s\" is used by another editor.", "名前 \"%s\" は他のエディタが使っています。"},
    {e::kFieldsDiffer, "The fields differ from the chosen editor. Close without taking them?",
     "入力内容が選択したエディタと異なります。反映せずに閉じますか?"},
    {e::kFieldsKept, "Take the fields with Add or Change first.", "先に追加か変更で入力内容を反映してください。"},
    {e::kSelfProgram, "%s is the checker itself and cannot be its external editor.",
     "%s はチェッカ自身のため外部エディタにできません。"},
};

// A path as message 65152 names it: in double quotes, unless it comes
// quoted.
std::string quoted(const std::string& path) {
  if (!path.empty() && path.front() == '"') return path;
  return '"' + path + (!path.empty() && path.back() == '"' ? "" : "\"");
}

}  // namespace

const srcgui::ExtEditorRules kCheckerExtEditor = {kIds, &kTemplate, true, kSelf, {.context = e::kHelpContext}};

bool OpenSourceAtLine(const CheckerApp& app, const std::string* path, long line, const EditorStart& start) {
  const srcgui::ExtEditorEntry* editor = app.m_pEditorSettings ? app.m_pEditorSettings->active() : nullptr;
  if (editor == nullptr) return false;
  if (path != nullptr) {
    struct stat st;
    if (::stat(srcgui::unquoted_path(*path).c_str(), &st) != 0) {
      ui::message_box(ui::format_text(e::kSourceMissing, quoted(*path)), ui::Icon::kWarning);
      return true;
    }
  }
  // The folder the open project keeps its files in, beside its file.
  const std::string project_folder = app.m_bProjectOpen != 0 && !app.m_strProjectFile.empty()
                                         ? std::filesystem::path(app.m_strProjectFile).parent_path().string()
                                         : std::string();
  const std::vector<std::string> argv = srcgui::editor_arguments(*editor, path, line, project_folder);
  const bool started = start ? start(argv, editor->dir) : srcgui::start_editor_program(argv, editor->dir);
  if (!started) ui::message_box(std::string(ui::text(ids::kEditorNotStarted)) + "\n" + editor->path, ui::Icon::kWarning);
  return true;
}

void register_ext_editor_texts() {
  ui::register_strings(kTexts);
  srcgui::register_ext_editor_captions();
}

}  // namespace cverify
