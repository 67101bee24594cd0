// The public API's side of the benchmarks: a headless session, as a program on the installed
// package opens one, with the library's records as a fresh process finds them.
#pragma once

namespace pcscreen::bench {

void startSession25();
void startSession50();
void stopSession();

}  // namespace pcscreen::bench
