/*
 * Builds and runs the task editing control: grids of raws and parts on the left, the drawn layout
 * with status panes, job tabs and mode switch on the right. The constructor creates the widgets,
 * hands them to the bindings, View and Jobs, and ends in Initialize; a task then comes in through
 * setTaskHistory. Grid and mouse events mostly pass through guarded to the bindings or View, which
 * do the editing. Refresh brings the display back in step with the task, and RedrawLayout paints
 * the selected job into the picture that Image1 copies to the screen.
 */
#include "vornedit/control/TaskEditImpl1.h"

#include "i18n/Translations.h"
#include "i18n/UserNotation.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLocale>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include "vornedit/view/Gestures.h"
#include "vornedit/control/DropHooks.h"
#include "vornedit/control/GridWidgets.h"
#include "vornedit/control/JobTabBar.h"
#include "vornedit/view/LayoutDrawing.h"
#include "vornedit/view/ModeSwitch.h"
#include "vornedit/control/QtCanvas.h"
#include "vornedit/dialogs/BandsForm.h"
#include "vornedit/dialogs/PropertiesForm.h"
#include "vornedit/dialogs/Unit2.h"
#include "vornedit/dialogs/Unit7.h"
#include "vornedit/logic/Common.h"

namespace vornedit {

using kw::com::Int16Ref;
using kw::com::Variant;

namespace {

constexpr int kDesignWidth = 662;
constexpr int kDesignHeight = 419;
constexpr int kLeftWidth = 257;
constexpr int kRawsHeight = 185;
// The width of the grids' pane is kept across runs under this name.
constexpr char kPaneSection[] = "taskedit";
constexpr char kPaneWidth[] = "Grid Pane Width";
constexpr int kHeaderHeight = 25;
constexpr int kTabBarHeight = 21;
constexpr int kTabMargin = 40;

QLabel* headerBar(const QString& text, const char* name, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFixedHeight(kHeaderHeight);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Raised);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// A grid in a lowered panel, with its hidden type list.
QFrame* gridPanel(TDrawGrid* grid, QComboBox* types, QWidget* parent) {
    // The grid arrives without a parent and belongs to the panel from here on. The type list
    // becomes a child of the grid's viewport, so its position counts in viewport coordinates and
    // it is clipped at the grid's edge.
    auto* panel = new QFrame(parent);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    auto* lay = new QVBoxLayout(panel);
    lay->setContentsMargins(1, 1, 1, 1);
    grid->setParent(panel);
    lay->addWidget(grid);
    types->setParent(grid->viewport());
    types->addItems({"Line", "Rect", "Cube"});
    types->hide();
    return panel;
}

QPixmap drawCheckPicture(bool ticked) {
    QPixmap pm(13, 13);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setPen(QColor(128, 128, 128));
    // A one pixel outline also covers the far edge, so a size of 12 reaches from pixel 0 to pixel
    // 12 and fills the 13 pixel picture.
    p.drawRect(0, 0, 12, 12);
    if (ticked) {
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(3, 6, 5, 9);
        p.drawLine(5, 9, 10, 3);
    }
    return pm;
}

// One picture of the mode switch: an edit half with a list symbol and a
// print half with a page symbol, each plain, highlighted or tinted.
enum class Segment { Plain, Highlighted, Tinted, Strong };

QPixmap switchPicture(Segment edit, Segment print) {
    QPixmap pm(kSwitchWidth, kSwitchHeight);
    pm.fill(QColor(212, 208, 200));
    QPainter p(&pm);
    const auto fill = [](Segment s) {
        switch (s) {
        case Segment::Highlighted: return QColor(255, 255, 255);
        case Segment::Tinted: return QColor(200, 220, 255);
        case Segment::Strong: return QColor(150, 185, 255);
        default: return QColor(212, 208, 200);
        }
    };
    // The halves start at 0 and 17 and are 17 pixels wide each; the dividing line at x 17 is drawn
    // later, over the first column of the right half.
    const QRect left(0, 0, 17, 17), right(17, 0, 17, 17);
    p.fillRect(left, fill(edit));
    p.fillRect(right, fill(print));
    p.setPen(QColor(128, 128, 128));
    p.drawRect(0, 0, kSwitchWidth - 1, kSwitchHeight - 1);
    p.drawLine(17, 0, 17, kSwitchHeight - 1);
    p.setPen(Qt::black);
    for (int y = 4; y <= 12; y += 4) {  // list symbol
        p.drawPoint(4, y);
        p.drawLine(6, y, 12, y);
    }
    p.drawRect(22, 3, 8, 10);  // page symbol
    p.drawLine(24, 6, 28, 6);
    p.drawLine(24, 9, 28, 9);
    return pm;
}

}  // namespace

// --- surface, view panel, switch ---

TLayoutSurface::TLayoutSurface(QWidget* parent) : QWidget(parent) {
    setObjectName("Image1");
    setMouseTracking(true);
}

// The picture only grows, each side on its own: from 800 x 600, a call for 1000 x 500 gives 1000 x
// 600. What was drawn stays at the top left, and the new area shows the view's colour until the
// next redraw.
void TLayoutSurface::ensureSize(int w, int h) {
    if (picture_.width() >= w && picture_.height() >= h) return;
    QImage grown(std::max(w, picture_.width()), std::max(h, picture_.height()),
                 QImage::Format_RGB32);
    grown.fill(toQColor(kViewColor));
    QPainter(&grown).drawImage(0, 0, picture_);
    picture_ = std::move(grown);
}

// Only copies the finished picture. The drawing itself is done by RedrawLayout and ClearLayout, so
// uncovering the window needs no new layout work.
void TLayoutSurface::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, picture_);
}

void TLayoutSurface::mousePressEvent(QMouseEvent* e) {
    if (OnMouseDown) OnMouseDown(e);
}

void TLayoutSurface::mouseMoveEvent(QMouseEvent* e) {
    if (OnMouseMove) OnMouseMove(e);
}

void TLayoutSurface::mouseReleaseEvent(QMouseEvent* e) {
    if (OnMouseUp) OnMouseUp(e);
}

// The panel already has its new size when OnResize runs, so the handler can read the width and
// height from it.
void TViewPanel::resizeEvent(QResizeEvent* e) {
    QFrame::resizeEvent(e);
    if (OnResize) OnResize();
}

TModeSwitchPanel::TModeSwitchPanel(QWidget* parent) : QFrame(parent) {
    setObjectName("Panel11");
    setFixedSize(kSwitchWidth, kSwitchHeight);
    setToolTip(TTaskEdit::tr("Edit/Print Mode Switch"));
    setMouseTracking(true);
    // The order of the rows is the state number that showState receives: state 2 shows img01, with
    // the print half highlighted. A row put in the middle would shift the states after it.
    const struct {
        const char* name;
        Segment edit, print;
    } kPictures[] = {
        {"img10", Segment::Highlighted, Segment::Plain},
        {"img12", Segment::Highlighted, Segment::Tinted},
        {"img01", Segment::Plain, Segment::Highlighted},
        {"img21", Segment::Highlighted, Segment::Plain},  // as state 0
        {"img02", Segment::Plain, Segment::Strong},
        {"img20", Segment::Strong, Segment::Plain},
    };
    for (const auto& pic : kPictures) {
        auto* l = new QLabel(this);
        l->setObjectName(pic.name);
        l->setPixmap(switchPicture(pic.edit, pic.print));
        l->setGeometry(0, 0, kSwitchWidth, kSwitchHeight);
        l->setMouseTracking(true);
        // The pictures cover the whole panel, so the mouse events arrive at them first; the filter
        // hands them to the panel's own handlers.
        l->installEventFilter(this);
        l->hide();
        pictures_.push_back(l);
    }
    pictures_[0]->show();
}

// A state without a picture, 6 or above, hides them all, and visibleState then returns -1.
void TModeSwitchPanel::showState(uint8_t state) {
    for (size_t i = 0; i < pictures_.size(); ++i) pictures_[i]->setVisible(i == state);
}

// Tests isHidden and not isVisible, so the answer is also right while the window around the switch
// is not shown yet.
int TModeSwitchPanel::visibleState() const {
    for (size_t i = 0; i < pictures_.size(); ++i)
        if (!pictures_[i]->isHidden()) return static_cast<int>(i);
    return -1;
}

// Until the panel grabs the mouse, events come in through this filter from the labels; afterwards
// they go straight to the panel's handlers. Returning true keeps a handled event from also
// travelling up from the label to the panel, which would run the handler a second time.
bool TModeSwitchPanel::eventFilter(QObject* watched, QEvent* e) {
    auto* picture = qobject_cast<QLabel*>(watched);
    if (!picture) return false;
    if (e->type() == QEvent::MouseMove) {
        // Capture the mouse so that leaving the switch is noticed.
        if (QWidget::mouseGrabber() != this) grabMouse();
        mouseMoveEvent(static_cast<QMouseEvent*>(e));
        return true;
    }
    if (e->type() == QEvent::MouseButtonRelease) {
        mouseReleaseEvent(static_cast<QMouseEvent*>(e));
        return true;
    }
    return false;
}

void TModeSwitchPanel::mouseMoveEvent(QMouseEvent* e) {
    // The event can come from a label or from the panel, and under the grab its point can lie
    // outside. Going through the global position gives panel coordinates in each case.
    const QPoint p = mapFromGlobal(e->globalPosition().toPoint());
    if (OnMouseMove) OnMouseMove(p.x(), p.y());
}

void TModeSwitchPanel::mouseReleaseEvent(QMouseEvent* e) {
    // While the mouse is grabbed, a release can come from a point outside the switch; that one is
    // not a click.
    if (e->button() == Qt::LeftButton && rect().contains(mapFromGlobal(e->globalPosition().toPoint())))
        if (OnClick) OnClick();
}

// --- the control ---

TTaskEdit::TTaskEdit(QWidget* parent, std::shared_ptr<kw::SettingsStore> settings)
    : QFrame(parent), settings_(std::move(settings)) {
    // The order of the steps below matters: first the callbacks and the timer, then widgets and
    // menus, then the controllers that are given references to them, then the event connections,
    // and last Initialize, which creates Logic.
    setObjectName("TaskEdit");
    // Numbers show and read in the user's notation in every grid and dialog.
    kw::useUserNotation();
    // Steps asks for the history through a callback, so it sees the current one even after
    // setTaskHistory has replaced it.
    Steps.History = [this] { return taskHistory_; };
    Steps.Announce = [this] {
        fire(eventid::OnDataChange);
        recheck_.start();
    };
    // With an interval of 0 the check runs once control is back in the event loop. Another start
    // before then only restarts the timer, so several changes made by one handler share a single
    // check.
    recheck_.setSingleShot(true);
    recheck_.setInterval(0);
    connect(&recheck_, &QTimer::timeout, this, [this] {
        // The history may have been taken away between the start of the timer and its run.
        if (!taskHistory_) return;
        guarded([this] {
            Jobs->Recheck();
            ShowCheck();
        });
    });
    // Both calls dereference the task, so Settle may run only while a history is set.
    Steps.Settle = [this] {
        AddFirstRaw(*task());
        AddFirstPart(*task());
    };
    buildWindow();
    buildMenus();
    // The controllers see the control only through their own interfaces.
    TGridHost& gridHost = *this;
    TLayoutViewHost& viewHost = *this;
    TJobTabsHost& tabsHost = *this;
    RawBinding = std::make_unique<TRawGridBinding>(gridHost, *DrawGrid1, *ComboBox1, *PopupMenu1, RawColumns);
    PartBinding = std::make_unique<TPartGridBinding>(gridHost, *DrawGrid2, *ComboBox5, *BandList, *PopupMenu4,
                                                     PartColumns);
    View = std::make_unique<TLayoutView>(
        viewHost, TLayoutViewWidgets{*DrawGrid1, *DrawGrid2, *Image1, *Panel13, *TabSet1, *StatusBar1, *PopupMenu3});
    // TabSet1 is the job tab bar that buildWindow made.
    Jobs = std::make_unique<TJobTabs>(tabsHost, static_cast<TJobTabBar&>(*TabSet1));
    connectGrids();
    connectView();
    Initialize();
}

// The destructor calls this as well, so the flag keeps OnDestroy to a single event when it has
// already been raised.
void TTaskEdit::FormDestroy() {
    if (destroyRaised_) return;
    destroyRaised_ = true;
    fire(eventid::OnDestroy);
}

// OnDestroy goes out first, while Logic, the columns and the widgets still exist for its handler.
// The flush stands after the writes, so that it covers both the columns and the pane width.
TTaskEdit::~TTaskEdit() {
    FormDestroy();
    qApp->removeEventFilter(this);
    Logic.reset();
    RawColumns.Save(*settings_);
    PartColumns.Save(*settings_);
    // A pane dragged shut is not kept: the grids would be gone at every start.
    if (const int width = Splitter2->sizes().value(0); width > 0)
        settings_->writeInt(kPaneSection, kPaneWidth, width);
    settings_->flush();
}

// The widgets get Qt parents, directly or through a layout, so the members are plain pointers and
// Qt deletes the widgets with the control. Callbacks are connected at the end, when the widgets
// they use exist.
void TTaskEdit::buildWindow() {
    resize(kDesignWidth, kDesignHeight);
    setAutoFillBackground(true);
    QFont f("MS Sans Serif");
    f.setPointSize(8);
    setFont(f);

    Splitter2 = new QSplitter(Qt::Horizontal, this);
    Splitter2->setObjectName("Splitter2");
    Splitter2->setHandleWidth(3);

    // Left: raws above parts.
    Panel1 = new QWidget(Splitter2);
    Panel1->setObjectName("Panel1");
    auto* leftLay = new QVBoxLayout(Panel1);
    leftLay->setContentsMargins(0, 0, 0, 0);
    Splitter1 = new QSplitter(Qt::Vertical, Panel1);
    Splitter1->setObjectName("Splitter1");
    Splitter1->setHandleWidth(3);
    leftLay->addWidget(Splitter1);

    auto* raws = new QWidget(Splitter1);
    auto* rawsLay = new QVBoxLayout(raws);
    rawsLay->setContentsMargins(0, 0, 0, 0);
    rawsLay->setSpacing(0);
    Panel5 = headerBar(tr("Raws"), "Panel5", raws);
    DrawGrid1 = new TDrawGrid;
    DrawGrid1->setObjectName("DrawGrid1");
    DrawGrid1->setRangeSelect(true);
    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->setEditable(false);
    rawsLay->addWidget(Panel5);
    rawsLay->addWidget(gridPanel(DrawGrid1, ComboBox1, raws));

    auto* parts = new QWidget(Splitter1);
    auto* partsLay = new QVBoxLayout(parts);
    partsLay->setContentsMargins(0, 0, 0, 0);
    partsLay->setSpacing(0);
    Panel7 = headerBar(tr("Parts"), "Panel7", parts);
    DrawGrid2 = new TDrawGrid;
    DrawGrid2->setObjectName("DrawGrid2");
    ComboBox5 = new QComboBox;
    ComboBox5->setObjectName("ComboBox5");
    ComboBox5->setEditable(true);
    partsLay->addWidget(Panel7);
    partsLay->addWidget(gridPanel(DrawGrid2, ComboBox5, parts));
    BandList = new QComboBox(DrawGrid2->viewport());
    BandList->setObjectName("BandList");
    BandList->hide();
    Image2 = new QLabel(parts);
    Image2->setObjectName("Image2");
    Image2->setPixmap(drawCheckPicture(false));
    Image2->hide();
    Image3 = new QLabel(parts);
    Image3->setObjectName("Image3");
    Image3->setPixmap(drawCheckPicture(true));
    Image3->hide();
    // The raws get 185 of the design height, which leaves 419 - 185 = 234 for the parts.
    Splitter1->setSizes({kRawsHeight, kDesignHeight - kRawsHeight});
    Splitter1->setStretchFactor(0, 0);
    Splitter1->setStretchFactor(1, 1);

    // Right: the view framed by scroll bars, the status bar, the tab bar.
    auto* right = new QWidget(Splitter2);
    auto* rightLay = new QVBoxLayout(right);
    rightLay->setContentsMargins(0, 0, 0, 0);
    rightLay->setSpacing(0);
    auto* viewArea = new QWidget(right);
    auto* viewGrid = new QGridLayout(viewArea);
    viewGrid->setContentsMargins(0, 0, 0, 0);
    viewGrid->setSpacing(0);
    Panel13 = new TViewPanel(viewArea);
    Panel13->setObjectName("Panel13");
    Panel13->setAutoFillBackground(true);
    QPalette pal = Panel13->palette();
    pal.setColor(QPalette::Window, toQColor(kViewColor));
    Panel13->setPalette(pal);
    // The surface is in no layout; the OnResize handler set at the end of this method keeps it as
    // large as the panel.
    Image1 = new TLayoutSurface(Panel13);
    ScrollBar1 = new QScrollBar(Qt::Horizontal, viewArea);
    ScrollBar1->setObjectName("ScrollBar1");
    ScrollBar2 = new QScrollBar(Qt::Vertical, viewArea);
    ScrollBar2->setObjectName("ScrollBar2");
    viewGrid->addWidget(Panel13, 0, 0);
    viewGrid->addWidget(ScrollBar2, 0, 1);
    viewGrid->addWidget(ScrollBar1, 1, 0);
    // Only the view area has a stretch factor here, so the height that the check line takes or
    // gives back is the view's.
    rightLay->addWidget(viewArea, 1);

    StatusBar1 = new TStatusPanes(right);
    StatusBar1->setObjectName("StatusBar1");
    // The check line and the status panes share this height, which follows the font and leaves six
    // pixels for frame and spacing.
    const int statusHeight = QFontMetrics(font()).height() + 6;
    StatusBar1->setFixedHeight(statusHeight);
    LayoutCheck = new QLabel(right);
    LayoutCheck->setObjectName("LayoutCheck");
    LayoutCheck->setFrameShape(QFrame::Panel);
    LayoutCheck->setFrameShadow(QFrame::Sunken);
    LayoutCheck->setFixedHeight(statusHeight);
    {
        QPalette red = LayoutCheck->palette();
        red.setColor(QPalette::WindowText, kFaultColor);
        LayoutCheck->setPalette(red);
    }
    LayoutCheck->hide();
    rightLay->addWidget(LayoutCheck);
    rightLay->addWidget(StatusBar1);

    auto* tabArea = new QWidget(right);
    auto* tabLay = new QHBoxLayout(tabArea);
    tabLay->setContentsMargins(kTabMargin, 0, 0, 0);
    tabLay->setSpacing(0);
    TabSet1 = new TJobTabBar(tabArea);
    TabSet1->setObjectName("TabSet1");
    TabSet1->setShape(QTabBar::RoundedSouth);
    TabSet1->setExpanding(false);
    TabSet1->setDrawBase(false);
    // A style's tabs may be taller than the classic bar; an area lower than
    // its tabs gets a bar of no height once the window shows, and the jobs
    // of a task opened before that could not be reached.
    TabSet1->addTab(QStringLiteral("0"));
    const int tabBarHeight = std::max(kTabBarHeight, TabSet1->sizeHint().height());
    // The sample tab goes again before currentChanged is connected below, so measuring does not
    // run TabSet1Click.
    TabSet1->removeTab(0);
    tabArea->setFixedHeight(tabBarHeight);
    tabLay->addWidget(TabSet1);
    tabLay->addStretch(1);
    // The switch sits in the tab bar's free left margin, at its bottom.
    Panel11 = new TModeSwitchPanel(tabArea);
    Panel11->move(3, tabBarHeight - kSwitchHeight - 2);
    rightLay->addWidget(tabArea);

    Splitter2->addWidget(Panel1);
    Splitter2->addWidget(right);
    // The pane keeps the width it had last; the view takes the rest, and the
    // splitter fits both into the control once it is laid out.
    const int paneWidth = std::max(1, settings_->readInt(kPaneSection, kPaneWidth, kLeftWidth));
    Splitter2->setSizes({paneWidth, kDesignWidth - kLeftWidth});
    // A larger control gives the extra room to the parts grid and the view.
    Splitter2->setStretchFactor(0, 0);
    Splitter2->setStretchFactor(1, 1);
    ScrollBox = new QScrollArea(this);
    ScrollBox->setObjectName("ScrollBox");
    ScrollBox->setFrameShape(QFrame::NoFrame);
    // The splitter follows the size of the viewport. Scroll bars have work to do only when the
    // viewport gets smaller than the splitter's minimum size, and setAutoScroll decides whether
    // they may show.
    ScrollBox->setWidgetResizable(true);
    ScrollBox->setWidget(Splitter2);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(ScrollBox);
    setAutoScroll(false);

    DrawGrid1->setDefaultRowHeight(19);
    DrawGrid2->setDefaultRowHeight(19);
    // The surface must cover the panel's new area before the redraw, which draws for the panel's
    // size.
    Panel13->OnResize = [this] {
        Image1->setGeometry(Panel13->rect());
        Panel13Resize();
    };
    // The signal also comes when code selects, adds or removes tabs, so TabSet1Click runs then too
    // and not just for the mouse.
    connect(TabSet1, &QTabBar::currentChanged, this, [this](int) { TabSet1Click(); });
    Panel11->OnMouseMove = [this](int x, int y) { Panel11MouseMove(x, y); };
    Panel11->OnClick = [this] { Panel11Click(); };
}

// The object names given here are looked up later: connectGrids finds Copy All and Paste by the
// start of their names, and connectView finds the layout items by their full names. An item
// renamed here has to be renamed there as well.
void TTaskEdit::buildMenus() {
    const auto action = [](QMenu* m, const QString& text, const char* name) {
        QAction* a = m->addAction(text);
        a->setObjectName(name);
        return a;
    };
    // One builder serves both grid menus. The suffix keeps the item names apart, as in Undo1 and
    // Undo2, and the tag is the number that bindingOf later turns into the raws binding (0) or the
    // parts binding (1).
    const auto gridMenu = [&](const char* name, int copyTag, const char* suffix) {
        auto* m = new QMenu(this);
        m->setObjectName(name);
        connect(action(m, tr("Undo"), qPrintable(QString("Undo%1").arg(suffix))),
                &QAction::triggered, this, [this] { guarded([this] { Undo1Click(); }); });
        connect(action(m, tr("Redo"), qPrintable(QString("Redo%1").arg(suffix))),
                &QAction::triggered, this, [this] { guarded([this] { Redo1Click(); }); });
        m->addSeparator();
        // "Copy All" and "Paste" act with the clipboard commands; the tag
        // tells which grid they serve.
        action(m, tr("Copy All"), qPrintable(QString("CopyAll%1").arg(suffix)))->setData(copyTag);
        action(m, tr("Paste"), qPrintable(QString("Paste%1").arg(suffix)))->setData(copyTag);
        m->addSeparator();
        connect(action(m, tr("Grids Options"), qPrintable(QString("GridsOptions%1").arg(suffix))),
                &QAction::triggered, this, [this] { guarded([this] { GridsOptions1Click(); }); });
        connect(action(m, tr("Edge Bands..."), qPrintable(QString("EdgeBands%1").arg(suffix))),
                &QAction::triggered, this, [this] { guarded([this] { ShowBands(); }); });
        return m;
    };
    PopupMenu1 = gridMenu("PopupMenu1", 0, "1");
    PopupMenu4 = gridMenu("PopupMenu4", 1, "2");

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName("PopupMenu2");
    connect(action(PopupMenu2, tr("Add Job"), "AddJob1"), &QAction::triggered, this, &TTaskEdit::AddJob1Click);
    connect(action(PopupMenu2, tr("Delete Job"), "DelJob1"), &QAction::triggered, this, &TTaskEdit::DelJob1Click);
    PopupMenu2->addSeparator();
    connect(action(PopupMenu2, tr("Clear All Jobs"), "ClearJob1"), &QAction::triggered, this,
            &TTaskEdit::ClearJob1Click);
    action(PopupMenu2, tr("Move Left"), "MoveLeft1")->setVisible(false);
    action(PopupMenu2, tr("Move Right"), "MoveRight1")->setVisible(false);

    // The view menu's items act with the layout's mouse editing.
    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName("PopupMenu3");
    action(PopupMenu3, tr("Delete"), "Delete1");
    QMenu* rotate = PopupMenu3->addMenu(tr("Rotate"));
    rotate->setObjectName("Rotate1");
    rotate->menuAction()->setObjectName("Rotate1");
    // QT_TR_NOOP only marks the captions for the translation tools; the lookup is done by tr in
    // the loop below, at run time.
    const char* dirs[][2] = {{QT_TR_NOOP("Dir XY"), "DirXY1"}, {QT_TR_NOOP("Dir YX"), "DirYX1"},
                             {QT_TR_NOOP("Dir XZ"), "DirXZ1"}, {QT_TR_NOOP("Dir ZX"), "DirZX1"},
                             {QT_TR_NOOP("Dir YZ"), "DirYZ1"}, {QT_TR_NOOP("Dir ZY"), "DirZY1"}};
    for (const auto& d : dirs) action(rotate, tr(d[0]), d[1]);
    PopupMenu3->addSeparator();
    action(PopupMenu3, tr("Group"), "Group1");
    action(PopupMenu3, tr("Ungroup"), "Ungroup1");

    const auto popupOn = [this](QWidget* w, QMenu* m) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        // The position is in the widget's own coordinates, while popup needs global ones. popup
        // returns at once, and the chosen item acts through its triggered signal.
        connect(w, &QWidget::customContextMenuRequested, this,
                [w, m](const QPoint& p) { m->popup(w->mapToGlobal(p)); });
    };
    popupOn(DrawGrid1, PopupMenu1);
    popupOn(DrawGrid2, PopupMenu4);
    popupOn(TabSet1, PopupMenu2);
    popupOn(Image1, PopupMenu3);
}

void TTaskEdit::Initialize() {
    // Forward the form's events; keys are previewed for the whole control.
    qApp->installEventFilter(this);
    // Without a history the tab and resize handlers return early. They have to at this stage,
    // because Logic is created only further down.
    taskHistory_.reset();
    materSpecs_ = kw::CoMaterSpecCollection::Create();
    RawColumns.Load(*settings_);
    PartColumns.Load(*settings_);
    // The counts are taken from the columns just loaded, so Load has to come before.
    DrawGrid1->setColCount(RawColumns.Count());
    DrawGrid2->setColCount(PartColumns.Count());
    DrawGrid1->setColWidth(0, 16);
    DrawGrid2->setColWidth(0, 16);
    while (TabSet1->count() > 0) TabSet1->removeTab(0);
    zoomStyle_ = zsFitPage;
    Logic = std::make_unique<TLogicEdit>();
    // A picture as large as the screen from the start spares ensureSize a new allocation at each
    // step while the window is being enlarged. Where there is no primary screen, the design size
    // serves as the start, and the picture grows when needed.
    const QSize screen = QGuiApplication::primaryScreen()
                             ? QGuiApplication::primaryScreen()->size()
                             : QSize(kDesignWidth, kDesignHeight);
    Image1->ensureSize(screen.width(), screen.height());
    fire(eventid::OnCreate);
}

// Raises an event that carries no arguments. With no RaiseEvent set, the event is dropped.
void TTaskEdit::fire(DISPID id) {
    if (!RaiseEvent) return;
    std::vector<Variant> none;
    RaiseEvent(id, none);
}

// Null while no history is set, so a caller has to test the result or taskHistory_ before using
// it.
std::shared_ptr<kw::ITask> TTaskEdit::task() const {
    return taskHistory_ ? taskHistory_->Task() : nullptr;
}

// Tabs and jobs share one numbering. The range test covers the times when the two do not match,
// such as an empty tab bar with index -1 or a job that is gone while its tab is still there; null
// then means that there is no job to draw.
std::shared_ptr<kw::IJob> TTaskEdit::selectedJob() const {
    const auto t = task();
    const int i = TabSet1->currentIndex();
    if (!t || i < 0 || i >= t->Jobs()->Count()) return nullptr;
    return t->Jobs()->Item(i);
}

// --- component operations ---

void TTaskEdit::setTaskHistory(std::shared_ptr<kw::ITaskHistory> history) {
    taskHistory_ = std::move(history);
    // This stands before the null test so that taking the history away reaches Logic too.
    Logic->TaskHistory = Steps.ForLogic(taskHistory_);
    if (!taskHistory_) return;
    // No step yet: the grids add their first items when they paint, and the
    // first step is taken by the first action, of the task as shown.
    Steps.Announce();
    // View mode 1 becomes state 0, the picture with the edit half highlighted; other modes become
    // state 2, with the print half highlighted. Refresh shows the state, so it has to be set by
    // then.
    SwitchState = taskHistory_->Task()->ViewMode() == 1 ? 0 : 2;
    Refresh();
}

void TTaskEdit::NotifyDataChange() { Steps.Record(); }

// Brings the whole display back in step with the task. Type lists and editors close first, since
// they belong to cells of the earlier content. The tabs are rebuilt before the check line and the
// drawing, because both go by the current tab.
void TTaskEdit::Refresh() {
    update();
    if (!taskHistory_) return;
    ComboBox1->hide();
    // An open cell editor would show, and go on typing into, a text of the
    // task as it was before (Undo, a plug-in run).
    DrawGrid1->HideEditor();
    DrawGrid2->HideEditor();
    BandList->hide();
    DrawGrid1->Invalidate();
    DrawGrid2->Invalidate();
    Jobs->Rebuild();
    ShowCheck();
    UpdateModeSwitch();
    RedrawLayout();
}

void TTaskEdit::ShowCheck() {
    const kw::JobFault* fault = Jobs->Checks().FirstFault(TabSet1->currentIndex());
    // Showing or hiding this line changes the height left for the view, and the view's resize
    // handler then draws the layout again in the new size.
    LayoutCheck->setVisible(fault != nullptr);
    // The tool tip holds the whole text where the line is too narrow for it.
    const QString text = fault ? kw::translated(fault->message) : QString();
    LayoutCheck->setText(text);
    LayoutCheck->setToolTip(text);
}

// A job outside the range is ignored. A cut outside the range, such as -1, still brings the job to
// the front, with no cut selected. The selection is cleared after the job is chosen, so that what
// is selected afterwards belongs to that job.
void TTaskEdit::ShowCut(int32_t job, int32_t cut) {
    const auto t = task();
    if (!t || job < 0 || job >= t->Jobs()->Count()) return;
    Logic->ResetState();
    Jobs->Select(job);
    Logic->ClearSelection();
    if (cut >= 0 && cut < t->Jobs()->Item(job)->Cuts()->Count()) CheckLogicResult(Logic->SelectCut(cut));
    ShowCheck();
    RedrawLayout();
}

void TTaskEdit::ShowPropertyPage() {
    if (!taskHistory_) return;
    Steps.Checkpoint();
    TForm1 dialog(this, settings_);
    const auto t = task();
    // A copy of its own is needed because ApplyTo writes straight into the task and may already
    // have set some values when it throws.
    const auto before = kw::CoTask::Create();
    before->Assign(*t);
    try {
        // Read once and used for both loading and applying, so the texts are read back in the same
        // scale they were shown in.
        const int32_t scale = t->Scale();
        dialog.LoadFrom(*t, scale);
        if (dialog.exec() == QDialog::Accepted) {
            dialog.ApplyTo(*t, scale);
            NotifyDataChange();
        }
    } catch (const std::exception&) {
        // A value that is not a number: the task returns to the state before
        // the dialog, without a message (and without undoing a step before).
        t->Assign(*before);
    }
    // Reached after OK, after cancel and after a value that could not be read.
    dialog.StoreDefaults();
    Refresh();
}

void TTaskEdit::ShowBands() {
    if (!taskHistory_) return;
    {
        // Each change in the dialog is one step: the state before it is recorded.
        const auto step = [this](const TEditSteps::Change& change) { Steps.Step(change); };
        // The dialog names the parent of its message boxes itself, so a box can belong to the
        // dialog and not to the control behind it.
        TBandsForm dialog(this, taskHistory_, step,
                          [this](QWidget* parent, const QString& caption, const QString& text) {
                              Modal.message(parent, kw::ModalBoxes::Icon::None, caption, text);
                          });
        Modal.exec(dialog);
    }
    // The dialog is destroyed at the end of the block above, so the grids and the layout are
    // refreshed when it is gone.
    Refresh();
}

void TTaskEdit::ShowSummary() {
    if (!taskHistory_) return;
    TForm2 summary(this, settings_);
    summary.ShowTask(*task());
    summary.exec();
}

// The container is told, so that it sees whether the task now differs
// from the one it saved.
void TTaskEdit::Undo1Click() {
    if (!taskHistory_) return;
    taskHistory_->Undo();
    Refresh();
    RedrawLayout();
    // Announce and not Record, because moving through the history must not add a step to it. It
    // comes after the undo, so the container reads the restored task when OnDataChange reaches it.
    Steps.Announce();
}

void TTaskEdit::Redo1Click() {
    if (!taskHistory_) return;
    taskHistory_->Redo();
    Refresh();
    // Raised after the redo, as in Undo1Click, so that the container sees the task as it is now.
    Steps.Announce();
}

void TTaskEdit::GridsOptions1Click() {
    {
        TForm7 options(nullptr, RawColumns, PartColumns,
                       [this](QWidget* parent, const QString& caption, const QString& text) {
                           Modal.message(parent, kw::ModalBoxes::Icon::None, caption, text);
                       });
        Modal.exec(options);
    }
    Refresh();
}

// --- the form's own properties ---

void TTaskEdit::setAutoScroll(bool on) {
    // Needs ScrollBox, so buildWindow calls it only after creating the scroll area.
    autoScroll_ = on;
    const Qt::ScrollBarPolicy policy = on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    ScrollBox->setHorizontalScrollBarPolicy(policy);
    ScrollBox->setVerticalScrollBarPolicy(policy);
}

void TTaskEdit::setAutoSize(bool on) {
    autoSize_ = on;
    // Turning it on fixes the minimum and the maximum size together, so turning it off has to lift
    // both before the control can be resized again. The size it has at that moment stays.
    if (!on) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        return;
    }
    // The contents margins include the width of the frame. Adding them to the splitter's hint
    // leaves the contents their full size inside the border.
    const QMargins m = contentsMargins();
    setFixedSize(Splitter2->sizeHint().grownBy(m));
}

void TTaskEdit::setBorderStyle(TxActiveFormBorderStyle style) {
    borderStyle_ = style;
    switch (style) {
    case afbNone: setFrameStyle(QFrame::NoFrame); break;
    case afbSingle: setFrameStyle(QFrame::Box | QFrame::Plain); break;
    case afbSunken: setFrameStyle(QFrame::WinPanel | QFrame::Sunken); break;
    case afbRaised: setFrameStyle(QFrame::WinPanel | QFrame::Raised); break;
    }
    setLineWidth(1);
    // The frame takes room from the contents: a control that sizes itself
    // grows with it.
    if (autoSize_) setAutoSize(true);
}

// --- layout view ---

LayoutGeometry TTaskEdit::geometry() const {
    // Worked out anew on each call, so the conversions below follow the current job and panel size
    // with nothing to keep up to date. Without a job a geometry with no offset and the panel's
    // size takes its place, which lets them be called before a task is set.
    const auto job = selectedJob();
    if (!job) return LayoutGeometry{1.0, 0, 0, Panel13->width(), Panel13->height()};
    return LayoutGeometry::of(*job, Panel13->width(), Panel13->height());
}

int32_t TTaskEdit::LayoutToScreenX(int32_t x) const { return geometry().LayoutToScreenX(x); }
int32_t TTaskEdit::LayoutToScreenY(int32_t y) const { return geometry().LayoutToScreenY(y); }
int32_t TTaskEdit::ScreenToLayoutX(int32_t sx) const { return geometry().ScreenToLayoutX(sx); }
int32_t TTaskEdit::ScreenToLayoutY(int32_t sy) const { return geometry().ScreenToLayoutY(sy); }

QString TTaskEdit::StatusText(int panel) const {
    // Gives the whole text even where the pane shows a shortened one. panel runs from 0 to 3.
    return StatusBar1->text(panel);
}

void TTaskEdit::ApplyZoom(kw::IJob& job) {
    // The namespace is needed: the member of the same name hides the free function, which does the
    // work here.
    vornedit::ApplyZoom(zoomStyle_, job, Panel13->width(), Panel13->height());
}

void TTaskEdit::ClearLayout() {
    QImage& pic = Image1->Picture();
    QPainter p(&pic);
    QtCanvas canvas(p);
    // Clears the whole picture, which can be larger than the panel, so that no old drawing appears
    // when the panel grows.
    vornedit::ClearLayout(canvas, pic.width(), pic.height());
    Image1->update();
}

void TTaskEdit::RedrawLayout() {
    // Drawing keeps a call that arrives while a redraw is under way from starting a second one on
    // the same picture. The painter below must not meet another painter on that image.
    if (!taskHistory_ || Drawing) return;
    Drawing = true;
    const auto t = task();
    const auto job = selectedJob();
    // A job without a raw, shown by a negative index, has nothing to draw on; the view is cleared
    // and the status comes from the task alone.
    if (!job || job->RawIndex() < 0) {
        ClearLayout();
        showStatus(MakeStatusTexts(*t));
    } else {
        const auto raw = t->Raws()->Item(job->RawIndex());
        // The zoom is applied to the job before geometry() is called for the scene, since the
        // geometry is derived from that same job.
        ApplyZoom(*job);
        // Growing replaces the image, so it has to happen before a painter is opened on it.
        Image1->ensureSize(Panel13->width(), Panel13->height());
        QImage& pic = Image1->Picture();
        {
            // The block ends the painter before the surface is asked to repaint. The canvas is
            // declared after the painter and so goes first, as it requires.
            QPainter p(&pic);
            // The canvas measures and draws text in the painter's font, so the control's font has
            // to be set before the drawing starts.
            p.setFont(font());
            QtCanvas canvas(p);
            const LayoutScene scene{*t, *raw, *job, *Logic, geometry(), pic.width(), pic.height()};
            DrawLayout(canvas, scene);
            // Drawn second so that it lies on top of the layout.
            DrawOverlay(canvas, scene);
        }
        showStatus(MakeStatusTexts(*t, *raw, *job));
        Image1->update();
    }
    Drawing = false;
}

void TTaskEdit::showStatus(const StatusTexts& s) {
    // The raw's name may be shortened, its number and sizes are kept:
    // "Raw Size(1)" ... ":2800x2070x18".
    const QString raw = kw::translated(s.raw);
    // For "Raw Size(1)Oak:2800x2070x18" the first bracket ends the 11 characters kept at the head,
    // and the last colon starts the 13 kept at the tail, so only "Oak" can be shortened. The last
    // colon is taken because the name may hold one too. Without a bracket or a colon, the number
    // kept at that end is 0.
    const qsizetype sizes = raw.lastIndexOf(':');
    StatusBar1->setText(0, raw, static_cast<int>(raw.indexOf(')') + 1),
                        sizes < 0 ? 0 : static_cast<int>(raw.size() - sizes));
    StatusBar1->setText(1, kw::translated(s.repeat));
    StatusBar1->setText(2, kw::translated(s.jobRate));
    StatusBar1->setText(3, kw::translated(s.taskRate));
}

void TTaskEdit::UpdateModeSwitch() {
    Panel11->showState(SwitchState);
    // Refresh and Panel11Click redraw right after this call. Clearing the flag lets that redraw
    // run even when an exception ended an earlier one before it could reset the flag.
    Drawing = false;
}

// --- tabs ---

void TTaskEdit::TabSet1Click() {
    // Tab changes can come before a task is set, when there is nothing to select or draw.
    // Afterwards Logic has to learn the new job before the redraw, because the scene is drawn with
    // it.
    if (!taskHistory_) return;
    Logic->SetCurrentJob(TabSet1->currentIndex());
    ShowCheck();
    RedrawLayout();
}

void TTaskEdit::AddJob1Click() { Jobs->AddJob(); }
void TTaskEdit::DelJob1Click() { Jobs->DeleteJob(); }
void TTaskEdit::ClearJob1Click() { Jobs->ClearJobs(); }

// --- mode switch ---

void TTaskEdit::Panel11MouseMove(int x, int y) {
    // The first move over a picture made the panel grab the mouse, so the move that leaves the
    // switch arrives here as well. Releasing the mouse then gives it back to the other widgets;
    // inside, the hint depends on which part x lies in.
    if (!SwitchContains(x, y)) {
        Panel11->releaseMouse();
    } else {
        Panel11->setToolTip(SwitchHint(x));
    }
    // Also called for a point outside, so that the state can change when the mouse leaves.
    SwitchState = SwitchMove(SwitchState, x, y);
    Panel11->showState(SwitchState);
}

void TTaskEdit::Panel11Click() {
    if (!taskHistory_) return;
    const SwitchClick c = SwitchClicked(SwitchState);
    SwitchState = c.state;
    // A negative view mode means that the click leaves the task's mode as it is.
    if (c.viewMode >= 0) task()->setViewMode(c.viewMode);
    UpdateModeSwitch();
    RedrawLayout();
    // Ends the grab taken while the mouse moved over the switch; the next move over a picture
    // takes it again.
    Panel11->releaseMouse();
}

void TTaskEdit::Panel13Resize() {
    if (taskHistory_) RedrawLayout();
}

// --- grids: each handler hands the event to the binding of its kind ---

void TTaskEdit::connectGrids() {
    RawBinding->Attach(*DrawGrid1);
    PartBinding->Attach(*DrawGrid2);
    // can is passed on by reference, so the binding's answer reaches the grid. If the handler
    // throws, the message is shown and can keeps the value it had at that point.
    DrawGrid1->OnSelectCell = [this](int c, int r, bool& can) {
        guarded([&] { DrawGrid1SelectCell(c, r, can); });
    };
    DrawGrid2->OnSelectCell = [this](int c, int r, bool& can) {
        guarded([&] { DrawGrid2SelectCell(c, r, can); });
    };
    ConnectTypeList(*ComboBox1, this, [this] { guarded([this] { ComboBox1Change(); }); });
    ConnectTypeList(*ComboBox5, this, [this] { guarded([this] { ComboBox5Change(); }); });
    // The band list is handled by the parts binding directly, since only the parts grid has one.
    connect(BandList, &QComboBox::currentIndexChanged, this,
            [this] { guarded([this] { PartBinding->BandListChange(*BandList, *DrawGrid2); }); });
    // Makes an event hook from a key handler. The handler gets the key by reference and sets it to
    // 0 when it has used it; only then does the hook return true. Events other than key presses
    // return false without reaching the handler.
    const auto keyDown = [this](void (TTaskEdit::*handler)(int&)) {
        return [this, handler](QEvent* e) {
            if (e->type() != QEvent::KeyPress) return false;
            int key = static_cast<QKeyEvent*>(e)->key();
            guarded([&] { (this->*handler)(key); });
            return key == 0;
        };
    };
    new EventHook(ComboBox1, keyDown(&TTaskEdit::ComboBox1KeyDown));
    new EventHook(ComboBox5, keyDown(&TTaskEdit::ComboBox5KeyDown));
    // Returns false, so a click on the caption bar is only watched and the label still gets its
    // event.
    new EventHook(Panel5, [this](QEvent* e) {
        if (e->type() == QEvent::MouseButtonRelease) Panel5Click();
        return false;
    });
    // The items are found by the start of their names, because the names end in a different number
    // for each menu. The tag that buildMenus stored with the item tells the handler which grid is
    // meant.
    for (QMenu* menu : {PopupMenu1, PopupMenu4}) {
        for (QAction* a : menu->actions()) {
            if (a->objectName().startsWith("CopyAll"))
                connect(a, &QAction::triggered, this,
                        [this, a] { guarded([&] { Copy1Click(a->data().toInt()); }); });
            else if (a->objectName().startsWith("Paste"))
                connect(a, &QAction::triggered, this,
                        [this, a] { guarded([&] { Paste1Click(a->data().toInt()); }); });
        }
    }
}

// The layout view's mouse, drop and menu events go to the handlers of the
// same names.
void TTaskEdit::connectView() {
    DrawGrid1->OnMouseDown = [this](QMouseEvent* m) {
        const QPoint p = m->position().toPoint();
        guarded([&] { DrawGrid1MouseDown(p.x(), p.y()); });
    };
    DrawGrid1->OnMouseMove = [this](QMouseEvent* m) {
        const QPoint p = m->position().toPoint();
        guarded([&] { DrawGrid1MouseMove(m->buttons(), p.x(), p.y()); });
    };
    DrawGrid1->OnMouseUp = [this](QMouseEvent*) { guarded([&] { DrawGrid1MouseUp(); }); };
    DrawGrid2->OnMouseDown = [this](QMouseEvent* m) {
        const QPoint p = m->position().toPoint();
        guarded([&] { DrawGrid2MouseDown(p.x(), p.y()); });
    };
    DrawGrid2->OnMouseMove = [this](QMouseEvent* m) {
        const QPoint p = m->position().toPoint();
        guarded([&] { DrawGrid2MouseMove(m->buttons(), p.x(), p.y()); });
    };
    DrawGrid2->OnMouseUp = [this](QMouseEvent*) { guarded([&] { DrawGrid2MouseUp(); }); };
    // Without tracking, Qt sends moves only while a button is held; with it, the handlers also see
    // the mouse pass over the cells.
    DrawGrid1->viewport()->setMouseTracking(true);
    DrawGrid2->viewport()->setMouseTracking(true);

    Image1->OnMouseDown = [this](QMouseEvent* m) {
        const QPoint p = m->position().toPoint();
        guarded([&] { Panel13MouseDown(m->button(), m->modifiers(), p.x(), p.y()); });
    };
    Image1->OnMouseMove = [this](QMouseEvent* m) {
        const QPoint p = m->position().toPoint();
        guarded([&] {
            // While a button is held, moves go on arriving after the mouse has left the surface.
            // Those still reach Panel13MouseMove, so a drag can be followed outside, but they do
            // not count as a move over the surface.
            if (Image1->rect().contains(p)) Image1MouseMove();
            Panel13MouseMove(m->buttons(), m->modifiers(), p.x(), p.y());
        });
    };
    Image1->OnMouseUp = [this](QMouseEvent* m) {
        const QPoint p = m->position().toPoint();
        guarded([&] { Panel13MouseUp(p.x(), p.y()); });
    };

    // Drops: the view takes a raw; the raws grid takes its own drag back;
    // the parts grid takes only part drags, which never come as platform drags.
    auto* view = new TDropHooks(Image1, DrawGrid1);
    view->OnDragOver = [this] { return Image1DragOver(); };
    view->OnDragDrop = [this] { guarded([&] { Image1DragDrop(); }); };
    auto* raws = new TDropHooks(DrawGrid1->viewport(), DrawGrid1);
    raws->OnDragOver = [this] { return DrawGrid1DragOver(); };
    raws->OnDragDrop = [this] { guarded([&] { DrawGrid1DragDrop(); }); };
    auto* parts = new TDropHooks(DrawGrid2->viewport(), DrawGrid1);
    parts->OnDragOver = [this] { return DrawGrid2DragOver(); };
    parts->OnDragDrop = [this] { guarded([&] { DrawGrid1DragDrop(); }); };

    const auto on = [this](const char* name, void (TTaskEdit::*handler)()) {
        // The name has to match one given in buildMenus; otherwise no action is found and the item
        // does nothing. The search goes through child menus too, which is how it reaches the items
        // under Rotate.
        QObject::connect(PopupMenu3->findChild<QAction*>(name), &QAction::triggered, this,
                         [this, handler] { guarded([&] { (this->*handler)(); }); });
    };
    on("Delete1", &TTaskEdit::Delete1Click);
    on("DirXY1", &TTaskEdit::DirXY1Click);
    on("DirYX1", &TTaskEdit::DirYX1Click);
    on("DirXZ1", &TTaskEdit::DirXZ1Click);
    on("DirZX1", &TTaskEdit::DirZX1Click);
    on("DirYZ1", &TTaskEdit::DirYZ1Click);
    on("DirZY1", &TTaskEdit::DirZY1Click);
    on("Group1", &TTaskEdit::Group1Click);
    on("Ungroup1", &TTaskEdit::Ungroup1Click);
}

// Qt does not support exceptions that leave an event handler, so each one derived from
// std::exception ends here as a message. Nothing is rolled back: what the handler changed before
// it threw stays changed.
void TTaskEdit::guarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        showMessage(kErrorCaption, QString::fromStdString(e.what()));
    }
}

void TTaskEdit::showMessage(const QString& caption, const QString& text) {
    // View has to exist by now, so guarded is of use only after the constructor has created the
    // controllers.
    View->ReleaseView();
    Modal.message(this, kw::ModalBoxes::Icon::None, caption, text);
}

// Built on each call, so numbers are read in the notation that is current at that time.
NumberReader TTaskEdit::numbers() const { return NumberReader{kw::displayNotation()}; }

// This and the following handlers only choose the binding: those numbered 1 serve the raws, those
// numbered 2 the parts. The last argument is not needed by the bindings.
void TTaskEdit::DrawGrid1DrawCell(TDrawGrid& grid, int col, int row, const QRect& rect, int) {
    RawBinding->DrawCell(grid, col, row, rect);
}
void TTaskEdit::DrawGrid2DrawCell(TDrawGrid& grid, int col, int row, const QRect& rect, int) {
    PartBinding->DrawCell(grid, col, row, rect);
}
void TTaskEdit::DrawGrid1GetEditText(TDrawGrid&, int col, int row, QString& value) {
    RawBinding->GetEditText(col, row, value);
}
void TTaskEdit::DrawGrid2GetEditText(TDrawGrid&, int col, int row, QString& value) {
    PartBinding->GetEditText(col, row, value);
}
void TTaskEdit::DrawGrid1SetEditText(TDrawGrid&, int col, int row, const QString& value) {
    RawBinding->SetEditText(col, row, value);
}
void TTaskEdit::DrawGrid2SetEditText(TDrawGrid&, int col, int row, const QString& value) {
    PartBinding->SetEditText(col, row, value);
}
void TTaskEdit::DrawGrid1SelectCell(int col, int row, bool& canSelect) {
    RawBinding->SelectCell(col, row, canSelect);
}
void TTaskEdit::DrawGrid2SelectCell(int col, int row, bool& canSelect) {
    PartBinding->SelectCell(col, row, canSelect);
}
void TTaskEdit::DrawGrid1KeyDown(TDrawGrid& grid, int& key) { RawBinding->KeyDown(grid, key); }
void TTaskEdit::DrawGrid2KeyDown(TDrawGrid& grid, int& key) { PartBinding->KeyDown(grid, key); }
void TTaskEdit::DrawGrid1RowMoved(TDrawGrid& grid, int fromIndex, int toIndex) {
    RawBinding->RowMoved(grid, fromIndex, toIndex);
}
void TTaskEdit::DrawGrid2RowMoved(TDrawGrid& grid, int fromIndex, int toIndex) {
    PartBinding->RowMoved(grid, fromIndex, toIndex);
}
void TTaskEdit::DrawGrid1DblClick(TDrawGrid& grid) { RawBinding->DblClick(grid); }
void TTaskEdit::DrawGrid2DblClick(TDrawGrid& grid) { PartBinding->DblClick(grid); }
// The type lists follow the same split, with ComboBox1 for the raws and ComboBox5 for the parts.
void TTaskEdit::ComboBox1Change() { RawBinding->TypeListChange(); }
void TTaskEdit::ComboBox5Change() { PartBinding->TypeListChange(); }
void TTaskEdit::ComboBox1KeyDown(int& key) { RawBinding->TypeListKeyDown(key); }
void TTaskEdit::ComboBox5KeyDown(int& key) { PartBinding->TypeListKeyDown(key); }
void TTaskEdit::NextRawTabStop(TDrawGrid& grid) { RawBinding->NextTabStop(grid); }
void TTaskEdit::NextPartTabStop(TDrawGrid& grid) { PartBinding->NextTabStop(grid); }
std::string TTaskEdit::RawCellText(int32_t index, int kind) const { return RawBinding->CellText(index, kind); }
std::string TTaskEdit::PartCellText(int32_t index, int kind) const { return PartBinding->CellText(index, kind); }
void TTaskEdit::SetRawCell(int32_t index, int kind, const std::string& text) {
    RawBinding->SetCell(index, kind, text);
}
void TTaskEdit::SetPartCell(int32_t index, int kind, const std::string& text) {
    PartBinding->SetCell(index, kind, text);
}
// Shows the family name of the font that the control is using.
void TTaskEdit::Panel5Click() { Modal.message(this, kw::ModalBoxes::Icon::None, "", font().family()); }

// Even tags stand for raws and odd ones for parts: 0 and 1 are the grids in the control, 2 and 3
// their pop-out grids. Tag 2 therefore gives the same binding as tag 0.
TGridBinding& TTaskEdit::bindingOf(int tag) const {
    if (tag % 2 == 0) return *RawBinding;
    return *PartBinding;
}

// Null for a tag outside 0 to 3. For 2 and 3 the result is whatever pop-out grid the binding has
// at the moment, so the caller has to test it.
TDrawGrid* TTaskEdit::gridOf(int tag) const {
    if (tag < 0 || tag > 3) return nullptr;
    TGridBinding& binding = bindingOf(tag);
    return tag < 2 ? &binding.Grid() : binding.PopOutGrid();
}

void TTaskEdit::Copy1Click(int tag) {
    // Copying is offered for the two main grids only, while Paste1Click also takes the tags of the
    // pop-out grids.
    if (taskHistory_ && (tag == 0 || tag == 1)) bindingOf(tag).CopyAll();
}

void TTaskEdit::Paste1Click(int tag) {
    TDrawGrid* grid = gridOf(tag);
    // The grid is passed along because one binding can serve two of them, and the tag alone says
    // which one is to receive the data.
    if (taskHistory_ && grid) bindingOf(tag).Paste(*grid);
}

// --- mouse editing: the layout view's controller does the work ---

void TTaskEdit::DrawGrid1MouseDown(int x, int y) { View->RawsMouseDown(x, y); }
// The buttons held are passed on with the position, because with tracking on a move can come with
// or without a button.
void TTaskEdit::DrawGrid1MouseMove(Qt::MouseButtons buttons, int x, int y) {
    View->RawsMouseMove(buttons, x, y);
}
void TTaskEdit::DrawGrid1MouseUp() { View->RawsMouseUp(); }
bool TTaskEdit::DrawGrid1DragOver() const { return View->RawsDragOver(); }
void TTaskEdit::DrawGrid1DragDrop() { View->RawsDragDrop(); }
void TTaskEdit::DrawGrid2MouseDown(int x, int y) { View->PartsMouseDown(x, y); }
void TTaskEdit::DrawGrid2MouseMove(Qt::MouseButtons buttons, int x, int y) {
    View->PartsMouseMove(buttons, x, y);
}
void TTaskEdit::DrawGrid2MouseUp() { View->PartsMouseUp(); }
bool TTaskEdit::DrawGrid2DragOver() const { return View->PartsDragOver(); }
bool TTaskEdit::Image1DragOver() const { return View->ViewDragOver(); }
void TTaskEdit::Image1DragDrop() { View->ViewDragDrop(); }
void TTaskEdit::Image1MouseMove() { View->SurfaceMouseMove(); }
// x and y are measured on Image1. It fills Panel13 from the top left corner, so they hold as panel
// coordinates too.
void TTaskEdit::Panel13MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
    View->ViewMouseDown(button, shift, x, y);
}
void TTaskEdit::Panel13MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y) {
    View->ViewMouseMove(buttons, shift, x, y);
}
void TTaskEdit::Panel13MouseUp(int x, int y) { View->ViewMouseUp(x, y); }
void TTaskEdit::Delete1Click() { View->DeleteCuts(); }
void TTaskEdit::DirXY1Click() { View->Turn(kw::kDirXY); }
void TTaskEdit::DirYX1Click() { View->Turn(kw::kDirYX); }
void TTaskEdit::DirXZ1Click() { View->Turn(kw::kDirXZ); }
void TTaskEdit::DirZX1Click() { View->Turn(kw::kDirZX); }
void TTaskEdit::DirYZ1Click() { View->Turn(kw::kDirYZ); }
void TTaskEdit::DirZY1Click() { View->Turn(kw::kDirZY); }
void TTaskEdit::Group1Click() { View->Group(); }
void TTaskEdit::Ungroup1Click() { View->Ungroup(); }

void TTaskEdit::CheckLogicResult(bool ok) {
    if (ok) return;
    // The state is reset before the error is raised, so an edit that failed is not left half open.
    // LastError is read after that, so ResetState must leave it as it is.
    Logic->ResetState();
    RaiseEditError(Logic->LastError);
}

// --- form events ---

bool TTaskEdit::event(QEvent* e) {
    // Raised before the base class handles the event, which still gets it, so the usual reaction
    // to a change of the active window is kept.
    if (e->type() == QEvent::WindowActivate) fire(eventid::OnActivate);
    if (e->type() == QEvent::WindowDeactivate) fire(eventid::OnDeactivate);
    return QFrame::event(e);
}

void TTaskEdit::paintEvent(QPaintEvent* e) {
    // The frame is painted first, so the container's OnPaint handler runs when it is already
    // there.
    QFrame::paintEvent(e);
    fire(eventid::OnPaint);
}

// A release that a child widget does not take travels up to the control and raises OnClick as
// well. A double click gives OnClick, OnDblClick and OnClick again, because Qt sends a release
// after each of the two presses.
void TTaskEdit::mouseReleaseEvent(QMouseEvent* e) {
    QFrame::mouseReleaseEvent(e);
    fire(eventid::OnClick);
}

void TTaskEdit::mouseDoubleClickEvent(QMouseEvent* e) {
    QFrame::mouseDoubleClickEvent(e);
    fire(eventid::OnDblClick);
}

// Installed on the application, this sees the events of every object, so the cheap tests come
// first and nearly everything leaves at once. Returning true swallows the key; false lets it go on
// to the widget.
bool TTaskEdit::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() != QEvent::KeyPress || !KeyPreview || !RaiseEvent) return false;
    auto* w = qobject_cast<QWidget*>(watched);
    // Takes only keys meant for the control or a widget inside it. isAncestorOf stops at window
    // borders, so typing in a dialog opened from here is not previewed.
    if (!w || (w != this && !isAncestorOf(w))) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    // Keys without a character, such as the arrows, raise no OnKeyPress. The test for spontaneous
    // leaves out events sent by code, among them the replacement sent below, which would otherwise
    // be raised again.
    if (k->text().isEmpty() || !k->spontaneous()) return false;
    // The application's filters see a key again for every parent it is
    // offered to; raise it once.
    static const QKeyEvent* lastKey = nullptr;
    static quint64 lastStamp = 0;
    // The pointer is only compared and never followed, since the event it came from may be gone.
    // The time stamp is needed as well, because a later event can lie at the same address.
    if (k == lastKey && k->timestamp() == lastStamp) return false;
    lastKey = k;
    lastStamp = k->timestamp();

    int16_t key = static_cast<int16_t>(k->text().at(0).unicode());
    const int16_t original = key;
    // The sink gets a reference to key and can change it. For "a" (97) it may leave 97, and the
    // key goes on as usual; write 65, and the widget gets "A" instead; or write 0, and the key is
    // dropped.
    std::vector<Variant> args{Int16Ref{&key}};
    RaiseEvent(eventid::OnKeyPress, args);
    if (key == original) return false;
    if (key != 0) {
        // The sink replaced the character: deliver the new one instead.
        QKeyEvent replaced(QEvent::KeyPress, 0, k->modifiers(), QString(QChar(key)));
        // Sent to the same widget while the original is still being handled; returning true
        // afterwards keeps the original character from arriving too.
        QCoreApplication::sendEvent(watched, &replaced);
    }
    return true;
}

}  // namespace vornedit
