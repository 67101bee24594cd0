// Index orders against a sorted model of their table, an index laid out by hand as the era's
// tools lay one out, and changes cut short or failing one file call at a time.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <tuple>

#include "platform/files.h"
#include "table/index_key.h"
#include "table_index_fixture.h"

namespace pcscreen::table::index_test {
namespace {

// What the model sorts by: a number (numbers, dates as text give 0) and a text.
using ModelKey = std::tuple<double, std::string>;

// Puts the same record changes through an IndexOrder and through a plain sorted list, and compares
// the walks of the two. An Expression pairs the text that the index compiles with a function that
// works the same key out of a raw record, so the model does not lean on the index code it checks.
// Pages and records live in memory, except in the IndexFileOnDisk tests, which use real files and
// their times. Changes go between beginChange and endChange, apart from those of the last test,
// and the old key is made before its record is overwritten because replace asks for it.
struct Expression {
    const char* text;
    ModelKey (*key)(const std::string& record);
};

std::string upper(std::string s) {
    for (char& c : s) {
        // toupper is undefined for a negative value other than EOF, so the character goes through
        // unsigned char first.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return s;
}

// The offsets follow the record layout: the flag at 0, REF at 1, NAME at 6, RENT at 46 and DAY at
// 54. They must change together with the fields table of the fixture.
const Expression expressions[] = {
    {"UPPER(NAME)",
     [](const std::string& r) {
         return ModelKey{0, upper(r.substr(6, 40))};
     }},
    {"NAME+REF",
     [](const std::string& r) {
         return ModelKey{0, r.substr(6, 40) + r.substr(1, 5)};
     }},
    {"RENT",
     [](const std::string& r) {
         return ModelKey{std::strtod(r.substr(46, 8).c_str(), nullptr), ""};
     }},
    {"DAY",
     [](const std::string& r) {
         // Dates as yyyymmdd sort the same as text and as days, and a blank date sorts before any
         // digit, just as its day number of 0 comes before real days.
         return ModelKey{0, r.substr(54, 8)};
     }},
};

// The table as it should be, with the key of each record worked out once and kept. It holds
// references to its expression and its random generator, so both must outlive it, and its draws
// share one sequence with any other user of that generator.
class Model {
public:
    Model(const Expression& expression, std::mt19937& random)
        : expression_(expression), random_(random) {}

    MemoryTable table;

    std::string randomRecord() {
        // Several names differ only in case or start alike, so UPPER(NAME) gives equal keys that
        // only the record number can put in order, and short seeks match several records.
        static const char* names[] = {"Abbott", "abbot", "Baker",  "Carter",       "carter",
                                      "Dunn",   "Ellis", "Zephyr", "Abbott-Smith", "baker"};
        char rent[16];
        // The range is -999.99 to 9999.99, at most seven characters, so the text fits the eight of
        // RENT.
        std::snprintf(rent, sizeof rent, "%.2f", pick(-99999, 999999) / 100.0);
        char day[16];
        // Days stop at 28 so that each date exists in its month, February included.
        std::snprintf(day, sizeof day, "%04d%02d%02d", pick(1900, 2099), pick(1, 12), pick(1, 28));
        std::string name = names[pick(0, 9)];
        if (pick(0, 1) == 1) {
            name += " " + std::to_string(pick(0, 99));
        }
        char ref[8];
        std::snprintf(ref, sizeof ref, "P%04d", pick(0, 9999));
        // One record in 21 on average gets a blank date, the case where the date key has no day to
        // hold.
        return MemoryTable::record(ref, name, rent, pick(0, 20) == 0 ? "        " : day);
    }

    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    // Record numbers in the order's order: by key, then by number.
    std::vector<uint32_t> sorted() {
        std::vector<uint32_t> numbers(table.records.size());
        for (uint32_t i = 0; i < numbers.size(); ++i) {
            numbers[i] = i + 1;
        }
        std::sort(numbers.begin(), numbers.end(), [&](uint32_t a, uint32_t b) {
            // The number is the second part of the comparison, so records with equal keys have one
            // definite order and the walks can be compared exactly.
            return std::make_tuple(keys(a), a) < std::make_tuple(keys(b), b);
        });
        return numbers;
    }

    // The key of record n, kept beside the records as they change.
    const ModelKey& keys(uint32_t n) {
        // Catches up with records appended since the last call. It sees only a change in the
        // count: a record rewritten in place needs changed, and removed records need renumbered,
        // or old keys would be returned.
        while (cached_.size() < table.records.size()) {
            cached_.push_back(expression_.key(table.records[cached_.size()]));
        }
        return cached_[n - 1];
    }
    // Needs the key of n to be cached already. The random test sees to that by calling keys at the
    // end of each step.
    void changed(uint32_t n) { cached_[n - 1] = expression_.key(table.records[n - 1]); }
    // Removing records shifts the numbers of those after them, so all cached keys are dropped and
    // worked out again when next asked for.
    void renumbered() { cached_.clear(); }

private:
    const Expression& expression_;
    std::mt19937& random_;
    std::vector<ModelKey> cached_;
};

std::vector<uint32_t> forwards(IndexOrder& order) {
    std::vector<uint32_t> seen;
    for (bool on = order.first(); on; on = order.next()) {
        seen.push_back(order.recordNumber());
    }
    // A walk that stopped because of a failed move could look like a short order; atEnd tells that
    // it ran off the end.
    EXPECT_TRUE(order.atEnd());
    return seen;
}

std::vector<uint32_t> backwards(IndexOrder& order) {
    std::vector<uint32_t> seen;
    for (bool on = order.last(); on; on = order.previous()) {
        seen.push_back(order.recordNumber());
    }
    // Turned round so that the result can be compared with sorted or with a forward walk.
    std::reverse(seen.begin(), seen.end());
    return seen;
}

class IndexOrders : public ::testing::TestWithParam<Expression> {};

// Appends, replaces, deletes, recalls and packs in a random mix; after each the order holds the
// records the model holds, a seek lands where the model's would, and now and then the whole order
// is walked both ways.
TEST_P(IndexOrders, FollowTheSortedModelThroughRandomChanges) {
    // The fixed seed repeats the same mix on each run with a given standard library, so a failing
    // step number can be reached again.
    std::mt19937 random(31);
    Model model(GetParam(), random);
    MemoryPages memory;
    IndexOrder order;
    ASSERT_EQ(order.create(memory.pages(), GetParam().text, findField, nullptr), IndexError::none);
    ASSERT_FALSE(order.first());
    EXPECT_EQ(order.seekText("A"), SeekResult::end);

    for (int step = 0; step < 5000; ++step) {
        // Of 200 values, 0 to 119 append, 120 to 149 rewrite one field, 150 to 198 flip the
        // deleted flag and 199 packs. Appends outnumber the rest so that the tree grows.
        int what = model.pick(0, 199);
        ASSERT_EQ(order.beginChange(), IndexError::none);
        auto& records = model.table.records;
        if (what < 120 || records.empty()) {
            records.push_back(model.randomRecord());
            uint32_t n = static_cast<uint32_t>(records.size());
            ASSERT_EQ(order.add(model.table.bytes(n), n), IndexError::none) << step;
        } else if (what < 199) {
            uint32_t n = static_cast<uint32_t>(model.pick(1, static_cast<int>(records.size())));
            // A copy, because the record is changed in place below and its old key is still needed
            // for replace.
            std::string before = records[n - 1];
            std::string fresh = model.randomRecord();
            if (what < 150) {
                // One field, or the flag, written again.
                const Field& f = fields[model.pick(0, 3)];
                // The same span is taken from the fresh record and put at the same offset, so the
                // record keeps its length. Where the field is not part of the key, the old and new
                // keys are equal.
                records[n - 1].replace(f.offset, f.length, fresh, f.offset, f.length);
            } else {
                // The flag is part of no key, so this asks replace to cope with a key that does
                // not change.
                records[n - 1][0] = records[n - 1][0] == ' ' ? '*' : ' ';
            }
            model.changed(n);
            uint8_t beforeKey[indexMaxKeyLength];
            order.makeKey(reinterpret_cast<const uint8_t*>(before.data()), beforeKey);
            ASSERT_EQ(order.replace(beforeKey, model.table.bytes(n), n), IndexError::none) << step;
            // After a replace the order stands on the record that was replaced, wherever its new
            // key put it.
            EXPECT_EQ(order.recordNumber(), n);
        } else {
            // Packing removes the deleted records and renumbers the rest, so the index is built
            // anew instead of being changed entry by entry.
            std::erase_if(records, [](const std::string& r) { return r[0] == '*'; });
            model.renumbered();
            uint32_t placed = 0;
            auto progress = [](void* c, uint32_t done, uint32_t total) {
                EXPECT_LE(done, total);
                *static_cast<uint32_t*>(c) = done;
            };
            ASSERT_EQ(order.reindex(model.table.source(), progress, &placed), IndexError::none);
            // The last progress call leaves its count in placed, so this also shows that progress
            // is reported up to the final record.
            EXPECT_EQ(placed, records.size());
        }
        ASSERT_EQ(order.endChange(), IndexError::none);

        // A seek for the key of a record chosen at random, its text cut short.
        uint32_t probe = static_cast<uint32_t>(model.pick(1, static_cast<int>(records.size())));
        double number = std::get<0>(model.keys(probe));
        std::string text = std::get<1>(model.keys(probe));
        // A date is sought whole; other text is cut to between one and eight characters, to seek
        // by the start of a key. For RENT the text is empty and the cut does nothing.
        if (std::string(GetParam().text) != "DAY") {
            text = text.substr(0, static_cast<size_t>(model.pick(1, 8)));
        }
        // A number is sought as typed: without its blanks, and with leading zeros.
        std::string rent = records[probe - 1].substr(46, 8);
        rent = rent.substr(rent.find_first_not_of(' '));
        // The zeros go after a minus sign, so -12.50 becomes -0012.50 and 9.50 becomes 009.50,
        // with the value unchanged.
        rent.insert(rent[0] == '-' ? 1 : 0, "00");
        // For UPPER(NAME) the text is taken from the record in its own mixed case, so the seek has
        // to raise it to capitals itself to find the key.
        std::string typed = std::string(GetParam().text) == "RENT" ? rent
                            : std::string(GetParam().text) == "UPPER(NAME)"
                                ? records[probe - 1].substr(6, text.size())
                                : text;
        SeekResult result = order.seekText(typed.c_str());
        // True for a record whose key, cut to the length sought, is at or after the text sought.
        // For RENT both texts are empty and the number alone decides.
        auto atLeast = [&](uint32_t n) {
            auto [d, t] = model.keys(n);
            return d > number || (d == number && t.substr(0, text.size()) >= text);
        };
        // The search starts from the probe, which matches its own text. Anything sorted before the
        // probe and still at or after the text must begin with that text too, which is why the
        // seek is expected to say found and not nearest.
        uint32_t first = probe;
        for (uint32_t n = 1; n <= records.size(); ++n) {
            if (atLeast(n) &&
                std::make_tuple(model.keys(n), n) < std::make_tuple(model.keys(first), first)) {
                first = n;
            }
        }
        EXPECT_EQ(result, SeekResult::found) << step << " " << typed;
        EXPECT_EQ(order.recordNumber(), first) << step << " " << typed;
        // Walking the whole order after each of 5000 steps would be slow, so it is done every 250
        // steps and after the last; the seek checks the steps between.
        if (step % 250 == 0 || step == 4999) {
            ASSERT_EQ(forwards(order), model.sorted()) << step;
        }
        if (step % 1000 == 999) {
            ASSERT_EQ(backwards(order), model.sorted()) << step;
        }
    }
    // Several levels of pages, and a walk back from past the end.
    EXPECT_GT(memory.bytes.size(), 60u * indexPageSize);
    // Stepping on from the last record leaves the order past its end, from where previous must
    // come back to that last record.
    ASSERT_FALSE(order.last() && order.next());
    EXPECT_TRUE(order.previous());
    EXPECT_EQ(order.recordNumber(), model.sorted().back());
    EXPECT_EQ(forwards(order), backwards(order));
}

// Test names may hold only letters, digits and underscores, so UPPER(NAME) becomes UPPERNAME and
// NAME+REF becomes NAMEREF.
INSTANTIATE_TEST_SUITE_P(Keys, IndexOrders, ::testing::ValuesIn(expressions), [](const auto& info) {
    std::string name;
    for (char c : std::string(info.param.text)) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name += c;
        }
    }
    return name;
});

}  // namespace
}  // namespace pcscreen::table::index_test

namespace pcscreen::table::index_test {
namespace {

// Comparing bits is stricter than comparing doubles: it tells -0.0 from 0.0, which == takes as
// equal.
uint64_t bitsOf(double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, 8);
    return bits;
}

uint64_t keyBits(const uint8_t* key) {
    uint64_t bits;
    std::memcpy(&bits, key, 8);
    return bits;
}

// A number's key is the double the host's own conversion makes of its text, to the last bit.
TEST(IndexKeys, NumbersAreTheDoublesOfTheirText) {
    const char* cases[] = {"       0",
                           "    -0.0",
                           "  -12.50",
                           "0.1",
                           "12345.67",
                           "  1234567.89 ",
                           "9999999999999999999",
                           "0.000000000000001",
                           "-0.3",
                           "1e5"};
    for (const char* text : cases) {
        uint8_t key[8];
        ndx::numberKey(text, static_cast<uint16_t>(std::strlen(text)), key);
        double expected = std::strtod(text, nullptr);
        if (std::string(text) == "1e5") {
            expected = 1;  // a field holds digits only: the rest is not read
        }
        // strtod gives -0.0 for the text -0.0, and the comparison with 0 turns that into plain
        // zero. Both zeros must make one key, or equal numbers would have two places in an index.
        EXPECT_EQ(keyBits(key), bitsOf(expected == 0 ? 0.0 : expected)) << text;
    }
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; ++i) {
        char text[40];
        int decimals = static_cast<int>(random() % 16);
        unsigned long long scale = 1;
        // The scale is ten to the number of decimals, so the remainder taken below never has more
        // digits than the fraction has room for.
        for (int d = 0; d < decimals; ++d) {
            scale *= 10;
        }
        int used = std::snprintf(text, sizeof text, "%s%llu", random() % 2 ? "-" : "",
                                 static_cast<unsigned long long>(random() % 100000000));
        if (decimals > 0) {
            // Written over the end of the whole part, with leading zeros kept: for three decimals,
            // 7 becomes .007 and not .7.
            std::snprintf(text + used, sizeof text - used, ".%0*llu", decimals,
                          static_cast<unsigned long long>(random() % scale));
        }
        if (std::strlen(text) > 19) {
            continue;  // wider than a numeric field
        }
        uint8_t key[8];
        ndx::numberKey(text, static_cast<uint16_t>(std::strlen(text)), key);
        double expected = std::strtod(text, nullptr);
        ASSERT_EQ(keyBits(key), bitsOf(expected == 0 ? 0.0 : expected)) << text;
    }
}

TEST(IndexKeys, DatesAreJulianDayNumbers) {
    // 1 March 1900 follows a February of 28 days, as 1900 was no leap year. A blank, a month 13
    // and a date with a gap in it have no day and give 0.
    const std::pair<const char*, double> cases[] = {{"20000101", 2451545}, {"19700101", 2440588},
                                                    {"19000301", 2415080}, {"        ", 0},
                                                    {"19991341", 0},       {"2000 101", 0}};
    for (const auto& [text, day] : cases) {
        uint8_t key[8];
        ndx::dateKey(text, key);
        EXPECT_EQ(keyBits(key), bitsOf(day)) << text;
    }
}

TEST(IndexKeys, ExpressionsCompileToTheirFields) {
    struct Case {
        const char* expression;
        IndexError error;
        KeyType type;
        uint16_t length;
    };
    // Lengths add up along the expression: NAME and REF give 40 + 5 = 45, and DTOS gives 8
    // characters, so with REF 13. Three NAMEs would need 120, more than a key may have. Number and
    // date keys stand alone and take the 8 bytes of a double.
    const Case cases[] = {
        {"NAME", IndexError::none, KeyType::character, 40},
        {"upper( name ) + ref", IndexError::none, KeyType::character, 45},
        {"UPPER(REF+UPPER(NAME))", IndexError::none, KeyType::character, 45},
        {"DTOS(DAY)+REF", IndexError::none, KeyType::character, 13},
        {"RENT", IndexError::none, KeyType::number, 8},
        {"DAY", IndexError::none, KeyType::date, 8},
        {"NAME+NAME+NAME", IndexError::keyTooLong, KeyType::character, 0},
        {"REF+RENT", IndexError::mixedKey, KeyType::character, 0},
        {"RENT+REF", IndexError::mixedKey, KeyType::character, 0},
        {"TOWN", IndexError::unknownField, KeyType::character, 0},
        {"STR(RENT)", IndexError::badExpression, KeyType::character, 0},
        {"DTOS(REF)", IndexError::badExpression, KeyType::character, 0},
        {"UPPER(NAME", IndexError::badExpression, KeyType::character, 0},
        {"NAME REF", IndexError::badExpression, KeyType::character, 0},
        {"", IndexError::badExpression, KeyType::character, 0},
    };
    for (const Case& c : cases) {
        ndx::CompiledKey key;
        EXPECT_EQ(ndx::compileKey(c.expression, findField, nullptr, &key), c.error) << c.expression;
        // The type and length in a refused case are only there to fill the row, so they are not
        // compared.
        if (c.error == IndexError::none) {
            EXPECT_EQ(key.type, c.type) << c.expression;
            EXPECT_EQ(key.length, c.length) << c.expression;
        }
    }
}

// The bytes of an index of NAME (C 40) as the era's tools lay it out.
std::vector<uint8_t> handMadeIndex(const std::vector<std::pair<std::string, uint32_t>>& leaf) {
    std::vector<uint8_t> file(2 * indexPageSize, 0);
    // Writes the number low byte first, whatever the byte order of the host.
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            file[at + i] = static_cast<uint8_t>(v >> (8 * i));
        }
    };
    put32(0, 1);    // the root
    put32(4, 2);    // the next free page
    file[12] = 40;  // key length
    file[14] = 10;  // keys a page: 508 / 48
    file[16] = 0;   // character keys
    file[18] = 48;  // an entry: 8 + 40
    std::memcpy(&file[24], "NAME", 4);
    put32(512, static_cast<uint32_t>(leaf.size()));
    for (size_t i = 0; i < leaf.size(); ++i) {
        // The leaf is the second page: its count at 512, then entries of 48 bytes from 516, so the
        // second entry starts at 564. In each, the first four bytes stay zero, the record number
        // follows, and the key begins at the eighth byte.
        size_t at = 512 + 4 + 48 * i;
        put32(at + 4, leaf[i].second);
        std::string key = leaf[i].first + std::string(40 - leaf[i].first.size(), ' ');
        std::memcpy(&file[at + 8], key.data(), 40);
    }
    return file;
}

TEST(IndexFiles, ReadAndWriteTheEraLayoutByteForByte) {
    MemoryTable table;
    table.records = {MemoryTable::record("P1", "Carter", "1", "20000101"),
                     MemoryTable::record("P2", "Abbott", "2", "20000101"),
                     MemoryTable::record("P3", "Baker", "3", "20000101")};
    // The records are given out of order in the table, and the leaf lists them by key: Abbott is
    // record 2, Baker 3 and Carter 1.
    std::vector<uint8_t> expected = handMadeIndex({{"Abbott", 2}, {"Baker", 3}, {"Carter", 1}});

    MemoryPages written;
    IndexOrder order;
    ASSERT_EQ(order.create(written.pages(), "NAME", findField, nullptr), IndexError::none);
    ASSERT_EQ(order.reindex(table.source(), nullptr, nullptr), IndexError::none);
    // The same bytes, and in a field other tools leave zero, the table's count of records.
    std::vector<uint8_t> withCount = expected;
    withCount[8] = 3;
    EXPECT_EQ(written.bytes, withCount);

    MemoryPages handMade{expected};
    // With no expression given, the order takes the key named in the file.
    ASSERT_EQ(order.open(handMade.pages(), nullptr, findField, nullptr), IndexError::none);
    EXPECT_EQ(forwards(order), (std::vector<uint32_t>{2, 3, 1}));
    EXPECT_EQ(order.seekText("B"), SeekResult::found);
    EXPECT_EQ(order.recordNumber(), 3u);
    EXPECT_EQ(order.seekText("Ab"), SeekResult::found);
    EXPECT_EQ(order.seekText("A"), SeekResult::found);
    // No key begins with Aa, so the order lands on the first key after it, Abbott in record 2. D
    // lies after Carter, so there is nothing to land on and the record number is 0.
    EXPECT_EQ(order.seekText("Aa"), SeekResult::nearest);
    EXPECT_EQ(order.recordNumber(), 2u);
    EXPECT_EQ(order.seekText("D"), SeekResult::end);
    EXPECT_EQ(order.recordNumber(), 0u);

    // Opened for another key, with its change mark left, unique or of another length, it is built
    // again.
    EXPECT_EQ(order.open(handMade.pages(), "UPPER(NAME)", findField, nullptr),
              IndexError::needsRebuild);
    // Each byte is set alone and put back before the next is tried, so each refusal has a single
    // cause.
    handMade.bytes[22] = 1;
    EXPECT_EQ(order.open(handMade.pages(), nullptr, findField, nullptr), IndexError::needsRebuild);
    handMade.bytes[22] = 0;
    handMade.bytes[23] = 1;
    EXPECT_EQ(order.open(handMade.pages(), nullptr, findField, nullptr), IndexError::needsRebuild);
    handMade.bytes[23] = 0;
    handMade.bytes[12] = 41;
    EXPECT_EQ(order.open(handMade.pages(), nullptr, findField, nullptr), IndexError::needsRebuild);
    handMade.bytes.resize(100);
    // With 100 bytes there is no whole header page. Without an expression nothing says what key to
    // build, so the read failure is reported; with NAME given, a rebuild is possible and is asked
    // for.
    EXPECT_EQ(order.open(handMade.pages(), nullptr, findField, nullptr), IndexError::readFailed);
    EXPECT_EQ(order.open(handMade.pages(), "NAME", findField, nullptr), IndexError::needsRebuild);
}

// A change of the table is begun, the record written, the index changed and the change ended;
// cut short after any file call of it, or with any one call failing, the next open finds the
// index holding the table's records, or asks for it to be built again and is whole after.
TEST(IndexFiles, AChangeCutShortOrFailingLeavesTheIndexWholeOrRebuilt) {
    std::mt19937 random(5);
    Expression expression = expressions[0];
    Model model(expression, random);
    for (int i = 0; i < 400; ++i) {
        model.table.records.push_back(model.randomRecord());
    }
    MemoryPages start;
    IndexOrder order;
    ASSERT_EQ(order.create(start.pages(), expression.text, findField, nullptr), IndexError::none);
    ASSERT_EQ(order.reindex(model.table.source(), nullptr, nullptr), IndexError::none);

    // What each change does to the table, and to the index.
    const std::string added = model.randomRecord();
    // Aaron comes before all the names that randomRecord uses, so this replace moves the entry of
    // record 200 to the very front of the order.
    const std::string renamed = MemoryTable::record("P0001", "Aaron", "1.00", "20000101");
    enum class Change { append, replace };
    for (Change change : {Change::append, Change::replace}) {
        for (bool cut : {true, false}) {
            // Each round lets the change get one file call further before the trouble comes,
            // counted from the calls that open has already made. The loop has no limit of its own:
            // it ends once the change finishes before the chosen call is reached.
            for (int call = 1;; ++call) {
                MemoryTable table = model.table;
                // Each round starts from its own copy of the built index and of the table, so
                // damage from one does not carry into the next.
                MemoryPages memory{start.bytes};
                ASSERT_EQ(order.open(memory.pages(), nullptr, findField, nullptr),
                          IndexError::none);
                (cut ? memory.stopAt : memory.failAt) = memory.calls + call;
                bool ended = false;
                // The record is written only after the change is marked as begun. If the mark
                // fails, the table stays as it was and the untouched index still fits it.
                if (order.beginChange() == IndexError::none) {
                    if (change == Change::append) {
                        table.records.push_back(added);
                        order.add(table.bytes(static_cast<uint32_t>(table.records.size())),
                                  static_cast<uint32_t>(table.records.size()));
                    } else {
                        uint8_t before[indexMaxKeyLength];
                        // The key must be made while record 200 still has its old bytes, as the
                        // next line overwrites them.
                        order.makeKey(table.bytes(200), before);
                        table.records[199] = renamed;
                        order.replace(before, table.bytes(200), 200);
                    }
                    // The results of add and replace are passed over on purpose: if one of them
                    // failed, a change that still says it ended must leave an index that needs no
                    // rebuild.
                    ended = order.endChange() == IndexError::none;
                }
                // One of the two limits is always zero, so the sum is the one that was set. Fewer
                // calls than that means the whole change ran untroubled.
                bool everyCallRan = memory.calls < memory.stopAt + memory.failAt;
                // The limits are lifted so that the open below works like a program started afresh
                // on whatever bytes were left.
                memory.stopAt = 0;
                memory.failAt = 0;
                IndexError opened = order.open(memory.pages(), nullptr, findField, nullptr);
                if (opened == IndexError::needsRebuild) {
                    // Needing a rebuild is allowed only after a change that did not report
                    // success.
                    ASSERT_FALSE(ended);
                    ASSERT_EQ(order.reindex(table.source(), nullptr, nullptr), IndexError::none);
                }
                ASSERT_NE(opened, IndexError::damaged);
                // A new model, because the keys cached in the first one belong to the table before
                // this change.
                Model check(expression, random);
                check.table = table;
                ASSERT_EQ(forwards(order), check.sorted())
                    << (cut ? "cut after call " : "failing call ") << call;
                if (everyCallRan) {
                    EXPECT_TRUE(ended);
                    break;
                }
            }
        }
    }
}

}  // namespace
}  // namespace pcscreen::table::index_test

namespace pcscreen::table::index_test {
namespace {

// Keeps a real index file beside a real table file, to test what openIndexFile decides from them.
// The table file holds only filler text: the tests use its handle and its times, while the records
// come from the table in memory.
class IndexFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X characters, so the pattern must be an array
        // that can be changed.
        char pattern[] = "/tmp/pcscreen-index-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        directory = pattern;
        tableName = directory + "/PEOPLE.DBF";
        indexName = directory + "/PEOPLE.NDX";
        std::FILE* f = std::fopen(tableName.c_str(), "w");
        std::fputs("a table", f);
        std::fclose(f);
        platform::FileOpened opened =
            platform::openFile(tableName.c_str(), platform::FileAccess::read);
        ASSERT_EQ(opened.error, platform::FileError::none);
        tableHandle = opened.handle;
        for (const char* name : {"Carter", "abbott", "Baker"}) {
            table.records.push_back(MemoryTable::record("P1", name, "1", "20000101"));
        }
    }
    void TearDown() override {
        platform::closeFile(tableHandle);
        std::filesystem::remove_all(directory);
    }

    // Opens the index, and says how many records a rebuild placed (0: none was needed).
    uint32_t open(IndexFile& index, IndexError expected = IndexError::none) {
        // Stays 0 unless progress is called, which is how a test tells an index that was kept from
        // one that was built.
        uint32_t placed = 0;
        auto progress = [](void* c, uint32_t done, uint32_t) {
            *static_cast<uint32_t*>(c) = done;
        };
        EXPECT_EQ(openIndexFile(index, indexName.c_str(), "UPPER(NAME)", findField, nullptr,
                                tableHandle, table.source(), progress, &placed),
                  expected);
        return placed;
    }

    void touch(const std::string& name, int secondsFromNow) {
        struct timespec times[2];
        // Sets the access and the modification time to the same whole second. Exact times let the
        // tests say which file is older without waiting for the clock to move.
        times[0].tv_sec = times[1].tv_sec = ::time(nullptr) + secondsFromNow;
        times[0].tv_nsec = times[1].tv_nsec = 0;
        ASSERT_EQ(::utimensat(AT_FDCWD, name.c_str(), times, 0), 0);
    }

    std::string directory, tableName, indexName;
    platform::FileHandle tableHandle = -1;
    MemoryTable table;
};

TEST_F(IndexFileOnDisk, IsMadeWhenMissingAndBuiltAgainWhenOlderThanItsTableOrMarked) {
    // Puts the table well into the past, so that the index made next is the newer of the two.
    touch(tableName, -100);
    IndexFile index;
    EXPECT_EQ(open(index), 3u);
    EXPECT_EQ(forwards(index.order), (std::vector<uint32_t>{2, 3, 1}));
    ASSERT_EQ(closeIndexFile(index), IndexError::none);
    // Three short entries fit one leaf, so the file is a header page and that leaf.
    EXPECT_EQ(std::filesystem::file_size(indexName), 2u * indexPageSize);

    // At 50 seconds ago the index is still newer than the table at 100 seconds ago, so nothing is
    // built and the count stays 0.
    touch(indexName, -50);
    EXPECT_EQ(open(index), 0u);
    closeIndexFile(index);

    // Another program appended to the table without keeping the index.
    table.records.push_back(MemoryTable::record("P4", "Aaron", "1", "20000101"));
    // Now the table, at 10 seconds ago, is newer than the index, and all four records are placed,
    // the new one included.
    touch(tableName, -10);
    EXPECT_EQ(open(index), 4u);
    EXPECT_EQ(forwards(index.order), (std::vector<uint32_t>{4, 2, 3, 1}));
    closeIndexFile(index);

    // A change that never ended.
    std::fstream file(indexName, std::ios::in | std::ios::out | std::ios::binary);
    // Byte 22 of the header is the change mark, the same byte set by hand in the layout test.
    file.seekp(22);
    file.put('\x01');
    file.close();
    // The index is made newer than the table, so that only the mark can be the reason for building
    // it again.
    touch(indexName, 0);
    EXPECT_EQ(open(index), 4u);
    closeIndexFile(index);

    // One of another key, or cut short to nothing, is built for the key asked for.
    std::filesystem::resize_file(indexName, 100);
    touch(indexName, 0);
    EXPECT_EQ(open(index), 4u);
    closeIndexFile(index);
    EXPECT_EQ(std::filesystem::file_size(indexName), 2u * indexPageSize);

    std::filesystem::remove(indexName);
    // A directory under the index's name cannot be opened or made as a file, so the error comes
    // back instead of a rebuild.
    std::filesystem::create_directory(indexName);
    open(index, IndexError::unopened);
}

}  // namespace
}  // namespace pcscreen::table::index_test

namespace pcscreen::table::index_test {
namespace {

// An index whose bytes were damaged at random is walked, sought and changed without a crash and
// without a walk that never ends: a page out of place is an error, not a path.
TEST(IndexFiles, DamagedBytesAreRefusedNotFollowed) {
    std::mt19937 random(17);
    Model model(expressions[0], random);
    for (int i = 0; i < 500; ++i) {
        model.table.records.push_back(model.randomRecord());
    }
    MemoryPages built;
    IndexOrder order;
    ASSERT_EQ(order.create(built.pages(), "UPPER(NAME)", findField, nullptr), IndexError::none);
    ASSERT_EQ(order.reindex(model.table.source(), nullptr, nullptr), IndexError::none);
    for (int round = 0; round < 400; ++round) {
        // Each round damages a fresh copy, so at most eight bytes differ from the sound index.
        MemoryPages damaged{built.bytes};
        for (int flips = model.pick(1, 8); flips > 0; --flips) {
            size_t at =
                static_cast<size_t>(model.pick(0, static_cast<int>(damaged.bytes.size()) - 1));
            damaged.bytes[at] = static_cast<uint8_t>(model.pick(0, 255));
        }
        // Refusing the file at once is a good outcome; the rest of the round is for damage that
        // open did not notice.
        if (order.open(damaged.pages(), nullptr, findField, nullptr) != IndexError::none) {
            continue;
        }
        size_t steps = 0;
        // The index holds 500 entries, so a walk still going after 2000 steps is taken to be
        // running in a circle. The limit lets the test fail instead of hanging.
        for (bool on = order.first(); on && steps < 2000; on = order.next()) {
            ++steps;
        }
        EXPECT_LT(steps, 2000u);
        steps = 0;
        for (bool on = order.last(); on && steps < 2000; on = order.previous()) {
            ++steps;
        }
        EXPECT_LT(steps, 2000u);
        // What the seek and the change below answer depends on the bytes hit, so their results are
        // not checked; they only have to return.
        order.seekText("CARTER");
        if (order.beginChange() == IndexError::none) {
            // Record 1's bytes are entered under 501, the number after the last record, as an
            // append would do.
            order.add(model.table.bytes(1), 501);
            order.endChange();
        }
    }
}

}  // namespace
}  // namespace pcscreen::table::index_test

namespace pcscreen::table::index_test {
namespace {

// Keys added without a change begun are still marked: the tree in memory is the one walked, and
// the file asks to be built again until the change is ended.
TEST(IndexFiles, KeysAddedOutsideAChangeAreMarkedUntilItEnds) {
    std::mt19937 random(23);
    Model model(expressions[0], random);
    MemoryPages memory;
    IndexOrder order;
    ASSERT_EQ(order.create(memory.pages(), "UPPER(NAME)", findField, nullptr), IndexError::none);
    for (uint32_t n = 1; n <= 200; ++n) {
        model.table.records.push_back(model.randomRecord());
        ASSERT_EQ(order.add(model.table.bytes(n), n), IndexError::none);
    }
    EXPECT_EQ(forwards(order), model.sorted());
    // A second order sees only what has reached the shared pages, not the tree held by the first.
    IndexOrder other;
    EXPECT_EQ(other.open(memory.pages(), nullptr, findField, nullptr), IndexError::needsRebuild);
    ASSERT_EQ(order.endChange(), IndexError::none);
    // Ending the change has to write out what was still in memory and clear the mark, so the same
    // pages now open and give the full order.
    ASSERT_EQ(other.open(memory.pages(), nullptr, findField, nullptr), IndexError::none);
    EXPECT_EQ(forwards(other), model.sorted());
}

}  // namespace
}  // namespace pcscreen::table::index_test
