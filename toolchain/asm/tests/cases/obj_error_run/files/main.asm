// A run with errors makes no object: an object file of an earlier run
// stays as it was.
 .SECTION C1, CODE
 NOP
 .NOSUCH 1
 .END
