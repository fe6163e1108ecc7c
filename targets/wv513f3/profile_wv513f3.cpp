// The core this module simulates.
#include "targets/iface/catalogue.h"
#include "targets/wv513f3/core_profile.h"

static_assert(wv513f3::kFirstCoreProfile.exports == wvdi::kWv513f3);

const wv513f3::CoreProfile& wv513f3::module_profile() { return wv513f3::kFirstCoreProfile; }
