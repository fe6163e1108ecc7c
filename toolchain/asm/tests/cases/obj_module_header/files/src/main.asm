// Module header and summary: the .PROGRAM name (its warning 568 makes the
// status 1), the libraries in source order, the start address of .END
// (section 1, offset 1), and in test mode the source's folder shown as
// //TestMode//.
 .PROGRAM "MOD-X"
 .LIBRARY "libone.lib"
 .LIBRARY "two.lib"
 .SECTION C0, CODE
 NOP
 .SECTION C1, CODE
 NOP
START: NOP
 .END START
