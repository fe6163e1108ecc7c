; A module naming a library to search, as every compiled C module does.
        .PROGRAM rl
        .LIBRARY "lib513s.lib"
        .EXPORT frl
        .SECTION CODE,CODE
frl:    RETP
        .END
