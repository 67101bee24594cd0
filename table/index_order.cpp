// An order's life: made, opened, rebuilt from its table, and kept current as records are written.
#include "include/pcscreen/table_index.h"
#include "table/index_key.h"
#include "table/index_page.h"

namespace pcscreen::table {

using namespace ndx;

namespace {

char upperLetter(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Two expressions are one when they differ only in case and blanks.
bool sameExpression(const char* a, const char* b) {
    for (;;) {
        while (*a == ' ') {
            ++a;
        }
        while (*b == ' ') {
            ++b;
        }
        if (upperLetter(*a) != upperLetter(*b)) {
            return false;
        }
        // The two characters are equal here, so one test finds the end of both strings, and
        // neither pointer steps past its terminator.
        if (*a == '\0') {
            return true;
        }
        ++a;
        ++b;
    }
}

}  // namespace

const char* indexErrorText(IndexError error) {
    switch (error) {
    case IndexError::none:
        return "no error";
    case IndexError::needsRebuild:
        return "the index must be built again";
    case IndexError::damaged:
        return "the index file is damaged";
    case IndexError::badExpression:
        return "the index key is not made of fields, +, UPPER() and DTOS()";
    case IndexError::unknownField:
        return "the index key names a field the table lacks";
    case IndexError::mixedKey:
        return "the index key joins text with a number or a date";
    // Also the answer for a key with too many parts. The 100 is written out, so it must be changed
    // by hand along with indexMaxKeyLength.
    case IndexError::keyTooLong:
        return "the index key is longer than 100 characters";
    case IndexError::readFailed:
        return "the index file could not be read";
    case IndexError::writeFailed:
        return "the index file could not be written";
    case IndexError::notInIndex:
        return "a record is missing from the index";
    case IndexError::tooDeep:
    case IndexError::tooLarge:
        return "the index has grown too large";
    case IndexError::unopened:
        return "the index file could not be opened";
    }
    // Reached only by a value outside the cases above, so a caller still gets text to show.
    return "the index failed";
}

// Checks and compiles the expression into a local key first, so a failure leaves the order's own
// expression and layout as they were. On success the entry size and the keys per page follow from
// the key length, and both have to be set before pages are built or the header is checked.
IndexError IndexOrder::compile(const char* expression, FindKeyField findField, void* fieldContext) {
    uint16_t length = 0;
    while (expression[length] != '\0') {
        if (length == indexMaxExpressionLength) {
            return IndexError::badExpression;
        }
        ++length;
    }
    CompiledKey compiled;
    IndexError error = compileKey(expression, findField, fieldContext, &compiled);
    if (error != IndexError::none) {
        return error;
    }
    copyBytes(reinterpret_cast<uint8_t*>(expression_), reinterpret_cast<const uint8_t*>(expression),
              static_cast<uint16_t>(length + 1));
    for (uint8_t i = 0; i < compiled.partCount; ++i) {
        parts_[i] = compiled.parts[i];
    }
    partCount_ = compiled.partCount;
    type_ = compiled.type;
    allUpper_ = compiled.allUpper;
    keyLength_ = compiled.length;
    entrySize_ = entrySizeFor(keyLength_);
    keysPerPage_ = keysPerPageFor(entrySize_);
    return IndexError::none;
}

// Fills exactly keyLength_ bytes and adds no terminator. Text parts are copied at full field width
// with their blanks, so fields of 10 and 20 bytes always give a 30-byte key.
void IndexOrder::makeKey(const uint8_t* record, uint8_t* key) const {
    if (type_ == KeyType::number) {
        numberKey(reinterpret_cast<const char*>(record + parts_[0].offset), parts_[0].length, key);
        return;
    }
    if (type_ == KeyType::date) {
        dateKey(reinterpret_cast<const char*>(record + parts_[0].offset), key);
        return;
    }
    for (uint8_t i = 0; i < partCount_; ++i) {
        const KeyPart& part = parts_[i];
        for (uint8_t j = 0; j < part.length; ++j) {
            uint8_t c = record[part.offset + j];
            *key++ = part.upper && c >= 'a' && c <= 'z' ? static_cast<uint8_t>(c - 'a' + 'A') : c;
        }
    }
}

IndexError IndexOrder::create(const IndexPages& pages, const char* expression,
                              FindKeyField findField, void* fieldContext) {
    pages_ = pages;
    IndexError error = compile(expression, findField, fieldContext);
    if (error != IndexError::none) {
        return error;
    }
    // With no records the build loop does not run, so this writes just the header and an empty
    // root page, and needs no record callback.
    return reindex(IndexRecords{}, nullptr, nullptr);
}

// Reads the header page, settles which expression to use, and then checks that the file's layout
// agrees with it. When needsRebuild comes back the expression is already compiled, so the caller
// can go straight on to reindex; other changes are refused until that succeeds.
IndexError IndexOrder::open(const IndexPages& pages, const char* expression, FindKeyField findField,
                            void* fieldContext) {
    pages_ = pages;
    broken_ = false;
    changing_ = false;
    state_ = State::none;
    error_ = IndexError::none;
    bool readable = pages_.read(pages_.context, 0, page_, indexPageSize);
    const char* own = reinterpret_cast<const char*>(page_ + headerExpression);
    bool terminated = false;
    // The stored expression must end inside the page before it may be read as a string.
    for (uint16_t i = headerExpression; readable && i < indexPageSize && !terminated; ++i) {
        terminated = page_[i] == '\0';
    }
    // Without an expression from the caller the file's own is the only one, so an unreadable or
    // unterminated header is an error here rather than a reason to build again.
    if (expression == nullptr) {
        if (!readable) {
            return IndexError::readFailed;
        }
        if (!terminated) {
            return IndexError::damaged;
        }
        expression = own;
    }
    IndexError error = compile(expression, findField, fieldContext);
    if (error != IndexError::none) {
        return error;
    }
    // The order of the tests matters: the stored text is compared only once it is known to be read
    // and terminated.
    if (!readable || !terminated || !sameExpression(own, expression)) {
        broken_ = true;
        return IndexError::needsRebuild;
    }
    copyBytes(head_, page_, headerFixedSize);
    root_ = read32(page_ + headerRoot);
    nextFree_ = read32(page_ + headerNextFree);
    uint16_t keysPerPage = read16(page_ + headerKeysPerPage);
    // The stored sizes must match what the expression compiles to, and the root must be a page
    // already handed out. A set change mark means a change or a build did not reach its end, so
    // the tree may be half written.
    bool sound = read16(page_ + headerKeyLength) == keyLength_ &&
                 read16(page_ + headerKeyType) == (type_ == KeyType::character ? 0 : 1) &&
                 read16(page_ + headerEntrySize) == entrySize_ && keysPerPage >= 4 &&
                 keysPerPage <= keysPerPage_ && root_ > 0 && root_ < nextFree_ &&
                 nextFree_ <= 0x7FFFFFu && page_[headerChanging] == 0 && page_[headerUnique] == 0;
    if (!sound) {
        broken_ = true;
        return IndexError::needsRebuild;
    }
    // The file may hold fewer keys to a page than would fit. Its own number is kept from here on,
    // until reindex goes back to the full count.
    keysPerPage_ = keysPerPage;
    return IndexError::none;
}

// Builds the tree from nothing by inserting records 1 to records.count in turn. An expression must
// have been compiled before. The order counts as broken until the last insert has succeeded, so a
// build that stops early leaves it refusing changes.
IndexError IndexOrder::reindex(const IndexRecords& records, IndexProgress progress, void* context) {
    broken_ = true;
    state_ = State::none;
    error_ = IndexError::none;
    keysPerPage_ = keysPerPageFor(entrySize_);
    root_ = 1;
    nextFree_ = 2;
    clearBytes(head_, headerFixedSize);
    write16(head_ + headerKeyLength, keyLength_);
    write16(head_ + headerKeysPerPage, keysPerPage_);
    write16(head_ + headerKeyType, type_ == KeyType::character ? 0 : 1);
    write16(head_ + headerEntrySize, entrySize_);
    // The header goes out with the mark set, before any key is inserted, so a build cut short is
    // recognised at the next open.
    head_[headerChanging] = 1;
    write32(head_ + headerRoot, root_);
    write32(head_ + headerNextFree, nextFree_);
    write32(head_ + headerRecordCount, records.count);
    // From here refresh returns at once, so the root and free page in memory are not replaced by
    // the older ones in the file.
    changing_ = true;
    clearBytes(page_, indexPageSize);
    copyBytes(page_, head_, headerFixedSize);
    uint16_t length = 0;
    while (expression_[length] != '\0') {
        page_[headerExpression + length] = static_cast<uint8_t>(expression_[length]);
        ++length;
    }
    IndexError error = writePage(0, page_);
    // The buffer that held the header is cleared to serve as page 1, the empty root; nextFree_
    // therefore starts at 2.
    clearBytes(page_, indexPageSize);
    if (error == IndexError::none) {
        error = writePage(1, page_);
    }
    for (uint32_t number = 1; error == IndexError::none && number <= records.count; ++number) {
        const uint8_t* record = records.record(records.context, number);
        if (record == nullptr) {
            return fail(IndexError::readFailed);
        }
        makeKey(record, key_);
        error = insert(number);
        if (progress != nullptr) {
            progress(context, number, records.count);
        }
    }
    if (error != IndexError::none) {
        return error;
    }
    // This has to come before endChange, which refuses a broken order and would leave the mark set
    // in the file.
    broken_ = false;
    return endChange();
}

uint32_t IndexOrder::tableRecords() const {
    return read32(head_ + headerRecordCount);
}

// The header's root, free page and count as another program may have left them; not while a
// change of this one's is under way, whose header is written at its end.
IndexError IndexOrder::refresh() {
    if (changing_) {
        return IndexError::none;
    }
    // The header is read into a local buffer, so values that fail the test below never reach
    // root_, nextFree_ or head_.
    uint8_t head[headerFixedSize];
    if (!pages_.read(pages_.context, 0, head, headerFixedSize)) {
        return fail(IndexError::readFailed);
    }
    uint32_t root = read32(head + headerRoot);
    uint32_t nextFree = read32(head + headerNextFree);
    if (root == 0 || root >= nextFree || nextFree > 0x7FFFFFu) {
        return fail(IndexError::damaged);
    }
    root_ = root;
    nextFree_ = nextFree;
    write32(head_ + headerRecordCount, read32(head + headerRecordCount));
    return IndexError::none;
}

// Opens a change: takes over the header's current state, then marks the file as changing. The
// state must be read first, since refresh does nothing once changing_ is set.
IndexError IndexOrder::beginChange() {
    if (broken_) {
        return IndexError::needsRebuild;
    }
    IndexError error = refresh();
    if (error != IndexError::none) {
        return error;
    }
    changing_ = true;
    uint8_t mark = 1;
    // The mark is synced before any page of the change is written. Otherwise a crash could leave
    // altered pages under a header that looks whole.
    if (!pages_.write(pages_.context, headerChanging, &mark, 1) || !pages_.sync(pages_.context)) {
        broken_ = true;
        return fail(IndexError::writeFailed);
    }
    head_[headerChanging] = 1;
    return IndexError::none;
}

IndexError IndexOrder::endChange() {
    if (broken_) {
        return IndexError::needsRebuild;
    }
    changing_ = false;
    write32(head_ + headerRoot, root_);
    write32(head_ + headerNextFree, nextFree_);
    head_[headerChanging] = 0;
    // The pages are synced before the header that points to them and clears the mark. If that
    // header write is lost, the old mark remains and the next open asks for a rebuild.
    if (!pages_.sync(pages_.context) || !pages_.write(pages_.context, 0, head_, headerFixedSize)) {
        broken_ = true;
        return fail(IndexError::writeFailed);
    }
    return IndexError::none;
}

// A change is always marked, even when its caller began none: its end clears the mark.
IndexError IndexOrder::markChange() {
    if (broken_) {
        return IndexError::needsRebuild;
    }
    // A change already under way is reused, so many records can be written under one mark and one
    // closing header.
    return changing_ ? IndexError::none : beginChange();
}

// Puts a new record's key into the tree and moves the order to that record. The change stays open
// afterwards; endChange must follow to store the root and clear the mark.
IndexError IndexOrder::add(const uint8_t* record, uint32_t number) {
    IndexError marked = markChange();
    if (marked != IndexError::none) {
        return marked;
    }
    makeKey(record, key_);
    IndexError error = insert(number);
    if (error != IndexError::none) {
        // The insert may have stopped with some pages already written, so the tree is not used for
        // further changes until it is rebuilt.
        broken_ = true;
        return error;
    }
    // The count only grows here, and only in memory until endChange writes the header.
    // openIndexFile compares it with the table's own count to notice records added without the
    // index.
    if (number > tableRecords()) {
        write32(head_ + headerRecordCount, number);
    }
    // The old position is dropped because the insert may have moved entries between pages; goTo
    // finds the place afresh.
    state_ = State::none;
    return goTo(record, number) ? IndexError::none : error_;
}

IndexError IndexOrder::replace(const uint8_t* before, const uint8_t* after, uint32_t number) {
    IndexError marked = markChange();
    if (marked != IndexError::none) {
        return marked;
    }
    copyBytes(key_, before, keyLength_);
    makeKey(after, spare_);
    bool same = true;
    for (uint16_t i = 0; i < keyLength_ && same; ++i) {
        same = key_[i] == spare_[i];
    }
    IndexError error = IndexError::none;
    if (!same) {
        error = remove(number);
        if (error == IndexError::none) {
            // The insert takes its key from key_, so the new key must be in place before the call.
            makeKey(after, key_);
            error = insert(number);
        }
    }
    if (error != IndexError::none) {
        // If the removal worked and the insert did not, the record has no entry at all, so this
        // too calls for a rebuild.
        broken_ = true;
        return error;
    }
    state_ = State::none;
    return goTo(after, number) ? IndexError::none : error_;
}

}  // namespace pcscreen::table
