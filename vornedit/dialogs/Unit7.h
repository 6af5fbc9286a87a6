// The "Editor Options" dialog: which columns the raws and parts grids show,
// and each column's heading, editing, tab stop and alignment. It edits the
// control's two column lists in place; every way of closing it rebuilds them
// from its rows, in type order.
#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <functional>
#include <string>
#include <vector>

#include "vornedit/logic/ColSettings.h"

namespace vornedit {

// One row of the dialog: a column type, shown or not, with its settings.
struct TOptionRow {
    bool Shown = false;
    std::string Caption;
    bool CanEdit = false;
    bool TabStop = false;
    int Align = -1;  // an Align value, -1 when no alignment is chosen
};

// The rows of typeCount column types for a list: a row per item's type;
// when two items share a type the later one's values are shown.
template <class Columns>
std::vector<TOptionRow> OptionRowsOf(const Columns& columns, int typeCount) {
    std::vector<TOptionRow> rows(static_cast<size_t>(typeCount));
    for (int i = 0; i < columns.Count(); ++i) {
        const auto& c = columns.Item(i);
        if (c.ColType >= typeCount) continue;
        rows[c.ColType] = TOptionRow{true, c.Caption, c.CanEdit, c.TabStop, c.Align};
    }
    return rows;
}

// Rebuilds the list from the shown rows in type order. Without any shown row
// the list stays as it is (a grid needs columns) and false is returned.
template <class Columns>
bool RebuildColumns(const std::vector<TOptionRow>& rows, Columns& columns) {
    bool any = false;
    for (const auto& r : rows) any = any || r.Shown;
    if (!any) return false;
    columns.Clear();
    for (size_t type = 0; type < rows.size(); ++type) {
        const TOptionRow& r = rows[type];
        if (!r.Shown) continue;
        auto& c = columns.Add();
        c.ColType = static_cast<uint8_t>(type);
        c.Caption = r.Caption;
        c.CanEdit = r.CanEdit;
        c.TabStop = r.TabStop;
        c.Align = static_cast<uint8_t>(r.Align < 0 ? kAlignLeft : r.Align);
    }
    return true;
}

class TForm7 : public QDialog {
    Q_OBJECT
public:
    using MessageFunction =
        std::function<void(QWidget* parent, const QString& caption, const QString& text)>;
    // message tells the user when a page had no column left.
    TForm7(QWidget* parent, TRawColCollection& raws, TPartColCollection& parts,
           MessageFunction message);

    // The widgets of one row.
    struct Row {
        QCheckBox* Shown;
        QLineEdit* Caption;
        QCheckBox* CanEdit;
        QCheckBox* TabStop;
        QRadioButton* Left;
        QRadioButton* Centre;
        QRadioButton* Right;
        QButtonGroup* Aligns;
    };

    void FormShow();
    void FormClose();
    void Button1Click() { accept(); }
    // A row's check box was clicked (or set by program).
    void RowCheckClick(Row& row, const std::string& defaultCaption);

    QTabWidget* PageControl1;
    std::vector<Row> RawRows;
    std::vector<Row> PartRows;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int result) override;

private:
    QWidget* buildPage(std::vector<Row>& rows, int typeCount, const std::vector<const char*>& names,
                       const std::function<std::string(int)>& defaultCaption,
                       const std::function<QString(int)>& checkBoxName);
    static void fillRow(Row& row, const TOptionRow& values);
    static std::vector<TOptionRow> valuesOf(const std::vector<Row>& rows);

    TRawColCollection& raws_;
    TPartColCollection& parts_;
    MessageFunction message_;
    bool shown_ = false;
    bool closed_ = false;
};

}  // namespace vornedit
