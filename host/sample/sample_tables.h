// Sample tables for the demo: a lettings office of any size, written through the table part so
// that a user can try the demo on thousands of records.
#pragma once

#include <cstdint>
#include <string>

namespace pcscreen::sample {

// The most properties a sample holds: their references, P1001 on, fill REF C 5.
constexpr uint32_t maxSampleProperties = 99999;

// Writes PROPERTY.DBF, LANDLORD.DBF, AGENCY.DBF and LETTING.DBF into directory: `properties`
// properties, a landlord for every eight (and one at least), an agency for every five hundred
// (three at least) and a letting for two properties in three, the same for the same count.
// Nothing is written when a table of one of those names is there already, whatever its case;
// the four are written whole or not at all. One line when they are not written, else empty.
std::string writeSampleTables(const std::string& directory, uint32_t properties);

}  // namespace pcscreen::sample
