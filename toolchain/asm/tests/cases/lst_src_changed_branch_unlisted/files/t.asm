// A branch that sizing changed, inside a region not listed.
 .SECTION C,CODE
 .LIST OFF
 BRA16 near
 .LIST ON
near: NOP
 BRA16 near
