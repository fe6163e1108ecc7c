// What the control's shared object hands its hosts: the class objects of
// the control and of its property page, asked for by class id through the
// module's exported C functions, and the results those functions give.
// A host reaches the control only this way (ide/shared/control_host.h),
// never by linking it.
#pragma once

#include <cstdint>
#include <string>

#include "ide/editor/control/member_interface.h"

class QWidget;

namespace uxo {

using HResult = int32_t;
inline constexpr HResult kSOk = 0;
inline constexpr HResult kSFalse = 1;
inline constexpr HResult kENoInterface = static_cast<HResult>(0x80004002u);
inline constexpr HResult kEPointer = static_cast<HResult>(0x80004003u);
inline constexpr HResult kClassNotAvailable = static_cast<HResult>(0x80040111u);
inline constexpr HResult kSelfRegClass = static_cast<HResult>(0x80040201u);

inline constexpr const char* kControlProgId = "UxoEd2.UxoEdCtrl.1";
inline constexpr const char* kPageProgId = "UxoEd2.UxoEdPropPage.1";
inline constexpr const char* kControlClassId = "{6A0D5130-1B3C-4E2F-9D51-3E0D5130A001}";
inline constexpr const char* kPageClassId = "{6A0D5130-1B3C-4E2F-9D51-3E0D5130A002}";
inline constexpr const char* kClassFactoryIid = "{00000001-0000-0000-C000-000000000046}";

// A control a host made: its members, and its window (null for a control
// made without a parent). Release destroys both.
class ControlInstance {
 public:
  virtual DUxoEd2& control() = 0;
  virtual QWidget* widget() = 0;
  virtual void Release() = 0;

 protected:
  virtual ~ControlInstance() = default;
};

class ControlClassObject {
 public:
  // With a null parent the control is its model alone.
  virtual ControlInstance* CreateControl(QWidget* parent, DUxoEd2Events* sink) = 0;

 protected:
  virtual ~ControlClassObject() = default;
};

// The property page "General": static text only.
class PageClassObject {
 public:
  virtual QWidget* CreatePage(QWidget* parent) = 0;
  virtual std::string Caption() = 0;

 protected:
  virtual ~PageClassObject() = default;
};

extern "C" {
using DllGetClassObjectFn = HResult (*)(const char* class_id, const char* interface_id, void** out);
using DllCanUnloadNowFn = HResult (*)();
using DllRegisterServerFn = HResult (*)();
}

}  // namespace uxo
