// The calculation window driven offscreen: start-up checks, a finished run,
// Stop, closing during a search, the search range and the stored settings.
#include "vorncalc/app/Unit1.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "i18n/Translations.h"
#include "tests/support/FileCases.h"
#include "vorncalc/app/CalcSession.h"
#include "tests/support/InLanguage.h"
#include "vorncalc/app/LinkLabel.h"

namespace vorncalc {
namespace {

// A Desktop whose callbacks store their arguments instead of showing a box or a browser, so a test
// can count and read them afterwards. A message returns at once, and nothing waits for a user to
// answer.
struct RecordingDesktop : Desktop {
    struct Message {
        Icon icon;
        QString caption;
        QString text;
    };
    RecordingDesktop() {
        message = [this](QWidget*, Icon icon, const QString& caption, const QString& text) {
            messages.push_back({icon, caption, text});
        };
        // Returning true tells the caller that the address was opened.
        openUrl = [this](const QUrl& url) {
            opened.push_back(url);
            return true;
        };
    }
    // The two callbacks capture this. A copied RecordingDesktop would carry callbacks that still
    // write into the vectors of the first one, so copying is ruled out.
    RecordingDesktop(const RecordingDesktop&) = delete;
    RecordingDesktop& operator=(const RecordingDesktop&) = delete;

    std::vector<Message> messages;
    std::vector<QUrl> opened;
};

// What the window handed to the searches it created.
struct SearchLog {
    // Counts calls of run(), so 0 after a click on the start button shows that the window refused
    // before any search began.
    int runs = 0;
    // Filled by the factory in openForm when the window asks for a search; SpySearch itself never
    // writes it.
    SearchStrategies strategies;
    // Stays empty until the window sets a range. An empty optional equals no number, so comparing
    // it with the expected range also proves that the range was set.
    std::optional<int32_t> range;
};

// Passes everything on to the real search and notes what the window set.
class SpySearch : public FormSearch {
public:
    // Owns the real search but only refers to the log. The log is a member of the fixture, so it
    // outlives the windows, which are locals of the tests, and the searches made for them.
    SpySearch(std::unique_ptr<FormSearch> inner, SearchLog& log) : m_inner(std::move(inner)), m_log(log) {}
    kw::Message refusal() const override { return m_inner->refusal(); }
    std::vector<TUnplaceablePart> unplaceableParts() const override { return m_inner->unplaceableParts(); }
    // Notes the value before passing it on, so the log holds what the window chose and not what
    // the search may make of it.
    void setSearchRange(int32_t range) override {
        m_log.range = range;
        m_inner->setSearchRange(range);
    }
    void setReports(SearchReports reports) override { m_inner->setReports(std::move(reports)); }
    bool run() override {
        // Counted before the call, because run() returns only when the search is over; a stopped
        // or failing run is counted too.
        ++m_log.runs;
        return m_inner->run();
    }
    void stop() override { m_inner->stop(); }
    void finishNow() override { m_inner->finishNow(); }

private:
    std::unique_ptr<FormSearch> m_inner;
    SearchLog& m_log;
};

// Gives each test its own folder, settings, recorded desktop and search log. The usual course is
// writeTask, openForm, a click that runs the whole search, then checks on the window, the recorded
// messages and the file read back from disk.
class CalcWindowTest : public ::testing::Test {
protected:
    // Most tests drive the beam search, so the store holds that choice; the
    // tests of the default start from an empty store.
    CalcWindowTest() { settings->writeBool("calc", "Best Layout", false); }

    // A board 1000 x 600 in stock 5 and three parts, 20 pieces in all.
    QString writeTask(const std::function<void(kw::ITask&)>& change = {}) {
        // The change callback runs after A, B and C are added and before saving. Parts it adds
        // therefore start at index 3, which the window's messages count as part 4. The file name
        // is fixed, so a second call in one test replaces the first task.
        auto task = kw::CoTask::Create();
        auto raw = task->Raws()->Add();
        raw->setName("Board");
        raw->setXSize(1000);
        raw->setYSize(600);
        raw->setStockNumber(5);
        addPart(*task, "A", 300, 200, 6);
        addPart(*task, "B", 250, 150, 4);
        addPart(*task, "C", 120, 80, 10);
        if (change)
            change(*task);
        const QString path = dir.filePath("task.vnt");
        task->SaveToFile(QFile::encodeName(path).toStdString());
        return path;
    }

    // Static, so the change callbacks of the tests can call it without capturing the fixture.
    static void addPart(kw::ITask& task, const std::string& name, int32_t x, int32_t y, int32_t count) {
        auto part = task.Parts()->Add();
        part->setName(name);
        part->setXSize(x);
        part->setYSize(y);
        part->setPlanNumber(count);
    }

    std::unique_ptr<TForm1> openForm(const QString& path) {
        // The factory captures the fixture and is called later, when the window starts a search.
        // Strategies are noted here, while the range and the runs are noted by the spy wrapped
        // around the real search.
        FormServices services{*settings, desktop,
                              [this](const std::shared_ptr<kw::ITask>& task, const SearchStrategies& s) {
                                  log.strategies = s;
                                  return std::make_unique<SpySearch>(makeCalcSearch(task, s), log);
                              }};
        return std::make_unique<TForm1>(path, std::move(services));
    }

    // Comparing whole contents before and after catches any rewrite that alters even one byte. A
    // file that can't be opened reads as empty.
    static QByteArray bytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static std::shared_ptr<kw::ITask> load(const QString& path) {
        auto task = kw::CoTask::Create();
        task->LoadFromFile(QFile::encodeName(path).toStdString());
        return task;
    }

    // The click is delivered synchronously, so clicking the start button returns only after the
    // search has ended, been stopped or been refused. Checks can follow directly, but anything
    // meant to happen in mid-search must be queued beforehand with duringSearch.
    static void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

    // Opens the task and starts a narrow search, which shows one warning
    // holding line.
    std::unique_ptr<TForm1> startWarnedOf(const QString& path, const QString& line) {
        auto form = openForm(path);
        form->show();
        startNarrow(*form);
        // EXPECT is used because ASSERT needs a function returning void. The test goes on after a
        // failure here, so the next check looks for an empty list before it reads the first
        // message.
        EXPECT_EQ(desktop.messages.size(), 1u);
        EXPECT_TRUE(!desktop.messages.empty() && desktop.messages[0].text.contains(line)) << warningTexts().toStdString();
        return form;
    }

    // A narrow search keeps runs to the end short.
    static void startNarrow(TForm1& form) {
        form.Edit1->setText("10");
        click(form.Button1);
    }

    // Runs action at the search's first look at pending events.
    static void duringSearch(std::function<void()> action) { QTimer::singleShot(0, std::move(action)); }

    // One line per message, as caption and text, mainly to show in a failed check what the window
    // said.
    QString warningTexts() const {
        QStringList texts;
        for (const auto& message : desktop.messages)
            texts << message.caption + ": " + message.text;
        return texts.join('\n');
    }

    // Removes the folder and the task files in it when destroyed. As the first of these members it
    // is destroyed last.
    QTemporaryDir dir;
    // Kept in memory, so a test neither reads nor changes stored settings of the user. It is
    // created before the constructor body runs, which already writes to it.
    std::unique_ptr<kw::SettingsStore> settings = kw::makeMemorySettingsStore();
    RecordingDesktop desktop;
    SearchLog log;
};

TEST_F(CalcWindowTest, WithoutFileNameWarnsAndEndsWithoutTouchingSettings) {
    // 77 differs from the default range of 1000, so a window that wrote its defaults on the way
    // out would be noticed below.
    settings->writeString("calc", "SearchRange", "77");
    auto form = openForm(QString());

    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].icon, Desktop::Icon::Warning);
    EXPECT_EQ(desktop.messages[0].caption, QStringLiteral("警告"));
    EXPECT_EQ(desktop.messages[0].text, QStringLiteral("File name is null!"));
    EXPECT_TRUE(form->ended());
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(settings->readString("calc", "SearchRange", ""), "77");
    // An ordinary close writes this key, as the tests of a finished run and of closing check. Its
    // absence shows that the failed start saved no settings.
    EXPECT_FALSE(settings->contains("calc", "Form Left"));
}

TEST_F(CalcWindowTest, UnreadableTaskFileShowsTheStoreMessageAndEnds) {
    const QString path = dir.filePath("broken.vnt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{ not a task");
    file.close();

    auto form = openForm(path);

    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].icon, Desktop::Icon::Error);
    // Only the presence of a text is checked, since its wording comes from the code that reads the
    // file.
    EXPECT_FALSE(desktop.messages[0].text.isEmpty());
    EXPECT_TRUE(form->ended());
    EXPECT_EQ(bytes(path), QByteArray("{ not a task"));
}

// The reader's reason reaches the user in the window's language, the file's
// place and name filled in.
TEST_F(CalcWindowTest, ATaskFileOfAnotherFormatIsRefusedInTheWindowsLanguage) {
    const QString path = dir.filePath("other.vnt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // This is well-formed JSON, so reading gets as far as the format field and is refused there,
    // unlike the broken text in the test before.
    file.write(R"({"format": "other", "version": 1})");
    file.close();

    auto form = openForm(path);

    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].caption, QStringLiteral("错误"));
    EXPECT_EQ(desktop.messages[0].text,
              QStringLiteral("无法读取作业文件“%1”：format：不是 Kerfwise 作业文件（应为“kerfwise-task”）").arg(path));
}

TEST_F(CalcWindowTest, ProtectedLockedLongNamedAndLinkedTaskFiles) {
    // The bytes of a valid task serve as content for each case, so differences in the outcome come
    // from the state of the file and not from the task.
    const std::string task = bytes(writeTask()).toStdString();
    for (const kw::test::FileCase c : kw::test::kAllFileCases) {
        const kw::test::TempDir folder;
        // Locals are destroyed in reverse order: the window goes first, then the file situation,
        // then the folder that holds the file.
        const kw::test::FileSituation situation(folder, c, ".vnt", task);
        desktop.messages.clear();
        auto form = openForm(QFile::decodeName(QByteArray::fromStdString(situation.path())));
        // A refused file ends the program before the window shows.
        if (!form->ended())
            startNarrow(*form);
        // A refused file also leaves the window ended, so ended() alone doesn't mean success. The
        // run counts as successful only if no message was shown as well.
        situation.expectOutcome(form->ended() && desktop.messages.empty(), warningTexts().toStdString(),
                                "正被另一个程序修改");
    }
}

TEST_F(CalcWindowTest, OpensIdleWithDefaultsAtTheScreenCentre) {
    const QString path = writeTask();
    auto form = openForm(path);

    EXPECT_TRUE(desktop.messages.empty()) << warningTexts().toStdString();
    EXPECT_FALSE(form->ended());
    EXPECT_EQ(form->windowTitle(), path);
    // A fixed border, at least the design size, as large as the texts need.
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_EQ(form->size(), form->minimumSize());
    // expandedTo takes the larger width and the larger height. The result equals the size itself
    // only if the window is at least 577 wide and 290 high; a size of 560 x 300 would become 577 x
    // 300 and fail.
    EXPECT_EQ(form->size().expandedTo(QSize(577, 290)), form->size());
    EXPECT_EQ(form->Edit1->text(), "1000");
    EXPECT_TRUE(form->RadioButton5->isChecked());
    EXPECT_TRUE(form->RadioButton1->isChecked());
    EXPECT_TRUE(form->RadioButton3->isChecked());
    EXPECT_FALSE(form->CheckBox1->isChecked());
    EXPECT_EQ(form->Button1->text(), QStringLiteral("开始"));
    EXPECT_TRUE(form->Button1->isDefault());
    EXPECT_TRUE(form->Button2->isEnabled());
    EXPECT_TRUE(form->Label3->text().isEmpty());

    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(form->pos(), QPoint((screen.width() - form->width()) / 2, (screen.height() - form->height()) / 2))
        << "centred by the size it shows at";
    // Raw, part, offcut and search strategy, left to right.
    const QList<QGroupBox*> groups{form->GroupBox3, form->GroupBox1, form->GroupBox2, form->GroupBox4};
    // Starts at 1 to compare each group with its left neighbour. The strict comparison means that
    // the boxes may not share even one column of pixels.
    for (int i = 1; i < groups.size(); ++i)
        EXPECT_LT(groups[i - 1]->geometry().right(), groups[i]->geometry().left()) << i;
    // findChildren also returns controls nested in group boxes, whose geometry is relative to
    // their parent, so the corner is mapped to the window first. A text that makes a control too
    // wide or too high pushes this corner outside.
    for (QWidget* control : form->findChildren<QWidget*>()) {
        if (!control->isVisible())
            continue;
        EXPECT_TRUE(form->rect().contains(control->mapTo(form.get(), control->rect().bottomRight())))
            << control->objectName().toStdString();
    }
}

TEST_F(CalcWindowTest, TextsAndJobNamesFollowTheLanguage) {
    const struct {
        kw::Language language;
        const char* start;
        const char* rawStrategy;
        const char* status;
        const char* job;
    } cases[] = {
        {kw::Language::English, "Start", "Raw Strategy", "Rate: ", "Job 1"},
        {kw::Language::German, "Start", "Plattenstrategie", "Ausnutzung: ", "Schnittbild 1"},
        {kw::Language::Chinese, "开始", "原材料策略", "优化率:", "作业1"},
    };
    // The language set in the last round stays in force after the loop. With Chinese as the last
    // row, that is the language in which tests without a language guard expect their texts.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        kw::useLanguage(c.language);
        const QString path = writeTask();
        auto form = openForm(path);
        EXPECT_EQ(form->Button1->text(), QString::fromUtf8(c.start));
        EXPECT_EQ(form->GroupBox3->title(), QString::fromUtf8(c.rawStrategy));
        form->show();
        startNarrow(*form);
        EXPECT_TRUE(form->Label3->text().startsWith(QString::fromUtf8(c.status))) << form->Label3->text().toStdString();
        // The job name is read from the saved file, so the language decides what is stored and not
        // only what is shown.
        EXPECT_EQ(load(path)->Jobs()->Item(0)->Name(), c.job);
    }
}

TEST_F(CalcWindowTest, FinishedRunReportsProgressRewritesTheFileAndEnds) {
    const QString path = writeTask();
    const QByteArray before = bytes(path);
    auto form = openForm(path);
    form->show();

    startNarrow(*form);

    EXPECT_TRUE(desktop.messages.empty()) << warningTexts().toStdString();
    EXPECT_TRUE(form->ended());
    EXPECT_FALSE(form->isVisible());
    EXPECT_NE(bytes(path), before);
    auto task = load(path);
    ASSERT_GT(task->Jobs()->Count(), 0);
    EXPECT_EQ(task->Jobs()->Item(0)->Name(), "作业1");
    // The bar counts pieces, not kinds of parts: 6 of A, 4 of B and 10 of C make 20.
    EXPECT_EQ(form->ProgressBar1->maximum(), 20);
    EXPECT_EQ(form->ProgressBar1->value(), 20);
    EXPECT_TRUE(form->Label3->text().startsWith(QStringLiteral("优化率:")))
        << form->Label3->text().toStdString();
    EXPECT_TRUE(settings->contains("calc", "Form Left"));
}

TEST_F(CalcWindowTest, StopLeavesTheFileUntouchedAndTheWindowIdle) {
    const QString path = writeTask();
    const QByteArray before = bytes(path);
    auto form = openForm(path);
    form->show();

    // Set only inside the callback, so it also stays false if the search never processes events
    // and the callback never runs.
    bool runningSeen = false;
    duringSearch([&] {
        // The same button starts and stops, so its text must have changed before the click below
        // can mean stop. Button2 is disabled for as long as the search runs.
        runningSeen = form->Button1->text() == QStringLiteral("停止") && !form->Button2->isEnabled();
        click(form->Button1);
    });
    click(form->Button1);

    EXPECT_TRUE(runningSeen);
    EXPECT_EQ(bytes(path), before);
    EXPECT_FALSE(form->ended());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->Button1->text(), QStringLiteral("开始"));
    EXPECT_TRUE(form->Button2->isEnabled());

    // A new start after a stop runs to the end.
    startNarrow(*form);
    // The stopped run and the new one both count, which gives 2.
    EXPECT_EQ(log.runs, 2);
    EXPECT_TRUE(form->ended());
    EXPECT_GT(load(path)->Jobs()->Count(), 0);
}

TEST_F(CalcWindowTest, ClosingTheWindowDuringASearchStopsItAndSavesNoResult) {
    const QString path = writeTask();
    const QByteArray before = bytes(path);
    auto form = openForm(path);
    form->show();

    bool stillOpenWhileRunning = false;
    duringSearch([&] {
        form->close();
        // Read right after close(): the window must stay up while the search is still on the call
        // stack, and disappear only once the click that started it returns.
        stillOpenWhileRunning = form->isVisible();
    });
    click(form->Button1);

    EXPECT_TRUE(stillOpenWhileRunning);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(bytes(path), before);
    // The window's own settings are kept as at every close.
    EXPECT_TRUE(settings->contains("calc", "Form Left"));
}

TEST_F(CalcWindowTest, InfiniteRawWidthRefusesToStartAndEndsWithoutSaving) {
    // A width of -1 marks the board as infinite, which the window refuses with the message checked
    // below.
    const QString path = writeTask([](kw::ITask& task) { task.Raws()->Item(0)->setXSize(-1); });
    const QByteArray before = bytes(path);
    auto form = openForm(path);
    form->show();

    click(form->Button1);

    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].caption, QStringLiteral("警告"));
    EXPECT_EQ(desktop.messages[0].text, QStringLiteral("XSize can not be infinite!"));
    EXPECT_EQ(log.runs, 0);
    EXPECT_TRUE(form->ended());
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(bytes(path), before);
}

// The refusal comes from the catalogue of the user's language.
TEST_F(CalcWindowTest, TheRefusalOfAnInfiniteRawIsInGerman) {
    // Declared before the window, so the language stays German until the window is destroyed.
    const kw_test::InLanguage german(kw::Language::German, kw::Language::Chinese);
    auto form = openForm(writeTask([](kw::ITask& task) { task.Raws()->Item(0)->setXSize(-1); }));
    form->show();
    click(form->Button1);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].caption, "Warnung");
    EXPECT_EQ(desktop.messages[0].text, "Das X-Maß darf nicht unbegrenzt sein!");
}

TEST_F(CalcWindowTest, RangeThatIsNoNumberShowsAnErrorAndLeavesTheWindowIdle) {
    const QString path = writeTask();
    const QByteArray before = bytes(path);
    auto form = openForm(path);
    form->show();
    // A lenient conversion would stop at the letter and search with 12; the whole text has to be a
    // number.
    form->Edit1->setText("12a");

    click(form->Button1);

    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].icon, Desktop::Icon::Error);
    EXPECT_TRUE(desktop.messages[0].text.contains("12a"));
    EXPECT_EQ(log.runs, 0);
    EXPECT_FALSE(form->ended());
    EXPECT_EQ(form->Button1->text(), QStringLiteral("开始"));
    EXPECT_TRUE(form->Button2->isEnabled());
    EXPECT_EQ(bytes(path), before);

    // The same window is used again, which shows that the error left it able to run a search.
    form->Edit1->setText("5");
    click(form->Button1);
    EXPECT_TRUE(form->ended());
}

TEST_F(CalcWindowTest, BestTimeLimitOutsideASecondHundredthToAWeekIsRefused) {
    const QString path = writeTask();
    const QByteArray before = bytes(path);
    auto form = openForm(path);
    form->show();
    form->CheckBox2->setChecked(true);
    // 0 never ended; 1e10 seconds overflowed the clock and ended at once.
    for (const char* seconds : {"0", "0.001", "1e10", "604801", "inf", "soon"}) {
        SCOPED_TRACE(seconds);
        desktop.messages.clear();
        // A week is 7 * 24 * 3600 = 604800 seconds, so 604801 is just over the limit and 0.001 is
        // below the smallest value of 0.01. "inf" can be converted to a floating-point value but
        // is not finite, while "soon" is no number at all. One window takes all the entries, so
        // each refusal must leave it ready for the next.
        form->Edit2->setText(seconds);

        click(form->Button1);

        ASSERT_EQ(desktop.messages.size(), 1u);
        EXPECT_EQ(desktop.messages[0].icon, Desktop::Icon::Error);
        EXPECT_TRUE(desktop.messages[0].text.contains(QString::fromUtf8(seconds)));
        // The message has to name the upper limit as well as the refused entry.
        EXPECT_TRUE(desktop.messages[0].text.contains("604800")) << desktop.messages[0].text.toStdString();
        EXPECT_EQ(log.runs, 0);
        EXPECT_FALSE(form->ended());
    }
    EXPECT_EQ(bytes(path), before);
}

TEST_F(CalcWindowTest, SearchGetsTheRangeOfAtLeastOneAndTheChosenStrategies) {
    struct Case {
        const char* text;
        int32_t range;
        bool strategiesOn;
    };
    // Values below 1 are raised to 1, so both 0 and -7 arrive as 1, and blanks around a number are
    // ignored, so " 25 " arrives as 25.
    for (const Case& c : {Case{"0", 1, false}, Case{"-7", 1, true}, Case{" 25 ", 25, false}}) {
        SCOPED_TRACE(c.text);
        // Clears the range and strategies of the round before, which could otherwise satisfy the
        // checks of this one.
        log = {};
        auto form = openForm(writeTask());
        form->Edit1->setText(c.text);
        (c.strategiesOn ? form->RadioButton6 : form->RadioButton5)->setChecked(true);
        (c.strategiesOn ? form->RadioButton2 : form->RadioButton1)->setChecked(true);
        (c.strategiesOn ? form->RadioButton4 : form->RadioButton3)->setChecked(true);
        form->CheckBox1->setChecked(c.strategiesOn);

        click(form->Button1);

        EXPECT_EQ(log.range, c.range);
        EXPECT_EQ(log.strategies.smallRaw, c.strategiesOn);
        EXPECT_EQ(log.strategies.goodOrder, c.strategiesOn);
        EXPECT_EQ(log.strategies.allowOffcut, c.strategiesOn);
        EXPECT_EQ(log.strategies.fastMode, c.strategiesOn);
        EXPECT_TRUE(form->ended());
    }
}

TEST_F(CalcWindowTest, SettingsWrittenAtCloseAreRestoredAtTheNextStart) {
    struct Case {
        const char* range;
        bool flags;
        QPoint position;
    };
    // The range is stored as typed, without a check, so "abc" has to come back too. The two cases
    // differ in every value, so the second one must overwrite what the first left in the store.
    for (const Case& c : {Case{"abc", true, QPoint(123, 45)}, Case{"250", false, QPoint(7, 300)}}) {
        SCOPED_TRACE(c.range);
        const QString path = writeTask();
        {
            // The block destroys this window before the next one opens the same task file.
            auto form = openForm(path);
            form->Edit1->setText(c.range);
            (c.flags ? form->RadioButton2 : form->RadioButton1)->setChecked(true);
            (c.flags ? form->RadioButton4 : form->RadioButton3)->setChecked(true);
            (c.flags ? form->RadioButton6 : form->RadioButton5)->setChecked(true);
            form->CheckBox1->setChecked(c.flags);
            form->show();
            form->move(c.position);
            click(form->Button2);
            EXPECT_FALSE(form->isVisible());
        }
        const std::string flag = c.flags ? "1" : "0";
        EXPECT_EQ(settings->readString("calc", "SearchRange", ""), c.range);
        for (const char* name : {"GoodOrder", "AllowOffcut", "SmallRaw", "Force Fast Calculate"})
            EXPECT_EQ(settings->readString("calc", name, ""), flag) << name;

        // This window is never shown, so the stored position must already be applied when the
        // window is constructed.
        auto form = openForm(path);
        EXPECT_EQ(form->Edit1->text(), c.range);
        EXPECT_EQ(form->RadioButton2->isChecked(), c.flags);
        EXPECT_EQ(form->RadioButton4->isChecked(), c.flags);
        EXPECT_EQ(form->RadioButton6->isChecked(), c.flags);
        EXPECT_EQ(form->CheckBox1->isChecked(), c.flags);
        EXPECT_EQ(form->pos(), c.position);
    }
}

TEST_F(CalcWindowTest, LinkLabelsOpenTheAddressesOfTheSettings) {
    const QString path = writeTask();
    auto defaults = openForm(path);
    click(defaults->Label7);
    click(defaults->Label8);
    ASSERT_EQ(desktop.opened.size(), 2u);
    EXPECT_TRUE(desktop.opened[0].isValid());
    EXPECT_NE(desktop.opened[0], desktop.opened[1]);
    EXPECT_TRUE(defaults->Label7->text().startsWith(QStringLiteral("国际域名: ")));
    EXPECT_TRUE(defaults->Label8->text().startsWith(QStringLiteral("国内域名: ")));

    settings->writeString("calc", "Home Page", "https://example.org/home");
    settings->writeString("calc", "Documentation", "https://example.org/docs");
    desktop.opened.clear();
    defaults.reset();  // one window at a time holds the task file
    auto configured = openForm(path);
    // Label8 is clicked before Label7, the reverse of the first round, so the expected list only
    // fits if each label opens its own address.
    click(configured->Label8);
    click(configured->Label7);
    EXPECT_EQ(desktop.opened, (std::vector<QUrl>{QUrl("https://example.org/docs"), QUrl("https://example.org/home")}));
    EXPECT_EQ(configured->Label7->text(), QStringLiteral("国际域名: https://example.org/home"));
}

TEST_F(CalcWindowTest, PartsThatFitNoRawAreListedBeforeTheSearchAndLeftOut) {
    const QString path = writeTask([](kw::ITask& task) {
        // 5000 x 5000 exceeds the 1000 x 600 board in both directions. This part gets index 3 and
        // the next one index 4, shown to the user as parts 4 and 5.
        addPart(task, "大板", 5000, 5000, 1);
        addPart(task, "木纹", 300, 200, 1);
        auto grain = task.Parts()->Item(4);
        // With both directions switched off, the part can't be placed although its size would fit
        // the board.
        grain->setDirXY(false);
        grain->setDirYX(false);
    });
    auto form = openForm(path);
    form->show();

    startNarrow(*form);

    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].caption, QStringLiteral("警告"));
    for (const QString& line : {QStringLiteral("零件 4: 大板 (比所有库存原材料都大)"),
                                QStringLiteral("零件 5: 木纹 (不允许任何摆放方向)")})
        EXPECT_TRUE(desktop.messages[0].text.contains(line)) << desktop.messages[0].text.toStdString();
    EXPECT_TRUE(form->ended());
    auto task = load(path);
    ASSERT_GT(task->Jobs()->Count(), 0);
    // Indices 0 to 2 are A, B and C, so a cut with index 3 or higher would belong to one of the
    // two parts that were left out.
    for (int32_t j = 0; j < task->Jobs()->Count(); ++j) {
        auto cuts = task->Jobs()->Item(j)->Cuts();
        for (int32_t c = 0; c < cuts->Count(); ++c)
            EXPECT_LT(cuts->Item(c)->PartIndex(), 3);
    }
}

// Switches the window's texts to English for one test.
struct InEnglish : kw_test::InLanguage {
    InEnglish() : InLanguage(kw::Language::English, kw::Language::Chinese) {}
};

TEST_F(CalcWindowTest, AKerfOfZeroIsShownFromTheStartAndTheSearchRuns) {
    const InEnglish english;
    const struct {
        int32_t kerf;
        // Null means that the label must be hidden and its text empty.
        const char* warning;
    } cases[] = {
        {0, "Board 10 x 6: saw kerf is 0 mm; parts are laid out without a saw cut between them"},
        {4, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kerf);
        desktop.messages.clear();
        // The kerf is set on the board, not on the task. In the expected text the 1000 x 600 board
        // reads 10 x 6, so sizes in the file are a hundred times the displayed ones.
        const QString path = writeTask([&](kw::ITask& task) { task.Raws()->Item(0)->setCutWidth(c.kerf); });
        auto form = openForm(path);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        EXPECT_EQ(form->Label10->isVisible(), c.warning != nullptr);
        EXPECT_EQ(form->Label10->text(), QString::fromUtf8(c.warning ? c.warning : ""));

        startNarrow(*form);

        // The zero kerf is reported only by the label; it opens no message and doesn't hold up the
        // search.
        EXPECT_TRUE(desktop.messages.empty()) << warningTexts().toStdString();
        EXPECT_TRUE(form->ended());
        EXPECT_GT(load(path)->Jobs()->Count(), 0);
    }
}

TEST_F(CalcWindowTest, WithNoBoardInStockThePartsAreListedWithThatReason) {
    const InEnglish english;
    const QString path = writeTask([](kw::ITask& task) { task.Raws()->Item(0)->setStockNumber(0); });
    auto form = openForm(path);
    form->show();

    startNarrow(*form);

    ASSERT_EQ(desktop.messages.size(), 1u);
    for (const char* line : {"Part 1: A (no board in stock)", "Part 3: C (no board in stock)"})
        EXPECT_TRUE(desktop.messages[0].text.contains(QString::fromUtf8(line))) << warningTexts().toStdString();
    // No part can be placed, so the file must still load and hold no job.
    EXPECT_EQ(load(path)->Jobs()->Count(), 0);
}

TEST_F(CalcWindowTest, ARangeTooWideForTheMemoryShowsAMessageAndLeavesTheFile) {
    const QString path = writeTask([](kw::ITask& task) {
        // Widths repeat after 37 parts and heights after 23, so no two of these 300 parts have the
        // same pair of sizes. For i = 40 the part is 50 + 3 * 5 = 65 wide and 40 + 17 * 7 = 159
        // high, with one piece. Together with A, B and C there are the 303 kinds that the message
        // names.
        for (int i = 0; i < 300; ++i)
            addPart(task, "P" + std::to_string(i), 50 + i % 37 * 5, 40 + i % 23 * 7, 1 + i % 5);
    });
    const QByteArray before = bytes(path);
    auto form = openForm(path);
    form->show();
    qputenv("KERFWISE_MEMORY_LIMIT", "6000000");
    form->Edit1->setText("1000");
    click(form->Button1);
    // The variable applies to the whole process. It is removed before the first ASSERT, which
    // could leave the test early and pass the limit on to later tests.
    qunsetenv("KERFWISE_MEMORY_LIMIT");

    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].icon, Desktop::Icon::Error);
    EXPECT_TRUE(desktop.messages[0].text.contains(QStringLiteral("\n\n在 303 种零件上搜索范围 1000 所需的内存超出本机可提供的量")))
        << warningTexts().toStdString();
    EXPECT_EQ(bytes(path), before);
    EXPECT_FALSE(form->ended());
    EXPECT_EQ(form->Button1->text(), QStringLiteral("开始"));
    EXPECT_TRUE(form->Button2->isEnabled());
}

// The board of writeTask and its parts are of no material; an oak board and
// oak parts make a second group, and a walnut part has no board at all.
void addOakAndWalnut(kw::ITask& task) {
    // With a scale of 100, the thickness of 2000 given to E below is shown as 20 mm.
    task.setScale(100);
    task.setLengthUnit("mm");
    auto oak = task.Raws()->Add();
    oak->setSpec("Oak");
    oak->setXSize(900);
    oak->setYSize(700);
    // A stock of -1 does not count as empty: the test that follows D through the jobs expects its
    // pieces on this board.
    oak->setStockNumber(-1);
    // D is given as "oak " in lower case with a trailing blank, while the board says "Oak"; the
    // two must still match. D gets part index 3 and E index 4, and the oak board is raw 1.
    for (const auto& [name, spec, z] : {std::tuple{"D", "oak ", 0}, {"E", "Walnut", 2000}}) {
        auto part = task.Parts()->Add();
        part->setName(name);
        part->setSpec(spec);
        part->setZSize(z);
        part->setXSize(200);
        part->setYSize(150);
        part->setPlanNumber(7);
    }
}

TEST_F(CalcWindowTest, StopDuringASearchOfTwoMaterialsLeavesTheFileUntouched) {
    const QString path = writeTask(addOakAndWalnut);
    const QByteArray before = bytes(path);
    auto form = openForm(path);
    form->show();

    // The click comes at the first look at events, with two materials to search. It must end the
    // whole run, not just the material being searched at that moment.
    duringSearch([&] { click(form->Button1); });
    click(form->Button1);

    EXPECT_EQ(bytes(path), before);
    EXPECT_FALSE(form->ended());
    EXPECT_EQ(form->Button1->text(), QStringLiteral("开始"));
}

TEST_F(CalcWindowTest, PartOfAMaterialNoBoardHasIsNamedWithItsMaterialAndTheRestIsCut) {
    const QString path = writeTask(addOakAndWalnut);
    const auto form = startWarnedOf(path, QStringLiteral("零件 5: E (没有此材料的原材料: Walnut, 20 mm thickness)"));
    EXPECT_TRUE(form->ended());
    auto task = load(path);
    // The 20 pieces of A, B and C and the 7 of D make 27; the 7 pieces of E are left out of the
    // count.
    EXPECT_EQ(form->ProgressBar1->value(), 27);
    for (int32_t j = 0; j < task->Jobs()->Count(); ++j) {
        const auto job = task->Jobs()->Item(j);
        auto cuts = job->Cuts();
        for (int32_t c = 0; c < cuts->Count(); ++c)
            EXPECT_EQ(cuts->Item(c)->PartIndex() == 3, job->RawIndex() == 1);
    }
}

// Boards of two materials: a part too large for those of its own is said to
// be, whatever the size of the others.
TEST_F(CalcWindowTest, APartLargerThanTheBoardsOfItsMaterialIsNamedWithItsMaterial) {
    const InEnglish english;
    const QString path = writeTask([](kw::ITask& task) {
        addOakAndWalnut(task);
        auto part = task.Parts()->Add();
        part->setName("F");
        part->setSpec("Oak");
        // 1000 x 800 is larger than the 900 x 700 oak board whichever way the part is turned. F
        // follows D and E, so it has index 5 and is listed as part 6.
        part->setXSize(1000);
        part->setYSize(800);
        part->setPlanNumber(1);
    });
    startWarnedOf(path, QStringLiteral("Part 6: F (larger than every board of its material (Oak, 0 mm thickness))"));
}

TEST_F(CalcWindowTest, BestLayoutChoiceIsKeptAndFinishNowWritesTheBestLayoutSoFar) {
    const QString path = writeTask(addOakAndWalnut);
    auto form = openForm(path);
    form->show();
    form->CheckBox2->setChecked(true);
    // Ten minutes is far longer than the test should take, so a quick end shows that Button3 and
    // not the time limit finished the search.
    form->Edit2->setText("600");

    bool finishShown = false;
    duringSearch([&] {
        // Read before the click, while the search runs; the best search test below checks that the
        // button is hidden again afterwards.
        finishShown = form->Button3->isVisible();
        click(form->Button3);
    });
    startNarrow(*form);

    EXPECT_TRUE(finishShown);
    EXPECT_TRUE(log.strategies.best);
    EXPECT_DOUBLE_EQ(log.strategies.timeLimit, 600);
    EXPECT_TRUE(form->ended());
    auto task = load(path);
    int64_t pieces = 0;
    for (int32_t j = 0; j < task->Jobs()->Count(); ++j)
        pieces += int64_t{task->Jobs()->Item(j)->Cuts()->Count()} * task->Jobs()->Item(j)->Repeat();
    EXPECT_EQ(pieces, 27);
    EXPECT_TRUE(settings->readBool("calc", "Best Layout", false));
    EXPECT_EQ(settings->readString("calc", "Best Time Limit", ""), "600");
}

TEST_F(CalcWindowTest, BestLayoutIsCheckedWithTenSecondsUntilAChoiceIsStoredAndTheBeamSearchIsOneClickAway) {
    // Drops the choice stored by the fixture's constructor. The store is replaced only while no
    // window is open, because a window is given the store that exists when it is opened.
    settings = kw::makeMemorySettingsStore();
    {
        auto form = openForm(writeTask());
        EXPECT_TRUE(form->CheckBox2->isChecked());
        EXPECT_EQ(form->Edit2->text(), "10");
        form->show();
        duringSearch([&] { click(form->Button3); });
        startNarrow(*form);
        EXPECT_TRUE(log.strategies.best);
        EXPECT_DOUBLE_EQ(log.strategies.timeLimit, 10);
        EXPECT_TRUE(form->ended());
    }
    // The fallback is false, so this passes only if the close really stored true. The check for
    // the beam search below uses true as its fallback for the same reason.
    EXPECT_TRUE(settings->readBool("calc", "Best Layout", false));

    // One click gives the beam search, with the layout it gives on its own.
    settings = kw::makeMemorySettingsStore();
    // The window above has written its result into task.vnt, so the task is written afresh before
    // both searches start from it.
    const QString path = writeTask();
    auto alone = load(path);
    CalcSession session(alone);
    // Uses the range of 10 that startNarrow types and leaves the options off, as they are in a
    // window with an empty store.
    session.Prepare({10, false, false, false, false});
    ASSERT_TRUE(session.Run());
    const QString expected = dir.filePath("alone.vnt");
    alone->SaveToFile(QFile::encodeName(expected).toStdString());
    {
        auto form = openForm(path);
        form->show();
        // The box starts checked with an empty store, so a single click clears it.
        form->CheckBox2->click();
        startNarrow(*form);
        EXPECT_FALSE(log.strategies.best);
        EXPECT_TRUE(form->ended());
    }
    // Equal bytes require that the window passes the same settings on, that the search gives the
    // same layout each time, and that saving adds nothing of the window's own.
    EXPECT_EQ(bytes(path), bytes(expected));
    EXPECT_FALSE(settings->readBool("calc", "Best Layout", true));

    for (const bool stored : {false, true}) {
        settings->writeBool("calc", "Best Layout", stored);
        // The window is a temporary, gone at the end of this statement, so the next round can open
        // the same file.
        EXPECT_EQ(openForm(path)->CheckBox2->isChecked(), stored) << stored;
    }
}

TEST_F(CalcWindowTest, StopDuringTheBestSearchLeavesTheFileUntouched) {
    const QString path = writeTask();
    const QByteArray before = bytes(path);
    auto form = openForm(path);
    form->show();
    form->CheckBox2->setChecked(true);

    duringSearch([&] { click(form->Button1); });
    click(form->Button1);

    EXPECT_EQ(bytes(path), before);
    EXPECT_FALSE(form->ended());
    EXPECT_FALSE(form->Button3->isVisible());
    // The stopped search's "s left" and progress would read as if it still ran.
    EXPECT_TRUE(form->Label3->text().isEmpty()) << form->Label3->text().toStdString();
    // QProgressBar::reset() sets the value to one below the minimum, for example -1 for a minimum
    // of 0, so a bar that merely stands at its minimum would not pass.
    EXPECT_EQ(form->ProgressBar1->value(), form->ProgressBar1->minimum() - 1) << "the bar is reset";
}

}  // namespace
}  // namespace vorncalc
