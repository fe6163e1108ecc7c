/* qscv513s V30L03 TIME */
  #set  V1 1
  #include "a.inc"
  .DATA.H  1 << 2
