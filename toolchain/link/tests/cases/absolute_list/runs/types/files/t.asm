// Every section type of the section list, found in the directory under -.sec;
// the listing of type_mismatch has S_CONST as a CODE section: 261, and with
// that error no list.
 .SECTION S_CODE, CODE
 NOP
 .SECTION S_DATA, DATA
 .RES.B 2
 .SECTION S_CONST, CONST
 .DATA.B 1
 .SECTION S_STACK, STACK
 .RES.B 2
 .SECTION S_CMN, COMMON
 .RES.B 2
 .SECTION S_IO, IO
 .RES.B 1
 .SECTION S_IOC, IOCOMMON
 .RES.B 1
 .SECTION S_DIR, DIR
 .RES.B 1
 .SECTION S_DIRK, DIRCONST
 .DATA.B 1
 .SECTION S_DIRM, DIRCOMMON
 .RES.B 1
 .END
