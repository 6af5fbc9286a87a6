// The task editor control: raws and parts grids on the left, the job tabs
// and the layout view with its status bar and mode switch on the right. It
// works on the current task of the task history the container hands over,
// records history steps after its changes and tells the container through
// its event callback. The control is a thin front: its handlers hand each
// event to a grid binding (GridBinding), the layout view's controller
// (LayoutView) or the job tabs (JobTabs); TEditSteps fixes the order of
// checkpoints and change events.
#pragma once

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTabBar>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "contract/TaskStore.h"
#include "platform/ComLite.h"
#include "platform/ModalBoxes.h"
#include "platform/SettingsStore.h"
#include "vornedit/control/DrawGrid.h"
#include "vornedit/view/EditSteps.h"
#include "vornedit/control/GridBinding.h"
#include "vornedit/view/GridEdit.h"
#include "vornedit/control/JobTabs.h"
#include "vornedit/view/LayoutDrawing.h"
#include "vornedit/control/LayoutView.h"
#include "vornedit/control/StatusPanes.h"
#include "vornedit/view/ViewGeometry.h"
#include "vornedit/control/vornedit_TLB.h"
#include "vornedit/logic/ColSettings.h"
#include "vornedit/logic/LogicEdit.h"

namespace vornedit {

class TTaskEdit;

// The drawing surface of the layout view: an image as large as the screen,
// of which the view shows the top-left part. Mouse events go to hooks.
class TLayoutSurface : public QWidget {
    Q_OBJECT
public:
    explicit TLayoutSurface(QWidget* parent);
    QImage& Picture() { return picture_; }
    // Grows the picture to at least w x h pixels.
    void ensureSize(int w, int h);

    std::function<void(QMouseEvent*)> OnMouseDown;
    std::function<void(QMouseEvent*)> OnMouseMove;
    std::function<void(QMouseEvent*)> OnMouseUp;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QImage picture_;
};

// The layout view panel: tells its owner when it is resized.
class TViewPanel : public QFrame {
    Q_OBJECT
public:
    using QFrame::QFrame;
    std::function<void()> OnResize;

protected:
    void resizeEvent(QResizeEvent* e) override;
};

// The edit/print mode switch: six pictures, one visible at a time.
class TModeSwitchPanel : public QFrame {
    Q_OBJECT
public:
    explicit TModeSwitchPanel(QWidget* parent);
    // Shows the picture of state 0..5.
    void showState(uint8_t state);
    int visibleState() const;

    std::function<void(int x, int y)> OnMouseMove;
    std::function<void()> OnClick;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    std::vector<QLabel*> pictures_;
};

// The control implements the narrow interfaces its controllers work through.
class TTaskEdit : public QFrame, private TGridHost, private TLayoutViewHost, private TJobTabsHost {
    Q_OBJECT
public:
    // settings: where the column sets and the dialogs' values are kept.
    TTaskEdit(QWidget* parent, std::shared_ptr<kw::SettingsStore> settings);
    ~TTaskEdit() override;

    // --- operations of the component surface ---
    std::shared_ptr<kw::ITaskHistory> TaskHistory() const override { return taskHistory_; }
    // Hands the history over, checkpoints, raises OnDataChange and refreshes.
    // A null history clears it: the control becomes inert.
    void setTaskHistory(std::shared_ptr<kw::ITaskHistory> history);
    std::shared_ptr<kw::IMaterSpecCollection> MaterSpecs() const { return materSpecs_; }
    void Refresh() override;
    vornedit::ZoomStyle zoomStyle() const { return zoomStyle_; }
    // Takes effect at the next redraw.
    void setZoomStyle(vornedit::ZoomStyle style) { zoomStyle_ = style; }
    void ShowPropertyPage();
    // The "Edge Bands" dialog; each change in it is one undo step.
    void ShowBands();
    void ShowSummary();
    // Shows job with cut as its only selected cut (-1: none), as the host
    // does for a fault of the layout check.
    void ShowCut(int32_t job, int32_t cut);

    // The history's Checkpoint, then OnDataChange.
    void NotifyDataChange();
    // Events go to this callback (the component object forwards them to the
    // container's sink when one is connected).
    std::function<void(DISPID, std::vector<kw::com::Variant>&)> RaiseEvent;
    // Whether keys are previewed and raised as OnKeyPress.
    bool KeyPreview = true;
    // The form's own properties. AutoScroll: scroll bars appear when the
    // control is smaller than its contents need. AutoSize: the control keeps
    // the size its contents ask for. The border style draws the frame.
    void setAutoScroll(bool on);
    bool autoScroll() const { return autoScroll_; }
    void setAutoSize(bool on);
    bool autoSize() const { return autoSize_; }
    void setBorderStyle(TxActiveFormBorderStyle style);
    TxActiveFormBorderStyle borderStyle() const { return borderStyle_; }
    // Raises OnDestroy, once: the component calls it before it lets go of
    // the form and its sink, and the form's destructor otherwise.
    void FormDestroy();

    // --- layout view ---
    void RedrawLayout() override;
    void ApplyZoom(kw::IJob& job);
    void ClearLayout();
    void UpdateModeSwitch();
    // The mappings of the selected job's view.
    int32_t LayoutToScreenX(int32_t x) const;
    int32_t LayoutToScreenY(int32_t y) const;
    int32_t ScreenToLayoutX(int32_t sx) const override;
    int32_t ScreenToLayoutY(int32_t sy) const override;
    QString StatusText(int panel) const;
    bool isDrawing() const { return Drawing; }
    uint8_t switchState() const { return SwitchState; }
    TLogicEdit& logic() override { return *Logic; }

    // --- handlers ---
    void TabSet1Click() override;
    void AddJob1Click();
    void DelJob1Click();
    void ClearJob1Click();
    void Panel11Click();
    void Panel11MouseMove(int x, int y);
    void Panel13Resize();
    void Undo1Click();
    void Redo1Click();
    void GridsOptions1Click();
    // The grid handlers act on the grid that raised the event: the control's
    // own grid or the grid of a pop-out editor.
    void DrawGrid1DrawCell(TDrawGrid& grid, int col, int row, const QRect& rect, int state);
    void DrawGrid2DrawCell(TDrawGrid& grid, int col, int row, const QRect& rect, int state);
    void DrawGrid1GetEditText(TDrawGrid& grid, int col, int row, QString& value);
    void DrawGrid2GetEditText(TDrawGrid& grid, int col, int row, QString& value);
    void DrawGrid1SetEditText(TDrawGrid& grid, int col, int row, const QString& value);
    void DrawGrid2SetEditText(TDrawGrid& grid, int col, int row, const QString& value);
    void DrawGrid1SelectCell(int col, int row, bool& canSelect);
    void DrawGrid2SelectCell(int col, int row, bool& canSelect);
    void DrawGrid1KeyDown(TDrawGrid& grid, int& key);
    void DrawGrid2KeyDown(TDrawGrid& grid, int& key);
    void DrawGrid1RowMoved(TDrawGrid& grid, int fromIndex, int toIndex);
    void DrawGrid2RowMoved(TDrawGrid& grid, int fromIndex, int toIndex);
    void DrawGrid1DblClick(TDrawGrid& grid);
    void DrawGrid2DblClick(TDrawGrid& grid);
    void ComboBox1Change();
    void ComboBox1KeyDown(int& key);
    void ComboBox5Change();
    void ComboBox5KeyDown(int& key);
    void Panel5Click();
    // "Copy All" and "Paste" with the menu item's tag: 0 raws, 1 parts, 2 and
    // 3 the open pop-out raws and parts grids (paste only).
    void Copy1Click(int tag);
    void Paste1Click(int tag);

    // --- mouse editing of the layout (positions in the widget's pixels) ---
    void DrawGrid1MouseDown(int x, int y);
    void DrawGrid1MouseMove(Qt::MouseButtons buttons, int x, int y);
    void DrawGrid1MouseUp();
    bool DrawGrid1DragOver() const;
    void DrawGrid1DragDrop();
    void DrawGrid2MouseDown(int x, int y);
    void DrawGrid2MouseMove(Qt::MouseButtons buttons, int x, int y);
    void DrawGrid2MouseUp();
    bool DrawGrid2DragOver() const;
    bool Image1DragOver() const;
    void Image1DragDrop();
    void Image1MouseMove();
    void Panel13MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void Panel13MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y);
    void Panel13MouseUp(int x, int y);
    void Delete1Click();
    void DirXY1Click();
    void DirYX1Click();
    void DirXZ1Click();
    void DirZX1Click();
    void DirYZ1Click();
    void DirZY1Click();
    void Group1Click();
    void Ungroup1Click();
    // Raises the edit logic's LastError after ResetState when ok is false.
    void CheckLogicResult(bool ok) override;

    // Cell texts of item index (0-based) for a column kind; empty past the end.
    std::string RawCellText(int32_t index, int kind) const;
    std::string PartCellText(int32_t index, int kind) const;
    // Parse and store one cell; a value that cannot be read or stored keeps
    // the old one and is reported in a message box.
    void SetRawCell(int32_t index, int kind, const std::string& text);
    void SetPartCell(int32_t index, int kind, const std::string& text);
    // Moves the grid's current cell to the next tab-stop column, appending a
    // copy of the last item after the last row.
    void NextRawTabStop(TDrawGrid& grid);
    void NextPartTabStop(TDrawGrid& grid);

    // Message boxes and modal windows; tests replace them.
    kw::ModalBoxes Modal;

    // --- visual components ---
    QWidget* Panel1;          // left side
    QLabel* Panel5;           // "Raws" header bar
    TDrawGrid* DrawGrid1;     // raws
    QComboBox* ComboBox1;     // raws type list
    QLabel* Panel7;           // "Parts" header bar
    TDrawGrid* DrawGrid2;     // parts
    QComboBox* ComboBox5;     // parts type list
    QComboBox* BandList;      // parts band columns' drop-down
    QLabel* Image2;           // empty check box picture
    QLabel* Image3;           // ticked check box picture
    QSplitter* Splitter1;     // between the two grids
    QSplitter* Splitter2;     // between left and right
    QScrollArea* ScrollBox;   // the form's client area, scrolled when AutoScroll is on
    TViewPanel* Panel13;      // layout view
    TLayoutSurface* Image1;   // drawing surface
    QScrollBar* ScrollBar1;   // horizontal
    QScrollBar* ScrollBar2;   // vertical
    TStatusPanes* StatusBar1;
    QLabel* LayoutCheck;      // above the status bar: the first fault of the layout check
    QTabBar* TabSet1;
    TModeSwitchPanel* Panel11;
    QMenu* PopupMenu1;        // raws grid
    QMenu* PopupMenu2;        // tab bar
    QMenu* PopupMenu3;        // layout view
    QMenu* PopupMenu4;        // parts grid

    // --- state ---
    TRawColCollection RawColumns;
    TPartColCollection PartColumns;
    // The row last painted as current row in each grid.
    int32_t RawsMarkedRow() const { return RawBinding->MarkedRow(); }
    int32_t PartsMarkedRow() const { return PartBinding->MarkedRow(); }
    // The kinds of edit step, each with its checkpoint and event order.
    TEditSteps Steps;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void buildWindow();
    // The first fault of the layout check in LayoutCheck, the selected job's
    // own first; hidden while every job passes.
    void ShowCheck();
    void buildMenus();
    void connectGrids();
    // Binds the layout view's mouse, drop and menu events to their handlers.
    void connectView();
    void Initialize();
    void fire(DISPID id);
    LayoutGeometry geometry() const;

    // --- what the controllers ask of the control ---
    std::shared_ptr<kw::ITask> task() const override;
    TEditSteps& steps() override { return Steps; }
    // The selected job, or null.
    std::shared_ptr<kw::IJob> selectedJob() const override;
    TJobTabs& jobTabs() override { return *Jobs; }
    // A message box; the view lets the mouse go first so that it can be answered.
    void showMessage(const QString& caption, const QString& text) override;
    // Runs a handler; an error it raises is shown in an error box, as the
    // framework does for an event handler.
    void guarded(const std::function<void()>& handler) override;
    // The number reader of the user's locale.
    NumberReader numbers() const override;
    std::shared_ptr<kw::SettingsStore> settings() const override { return settings_; }
    kw::ModalBoxes& modal() override { return Modal; }
    QWidget& form() override { return *this; }
    QPixmap checkPicture(bool ticked) const override { return (ticked ? Image3 : Image2)->pixmap(); }
    // The binding of a menu item's tag, and the grid the tag names.
    TGridBinding& bindingOf(int tag) const;
    TDrawGrid* gridOf(int tag) const;
    // The four status panels' texts.
    void showStatus(const StatusTexts& s);

    std::shared_ptr<kw::SettingsStore> settings_;
    std::shared_ptr<kw::ITaskHistory> taskHistory_;
    std::shared_ptr<kw::IMaterSpecCollection> materSpecs_;
    std::unique_ptr<TLogicEdit> Logic;
    vornedit::ZoomStyle zoomStyle_ = zsFitPage;
    uint8_t SwitchState = 0;
    bool Drawing = false;
    bool destroyRaised_ = false;
    bool autoScroll_ = false;
    bool autoSize_ = false;
    TxActiveFormBorderStyle borderStyle_ = afbNone;
    std::unique_ptr<TRawGridBinding> RawBinding;
    std::unique_ptr<TPartGridBinding> PartBinding;
    std::unique_ptr<TLayoutView> View;
    std::unique_ptr<TJobTabs> Jobs;
    // Checks the jobs once an edit is done (an edit step may announce its
    // change before it makes it).
    QTimer recheck_;
};

}  // namespace vornedit
