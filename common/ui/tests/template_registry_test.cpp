// The process's templates: each registered once with its texts, in the
// order registered, and withdrawn with its registration (a module that is
// unloaded takes its templates away).
#include "common/ui/model/template_registry.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr ui::ControlSpec kControls[] = {{ui::ControlKind::kLabel, 1, "&Name:", 5, 5, 40, 8}};
constexpr ui::DialogSpec kFirst = {9101, 0, "First", nullptr, 9, 100, 40, kControls};
constexpr ui::DialogSpec kSecond = {9102, 0, "Second", nullptr, 9, 100, 40, kControls};

const char* own_text(int, const ui::ControlSpec&) { return "Own"; }

std::vector<std::pair<int, bool>> registered() {
  std::vector<std::pair<int, bool>> out;
  ui::for_each_template([&](const ui::TemplateEntry& e) {
    if (e.spec->id > 9100 && e.spec->id < 9200) out.emplace_back(e.spec->id, e.text_of != nullptr);
  });
  return out;
}

TEST(TemplateRegistry, EachTemplateOnceWithItsTextsAndGoneWithItsLastRegistration) {
  {
    const ui::TemplateRegistration first{kFirst};
    {
      const ui::TemplateRegistration again{kFirst};
      // Shown with texts of a program's own besides.
      const ui::TemplateRegistration own{kFirst, nullptr, own_text};
      const ui::TemplateRegistration second{kSecond};
      EXPECT_EQ(registered(), (std::vector<std::pair<int, bool>>{{9101, false}, {9101, true}, {9102, false}}));
    }
    EXPECT_EQ(registered(), (std::vector<std::pair<int, bool>>{{9101, false}})) << "the first's still holds";
  }
  EXPECT_TRUE(registered().empty());
}

}  // namespace
