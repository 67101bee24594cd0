# pcscreen::tinfo: ncurses's terminfo library, which the terminal presenter reads its escapes
# from. Made in the build and again by the installed package, from this machine's library.
if(NOT TARGET pcscreen::tinfo)
  find_library(PCSCREEN_TINFO_LIBRARY NAMES tinfo ncurses REQUIRED)
  add_library(pcscreen::tinfo UNKNOWN IMPORTED)
  set_target_properties(pcscreen::tinfo PROPERTIES IMPORTED_LOCATION "${PCSCREEN_TINFO_LIBRARY}")
endif()
