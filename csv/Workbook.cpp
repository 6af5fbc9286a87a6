/*
 * Turns tables into the bytes of an .xlsx workbook by way of a temporary file. WorkbookBytes opens
 * a libxlsxwriter book on that file, one SheetWriter adds a sheet per table, and closing the book
 * writes the file, which is then read back. The order matters: the bytes exist only after a
 * successful close, and the temporary file must outlive the book.
 */
#include "csv/Workbook.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <unistd.h>

namespace csv {

namespace {

// The library writes to a named file only: a private temporary one, removed
// however the writing ends.
class TemporaryFile {
public:
    // mkstemps fills in the X's and leaves the last 5 characters, ".xlsx", as they are. It creates
    // the file and returns it open; the descriptor is closed at once because the library opens the
    // file by name.
    TemporaryFile() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kerfwise-XXXXXX.xlsx").string();
        const int fd = mkstemps(pattern.data(), 5);
        if (fd < 0) throw std::runtime_error("Cannot make a temporary file for the workbook");
        close(fd);
        path_ = pattern;
    }
    ~TemporaryFile() { std::remove(path_.c_str()); }
    // A copy would remove the same file a second time, possibly while the other object still needs
    // it.
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const std::string& path() const { return path_; }
    std::string bytes() const {
        std::ifstream in(path_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::string path_;
};

// Characters of a UTF-8 text (its bytes that start a character).
size_t characters(const std::string& text) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so "Größe" gives 5
    // although it takes 7 bytes.
    return static_cast<size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

constexpr double kMinWidth = 6, kMaxWidth = 60;

// Writes all sheets of one book, so that they share its formats. The formats belong to the book
// and go with it when it is closed; the writer must not be used after that.
class SheetWriter {
public:
    explicit SheetWriter(lxw_workbook* book) : book_(book), bold_(workbook_add_format(book)) {
        format_set_bold(bold_);
    }

    void write(const Table& table) {
        // The library gives no sheet for a name it refuses, such as a duplicate or one longer than
        // 31 characters.
        lxw_worksheet* sheet = workbook_add_worksheet(book_, table.name.c_str());
        if (!sheet) throw std::runtime_error("Cannot add the sheet '" + table.name + "'");
        std::vector<size_t> widths;
        for (size_t r = 0; r < table.rows.size(); ++r) {
            const bool heading = r == 0 || std::find(table.headings.begin(), table.headings.end(), r) != table.headings.end();
            const Row& row = table.rows[r];
            // Rows may differ in length; the widths grow to the longest one so far.
            widths.resize(std::max(widths.size(), row.size()), 0);
            for (size_t c = 0; c < row.size(); ++c) {
                const Cell& cell = row[c];
                widths[c] = std::max(widths[c], characters(cell.text));
                const auto rowIndex = static_cast<lxw_row_t>(r);
                const auto column = static_cast<lxw_col_t>(c);
                lxw_error error = LXW_NO_ERROR;
                // A number takes precedence over its text, which then counts only for the column
                // width. Empty cells are not written, and bold applies to text cells alone.
                if (cell.number)
                    error = worksheet_write_number(sheet, rowIndex, column, *cell.number, numberFormat(cell.format));
                else if (!cell.text.empty())
                    error = worksheet_write_string(sheet, rowIndex, column, cell.text.c_str(), heading ? bold_ : nullptr);
                if (error != LXW_NO_ERROR)
                    throw std::runtime_error("Cannot write row " + std::to_string(r + 1) + " of the sheet '" +
                                             table.name + "': " + lxw_strerror(error));
            }
        }
        worksheet_freeze_panes(sheet, 1, 0);
        for (size_t c = 0; c < widths.size(); ++c) {
            // Two characters of margin, within the limits: a longest text of 3 gives 6, one of 10
            // gives 12, one of 80 gives 60.
            const double width = std::clamp(static_cast<double>(widths[c]) + 2, kMinWidth, kMaxWidth);
            worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), width, nullptr);
        }
    }

private:
    lxw_format* numberFormat(const std::string& code) {
        // A new code enters the map as a null pointer and is filled in below, so each number
        // format is made once per book, not once per cell.
        auto& format = formats_[code];
        if (!format) {
            format = workbook_add_format(book_);
            format_set_num_format(format, code.c_str());
        }
        return format;
    }

    lxw_workbook* book_;
    lxw_format* bold_;
    std::map<std::string, lxw_format*> formats_;
};

}  // namespace

std::string WorkbookBytes(const std::vector<Table>& sheets) {
    const TemporaryFile file;
    lxw_workbook* book = workbook_new(file.path().c_str());
    if (!book) throw std::runtime_error("Cannot make a workbook");
    try {
        SheetWriter writer(book);
        for (const Table& table : sheets) writer.write(table);
    } catch (...) {
        // Closing is also what frees the book, so it is needed here although the result is
        // dropped. The first error is the one passed on.
        workbook_close(book);
        throw;
    }
    // The file is written here, so errors such as a full disk show up only now. The book is gone
    // afterwards, whether this succeeds or not.
    if (const lxw_error error = workbook_close(book); error != LXW_NO_ERROR)
        throw std::runtime_error(std::string("Cannot write the workbook: ") + lxw_strerror(error));
    return file.bytes();
}

}  // namespace csv
