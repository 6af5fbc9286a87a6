/*
 * Builds the calculation window and runs a search inside the click that starts it. The constructor
 * creates the controls, claims and loads the task, shows its warnings and restores the settings.
 * During a run the search calls back through its reports, which move the bars and handle pending
 * events, so click and close handlers can run while startSearch is still on the stack. m_running
 * and m_search keep these calls apart: the first follows the buttons, the second stays set until
 * the run has returned. Settings are written when the window accepts its closing.
 */
#include "vorncalc/app/Unit1.h"

#include "cutstats/RemnantUse.h"
#include "vorncalc/app/CalcSession.h"

#include <algorithm>
#include <exception>

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

#include "i18n/Translations.h"
#include "platform/FixedWindowLayout.h"
#include "vorncalc/best/BestCalc.h"
#include "vorncalc/app/CalcSession.h"
#include "vorncalc/app/LinkLabel.h"
#include "vorncalc/model/MaterialGroups.h"

namespace vorncalc {
namespace {

// Names under which the settings are stored. Reading falls back to a default when a name is not
// found, so renaming one drops what the user had saved under it.
const std::string kSection = "calc";
const std::string kSearchRange = "SearchRange";
const std::string kGoodOrder = "GoodOrder";
const std::string kAllowOffcut = "AllowOffcut";
const std::string kSmallRaw = "SmallRaw";
const std::string kFormLeft = "Form Left";
const std::string kFormTop = "Form Top";
const std::string kFastMode = "Force Fast Calculate";
const std::string kBestLayout = "Best Layout";
const std::string kBestTimeLimit = "Best Time Limit";
const std::string kHomePage = "Home Page";
const std::string kDocumentation = "Documentation";
const char* const kDefaultHomePage = "https://kerfwise.org/";
const char* const kDefaultDocumentation = "https://kerfwise.org/docs/";

// Returns the widget with its own type, so that creating, naming and assigning it fit in one
// expression. Qt can look a child up by this object name.
template <typename Widget>
Widget* named(Widget* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The group must already have its layout, which strategyGroup installs. Radio buttons with the
// same parent exclude each other, so a group box holds one choice.
QRadioButton* radio(QGroupBox* group, const char* name, const QString& caption) {
    auto* button = named(new QRadioButton(caption, group), name);
    group->layout()->addWidget(button);
    return button;
}

QGroupBox* strategyGroup(QWidget* parent, const char* name, const QString& caption) {
    auto* group = named(new QGroupBox(caption, parent), name);
    new QVBoxLayout(group);
    return group;
}

// Starts at 0 of 1, which is an empty bar; the search sets the real range through its reports.
QProgressBar* progressBar(QWidget* parent, const char* name) {
    auto* bar = named(new QProgressBar(parent), name);
    bar->setTextVisible(false);
    bar->setRange(0, 1);
    bar->setValue(0);
    return bar;
}

// A range of n counts 0..n; an empty range keeps one step so the bar shows
// empty instead of Qt's busy animation.
void setBarRange(QProgressBar* bar, int32_t n) { bar->setRange(0, std::max<int32_t>(n, 1)); }

}  // namespace

// The controls have to exist before their signals are connected, because the pointers are not set
// until createControls has run. FormCreate comes last: it fills the controls and may already end
// the program.
TForm1::TForm1(const QString& taskFileName, FormServices services, QWidget* parent)
    : QDialog(parent), m_fileName(taskFileName), m_services(std::move(services)) {
    createControls();
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Label7, &LinkLabel::clicked, this, &TForm1::Label7Click);
    connect(Label8, &LinkLabel::clicked, this, &TForm1::Label8Click);
    FormCreate();
}

TForm1::~TForm1() = default;

// The widgets get a parent that deletes them, so the raw pointers of the class need no cleanup.
// The captions are translated at this moment, which is why the user's language has to be set
// before the window is built.
void TForm1::createControls() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Calculate"));

    PageControl1 = named(new QTabWidget(this), "PageControl1");
    TabSheet1 = named(new QWidget(PageControl1), "TabSheet1");
    PageControl1->addTab(TabSheet1, tr("Calculate"));

    Label1 = named(new QLabel(tr("Task :"), TabSheet1), "Label1");
    ProgressBar1 = progressBar(TabSheet1, "ProgressBar1");
    Label2 = named(new QLabel(tr("Job :"), TabSheet1), "Label2");
    ProgressBar2 = progressBar(TabSheet1, "ProgressBar2");
    Label3 = named(new QLabel(TabSheet1), "Label3");
    // A fixed width keeps the layout still while status texts of different lengths follow each
    // other.
    Label3->setFixedWidth(485);
    Label10 = named(new QLabel(TabSheet1), "Label10");
    Label10->setWordWrap(true);
    Label10->setStyleSheet(QStringLiteral("color: #b00000"));
    Label10->setVisible(false);

    GroupBox3 = strategyGroup(TabSheet1, "GroupBox3", tr("Raw Strategy"));
    RadioButton5 = radio(GroupBox3, "RadioButton5", tr("Least Material"));
    RadioButton6 = radio(GroupBox3, "RadioButton6", tr("Small Parts First"));
    GroupBox1 = strategyGroup(TabSheet1, "GroupBox1", tr("Part Strategy"));
    RadioButton1 = radio(GroupBox1, "RadioButton1", tr("Least Material"));
    RadioButton2 = radio(GroupBox1, "RadioButton2", tr("Tidy Blocks"));
    GroupBox2 = strategyGroup(TabSheet1, "GroupBox2", tr("Offcut Strategy"));
    RadioButton3 = radio(GroupBox2, "RadioButton3", tr("Least Material"));
    RadioButton4 = radio(GroupBox2, "RadioButton4", tr("Offcuts at the Bottom"));
    // The stretch takes the spare height, so the buttons stay together at the top of their boxes.
    // The cast relies on strategyGroup having installed a QVBoxLayout.
    for (QGroupBox* group : {GroupBox3, GroupBox1, GroupBox2})
        static_cast<QVBoxLayout*>(group->layout())->addStretch();
    // One button of each group is checked from the beginning, so the three choices are defined
    // even before readSettings has run.
    RadioButton5->setChecked(true);
    RadioButton1->setChecked(true);
    RadioButton3->setChecked(true);

    GroupBox4 = named(new QGroupBox(tr("Search Strategy"), TabSheet1), "GroupBox4");
    Label4 = named(new QLabel(tr("Range :"), GroupBox4), "Label4");
    Edit1 = named(new QLineEdit(QStringLiteral("1000"), GroupBox4), "Edit1");
    Label5 = named(new QLabel(tr("Fast :"), GroupBox4), "Label5");
    CheckBox1 = named(new QCheckBox(GroupBox4), "CheckBox1");
    auto* search = new QGridLayout(GroupBox4);
    search->addWidget(Label4, 0, 0);
    search->addWidget(Edit1, 0, 1);
    search->addWidget(Label5, 1, 0);
    search->addWidget(CheckBox1, 1, 1);
    Label6 = named(new QLabel(tr("Best Layout :"), GroupBox4), "Label6");
    CheckBox2 = named(new QCheckBox(GroupBox4), "CheckBox2");
    Label9 = named(new QLabel(tr("Time (s) :"), GroupBox4), "Label9");
    Edit2 = named(new QLineEdit(QStringLiteral("10"), GroupBox4), "Edit2");
    search->addWidget(Label6, 2, 0);
    search->addWidget(CheckBox2, 2, 1);
    search->addWidget(Label9, 3, 0);
    search->addWidget(Edit2, 3, 1);
    // The empty row below the fields takes the spare height.
    search->setRowStretch(4, 1);
    // Room for a seven-digit range whatever the labels' language takes.
    for (QLineEdit* edit : {Edit1, Edit2})
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00000000")));

    auto* bars = new QGridLayout;
    bars->addWidget(Label1, 0, 0);
    bars->addWidget(ProgressBar1, 0, 1);
    bars->addWidget(Label2, 1, 0);
    bars->addWidget(ProgressBar2, 1, 1);
    auto* strategies = new QHBoxLayout;
    for (QGroupBox* group : {GroupBox3, GroupBox1, GroupBox2, GroupBox4})
        strategies->addWidget(group, 1);
    auto* page = new QVBoxLayout(TabSheet1);
    page->addLayout(bars);
    page->addWidget(Label3);
    page->addWidget(Label10);
    page->addLayout(strategies, 1);

    Button1 = named(new QPushButton(tr("Start"), this), "Button1");
    // Enter in a text field presses the default button, so it starts a search and also stops one
    // that is running.
    Button1->setDefault(true);
    Button2 = named(new QPushButton(tr("Close"), this), "Button2");
    Button3 = named(new QPushButton(tr("Finish Now"), this), "Button3");
    Button3->setVisible(false);
    Label7 = named(new LinkLabel(this), "Label7");
    Label8 = named(new LinkLabel(this), "Label8");

    auto* links = new QVBoxLayout;
    links->setSpacing(0);
    links->addWidget(Label7);
    links->addWidget(Label8);
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(links);
    bottom->addStretch();
    bottom->addWidget(Button3);
    bottom->addWidget(Button1);
    bottom->addWidget(Button2);
    auto* form = new kw::FixedWindowLayout(this, QSize(577, 290));
    form->setContentsMargins(8, 8, 8, 6);
    form->addWidget(PageControl1, 1);
    form->addLayout(bottom);
}

// Each failure shows a message, marks the program as ended and returns before m_loaded is set, so
// closing afterwards leaves the stored settings alone.
void TForm1::FormCreate() {
    if (m_fileName.isEmpty()) {
        showMessage(Desktop::Icon::Warning, tr("Warning"), tr("File name is null!"));
        endProgram();
        return;
    }
    try {
        const std::string path = QFile::encodeName(m_fileName).toStdString();
        // The claim comes before the load and stays in m_lock, so the file is read and later
        // written back by finishRun under the same claim.
        m_lock = ClaimTaskFile(path);
        m_task = kw::CoTask::Create();
        m_task->LoadFromFile(path);
    } catch (const std::exception& error) {
        showError(error);
        endProgram();
        return;
    }
    setWindowTitle(m_fileName);
    // The warnings first: their lines are part of the size the window is
    // centred by.
    showSawWarnings();
    readSettings();
    // Set last: closeEvent writes the settings only when this is true. Otherwise the start values
    // of the controls would replace what the user had saved.
    m_loaded = true;
}

// Fills Label10 with one line for each raw that ZeroKerfRaws returns and hides it when there is
// none. With the unit "mm" a line reads "saw kerf is 0 mm", without a unit "saw kerf is 0".
void TForm1::showSawWarnings() {
    const CalcSession session(m_task);
    const QString unit = QString::fromStdString(m_task->LengthUnit());
    // %2 is the unit after a space, or nothing.
    const QString spacedUnit = unit.isEmpty() ? QString() : ' ' + unit;
    QStringList lines;
    for (const int32_t raw : session.ZeroKerfRaws())
        lines << tr("%1: saw kerf is 0%2; parts are laid out without a saw cut between them")
                     .arg(QString::fromStdString(session.RawText(raw)), spacedUnit);
    Label10->setText(lines.join('\n'));
    Label10->setVisible(!lines.isEmpty());
}

// Checking one radio button unchecks its partner, so it is enough to set the chosen one. The two
// edit texts are taken as stored; startSearch checks them when they are needed.
void TForm1::readSettings() {
    const kw::SettingsStore& settings = m_services.settings;
    Edit1->setText(QString::fromStdString(settings.readString(kSection, kSearchRange, "1000")));
    (settings.readBool(kSection, kGoodOrder, false) ? RadioButton2 : RadioButton1)->setChecked(true);
    (settings.readBool(kSection, kAllowOffcut, false) ? RadioButton4 : RadioButton3)->setChecked(true);
    (settings.readBool(kSection, kSmallRaw, false) ? RadioButton6 : RadioButton5)->setChecked(true);
    CheckBox1->setChecked(settings.readBool(kSection, kFastMode, false));
    // The best-layout search until the user has chosen: it needs far fewer
    // boards on most orders than the beam search, which stays one click away.
    CheckBox2->setChecked(settings.readBool(kSection, kBestLayout, true));
    Edit2->setText(QString::fromStdString(settings.readString(kSection, kBestTimeLimit, "10")));

    // The two addresses are read here but not written by writeSettings, so a change to them has to
    // be made in the settings store itself.
    m_homePage = QUrl(QString::fromStdString(settings.readString(kSection, kHomePage, kDefaultHomePage)));
    m_documentation = QUrl(
        QString::fromStdString(settings.readString(kSection, kDocumentation, kDefaultDocumentation)));
    Label7->setText(tr("International site: %1").arg(m_homePage.toString()));
    Label8->setText(tr("Domestic site: %1").arg(m_documentation.toString()));

    // Centred by the size the texts give the window.
    layout()->activate();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Without a stored position the window is centred: on a screen 1920 wide, a window of 600 gets
    // (1920 - 600) / 2 = 660 as its left edge.
    move(settings.readInt(kSection, kFormLeft, (screen.width() - width()) / 2),
         settings.readInt(kSection, kFormTop, (screen.height() - height()) / 2));
}

// Stores the edit texts as they stand, even one that startSearch would refuse, so the user finds
// the same text at the next start. For the radio groups it is enough to store whether the second
// button is checked.
void TForm1::writeSettings() {
    kw::SettingsStore& settings = m_services.settings;
    settings.writeString(kSection, kSearchRange, Edit1->text().toStdString());
    settings.writeBool(kSection, kGoodOrder, RadioButton2->isChecked());
    settings.writeBool(kSection, kAllowOffcut, RadioButton4->isChecked());
    settings.writeBool(kSection, kSmallRaw, RadioButton6->isChecked());
    // x() and y() include the window frame, as the position given to move() does, so the window
    // comes back to the same place.
    settings.writeInt(kSection, kFormLeft, x());
    settings.writeInt(kSection, kFormTop, y());
    settings.writeBool(kSection, kFastMode, CheckBox1->isChecked());
    settings.writeBool(kSection, kBestLayout, CheckBox2->isChecked());
    settings.writeString(kSection, kBestTimeLimit, Edit2->text().toStdString());
    settings.flush();
}

// During a run this click arrives from inside startSearch, through the pendingEvents report. It
// must therefore only request the stop and return, so that the search can unwind.
void TForm1::Button1Click() {
    if (m_running)
        stopSearch();
    else if (!m_search)  // a stopped search that is still unwinding cannot be restarted yet
        startSearch();
}

// Collects the choices, checks them and runs the search to its end before returning. A refusal by
// the search ends the program, while a wrong number leaves the window open for correction. The
// checks come before m_search is set, so an early return drops the local search and leaves Start
// usable.
void TForm1::startSearch() {
    SearchStrategies strategies;
    strategies.smallRaw = RadioButton6->isChecked();
    strategies.goodOrder = RadioButton2->isChecked();
    strategies.allowOffcut = RadioButton4->isChecked();
    strategies.fastMode = CheckBox1->isChecked();
    strategies.best = CheckBox2->isChecked();
    bool isSeconds = false;
    const double seconds = Edit2->text().trimmed().toDouble(&isSeconds);
    const bool validSeconds = isSeconds && seconds >= kShortestTimeLimit && seconds <= kLongestTimeLimit;
    // With an invalid text the default limit stays in place and the search can still be created.
    // The text is reported further down, and only if the best-layout search is chosen.
    if (validSeconds)
        strategies.timeLimit = seconds;
    auto search = m_services.createSearch(m_task, strategies);

    if (const QString refusal = kw::translated(search->refusal()); !refusal.isEmpty()) {
        showMessage(Desktop::Icon::Warning, tr("Warning"), refusal);
        endProgram();
        return;
    }
    // The range is read before the window turns to running, so a text that
    // is not a whole number leaves the window fully idle.
    bool isNumber = false;
    // Text such as "12.5" or an empty field is refused here, whereas 0 and negative numbers pass
    // and are raised to 1 below.
    const int range = Edit1->text().trimmed().toInt(&isNumber);
    if (!isNumber) {
        showMessage(Desktop::Icon::Error, tr("Error"), tr("'%1' is not a valid integer value").arg(Edit1->text()));
        return;
    }
    if (strategies.best && !validSeconds) {
        showMessage(Desktop::Icon::Error, tr("Error"),
                    tr("'%1' is not a valid time limit").arg(Edit2->text()) + "\n" +
                        tr("Give %1 to %2 seconds (7 days).").arg(kShortestTimeLimit).arg(kLongestTimeLimit, 0, 'f', 0));
        return;
    }
    warnUnplaceable(search->unplaceableParts());

    // From here on closeEvent holds back a closing and Button1Click refuses a second start, until
    // m_search is reset after the run.
    m_search = std::move(search);
    // Has to be set before setRunning, which reads it to decide whether "Finish Now" is shown.
    m_runningBest = strategies.best;
    setRunning(true);
    m_search->setReports(makeReports());
    m_search->setSearchRange(std::max(range, 1));
    bool finished = false;
    try {
        // Blocks until the search is over; the window stays alive through the pendingEvents
        // report. An exception leaves finished at false, so finishRun saves nothing.
        finished = m_search->run();
    } catch (const TSearchMemoryError& error) {
        showMessage(Desktop::Icon::Error, tr("Error"),
                    tr("The search range is too wide for the free memory; nothing was written.") + "\n\n" +
                        kw::errorText(error));
    } catch (const std::exception& error) {
        showError(error);
    }
    // Must come before finishRun, which may close the window: closeEvent ignores the closing as
    // long as m_search is set.
    m_search.reset();
    finishRun(finished);
}

// Ends the program after a saved result and otherwise brings the window back to idle. A result
// that finished after the user had asked to close is not saved, and a failed save shows its error
// and leaves the window open.
void TForm1::finishRun(bool finished) {
    if (finished && !m_closeRequested) {
        try {
            m_task->SaveToFile(QFile::encodeName(m_fileName).toStdString());
            // The remnants are counted on the task after the save, so the message appears only
            // when the result is in the file.
            if (const cutstats::RemnantUse use = cutstats::RemnantsUsed(*m_task); use.remnants > 0)
                showMessage(Desktop::Icon::None, tr("Remnants"),
                            tr("%1 remnants used, %2 boards saved").arg(use.remnants).arg(use.boardsSaved));
            endProgram();
            return;
        } catch (const std::exception& error) {
            showError(error);
        }
    }
    // A stopped or failed run wrote nothing: its last progress ("9 s left")
    // would read as if it still ran.
    Label3->clear();
    ProgressBar1->reset();
    ProgressBar2->reset();
    setRunning(false);
    // Carries out the closing that closeEvent put off while the search was running.
    if (m_closeRequested)
        close();
}

// Turns the window idle at once, although the search runs on until its next check. In between
// m_search is still set: a click on Start does nothing and closing the window waits for the run to
// return.
void TForm1::stopSearch() {
    setRunning(false);
    if (m_search)
        m_search->stop();
}

// Sets the flag and the buttons together, so that Button1 shows what its next click does. "Finish
// Now" appears only during a best-layout search.
void TForm1::setRunning(bool running) {
    m_running = running;
    Button1->setText(running ? tr("Stop") : tr("Start"));
    Button2->setEnabled(!running);
    Button3->setVisible(running && m_runningBest);
}

// The functions capture this window, which owns the search that calls them. pendingEvents runs the
// waiting event handlers inside the search, so whatever they do must leave m_search alive.
SearchReports TForm1::makeReports() {
    SearchReports reports;
    reports.taskRange = [this](int32_t n) { setBarRange(ProgressBar1, n); };
    reports.jobRange = [this](int32_t n) { setBarRange(ProgressBar2, n); };
    reports.taskProgress = [this](int32_t n) { ProgressBar1->setValue(n); };
    reports.jobProgress = [this](int32_t n) { ProgressBar2->setValue(n); };
    reports.status = [this](const std::string& text) { Label3->setText(QString::fromStdString(text)); };
    reports.pendingEvents = [] { QCoreApplication::processEvents(); };
    return reports;
}

namespace {

// Gives the text for one reason, with the part's material where it matters. The texts go through
// TForm1::tr because a free function has no translation context of its own.
QString unplaceableReason(const kw::ITask& task, const TUnplaceablePart& part) {
    switch (part.Why) {
    case TUnplaceablePart::Reason::ZeroSize:
        return TForm1::tr("a side is zero or negative");
    case TUnplaceablePart::Reason::NoOrientation:
        return TForm1::tr("allows neither orientation");
    case TUnplaceablePart::Reason::ThinStrip:
        return TForm1::tr("leaves a strip thinner than the minimum cut size on every raw in stock");
    case TUnplaceablePart::Reason::NoStock:
        return TForm1::tr("no board in stock");
    case TUnplaceablePart::Reason::NoMaterial:
        return TForm1::tr("no raw of this material: %1")
            .arg(QString::fromStdString(MaterialText(task, *task.Parts()->Item(part.Index))));
    case TUnplaceablePart::Reason::TooLarge:
        // Leaves the switch because this text depends on the task: with raws of several materials
        // the part is compared with the boards of its own material, otherwise with the whole
        // stock.
        break;
    }
    if (RawsOfSeveralMaterials(task))
        return TForm1::tr("larger than every board of its material (%1)")
            .arg(QString::fromStdString(MaterialText(task, *task.Parts()->Item(part.Index))));
    return TForm1::tr("larger than every raw in stock");
}

}  // namespace

// Informs the user without stopping the start; the search itself leaves these parts out. An empty
// list shows no message.
void TForm1::warnUnplaceable(const std::vector<TUnplaceablePart>& parts) {
    if (parts.empty())
        return;
    const auto taskParts = m_task->Parts();
    QString text = tr("These parts fit on no raw in stock and are left out of the calculation:") + "\n";
    for (const TUnplaceablePart& part : parts) {
        const auto item = taskParts->Item(part.Index);
        const QString why = unplaceableReason(*m_task, part);
        // Index counts from 0 and the user from 1, so index 0 reads "Part 1". Name and reason are
        // filled in by one arg call, so a "%3" inside a part name is not taken for a placeholder.
        text += "\n" + tr("Part %1: %2 (%3)")
                    .arg(part.Index + 1)
                    .arg(QString::fromStdString(item->Name()), why);
    }
    text += "\n\n" + tr("The other parts are calculated as usual.");
    showMessage(Desktop::Icon::Warning, tr("Warning"), text);
}

void TForm1::Button2Click() { close(); }

// Unlike a stop, this lets the run end normally with the best layout so far, so finishRun saves
// it. After a stop m_running is false and the request is not passed on.
void TForm1::Button3Click() {
    if (m_running && m_search)
        m_search->finishNow();
}

void TForm1::Label7Click() { m_services.desktop.openUrl(m_homePage); }

void TForm1::Label8Click() { m_services.desktop.openUrl(m_documentation); }

void TForm1::showMessage(Desktop::Icon icon, const QString& caption, const QString& text) {
    m_services.desktop.message(this, icon, caption, text);
}

void TForm1::showError(const std::exception& error) {
    showMessage(Desktop::Icon::Error, tr("Error"), kw::errorText(error));
}

// The flag is needed besides close(): during construction the window is not yet shown, and
// runCalcWindow asks ended() to learn that it should not show it.
void TForm1::endProgram() {
    m_ended = true;
    close();
}

// A window shown without a file name closes itself. The call is queued so that it runs after the
// show event has been handled.
void TForm1::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (m_fileName.isEmpty())
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (m_search) {
        // Closed by the title bar during a search: stop it and close once its
        // run has returned; the task file stays as it was.
        m_closeRequested = true;
        stopSearch();
        event->ignore();
        return;
    }
    // Skipped when the task could not be opened, because the controls then do not hold the user's
    // settings.
    if (m_loaded)
        writeSettings();
    event->accept();
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    // Escape would reject the dialog and hide it past the close handling.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

}  // namespace vorncalc
