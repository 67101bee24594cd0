// The contacts book: the application itself, freestanding on the pcscreen toolkit, so that the
// same source runs in a terminal (host_main.cpp) and as a DOS program (dos_main.cpp).
#pragma once

// Runs the book until the user leaves it; the exit status.
int runContacts();
