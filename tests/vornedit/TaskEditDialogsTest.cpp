// The Properties dialog as ShowPropertyPage runs it, and the Summary window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QTranslator>

#include "platform/NumberText.h"
#include "platform/SettingsStore.h"
#include "tests/support/FixedBorder.h"
#include "vorn/NewTaskDefaults.h"
#include "contract/Bands.h"
#include "tests/vornedit/TaskEditFixture.h"
#include "vornedit/control/TaskEditImpl1.h"
#include "vornedit/dialogs/BandsForm.h"
#include "vornedit/dialogs/PropertiesForm.h"
#include "vornedit/dialogs/Unit2.h"

using namespace vornedit;
using namespace kw::test;

namespace {

// Tests three windows of the task editor on tasks built in memory. The Properties tests run the
// real modal loop and reach the open dialog through a timer. The Edge Bands tests put their
// callback in place of that loop, and the Summary tests fill a TForm2 directly or check the
// computed figures without a window. Results are read from the task, its undo history, the texts
// shown and a settings store in memory. Windows that follow each other on one store show what is
// remembered between them.
class PropertiesTest : public ::testing::Test {
protected:
    // At a scale of 100 the task counts in hundredths, so the 350 set here stands for 3.5 in the
    // dialog.
    void SetUp() override {
        history = makeHistory();
        task = history->Task();
        task->setScale(100);
        task->setDefaultCutWidth(350);
        edit = std::make_unique<TTaskEdit>(nullptr, settings);
        edit->setTaskHistory(history);
    }

    // Runs ShowPropertyPage; act sees the dialog as it shows and closes it.
    // Returns whether any other window (a message box) came up meanwhile.
    bool runDialog(const std::function<void(TForm1&)>& act) {
        // The zero timer is queued before the dialog exists and fires once its modal loop runs,
        // when the dialog is the active modal window.
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<TForm1*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            act(*d);
        });
        // A message box would block the run: note it and close it.
        bool messageBox = false;
        QTimer watch;
        // A message box opened from within act runs a loop of its own, and act waits for it. The
        // timer still fires in that loop, so the box is closed and act can go on.
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                messageBox = true;
                messages << box->text();
                box->close();
            }
        });
        watch.start(10);
        edit->ShowPropertyPage();
        return messageBox;
    }

    std::shared_ptr<kw::SettingsStore> settings = kw::makeMemorySettingsStore();
    std::shared_ptr<kw::ITaskHistory> history;
    std::shared_ptr<kw::ITask> task;
    std::unique_ptr<TTaskEdit> edit;
    QStringList messages;  // texts of the message boxes that came up
};

}  // namespace

TEST_F(PropertiesTest, HasAFixedBorder) {
    TForm1 form(nullptr, settings);
    expectFixedBorder(form, QSize(442, 311));
}

TEST_F(PropertiesTest, ShowsDisplayUnitsAndStoresRoundedInternalUnits) {
    QString shown;
    runDialog([&](TForm1& d) {
        shown = d.CutWidthEdit->text();
        d.CutWidthEdit->setText("2.125");
        // A negative length is not scaled to -500: it is stored as the single value -1.
        d.CutLengthEdit->setText("-5");
        // Stored as 0.5 x 100 = 50.
        d.MinCutSizeEdit->setText("0.5");
        d.CubeButton->setChecked(true);
        d.accept();
    });
    EXPECT_EQ(shown, "3.5");
    EXPECT_EQ(task->DefaultCutWidth(), 212);  // 212.5 rounds to the even 212
    EXPECT_EQ(task->DefaultCutLength(), -1);
    EXPECT_EQ(task->DefaultMinCutSize(), 50);
    EXPECT_EQ(task->DefaultType(), kw::kTypeCube);
    EXPECT_TRUE(settings->readBool("taskedit", "DefaultCube", false));
}

// Choosing sixteenths on a task of scale 100 refines its unit: every length
// keeps its value, the kerf typed as a fraction is exact, and the dialog
// shows the task's fractions when it opens again.
TEST_F(PropertiesTest, ChoosingInchesWithFractionsKeepsEveryLengthExact) {
    // At the scale of 100 this raw is 96 long with a kerf of 0.12, two lengths that the change of
    // scale must carry over.
    const auto raw = task->Raws()->Add();
    raw->setXSize(9600);
    raw->setCutWidth(12);
    EXPECT_FALSE(runDialog([&](TForm1& d) {
        EXPECT_FALSE(d.FeetBox->isEnabled());
        // Feet make sense only with fractions, so the box stays disabled until a fraction is
        // chosen. The entry is found by its data, the denominator 16, and not by its text.
        d.FractionBox->setCurrentIndex(d.FractionBox->findData(16));
        EXPECT_TRUE(d.FeetBox->isEnabled());
        d.FeetBox->setChecked(true);
        d.CutWidthEdit->setText("1/8");
        d.MinCutSizeEdit->setText("1' 1/2\"");
        d.accept();
    }));
    EXPECT_EQ(task->LengthFraction(), 16);
    EXPECT_TRUE(task->LengthInFeet());
    EXPECT_EQ(task->Scale() % 64, 0);
    // The exact scale is left open, so the expected lengths are worked out from it. At 1600, say,
    // the raw is 153600, its kerf 192, the 1/8 typed 200 and the 1' 1/2" (12.5 inches) 20000.
    const int32_t perInch = task->Scale();
    EXPECT_EQ(raw->XSize(), 96 * perInch);
    EXPECT_EQ(raw->CutWidth(), perInch * 12 / 100);
    EXPECT_EQ(task->DefaultCutWidth(), perInch / 8);
    EXPECT_EQ(task->DefaultMinCutSize(), perInch * 25 / 2);
    EXPECT_EQ(settings->readInt("taskedit", "LengthFraction", 0), 16);

    QString shown;
    EXPECT_TRUE(runDialog([&](TForm1& d) {
        shown = d.MinCutSizeEdit->text();
        d.CutWidthEdit->setText("0.1");
        d.accept();
        // The refused accept() leaves the dialog open, so it takes a reject() to end the run. The
        // kerf of 1/8 must survive both.
        d.reject();
    }));
    EXPECT_EQ(shown, "1' 1/2\"");
    EXPECT_EQ(messages, QStringList{"Cut Width: '0.1' is no whole number of 1/16 inch: write 1/16\" or 1/8\"."});
    EXPECT_EQ(task->DefaultCutWidth(), perInch / 8);
}

TEST_F(PropertiesTest, OkWithABadNumberNamesTheBoxAndKeepsTheDialogOpen) {
    const struct {
        // The object name by which the box is found; the message uses the caption that the user
        // sees.
        const char* box;
        const char* text;
        QString message;
    } cases[] = {
        {"CutLengthEdit", "abc", "Cut Length: 'abc' is not a number."},
        {"MinCutSizeEdit", "1,500", "Min Cut Size: '1,500' is ambiguous: write the decimal point as '.' and "
                                    "no group separator (',')."},
        {"LengthUnitEdit", "2.5", "Length Unit: '2.5' is not a number."},
        {"CutPriceEdit", "-1", "Price per Metre of Cut: a price must not be negative."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        bool openAfterBadOk = false;
        bool focusOnBox = false;
        runDialog([&](TForm1& d) {
            d.LineButton->setChecked(true);
            // A good value typed beside the bad one, to show that a refusal does not throw it
            // away: 1.5 has to arrive as 150 in the end.
            d.CutWidthEdit->setText("1.5");
            auto* box = d.findChild<QLineEdit*>(c.box);
            // Kept so that the box can be mended with the text it opened with, whatever that is
            // for the box at hand.
            const QString good = box->text();
            box->setText(c.text);
            d.accept();
            // Both are read between the two calls of accept(), since the second one hides the
            // dialog and sets its result.
            openAfterBadOk = d.isVisible() && d.result() != QDialog::Accepted;
            focusOnBox = d.focusWidget() == box;
            box->setText(good);
            d.accept();
        });
        EXPECT_EQ(messages, QStringList{c.message});
        EXPECT_TRUE(openAfterBadOk);
        EXPECT_TRUE(focusOnBox);
        // Nothing typed into the dialog is lost: OK once mended applies it all.
        EXPECT_EQ(task->DefaultType(), kw::kTypeLine);
        EXPECT_EQ(task->DefaultCutWidth(), 150);
        // Each case compares the whole list, so a message left over from the one before would make
        // it fail.
        messages.clear();
    }
}

TEST_F(PropertiesTest, TheCostsPageSetsTheCutPriceAndTheCurrency) {
    task->setCutPrice(0.4);
    QString shown;
    runDialog([&](TForm1& d) {
        shown = d.CutPriceEdit->text();
        d.CutPriceEdit->setText("0.75");
        // The blanks around the currency are trimmed before it is stored.
        d.CurrencyEdit->setText(" EUR ");
        d.accept();
    });
    EXPECT_EQ(shown, "0.4");
    EXPECT_DOUBLE_EQ(task->CutPrice(), 0.75);
    EXPECT_EQ(task->Currency(), "EUR");
}

TEST_F(PropertiesTest, StoredDefaultsGiveANewTaskTheUnitsChosen) {
    runDialog([&](TForm1& d) {
        d.CutWidthEdit->setText("4");
        d.LengthUnitBox->setCurrentText("in. x in.");
        d.AreaUnitBox->setCurrentText("ft. x ft.");
        d.accept();
    });
    const auto fresh = kw::CoTask::Create();
    vorn::applyNewTaskDefaults(*settings, *fresh);
    EXPECT_EQ(fresh->LengthUnit(), "in. x in.");
    EXPECT_EQ(fresh->AreaUnit(), "ft. x ft.");
    // The default is compared by way of the new task's own FromDisplay, because that task need not
    // have the scale of 100 used here.
    EXPECT_EQ(fresh->DefaultCutWidth(), fresh->FromDisplay(4));
}

// Cancel protects the task only. What was typed still becomes the default for later tasks, with
// the cut width kept as the text "7" and not as a scaled number.
TEST_F(PropertiesTest, CancelKeepsTheTaskButStoresTheDefaults) {
    const bool canUndoBefore = history->CanUndo();
    runDialog([&](TForm1& d) {
        d.CutWidthEdit->setText("7");
        d.LengthUnitBox->setCurrentText("in. x in.");
        d.AreaUnitBox->setCurrentText("ft. x ft.");
        d.reject();
    });
    EXPECT_EQ(task->DefaultCutWidth(), 350);
    EXPECT_EQ(settings->readString("taskedit", "DefaultCutWidth", ""), "7");
    EXPECT_EQ(settings->readString("taskedit", "LengthUnit", ""), "in. x in.");
    EXPECT_EQ(settings->readString("taskedit", "AreaUnit", ""), "ft. x ft.");
    // The dialog was never told this value, yet it is stored with the rest; the fallback of -1
    // would show up if it were missing.
    EXPECT_EQ(settings->readInt("taskedit", "DecSize", -1), 2);
    // Its checkpoint records no step that changes nothing.
    EXPECT_EQ(history->CanUndo(), canUndoBefore);
}

// The type 3 belongs to none of the three buttons. OK must not replace it with a type the user
// never chose, so the task keeps the 3 and all three defaults are stored as false.
TEST_F(PropertiesTest, AnUnknownDefaultTypeSelectsNothingAndStays) {
    task->setDefaultType(3);
    bool anyChecked = true;
    runDialog([&](TForm1& d) {
        anyChecked = d.LineButton->isChecked() || d.RectButton->isChecked() || d.CubeButton->isChecked();
        d.accept();
    });
    EXPECT_FALSE(anyChecked);
    EXPECT_EQ(task->DefaultType(), 3);
    for (const char* name : {"DefaultLine", "DefaultRect", "DefaultCube"}) {
        EXPECT_TRUE(settings->contains("taskedit", name));
        // With true as the fallback, an entry that was never written could not pass for a stored
        // false.
        EXPECT_FALSE(settings->readBool("taskedit", name, true)) << name;
    }
}

namespace {

// The "Edge Bands" dialog as ShowBands runs it: act drives the dialog.
class BandsDialogTest : public ::testing::Test {
protected:
    // The part measures 600 x 400 at the scale of 100. The event handler is set only after the
    // history is in place, so events counts nothing but the changes made by a test. Messages are
    // collected instead of shown, as a real box would block the run.
    void SetUp() override {
        history = makeHistory();
        task = history->Task();
        task->setScale(100);
        part = addPart(*task, 60000, 40000);
        edit = std::make_unique<TTaskEdit>(nullptr, settings);
        edit->setTaskHistory(history);
        edit->RaiseEvent = [this](kw::com::DISPID id, std::vector<kw::com::Variant>&) {
            if (id == eventid::OnDataChange) ++events;
        };
        edit->Modal.message = [this](QWidget*, kw::ModalBoxes::Icon, const QString&, const QString& text) {
            messages << text;
        };
    }
    // Puts act in place of the modal loop, so it runs directly inside ShowBands. The stored
    // function refers to act and is valid only until run returns. The cast to a reference throws
    // if some other dialog is opened.
    void run(const std::function<void(TBandsForm&)>& act) {
        edit->Modal.exec = [&](QDialog& d) {
            act(dynamic_cast<TBandsForm&>(d));
            return 0;
        };
        edit->ShowBands();
    }
    // Setting the text of a QTableWidget item signals a changed cell, so the form handles it as it
    // does a finished edit by the user.
    static void type(TBandsForm& f, int row, int column, const QString& text) {
        f.BandTable->item(row, column)->setText(text);
    }

    std::shared_ptr<kw::SettingsStore> settings = kw::makeMemorySettingsStore();
    std::shared_ptr<kw::ITaskHistory> history;
    std::shared_ptr<kw::ITask> task;
    std::shared_ptr<kw::IPart> part;
    std::unique_ptr<TTaskEdit> edit;
    int events = 0;
    QStringList messages;
};

}  // namespace

TEST_F(BandsDialogTest, AddAndEditBandsEachChangeOneUndoStep) {
    run([&](TBandsForm& f) {
        f.AddClick();
        f.AddClick();
        ASSERT_EQ(f.BandTable->rowCount(), 2);
        // A new band is named by its place in the list, counted from 1.
        EXPECT_EQ(f.BandTable->item(1, TBandsForm::kName)->text(), "Band 2");
        type(f, 0, TBandsForm::kName, "Oak");
        type(f, 0, TBandsForm::kThickness, "0.4");
        type(f, 0, TBandsForm::kExtraLength, "30");
        type(f, 1, TBandsForm::kWidth, "abc");  // refused with a message, the cell shows the value again
        EXPECT_EQ(f.BandTable->item(1, TBandsForm::kWidth)->text(), "0.00");
        type(f, 1, TBandsForm::kWidth, "-1");
        f.FinishedBox->click();
    });
    const auto bands = task->Bands();
    ASSERT_EQ(bands->Count(), 2);
    EXPECT_EQ(bands->Item(0)->Name(), "Oak");
    // 0.4 and 30 are lengths and scaled by 100, to 40 and 3000.
    EXPECT_EQ(bands->Item(0)->Thickness(), 40);
    EXPECT_EQ(bands->Item(0)->ExtraLength(), 3000);
    EXPECT_EQ(bands->Item(1)->Width(), 0);
    EXPECT_TRUE(task->SizesAreFinished());
    // One message for "abc" and one for "-1". Neither refusal raises an event or leaves an undo
    // step behind.
    EXPECT_EQ(messages.size(), 2);
    EXPECT_EQ(events, 6);  // two adds, three cells, the check box

    // Undo takes the steps back one by one.
    edit->Undo1Click();
    EXPECT_FALSE(task->SizesAreFinished());
    // This takes back the extra length alone; the thickness, typed before it, has to stay.
    edit->Undo1Click();
    EXPECT_EQ(task->Bands()->Item(0)->ExtraLength(), 0);
    EXPECT_EQ(task->Bands()->Item(0)->Thickness(), 40);
    // Three more steps take back the thickness, the name and the second band. What is left is the
    // first band as it was added, under its first name.
    for (int i = 0; i < 3; ++i) edit->Undo1Click();
    EXPECT_EQ(task->Bands()->Count(), 1);
    EXPECT_EQ(task->Bands()->Item(0)->Name(), "Band 1");
}

// A price is a plain number per metre, not a length in the task's scale.
TEST_F(BandsDialogTest, APricePerMetreIsStoredAsTypedAndANegativeOneRefused) {
    task->Bands()->Add()->setName("Oak");
    run([&](TBandsForm& f) {
        // Scaled like a length, 1.25 would be stored as 125.
        type(f, 0, TBandsForm::kPrice, "1.25");
        EXPECT_EQ(f.BandTable->item(0, TBandsForm::kPrice)->text(), "1.25");
        type(f, 0, TBandsForm::kPrice, "-2");
        EXPECT_EQ(f.BandTable->item(0, TBandsForm::kPrice)->text(), "1.25");
    });
    EXPECT_DOUBLE_EQ(task->Bands()->Item(0)->Price(), 1.25);
    EXPECT_EQ(messages, QStringList{"A price must not be negative."});
}

// Edges refer to bands by index, with -1 for none, so taking a band out of the middle shifts the
// meaning of every higher index.
TEST_F(BandsDialogTest, DeletingABandClearsItsEdgesAndRenumbersTheRestUndoably) {
    for (const char* name : {"Oak", "PVC", "ABS"}) task->Bands()->Add()->setName(name);
    part->setBandTop(0);
    part->setBandBottom(1);
    part->setBandLeft(2);
    run([&](TBandsForm& f) {
        f.BandTable->setCurrentCell(1, TBandsForm::kName);
        f.DeleteClick();
        ASSERT_EQ(f.BandTable->rowCount(), 2);
        EXPECT_EQ(f.BandTable->item(1, TBandsForm::kName)->text(), "ABS");
    });
    // The part is taken from the task anew after each step, so the check reads what the task holds
    // now, even if a step has put another object in its place.
    part = task->Parts()->Item(0);
    // Band 1 is gone: the top keeps 0, the bottom loses its band and becomes -1, and the left edge
    // goes from 2 to 1, still ABS.
    EXPECT_EQ(kw::PartBands(*part), (kw::EdgeBands{0, -1, 1, -1}));
    // The deletion and the changes to the edges count as one step, so a single Undo brings
    // everything back.
    EXPECT_EQ(events, 1);
    edit->Undo1Click();
    part = task->Parts()->Item(0);
    EXPECT_EQ(task->Bands()->Count(), 3);
    EXPECT_EQ(kw::PartBands(*part), (kw::EdgeBands{0, 1, 2, -1}));
}

TEST_F(BandsDialogTest, OfferedBesideTheGridOptionsOfBothGrids) {
    int shown = 0;
    edit->Modal.exec = [&](QDialog& d) {
        // A pointer cast, unlike the one in run: another dialog counts as zero here and does not
        // throw.
        shown += dynamic_cast<TBandsForm*>(&d) != nullptr;
        return 0;
    };
    edit->PopupMenu1->findChild<QAction*>("EdgeBands1")->trigger();
    edit->PopupMenu4->findChild<QAction*>("EdgeBands2")->trigger();
    EXPECT_EQ(shown, 2);
}

TEST(Summary, FiguresOfTheExample) {
    auto h = makeHistory(2000, 1000);
    auto t = h->Task();
    // A million square length units make one area unit, so a board of 2000 x 1000 counts as 2 m².
    t->setUnitRateLength(1000000);
    t->setUnitRateArea(1);
    t->setAreaUnit("m x m");
    addPart(*t, 500, 500);
    // The job is cut three times: three boards are 6.00, and two parts of 0.25 on each make 1.50,
    // a rate of 25%.
    auto j = addJob(*t, 3);
    addCut(*j, {0, 0, 500, 500});
    addCut(*j, {510, 0, 500, 500});
    auto settings = std::shared_ptr<kw::SettingsStore>(kw::makeMemorySettingsStore());
    {
        // The block ends this window before the next one is built, so that its placement and
        // widths are in the store by then.
        TForm2 f(nullptr, settings);
        f.ShowTask(*t);
        EXPECT_EQ(f.Label1->text(), "Total Raw Area = 6.00 m\u00b2");
        EXPECT_EQ(f.Label2->text(), "Total Raw Number = 3");
        EXPECT_EQ(f.Label3->text(), "Total Part Area = 1.50 m\u00b2");
        EXPECT_EQ(f.Label4->text(), "Total Part Number = 6");
        EXPECT_EQ(f.Label5->text(), "Total Rate = 25.00%");
        ASSERT_EQ(f.ListView1->topLevelItemCount(), 1);
        EXPECT_EQ(f.ListView1->topLevelItem(0)->text(8), "3");
        f.ListView1->setColumnWidth(2, 77);
        f.setGeometry(10, 20, 500, 300);
    }
    // Placement and column widths are kept for the next showing.
    TForm2 again(nullptr, settings);
    EXPECT_EQ(again.ListView1->columnWidth(2), 77);
    EXPECT_EQ(again.geometry().width(), 500);
}

TEST(Summary, BoardsUsedAgainstTheFewestEachMaterialNeeds) {
    auto h = makeHistory(1000, 1000);
    auto t = h->Task();
    t->Raws()->Item(0)->setSpec("Birch");
    // A second material of the same size that no job uses; the label must not give it a line.
    auto oak = t->Raws()->Add();
    oak->Assign(*t->Raws()->Item(0));
    oak->setSpec("Oak");
    // Larger than half the board each way: a board each.
    auto part = addPart(*t, 600, 600);
    part->setSpec("Birch");
    part->setPlanNumber(3);
    // Two parts side by side would need 1200 of the 1000 available, so the three planned parts
    // need three boards. Four repeats use one more, which makes the two figures differ.
    auto j = addJob(*t, 4);
    addCut(*j, {0, 0, 600, 600});
    auto settings = std::shared_ptr<kw::SettingsStore>(kw::makeMemorySettingsStore());
    TForm2 f(nullptr, settings);
    f.ShowTask(*t);
    EXPECT_FALSE(f.BoundLabel->isHidden());
    EXPECT_EQ(f.BoundLabel->text().toStdString(),
              "Boards Used = 4, Fewest Possible = 3\nBirch: 4 used, fewest possible 3");
}

// Finished sizes: the 500 x 500 part with a 10 thick band on top is cut
// 500 x 490, and the rate counts that, as the task's rate does.
// The figure lines come from the catalogue under the window's own name, so
// that its translations apply; a translation may move the unit before the figure.
TEST(Summary, FigureLinesAreTranslatedAsTheWindowsTexts) {
    class Catalogue : public QTranslator {
    public:
        // No catalogue file is loaded, so the base class would call itself empty, and
        // installTranslator() treats that as a failure.
        bool isEmpty() const override { return false; }
        QString translate(const char* context, const char* source, const char*, int) const override {
            // Texts are looked up by context as well as by source. For anything not handled here a
            // null string is returned and Qt falls back to the source text, which is why Label2
            // stays in English.
            if (QByteArray(context) != "vornedit::TForm2") return {};
            // The places are numbered, so the translation can put the unit first although the
            // figure is still passed first.
            if (QByteArray(source) == "Total Raw Area = %1 %2") return "%2: %1";
            if (QByteArray(source) == "Total Rate = %1") return "Rate %1";
            return {};
        }
    } catalogue;
    QCoreApplication::installTranslator(&catalogue);
    auto h = makeHistory(2000, 1000);
    auto t = h->Task();
    t->setUnitRateLength(1000000);
    t->setUnitRateArea(1);
    t->setAreaUnit("m x m");
    addPart(*t, 500, 500);
    // One part on each of the three boards: 0.75 of 6.00, which is the 12.50% below.
    addCut(*addJob(*t, 3), {0, 0, 500, 500});
    TForm2 f(nullptr, std::shared_ptr<kw::SettingsStore>(kw::makeMemorySettingsStore()));
    f.ShowTask(*t);
    // Translators apply to the whole application. This one is removed as soon as the labels are
    // filled; they keep the texts they have.
    QCoreApplication::removeTranslator(&catalogue);
    EXPECT_EQ(f.Label1->text(), "m\u00b2: 6.00");
    EXPECT_EQ(f.Label5->text(), "Rate 12.50%");
    EXPECT_EQ(f.Label2->text(), "Total Raw Number = 3");
}

TEST(Summary, PartAreaIsTheCutSizeOfFinishedParts) {
    auto h = makeHistory(2000, 1000);
    auto t = h->Task();
    t->setUnitRateLength(1000000);
    t->setUnitRateArea(1);
    t->Bands()->Add()->setThickness(10);
    addPart(*t, 500, 500)->setBandTop(0);
    t->setSizesAreFinished(true);
    auto j = addJob(*t, 3);
    addCut(*j, {0, 0, 500, 490});
    addCut(*j, {510, 0, 500, 490});
    const cutstats::SummaryFigures f = cutstats::ComputeSummary(*t);
    // Six pieces of 500 x 490 make 1.47, where the finished size would give 1.50. Against 6.00 of
    // boards the rate is 0.245 and not 0.25.
    EXPECT_DOUBLE_EQ(f.partArea, 6 * 500.0 * 490 / 1000000);
    EXPECT_DOUBLE_EQ(f.partArea / f.rawArea, t->TaskRate());
}

TEST(Summary, OpensWithinTheScreenWithColumnsFittingTheirContents) {
    auto h = makeHistory(2000, 1000);
    auto t = h->Task();
    const QString name = "A raw name far wider than the column's first width";
    t->Raws()->Item(0)->setName(name.toStdString());
    addJob(*t, 1);
    auto settings = std::shared_ptr<kw::SettingsStore>(kw::makeMemorySettingsStore());
    // A stored placement may not fit the present screen, so the window has to bring both its width
    // and its position back inside it.
    settings->writeInt("taskedit", "Form2 Width", 99999);
    settings->writeInt("taskedit", "Form2 Left", -500);
    TForm2 f(nullptr, settings);
    f.ShowTask(*t);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(f.geometry())) << f.geometry().width() << " in " << screen.width();
    const int nameColumn = 4;
    // Strictly greater, as the cell needs some room beyond the text itself; at the bare width of
    // the text the name would be cut short.
    EXPECT_GT(f.ListView1->columnWidth(nameColumn), f.ListView1->fontMetrics().horizontalAdvance(name));
}

TEST(Summary, ListHasGridLinesAndHeadersAlignedLikeTheirCells) {
    auto h = makeHistory();
    auto t = h->Task();
    addJob(*t, 1);
    TForm2 f(nullptr, std::shared_ptr<kw::SettingsStore>(kw::makeMemorySettingsStore()));
    f.ShowTask(*t);
    // Unset is left-aligned.
    const auto horizontal = [](int alignment) { return (alignment & Qt::AlignHorizontal_Mask) | Qt::AlignLeft; };
    for (int c = 0; c < f.ListView1->columnCount(); ++c)
        EXPECT_EQ(horizontal(f.ListView1->headerItem()->textAlignment(c)),
                  horizontal(f.ListView1->topLevelItem(0)->textAlignment(c)))
            << f.ListView1->headerItem()->text(c).toStdString();
    EXPECT_EQ(f.ListView1->headerItem()->textAlignment(1) & Qt::AlignHCenter, Qt::AlignHCenter);
    const QImage list = f.ListView1->viewport()->grab().toImage();
    const QRect row = f.ListView1->visualItemRect(f.ListView1->topLevelItem(0));
    // The line is drawn in the last pixel of the first column, one to the left of where the second
    // begins.
    const int lineX = f.ListView1->header()->sectionViewportPosition(1) - 1;
    EXPECT_EQ(list.pixel(lineX, row.center().y()) & 0xFFFFFF, 0xC0C0C0u);  // between columns
    // 30 pixels further on lies clear of the vertical line, so this pixel can only get its colour
    // from the one under the row. The mask drops the alpha byte.
    EXPECT_EQ(list.pixel(lineX + 30, row.bottom()) & 0xFFFFFF, 0xC0C0C0u);  // under the row
}

// A width fitted to one task would cut the figures of a later one: only
// widths the user chose are kept.
TEST(Summary, KeepsOnlyWidthsTheUserChoseAndFitsTheRestToEachTask) {
    auto settings = std::shared_ptr<kw::SettingsStore>(kw::makeMemorySettingsStore());
    {
        auto empty = makeHistory();
        TForm2 f(nullptr, settings);
        f.ShowTask(*empty->Task());
    }
    for (int c = 0; c < 8; ++c)
        EXPECT_FALSE(settings->contains("taskedit", "Col" + std::to_string(c) + " Width")) << c;

    // An unusually long board, so that a column fitted to the empty task before would be too
    // narrow for its figure.
    auto h = makeHistory(1234567, 1000);
    auto t = h->Task();
    addJob(*t, 1);
    {
        TForm2 f(nullptr, settings);
        f.ShowTask(*t);
        const QString figure = f.ListView1->topLevelItem(0)->text(5);
        EXPECT_EQ(figure, "1234567.00");
        EXPECT_GT(f.ListView1->columnWidth(5), f.ListView1->fontMetrics().horizontalAdvance(figure));
        // A resize after ShowTask counts as the user's choice. The fitting done by ShowTask itself
        // does not, so only column 4 reaches the store.
        f.ListView1->header()->resizeSection(4, 150);
    }
    EXPECT_EQ(settings->readInt("taskedit", "Col4 Width", 0), 150);
    EXPECT_FALSE(settings->contains("taskedit", "Col5 Width"));
}

TEST(Summary, ListsUsedRawsInOrderAndCountsUnlimitedOnesAsLaidOut) {
    auto h = makeHistory(2000, 1000);
    auto t = h->Task();
    auto unused = t->Raws()->Add();
    auto endless = t->Raws()->Add();
    endless->setXSize(1000);
    // A size of -1 means that the raw has no limit in that direction; the list shows it as
    // "Infinite".
    endless->setYSize(-1);
    addJob(*t, 1);
    addJob(*t, 2);
    auto j = t->Jobs()->Add();
    // Index 2 is the unlimited raw, so the one at index 1 stays without a job and must not get a
    // row.
    j->setRawIndex(2);
    j->setRepeat(1);
    // The raw has no length of its own, so its area can only come from the size that the job was
    // laid out in.
    j->setXSize(1000);
    j->setYSize(3000);
    const cutstats::SummaryFigures f = cutstats::ComputeSummary(*t);
    ASSERT_EQ(f.rows.size(), 2u);
    EXPECT_EQ(f.rows[0].rawIndex, 0);
    // The two jobs on the first raw, with 1 and 2 repeats, are added up in one row.
    EXPECT_EQ(f.rows[0].boards, 3);
    EXPECT_EQ(f.rows[1].rawIndex, 2);
    EXPECT_EQ(f.rawNumber, 4);
    // 3 boards of 2000 x 1000 and one laid out 1000 x 3000, in m x m.
    EXPECT_DOUBLE_EQ(f.rawArea, (3 * 2000.0 * 1000 + 1000.0 * 3000) / 1000000);
    auto settings = std::shared_ptr<kw::SettingsStore>(kw::makeMemorySettingsStore());
    TForm2 form(nullptr, settings);
    form.ShowTask(*t);
    // The list numbers raws from 1 by their place in the task, so index 2 shows as 3 although it
    // is the second row.
    EXPECT_EQ(form.ListView1->topLevelItem(1)->text(1), "3");
    EXPECT_EQ(form.ListView1->topLevelItem(1)->text(6), "Infinite");
}

// Two parts one kerf apart on three boards of 2000 x 1000:
//   AB......
//   ........
// a rip at y=500, then cuts at x=500 and x=1010 in the strip; offcuts 2000 x 490
// below the strip and 980 x 500 beside it.
TEST(Summary, SawCutsCutLengthAndOffcutsAboveTheStoredMinimum) {
    auto h = makeHistory(2000, 1000);
    auto t = h->Task();
    t->setDecimals(0);
    t->setLengthUnit("mm");
    t->Raws()->Item(0)->setCutWidth(10);
    addPart(*t, 500, 500);
    auto j = addJob(*t, 3);
    addCut(*j, {0, 0, 500, 500});
    addCut(*j, {510, 0, 500, 500});
    auto settings = std::shared_ptr<kw::SettingsStore>(kw::makeMemorySettingsStore());
    TForm2 f(nullptr, settings);
    f.ShowTask(*t);
    // Three cuts a board on three boards. Each board takes 2000 for the rip and twice 500 for the
    // cuts, 3000 in all, hence the 9000 below.
    EXPECT_EQ(f.Label6->text(), "Saw Cuts = 9");
    EXPECT_EQ(f.Label7->text(), "Total Cut Length = 9000 mm");
    // The kerf of 10 comes off each offcut: 1000 - 500 - 10 = 490 below the strip and 2000 - 1010
    // - 10 = 980 beside it. The store holds no minimum yet, so the built-in one applies.
    EXPECT_EQ(f.Label8->text(), "Offcuts of at least 300 × 100: 2000 × 490 (3), 980 × 500 (3)");
    // A minimum of 495 rules out the 2000 x 490 piece by its shorter side. The open window reads
    // the store again at each ShowTask.
    settings->writeString("offcuts", "Min Width", "495");
    f.ShowTask(*t);
    EXPECT_EQ(f.Label8->text(), "Offcuts of at least 300 × 495: 980 × 500 (3)");
    // Where the locale writes a decimal comma, these lengths have it too.
    t->setDecimals(1);
    // The notation is shared by the whole program, so it is put back right after the texts are
    // made, before anything else can use it.
    const kw::NumberNotation saved = kw::displayNotation();
    kw::setDisplayNotation({",", "."});
    f.ShowTask(*t);
    kw::setDisplayNotation(saved);
    EXPECT_EQ(f.Label7->text(), "Total Cut Length = 9000,0 mm");
    EXPECT_EQ(f.Label8->text(), "Offcuts of at least 300,0 × 495,0: 980,0 × 500,0 (3)");
}

TEST(Summary, ListsEachBandInUseWithItsEdgesPiecesAndMetres) {
    auto h = makeHistory();
    auto t = h->Task();
    t->setLengthUnit("mm");
    auto oak = t->Bands()->Add();
    oak->setName("Oak");
    // Added to each banded edge and not once per band, so it counts twelve times for the six
    // doors.
    oak->setExtraLength(30);
    t->Bands()->Add()->setName("Unused");
    t->Bands()->Add()->setName("PVC");
    auto door = addPart(*t, 600, 400);
    door->setBandTop(0);
    door->setBandBottom(0);
    door->setBandLeft(2);
    addPart(*t, 300, 300);  // no bands
    auto j = addJob(*t, 2);
    for (int i = 0; i < 3; ++i) addCut(*j, {i * 610, 0, 600, 400});
    // A piece without bands on every board, which must add nothing to the edges, pieces or metres
    // of either row.
    addCut(*j, {0, 410, 300, 300}, 1);
    auto settings = std::shared_ptr<kw::SettingsStore>(kw::makeMemorySettingsStore());
    TForm2 f(nullptr, settings);
    f.ShowTask(*t);
    EXPECT_FALSE(f.BandList->isHidden());
    ASSERT_EQ(f.BandList->topLevelItemCount(), 2);
    // 6 doors: Oak on 12 edges of 600 + 30 mm, PVC on 6 edges of 400 mm.
    const QStringList oakRow = {"1", "Oak", "12", "6", "7.56"};
    // PVC is the third band of the task but the second in use: the first column counts the rows
    // shown.
    const QStringList pvcRow = {"2", "PVC", "6", "6", "2.40"};
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(f.BandList->topLevelItem(0)->text(c), oakRow[c]);
        EXPECT_EQ(f.BandList->topLevelItem(1)->text(c), pvcRow[c]);
    }

    // A task whose pieces have no bands shows no band list.
    door->setBandTop(-1);
    door->setBandBottom(-1);
    door->setBandLeft(-1);
    // The same window is filled again, so it has to hide a list that it was showing a moment ago.
    f.ShowTask(*t);
    EXPECT_TRUE(f.BandList->isHidden());
    EXPECT_TRUE(f.BandsLabel->isHidden());
}

// The band scenario above priced: two boards at 30.00 and Oak at 2.00 a
// metre; no cut price. Without any price the table is hidden.
TEST(Summary, CostsOfAPricedTaskPerMaterialAndInAll) {
    auto h = makeHistory();
    auto t = h->Task();
    t->setLengthUnit("mm");
    t->setCurrency("EUR");
    auto oak = t->Bands()->Add();
    oak->setExtraLength(30);
    auto door = addPart(*t, 600, 400);
    door->setBandTop(0);
    door->setBandBottom(0);
    auto j = addJob(*t, 2);
    for (int i = 0; i < 3; ++i) addCut(*j, {i * 610, 0, 600, 400});
    t->Raws()->Item(0)->setSpec("Birch");
    auto settings = std::shared_ptr<kw::SettingsStore>(kw::makeMemorySettingsStore());
    TForm2 f(nullptr, settings);
    // Nothing has a price yet, so there are no costs to show even though boards and bands are
    // used.
    f.ShowTask(*t);
    EXPECT_TRUE(f.CostList->isHidden());
    EXPECT_TRUE(f.CostsLabel->isHidden());

    t->Raws()->Item(0)->setPrice(30);
    oak->setPrice(2);
    f.ShowTask(*t);
    EXPECT_FALSE(f.CostList->isHidden());
    EXPECT_EQ(f.CostsLabel->text(), "Costs (EUR) :");
    ASSERT_EQ(f.CostList->topLevelItemCount(), 2);
    // 12 edges of 630 mm: 7.56 m at 2.00.
    const QStringList birch = {"Birch, 18.00", "2", "0", "60.00", "15.12", "0.00", "75.12"};
    // Two boards at 30 are 60.00, and with 15.12 for the bands and nothing for cuts that makes
    // 75.12. With a single material the total repeats its figures.
    const QStringList total = {"Total", "2", "0", "60.00", "15.12", "0.00", "75.12"};
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(f.CostList->topLevelItem(0)->text(c), birch[c]);
        EXPECT_EQ(f.CostList->topLevelItem(1)->text(c), total[c]);
    }
}

// Without jobs both areas are zero and there is no quotient to form, so the rate is shown as a
// plain "0%", without the two decimals of a computed one.
TEST(Summary, NoJobsShowsZeros) {
    auto h = makeHistory();
    auto t = h->Task();
    t->setAreaUnit("m x m");
    auto settings = std::shared_ptr<kw::SettingsStore>(kw::makeMemorySettingsStore());
    TForm2 f(nullptr, settings);
    f.ShowTask(*t);
    EXPECT_EQ(f.Label1->text(), "Total Raw Area = 0.00 m\u00b2");
    EXPECT_EQ(f.Label5->text(), "Total Rate = 0%");
    EXPECT_EQ(f.ListView1->topLevelItemCount(), 0);
}
