/*
 * Builds the option objects for the series' tools. Each constructor settles only which options its
 * base class offers, and a factory picks the class from the tool kind. That factory is registered
 * as the maker through ManSetToolOptionMaker. ManSeriesToolOption registers it on each call before
 * asking the CPU series for an object, so its callers need no set-up step first.
 */
#include "ide/manager/options/series_options.h"

#include <iterator>

#include "ide/manager/options/cnv_option.h"
#include "ide/manager/options/dbg_option.h"
#include "ide/manager/series/cpu_series_info.h"
#include "ide/manager/series/series_tables.h"
#include "ide/manager/util/message_table.h"

namespace {

constexpr ManAsmOffer kAsmNotOffered[] = {kAsmOfferOptimize, kAsmOfferFpu, kAsmOfferAccProtect,
                                          kAsmOfferListFileGeneral};
// Pins the enum at 25 offers, 4 of them off. A new offer stops the build here, because the
// constructor would otherwise switch it on unasked.
static_assert(kAsmOfferCount - std::size(kAsmNotOffered) == 21);

// Works the other way round from the assembler list: an option missing here keeps the value the
// base class gave it.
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

// The section names are loaded as texts at construction, so each object carries its own copies in
// the order of kSectionKinds.
CToolOptionLnkSeries::CToolOptionLnkSeries() {
  offered_.fill(1);
  for (uint32_t id : kSectionKinds) section_kinds_.push_back(ManLoadString(id));
}

CToolOptionLnkSeries::~CToolOptionLnkSeries() = default;

CToolOptionLibSeries::CToolOptionLibSeries() { rp_offered_ = 1; }

CToolOptionLibSeries::~CToolOptionLibSeries() = default;

std::unique_ptr<CToolOption> ManMakeSeriesToolOption(int kind) {
  switch (kind) {
    case kManToolCompiler: return std::make_unique<CToolOptionCplSeries>();
    case kManToolAssembler: return std::make_unique<CToolOptionAsmSeries>();
    case kManToolLinker: return std::make_unique<CToolOptionLnkSeries>();
    case kManToolLibrarian: return std::make_unique<CToolOptionLibSeries>();
    case kManToolConverter: return std::make_unique<CToolOptionCnv>();
    case kManToolDebugger: return std::make_unique<CToolOptionDbg>();
    default: return nullptr;
  }
}

// The maker hands out a raw pointer, so release() passes ownership to whoever calls it;
// ManSeriesToolOption wraps that pointer again.
void ManInstallSeriesToolOptions() {
  ManSetToolOptionMaker([](int kind) { return ManMakeSeriesToolOption(kind).release(); });
}

std::unique_ptr<CToolOption> ManSeriesToolOption(int kind) {
  ManInstallSeriesToolOptions();
  return std::unique_ptr<CToolOption>(ManGetCpuSeries().CreateToolOption(kind));
}
