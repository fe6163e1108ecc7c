// UxoEd3.so: the class objects of the control and its property page, and
// the four exports hosts and ctlreg call.
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>
#include <atomic>
#include <memory>

#include "common/ui/qt/text.h"
#include "ide/editor/control/class_objects.h"
#include "ide/editor/control/qt/control_ui.h"
#include "ide/editor/control/control_strings.h"
#include "ide/editor/control/editor_module.h"
#include "ide/editor/control/registration.h"
#include "ide/editor/control/uxoed_ctrl.h"
#include "ide/editor/view/qt/uxoed_view.h"
#include "platform/shared_library.h"

namespace uxo {
namespace {

// The living Instance objects; DllCanUnloadNow() refuses while there are any.
std::atomic<int> g_objects{0};

// One control as a host holds it, together with its view and window side. The destructor is
// private, so a host ends it through Release() and must not use the pointer afterwards.
class Instance : public ControlInstance {
 public:
  Instance(QWidget* parent, DUxoEd2Events* sink) : control_(sink) {
    ++g_objects;
    // Without a parent there is no view and no window side: widget() gives null, but the control
    // itself still works.
    if (parent) {
      view_ = new qt::UxoEdView(control_, parent);
      ui_ = std::make_unique<qt::ControlUiQt>(control_, view_);
    }
  }
  DUxoEd2& control() override { return control_; }
  QWidget* widget() override { return view_; }
  void Release() override { delete this; }

 private:
  ~Instance() override {
    // The window side goes first because its destructor still calls the control and closes the
    // dialogs. The view may already have been deleted by its parent; the QPointer is null then and
    // the delete does nothing. control_ is a member, so it outlives both.
    ui_.reset();
    delete view_.data();
    --g_objects;
  }
  EditorControl control_;
  QPointer<qt::UxoEdView> view_;
  std::unique_ptr<qt::ControlUiQt> ui_;
};

class ControlFactory : public ControlClassObject {
 public:
  ControlInstance* CreateControl(QWidget* parent, DUxoEd2Events* sink) override { return new Instance(parent, sink); }
};

class PageFactory : public PageClassObject {
 public:
  QWidget* CreatePage(QWidget* parent) override {
    // The parent owns the page and the page owns its label, so the caller has nothing to delete
    // while the parent lives.
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("page301"));
    auto* box = new QVBoxLayout(page);
    // The template's one text, in either interface.
    box->addWidget(new QLabel(ui::qt::from_sjis("TODO: UxoEd3 Control のﾌﾟﾛﾊﾟﾃｨを処理するｺﾝﾄﾛｰﾙを配置"), page));
    return page;
  }
  std::string Caption() override { return std::string(ControlText(kStrPageCaption, ui::Language::kEnglish)); }
};

// The module object's life is the shared object's.
struct ModuleLife {
  ModuleLife() { CEditorModule::instance().InitInstance(); }
  ~ModuleLife() { CEditorModule::instance().ExitInstance(); }
};
ModuleLife g_module_life;

// Both factories are static and hold no state. DllGetClassObject() hands out their addresses, so
// callers must not delete them, and holding one doesn't keep the module loaded.
ControlFactory g_control_factory;
PageFactory g_page_factory;

// Looks up the file by the address of a function inside it, which gives the path of this shared
// object and not that of the host program.
std::string own_path() { return plat::module_path_of(reinterpret_cast<const void*>(&own_path)); }

}  // namespace
}  // namespace uxo

extern "C" {

// The result is cleared before the ids are checked, so a failure leaves null and not an old
// pointer. The class is judged before the interface: an unknown class gives kClassNotAvailable
// whatever interface was asked for. The factory is cast to its interface before it becomes void*,
// because the caller casts back to exactly that type.
__attribute__((visibility("default"))) uxo::HResult DllGetClassObject(const char* class_id, const char* interface_id,
                                                                       void** out) {
  if (!out) return uxo::kEPointer;
  *out = nullptr;
  if (!class_id) return uxo::kClassNotAvailable;
  const std::string id(class_id);
  const bool control = id == uxo::kControlClassId, page = id == uxo::kPageClassId;
  if (!control && !page) return uxo::kClassNotAvailable;
  if (!interface_id || std::string(interface_id) != uxo::kClassFactoryIid) return uxo::kENoInterface;
  *out = control ? static_cast<void*>(static_cast<uxo::ControlClassObject*>(&uxo::g_control_factory))
                 : static_cast<void*>(static_cast<uxo::PageClassObject*>(&uxo::g_page_factory));
  return uxo::kSOk;
}

__attribute__((visibility("default"))) uxo::HResult DllCanUnloadNow() {
  // Both counts must be 0: the instances made here, and the controls that EditorControl counts
  // itself.
  return uxo::g_objects.load() == 0 && uxo::EditorControl::live_count() == 0 ? uxo::kSOk : uxo::kSFalse;
}

__attribute__((visibility("default"))) uxo::HResult DllRegisterServer() {
  plat::RegistryStore store(uxo::kClassRoot);
  // Records the path this object was loaded from, so a file moved later has to be registered
  // again.
  return uxo::RegisterControl(store, uxo::own_path());
}

__attribute__((visibility("default"))) uxo::HResult DllUnregisterServer() {
  plat::RegistryStore store(uxo::kClassRoot);
  return uxo::UnregisterControl(store);
}

}  // extern "C"
