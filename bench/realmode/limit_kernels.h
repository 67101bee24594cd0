// Hand-written real-mode limit kernels: the plainest string-instruction loops that store the
// cells of each measured operation into colour text video memory (B800h), with no checks and
// no bookkeeping beyond what the job needs.
#pragma once

namespace pcscreen::realmode_bench {

void limitFill2000();        // rep stosw of 2,000 cells
void limitFill4000();        // rep stosw of 4,000 cells
void limitText80();          // lodsb / stosw of a zero-terminated text of 80 characters, row 10
void limitField80();         // a field: 10 characters passed over, 50 stored, 30 spaces
void limitShadowStrip80();   // the attribute byte of 80 cells of row 11, one byte store each
void limitBoxFilled80x25();  // frame and fill of the whole 80x25 screen, a rep stosw a row
void limitBox40x10Shadow();  // a 40x10 box at 7,20 and its two-column shadow below-right

}  // namespace pcscreen::realmode_bench
