// The rules of t_main's three passes: the move and pseudo-register
// rules, the operation, compare, extension and bit rules, and pass 3's
// compare-with-zero, stack, branch, bank and library-call rules. Each
// looks at one statement and its neighbours; t_main's chains call them.
// t_opt_RegPlusAddr and t_opt_SameNodeOP2 also serve t_bopt.
#pragma once

namespace cc {

struct CcRun;
struct Mdtc;

// Moves through pseudo registers and the accumulator.
void t_opt_DelPseudoMOV(CcRun& run, Mdtc* s);
void t_opt_DelPseudoReg(CcRun& run, Mdtc* s);
void t_opt_SetAMOV(CcRun& run, Mdtc* s);
void t_opt_MovePseudo(CcRun& run, Mdtc* s);
void t_opt_ChangeALAH(CcRun& run, Mdtc* s);
void t_opt_ChangeAtA(CcRun& run, Mdtc* s);
void t_opt_ChangeAtA2(CcRun& run, Mdtc* s);
void t_opt_DelNoRefMOV(CcRun& run, Mdtc* s);
void t_opt_DelNoRefMOVL(CcRun& run, Mdtc* s);
void t_opt_MovePseudoConv(CcRun& run, Mdtc* s);
void t_opt_MOVLtoMOVW(CcRun& run, Mdtc* s);
void t_opt_SetAMOV2(CcRun& run, Mdtc* s);
void t_opt_SameLoadReg(CcRun& run, Mdtc* s);
void t_opt_PseudoMOVEA(CcRun& run, Mdtc* s);
void t_opt_RegPlusAddr(CcRun& run, Mdtc* s);

// Arithmetic and logic.
void t_opt_DoubleADD(CcRun& run, Mdtc* s);
void t_opt_DelPseudoOP(CcRun& run, Mdtc* s);
void t_opt_DelPseudoAtOP(CcRun& run, Mdtc* s);
void t_opt_MovePseudoOP(CcRun& run, Mdtc* s);
void t_opt_ChangeMUL(CcRun& run, Mdtc* s);
void t_opt_SameNodeOP(CcRun& run, Mdtc* s);
void t_opt_SameNodeOP2(CcRun& run, Mdtc* s);
void t_opt_CharOP(CcRun& run, Mdtc* s);
void t_opt_0SUBWtoNEGW(CcRun& run, Mdtc* s);
void t_opt_SameNode1OP(CcRun& run, Mdtc* s);
void t_opt_INCW_DECW(CcRun& run, Mdtc* s);
void t_opt_INCW_DECW2(CcRun& run, Mdtc* s);
void t_opt_INCL_DECL(CcRun& run, Mdtc* s);
void t_opt_DelPseudoOPL(CcRun& run, Mdtc* s);
// Compares.
void t_opt_DelPseudoCMP(CcRun& run, Mdtc* s);
void t_opt_MovePseudoCMP(CcRun& run, Mdtc* s);
void t_opt_DelPseudoCMPL(CcRun& run, Mdtc* s);
void t_opt_CharCMP(CcRun& run, Mdtc* s);
// Extensions and swaps.
void t_opt_ChangeEXT(CcRun& run, Mdtc* s);
void t_opt_DelDoubleEXT(CcRun& run, Mdtc* s);
void t_opt_DelStoreEXT(CcRun& run, Mdtc* s);
void t_opt_DelDoubleSWAP(CcRun& run, Mdtc* s);
// Bits.
void t_opt_PackSETB(CcRun& run, Mdtc* s);
void t_opt_PackCLRB(CcRun& run, Mdtc* s);
void t_opt_ORtoSETB(CcRun& run, Mdtc* s);
void t_opt_ANDtoCLRB(CcRun& run, Mdtc* s);
void t_opt_1bit_move1(CcRun& run, Mdtc* s);
void t_opt_1bit_move1F(CcRun& run, Mdtc* s);
void t_opt_1bit_move2(CcRun& run, Mdtc* s);
void t_opt_1bit_move2F(CcRun& run, Mdtc* s);

// Pass 3.
void t_opt_Del0CMP2(CcRun& run, Mdtc* s);
void t_opt_Del0CMP(CcRun& run, Mdtc* s);
void t_opt_Del0CMPL2(CcRun& run, Mdtc* s);
void t_opt_Del0CMPL(CcRun& run, Mdtc* s);
void t_opt_CMPL0toCCR(CcRun& run, Mdtc* s);
void t_opt_UniteADDSP(CcRun& run, Mdtc* s);
void t_opt_DelADDSP0(CcRun& run, Mdtc* s);
void t_opt_BccToBRA(CcRun& run, Mdtc* s);
void t_opt_ChangeLib(CcRun& run, Mdtc* s);
void t_opt_PseudoToADB(CcRun& run, Mdtc* s);
void t_opt_ADB_SWAPW(CcRun& run, Mdtc* s);
void t_opt_ToConstMOVPW(CcRun& run, Mdtc* s);
void t_opt_LoadAtAMOVP(CcRun& run, Mdtc* s);
void t_opt_StoreAtAMOVPW(CcRun& run, Mdtc* s);
void t_opt_PseudoDIVUW(CcRun& run, Mdtc* s);
void t_opt_LSLLtoW(CcRun& run, Mdtc* s);
void t_opt_TwiceRefReg(CcRun& run, Mdtc* s);
void t_opt_ChangeNEGW(CcRun& run, Mdtc* s);

}  // namespace cc
