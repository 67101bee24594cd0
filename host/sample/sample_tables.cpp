/*
 * Builds four sample tables, some of which refer to others by code, and puts them into a directory
 * that has none of them yet. writeSampleTables checks the names, has writeAll fill a scratch
 * directory inside the target, links the finished files into place and removes the scratch. One
 * Random seeded with the property count runs through the four tables in turn, so a draw added or
 * taken out changes the rows after it. Errors travel as text, and an empty string means success.
 */
#include "host/sample/sample_tables.h"

#include <dirent.h>
#include <fcntl.h>
#include <pcscreen/table.h>
#include <stdlib.h>
#include <strings.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace pcscreen::sample {

namespace {

using table::FieldSpec;
using table::Table;
using table::TableError;

// Linking and cleaning up go by this list, while writeAll names each table itself: a table added
// there has to be added here too.
const char* const tableNames[] = {"PROPERTY.DBF", "LANDLORD.DBF", "AGENCY.DBF", "LETTING.DBF"};

// Widths fit the longest generated values: a postcode such as BS40 9AA takes all 8 bytes, and the
// rent reaches 2500.00, 7 of its 8.
const FieldSpec propertyFields[] = {
    {"REF", 'C', 5, 0},  {"ADDRESS", 'C', 25, 0}, {"TOWN", 'C', 12, 0},   {"POSTCODE", 'C', 8, 0},
    {"BEDS", 'N', 2, 0}, {"RENT", 'N', 8, 2},     {"LANDLORD", 'C', 4, 0}};
const FieldSpec landlordFields[] = {
    {"CODE", 'C', 4, 0}, {"NAME", 'C', 25, 0}, {"PHONE", 'C', 14, 0}};
const FieldSpec agencyFields[] = {
    {"CODE", 'C', 3, 0}, {"NAME", 'C', 25, 0}, {"TOWN", 'C', 12, 0}, {"COMMISSION", 'N', 4, 1}};
const FieldSpec lettingFields[] = {{"REF", 'C', 5, 0},
                                   {"PROPERTY", 'C', 5, 0},
                                   {"TENANT", 'C', 21, 0},
                                   {"START", 'D', 8, 0},
                                   {"MONTHS", 'N', 3, 0}};

struct Town {
    const char* name;
    const char* area;  // the postcode's first half, less its district
    const char* phone;
};
const Town towns[] = {
    {"Bristol", "BS", "0117 496"},     {"Bath", "BA", "01225 960"},
    {"Clifton", "BS", "0117 496"},     {"Keynsham", "BS", "0117 496"},
    {"Portishead", "BS", "01275 960"}, {"Yate", "BS", "01454 960"},
    {"Wells", "BA", "01749 960"},      {"Chew Magna", "BS", "01275 960"},
    {"Frome", "BA", "01373 960"},      {"Radstock", "BA", "01761 960"},
};
const char* const streets[] = {"Alma Road",       "Chapel Row",    "Mill Lane",     "Quay Street",
                               "Gloucester Road", "Orchard Close", "Bridge Street", "Station Road",
                               "Victoria Square", "Church Lane",   "High Street",   "Park Row",
                               "Queen Square",    "Manor Way",     "Elm Grove",     "Ashley Hill"};
const char* const surnames[] = {"Whitfield",   "Okonkwo",   "Penrose",   "Castellano", "Mehta",
                                "Fairweather", "Llewellyn", "Baptiste",  "Thornbury",  "Adeyemi",
                                "Carter",      "Lindqvist", "Ramaswamy", "Kowalczyk",  "Moreau",
                                "Hargreaves",  "Nowak",     "O'Brien",   "Haddad",     "Jensen"};
const char* const titles[] = {"Mr", "Mrs", "Ms", "Miss", "Dr"};
const char* const firms[] = {"Estates", "Holdings", "Lettings", "Property"};
const char* const agencyKinds[] = {"Lets",    "Homefinders", "Property",
                                   "Rentals", "Lettings",    "Estates"};

// A small generator of its own, so that the same count gives the same tables everywhere.
struct Random {
    uint32_t state;
    // n must not be zero. The low eight bits are dropped because in this kind of generator they
    // repeat after short cycles. From state 0, below(5) sets 12345, shifts it to 48 and returns 3.
    uint32_t below(uint32_t n) {
        state = state * 1103515245u + 12345u;
        return (state >> 8) % n;
    }
    template <typename T, size_t n>
    const T& pick(const T (&items)[n]) {
        return items[below(static_cast<uint32_t>(n))];
    }
};

// The n-th code (from 0) of a kind: its letter and `digits` digits from `start` on, the letter
// moving on at each power of ten, so that the codes sort as their numbers.
std::string code(char letter, int digits, uint32_t start, uint32_t n) {
    // With 'P', 4 and 1001, n = 0 gives P1001 and n = 8999 reaches 10000, which carries into the
    // letter: Q0000.
    uint32_t power = 1;
    for (int i = 0; i < digits; ++i) {
        power *= 10;
    }
    const uint32_t value = start + n;
    char text[16];
    std::snprintf(text, sizeof text, "%c%0*u", static_cast<char>(letter + value / power), digits,
                  value % power);
    return text;
}

std::string personName(Random& random) {
    char text[32];
    std::snprintf(text, sizeof text, "%s %c. %s", random.pick(titles),
                  static_cast<char>('A' + random.below(26)), random.pick(surnames));
    return text;
}

// Serves one table at a time and is reused for the next, so close must come before another create.
// The arrays are lent to the table at create and have to hold the largest one: PROPERTY has 7
// fields of 64 bytes together.
struct Writer {
    Table table;
    table::Field fields[8];
    uint8_t record[128];
    uint8_t asRead[128];
    std::string label;  // the table's name as the user sees it
    std::string error;

    bool create(const std::string& into, const char* name, const FieldSpec* specs, uint8_t count) {
        label = name;
        return check(table::createTable(table, (into + "/" + name).c_str(), specs, count,
                                        {fields, 8, record, asRead, sizeof record}));
    }
    bool append(const std::vector<std::string>& values) {
        table::blankRecord(table);
        for (size_t i = 0; i < values.size(); ++i) {
            if (!check(table::setField(table, static_cast<uint8_t>(i), values[i].c_str()))) {
                return false;
            }
        }
        return check(table::appendRecord(table));
    }
    bool close() { return check(table::closeTable(table)); }
    bool check(TableError answer) {
        // The first error stays; a later one does not overwrite the cause.
        if (answer != TableError::none && error.empty()) {
            error = label + ": " + table::errorText(answer);
        }
        return answer == TableError::none;
    }
};

// The name of a table in directory that the demo would open for `name`, whatever its case.
std::string existing(const std::string& directory, const char* name) {
    // A directory that cannot be opened gives an empty answer as well; if it does not exist,
    // mkdtemp reports that afterwards.
    DIR* dir = opendir(directory.c_str());
    std::string found;
    if (dir == nullptr) {
        return found;
    }
    while (const dirent* entry = readdir(dir)) {
        if (strcasecmp(entry->d_name, name) == 0) {
            found = entry->d_name;
            break;
        }
    }
    closedir(dir);
    return found;
}

std::string writeAll(const std::string& into, uint32_t properties) {
    // 1000 properties give 125 landlords and 3 agencies, 2000 give 250 and 4. At least one
    // landlord is needed, or below(landlords) would divide by zero for 1 to 7 properties.
    const uint32_t landlords = properties / 8 > 0 ? properties / 8 : 1;
    const uint32_t agencies = properties / 500 > 3 ? properties / 500 : 3;
    Random random{properties};
    Writer w;
    char text[32];
    bool good = w.create(into, "PROPERTY.DBF", propertyFields, 7);
    for (uint32_t i = 0; good && i < properties; ++i) {
        const Town& town = random.pick(towns);
        std::snprintf(text, sizeof text, "%u %s", 1 + random.below(120), random.pick(streets));
        const std::string address = text;
        std::snprintf(text, sizeof text, "%s%u %u%c%c", town.area, 1 + random.below(40),
                      random.below(10), static_cast<char>('A' + random.below(26)),
                      static_cast<char>('A' + random.below(26)));
        const std::string postcode = text;
        std::snprintf(text, sizeof text, "%u.00", 450 + 5 * random.below(411));
        // The landlord is drawn from the numbers that the next loop gives out, with the same
        // letter and start, so the code is found in LANDLORD.DBF.
        good = w.append({code('P', 4, 1001, i), address, town.name, postcode,
                         std::to_string(1 + random.below(5)), text,
                         code('L', 3, 1, random.below(landlords))});
    }
    // A failure makes good false, and the short circuit then skips the remaining closes, creates
    // and loops.
    good = good && w.close() && w.create(into, "LANDLORD.DBF", landlordFields, 3);
    for (uint32_t i = 0; good && i < landlords; ++i) {
        const Town& town = random.pick(towns);
        std::string name = personName(random);
        if (random.below(5) == 0) {
            name = std::string(random.pick(surnames)) + " " + random.pick(firms);
        }
        std::snprintf(text, sizeof text, "%s %04u", town.phone, random.below(10000));
        good = w.append({code('L', 3, 1, i), name, text});
    }
    good = good && w.close() && w.create(into, "AGENCY.DBF", agencyFields, 4);
    for (uint32_t i = 0; good && i < agencies; ++i) {
        const Town& town = random.pick(towns);
        const std::string name = std::string(town.name) + " " + random.pick(agencyKinds);
        std::snprintf(text, sizeof text, "%u.%u", 8 + random.below(5), 5 * random.below(2));
        good = w.append({code('A', 2, 1, i), name, town.name, text});
    }
    good = good && w.close() && w.create(into, "LETTING.DBF", lettingFields, 5);
    uint32_t lettings = 0;
    for (uint32_t i = 0; good && i < properties; ++i) {
        // Two properties in three get a letting. lettings counts apart from i, so letting codes
        // have no gaps: i = 3 gives T1003 for P1004.
        if (i % 3 == 2) {
            continue;
        }
        // Year, month and day without separators, as a DBF date field stores them; days stop at
        // 28, which each month has.
        std::snprintf(text, sizeof text, "%u%02u%02u", 1990 + random.below(6), 1 + random.below(12),
                      1 + random.below(28));
        const std::string start = text;
        const uint32_t months[] = {6, 12, 12, 24, 36};
        good = w.append({code('T', 4, 1001, lettings++), code('P', 4, 1001, i), personName(random),
                         start, std::to_string(random.pick(months))});
    }
    good = good && w.close();
    // A failed row leaves the table open. It is closed without check, as the error to report is
    // already kept.
    if (!good && w.table.handle >= 0) {
        table::closeTable(w.table);
    }
    return w.error;
}

// Runs after failures too, so some files may be missing; the results are ignored. The linked
// tables keep their data, since unlink takes away one name of the file.
void removeAll(const std::string& scratch) {
    for (const char* name : tableNames) {
        unlink((scratch + "/" + name).c_str());
    }
    rmdir(scratch.c_str());
}

}  // namespace

std::string writeSampleTables(const std::string& directory, uint32_t properties) {
    for (const char* name : tableNames) {
        const std::string found = existing(directory, name);
        if (!found.empty()) {
            return directory + "/" + found +
                   " is there already: a sample is written only beside no tables";
        }
    }
    // Lies inside the target because a hard link cannot cross file systems. mkdtemp overwrites the
    // six X in place, so scratch then holds the real path.
    std::string scratch = directory + "/.pcscreen-sample-XXXXXX";
    if (mkdtemp(scratch.data()) == nullptr) {
        return directory + ": " + std::strerror(errno);
    }
    std::string error = writeAll(scratch, properties);
    // Linked in, never renamed: a link does not replace a table made meanwhile by another.
    std::vector<std::string> linked;
    for (const char* name : tableNames) {
        if (!error.empty()) {
            break;
        }
        const std::string to = directory + "/" + name;
        if (link((scratch + "/" + name).c_str(), to.c_str()) != 0) {
            error = to + ": " + std::strerror(errno);
        } else {
            linked.push_back(to);
        }
    }
    if (!error.empty()) {
        // Takes back just the names linked by this call; a file that made link fail by being there
        // stays.
        for (const std::string& made : linked) {
            unlink(made.c_str());
        }
    }
    removeAll(scratch);
    // Flushes the directory itself, since new names are recorded there and not in the files. A
    // failure here does not change the answer.
    const int dir = open(directory.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return error;
}

}  // namespace pcscreen::sample
