// No INC513 and no OPT513: the paths come from the tool root, and its
// default option file is listed.
 .SECTION CODE1, CODE, ALIGN=2
 NOP
 .END
