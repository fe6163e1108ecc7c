#include "ide/manager/projectwindow/environment/tools/pending_question.h"

#include "ide/manager/util/host.h"
#include "ide/manager/util/messages.h"

namespace {

// String 8707; it carries no code, so the box shows it as it is.
constexpr char kPendingJa[] = "変更された個所があります。設定しますか？";
constexpr char kPendingEn[] = "There are changes that were not set. Set them?";

}  // namespace

int ManAskSetPendingEntry() {
  const bool japanese = ManGetHost().language_id() == kManLanguageJapanese;
  return ManMessageBox(0, japanese ? kPendingJa : kPendingEn, {}, 0, kManBoxYesNoCancel | kManIconQuestion);
}
