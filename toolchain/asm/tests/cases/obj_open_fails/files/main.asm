// An object file that cannot be made (its folder does not exist) is
// fatal 952 with its name.
 .SECTION C1, CODE
 NOP
 .END
