// A grid binding ties one kind of item (raws or parts) to the grids that
// show it: the control's docked grid and the grid of its pop-out editor
// while that is open. It owns the cell texts and painting, editing, keys,
// row moves, the type list and the clipboard commands of that kind; both
// grids are attached to the same binding, so they behave alike.
#pragma once

#include <QComboBox>
#include <QMenu>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "contract/TaskStore.h"
#include "platform/ModalBoxes.h"
#include "platform/SettingsStore.h"
#include "vornedit/control/ControlHost.h"
#include "vornedit/control/DrawGrid.h"
#include "vornedit/view/GridEdit.h"
#include "vornedit/logic/ColSettings.h"

namespace vornedit {

// What a grid binding needs of the control besides the common services.
class TGridHost : public virtual TControlHost {
public:
    virtual std::shared_ptr<kw::ITaskHistory> TaskHistory() const = 0;
    // Runs a handler; an error it raises is shown in an error box.
    virtual void guarded(const std::function<void()>& handler) = 0;
    // The number reader of the user's locale.
    virtual NumberReader numbers() const = 0;
    // Where the pop-out editors keep their values.
    virtual std::shared_ptr<kw::SettingsStore> settings() const = 0;
    // Message boxes and modal windows, and the window they belong to.
    virtual kw::ModalBoxes& modal() = 0;
    virtual QWidget& form() = 0;
    // The picture of a ticked or an empty check box.
    virtual QPixmap checkPicture(bool ticked) const = 0;

protected:
    ~TGridHost() = default;
};

class TGridBinding {
public:
    TGridBinding(TGridHost& host, TDrawGrid& grid, QComboBox& types, QMenu& menu);
    virtual ~TGridBinding() = default;

    // Routes the grid's painting, editing, keys, row moves and double clicks
    // here; errors they raise are shown as the control shows handler errors.
    void Attach(TDrawGrid& grid);

    virtual void DrawCell(TDrawGrid& grid, int col, int row, const QRect& rect) = 0;
    // The in-place editor opens on a cell: the edit of that cell begins.
    virtual void GetEditText(int col, int row, QString& value) = 0;
    // Every change of the editor's text is stored at once; a text that is
    // not a number leaves the item as it was before the edit began.
    void SetEditText(int col, int row, const QString& value);
    virtual void KeyDown(TDrawGrid& grid, int& key) = 0;
    virtual void SelectCell(int col, int row, bool& canSelect) = 0;
    virtual void TypeListChange() = 0;
    // Enter in the type list closes it and goes on to the next tab stop.
    void TypeListKeyDown(int& key);
    // A row moved: refused while jobs exist (they refer to items by index),
    // else recorded and moved.
    void RowMoved(TDrawGrid& grid, int fromIndex, int toIndex);
    // A check column toggles its value; any other column of the docked grid
    // opens the pop-out editor.
    void DblClick(TDrawGrid& grid);
    // Moves the grid's current cell to the next tab-stop column, appending a
    // copy of the last item after the last row.
    virtual void NextTabStop(TDrawGrid& grid) = 0;

    // "Copy All": every item with the column captions, as tab-separated text.
    void CopyAll();
    // "Paste": clipboard fields into the cells from grid's current cell on,
    // appending items as needed.
    void Paste(TDrawGrid& grid);

    // Cell texts of item index (0-based) for a column kind; empty past the end.
    virtual std::string CellText(int32_t index, int kind) const = 0;
    // Parses and stores one cell; a value that cannot be read or stored
    // keeps the old one and is reported in a message box.
    void SetCell(int32_t index, int kind, const std::string& text);

    TDrawGrid& Grid() const { return grid_; }
    // The grid of the open pop-out editor, or null.
    TDrawGrid* PopOutGrid() const { return popOutGrid_; }
    // The row last painted as the current row.
    int32_t MarkedRow() const { return markedRow_; }

protected:
    std::shared_ptr<kw::ITask> task() const;
    // Tells the user why a cell's text was not stored.
    void Report(CellStore result, const std::string& text);
    // Begins the edit of a cell (item index, column kind): remembers the item.
    void BeginEdit(int32_t index, int kind);
    // The cell being edited is left (another cell, a click elsewhere) while
    // its typed text is no number: reported, as leaving with Tab or Enter
    // is; true when it was. The item already holds its old value again.
    bool LeaveEdit();
    // A key that leaves the cell while its typed text is no number: reported,
    // and the key is to be dropped. Escape in the editor gives the item back
    // its value from before the edit; the key is to be dropped.
    bool CommitRefused(int key);
    bool CancelEdit(const TDrawGrid& grid, int key);
    // Space on a check picture, Shift+Tab: handled, the key is to be dropped.
    bool ToggleOrBack(TDrawGrid& grid, int key);
    // The next (previous) tab stop taking input: editable, or a check picture.
    std::optional<TabStopTarget> FindStop(const TDrawGrid& grid, bool backwards) const;
    struct TypedProblem {
        CellStore result;
        std::string text;
    };
    std::optional<TypedProblem> typedProblem_;
    // The cell being edited in place and how to give its item back the
    // values it had when the edit began.
    struct CellEdit {
        int32_t index;
        int kind;
        std::function<void()> restore;
        bool changed = false;
    };
    std::optional<CellEdit> cellEdit_;
    // A copy of item index that, called, puts it back as it now is.
    virtual std::function<void()> KeepItem(kw::ITask& t, int32_t index) = 0;
    virtual const TColSetting* Column(int col) const = 0;
    virtual int ColumnCount() const = 0;
    virtual CellStore StoreCell(kw::ITask& t, int32_t index, int kind, const std::string& text) = 0;
    virtual bool IsCheckColumn(int kind) const = 0;
    // Whether text typed into a column of kind leaves the item as it was.
    virtual bool KeepsItemFor(int kind, const std::string& text) const = 0;
    virtual int32_t ItemCount(const kw::ITask& t) const = 0;
    virtual void AddItem(kw::ITask& t) = 0;
    virtual void MoveItem(kw::ITask& t, int32_t from, int32_t to) = 0;
    // Runs the pop-out editor of this kind with its grid attached here.
    virtual void RunPopOut() = 0;
    // The column kind of grid column col, or -1 past the set's end.
    int KindOf(int col) const;
    // Paints a cell: current-row tint, check pictures, aligned text; widens
    // a column too narrow for its text.
    void PaintCell(TDrawGrid& grid, int col, int row, const QRect& rect, const std::string& text);
    // Runs the pop-out editor with its grid attached and the menu's Paste
    // item tagged for it; restores the tag afterwards.
    template <class Editor>
    void RunEditor(Editor& editor, TDrawGrid& grid, int pasteTag, int dockedTag);

    TGridHost& host_;
    TDrawGrid& grid_;
    QComboBox& types_;
    QMenu& menu_;
    TDrawGrid* popOutGrid_ = nullptr;
    int32_t markedRow_ = 0;
};

class TRawGridBinding final : public TGridBinding {
public:
    TRawGridBinding(TGridHost& host, TDrawGrid& grid, QComboBox& types, QMenu& menu,
                    TRawColCollection& columns);
    void DrawCell(TDrawGrid& grid, int col, int row, const QRect& rect) override;
    void GetEditText(int col, int row, QString& value) override;
    void KeyDown(TDrawGrid& grid, int& key) override;
    void SelectCell(int col, int row, bool& canSelect) override;
    void TypeListChange() override;
    void NextTabStop(TDrawGrid& grid) override;
    std::string CellText(int32_t index, int kind) const override;

private:
    const TColSetting* Column(int col) const override;
    int ColumnCount() const override { return columns_.Count(); }
    CellStore StoreCell(kw::ITask& t, int32_t index, int kind, const std::string& text) override;
    bool IsCheckColumn(int kind) const override;
    bool KeepsItemFor(int kind, const std::string& text) const override;
    int32_t ItemCount(const kw::ITask& t) const override { return t.Raws()->Count(); }
    void AddItem(kw::ITask& t) override { t.Raws()->Add(); }
    void MoveItem(kw::ITask& t, int32_t from, int32_t to) override { t.Raws()->Move(from, to); }
    void RunPopOut() override;
    std::function<void()> KeepItem(kw::ITask& t, int32_t index) override;

    TRawColCollection& columns_;
};

class TPartGridBinding final : public TGridBinding {
public:
    // bands: the docked grid's band list.
    TPartGridBinding(TGridHost& host, TDrawGrid& grid, QComboBox& types, QComboBox& bands, QMenu& menu,
                     TPartColCollection& columns);
    void DrawCell(TDrawGrid& grid, int col, int row, const QRect& rect) override;
    void GetEditText(int col, int row, QString& value) override;
    void KeyDown(TDrawGrid& grid, int& key) override;
    void SelectCell(int col, int row, bool& canSelect) override;
    void TypeListChange() override;
    void NextTabStop(TDrawGrid& grid) override;
    std::string CellText(int32_t index, int kind) const override;
    // The band list of grid changed: the current part's edge gets the
    // chosen band (the first entry: none), one undo step.
    void BandListChange(const QComboBox& list, const TDrawGrid& grid);

private:
    const TColSetting* Column(int col) const override;
    int ColumnCount() const override { return columns_.Count(); }
    CellStore StoreCell(kw::ITask& t, int32_t index, int kind, const std::string& text) override;
    bool IsCheckColumn(int kind) const override;
    bool KeepsItemFor(int kind, const std::string& text) const override;
    int32_t ItemCount(const kw::ITask& t) const override { return t.Parts()->Count(); }
    void AddItem(kw::ITask& t) override { t.Parts()->Add(); }
    void MoveItem(kw::ITask& t, int32_t from, int32_t to) override { t.Parts()->Move(from, to); }
    void RunPopOut() override;
    std::function<void()> KeepItem(kw::ITask& t, int32_t index) override;

    QComboBox& bands_;
    TPartColCollection& columns_;
};

}  // namespace vornedit
