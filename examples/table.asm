; Data of the Z4QN-16 family: a table of records, a few constants and a
; reference to a routine of another module.
        .PROGRAM table
        .IMPORT  handler
        .EXPORT  points, gain
POINT   .STRUCT
px      .DATA.W  0
py      .DATA.W  0
        .RES.B   2
POINT   .ENDS
        .SECTION TABLES,CONST,ALIGN=2
points: POINT    <1, 2>
        POINT    <3>
        POINT    <, 4>
gain:   .FDATA.S 1.5, -0.25
limits: .DATA.B  0, 255, -1
name:   .SDATA   "table\n"
vector: .DATA.L  handler, points+4
        .END
