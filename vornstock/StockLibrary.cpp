/*
 * Keeps boards, remnants and edge bands in an SQLite file that several programs may open. Opening
 * first checks an existing file read-only, then opens it for writing and brings its schema up to
 * date. Queries go through Statement, which turns SQLite errors into StockError, and changes of
 * several steps run inside Transaction, so they take effect whole or not at all. Boards and
 * remnants share rows of the materials table, which materialId finds or creates.
 */
#include "vornstock/StockLibrary.h"

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

namespace vornstock {

namespace {

// How long a change waits for another program's transaction to end.
constexpr int kBusyMilliseconds = 5000;

// New databases run this script and then the later migrations, so a schema change belongs in a
// further migration and not here. materialId relies on the UNIQUE pair of spec and thickness, and
// AddRemnant on AUTOINCREMENT.
const char* const kSchemaV1 = R"(
CREATE TABLE materials (id INTEGER PRIMARY KEY, spec TEXT NOT NULL, thickness REAL NOT NULL,
                        UNIQUE (spec, thickness));
CREATE TABLE boards (id INTEGER PRIMARY KEY, material INTEGER NOT NULL REFERENCES materials (id),
                     name TEXT NOT NULL DEFAULT '', length REAL NOT NULL, width REAL NOT NULL,
                     kerf REAL NOT NULL DEFAULT 0, minCut REAL NOT NULL DEFAULT 0,
                     trimLeft REAL NOT NULL DEFAULT 0, trimRight REAL NOT NULL DEFAULT 0,
                     trimTop REAL NOT NULL DEFAULT 0, trimBottom REAL NOT NULL DEFAULT 0,
                     price REAL NOT NULL DEFAULT 0, onHand INTEGER NOT NULL DEFAULT 0 CHECK (onHand >= 0));
CREATE TABLE remnants (id INTEGER PRIMARY KEY AUTOINCREMENT, label TEXT NOT NULL UNIQUE,
                       material INTEGER NOT NULL REFERENCES materials (id),
                       length REAL NOT NULL, width REAL NOT NULL);
)";

// Version 2: where a remnant came from and its saw's kerf, and the bands.
const char* const kMigrateV1toV2 = R"(
ALTER TABLE remnants ADD COLUMN kerf REAL NOT NULL DEFAULT 0;
ALTER TABLE remnants ADD COLUMN sourceTask TEXT NOT NULL DEFAULT '';
ALTER TABLE remnants ADD COLUMN sourceJob TEXT NOT NULL DEFAULT '';
ALTER TABLE remnants ADD COLUMN created TEXT NOT NULL DEFAULT '';
CREATE TABLE bands (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, thickness REAL NOT NULL DEFAULT 0,
                    width REAL NOT NULL DEFAULT 0, price REAL NOT NULL DEFAULT 0);
)";

std::string refusal(const std::string& path, const std::string& why) {
    return "Cannot use the stock library '" + path + "': " + why;
}

// One prepared statement; values are bound, never written into the SQL.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) : db_(db) {
        // When preparing fails, SQLite leaves s_ null, so nothing leaks although the destructor
        // does not run after a throwing constructor.
        if (sqlite3_prepare_v2(db, sql, -1, &s_, nullptr) != SQLITE_OK) fail();
    }
    // Must run before the connection is closed: sqlite3_close refuses while a statement is still
    // open.
    ~Statement() { sqlite3_finalize(s_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters are numbered from 1, while the result columns below are numbered from 0.
    // Returning the statement lets calls be chained.
    Statement& bind(int i, double v) { return check(sqlite3_bind_double(s_, i, v)); }
    Statement& bind(int i, int64_t v) { return check(sqlite3_bind_int64(s_, i, v)); }
    Statement& bind(int i, const std::string& v) {
        // SQLITE_TRANSIENT makes SQLite copy the text, so a temporary string can be bound.
        return check(sqlite3_bind_text(s_, i, v.c_str(), static_cast<int>(v.size()), SQLITE_TRANSIENT));
    }
    // True while there is a row.
    bool step() {
        // A plain INSERT, UPDATE or DELETE is carried out by its first step, which returns false
        // as there are no rows.
        const int rc = sqlite3_step(s_);
        if (rc == SQLITE_ROW) return true;
        if (rc != SQLITE_DONE) fail();
        return false;
    }
    double real(int c) const { return sqlite3_column_double(s_, c); }
    int64_t integer(int c) const { return sqlite3_column_int64(s_, c); }
    std::string text(int c) const {
        // The text is fetched before its byte count, since fetching may convert the value and
        // change its length. NULL becomes an empty string.
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s_, c));
        return t ? std::string(t, static_cast<size_t>(sqlite3_column_bytes(s_, c))) : std::string();
    }

private:
    Statement& check(int rc) {
        if (rc != SQLITE_OK) fail();
        return *this;
    }
    [[noreturn]] void fail() const {
        // The code belongs to the connection's latest call, so this must run before any other call
        // on db_.
        const int code = sqlite3_errcode(db_);
        if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
            throw StockError("another program keeps the library locked; try again when it is done");
        throw StockError(sqlite3_errmsg(db_));
    }

    sqlite3* db_;
    sqlite3_stmt* s_ = nullptr;
};

void execute(sqlite3* db, const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        const int code = sqlite3_errcode(db);
        // The message is allocated by SQLite; it is copied first and then released with
        // sqlite3_free.
        std::string text = message ? message : sqlite3_errmsg(db);
        sqlite3_free(message);
        if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
            text = "another program keeps the library locked; try again when it is done";
        throw StockError(text);
    }
}

int userVersion(sqlite3* db) {
    Statement s(db, "PRAGMA user_version");
    // SQLite reports 0 for a database that never set a version, and migrate takes that as having
    // no tables yet.
    return s.step() ? static_cast<int>(s.integer(0)) : 0;
}

// Reads the existing file without writing to it: it must be an intact
// database of a schema this program knows.
void checkReadOnly(const std::string& path) {
    // SQLite can hand out a connection even when opening fails, so it is closed on the error path
    // as well. The statements live inside the try block and are finalized before either close.
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    const auto close = [&] { sqlite3_close(db); };
    try {
        if (rc != SQLITE_OK) throw StockError(db ? sqlite3_errmsg(db) : "cannot open the file");
        sqlite3_busy_timeout(db, kBusyMilliseconds);
        Statement check(db, "PRAGMA quick_check");
        // quick_check gives a single row "ok" for an intact file and otherwise rows describing
        // problems, of which the first is reported.
        while (check.step()) {
            if (check.text(0) != "ok") throw StockError("the file is damaged (" + check.text(0) + ")");
        }
        // An older schema passes, because migrate upgrades it later.
        if (const int v = userVersion(db); v > kSchemaVersion)
            throw StockError("it was written by a newer version of Kerfwise (schema " + std::to_string(v) + ")");
    } catch (const StockError& e) {
        close();
        throw StockError(refusal(path, e.what()) + "; the file was left unchanged");
    }
    close();
}

// Holds the column list and the FROM clause together, so callers append only WHERE or ORDER BY.
// boardOf reads the columns by position: a column added or moved here must be changed there too.
constexpr const char* kBoardColumns =
    "b.id, m.spec, m.thickness, b.name, b.length, b.width, b.kerf, b.minCut, b.trimLeft, b.trimRight, b.trimTop, "
    "b.trimBottom, b.price, b.onHand FROM boards b JOIN materials m ON m.id = b.material";
constexpr const char* kRemnantColumns =
    "r.id, r.label, m.spec, m.thickness, r.length, r.width, r.kerf, r.sourceTask, r.sourceJob, r.created "
    "FROM remnants r JOIN materials m ON m.id = r.material";

// The order follows both kBoardColumns and the fields of Board, from the id in column 0 to the
// count on hand in column 13.
Board boardOf(const Statement& s) {
    return {s.integer(0), s.text(1), s.real(2),  s.text(3),  s.real(4),  s.real(5),  s.real(6),
            s.real(7),    s.real(8), s.real(9),  s.real(10), s.real(11), s.real(12), s.integer(13)};
}

Remnant remnantOf(const Statement& s) {
    return {s.integer(0), s.text(1), s.text(2), s.real(3), s.real(4), s.real(5),
            s.real(6),    s.text(7), s.text(8), s.text(9)};
}

}  // namespace

// A variable set to an empty text counts as unset. With only HOME=/home/user the result is
// /home/user/.local/share/kerfwise/stock.sqlite.
std::string DefaultLibraryPath() {
    const char* data = std::getenv("XDG_DATA_HOME");
    std::filesystem::path base;
    if (data && *data)
        base = data;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::filesystem::path(home) / ".local" / "share";
    else
        throw StockError("Neither XDG_DATA_HOME nor HOME is set: give the library with --library FILE");
    return (base / "kerfwise" / "stock.sqlite").string();
}

StockLibrary::StockLibrary(std::string path) : path_(std::move(path)) {
    std::error_code ec;
    // With an error code, exists returns false instead of throwing; the open below then reports
    // what is wrong with the path.
    if (std::filesystem::exists(path_, ec)) {
        // Comes before the opening for writing, so a damaged file or one with a newer schema is
        // refused unchanged.
        checkReadOnly(path_);
    } else if (const auto folder = std::filesystem::path(path_).parent_path(); !folder.empty()) {
        std::filesystem::create_directories(folder, ec);
        if (ec) throw StockError(refusal(path_, "cannot make its folder: " + ec.message()));
    }
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        const std::string why = db_ ? sqlite3_errmsg(db_) : "cannot open the file";
        // The destructor does not run when the constructor throws, so the connection is closed
        // here and in the handler below.
        sqlite3_close(db_);
        throw StockError(refusal(path_, why));
    }
    try {
        // Set before migrate, whose BEGIN IMMEDIATE would otherwise fail at once while another
        // program holds the lock.
        sqlite3_busy_timeout(db_, kBusyMilliseconds);
        // SQLite keeps this setting per connection and ignores it inside a transaction, so it has
        // to precede migrate.
        execute(db_, "PRAGMA foreign_keys = ON");
        migrate();
    } catch (const StockError& e) {
        sqlite3_close(db_);
        throw StockError(refusal(path_, e.what()));
    }
}

StockLibrary::~StockLibrary() { sqlite3_close(db_); }

void StockLibrary::migrate() {
    Transaction([&] {
        // Read under the write lock: if two programs open a new file together, the second waits
        // and then finds the tables already made.
        const int v = userVersion(db_);
        if (v > kSchemaVersion) throw StockError("it was written by a newer version of Kerfwise");
        // Each step raises the schema by one version. A new file with version 0 runs both scripts,
        // a file of version 1 only the second.
        if (v < 1) execute(db_, kSchemaV1);
        if (v < 2) execute(db_, kMigrateV1toV2);
        if (v < kSchemaVersion) execute(db_, ("PRAGMA user_version = " + std::to_string(kSchemaVersion)).c_str());
    });
}

int StockLibrary::SchemaVersion() const { return userVersion(db_); }

// Runs change as one unit: it is committed when it returns and rolled back when it throws. The
// exception then goes on to the caller.
void StockLibrary::Transaction(const std::function<void()>& change) {
    // A nested call joins the open transaction, as SQLite cannot begin a second one. Its exception
    // reaches the outermost call, which rolls everything back.
    if (depth_ > 0) {
        change();
        return;
    }
    // IMMEDIATE takes the write lock at once, so that two programs never
    // both read and then fail to write.
    execute(db_, "BEGIN IMMEDIATE");
    ++depth_;
    try {
        change();
        // Inside the try block, so a failed commit is rolled back too.
        execute(db_, "COMMIT");
    } catch (...) {
        --depth_;
        // The result is ignored so that the caller gets the first error, not one from the
        // rollback.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    --depth_;
}

// Returns the row of this material, creating it when needed. Thickness is compared exactly, so the
// same spec at 18 and at 18.5 makes two materials. Both callers run it inside their transaction,
// so a new material vanishes if the rest of the change fails.
int64_t StockLibrary::materialId(const std::string& spec, double thickness) {
    Statement insert(db_, "INSERT OR IGNORE INTO materials (spec, thickness) VALUES (?, ?)");
    insert.bind(1, spec).bind(2, thickness).step();
    // The id is looked up because an ignored insert does not update sqlite3_last_insert_rowid.
    Statement find(db_, "SELECT id FROM materials WHERE spec = ? AND thickness = ?");
    find.bind(1, spec).bind(2, thickness);
    find.step();
    return find.integer(0);
}

std::vector<Board> StockLibrary::Boards() const {
    // The id comes last as a tie-break, so boards of one material keep a stable order.
    Statement s(db_, (std::string("SELECT ") + kBoardColumns + " ORDER BY m.spec, m.thickness, b.id").c_str());
    std::vector<Board> out;
    while (s.step()) out.push_back(boardOf(s));
    return out;
}

std::optional<Board> StockLibrary::BoardById(int64_t id) const {
    Statement s(db_, (std::string("SELECT ") + kBoardColumns + " WHERE b.id = ?").c_str());
    s.bind(1, id);
    if (!s.step()) return std::nullopt;
    return boardOf(s);
}

std::vector<Remnant> StockLibrary::Remnants() const {
    Statement s(db_, (std::string("SELECT ") + kRemnantColumns + " ORDER BY r.id").c_str());
    std::vector<Remnant> out;
    while (s.step()) out.push_back(remnantOf(s));
    return out;
}

std::optional<Remnant> StockLibrary::RemnantByLabel(const std::string& label) const {
    Statement s(db_, (std::string("SELECT ") + kRemnantColumns + " WHERE r.label = ?").c_str());
    s.bind(1, label);
    if (!s.step()) return std::nullopt;
    return remnantOf(s);
}

std::vector<Band> StockLibrary::Bands() const {
    Statement s(db_, "SELECT id, name, thickness, width, price FROM bands ORDER BY name");
    std::vector<Band> out;
    while (s.step()) out.push_back({s.integer(0), s.text(1), s.real(2), s.real(3), s.real(4)});
    return out;
}

// Material, name, length and width identify a board; the remaining values overwrite those stored.
// The count on hand is replaced, not added: putting 3 over a stored 5 leaves 3. The id in b is not
// used, and the id of the stored row is returned.
int64_t StockLibrary::PutBoard(const Board& b) {
    // The table's CHECK would refuse this as well, but without naming the board.
    if (b.onHand < 0) throw StockError("a count on hand below 0 for board '" + b.name + "'");
    int64_t id = 0;
    Transaction([&] {
        const int64_t material = materialId(b.spec, b.thickness);
        Statement find(db_, "SELECT id FROM boards WHERE material = ? AND name = ? AND length = ? AND width = ?");
        find.bind(1, material).bind(2, b.name).bind(3, b.length).bind(4, b.width);
        if (find.step()) {
            id = find.integer(0);
        } else {
            // Adds only the identifying columns; the others hold their defaults until the UPDATE
            // below, which serves new and existing boards alike.
            Statement add(db_, "INSERT INTO boards (material, name, length, width) VALUES (?, ?, ?, ?)");
            add.bind(1, material).bind(2, b.name).bind(3, b.length).bind(4, b.width).step();
            id = sqlite3_last_insert_rowid(db_);
        }
        Statement set(db_, "UPDATE boards SET kerf = ?, minCut = ?, trimLeft = ?, trimRight = ?, trimTop = ?, "
                           "trimBottom = ?, price = ?, onHand = ? WHERE id = ?");
        set.bind(1, b.kerf).bind(2, b.minCut).bind(3, b.trimLeft).bind(4, b.trimRight).bind(5, b.trimTop);
        set.bind(6, b.trimBottom).bind(7, b.price).bind(8, b.onHand).bind(9, id).step();
    });
    return id;
}

void StockLibrary::PutBand(const Band& b) {
    // The UNIQUE name decides between insert and update, and excluded stands for the row that was
    // to be inserted. A single statement is atomic by itself, so it needs no Transaction.
    Statement s(db_, "INSERT INTO bands (name, thickness, width, price) VALUES (?, ?, ?, ?) ON CONFLICT (name) "
                     "DO UPDATE SET thickness = excluded.thickness, width = excluded.width, price = excluded.price");
    s.bind(1, b.name).bind(2, b.thickness).bind(3, b.width).bind(4, b.price).step();
}

// Sets the count outright. A negative one breaks the table's CHECK and ends in a StockError; an
// unknown id matches no row and changes nothing.
void StockLibrary::SetOnHand(int64_t boardId, int64_t onHand) {
    Statement s(db_, "UPDATE boards SET onHand = ? WHERE id = ?");
    s.bind(1, onHand).bind(2, boardId).step();
}

// Stores the remnant under a new label and returns that label; the id and label in r are not read.
// The label depends on the row id, known only after the insert, so the row first gets a random one
// to satisfy NOT NULL and UNIQUE. Id 7 then becomes R00007, and id 123456 becomes R123456, as the
// width is only a minimum.
std::string StockLibrary::AddRemnant(const Remnant& r) {
    std::string label;
    Transaction([&] {
        const int64_t material = materialId(r.spec, r.thickness);
        // The row id of an AUTOINCREMENT table is never handed out twice, so
        // neither is a label made from it.
        Statement add(db_, "INSERT INTO remnants (label, material, length, width, kerf, sourceTask, sourceJob, "
                           "created) VALUES (hex(randomblob(8)), ?, ?, ?, ?, ?, ?, ?)");
        add.bind(1, material).bind(2, r.length).bind(3, r.width).bind(4, r.kerf);
        add.bind(5, r.sourceTask).bind(6, r.sourceJob).bind(7, r.created).step();
        const int64_t id = sqlite3_last_insert_rowid(db_);
        Statement name(db_, "UPDATE remnants SET label = printf('R%05d', id) WHERE id = ? RETURNING label");
        name.bind(1, id);
        name.step();
        label = name.text(0);
        // The first step delivers the returned label; stepping on to the end completes the UPDATE
        // before the commit.
        while (name.step()) {
        }
    });
    return label;
}

// The label is not given to a later remnant, and an unknown label deletes nothing.
void StockLibrary::DeleteRemnant(const std::string& label) {
    Statement s(db_, "DELETE FROM remnants WHERE label = ?");
    s.bind(1, label).step();
}

}  // namespace vornstock
