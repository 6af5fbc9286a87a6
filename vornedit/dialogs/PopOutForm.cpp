/*
 * Builds a window around one grid and keeps the window's place between uses. The constructor sets
 * up the grid, the hidden list and the menu hook, then reads the stored geometry; the destructor
 * writes it back under the same section and flushes the settings.
 */
#include "vornedit/dialogs/PopOutForm.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include "vornedit/control/GridWidgets.h"

namespace vornedit {

TPopOutForm::TPopOutForm(QWidget* parent, std::shared_ptr<kw::SettingsStore> settings,
                         std::string section, const QString& caption, const QSize& designSize,
                         const char* gridName, const char* listName, bool editableList)
    : QDialog(parent), settings_(std::move(settings)), section_(std::move(section)) {
    setWindowTitle(caption);
    resize(designSize);
    grid_ = new TDrawGrid(this);
    grid_->setObjectName(gridName);
    grid_->setFrameShape(QFrame::NoFrame);
    grid_->setColCount(2);
    grid_->setRowCount(2);
    grid_->setDefaultRowHeight(19);
    for (int c = 0; c < grid_->ColCount(); ++c) grid_->setColWidth(c, 32);
    grid_->setRangeSelect(true);
    grid_->setRowMoving(true);
    grid_->setTag(kPopOutGridTag);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(grid_);
    list_ = new QComboBox(grid_->viewport());
    list_->setObjectName(listName);
    list_->setEditable(editableList);
    list_->addItems(TypeNames());
    list_->hide();
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is looked up at click time, so it may be set after construction; without one a
    // right click does nothing.
    connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        if (gridMenu_) gridMenu_->popup(grid_->mapToGlobal(p));
    });
    FormCreate();
}

TPopOutForm::~TPopOutForm() { FormDestroy(); }

// The pointer is only stored, not owned, so the menu must stay alive while the grid can open it.
void TPopOutForm::setGridMenu(QMenu* menu) { gridMenu_ = menu; }

void TPopOutForm::FormCreate() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With nothing stored the window starts at 0, 0 in the size of the primary screen. Without a
    // screen it falls back to the design size set by the constructor.
    const QSize full = screen ? screen->size() : size();
    const auto s = section_;
    setGeometry(settings_->readInt(s, "Form Left", 0), settings_->readInt(s, "Form Top", 0),
                settings_->readInt(s, "Form Width", full.width()),
                settings_->readInt(s, "Form Height", full.height()));
}

void TPopOutForm::FormDestroy() {
    const QRect g = geometry();
    settings_->writeInt(section_, "Form Left", g.left());
    settings_->writeInt(section_, "Form Top", g.top());
    settings_->writeInt(section_, "Form Width", g.width());
    settings_->writeInt(section_, "Form Height", g.height());
    settings_->flush();
}

}  // namespace vornedit
