// 70 ints of one compiler module: their ROM/RAM listing fills the page
// the information page's header opened and goes on to the next.
	._LANGUAGE	C_V3QN-16, N, S, N
	._FILE	"page.c", 0
	._BTYPE	5, 2
	.SECTION	D, DATA
_v00:	.RES.W	1
_v01:	.RES.W	1
_v02:	.RES.W	1
_v03:	.RES.W	1
_v04:	.RES.W	1
_v05:	.RES.W	1
_v06:	.RES.W	1
_v07:	.RES.W	1
_v08:	.RES.W	1
_v09:	.RES.W	1
_v10:	.RES.W	1
_v11:	.RES.W	1
_v12:	.RES.W	1
_v13:	.RES.W	1
_v14:	.RES.W	1
_v15:	.RES.W	1
_v16:	.RES.W	1
_v17:	.RES.W	1
_v18:	.RES.W	1
_v19:	.RES.W	1
_v20:	.RES.W	1
_v21:	.RES.W	1
_v22:	.RES.W	1
_v23:	.RES.W	1
_v24:	.RES.W	1
_v25:	.RES.W	1
_v26:	.RES.W	1
_v27:	.RES.W	1
_v28:	.RES.W	1
_v29:	.RES.W	1
_v30:	.RES.W	1
_v31:	.RES.W	1
_v32:	.RES.W	1
_v33:	.RES.W	1
_v34:	.RES.W	1
_v35:	.RES.W	1
_v36:	.RES.W	1
_v37:	.RES.W	1
_v38:	.RES.W	1
_v39:	.RES.W	1
_v40:	.RES.W	1
_v41:	.RES.W	1
_v42:	.RES.W	1
_v43:	.RES.W	1
_v44:	.RES.W	1
_v45:	.RES.W	1
_v46:	.RES.W	1
_v47:	.RES.W	1
_v48:	.RES.W	1
_v49:	.RES.W	1
_v50:	.RES.W	1
_v51:	.RES.W	1
_v52:	.RES.W	1
_v53:	.RES.W	1
_v54:	.RES.W	1
_v55:	.RES.W	1
_v56:	.RES.W	1
_v57:	.RES.W	1
_v58:	.RES.W	1
_v59:	.RES.W	1
_v60:	.RES.W	1
_v61:	.RES.W	1
_v62:	.RES.W	1
_v63:	.RES.W	1
_v64:	.RES.W	1
_v65:	.RES.W	1
_v66:	.RES.W	1
_v67:	.RES.W	1
_v68:	.RES.W	1
_v69:	.RES.W	1
	._SYMBOL	"v00", V, 5, E, "_v00"
	._TYPED	N
	._SYMBOL	"v01", V, 5, E, "_v01"
	._TYPED	N
	._SYMBOL	"v02", V, 5, E, "_v02"
	._TYPED	N
	._SYMBOL	"v03", V, 5, E, "_v03"
	._TYPED	N
	._SYMBOL	"v04", V, 5, E, "_v04"
	._TYPED	N
	._SYMBOL	"v05", V, 5, E, "_v05"
	._TYPED	N
	._SYMBOL	"v06", V, 5, E, "_v06"
	._TYPED	N
	._SYMBOL	"v07", V, 5, E, "_v07"
	._TYPED	N
	._SYMBOL	"v08", V, 5, E, "_v08"
	._TYPED	N
	._SYMBOL	"v09", V, 5, E, "_v09"
	._TYPED	N
	._SYMBOL	"v10", V, 5, E, "_v10"
	._TYPED	N
	._SYMBOL	"v11", V, 5, E, "_v11"
	._TYPED	N
	._SYMBOL	"v12", V, 5, E, "_v12"
	._TYPED	N
	._SYMBOL	"v13", V, 5, E, "_v13"
	._TYPED	N
	._SYMBOL	"v14", V, 5, E, "_v14"
	._TYPED	N
	._SYMBOL	"v15", V, 5, E, "_v15"
	._TYPED	N
	._SYMBOL	"v16", V, 5, E, "_v16"
	._TYPED	N
	._SYMBOL	"v17", V, 5, E, "_v17"
	._TYPED	N
	._SYMBOL	"v18", V, 5, E, "_v18"
	._TYPED	N
	._SYMBOL	"v19", V, 5, E, "_v19"
	._TYPED	N
	._SYMBOL	"v20", V, 5, E, "_v20"
	._TYPED	N
	._SYMBOL	"v21", V, 5, E, "_v21"
	._TYPED	N
	._SYMBOL	"v22", V, 5, E, "_v22"
	._TYPED	N
	._SYMBOL	"v23", V, 5, E, "_v23"
	._TYPED	N
	._SYMBOL	"v24", V, 5, E, "_v24"
	._TYPED	N
	._SYMBOL	"v25", V, 5, E, "_v25"
	._TYPED	N
	._SYMBOL	"v26", V, 5, E, "_v26"
	._TYPED	N
	._SYMBOL	"v27", V, 5, E, "_v27"
	._TYPED	N
	._SYMBOL	"v28", V, 5, E, "_v28"
	._TYPED	N
	._SYMBOL	"v29", V, 5, E, "_v29"
	._TYPED	N
	._SYMBOL	"v30", V, 5, E, "_v30"
	._TYPED	N
	._SYMBOL	"v31", V, 5, E, "_v31"
	._TYPED	N
	._SYMBOL	"v32", V, 5, E, "_v32"
	._TYPED	N
	._SYMBOL	"v33", V, 5, E, "_v33"
	._TYPED	N
	._SYMBOL	"v34", V, 5, E, "_v34"
	._TYPED	N
	._SYMBOL	"v35", V, 5, E, "_v35"
	._TYPED	N
	._SYMBOL	"v36", V, 5, E, "_v36"
	._TYPED	N
	._SYMBOL	"v37", V, 5, E, "_v37"
	._TYPED	N
	._SYMBOL	"v38", V, 5, E, "_v38"
	._TYPED	N
	._SYMBOL	"v39", V, 5, E, "_v39"
	._TYPED	N
	._SYMBOL	"v40", V, 5, E, "_v40"
	._TYPED	N
	._SYMBOL	"v41", V, 5, E, "_v41"
	._TYPED	N
	._SYMBOL	"v42", V, 5, E, "_v42"
	._TYPED	N
	._SYMBOL	"v43", V, 5, E, "_v43"
	._TYPED	N
	._SYMBOL	"v44", V, 5, E, "_v44"
	._TYPED	N
	._SYMBOL	"v45", V, 5, E, "_v45"
	._TYPED	N
	._SYMBOL	"v46", V, 5, E, "_v46"
	._TYPED	N
	._SYMBOL	"v47", V, 5, E, "_v47"
	._TYPED	N
	._SYMBOL	"v48", V, 5, E, "_v48"
	._TYPED	N
	._SYMBOL	"v49", V, 5, E, "_v49"
	._TYPED	N
	._SYMBOL	"v50", V, 5, E, "_v50"
	._TYPED	N
	._SYMBOL	"v51", V, 5, E, "_v51"
	._TYPED	N
	._SYMBOL	"v52", V, 5, E, "_v52"
	._TYPED	N
	._SYMBOL	"v53", V, 5, E, "_v53"
	._TYPED	N
	._SYMBOL	"v54", V, 5, E, "_v54"
	._TYPED	N
	._SYMBOL	"v55", V, 5, E, "_v55"
	._TYPED	N
	._SYMBOL	"v56", V, 5, E, "_v56"
	._TYPED	N
	._SYMBOL	"v57", V, 5, E, "_v57"
	._TYPED	N
	._SYMBOL	"v58", V, 5, E, "_v58"
	._TYPED	N
	._SYMBOL	"v59", V, 5, E, "_v59"
	._TYPED	N
	._SYMBOL	"v60", V, 5, E, "_v60"
	._TYPED	N
	._SYMBOL	"v61", V, 5, E, "_v61"
	._TYPED	N
	._SYMBOL	"v62", V, 5, E, "_v62"
	._TYPED	N
	._SYMBOL	"v63", V, 5, E, "_v63"
	._TYPED	N
	._SYMBOL	"v64", V, 5, E, "_v64"
	._TYPED	N
	._SYMBOL	"v65", V, 5, E, "_v65"
	._TYPED	N
	._SYMBOL	"v66", V, 5, E, "_v66"
	._TYPED	N
	._SYMBOL	"v67", V, 5, E, "_v67"
	._TYPED	N
	._SYMBOL	"v68", V, 5, E, "_v68"
	._TYPED	N
	._SYMBOL	"v69", V, 5, E, "_v69"
	._TYPED	N
	.END
