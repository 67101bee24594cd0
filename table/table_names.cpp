// The words a program shows for a table's errors and for the kinds of table file it may meet.
#include "pcscreen/table.h"

namespace pcscreen::table {

// Gives fixed texts that the caller neither changes nor frees. A new TableError needs its own case
// here, or it falls through to the last line and reads like failed.
const char* errorText(TableError error) {
    switch (error) {
    case TableError::none:
        return "done";
    case TableError::missing:
        return "there is no such table";
    case TableError::exists:
        return "a file of that name is there already";
    case TableError::denied:
        return "the table may not be opened or changed";
    case TableError::locked:
        return "another program is changing it: try again";
    case TableError::special:
        return "that is not a file";
    case TableError::full:
        return "the disk is full";
    case TableError::failed:
        return "the file would not read or write";
    case TableError::damaged:
        return "the table is damaged or not a table file";
    case TableError::otherKind:
        return "the table is of another kind";
    case TableError::tooWide:
        return "the table's records are too long for this program";
    case TableError::noField:
        return "the table has no such field";
    case TableError::doesNotFit:
        return "the value does not fit its field";
    case TableError::notAValue:
        return "the value is not of its field's kind";
    case TableError::noRecord:
        return "there is no such record";
    case TableError::readOnly:
        return "the table is open for reading only";
    case TableError::changed:
        return "another program changed the record meanwhile";
    case TableError::inUse:
        return "another program has the table open";
    case TableError::badCondition:
        return "the condition is not complete";
    }
    return "the file would not read or write";
}

// readHeader tests the first letter of the result: an "a" means a known kind of table and gives
// otherKind, anything else gives damaged. A version of 83h therefore ends as otherKind and 00h as
// damaged. Texts added here have to keep to that, so a new kind must begin with "a" and the
// default must not.
const char* kindName(uint8_t version) {
    switch (version) {
    case 0x02:
        return "a dBASE II table";
    // readHeader accepts this version, so its text is never put to that test; kindName for a whole
    // table still comes here when no field of another type was noted.
    case 0x03:
        return "a dBASE III table";
    case 0x04:
        return "a dBASE 7 table";
    case 0x30:
    case 0x31:
    case 0x32:
        return "a Visual FoxPro table";
    case 0x43:
    case 0x63:
    case 0xCB:
        return "a dBASE IV SQL table";
    case 0x83:
        return "a dBASE III table with memo fields";
    case 0x8B:
        return "a dBASE IV table with memo fields";
    case 0xF5:
        return "a FoxPro table with memo fields";
    case 0xFB:
        return "a FoxBASE table";
    default:
        return "not a table file";
    }
}

}  // namespace pcscreen::table
