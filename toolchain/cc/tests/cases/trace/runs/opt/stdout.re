^>compiler\ init$
^>parser$
^<parser$
^common:	Number\ of\ pages:0\ Allocated:\ 0\ Kbytes\ Unused\ [0-9]+\ bytes\ [0-9.]+%$
^	Manager\ used:44\ bytes	Current\ page\ no:0$
^perm:	Number\ of\ pages:1\ Allocated:\ 131\ Kbytes\ Unused\ [0-9]+\ bytes\ [0-9.]+%$
^	Manager\ used:60\ bytes	Current\ page\ no:0$
^local:	Number\ of\ pages:1\ Allocated:\ 12\ Kbytes\ Unused\ [0-9]+\ bytes\ [0-9.]+%$
^	Manager\ used:60\ bytes	Current\ page\ no:0$
^temp:	Number\ of\ pages:0\ Allocated:\ 0\ Kbytes\ Unused\ [0-9]+\ bytes\ [0-9.]+%$
^	Manager\ used:44\ bytes	Current\ page\ no:0$
^msg:	Number\ of\ pages:0\ Allocated:\ 0\ Kbytes\ Unused\ [0-9]+\ bytes\ [0-9.]+%$
^	Manager\ used:44\ bytes	Current\ page\ no:0$
^bvd:	Number\ of\ pages:0\ Allocated:\ 0\ Kbytes\ Unused\ [0-9]+\ bytes\ [0-9.]+%$
^	Manager\ used:44\ bytes	Current\ page\ no:0$
^>mp$
^<mp$
^common:	Number\ of\ pages:0\ Allocated:\ 0\ Kbytes\ Unused\ [0-9]+\ bytes\ [0-9.]+%$
^	Manager\ used:44\ bytes	Current\ page\ no:0$
^perm:	Number\ of\ pages:1\ Allocated:\ 131\ Kbytes\ Unused\ [0-9]+\ bytes\ [0-9.]+%$
^	Manager\ used:60\ bytes	Current\ page\ no:0$
^local:	Number\ of\ pages:1\ Allocated:\ 12\ Kbytes\ Unused\ [0-9]+\ bytes\ [0-9.]+%$
^	Manager\ used:60\ bytes	Current\ page\ no:0$
^temp:	Number\ of\ pages:1\ Allocated:\ 32\ Kbytes\ Unused\ [0-9]+\ bytes\ [0-9.]+%$
^	Manager\ used:60\ bytes	Current\ page\ no:0$
^msg:	Number\ of\ pages:1\ Allocated:\ 4\ Kbytes\ Unused\ [0-9]+\ bytes\ [0-9.]+%$
^	Manager\ used:60\ bytes	Current\ page\ no:0$
^bvd:	Number\ of\ pages:0\ Allocated:\ 0\ Kbytes\ Unused\ [0-9]+\ bytes\ [0-9.]+%$
^	Manager\ used:44\ bytes	Current\ page\ no:0$
^>co$
^<co$
^common:	Number\ of\ pages:0\ Allocated:\ 0\ Kbytes\ Unused\ [0-9]+\ bytes\ [0-9.]+%$
^	Manager\ used:44\ bytes	Current\ page\ no:0$
^perm:	Number\ of\ pages:1\ Allocated:\ 131\ Kbytes\ Unused\ [0-9]+\ bytes\ [0-9.]+%$
^	Manager\ used:60\ bytes	Current\ page\ no:0$
^local:	Number\ of\ pages:1\ Allocated:\ 12\ Kbytes\ Unused\ [0-9]+\ bytes\ [0-9.]+%$
^	Manager\ used:60\ bytes	Current\ page\ no:0$
^temp:	Number\ of\ pages:1\ Allocated:\ 32\ Kbytes\ Unused\ [0-9]+\ bytes\ [0-9.]+%$
^	Manager\ used:60\ bytes	Current\ page\ no:0$
^msg:	Number\ of\ pages:1\ Allocated:\ 4\ Kbytes\ Unused\ [0-9]+\ bytes\ [0-9.]+%$
^	Manager\ used:60\ bytes	Current\ page\ no:0$
^bvd:	Number\ of\ pages:0\ Allocated:\ 0\ Kbytes\ Unused\ [0-9]+\ bytes\ [0-9.]+%$
^	Manager\ used:44\ bytes	Current\ page\ no:0$
^time\ total: [0-9]+\.[0-9]{6}$
^time\ parser: [0-9]+\.[0-9]{6}$
^time\ mp: [0-9]+\.[0-9]{6}$
^time\ co: [0-9]+\.[0-9]{6}$
^common:	Number\ of\ pages:0\ Allocated:\ 0\ Kbytes\ Unused\ [0-9]+\ bytes\ [0-9.]+%$
^	Manager\ used:44\ bytes	Current\ page\ no:0$
^perm:	Number\ of\ pages:1\ Allocated:\ 131\ Kbytes\ Unused\ [0-9]+\ bytes\ [0-9.]+%$
^	Manager\ used:60\ bytes	Current\ page\ no:0$
^local:	Number\ of\ pages:1\ Allocated:\ 12\ Kbytes\ Unused\ [0-9]+\ bytes\ [0-9.]+%$
^	Manager\ used:60\ bytes	Current\ page\ no:0$
^temp:	Number\ of\ pages:1\ Allocated:\ 32\ Kbytes\ Unused\ [0-9]+\ bytes\ [0-9.]+%$
^	Manager\ used:60\ bytes	Current\ page\ no:0$
^msg:	Number\ of\ pages:1\ Allocated:\ 4\ Kbytes\ Unused\ [0-9]+\ bytes\ [0-9.]+%$
^	Manager\ used:60\ bytes	Current\ page\ no:0$
^bvd:	Number\ of\ pages:0\ Allocated:\ 0\ Kbytes\ Unused\ [0-9]+\ bytes\ [0-9.]+%$
^	Manager\ used:44\ bytes	Current\ page\ no:0$
