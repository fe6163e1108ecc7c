// The link's texts are English alone: the same in either language.
#include "ide/addins/zipc/model/texts.h"

#include "ide/addins/zipc/model/module.h"

namespace zipc {

// Holds one row per string or command id, each with its text for the two languages. Menu captions,
// the profile's section and key names, messages and command descriptions share the table, so
// string ids and kCmd ids must not collide. The command ids are cast because a row's id is an int.
const addins::ModuleText kTexts[] = {
    {kStrZipcMenu, "&ZIPC", "&ZIPC"},
    {kStrEmuMenu, "&Emu", "&Emu"},
    {kStrVipMenu, "&VIP", "&VIP"},
    {kStrStartItem, "&Start", "&Start"},
    {kStrTerminateItem, "&Termination", "&Termination"},
    {kStrOptionItem, "&Option...", "&Option..."},
    {kStrAboutItem, "&About...", "&About..."},
    {kStrEmulatorClass, kEmulatorClass, kEmulatorClass},
    {kStrSection, kSection, kSection},
    {kStrAppName, kKeyAppName, kKeyAppName},
    {kStrCommandOptions, kKeyOptions, kKeyOptions},
    {kStrTimeOut, "Can't send the message because the time-out period elapses.",
     "Can't send the message because the time-out period elapses."},
    {kStrOptionCaption, "Option", "Option"},
    {kStrEmulatorGone, "ZIPC: the emulator ended without ending the link. Choose Termination, then Start.",
     "ZIPC: the emulator ended without ending the link. Choose Termination, then Start."},
    {static_cast<int>(kCmdConnect), "Connect ZipcEmu", "Connect ZipcEmu"},
    {static_cast<int>(kCmdDisconnect), "Disconnect ZipcEmu", "Disconnect ZipcEmu"},
    {static_cast<int>(kCmdAbout), "Display copyright notice", "Display copyright notice"},
    {static_cast<int>(kCmdOption), "Option  setting", "Option  setting"},
    {static_cast<int>(kCmdVipStart), "Connect ZipcVIP", "Connect ZipcVIP"},
    {static_cast<int>(kCmdVipStop), "Disconnect ZipcVIP", "Disconnect ZipcVIP"},
};
// Counted here because the header declares the array without a size; only where the rows are
// written does std::size know it, so added rows are counted by themselves.
const size_t kTextCount = std::size(kTexts);

}  // namespace zipc
