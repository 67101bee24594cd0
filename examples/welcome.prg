// A front screen drawn through the library's script functions.
// Run: pcscreen run --dump text examples/welcome.prg
STANDARD(ATOATTR("W/B"))
CLS()
BOX(2, 10, 12, 69, , ATOATTR("+W/B"), 3, 8)
PRINT(4, 14, "Lettings office", ATOATTR("+GR/B"))
PRINT(6, 14, "Properties  Landlords  Agencies  Lettings", ATOATTR("W/B"))
PRINT(24, 0, " F1 Help   Esc Back   Alt-C Abort", ATOATTR("N/W"), 80)
? STANDARD()
