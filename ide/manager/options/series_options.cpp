#include "ide/manager/options/series_options.h"

#include <iterator>

#include "ide/manager/util/message_table.h"

namespace {

constexpr ManAsmOffer kAsmNotOffered[] = {kAsmOfferOptimize, kAsmOfferFpu, kAsmOfferAccProtect,
                                          kAsmOfferListFileGeneral};
static_assert(kAsmOfferCount - std::size(kAsmNotOffered) == 21);

constexpr ManCplSupport kCplSupported[] = {
    kCplSupG,       kCplSupV,        kCplSupDefine,      kCplSupUndefine,   kCplSupInclude,
    kCplSupSpeedSize, kCplSupOptimize, kCplSupModel,     kCplSupRamConst,   kCplSupWLevel,
    kCplSupListInfo, kCplSupVantos,  kCplSupXdof,        kCplSupAddSp,      kCplSupXauto,
    kCplSupXList,   kCplSupUnroll,   kCplSupAlias,       kCplSupEopt,       kCplSupLib,
    kCplSupStackInfo, kCplSupB,      kCplSupVarOrder,    kCplSupJIndex2,    kCplSupFconst,
    kCplSupNoIntLib, kCplSupNoVolatile, kCplSupBit,      kCplSupSchar,      kCplSupIncludeInfo,
    kCplSupCpuInfo, kCplSupRegisterParam,
};
static_assert(std::size(kCplSupported) == 32);

// The section kinds in the order the settings pages list them.
constexpr uint32_t kSectionKinds[] = {kManStrKindCode, kManStrKindData,  kManStrKindStack,   kManStrKindConst,
                                      kManStrKindIo,   kManStrKindDir,   kManStrKindDirConst};

}  // namespace

CToolOptionAsmSeries::CToolOptionAsmSeries() {
  offered_.fill(1);
  for (ManAsmOffer f : kAsmNotOffered) offered_[f] = 0;
}

CToolOptionAsmSeries::~CToolOptionAsmSeries() = default;

CToolOptionCplSeries::CToolOptionCplSeries() {
  for (ManCplSupport s : kCplSupported) supported_[s] = 1;
}

CToolOptionCplSeries::~CToolOptionCplSeries() = default;

CToolOptionLnkSeries::CToolOptionLnkSeries() {
  offered_.fill(1);
  for (uint32_t id : kSectionKinds) section_kinds_.push_back(ManLoadString(id));
}

CToolOptionLnkSeries::~CToolOptionLnkSeries() = default;

CToolOptionLibSeries::CToolOptionLibSeries() { rp_offered_ = 1; }

CToolOptionLibSeries::~CToolOptionLibSeries() = default;
