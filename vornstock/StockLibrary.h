// The per-user stock library: an SQLite database of materials, the boards
// kept of each (sizes, saw settings, price, count on hand), the remnants on
// the racks (each with the id printed on its label and where it came from)
// and the edge bands. Sizes are in millimetres, prices in the user's
// currency. Several programs may use one library at once: every change runs
// in a transaction and waits for another's to end.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;

namespace vornstock {

class StockError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Board {
    int64_t id = 0;
    std::string spec;
    double thickness = 0;
    std::string name;
    double length = 0, width = 0;
    double kerf = 0, minCut = 0;
    double trimLeft = 0, trimRight = 0, trimTop = 0, trimBottom = 0;
    double price = 0;
    int64_t onHand = 0;
};

struct Remnant {
    int64_t id = 0;
    std::string label;  // "R00012", printed on the piece
    std::string spec;
    double thickness = 0;
    double length = 0, width = 0;
    double kerf = 0;
    // Where it was cut: the task file's name, the job and the day (ISO date).
    std::string sourceTask = {}, sourceJob = {}, created = {};
};

struct Band {
    int64_t id = 0;
    std::string name;
    double thickness = 0, width = 0;
    double price = 0;  // per metre
};

// The schema this program writes; version 1 had no bands and kept of a
// remnant only its material, sizes and label.
inline constexpr int kSchemaVersion = 2;

// $XDG_DATA_HOME/kerfwise/stock.sqlite, or ~/.local/share/kerfwise/stock.sqlite.
std::string DefaultLibraryPath();

class StockLibrary {
public:
    // Opens the library at path, creating it (and its folder) when missing
    // and bringing an earlier schema up to date. A file that is damaged, no
    // stock library, of a newer schema or locked too long is refused with a
    // StockError and left as it was: it is checked read-only first.
    explicit StockLibrary(std::string path);
    ~StockLibrary();
    StockLibrary(const StockLibrary&) = delete;
    StockLibrary& operator=(const StockLibrary&) = delete;

    const std::string& path() const { return path_; }
    int SchemaVersion() const;

    std::vector<Board> Boards() const;
    std::vector<Remnant> Remnants() const;
    std::vector<Band> Bands() const;
    std::optional<Board> BoardById(int64_t id) const;
    std::optional<Remnant> RemnantByLabel(const std::string& label) const;

    // A board of the same material, name and sizes is updated (saw
    // settings, price, count); another is added. Returns its id.
    int64_t PutBoard(const Board& board);
    // A band of the same name is updated.
    void PutBand(const Band& band);
    void SetOnHand(int64_t boardId, int64_t onHand);
    // Adds the remnant and returns its new label; labels are never reused.
    std::string AddRemnant(const Remnant& remnant);
    void DeleteRemnant(const std::string& label);

    // Runs change as one transaction: committed when it returns, rolled
    // back when it throws. Calls nest into the outermost one.
    void Transaction(const std::function<void()>& change);

private:
    int64_t materialId(const std::string& spec, double thickness);
    void migrate();

    std::string path_;
    sqlite3* db_ = nullptr;
    int depth_ = 0;
};

}  // namespace vornstock
