// Without .PROGRAM the module is named after the file, whose first
// character cannot start a name.
 .SECTION C1, CODE
 NOP
 .END
