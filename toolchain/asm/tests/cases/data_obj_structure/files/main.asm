// A structure lays out its fields again at each instance: a value given
// in the list replaces the field's default, an empty one keeps it; the
// reserved field leaves a gap, so the bytes after it start a new text
// record. Member labels are offsets from the structure's start, also
// after an instance label and a period.
REC .STRUCT
TAG: .DATA.B 0x11
GAP: .RES.B 2
VAL: .DATA.W 0x2222, 0x3333
FLG: .BIT 1, 0, 1
END: .DATA.L 0x44444444
REC .ENDS
 .SECTION D1, DATA
FIRST: REC <>
SECOND: REC <0xA1, , 0xB2B2, , 0, , , 0x0C0C0C0C>
 REC <, , , 0xD4D4, 1, 1, 0>
 .DATA.B TAG, GAP, VAL, FLG, END
 .DATA.B SECOND - FIRST, SECOND.VAL - FIRST
 .END
