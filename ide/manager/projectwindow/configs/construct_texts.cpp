// The Japanese forms of the configuration dialogs' template texts.
#include "common/ui/model/resources.h"
#include "ide/manager/projectwindow/configs/construct_dialogs.h"

namespace {

// Each entry pairs the exact English template text, ampersand and colon included, with its
// Japanese form. The access key may differ: "P&roject:" uses R, its Japanese form P.
inline constexpr ui::Translation kTexts[] = {
    {"Add and delete project configurations", "ﾌﾟﾛｼﾞｪｸﾄ構成の追加と削除"},
    {"&Projects and configurations:", "ﾌﾟﾛｼﾞｪｸﾄと構成(&P):"},
    {"A&ctivate", "ｱｸﾃｨﾌﾞ(&C)"},
    {"Add a project configuration", "ﾌﾟﾛｼﾞｪｸﾄ構成の追加"},
    {"&Project name:", "ﾌﾟﾛｼﾞｪｸﾄ名(&P):"},
    {"Project con&figuration:", "ﾌﾟﾛｼﾞｪｸﾄ構成(&F):"},
    {"&Copy settings from:", "設定のｺﾋﾟｰ(&C):"},
    {"Configurations at build time", "ﾋﾞﾙﾄﾞ時の構成の設定"},
    {"P&roject:", "ﾌﾟﾛｼﾞｪｸﾄ(&P):"},
    {"&Configuration:", "構成(&C):"},
    {"Sub-project configurations for make/&build:", "ﾒｲｸ/ﾋﾞﾙﾄﾞ時のｻﾌﾞﾌﾟﾛｼﾞｪｸﾄの構成(&S):"},
};

}  // namespace

void ManRegisterConstructTexts() {
  // The initializer of a function-local static runs on the first call only, so later calls skip
  // the registration.
  static const bool once = [] {
    ui::register_translations(kTexts);
    return true;
  }();
  (void)once;
}
