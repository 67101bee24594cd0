// Opening, creating and closing a table. Each open holds a user slot's lock for as long as the
// table is open, so that a pack can tell that no other program has the table.
#include "table/table_file.h"

namespace pcscreen::table {

namespace {

constexpr uint16_t newNameCapacity = tableNameCapacity;

// Slots are tried from 0 up. locked means that another open holds the slot, so the next is tried;
// any other error ends the search. With slots 0 and 1 taken, the third open locks offset
// 2000000003. When there is no sharing, lock succeeds at once and slot 0 is noted without a real
// lock.
TableError takeUserSlot(Table& table) {
    for (uint8_t slot = 0; slot < userSlots; ++slot) {
        const TableError error = lock(table, firstUserSlot + slot, 1);
        if (error == TableError::none) {
            table.userSlot = slot;
            return error;
        }
        if (error != TableError::locked) {
            return error;
        }
    }
    return TableError::locked;
}

// Opens the file that table.name names and reads its header; the handle is closed again on any
// error.
TableError openNamed(Table& table, TableAccess access) {
    const platform::FileOpened opened = platform::openFile(
        table.name,
        access == TableAccess::read ? platform::FileAccess::read : platform::FileAccess::readWrite);
    if (opened.error != platform::FileError::none) {
        return fromFile(opened.error);
    }
    table.handle = opened.handle;
    TableError error = readHeader(table);
    if (error == TableError::none) {
        error = takeUserSlot(table);
    }
    if (error != TableError::none) {
        platform::closeFile(table.handle);
        table.handle = -1;
    }
    table.writable = access == TableAccess::readWrite;
    return error;
}

// A pack that replaces the table in two steps (DOS's rename takes no name that is in use) may be
// cut short between them: the new file, whole, is then all there is, and takes the name.
bool recoverPacked(Table& table) {
    char newName[newNameCapacity];
    char found[newNameCapacity];
    if (!newFileName(table.name, newName, newNameCapacity) ||
        platform::findName(newName, found, newNameCapacity) != platform::FileError::none) {
        return false;
    }
    // packed borrows the caller's buffers, so its header overwrites the fields there; openTable's
    // own openNamed fills them again after the rename.
    Table packed;
    packed.buffers = table.buffers;
    copyBytes(packed.name, found, static_cast<uint16_t>(textLength(found) + 1));
    // Opening runs readHeader, which checks that the counted records are all in the file, so a
    // file shorter than its header says is not given the table's name.
    if (openNamed(packed, TableAccess::read) != TableError::none) {
        return false;
    }
    const bool closed = platform::closeFile(packed.handle) == platform::FileError::none;
    return closed && platform::renameFile(found, table.name) == platform::FileError::none;
}

bool validName(const char* name) {
    const uint16_t length = textLength(name);
    // A descriptor has 11 bytes for the name and readDescriptor wants a zero within them, which
    // leaves 10. QTY_1 passes, 1QTY does not.
    if (length == 0 || length > 10) {
        return false;
    }
    for (uint16_t i = 0; i < length; ++i) {
        const char c = name[i];
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!(letter || c == '_' || (i > 0 && c >= '0' && c <= '9'))) {
            return false;
        }
    }
    return true;
}

// The 32-byte descriptor of a field, its name in capitals.
void encodeDescriptor(const FieldSpec& spec, uint8_t* bytes) {
    // writeNewTable hands in the same array for each field, so without clearing, parts of the
    // header or of a longer name would be written again.
    for (uint8_t i = 0; i < descriptorLength; ++i) {
        bytes[i] = 0;
    }
    // Relies on checkSpecs having held the name to 10 characters, which keeps it clear of the type
    // at byte 11.
    for (uint8_t i = 0; spec.name[i] != '\0'; ++i) {
        const char c = spec.name[i];
        bytes[i] = static_cast<uint8_t>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    }
    bytes[11] = static_cast<uint8_t>(spec.type);
    bytes[16] = spec.length;
    bytes[17] = spec.decimals;
}

// The new table's fields as dBASE III makes them, or the first that is not; the record's length.
TableError checkSpecs(Table& table, const FieldSpec* fields, uint8_t fieldCount,
                      uint16_t& recordLength) {
    if (fieldCount == 0 || fieldCount > maxFields) {
        return TableError::tooWide;
    }
    // The 1 is the deletion flag before the fields: a C of 20 and an N of 8 make 29. Even 128
    // fields of 255 bytes sum to 32641, so the 16 bits cannot overflow before the limit is
    // checked.
    recordLength = 1;
    for (uint8_t i = 0; i < fieldCount; ++i) {
        Field field = {};
        field.type = fields[i].type;
        field.length = fields[i].length;
        field.decimals = fields[i].decimals;
        bool unique = true;
        for (uint8_t j = 0; j < i; ++j) {
            unique = unique && !sameIgnoringCase(fields[i].name, fields[j].name);
        }
        // soundField judges an unknown type as it does L, so the type has to be checked here as
        // well.
        const bool known =
            field.type == 'C' || field.type == 'N' || field.type == 'D' || field.type == 'L';
        if (!validName(fields[i].name) || !unique || !known || !soundField(field)) {
            table.errorField = i;
            return TableError::notAValue;
        }
        recordLength = static_cast<uint16_t>(recordLength + field.length);
    }
    if (recordLength > maxRecordLength || recordLength > table.buffers.recordCapacity ||
        fieldCount > table.buffers.fieldCapacity) {
        return TableError::tooWide;
    }
    return TableError::none;
}

TableError writeNewTable(const Table& table, const FieldSpec* fields, uint8_t fieldCount,
                         uint16_t recordLength) {
    uint8_t bytes[descriptorLength] = {dbase3};
    // Two fields give 32 + 64 + 1 = 97, stored low byte first as 61 00.
    const uint16_t headerLength =
        static_cast<uint16_t>(headerStart + descriptorLength * fieldCount + 1);
    bytes[8] = static_cast<uint8_t>(headerLength);
    bytes[9] = static_cast<uint8_t>(headerLength >> 8);
    bytes[10] = static_cast<uint8_t>(recordLength);
    bytes[11] = static_cast<uint8_t>(recordLength >> 8);
    bytes[codePageOffset] = codePage437;
    TableError error = writeAll(table, 0, bytes, headerStart);
    for (uint8_t i = 0; i < fieldCount && error == TableError::none; ++i) {
        encodeDescriptor(fields[i], bytes);
        error = writeAll(table, headerStart + descriptorLength * i, bytes, descriptorLength);
    }
    // The header's last byte and the end mark go out together: with a 97-byte header they land at
    // offsets 96 and 97, the latter being where the first append puts its record.
    const uint8_t end[2] = {headerEnd, fileEnd};
    if (error == TableError::none) {
        error = writeAll(table, static_cast<uint32_t>(headerLength - 1), end, 2);
    }
    const uint32_t none = 0;
    if (error == TableError::none) {
        error = writeUpdate(table, &none);
    }
    if (error == TableError::none) {
        error = fromFile(platform::syncFile(table.handle));
    }
    return error;
}

}  // namespace

TableError openTable(Table& table, const char* name, TableAccess access,
                     const TableBuffers& buffers) {
    // table is reset without looking at its old handle, so an open table has to be closed first.
    table = Table{};
    table.buffers = buffers;
    const platform::FileError found = platform::findName(name, table.name, tableNameCapacity);
    // recoverPacked renames to table.name, so findName has to have filled it even when it answered
    // missing; createTable depends on the same.
    if (found == platform::FileError::missing && !recoverPacked(table)) {
        return TableError::missing;
    }
    if (found != platform::FileError::none && found != platform::FileError::missing) {
        return fromFile(found);
    }
    return openNamed(table, access);
}

TableError createTable(Table& table, const char* name, const FieldSpec* fields, uint8_t fieldCount,
                       const TableBuffers& buffers) {
    table = Table{};
    table.buffers = buffers;
    uint16_t recordLength = 0;
    TableError error = checkSpecs(table, fields, fieldCount, recordLength);
    if (error != TableError::none) {
        return error;
    }
    const platform::FileError found = platform::findName(name, table.name, tableNameCapacity);
    if (found == platform::FileError::none) {
        return TableError::exists;
    }
    if (found != platform::FileError::missing) {
        return fromFile(found);
    }
    const platform::FileOpened made = platform::createFile(table.name, nullptr);
    if (made.error != platform::FileError::none) {
        return fromFile(made.error);
    }
    table.handle = made.handle;
    error = writeNewTable(table, fields, fieldCount, recordLength);
    // Closed here and opened again by openNamed, so a new table gets the same header check and
    // user slot as any other.
    const platform::FileError closed = platform::closeFile(table.handle);
    table.handle = -1;
    if (error == TableError::none && closed != platform::FileError::none) {
        error = fromFile(closed);
    }
    // A half-written file is removed, or the next try would find the name taken.
    if (error != TableError::none) {
        platform::removeFile(table.name);
        return error;
    }
    return openNamed(table, TableAccess::readWrite);
}

TableError closeTable(Table& table) {
    if (table.handle < 0) {
        return TableError::none;
    }
    // The user slot is not unlocked separately, as its lock goes with the handle. Setting current
    // to 0 afterwards makes canChange refuse further changes.
    const platform::FileError error = platform::closeFile(table.handle);
    table.handle = -1;
    table.current = 0;
    return fromFile(error);
}

// Field numbers start at 0, so -1 can stand for no such field.
int16_t fieldNumber(const Table& table, const char* name) {
    for (uint8_t i = 0; i < table.fieldCount; ++i) {
        if (sameIgnoringCase(table.buffers.fields[i].name, name)) {
            return i;
        }
    }
    return -1;
}

}  // namespace pcscreen::table
