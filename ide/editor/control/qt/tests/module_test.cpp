// UxoEd3.so as its hosts meet it: loaded from the file, asked for its
// class objects, registered in the store and created by programmatic id.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstdlib>

#include "ide/editor/control/registration.h"
#include "ide/editor/control/versions.h"
#include "ide/shared/control_host.h"
#include "platform/shared_library.h"
#include "tests/scratch.h"

namespace {

// Loads the shared object once for the suite and reaches it through its exported symbols, as a
// host would.
class ModuleTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    config_ = m513_test::short_dir("uxoed3");
    // Set before the library is opened, so that the module's load code already sees the scratch
    // directory as the user's configuration.
    setenv("XDG_CONFIG_HOME", config_.c_str(), 1);
    std::string why;
    lib_ = plat::open_library(UXOED3_PATH, why);
    ASSERT_NE(lib_, nullptr) << why;
  }
  static void TearDownTestSuite() { std::system(("rm -rf " + config_).c_str()); }
  // Needs lib_ from the suite's setup. The type is the caller's word and isn't checked, so it must
  // match the export's signature.
  template <class F>
  static F Fn(const char* name) {
    return reinterpret_cast<F>(plat::library_symbol(lib_, name));
  }
  static inline void* lib_ = nullptr;
  static inline std::string config_;
};

// Walks the refusals first, then the page's class object, then a control without a window, and
// checks the unload answer before, during and after that control's life.
TEST_F(ModuleTest, ClassObjectsByClassIdAndUnloadingWhileNoControlLives) {
  auto get = Fn<uxo::DllGetClassObjectFn>("DllGetClassObject");
  auto can_unload = Fn<uxo::DllCanUnloadNowFn>("DllCanUnloadNow");
  ASSERT_TRUE(get && can_unload);
  // Starts as a non-null value, so that the null found after the first refusal proves the call
  // cleared it.
  void* out = reinterpret_cast<void*>(1);
  EXPECT_EQ(get("{00000000-0000-0000-0000-000000000000}", uxo::kClassFactoryIid, &out), uxo::kClassNotAvailable);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(get(nullptr, uxo::kClassFactoryIid, &out), uxo::kClassNotAvailable);
  // The class id is right here, so it is the interface that gets refused; with a wrong class the
  // answer would be kClassNotAvailable.
  EXPECT_EQ(get(uxo::kControlClassId, "{bad}", &out), uxo::kENoInterface);
  EXPECT_EQ(get(uxo::kControlClassId, uxo::kClassFactoryIid, nullptr), uxo::kEPointer);

  ASSERT_EQ(get(uxo::kPageClassId, uxo::kClassFactoryIid, &out), uxo::kSOk);
  auto* page = static_cast<uxo::PageClassObject*>(out);
  EXPECT_EQ(page->Caption(), "General");
  // Owns the page made below and deletes it at the end of the test.
  QWidget parent;
  QWidget* w = page->CreatePage(&parent);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->findChildren<QLabel*>().size(), 1);

  ASSERT_EQ(get(uxo::kControlClassId, uxo::kClassFactoryIid, &out), uxo::kSOk);
  auto* factory = static_cast<uxo::ControlClassObject*>(out);
  // The factory in hand doesn't count as a living object; only the control created next does.
  EXPECT_EQ(can_unload(), uxo::kSOk);
  uxo::ControlInstance* hidden = factory->CreateControl(nullptr, nullptr);
  EXPECT_EQ(hidden->widget(), nullptr);
  EXPECT_EQ(can_unload(), uxo::kSFalse);
  // The text members work without a view: two characters give an upper bound of 2.
  hidden->control().SetText("ab");
  EXPECT_EQ(hidden->control().GetUpperBound(), 2);
  hidden->Release();
  EXPECT_EQ(can_unload(), uxo::kSOk);
}

TEST_F(ModuleTest, TheModuleCarriesTheControlsVersion) {
  // Four characters and the terminator: "3, 0" fills all five bytes, so the 4 passed below doesn't
  // count the terminator. The needed length of 10 is reported although the text was cut.
  char buf[5];
  int needed = 0;
  EXPECT_TRUE(uxo::CompareModuleVersions(UXOED3_PATH, UXOED3_PATH, buf, 4, &needed));
  EXPECT_STREQ(buf, "3, 0");
  EXPECT_EQ(needed, 10);
}

// Goes through a registration's whole life: none yet, registered by the module, pointing at a file
// that isn't there, and removed.
TEST_F(ModuleTest, RegisteredHostsCreateTheControlByItsProgrammaticId) {
  auto reg = Fn<uxo::DllRegisterServerFn>("DllRegisterServer");
  // The same function type serves both exports, as neither takes an argument and both return an
  // HResult.
  auto unreg = Fn<uxo::DllRegisterServerFn>("DllUnregisterServer");
  ASSERT_TRUE(reg && unreg);
  // Must run before reg(): it shows that the scratch store starts without the control.
  EXPECT_EQ(ide::create_control(uxo::kControlProgId, nullptr, nullptr).error,
            std::string("the control ") + uxo::kControlProgId + " is not registered");
  ASSERT_EQ(reg(), uxo::kSOk);
  // The expected path comes from the address of the export itself, so it is the file that was
  // really loaded.
  EXPECT_EQ(ide::control_registration(uxo::kControlProgId), plat::module_path_of(reinterpret_cast<const void*>(reg)));
  QWidget parent;
  ide::CreatedControl made = ide::create_control(uxo::kControlProgId, &parent, nullptr);
  ASSERT_TRUE(made.control) << made.error;
  ASSERT_NE(made.control->widget(), nullptr);
  EXPECT_EQ(made.control->widget()->parent(), &parent);
  EXPECT_EQ(made.control->control().GetIDOfName("Text"), -517);
  // The control is let go while its parent still lives and before its registration is overwritten.
  made.control.reset();

  // A registration whose file has gone is no registration.
  {
    // The inner scope ends this store before the lookups below read the registration.
    plat::RegistryStore store(uxo::kClassRoot);
    ASSERT_EQ(uxo::RegisterControl(store, config_ + "/gone/UxoEd3.so"), uxo::kSOk);
  }
  EXPECT_FALSE(ide::control_registration(uxo::kControlProgId));
  EXPECT_NE(ide::create_control(uxo::kControlProgId, nullptr, nullptr).error.find("is not registered"),
            std::string::npos);
  EXPECT_EQ(unreg(), uxo::kSOk);
  // Opened only after the removal, so it reads what unreg() left behind.
  plat::RegistryStore store(uxo::kClassRoot);
  EXPECT_FALSE(store.has_key(uxo::kControlProgId));
}

}  // namespace
