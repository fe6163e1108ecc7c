- ROM/RAM LISTING - ( page )

NAME                 ADDRESS   VALUE         KIND MEMORY

_v00                 00000000                L    RAM
_v01                 00000002                L    RAM
_v02                 00000004                L    RAM
_v03                 00000006                L    RAM
_v04                 00000008                L    RAM
_v05                 0000000A                L    RAM
_v06                 0000000C                L    RAM
_v07                 0000000E                L    RAM
_v08                 00000010                L    RAM
_v09                 00000012                L    RAM
_v10                 00000014                L    RAM
_v11                 00000016                L    RAM
_v12                 00000018                L    RAM
_v13                 0000001A                L    RAM
_v14                 0000001C                L    RAM
_v15                 0000001E                L    RAM
_v16                 00000020                L    RAM
_v17                 00000022                L    RAM
_v18                 00000024                L    RAM
_v19                 00000026                L    RAM
_v20                 00000028                L    RAM
_v21                 0000002A                L    RAM
_v22                 0000002C                L    RAM
_v23                 0000002E                L    RAM
_v24                 00000030                L    RAM
_v25                 00000032                L    RAM
_v26                 00000034                L    RAM
_v27                 00000036                L    RAM
_v28                 00000038                L    RAM
_v29                 0000003A                L    RAM
_v30                 0000003C                L    RAM
_v31                 0000003E                L    RAM
_v32                 00000040                L    RAM
_v33                 00000042                L    RAM
_v34                 00000044                L    RAM
_v35                 00000046                L    RAM
_v36                 00000048                L    RAM
_v37                 0000004A                L    RAM
_v38                 0000004C                L    RAM
_v39                 0000004E                L    RAM
_v40                 00000050                L    RAM
_v41                 00000052                L    RAM
_v42                 00000054                L    RAM
_v43                 00000056                L    RAM
_v44                 00000058                L    RAM
_v45                 0000005A                L    RAM
_v46                 0000005C                L    RAM
_v47                 0000005E                L    RAM
_v48                 00000060                L    RAM
_v49                 00000062                L    RAM
_v50                 00000064                L    RAM
_v51                 00000066                L    RAM
_v52                 00000068                L    RAM
_v53                 0000006A                L    RAM
_____________________________________________________________________________
Z4QN-16 Family MERIDAX Linker    V00L00R00 0000-00-00 00:00:00      Page:   3
- ROM/RAM LISTING - ( page )

NAME                 ADDRESS   VALUE         KIND MEMORY

_v54                 0000006C                L    RAM
_v55                 0000006E                L    RAM
_v56                 00000070                L    RAM
_v57                 00000072                L    RAM
_v58                 00000074                L    RAM
_v59                 00000076                L    RAM
_v60                 00000078                L    RAM
_v61                 0000007A                L    RAM
_v62                 0000007C                L    RAM
_v63                 0000007E                L    RAM
_v64                 00000080                L    RAM
_v65                 00000082                L    RAM
_v66                 00000084                L    RAM
_v67                 00000086                L    RAM
_v68                 00000088                L    RAM
_v69                 0000008A                L    RAM
_____________________________________________________________________________
Z4QN-16 Family MERIDAX Linker    V00L00R00 0000-00-00 00:00:00      Page:   4
