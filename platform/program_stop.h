// Whether the platform ends the program: a host session's key script has run out and every step
// of it was read, or the terminal hung up; a DOS program's scripted run has typed all its keys.
// The toolkit's standard input turns it into a stop event. The host run time defines it, and so
// does the DOS kit.
#pragma once

namespace pcscreen::platform {

bool programStopped();

}  // namespace pcscreen::platform
