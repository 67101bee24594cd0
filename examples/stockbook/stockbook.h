// The stock book: the application itself, freestanding on the pcscreen toolkit, run by its
// host program (host_main.cpp) in a terminal or headless.
#pragma once

// Runs the book until the user leaves it; the exit status.
int runStockbook();
