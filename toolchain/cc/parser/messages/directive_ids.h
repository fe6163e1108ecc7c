// The names of the directive's message numbers.
#pragma once

#include <cstdint>

namespace cc::m {
inline constexpr uint16_t kNewlineExpected = 1311;
inline constexpr uint16_t kUnknownDirective = 2051;
inline constexpr uint16_t kInvalidDirectiveChar = 2405;
inline constexpr uint16_t kLineNumberTooLarge = 2474;
inline constexpr uint16_t kUnterminatedFilename = 3044;
inline constexpr uint16_t kPragmaNewlineExpected = 4201;
inline constexpr uint16_t kPragmaUnknownWord = 4202;
inline constexpr uint16_t kIntToUnsignedIdent = 4203;
inline constexpr uint16_t kIntToUnsignedType = 4204;
inline constexpr uint16_t kPragmaIdentString = 4213;
inline constexpr uint16_t kLineDigitRequired = 4215;
inline constexpr uint16_t kIdentString = 4216;
inline constexpr uint16_t kWeakEquals = 4218;
inline constexpr uint16_t kWeakIdent = 4219;
inline constexpr uint16_t kEchoString = 4222;
inline constexpr uint16_t kLocaleString = 4233;
inline constexpr uint16_t kEchoNotAvailable = 4248;
inline constexpr uint16_t kIdentUsed = 4250;
inline constexpr uint16_t kUnknownPragma = 4251;
inline constexpr uint16_t kPragmaLParen = 4252;
inline constexpr uint16_t kPragmaRParenOrComma = 4253;
inline constexpr uint16_t kPragmaIdentExpected = 4254;
inline constexpr uint16_t kSectionEquals = 4270;
inline constexpr uint16_t kSectionName = 4272;
inline constexpr uint16_t kSectionAttr = 4273;
inline constexpr uint16_t kAsmSpecifier = 4274;
inline constexpr uint16_t kSectionNameTooLong = 4275;
inline constexpr uint16_t kAsmNoEndasm = 4276;
inline constexpr uint16_t kSectionNoKind = 4277;
inline constexpr uint16_t kInlineIdent = 4278;
inline constexpr uint16_t kSectionSpecifier = 4279;
inline constexpr uint16_t kVectorIdent = 4280;
inline constexpr uint16_t kVectorOtherFunction = 4282;
inline constexpr uint16_t kVectorInvalidType = 4283;
inline constexpr uint16_t kVectorNumberMissing = 4285;
inline constexpr uint16_t kVectorNotFound = 4286;
inline constexpr uint16_t kDefvectDuplicate = 4287;
inline constexpr uint16_t kAttributeAlready = 4288;
inline constexpr uint16_t kRegisterValue = 4289;
inline constexpr uint16_t kRegisterRange = 4290;
inline constexpr uint16_t kNoregisterAlone = 4291;
inline constexpr uint16_t kIlmValue = 4292;
inline constexpr uint16_t kIlmRange = 4293;
inline constexpr uint16_t kNoilmAlone = 4294;
inline constexpr uint16_t kExceptWithSsb = 4295;
inline constexpr uint16_t kNoexceptAlone = 4296;
inline constexpr uint16_t kSsbWithExcept = 4297;
inline constexpr uint16_t kNossbAlone = 4298;
inline constexpr uint16_t kPragmaExpected = 4299;
inline constexpr uint16_t kVectorNumberSign = 4300;
inline constexpr uint16_t kModeNumberInvalid = 4301;
inline constexpr uint16_t kModeNumberRange = 4302;
inline constexpr uint16_t kModeNumberDiffers = 4303;
inline constexpr uint16_t kRegisterConstant = 4304;
inline constexpr uint16_t kIlmConstant = 4305;
inline constexpr uint16_t kSectionAddress = 4306;
inline constexpr uint16_t kVectorNumberRange = 4307;
inline constexpr uint16_t kIlmSign = 4308;
inline constexpr uint16_t kSectionIntvectAlign = 4309;
inline constexpr uint16_t kSectionAlignAndLocate = 4310;
inline constexpr uint16_t kSectionAlignValue = 4311;
}  // namespace cc::m
