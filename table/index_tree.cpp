// The B-tree's paths: descents from the root, moves along the leaves by climbing the path, and
// the changes of a key (an insert that splits pages up to the root, a removal that drops pages
// left empty).
#include "include/pcscreen/table_index.h"
#include "table/index_key.h"
#include "table/index_page.h"

namespace pcscreen::table {

using namespace ndx;

namespace {

bool isInner(const uint8_t* page) {
    return read32(page + pageEntries + entryChild) != 0;
}

}  // namespace

uint8_t* IndexOrder::slot(uint8_t* page, uint16_t index) const {
    return page + pageEntries + index * entrySize_;
}

IndexError IndexOrder::fail(IndexError error) {
    error_ = error;
    return error;
}

IndexError IndexOrder::readPage(uint32_t page, uint8_t* bytes) {
    if (page == 0 || page >= nextFree_) {
        return fail(IndexError::damaged);
    }
    if (!pages_.read(pages_.context, page * indexPageSize, bytes, indexPageSize)) {
        return fail(IndexError::readFailed);
    }
    uint32_t count = read32(bytes);
    if (count + (isInner(bytes) ? 1u : 0u) > keysPerPage_) {
        return fail(IndexError::damaged);
    }
    return IndexError::none;
}

IndexError IndexOrder::writePage(uint32_t page, const uint8_t* bytes) {
    if (!pages_.write(pages_.context, page * indexPageSize, bytes, indexPageSize)) {
        broken_ = true;
        return fail(IndexError::writeFailed);
    }
    return IndexError::none;
}

int8_t IndexOrder::compareKeys(const uint8_t* a, const uint8_t* b, uint16_t length) const {
    if (type_ != KeyType::character) {
        uint64_t left = orderedNumber(a);
        uint64_t right = orderedNumber(b);
        return left < right ? -1 : left > right ? 1 : 0;
    }
    for (uint16_t i = 0; i < length; ++i) {
        if (a[i] != b[i]) {
            return a[i] < b[i] ? -1 : 1;
        }
    }
    return 0;
}

int8_t IndexOrder::compareEntry(const uint8_t* entry, const uint8_t* key, uint16_t length,
                                uint32_t number) const {
    int8_t order = compareKeys(entry + entryKey, key, length);
    if (order != 0 || length < keyLength_) {
        return order;
    }
    uint32_t entryNumber = read32(entry + entryRecord);
    return entryNumber < number ? -1 : entryNumber > number ? 1 : 0;
}

// The path to the first entry not less than (key, number), the leaf in page_; its slot may be
// past the leaf's last entry.
IndexError IndexOrder::descend(const uint8_t* key, uint16_t length, uint32_t number) {
    uint32_t page = root_;
    depth_ = 0;
    for (;;) {
        if (depth_ == indexMaxDepth) {
            return fail(IndexError::damaged);
        }
        IndexError error = readPage(page, page_);
        if (error != IndexError::none) {
            return error;
        }
        uint32_t low = 0;
        uint32_t high = read32(page_);
        while (low < high) {
            uint32_t middle = (low + high) / 2;
            if (compareEntry(slot(page_, static_cast<uint16_t>(middle)), key, length, number) < 0) {
                low = middle + 1;
            } else {
                high = middle;
            }
        }
        path_[depth_++] = {page, static_cast<uint16_t>(low)};
        if (!isInner(page_)) {
            return IndexError::none;
        }
        page = read32(slot(page_, static_cast<uint16_t>(low)) + entryChild);
    }
}

// The path from page down its first or last children to a leaf, in page_.
bool IndexOrder::descendEdge(uint32_t page, bool leftmost) {
    for (;;) {
        if (depth_ == indexMaxDepth) {
            fail(IndexError::damaged);
            return false;
        }
        if (readPage(page, page_) != IndexError::none) {
            return false;
        }
        uint32_t count = read32(page_);
        bool inner = isInner(page_);
        uint16_t index = 0;
        if (!leftmost) {
            index = static_cast<uint16_t>(inner ? count : count == 0 ? 0 : count - 1);
        }
        path_[depth_++] = {page, index};
        if (!inner) {
            return true;
        }
        page = read32(slot(page_, index) + entryChild);
    }
}

// One leaf entry on, either way: along the leaf, else up to the nearest level with an entry that
// way and down its near edge. Empty leaves are passed over, at most as many as the file has pages.
bool IndexOrder::moveAlong(bool forwards) {
    for (uint32_t leaves = 0; leaves < nextFree_; ++leaves) {
        Step& leaf = path_[depth_ - 1];
        uint32_t count = read32(page_);
        if (forwards ? leaf.slot + 1u < count : leaf.slot > 0 && count > 0) {
            leaf.slot = static_cast<uint16_t>(forwards ? leaf.slot + 1u : leaf.slot - 1u);
            return true;
        }
        uint8_t level = static_cast<uint8_t>(depth_ - 1);
        bool found = false;
        while (level > 0 && !found) {
            --level;
            if (readPage(path_[level].page, page_) != IndexError::none) {
                return false;
            }
            found = forwards ? path_[level].slot < read32(page_) : path_[level].slot > 0;
        }
        if (!found) {
            return false;
        }
        Step& edge = path_[level];
        edge.slot = static_cast<uint16_t>(forwards ? edge.slot + 1u : edge.slot - 1u);
        depth_ = static_cast<uint8_t>(level + 1);
        if (!descendEdge(read32(slot(page_, edge.slot) + entryChild), forwards)) {
            return false;
        }
        if (read32(page_) > 0) {
            return true;
        }
    }
    fail(IndexError::damaged);
    return false;
}

// A step along the leaves lands on a greater entry (a lesser one going back): one that does not
// is a damaged tree, whose walk might never end.
bool IndexOrder::stepChecked(bool forwards) {
    const Step& at = path_[depth_ - 1];
    bool fromEntry = at.slot < read32(page_);
    if (fromEntry) {
        copyBytes(spare_, slot(page_, at.slot) + entryRecord,
                  static_cast<uint16_t>(entrySize_ - entryRecord));
    }
    if (!moveAlong(forwards)) {
        return false;
    }
    if (!fromEntry) {
        return true;
    }
    int8_t order =
        compareEntry(slot(page_, path_[depth_ - 1].slot), spare_ + 4, keyLength_, read32(spare_));
    if (forwards ? order > 0 : order < 0) {
        return true;
    }
    fail(IndexError::damaged);
    return false;
}

bool IndexOrder::stepForward() {
    return stepChecked(true);
}

bool IndexOrder::stepBack() {
    return stepChecked(false);
}

// From a descent's slot to the entry there, or the first one after it.
bool IndexOrder::settle() {
    if (path_[depth_ - 1].slot < read32(page_) || stepForward()) {
        state_ = State::onEntry;
        return true;
    }
    state_ = State::end;
    return false;
}

bool IndexOrder::first() {
    depth_ = 0;
    error_ = IndexError::none;
    if (refresh() != IndexError::none || !descendEdge(root_, true)) {
        state_ = State::end;
        return false;
    }
    return settle();
}

bool IndexOrder::last() {
    depth_ = 0;
    error_ = IndexError::none;
    if (refresh() == IndexError::none && descendEdge(root_, false) &&
        (read32(page_) > 0 || stepBack())) {
        state_ = State::onEntry;
        return true;
    }
    state_ = State::end;
    return false;
}

bool IndexOrder::next() {
    if (state_ != State::onEntry) {
        return state_ == State::none && first();
    }
    if (stepForward()) {
        return true;
    }
    state_ = State::end;
    return false;
}

bool IndexOrder::previous() {
    if (state_ != State::onEntry) {
        return last();
    }
    if (stepBack()) {
        return true;
    }
    first();
    return false;
}

SeekResult IndexOrder::seek(const uint8_t* key, uint16_t length) {
    error_ = IndexError::none;
    if (length > keyLength_) {
        length = keyLength_;
    }
    if (type_ != KeyType::character) {
        length = 8;
    }
    if (refresh() != IndexError::none || descend(key, length, 0) != IndexError::none || !settle()) {
        state_ = State::end;
        return SeekResult::end;
    }
    return compareKeys(this->key(), key, length) == 0 ? SeekResult::found : SeekResult::nearest;
}

SeekResult IndexOrder::seekText(const char* text) {
    uint8_t sought[indexMaxKeyLength];
    // A number or a date is read whole; text past a character key's length cannot match it.
    uint16_t limit = type_ == KeyType::character ? keyLength_ : indexMaxKeyLength;
    uint16_t length = 0;
    while (text[length] != '\0' && length < limit) {
        ++length;
    }
    if (type_ == KeyType::number) {
        numberKey(text, length, sought);
        return seek(sought, 8);
    }
    if (type_ == KeyType::date) {
        dateKey(text, sought);
        return seek(sought, 8);
    }
    for (uint16_t i = 0; i < length; ++i) {
        char c = text[i];
        if (allUpper_ && c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
        sought[i] = static_cast<uint8_t>(c);
    }
    return seek(sought, length);
}

bool IndexOrder::goTo(const uint8_t* record, uint32_t number) {
    error_ = IndexError::none;
    makeKey(record, key_);
    if (refresh() != IndexError::none || descend(key_, keyLength_, number) != IndexError::none ||
        !settle()) {
        state_ = State::end;
        return false;
    }
    if (recordNumber() == number && compareKeys(key(), key_, keyLength_) == 0) {
        return true;
    }
    fail(IndexError::notInIndex);
    return false;
}

uint32_t IndexOrder::recordNumber() const {
    if (state_ != State::onEntry) {
        return 0;
    }
    return read32(key() - entryKey + entryRecord);
}

const uint8_t* IndexOrder::key() const {
    return page_ + pageEntries + path_[depth_ - 1].slot * entrySize_ + entryKey;
}

// Inserts (key_, number) where a descent put the path, splitting full pages on the way up.
IndexError IndexOrder::insert(uint32_t number) {
    IndexError error = descend(key_, keyLength_, number);
    if (error != IndexError::none) {
        return error;
    }
    uint32_t child = 0;
    for (uint8_t level = static_cast<uint8_t>(depth_ - 1);; --level) {
        uint32_t count = read32(page_);
        bool inner = level + 1 < depth_;
        uint16_t slots = static_cast<uint16_t>(count + (inner ? 1 : 0));
        if (slots < keysPerPage_) {
            uint16_t at = path_[level].slot;
            for (uint16_t i = slots; i > at; --i) {
                copyBytes(slot(page_, i), slot(page_, static_cast<uint16_t>(i - 1)), entrySize_);
            }
            uint8_t* entry = slot(page_, at);
            clearBytes(entry, entrySize_);
            write32(entry + entryChild, child);
            write32(entry + entryRecord, number);
            copyBytes(entry + entryKey, key_, keyLength_);
            write32(page_, count + 1);
            return writePage(path_[level].page, page_);
        }
        error = split(level, child, number);
        if (error != IndexError::none || level == 0) {
            return error;
        }
        error = readPage(path_[level - 1].page, page_);
        if (error != IndexError::none) {
            return error;
        }
    }
}

// Splits the full page_ at level with (child, number, key_) added: the lower half goes to a new
// page, whose greatest key becomes (child, number, key_) for the parent; a split root gets a new
// root above it.
IndexError IndexOrder::split(uint8_t level, uint32_t& child, uint32_t& number) {
    // Page numbers whose byte offsets fit in 32 bits; a root split takes two pages.
    if (nextFree_ + 2u > 0x7FFFFFu) {
        return fail(IndexError::tooLarge);
    }
    if (level == 0 && depth_ == indexMaxDepth) {
        return fail(IndexError::tooDeep);
    }
    bool inner = level + 1 < depth_;
    uint16_t slots = static_cast<uint16_t>(read32(page_) + (inner ? 1 : 0));
    uint16_t total = static_cast<uint16_t>(slots + 1);
    uint16_t at = path_[level].slot;
    // Keys added in order leave full pages behind them rather than half-empty ones.
    uint16_t left = !inner && at == slots ? slots : static_cast<uint16_t>(total / 2);
    auto place = [&](uint8_t* to, uint16_t index) {
        if (index == at) {
            clearBytes(to, entrySize_);
            write32(to + entryChild, child);
            write32(to + entryRecord, number);
            copyBytes(to + entryKey, key_, keyLength_);
        } else {
            copyBytes(to, slot(page_, static_cast<uint16_t>(index < at ? index : index - 1)),
                      entrySize_);
        }
    };
    clearBytes(spare_, indexPageSize);
    for (uint16_t i = 0; i < left; ++i) {
        place(slot(spare_, i), i);
    }
    for (uint16_t i = left; i < total; ++i) {
        place(slot(page_, static_cast<uint16_t>(i - left)), i);
    }
    clearBytes(slot(page_, static_cast<uint16_t>(total - left)),
               static_cast<uint16_t>(indexPageSize - pageEntries - (total - left) * entrySize_));
    uint8_t* greatest = slot(spare_, static_cast<uint16_t>(left - 1));
    number = read32(greatest + entryRecord);
    copyBytes(key_, greatest + entryKey, keyLength_);
    if (inner) {
        // The lower half's last child keeps its place without its key, which goes up.
        clearBytes(greatest + entryRecord, static_cast<uint16_t>(entrySize_ - entryRecord));
        write32(spare_, left - 1u);
        write32(page_, total - left - 1u);
    } else {
        write32(spare_, left);
        write32(page_, static_cast<uint32_t>(total - left));
    }
    uint32_t lower = nextFree_++;
    IndexError error = writePage(lower, spare_);
    if (error == IndexError::none) {
        error = writePage(path_[level].page, page_);
    }
    if (error != IndexError::none) {
        return error;
    }
    child = lower;
    if (level > 0) {
        return IndexError::none;
    }
    clearBytes(page_, indexPageSize);
    write32(page_, 1);
    write32(slot(page_, 0) + entryChild, lower);
    write32(slot(page_, 0) + entryRecord, number);
    copyBytes(slot(page_, 0) + entryKey, key_, keyLength_);
    write32(slot(page_, 1) + entryChild, path_[0].page);
    uint32_t root = nextFree_++;
    error = writePage(root, page_);
    if (error == IndexError::none) {
        root_ = root;
    }
    return error;
}

// Removes (key_, number): a leaf left empty leaves its parent, and so on up; pages left out are
// taken back when the index is built again.
IndexError IndexOrder::remove(uint32_t number) {
    IndexError error = descend(key_, keyLength_, number);
    if (error != IndexError::none) {
        return error;
    }
    if (!settle() || recordNumber() != number || compareKeys(key(), key_, keyLength_) != 0) {
        broken_ = true;
        return fail(IndexError::notInIndex);
    }
    for (uint8_t level = static_cast<uint8_t>(depth_ - 1);; --level) {
        uint32_t count = read32(page_);
        bool inner = level + 1 < depth_;
        uint16_t at = path_[level].slot;
        if (inner && count == 0 && level > 0) {
            error = readPage(path_[level - 1].page, page_);
            if (error != IndexError::none) {
                return error;
            }
            continue;
        }
        if (inner && count == 0) {
            clearBytes(page_, indexPageSize);
        } else if (inner && at == count) {
            // The last child goes: the one before it becomes the last, without its key.
            uint8_t* before = slot(page_, static_cast<uint16_t>(count - 1));
            clearBytes(before + entryRecord, static_cast<uint16_t>(entrySize_ - entryRecord));
            clearBytes(slot(page_, static_cast<uint16_t>(count)), entrySize_);
            write32(page_, count - 1);
        } else {
            uint16_t slots = static_cast<uint16_t>(count + (inner ? 1 : 0));
            for (uint16_t i = at; i + 1u < slots; ++i) {
                copyBytes(slot(page_, i), slot(page_, static_cast<uint16_t>(i + 1)), entrySize_);
            }
            clearBytes(slot(page_, static_cast<uint16_t>(slots - 1)), entrySize_);
            write32(page_, count - 1);
            if (!inner && count == 1 && level > 0) {
                error = readPage(path_[level - 1].page, page_);
                if (error != IndexError::none) {
                    return error;
                }
                continue;
            }
        }
        error = writePage(path_[level].page, page_);
        if (error != IndexError::none) {
            return error;
        }
        return collapseRoot();
    }
}

// A root left with one child gives its place to that child.
IndexError IndexOrder::collapseRoot() {
    for (uint8_t steps = 0; steps < indexMaxDepth; ++steps) {
        IndexError error = readPage(root_, page_);
        if (error != IndexError::none) {
            return error;
        }
        if (!isInner(page_) || read32(page_) != 0) {
            return IndexError::none;
        }
        root_ = read32(slot(page_, 0) + entryChild);
    }
    return fail(IndexError::damaged);
}

}  // namespace pcscreen::table
