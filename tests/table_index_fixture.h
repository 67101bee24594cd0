// An index's pages in memory, with file calls that can be cut short or made to fail one at a
// time, and a table of records in memory that an order is built from.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <pcscreen/table_index.h>

namespace pcscreen::table::index_test {

struct MemoryPages {
    std::vector<uint8_t> bytes;
    int calls = 0;
    int failAt = 0;  // this call fails alone (0: none)
    int stopAt = 0;  // this call and every one after it never happen: the program ended (0: none)

    bool happens() {
        ++calls;
        if (stopAt != 0 && calls >= stopAt) {
            return false;
        }
        return calls != failAt;
    }

    IndexPages pages() {
        IndexPages p;
        p.context = this;
        p.read = [](void* c, uint32_t offset, uint8_t* out, uint16_t size) {
            auto& self = *static_cast<MemoryPages*>(c);
            if (!self.happens() || offset + size > self.bytes.size()) {
                return false;
            }
            std::memcpy(out, self.bytes.data() + offset, size);
            return true;
        };
        p.write = [](void* c, uint32_t offset, const uint8_t* in, uint16_t size) {
            auto& self = *static_cast<MemoryPages*>(c);
            if (!self.happens()) {
                return false;
            }
            if (offset + size > self.bytes.size()) {
                self.bytes.resize(offset + size);
            }
            std::memcpy(self.bytes.data() + offset, in, size);
            return true;
        };
        p.sync = [](void* c) {
            return static_cast<MemoryPages*>(c)->happens();
        };
        return p;
    }
};

// Records of a flag and four fields: REF C5, NAME C40, RENT N8.2, DAY D8.
struct Field {
    const char* name;
    char type;
    uint16_t offset;
    uint8_t length;
    uint8_t decimals;
};
inline constexpr Field fields[] = {{"REF", 'C', 1, 5, 0},
                                   {"NAME", 'C', 6, 40, 0},
                                   {"RENT", 'N', 46, 8, 2},
                                   {"DAY", 'D', 54, 8, 0}};
inline constexpr uint16_t recordLength = 62;

inline bool findField(void*, const char* name, KeyField* field) {
    for (const Field& f : fields) {
        if (std::strcmp(f.name, name) == 0) {
            *field = {f.type, f.offset, f.length, f.decimals};
            return true;
        }
    }
    return false;
}

struct MemoryTable {
    std::vector<std::string> records;  // record n at n - 1

    static std::string record(const std::string& ref, const std::string& name,
                              const std::string& rent, const std::string& day) {
        auto pad = [](std::string s, size_t n, bool right) {
            return right ? std::string(n - s.size(), ' ') + s : s + std::string(n - s.size(), ' ');
        };
        return " " + pad(ref, 5, false) + pad(name, 40, false) + pad(rent, 8, true) + day;
    }

    IndexRecords source() {
        IndexRecords r;
        r.context = this;
        r.count = static_cast<uint32_t>(records.size());
        r.record = [](void* c, uint32_t n) {
            return reinterpret_cast<const uint8_t*>(
                static_cast<MemoryTable*>(c)->records[n - 1].data());
        };
        return r;
    }

    const uint8_t* bytes(uint32_t n) const {
        return reinterpret_cast<const uint8_t*>(records[n - 1].data());
    }
};

}  // namespace pcscreen::table::index_test
