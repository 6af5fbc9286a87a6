// The csvin and csvout windows driven as a user does, and both programs run
// in their batch mode as scripts do.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "csv/ui/ExportForm.h"
#include "csv/ui/ImportForm.h"
#include "legacy/ui/PluginMain.h"
#include "platform/GuardedApplication.h"
#include "tests/support/TestSupport.h"

namespace csv {
namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// Each test gets a fresh fixture, so files and remembered choices never pass from one test to the
// next. Within a test, all windows share one in-memory settings store, which is how a choice made
// in one window can reach a window opened later.
class ImportWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The window is given only a path, so an empty task has to be on disk before open() is
        // called.
        const auto task = kw::CoTask::Create();
        task->SaveToFile(dir.file("task.vnt"));
    }

    // Builds a new window on the shared settings and loads the text through a file. The name
    // list.csv is the same on each call, so a choice that comes back cannot depend on a new file
    // name.
    std::unique_ptr<csvin::TForm1> open(const std::string& csv) {
        auto form = std::make_unique<csvin::TForm1>(q(dir.file("task.vnt")), settings);
        form->LoadFile(q(dir.write("list.csv", csv)));
        return form;
    }

    // Loads the task from disk again, so it counts what an import saved and not what a window
    // holds in memory.
    int32_t partCount() const {
        const auto task = kw::CoTask::Create();
        task->LoadFromFile(dir.file("task.vnt"));
        return task->Parts()->Count();
    }

    kw::test::TempDir dir;
    std::shared_ptr<kw::SettingsStore> settings = kw::makeMemorySettingsStore();
};

TEST_F(ImportWindowTest, AColumnMappedByHandImportsAndIsRememberedForTheNextFile) {
    // "Lng" is not taken for a length, so column 1 (counted from 0) starts as "ignore" and the
    // missing length blocks the import.
    auto form = open("Name;Lng;Width\nSide;720;560\nShelf;600;300\n");
    EXPECT_EQ(form->MappingBox(1)->currentData().toString(), "ignore");
    ASSERT_EQ(form->Problems->count(), 1);
    EXPECT_EQ(form->Problems->item(0)->text(), "line 1: no column holds the length");
    EXPECT_FALSE(form->ImportButton->isEnabled());
    // findData() picks the entry by its key, not by the text shown. Changing the index must itself
    // trigger the new check, as no other call is made before the problems are counted again.
    form->MappingBox(1)->setCurrentIndex(form->MappingBox(1)->findData("length"));
    EXPECT_EQ(form->Problems->count(), 0);
    // The test never calls show(), and isVisible() is false for a child of an unshown window
    // whatever its own state. isHidden() reports the label's own state.
    EXPECT_FALSE(form->Warnings->isHidden());
    EXPECT_EQ(form->Warnings->text(), "Warning: no quantity column: every quantity is 1");
    ASSERT_TRUE(form->ImportButton->isEnabled());
    form->ImportButton->click();
    EXPECT_EQ(partCount(), 2);

    // The heading comes back in capitals among other neighbours and is still known. Qty is present
    // this time, so there is no quantity warning either.
    const auto next = open("Width;LNG;Name;Qty\n100;200;Door;1\n");
    EXPECT_EQ(next->MappingBox(1)->currentData().toString(), "length");
    EXPECT_TRUE(next->Warnings->isHidden());
    EXPECT_TRUE(next->ImportButton->isEnabled());

    // The remembered mapping also finds that header under a title line.
    const auto titled = open("Order 4711;;;\nWidth;LNG;Name;Qty\n100;200;Door;1\n");
    EXPECT_EQ(titled->MappingBox(1)->currentData().toString(), "length");
    EXPECT_EQ(titled->Warnings->text(), "Warning: line 1 above the header is not imported");
    titled->ImportButton->click();
    // Two parts from the first file and one from this one; the window before it only looked at its
    // file and never imported.
    EXPECT_EQ(partCount(), 3);
}

TEST_F(ImportWindowTest, AFileInAnotherCodePageIsReadAgainInTheOneChosen) {
    // E4 and FC are ä and ü in windows-1252 but break UTF-8 here, as the plain letters after them
    // are no continuation bytes. A hex escape runs on through any hex digit, so a letter from a to
    // f right after one would change the byte.
    auto form = open("Name;L\xE4nge;Breite;Anzahl\nT\xFCr;716;396,5;2\n");
    ASSERT_EQ(form->Problems->count(), 1);
    EXPECT_TRUE(form->Problems->item(0)->text().contains("not UTF-8")) << form->Problems->item(0)->text().toStdString();
    // Choosing the encoding must read the same file again; LoadFile() is not called a second time.
    form->EncodingBox->setCurrentIndex(form->EncodingBox->findData("windows-1252"));
    EXPECT_EQ(form->Problems->count(), 0);
    // The file's second line stands in preview row 2, counted from 0, so the preview has one more
    // row above it than the file has.
    EXPECT_EQ(form->Preview->item(2, 0)->text(), "Tür");
    ASSERT_TRUE(form->ImportButton->isEnabled());
    form->ImportButton->click();
    EXPECT_EQ(partCount(), 1);
}

// A bands list read as parts lacks the sizes; chosen as a bands list it
// imports, and the next window starts with that choice.
TEST_F(ImportWindowTest, ABandsListImportsAsBandsAndTheChoiceIsRemembered) {
    auto form = open("Name,Thickness,Width,Extra length\nABS 2 mm white,2,23,30\n");
    EXPECT_FALSE(form->ImportButton->isEnabled());
    // setChecked() emits toggled() but not clicked(), so a window that listened to clicked() alone
    // would fail here.
    form->BandsButton->setChecked(true);
    EXPECT_EQ(form->Problems->count(), 0);
    ASSERT_TRUE(form->ImportButton->isEnabled());
    form->ImportButton->click();
    const auto task = kw::CoTask::Create();
    task->LoadFromFile(dir.file("task.vnt"));
    ASSERT_EQ(task->Bands()->Count(), 1);
    EXPECT_EQ(task->Bands()->Item(0)->Name(), "ABS 2 mm white");
    EXPECT_EQ(task->Parts()->Count(), 0);
    // The content of this list does not matter; only the button's starting state is looked at.
    EXPECT_TRUE(open("Name\nx\n")->BandsButton->isChecked());
}

TEST_F(ImportWindowTest, EveryRefusedRowIsListedAndNothingIsImported) {
    auto form = open("name,length,width\nA,100,50\nB,x,50\nC,100,\n");
    ASSERT_EQ(form->Problems->count(), 2);
    EXPECT_TRUE(form->Problems->item(0)->text().startsWith("line 3, column 2"));
    EXPECT_TRUE(form->Problems->item(1)->text().startsWith("line 4, column 3"));
    EXPECT_FALSE(form->ImportButton->isEnabled());
    // Qt ignores click() on a disabled button, so this does just what a user's click would do.
    form->ImportButton->click();
    EXPECT_EQ(partCount(), 0);
}

TEST_F(ImportWindowTest, AnImportWhoseSaveFailedAppendsItsRowsOnceWhenTriedAgain) {
    auto form = open("name,length,width,qty\nA,100,50,1\nB,100,50,1\n");
    const std::string task = dir.file("task.vnt");
    // With the file read-only the save fails after the window has taken in the rows. The handler
    // is called directly so that EXPECT_THROW sees the exception without it passing through Qt's
    // signal code.
    std::filesystem::permissions(task, std::filesystem::perms::owner_read);
    EXPECT_THROW(form->ImportButtonClick(), kw::StoreError);
    std::filesystem::permissions(task, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // The same window tries again. A count of 4 would mean that the rows of the failed attempt had
    // stayed in the task and were appended a second time.
    form->ImportButtonClick();
    EXPECT_EQ(partCount(), 2);
}

TEST(ExportWindowTest, WritesTheChosenListToTheFileTheUserNames) {
    kw::test::TempDir dir;
    const auto task = kw::CoTask::Create();
    task->Raws()->Add()->setName("Birch");
    task->SaveToFile(dir.file("job.vnt"));
    csvout::TForm1 form(q(dir.file("job.vnt")), kw::makeMemorySettingsStore());
    QString proposed;
    // The runner stands in for the dialog, which would otherwise wait for a user. It notes the
    // proposed name, leaves it as it is and returns true to accept it.
    form.SaveDialog1.runner = [&](legacy::OpenDialog& d) {
        proposed = d.FileName;
        return true;
    };
    form.RawsButton->setChecked(true);
    form.ExportButton->click();
    EXPECT_EQ(proposed, q(dir.file("job-raws.csv")));
    EXPECT_NE(dir.read("job-raws.csv").find("1,Birch,"), std::string::npos);
}

// A name ending in .xlsx gets a workbook of the chosen list.
TEST(ExportWindowTest, ANameEndingInXlsxGetsAWorkbookOfTheLayout) {
    kw::test::TempDir dir;
    std::filesystem::copy_file(KW_SAMPLE_TASK, dir.file("Demo.vnt"));
    csvout::TForm1 form(q(dir.file("Demo.vnt")), kw::makeMemorySettingsStore());
    QString proposed;
    form.SaveDialog1.runner = [&](legacy::OpenDialog& d) {
        proposed = d.FileName;
        // The proposal ends in .csv even for a layout; the name that the dialog hands back decides
        // the format.
        d.FileName = q(dir.file("Demo.xlsx"));
        return true;
    };
    form.LayoutButton->setChecked(true);
    form.ExportButton->click();
    EXPECT_EQ(proposed, q(dir.file("Demo-layout.csv")));
    // An .xlsx file is a ZIP archive, and those begin with the letters PK.
    EXPECT_EQ(dir.read("Demo.xlsx").substr(0, 2), "PK");
}

// The exit code is -1 when the program crashed, so a crash cannot pass for one of the codes 0, 1
// and 2 that the tests expect.
struct ProgramRun {
    int exitCode;
    std::string errors;
};

ProgramRun run(const char* program, const QStringList& arguments, const QString& locale = {}) {
    QProcess process;
    if (!locale.isEmpty()) {
        // Starts from the current environment, because one built empty would drop the other
        // variables, QT_QPA_PLATFORM among them. LC_ALL outranks LANG and the other LC_ variables.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LC_ALL", locale);
        process.setProcessEnvironment(environment);
    }
    process.start(QString::fromUtf8(program), arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << program;
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardError().toStdString()};
}

TEST(CsvBatchTest, ImportsAndExportsWithoutAWindow) {
    kw::test::TempDir dir;
    const std::string task = dir.file("Demo.vnt");
    std::filesystem::copy_file(KW_SAMPLE_TASK, task);

    const ProgramRun raws = run(KW_CSVIN, {"--batch", q(dir.write("r.csv", "name,length,width\nSmall,900,600\n")),
                                           q(task), "--raws"});
    EXPECT_EQ(raws.exitCode, 0) << raws.errors;
    // A warning goes to the error stream but leaves the exit code at 0.
    EXPECT_EQ(raws.errors, "csvin: no quantity column: every stock is unlimited\n");
    const ProgramRun out = run(KW_CSVOUT, {"--batch", q(task), q(dir.file("raws.csv")), "--raws"});
    EXPECT_EQ(out.exitCode, 0) << out.errors;
    EXPECT_NE(dir.read("raws.csv").find("Small,,900.0,600.0"), std::string::npos) << dir.read("raws.csv");
    EXPECT_EQ(run(KW_CSVOUT, {"--batch", q(task), q(dir.file("cuts.csv")), "--cuts"}).exitCode, 0);
    EXPECT_NE(dir.read("cuts.csv").find("Saw cuts"), std::string::npos);

    const std::string before = dir.read("Demo.vnt");
    // "1.500" can be one and a half or fifteen hundred, so the row is refused with exit code 1 and
    // the task file must stay the same byte for byte.
    const ProgramRun bad = run(KW_CSVIN, {"--batch", q(dir.write("p.csv", "name,length,width\nA,1.500,2\n")), q(task)});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_NE(bad.errors.find("line 2, column 2: (length) '1.500' is ambiguous"), std::string::npos) << bad.errors;
    EXPECT_EQ(dir.read("Demo.vnt"), before);

    for (const char* program : {KW_CSVIN, KW_CSVOUT})
        for (const char* option : {"--help", "--version"}) EXPECT_EQ(run(program, {option}).exitCode, 0) << option;
    // Two kinds of list at once are a mistake in the arguments, which gives 2, while refused data
    // gives 1.
    EXPECT_EQ(run(KW_CSVOUT, {"--batch", q(task), q(dir.file("x.csv")), "--raws", "--cuts"}).exitCode, 2);
}

// A parts list names a band the sample lacks; a bands list then gives its
// sizes, and csvout --bands lists it (no part of it is placed yet).
TEST(CsvBatchTest, BandsComeInWithThePartsAndTheirSizesFromABandsList) {
    kw::test::TempDir dir;
    const std::string task = dir.file("Demo.vnt");
    std::filesystem::copy_file(KW_SAMPLE_TASK, task);
    // A band unknown to the task does not stop the import: the parts go in, and the error stream
    // names the band.
    const ProgramRun parts = run(KW_CSVIN, {"--batch", q(dir.write("p.csv", "name,length,width,qty,上封边\nDoor,716,397,2,ABS 1 mm oak\n")), q(task)});
    EXPECT_EQ(parts.exitCode, 0) << parts.errors;
    EXPECT_NE(parts.errors.find("the task has no band 'ABS 1 mm oak'"), std::string::npos) << parts.errors;
    // The name differs in case on purpose. It must find the band that came with the parts, so the
    // export below has one row, in the earlier spelling.
    const ProgramRun bands = run(KW_CSVIN, {"--batch", "--bands", q(dir.write("b.csv", "name,thickness,width,extra length\nabs 1 MM oak,1,23,30\n")), q(task)});
    EXPECT_EQ(bands.exitCode, 0) << bands.errors;
    EXPECT_EQ(run(KW_CSVOUT, {"--batch", "--bands", q(task), q(dir.file("bands.csv"))}).exitCode, 0);
    EXPECT_EQ(dir.read("bands.csv"), "\xEF\xBB\xBFName,Thickness,Width,Extra length,Edges,Pieces,Metres\r\n"
                                     "ABS 1 mm oak,1.0,23.0,30.0,0,0,0.00\r\n");
    EXPECT_EQ(run(KW_CSVIN, {"--batch", "--bands", "--raws", q(dir.file("b.csv")), q(task)}).exitCode, 2);
}

// Where the decimal mark is a comma, csvout writes ';' and decimal commas,
// and csvin reads that file back into the same parts; --separator and
// --decimal write the other style, and an .xlsx name a workbook.
TEST(CsvBatchTest, AGermanListComesBackUnchangedAndTheOptionsOrTheNameChooseTheFormat) {
    kw::test::TempDir dir;
    const std::string task = dir.file("Demo.vnt");
    std::filesystem::copy_file(KW_SAMPLE_TASK, task);
    const ProgramRun out = run(KW_CSVOUT, {"--batch", q(task), q(dir.file("de.csv"))}, "de_DE.UTF-8");
    ASSERT_EQ(out.exitCode, 0) << out.errors;
    const std::string german = dir.read("de.csv");
    EXPECT_NE(german.find("No.;Name;Material;Length;Width;Thickness;Quantity;Grain\r\n"), std::string::npos) << german;
    // A decimal comma right before the separator, as in "716,0;".
    EXPECT_NE(german.find(",0;"), std::string::npos) << german;

    const auto sample = kw::CoTask::Create();
    sample->LoadFromFile(task);
    // The copy keeps the sample's other data but has no jobs or parts, so each part found in it
    // later came from de.csv.
    const auto emptied = kw::CoTask::Create();
    emptied->Assign(*sample);
    emptied->Jobs()->Clear();
    emptied->Parts()->Clear();
    emptied->SaveToFile(dir.file("back.vnt"));
    const ProgramRun in = run(KW_CSVIN, {"--batch", q(dir.file("de.csv")), q(dir.file("back.vnt"))}, "de_DE.UTF-8");
    ASSERT_EQ(in.exitCode, 0) << in.errors;
    const auto back = kw::CoTask::Create();
    back->LoadFromFile(dir.file("back.vnt"));
    ASSERT_EQ(back->Parts()->Count(), sample->Parts()->Count());
    // Parts are compared by position, so their order has to survive the round trip as well.
    for (int32_t i = 0; i < sample->Parts()->Count(); ++i) {
        const auto a = sample->Parts()->Item(i), b = back->Parts()->Item(i);
        EXPECT_EQ(std::tuple(b->Name(), b->Spec(), b->XSize(), b->YSize(), b->ZSize(), b->PlanNumber(), b->DirYX()),
                  std::tuple(a->Name(), a->Spec(), a->XSize(), a->YSize(), a->ZSize(), a->PlanNumber(), a->DirYX()));
    }

    // The locale is still German, so the options must win over it, and the result must equal the
    // default format byte for byte.
    EXPECT_EQ(run(KW_CSVOUT, {"--batch", "--separator", ",", "--decimal", ".", q(task), q(dir.file("en.csv"))},
                  "de_DE.UTF-8").exitCode, 0);
    EXPECT_EQ(dir.read("en.csv"), ExportCsv(*sample, ExportKind::Parts, {}));
    EXPECT_EQ(run(KW_CSVOUT, {"--batch", "--separator", "|", q(task), q(dir.file("x.csv"))}).exitCode, 2);
    // The ending in capitals must give a workbook too.
    const ProgramRun book = run(KW_CSVOUT, {"--batch", "--layout", q(task), q(dir.file("Demo.XLSX"))});
    EXPECT_EQ(book.exitCode, 0) << book.errors;
    EXPECT_EQ(dir.read("Demo.XLSX").substr(0, 2), "PK");
}

}  // namespace
}  // namespace csv

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Qt picks its platform when the application object is built, so this has to come first. A
    // value already set is kept, and the programs started by run() inherit the variable.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    kw::GuardedApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
