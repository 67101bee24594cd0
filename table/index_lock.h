// The lock of an index file: held while a program changes the index or builds it, so that two
// programs never change its pages at once. One byte far past any page (an index's pages end below
// 4 GiB - 512), as the era's programs lock bytes beyond a file's end.
#pragma once

#include "include/pcscreen/table_index.h"

namespace pcscreen::table {

constexpr uint32_t indexLockOffset = 0xFFFFFFFEu;

// Waits a while for the lock, as another program holds it only for the few pages of one change;
// unopened when it stays held, or the file refuses it. Systems without locks run for one user.
IndexError lockIndex(const IndexFile& index);
void unlockIndex(const IndexFile& index);

}  // namespace pcscreen::table
