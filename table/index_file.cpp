// An index's pages in its file, through the platform's files; the file made when it is missing and
// built again when it is older than its table or its header asks for it.
#include "include/pcscreen/table_index.h"
#include "platform/files.h"
#include "table/index_lock.h"

namespace pcscreen::table {

namespace {

constexpr uint16_t nameCapacity = 256;
// Tries for the lock before it counts as held for good: each a quick answer of the system.
constexpr uint32_t lockTries = 200000;

IndexPages filePages(IndexFile& index) {
    IndexPages pages;
    pages.context = &index;
    pages.read = [](void* context, uint32_t offset, uint8_t* bytes, uint16_t size) {
        platform::FileCount read =
            platform::readFile(static_cast<IndexFile*>(context)->handle, offset, bytes, size);
        return read.error == platform::FileError::none && read.count == size;
    };
    pages.write = [](void* context, uint32_t offset, const uint8_t* bytes, uint16_t size) {
        return platform::writeFile(static_cast<IndexFile*>(context)->handle, offset, bytes, size) ==
               platform::FileError::none;
    };
    pages.sync = [](void* context) {
        return platform::syncFile(static_cast<IndexFile*>(context)->handle) ==
               platform::FileError::none;
    };
    return pages;
}

// Whether the table was written after the index: a change by a program that did not keep it.
bool olderThanTable(int32_t indexHandle, int32_t tableHandle) {
    platform::FileTime index = platform::fileTime(indexHandle);
    platform::FileTime table = platform::fileTime(tableHandle);
    return index.error != platform::FileError::none || table.error != platform::FileError::none ||
           index.time < table.time;
}

}  // namespace

IndexError lockIndex(const IndexFile& index) {
    for (uint32_t tries = 0; tries < lockTries; ++tries) {
        platform::FileError error = platform::lockRange(index.handle, indexLockOffset, 1);
        if (error == platform::FileError::none || error == platform::FileError::noSharing) {
            return IndexError::none;
        }
        if (error != platform::FileError::locked) {
            break;
        }
    }
    return IndexError::unopened;
}

void unlockIndex(const IndexFile& index) {
    platform::unlockRange(index.handle, indexLockOffset, 1);
}

IndexError openIndexFile(IndexFile& index, const char* name, const char* expression,
                         FindKeyField findField, void* fieldContext, int32_t tableHandle,
                         const IndexRecords& records, IndexProgress progress, void* context) {
    char found[nameCapacity];
    platform::FileError named = platform::findName(name, found, nameCapacity);
    if (named != platform::FileError::none && named != platform::FileError::missing) {
        return IndexError::unopened;
    }
    platform::FileOpened opened = platform::openFile(found, platform::FileAccess::readWrite);
    bool made = false;
    if (opened.error == platform::FileError::missing && expression != nullptr) {
        opened = platform::createFile(found, nullptr);
        made = true;
    }
    if (opened.error != platform::FileError::none) {
        return IndexError::unopened;
    }
    index.handle = opened.handle;
    // Under the lock, a change mark is one that a program left when it ended, not one under way.
    IndexError error = lockIndex(index);
    if (error == IndexError::none) {
        IndexPages pages = filePages(index);
        error = made ? index.order.create(pages, expression, findField, fieldContext)
                     : index.order.open(pages, expression, findField, fieldContext);
        if (error == IndexError::none && !made &&
            (olderThanTable(index.handle, tableHandle) ||
             index.order.tableRecords() != records.count)) {
            error = IndexError::needsRebuild;
        }
        if (made || error == IndexError::needsRebuild) {
            error = reindexFile(index, records, progress, context);
        }
        unlockIndex(index);
    }
    if (error != IndexError::none) {
        closeIndexFile(index);
    }
    return error;
}

IndexError reindexFile(IndexFile& index, const IndexRecords& records, IndexProgress progress,
                       void* context) {
    IndexError error = index.order.reindex(records, progress, context);
    if (error != IndexError::none) {
        return error;
    }
    // What is past the last page is left from the tree before; it goes, or stays harmlessly.
    platform::resizeFile(index.handle, index.order.pageCount() * indexPageSize);
    return IndexError::none;
}

IndexError closeIndexFile(IndexFile& index) {
    if (index.handle < 0) {
        return IndexError::none;
    }
    platform::FileError closed = platform::closeFile(index.handle);
    index.handle = -1;
    return closed == platform::FileError::none ? IndexError::none : IndexError::writeFailed;
}

}  // namespace pcscreen::table
