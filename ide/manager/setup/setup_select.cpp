/*
 * Offers a configuration's set-up files by base name and makes the chosen one current. Each round
 * builds and fills a new dialog, then shows it through the installed g_show or, when there is none
 * or it gives no answer, through the host's modal request. Any answer but OK, or OK with nothing
 * selected, returns 0 and leaves the current set-up alone.
 */
#include "ide/manager/setup/setup_select.h"

#include <cstring>

#include "ide/manager/model/config/config.h"
#include "ide/manager/model/config/config_services.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"
#include "platform/nocase.h"

namespace {

inline constexpr uint32_t kMsgSetupReadOnly = 8126;

ManSetupSelectShow g_show = nullptr;

std::string base_name(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const size_t dot = name.rfind('.');
  // Only the last extension goes, so "a.b.c" gives "a.b"; a name such as ".abc" stays whole.
  if (dot != std::string::npos && dot > 0) name.resize(dot);
  return name;
}

bool begins_nocase(const std::string& text, const std::string& head) {
  return text.size() >= head.size() && plat::equal_nocase(text.substr(0, head.size()), head);
}

}  // namespace

void CSetupSelectDialog::Fill(CManConfig* config) {
  std::vector<CManPrjMember*> items;
  ManCollectSetupFiles(items, config);
  std::vector<Entry> entries;
  for (CManPrjMember* item : items)
    if (item) entries.push_back({base_name(item->GetFullPath()), item->GetFullPath(), item});
  Fill(std::move(entries), base_name(ManGetCurrentSetupFileName(config)));
}

void CSetupSelectDialog::Fill(std::vector<Entry> entries, const std::string& current) {
  entries_ = std::move(entries);
  selected_ = -1;
  if (current.empty() || entries_.empty()) return;
  // The modulo puts index 0 last: three entries are tried as 1, 2, 0.
  for (size_t k = 1; k <= entries_.size(); ++k) {
    const size_t i = k % entries_.size();
    if (begins_nocase(entries_[i].name, current)) {
      selected_ = static_cast<int>(i);
      return;
    }
  }
}

void ManSetSetupSelectShow(ManSetupSelectShow show) { g_show = show; }

int ManSelectDebugSetup(char* buffer, int size, CManConfig* config) {
  if (buffer && size > 0) buffer[0] = '\0';
  for (;;) {
    CSetupSelectDialog dialog;
    dialog.Fill(config);
    int answer = 0;
    if (const std::optional<int> a = g_show ? g_show(dialog) : std::nullopt) {
      answer = *a;
    } else {
      ManModalRequest request;
      request.template_id = kManSetupSelectDialogId;
      request.data = &dialog;
      answer = ManGetHost().modal(request);
    }
    if (answer != kManAnswerOk) return 0;
    const CSetupSelectDialog::Entry* chosen = dialog.chosen();
    if (!chosen) return 0;
    const std::string& path = chosen->path;
    if (buffer && size > 0) {
      // The terminator needs room too: a path of 9 characters fits a size of 10 but not 9. One
      // that does not fit leaves the buffer empty, yet the choice still becomes current below.
      if (!path.empty() && path.size() < static_cast<size_t>(size)) std::memcpy(buffer, path.c_str(), path.size() + 1);
      else buffer[0] = '\0';
    }
    if (!ManCheckFileWritable(path)) {
      ManMessageBox(kMsgSetupReadOnly, {}, path);
      continue;
    }
    ManSetCurrentSetupFile(chosen->item, config);
    return buffer ? static_cast<int>(std::strlen(buffer)) : 0;
  }
}
