// Tables beside SQLite, the embedded database a program would take instead: the same records in
// a dBASE III table with an .NDX index and in an SQLite table with an index, and the same jobs
// on both. `make DIR N` writes both once (the benchmark's scratch directory, not the repo);
// `run DIR N REPEAT` times each job (the median of REPEAT, the process's CPU time) and prints
// what each side holds in memory; under callgrind (--collect-atstart=no) each job's second call
// is counted and dumped as "table SIDE JOB N".
#include <pcscreen/lists.h>
#include <pcscreen/session.h>
#include <pcscreen/table.h>
#include <pcscreen/table_index.h>
#include <pcscreen/table_list.h>
#include <sqlite3.h>
#include <time.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace table = pcscreen::table;

constexpr uint32_t stride = 7919;  // a prime: record n's key is ((n - 1) * stride mod N) * 2

// The key of record n of N: the file holds them out of order, and seeking an odd number finds
// the nearest.
std::string keyOf(uint32_t n, uint32_t count) {
    char text[16];
    std::snprintf(text, sizeof text, "K%07u",
                  static_cast<uint32_t>((uint64_t{n - 1} * stride % count) * 2));
    return text;
}

std::string nameOf(uint32_t n) {
    static const char* const names[] = {"Whitfield", "Okonkwo", "Penrose", "Castellano", "Mehta"};
    return std::string(names[n % 5]) + " " + std::to_string(n);
}

void fail(const std::string& what) {
    std::fprintf(stderr, "pcscreen_table_bench: %s\n", what.c_str());
    std::exit(1);
}

std::string tablePath(const std::string& dir) {
    return dir + "/BIG.DBF";
}
std::string indexPath(const std::string& dir) {
    return dir + "/REF.NDX";
}
std::string sqlitePath(const std::string& dir) {
    return dir + "/big.sqlite";
}

// The table file at once, in its bytes (a million appends, each synced, would take the run's
// time); the index is built by the table part as it opens it.
void makeTable(const std::string& dir, uint32_t count) {
    const table::FieldSpec fields[] = {
        {"REF", 'C', 8, 0}, {"NAME", 'C', 20, 0}, {"RENT", 'N', 8, 2}};
    std::string header(32, '\0');
    header[0] = 3;
    header[1] = 127;
    header[2] = 1;
    header[3] = 1;
    for (int i = 0; i < 4; ++i) {
        header[4 + i] = static_cast<char>(count >> (8 * i));
    }
    const uint16_t headerLength = 32 + 32 * 3 + 1;
    const uint16_t recordLength = 1 + 8 + 20 + 8;
    header[8] = static_cast<char>(headerLength);
    header[9] = static_cast<char>(headerLength >> 8);
    header[10] = static_cast<char>(recordLength);
    header[29] = 1;
    for (const table::FieldSpec& field : fields) {
        std::string descriptor(32, '\0');
        std::memcpy(descriptor.data(), field.name, std::strlen(field.name));
        descriptor[11] = field.type;
        descriptor[16] = static_cast<char>(field.length);
        descriptor[17] = static_cast<char>(field.decimals);
        header += descriptor;
    }
    header += '\x0D';
    std::ofstream out(tablePath(dir), std::ios::binary);
    out << header;
    char record[64];
    for (uint32_t n = 1; n <= count; ++n) {
        std::snprintf(record, sizeof record, " %-8s%-20.20s%8u.%02u", keyOf(n, count).c_str(),
                      nameOf(n).c_str(), 400 + n % 2000, n % 100);
        out.write(record, recordLength);
    }
    out << '\x1A';
    if (!out.flush()) {
        fail("cannot write " + tablePath(dir));
    }
}

void check(sqlite3* db, int code, const char* what) {
    if (code != SQLITE_OK && code != SQLITE_DONE && code != SQLITE_ROW) {
        fail(std::string(what) + ": " + sqlite3_errmsg(db));
    }
}

void makeSqlite(const std::string& dir, uint32_t count) {
    sqlite3* db = nullptr;
    check(db, sqlite3_open(sqlitePath(dir).c_str(), &db), "open");
    check(db,
          sqlite3_exec(db, "CREATE TABLE t(ref TEXT, name TEXT, rent REAL); BEGIN", nullptr,
                       nullptr, nullptr),
          "create");
    sqlite3_stmt* insert = nullptr;
    check(db, sqlite3_prepare_v2(db, "INSERT INTO t VALUES(?,?,?)", -1, &insert, nullptr),
          "prepare");
    for (uint32_t n = 1; n <= count; ++n) {
        const std::string key = keyOf(n, count);
        const std::string name = nameOf(n);
        sqlite3_bind_text(insert, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(insert, 3, 400 + n % 2000 + (n % 100) / 100.0);
        check(db, sqlite3_step(insert), "insert");
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    check(db, sqlite3_exec(db, "COMMIT; CREATE INDEX t_ref ON t(ref)", nullptr, nullptr, nullptr),
          "index");
    sqlite3_close(db);
}

// pcscreen's side: the table, its index kept by it, and a browse over its view by key on the
// headless session's screen. Every buffer is here: nothing else is allocated.
struct Tables {
    table::Field fields[8];
    uint8_t record[64];
    uint8_t asRead[64];
    table::Table tab;
    table::IndexFile index;
    table::TableIndexes kept;
    table::Order order;
    table::View view;
    table::TableSource source;
    pcscreen::PickList list;
    uint8_t columnFields[2] = {0, 1};
    pcscreen::BrowseColumn columns[2] = {{"Ref", 8}, {"Name", 20}};
};

void openTables(Tables& t, const std::string& dir) {
    if (table::openTable(t.tab, tablePath(dir).c_str(), table::TableAccess::readWrite,
                         {t.fields, 8, t.record, t.asRead, sizeof t.record}) !=
        table::TableError::none) {
        fail("cannot open " + tablePath(dir));
    }
    if (table::openIndex(t.index, t.tab, indexPath(dir).c_str(), "REF", nullptr, nullptr) !=
        table::IndexError::none) {
        fail("cannot open " + indexPath(dir));
    }
    table::watchIndexes(t.kept, t.tab, &t.index, 1);
    t.order = table::indexOrder(t.index);
    t.view = {&t.tab, &t.order, nullptr, false};
    t.source = {};
    t.source.view = &t.view;
    t.source.index = &t.index.order;
    t.source.fields = t.columnFields;
    t.source.fieldCount = 2;
    t.list = {};
    t.list.top = 1;
    t.list.left = 10;
    t.list.bottom = 23;
    t.list.right = 41;
    t.list.columns = t.columns;
    t.list.columnCount = 2;
    t.list.scrollBar = pcscreen::listScrollBar;
    pcscreen::beginBrowse(t.list, 0);
    pcscreen::beginSourceList(t.list, table::tableListSource(t.source));
    pcscreen::drawList(t.list);
}

void closeTables(Tables& t) {
    table::closeIndexFile(t.index);
    table::closeTable(t.tab);
}

void press(Tables& t, int16_t key) {
    pcscreen::Event event{};
    event.kind = pcscreen::EventKind::key;
    event.key = key;
    pcscreen::stepList(t.list, event);
    pcscreen::drawListChanges(t.list);
}

// SQLite's side: the connection and the statements each job steps, prepared as it opens.
struct Sqlite {
    sqlite3* db = nullptr;
    sqlite3_stmt* firstPage = nullptr;
    sqlite3_stmt* after = nullptr;
    sqlite3_stmt* pageAfter = nullptr;
    sqlite3_stmt* seek = nullptr;
    sqlite3_stmt* insert = nullptr;
    sqlite3_stmt* update = nullptr;
    std::string current;  // the key under the bar
    char rows[20][64];    // the rows a screen shows, as a browse would keep them
};

void prepare(Sqlite& s, const char* sql, sqlite3_stmt** statement) {
    check(s.db, sqlite3_prepare_v2(s.db, sql, -1, statement, nullptr), sql);
}

// Steps a query, keeping each row's text as a screen's row; the last key read becomes current.
int readRows(Sqlite& s, sqlite3_stmt* statement) {
    int rows = 0;
    while (sqlite3_step(statement) == SQLITE_ROW && rows < 20) {
        const char* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        std::snprintf(s.rows[rows], sizeof s.rows[rows], "%-8s %-20s", key,
                      reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)));
        s.current = key;
        ++rows;
    }
    sqlite3_reset(statement);
    return rows;
}

void openSqlite(Sqlite& s, const std::string& dir) {
    check(s.db, sqlite3_open_v2(sqlitePath(dir).c_str(), &s.db, SQLITE_OPEN_READWRITE, nullptr),
          "open");
    prepare(s, "SELECT ref, name FROM t ORDER BY ref LIMIT 20", &s.firstPage);
    prepare(s, "SELECT ref, name FROM t WHERE ref > ? ORDER BY ref LIMIT 1", &s.after);
    prepare(s, "SELECT ref, name FROM t WHERE ref > ? ORDER BY ref LIMIT 20", &s.pageAfter);
    prepare(s, "SELECT ref, name FROM t WHERE ref >= ? ORDER BY ref LIMIT 1", &s.seek);
    prepare(s, "INSERT INTO t VALUES(?, ?, ?)", &s.insert);
    prepare(s, "UPDATE t SET name = ? WHERE rowid = ?", &s.update);
    readRows(s, s.firstPage);
    s.current = s.rows[0];
    s.current.resize(8);
}

void closeSqlite(Sqlite& s) {
    for (sqlite3_stmt* statement :
         {s.firstPage, s.after, s.pageAfter, s.seek, s.insert, s.update}) {
        sqlite3_finalize(statement);
    }
    sqlite3_close(s.db);
    s = Sqlite{};
}

void stepFrom(Sqlite& s, sqlite3_stmt* statement) {
    const std::string from = s.current;
    sqlite3_bind_text(statement, 1, from.c_str(), -1, SQLITE_TRANSIENT);
    readRows(s, statement);
}

int64_t cpuNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return int64_t{now.tv_sec} * 1000000000 + now.tv_nsec;
}

struct Job {
    const char* name;
    std::function<void(int)> pcscreen;  // the call's number, from 0
    std::function<void(int)> sqlite;
    bool reopens;  // the job is the open: closed after each call, outside the count
};

// Runs a side's job `repeat` times (once more first, uncounted), and prints its median CPU time;
// under callgrind the call after the first is counted.
void measure(const char* side, const Job& job, const std::function<void(int)>& call,
             const std::function<void()>& after, int repeat, uint32_t count) {
    std::vector<int64_t> times;
    for (int i = 0; i <= repeat; ++i) {
        const int64_t start = cpuNanoseconds();
        if (i == 1) {
            CALLGRIND_TOGGLE_COLLECT;
        }
        call(i);
        if (i == 1) {
            CALLGRIND_TOGGLE_COLLECT;
            const std::string name =
                std::string("table ") + side + " " + job.name + " " + std::to_string(count);
            CALLGRIND_DUMP_STATS_AT(name.c_str());
        }
        if (i > 0) {
            times.push_back(cpuNanoseconds() - start);
        }
        if (after) {
            after();
        }
    }
    std::sort(times.begin(), times.end());
    std::printf("cpu\t%s\t%s\t%u\t%lld\n", side, job.name, count,
                static_cast<long long>(times[times.size() / 2]));
}

int run(const std::string& dir, uint32_t count, int repeat) {
    std::string error;
    pcscreen::SessionOptions options;
    options.startSeconds = 0;
    std::unique_ptr<pcscreen::Session> session = pcscreen::Session::headless(options, error);
    if (!session) {
        fail("no headless session: " + error);
    }
    auto t = std::make_unique<Tables>();
    Sqlite s;
    // Seeks go to keys spread over the table, odd ones (none is there) and even ones.
    const auto seekKey = [count](int i) {
        char key[16];
        std::snprintf(key, sizeof key, "K%07u",
                      static_cast<uint32_t>((uint64_t{static_cast<uint32_t>(i)} * 2654435761u) %
                                            (2 * uint64_t{count})));
        return std::string(key);
    };
    const std::vector<Job> jobs = {
        {"open and first screen", [&](int) { openTables(*t, dir); },
         [&](int) { openSqlite(s, dir); }, true},
        {"bar move", [&](int) { press(*t, pcscreen::key::down); },
         [&](int) { stepFrom(s, s.after); }, false},
        {"page", [&](int) { press(*t, pcscreen::key::pageDown); },
         [&](int) { stepFrom(s, s.pageAfter); }, false},
        {"seek",
         [&](int i) {
             t->index.order.seekText(seekKey(i).c_str());
             table::goTo(t->tab, t->index.order.recordNumber());
         },
         [&](int i) {
             const std::string key = seekKey(i);
             sqlite3_bind_text(s.seek, 1, key.c_str(), -1, SQLITE_TRANSIENT);
             readRows(s, s.seek);
         },
         false},
        {"append",
         [&](int i) {
             table::blankRecord(t->tab);
             table::setField(t->tab, uint8_t{0}, seekKey(i).c_str());
             table::setField(t->tab, uint8_t{1}, "Appended");
             table::setField(t->tab, uint8_t{2}, "750.00");
             if (table::appendRecord(t->tab) != table::TableError::none) {
                 fail("append failed");
             }
         },
         [&](int i) {
             const std::string key = seekKey(i);
             sqlite3_bind_text(s.insert, 1, key.c_str(), -1, SQLITE_TRANSIENT);
             sqlite3_bind_text(s.insert, 2, "Appended", -1, SQLITE_STATIC);
             sqlite3_bind_double(s.insert, 3, 750.0);
             check(s.db, sqlite3_step(s.insert), "insert");
             sqlite3_reset(s.insert);
         },
         false},
        {"replace",
         [&](int i) {
             table::goTo(t->tab, 1 + static_cast<uint32_t>(i) * 7 % count);
             table::setField(t->tab, uint8_t{1}, i % 2 == 0 ? "Replaced" : "Replaced again");
             if (table::saveRecord(t->tab) != table::TableError::none) {
                 fail("replace failed");
             }
         },
         [&](int i) {
             sqlite3_bind_text(s.update, 1, i % 2 == 0 ? "Replaced" : "Replaced again", -1,
                               SQLITE_STATIC);
             sqlite3_bind_int64(s.update, 2, 1 + static_cast<int64_t>(i) * 7 % count);
             check(s.db, sqlite3_step(s.update), "update");
             sqlite3_reset(s.update);
         },
         false},
        {"reindex",
         [&](int) {
             if (table::reindex(t->index, nullptr, nullptr) != table::IndexError::none) {
                 fail("reindex failed");
             }
         },
         [&](int) {
             check(s.db, sqlite3_exec(s.db, "REINDEX t_ref", nullptr, nullptr, nullptr), "reindex");
         },
         false},
    };
    openTables(*t, dir);
    openSqlite(s, dir);
    for (const Job& job : jobs) {
        const int times = std::string(job.name) == "reindex" ? std::max(1, repeat / 5) : repeat;
        measure("pcscreen", job, job.pcscreen,
                job.reopens ? std::function<void()>([&] { closeTables(*t); }) : nullptr, times,
                count);
        measure("sqlite", job, job.sqlite,
                job.reopens ? std::function<void()>([&] { closeSqlite(s); }) : nullptr, times,
                count);
        if (job.reopens) {
            openTables(*t, dir);
            openSqlite(s, dir);
        }
    }
    // What each holds with the table open and worked: pcscreen's buffers (it allocates none),
    // SQLite's heap with its page cache at its default size.
    std::printf("memory\tpcscreen\t%u\t%zu\n", count, sizeof(Tables));
    std::printf("memory\tsqlite\t%u\t%lld\n", count, static_cast<long long>(sqlite3_memory_used()));
    closeTables(*t);
    closeSqlite(s);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 4 && std::strcmp(argv[1], "make") == 0) {
        const uint32_t count = static_cast<uint32_t>(std::strtoul(argv[3], nullptr, 10));
        makeTable(argv[2], count);
        makeSqlite(argv[2], count);
        // The index is built here, once: opening the table builds a missing one.
        Tables t;
        std::string error;
        openTables(t, argv[2]);
        closeTables(t);
        return 0;
    }
    if (argc >= 5 && std::strcmp(argv[1], "run") == 0) {
        return run(argv[2], static_cast<uint32_t>(std::strtoul(argv[3], nullptr, 10)),
                   std::atoi(argv[4]));
    }
    std::fprintf(stderr, "usage: pcscreen_table_bench make DIR N | run DIR N REPEAT\n");
    return 2;
}
