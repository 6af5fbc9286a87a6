// The task file: every property survives a save and load, damaged files are
// refused with a clear message, and a failed save keeps the old file.
#include "contract/TaskStore.h"
#include "platform/FileRead.h"
#include "tests/support/TestSupport.h"
#include "vorntask/TaskFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sstream>

#include <sys/resource.h>
#include <sys/stat.h>

namespace kw {
namespace {

// A task with two bands, two raws, two parts and one job holding two cuts
// and a space, all with their default values.
std::shared_ptr<ITask> makeFixture()
{
    // The property table acts on the second band, raw, part and cut, so there must be two of each.
    // Both cuts name a part because a cut without one is refused on loading, and saving refuses
    // what could not be loaded.
    auto task = CoTask::Create();
    task->Bands()->Add();
    task->Bands()->Add();
    task->Raws()->Add();
    task->Raws()->Add();
    task->Parts()->Add();
    task->Parts()->Add();
    auto job = task->Jobs()->Add();
    job->setRawIndex(0);
    job->Cuts()->Add()->setPartIndex(0);
    job->Cuts()->Add()->setPartIndex(0);
    job->Spaces()->Add();
    return task;
}

// One property: where it is, how to set a value that is not the default, and
// how to read it back as text.
struct Property {
    std::string name;
    std::function<void(ITask&)> set;
    std::function<std::string(const ITask&)> get;
};

template <class V>
std::string text(const V& v)
{
    std::ostringstream out;
    // 17 significant digits tell any two doubles apart; the default of 6 would let a price that
    // changed slightly in the file pass as equal.
    out.precision(17);
    out << v;
    return out.str();
}

// Looks the object up anew in the task it is given, so one property can be read from the changed,
// the default and the loaded task alike.
template <class Obj>
using Locate = std::function<std::shared_ptr<Obj>(const ITask&)>;

// V is deduced from both the getter and the value, so the two types must match exactly; that is
// why texts in the table are wrapped in S(...). Arg stands apart because a setter may take its
// argument in another form, such as a const reference. The locator must already be a
// std::function, since a bare lambda would not let Obj be deduced.
template <class Obj, class V, class Arg>
Property property(const std::string& name, Locate<Obj> locate, V (Obj::*get)() const, void (Obj::*set)(Arg),
                  V value)
{
    // Both lambdas copy what they capture, because the Property outlives this call and its
    // parameters.
    return {name, [=](ITask& t) { ((*locate(t)).*set)(value); },
            [=](const ITask& t) { return text(((*locate(t)).*get)()); }};
}

template <class V, class Arg>
Property taskProperty(const std::string& name, V (ITask::*get)() const, void (ITask::*set)(Arg), V value)
{
    return {name, [=](ITask& t) { (t.*set)(value); }, [=](const ITask& t) { return text((t.*get)()); }};
}

// The values are set on one task and saved together, so they must be valid as a whole as well as
// differ from the defaults. Scale 320 is a multiple of the length fraction 64, the left and right
// trims of 1000 and 500 stay below the raw's xSize of 244000, and an index into a list of two is
// at most 1. A new property needs a value that fits in the same way.
std::vector<Property> allProperties()
{
    using S = std::string;
    // The second item is used where the fixture has two, so a save or load that handled only the
    // first one would be noticed.
    Locate<IBand> band = [](const ITask& t) { return t.Bands()->Item(1); };
    Locate<IRaw> raw = [](const ITask& t) { return t.Raws()->Item(1); };
    Locate<IPart> part = [](const ITask& t) { return t.Parts()->Item(1); };
    Locate<IJob> job = [](const ITask& t) { return t.Jobs()->Item(0); };
    Locate<ICut> cut = [](const ITask& t) { return t.Jobs()->Item(0)->Cuts()->Item(1); };
    Locate<ISpace> space = [](const ITask& t) { return t.Jobs()->Item(0)->Spaces()->Item(0); };
    // The raw's cut length and minimum cut size sit at the two ends of the 32-bit range. The lower
    // end is written as -2147483647 - 1 because the literal 2147483648 does not fit an int, and
    // the minus sign applies only after the literal has its type.
    return {
        taskProperty("Scale", &ITask::Scale, &ITask::setScale, 320),
        taskProperty("Decimals", &ITask::Decimals, &ITask::setDecimals, 3),
        taskProperty("ViewMode", &ITask::ViewMode, &ITask::setViewMode, 0),
        taskProperty("ShowSizes", &ITask::ShowSizes, &ITask::setShowSizes, false),
        taskProperty("ShowCaptions", &ITask::ShowCaptions, &ITask::setShowCaptions, false),
        taskProperty("DefaultType", &ITask::DefaultType, &ITask::setDefaultType, 2),
        taskProperty("DefaultCutWidth", &ITask::DefaultCutWidth, &ITask::setDefaultCutWidth, 45),
        taskProperty("DefaultCutLength", &ITask::DefaultCutLength, &ITask::setDefaultCutLength, 300000),
        taskProperty("DefaultMinCutSize", &ITask::DefaultMinCutSize, &ITask::setDefaultMinCutSize, 500),
        taskProperty("UnitRateLength", &ITask::UnitRateLength, &ITask::setUnitRateLength, 144),
        taskProperty("UnitRateArea", &ITask::UnitRateArea, &ITask::setUnitRateArea, 7),
        taskProperty("LengthUnit", &ITask::LengthUnit, &ITask::setLengthUnit, S("in. x in.")),
        taskProperty("AreaUnit", &ITask::AreaUnit, &ITask::setAreaUnit, S("平方米")),
        taskProperty("SizesAreFinished", &ITask::SizesAreFinished, &ITask::setSizesAreFinished, true),
        taskProperty("CutPrice", &ITask::CutPrice, &ITask::setCutPrice, 0.35),
        taskProperty("Currency", &ITask::Currency, &ITask::setCurrency, S("€")),
        taskProperty("StockTaken", &ITask::StockTaken, &ITask::setStockTaken, true),
        taskProperty("LengthFraction", &ITask::LengthFraction, &ITask::setLengthFraction, 64),
        taskProperty("LengthInFeet", &ITask::LengthInFeet, &ITask::setLengthInFeet, true),

        property("band Name", band, &IBand::Name, &IBand::setName, S("白色封边 2")),
        property("band Thickness", band, &IBand::Thickness, &IBand::setThickness, 200),
        property("band Width", band, &IBand::Width, &IBand::setWidth, 2200),
        property("band ExtraLength", band, &IBand::ExtraLength, &IBand::setExtraLength, 5000),
        property("band Price", band, &IBand::Price, &IBand::setPrice, 1.25),

        property("raw RawType", raw, &IRaw::RawType, &IRaw::setRawType, 2),
        property("raw Spec", raw, &IRaw::Spec, &IRaw::setSpec, S("18 mm \"birch\"")),
        property("raw Name", raw, &IRaw::Name, &IRaw::setName, S("桦木板\ttab")),
        property("raw XSize", raw, &IRaw::XSize, &IRaw::setXSize, 244000),
        property("raw YSize", raw, &IRaw::YSize, &IRaw::setYSize, -1),
        property("raw ZSize", raw, &IRaw::ZSize, &IRaw::setZSize, 1800),
        property("raw StockNumber", raw, &IRaw::StockNumber, &IRaw::setStockNumber, 12),
        property("raw UsedNumber", raw, &IRaw::UsedNumber, &IRaw::setUsedNumber, 3),
        property("raw CutWidth", raw, &IRaw::CutWidth, &IRaw::setCutWidth, 320),
        property("raw CutLength", raw, &IRaw::CutLength, &IRaw::setCutLength, 2147483647),
        property("raw MinCutSize", raw, &IRaw::MinCutSize, &IRaw::setMinCutSize, -2147483647 - 1),
        property("raw UseFirst", raw, &IRaw::UseFirst, &IRaw::setUseFirst, true),
        property("raw Committed", raw, &IRaw::Committed, &IRaw::setCommitted, true),
        property("raw TrimLeft", raw, &IRaw::TrimLeft, &IRaw::setTrimLeft, 1000),
        property("raw TrimRight", raw, &IRaw::TrimRight, &IRaw::setTrimRight, 500),
        property("raw TrimTop", raw, &IRaw::TrimTop, &IRaw::setTrimTop, 700),
        property("raw TrimBottom", raw, &IRaw::TrimBottom, &IRaw::setTrimBottom, 300),
        property("raw Price", raw, &IRaw::Price, &IRaw::setPrice, 48.9),
        property("raw StockId", raw, &IRaw::StockId, &IRaw::setStockId, S("R0007")),

        property("part PartType", part, &IPart::PartType, &IPart::setPartType, 0),
        property("part Spec", part, &IPart::Spec, &IPart::setSpec, S("white")),
        property("part Name", part, &IPart::Name, &IPart::setName, S("Door")),
        property("part XSize", part, &IPart::XSize, &IPart::setXSize, 71600),
        property("part YSize", part, &IPart::YSize, &IPart::setYSize, 39700),
        property("part ZSize", part, &IPart::ZSize, &IPart::setZSize, 1800),
        property("part DirID", part, &IPart::DirID, &IPart::setDirID, 5),
        property("part DirXY", part, &IPart::DirXY, &IPart::setDirXY, false),
        property("part DirYX", part, &IPart::DirYX, &IPart::setDirYX, false),
        property("part DirXZ", part, &IPart::DirXZ, &IPart::setDirXZ, true),
        property("part DirZX", part, &IPart::DirZX, &IPart::setDirZX, true),
        property("part DirYZ", part, &IPart::DirYZ, &IPart::setDirYZ, true),
        property("part DirZY", part, &IPart::DirZY, &IPart::setDirZY, true),
        property("part PlanNumber", part, &IPart::PlanNumber, &IPart::setPlanNumber, -1),
        property("part UsedNumber", part, &IPart::UsedNumber, &IPart::setUsedNumber, 8),
        property("part Committed", part, &IPart::Committed, &IPart::setCommitted, true),
        property("part BandTop", part, &IPart::BandTop, &IPart::setBandTop, 1),
        property("part BandBottom", part, &IPart::BandBottom, &IPart::setBandBottom, 0),
        property("part BandLeft", part, &IPart::BandLeft, &IPart::setBandLeft, 1),
        property("part BandRight", part, &IPart::BandRight, &IPart::setBandRight, 0),

        property("job RawIndex", job, &IJob::RawIndex, &IJob::setRawIndex, 1),
        property("job Name", job, &IJob::Name, &IJob::setName, S("作业 1")),
        property("job Repeat", job, &IJob::Repeat, &IJob::setRepeat, 4),
        property("job XSize", job, &IJob::XSize, &IJob::setXSize, 244000),
        property("job YSize", job, &IJob::YSize, &IJob::setYSize, 122000),
        property("job CenterX", job, &IJob::CenterX, &IJob::setCenterX, 122000),
        property("job CenterY", job, &IJob::CenterY, &IJob::setCenterY, 61000),
        property("job Zoom", job, &IJob::Zoom, &IJob::setZoom, 0.1),

        property("cut PartIndex", cut, &ICut::PartIndex, &ICut::setPartIndex, 1),
        property("cut Direction", cut, &ICut::Direction, &ICut::setDirection, 32),
        property("cut X", cut, &ICut::X, &ICut::setX, 100),
        property("cut Y", cut, &ICut::Y, &ICut::setY, 200),
        property("cut XSize", cut, &ICut::XSize, &ICut::setXSize, 71600),
        property("cut YSize", cut, &ICut::YSize, &ICut::setYSize, 39700),
        property("cut GroupId", cut, &ICut::GroupId, &ICut::setGroupId, 1),
        property("cut GroupRole", cut, &ICut::GroupRole, &ICut::setGroupRole, 3),
        property("cut Selected", cut, &ICut::Selected, &ICut::setSelected, 1),
        property("cut PlaceState", cut, &ICut::PlaceState, &ICut::setPlaceState, 2),
        property("cut GroupOffsetX", cut, &ICut::GroupOffsetX, &ICut::setGroupOffsetX, 11),
        property("cut GroupOffsetY", cut, &ICut::GroupOffsetY, &ICut::setGroupOffsetY, 12),
        property("cut OwnXSize", cut, &ICut::OwnXSize, &ICut::setOwnXSize, 13),
        property("cut OwnYSize", cut, &ICut::OwnYSize, &ICut::setOwnYSize, 14),
        property("cut Caption", cut, &ICut::Caption, &ICut::setCaption, S("1")),
        property("cut OwnCaption", cut, &ICut::OwnCaption, &ICut::setOwnCaption, S("own")),

        property("space X", space, &ISpace::X, &ISpace::setX, 5),
        property("space Y", space, &ISpace::Y, &ISpace::setY, 6),
        property("space XSize", space, &ISpace::XSize, &ISpace::setXSize, -1),
        property("space YSize", space, &ISpace::YSize, &ISpace::setYSize, 8),
        property("space Name", space, &ISpace::Name, &ISpace::setName, S("offcut")),
    };
}

std::string errorOf(const std::function<void()>& f)
{
    return test::errorOf<StoreError>(f);
}

// GoogleTest builds a new fixture object for each test, so each has a TempDir of its own, and
// fixed names such as job.vnt can be used again in the next test.
class TaskFileTest : public ::testing::Test {
protected:
    std::string dump(const ITask& task) { return store::taskToJson(task).dump(); }

    test::TempDir dir;
};

TEST_F(TaskFileTest, EveryPropertySurvivesSaveAndLoad)
{
    auto task = makeFixture();
    const auto defaults = makeFixture();
    const auto properties = allProperties();
    for (const auto& p : properties)
        p.set(*task);
    task->SaveToFile(dir.file("all.vnt"));

    auto loaded = CoTask::Create();
    loaded->LoadFromFile(dir.file("all.vnt"));
    for (const auto& p : properties) {
        SCOPED_TRACE(p.name);
        // A value equal to the default would prove nothing: if the file left the property out,
        // loading would fill in the same default and the check below would pass.
        ASSERT_NE(p.get(*task), p.get(*defaults)) << "the table must use a value that is not the default";
        EXPECT_EQ(p.get(*loaded), p.get(*task));
    }
    // Covers stored fields that the table does not list. The table in turn covers what this cannot
    // see, a property missing from the JSON on both sides.
    EXPECT_EQ(dump(*loaded), dump(*task));
}

TEST_F(TaskFileTest, DerivedValuesAreNotStored)
{
    auto task = makeFixture();
    task->SaveToFile(dir.file("t.vnt"));
    const std::string text = dir.read("t.vnt");
    EXPECT_EQ(text.find("leftNumber"), std::string::npos);
    EXPECT_EQ(text.find("mark"), std::string::npos);
    // The closing quote limits the search to names that end in Rate; the stored UnitRateLength and
    // UnitRateArea have more letters after it and do not match.
    EXPECT_EQ(text.find("Rate\""), std::string::npos);
    EXPECT_NE(text.find("\"format\": \"kerfwise-task\""), std::string::npos);
}

TEST_F(TaskFileTest, DamagedFilesAreRefusedAndTheTaskStaysAsItWas)
{
    // An object left open: a case that uses it appends its own keys and the closing brace, so
    // format and version are accepted and the fault under test is the one reported.
    const std::string head = R"({"format": "kerfwise-task", "version": 1, )";
    const std::string onePart = R"("raws": [{}], "parts": [{"name": "p"}], )";
    struct Case {
        const char* name;
        std::string text;
        // Need only be contained in the error, so a case can leave off the wording that comes from
        // the JSON parser.
        std::string message;  // after "Cannot read task file '<path>': "
    };
    // Several cases sit right at a limit. Trims of 600 and 400 add up to exactly 1000, which is
    // already too much for an xSize of 1000. 2147483647 plus 1 must be reported as 2147483648, so
    // the sum needs more than 32 bits. A bandTop of -2 fails a plain range check, whose message
    // ends at 2147483647, while an index of 1 is measured against the number of bands. The task
    // object is itself one level, so 64 brackets inside it make 65, one more than allowed.
    const Case cases[] = {
        {"empty", "", "parse error at line 1, column 1"},
        {"bad json", "{\"format\": kerfwise}", "parse error at line 1, column 12"},
        {"truncated", head + R"("raws": [{"xSize": 2440)", "parse error at line 1"},
        {"not an object", "[1, 2]", "top level: expected an object"},
        {"other format", R"({"format": "something", "version": 1})", "format: not a Kerfwise task file"},
        {"newer version", R"({"format": "kerfwise-task", "version": 2})", "version: the file was written by a newer"},
        {"wrong type", head + R"("raws": [{"xSize": "2440"}]})",
         "raws[0].xSize: expected a whole number from -2147483648 to 2147483647"},
        {"fraction", head + R"("raws": [{}, {"stockNumber": 1.5}]})", "raws[1].stockNumber: expected a whole number"},
        {"too large", head + R"("parts": [{"xSize": 2147483648}]})", "parts[0].xSize: expected a whole number"},
        {"bool as number", head + R"("parts": [{"dirXY": 1}]})", "parts[0].dirXY: expected true or false"},
        {"text as number", head + R"("lengthUnit": 5})", "top level.lengthUnit: expected a text"},
        {"list as object", head + R"("raws": {}})", "raws: expected a list"},
        {"scale zero", head + R"("scale": 0})", "top level.scale: expected a whole number from 1 to"},
        {"type out of range", head + R"("raws": [{"rawType": 3}]})", "raws[0].rawType: expected a whole number from 0 to 2"},
        {"raw index out of range", head + onePart + R"("jobs": [{"rawIndex": 1}]})",
         "jobs[0].rawIndex: expected a whole number from -1 to 0 (an index into raws)"},
        {"part index out of range", head + onePart + R"("jobs": [{"cuts": [{"partIndex": 0}, {"partIndex": 1}]}]})",
         "jobs[0].cuts[1].partIndex: expected a whole number from 0 to 0 (an index into parts)"},
        {"cut without part", head + onePart + R"("jobs": [{"cuts": [{}]}]})", "jobs[0].cuts[0].partIndex"},
        {"group out of range", head + onePart + R"("jobs": [{"cuts": [{"partIndex": 0, "groupId": 1}]}]})",
         "jobs[0].cuts[0].groupId: expected a whole number from -1 to 0"},
        {"bad direction", head + onePart + R"("jobs": [{"cuts": [{"partIndex": 0, "direction": 3}]}]})",
         "jobs[0].cuts[0].direction: expected one of 1, 2, 4, 8, 16, 32"},
        {"zero zoom", head + R"("jobs": [{"zoom": 0}]})", "jobs[0].zoom: expected a number above 0"},
        {"band index without bands", head + R"("parts": [{"bandLeft": 0}]})",
         "parts[0].bandLeft: refers to a band, but the task has no bands"},
        {"band index out of range", head + R"("bands": [{}], "parts": [{}, {"bandBottom": 1}]})",
         "parts[1].bandBottom: expected a whole number from -1 to 0 (an index into bands)"},
        {"band index below -1", head + R"("bands": [{}], "parts": [{"bandTop": -2}]})",
         "parts[0].bandTop: expected a whole number from -1 to 2147483647"},
        {"negative thickness", head + R"("bands": [{"thickness": -1}]})",
         "bands[0].thickness: expected a whole number from 0 to"},
        {"negative extra length", head + R"("bands": [{}, {"extraLength": -5}]})", "bands[1].extraLength"},
        {"bands as object", head + R"("bands": {}})", "bands: expected a list"},
        {"negative price", head + R"("raws": [{"price": -1}]})", "raws[0].price: expected a price of 0 or more"},
        {"price as text", head + R"("bands": [{"price": "2"}]})", "bands[0].price: expected a price"},
        {"negative cut price", head + R"("cutPrice": -0.5})", "top level.cutPrice: expected a price"},
        {"negative trim", head + R"("raws": [{"xSize": 1000, "trimTop": -1}]})",
         "raws[0].trimTop: expected a whole number from 0 to"},
        {"trims as wide as the board", head + R"("raws": [{"xSize": 1000, "trimLeft": 600, "trimRight": 400}]})",
         "raws[0].trimRight: trimLeft and trimRight together (1000) must be smaller than xSize (1000)"},
        {"one trim longer than the board", head + R"("raws": [{"ySize": 1000, "trimTop": 1000}]})",
         "raws[0].trimTop: trimTop and trimBottom together (1000) must be smaller than ySize (1000)"},
        {"trims overflowing together", head + R"("raws": [{"xSize": 10, "trimLeft": 2147483647, "trimRight": 1}]})",
         "together (2147483648) must be smaller than xSize (10)"},
        {"unknown fraction of an inch", head + R"("scale": 1600, "lengthFraction": 10})",
         "The fraction of an inch must be 8, 16, 32 or 64"},
        {"fraction the scale cannot hold", head + R"("lengthFraction": 16})",
         "1/16 inch needs a scale that is a multiple of 16, not 100"},
        {"bad utf-8", head + "\"lengthUnit\": \"\xff\"}", "parse error"},
        // Valid JSON of 400 KB whose value, once built, overflowed the stack.
        {"deep nesting", head + "\"x\": " + std::string(200000, '[') + std::string(200000, ']') + R"(, "raws": []})",
         "nested deeper than 64 levels"},
        {"one level too deep", head + "\"x\": " + std::string(64, '[') + std::string(64, ']') + "}",
         "nested deeper than 64 levels"},
    };
    auto task = makeFixture();
    // A value that none of the damaged files contains, so a task that was cleared or partly
    // overwritten shows up in the dump.
    task->Raws()->Item(0)->setName("kept");
    const std::string before = dump(*task);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.write("damaged.vnt", c.text);
        const std::string error = errorOf([&] { task->LoadFromFile(path); });
        EXPECT_EQ(error.rfind("Cannot read task file '" + path + "': ", 0), 0u) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        // Several cases have their fault behind valid raws or parts, so nothing from a file may
        // stay in the task unless the whole file has passed.
        EXPECT_EQ(dump(*task), before);
    }
    EXPECT_NE(errorOf([&] { task->LoadFromFile(dir.file("missing.vnt")); }).find("No such file"),
              std::string::npos);
    // On Linux a folder can be opened for reading and fails only when it is read, so it gets a
    // message of its own.
    EXPECT_NE(errorOf([&] { task->LoadFromFile(dir.path().string()); }).find("it is a folder"), std::string::npos);
    // Neither endless nor blocking: a device and a pipe are refused unread.
    const std::string fifo = dir.file("fifo.vnt");
    // Opening a pipe for reading normally waits until someone opens it for writing. No one does
    // here, so a load that opened it that way would hang the test rather than fail it. The result
    // is asserted because without the pipe the error would be about a missing file.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {std::string("/dev/zero"), fifo})
        EXPECT_NE(errorOf([&] { task->LoadFromFile(path); }).find("not a regular file"), std::string::npos);
    EXPECT_EQ(dump(*task), before);
    // Nesting up to the limit, the task object included, is no damage.
    task->LoadFromFile(dir.write("deep.vnt", head + "\"x\": " + std::string(63, '[') + std::string(63, ']') + "}"));
}

// A task saved before bands, finished sizes and trims existed.
TEST_F(TaskFileTest, TaskWithoutBandsOrTrimsSavesByteIdentically)
{
    const std::string old = readRegularFile(KW_TEST_DATA_DIR "/OldTask.vnt");
    auto task = CoTask::Create();
    task->LoadFromFile(KW_TEST_DATA_DIR "/OldTask.vnt");
    ASSERT_GT(task->Jobs()->Count(), 0);
    task->SaveToFile(dir.file("again.vnt"));
    // Equal bytes also pin down key order, spacing and number format. A key that the writer added
    // for a band or trim the task does not have would fail here.
    EXPECT_EQ(dir.read("again.vnt"), old);
}

// Trims are measured against limited sizes only; a trim of an unlimited Y,
// or none at all on a board of no size yet, is no fault.
TEST_F(TaskFileTest, TrimsOfUnlimitedOrUnsizedBoardsLoad)
{
    auto task = CoTask::Create();
    // 499 and 500 add up to 999, the largest sum that an xSize of 1000 allows. The top trim of
    // 5000 has no limit to exceed, since ySize is -1.
    task->LoadFromFile(dir.write("trims.vnt", R"({"format": "kerfwise-task", "version": 1, "raws": [
        {"xSize": 1000, "ySize": -1, "trimLeft": 499, "trimRight": 500, "trimTop": 5000, "trimBottom": 7},
        {}]})"));
    EXPECT_EQ(task->Raws()->Item(0)->TrimRight(), 500);
    EXPECT_EQ(task->Raws()->Item(0)->TrimTop(), 5000);
}

TEST_F(TaskFileTest, BandsThatPartsLoseCannotBeSaved)
{
    auto task = makeFixture();
    task->Parts()->Item(1)->setBandRight(1);
    task->SaveToFile(dir.file("job.vnt"));
    // Deleting the band leaves the part's index at 1, while the one band left has index 0. Saving
    // must report this instead of writing a file that loading would refuse.
    task->Bands()->Delete(1);
    EXPECT_EQ(errorOf([&] { task->SaveToFile(dir.file("job.vnt")); }),
              "Cannot save task file '" + dir.file("job.vnt") +
                  "': parts[1].bandRight: expected a whole number from -1 to 0 (an index into bands)");
}

TEST_F(TaskFileTest, MissingKeysTakeTheirDefaults)
{
    auto task = CoTask::Create();
    task->LoadFromFile(dir.write("small.vnt", R"({"format": "kerfwise-task", "version": 1,
        "raws": [{"name": "board", "xSize": 244000}]})"));
    ASSERT_EQ(task->Raws()->Count(), 1);
    EXPECT_EQ(task->Raws()->Item(0)->XSize(), 244000);
    // Compared with a newly added raw rather than a fixed number, so the test holds whatever the
    // default is.
    EXPECT_EQ(task->Raws()->Item(0)->StockNumber(), CoTask::Create()->Raws()->Add()->StockNumber());
    EXPECT_EQ(task->Scale(), 100);
}

// Files larger than this cannot be written while the limit holds.
class FileSizeLimit {
public:
    // The limit applies to the whole process, not to one file, so an object of this class should
    // live only as long as the save under test.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        // By default SIGXFSZ ends the process. With the signal ignored, a write past the limit
        // returns an error that the code under test can report. This has to come before the limit
        // is set.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered in the copy, because an unprivileged process could not
        // raise a lowered hard limit again and the destructor would fail to restore it.
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undoes the steps in reverse order: the limit goes first, so the signal is not back at its
    // default action while the small limit still holds.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int);
};

TEST_F(TaskFileTest, FailedSaveKeepsTheOldFile)
{
    auto task = makeFixture();
    task->SaveToFile(dir.file("job.vnt"));
    const std::string old = dir.read("job.vnt");
    // 200 names of 46 characters add more than 9000 bytes, far beyond the 100 bytes of room that
    // the limit leaves above the old size.
    for (int i = 0; i < 200; ++i)
        task->Parts()->Add()->setName("a part with a long name to make the file large");
    {
        // The block ends the limit before the file is read and the folder is counted below.
        FileSizeLimit limit(old.size() + 100);
        const std::string error = errorOf([&] { task->SaveToFile(dir.file("job.vnt")); });
        EXPECT_EQ(error.rfind("Cannot save task file '" + dir.file("job.vnt") + "': cannot write", 0), 0u) << error;
    }
    EXPECT_EQ(dir.read("job.vnt"), old);
    // Only job.vnt may be in the folder; a temporary file left from the failed save would make the
    // count 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1)
        << "no temporary file is left behind";
    EXPECT_NE(errorOf([&] { task->SaveToFile(dir.file("no/such/folder/job.vnt")); }), "");
}

TEST_F(TaskFileTest, TaskThatCouldNotBeReadBackIsNotSaved)
{
    auto task = makeFixture();
    task->SaveToFile(dir.file("job.vnt"));
    const std::string old = dir.read("job.vnt");
    // The fixture has two raws, so 1 is the highest index. Loading would refuse a 5, and saving
    // must do so too, before job.vnt is touched.
    task->Jobs()->Item(0)->setRawIndex(5);
    EXPECT_EQ(errorOf([&] { task->SaveToFile(dir.file("job.vnt")); }),
              "Cannot save task file '" + dir.file("job.vnt") +
                  "': jobs[0].rawIndex: expected a whole number from -1 to 1 (an index into raws)");
    EXPECT_EQ(dir.read("job.vnt"), old);
}

// The reader takes files up to its limit; the writer refuses one byte more.
TEST_F(TaskFileTest, TaskTheReaderWouldRefuseAsTooLargeIsNotSaved)
{
    auto task = makeFixture();
    const std::string path = dir.file("job.vnt");
    task->SaveToFile(path);
    const std::string old = dir.read("job.vnt");
    for (int i = 0; i < 200; ++i)
        task->Parts()->Add()->setName("a part with a long name to make the file large");
    const std::size_t size = store::writeTaskText(*task, path).size();

    // One byte below the needed size is the closest limit that must be refused. Passing the limit
    // as an argument lets a small task reach it, without a huge file.
    const std::string error = errorOf([&] { store::saveTaskFile(*task, path, size - 1); });
    // describeSize is used for both numbers so that the check does not depend on how sizes are
    // rounded or which unit is chosen.
    EXPECT_EQ(error.rfind("Cannot save task file '" + path + "': it would be " + describeSize(size) +
                              ", more than the " + describeSize(size - 1) + " a file may have to be read again",
                          0),
              0u)
        << error;
    EXPECT_EQ(dir.read("job.vnt"), old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1)
        << "no temporary file is left behind";

    // At exactly the limit both sides must agree: the save succeeds, and a read limited to the
    // same size takes the file.
    store::saveTaskFile(*task, path, size);
    EXPECT_EQ(readRegularFile(path, size).size(), size);
}

TEST_F(TaskFileTest, TextThatIsNotUtf8IsSavedWithReplacementCharacters)
{
    auto task = makeFixture();
    // The byte FF occurs in no valid UTF-8 text. Loading refuses a file that holds one, so saving
    // writes U+FFFD in its place, whose UTF-8 bytes are EF BF BD. The space after the escape is
    // needed to end it, as the b of "byte" would count as another hex digit.
    task->Raws()->Item(0)->setName("bad \xff byte");
    task->SaveToFile(dir.file("t.vnt"));
    auto loaded = CoTask::Create();
    loaded->LoadFromFile(dir.file("t.vnt"));
    EXPECT_EQ(loaded->Raws()->Item(0)->Name(), "bad \xef\xbf\xbd byte");
}

TEST_F(TaskFileTest, SaveReplacesThroughALinkAndKeepsPermissions)
{
    auto task = makeFixture();
    task->SaveToFile(dir.file("real.vnt"));
    // With the common umask of 022 a new file would get 0644, so a save that did not carry the
    // mode over to the replaced file would be seen.
    std::filesystem::permissions(dir.file("real.vnt"), std::filesystem::perms(0640));
    std::filesystem::create_symlink("real.vnt", dir.file("link.vnt"));
    task->Raws()->Item(0)->setName("through the link");
    task->SaveToFile(dir.file("link.vnt"));
    // Renaming a new file onto the link's own path would replace the link and leave real.vnt with
    // the old text, so the save has to follow the link first.
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link.vnt")));
    EXPECT_NE(dir.read("real.vnt").find("through the link"), std::string::npos);
    EXPECT_EQ(std::filesystem::status(dir.file("real.vnt")).permissions(), std::filesystem::perms(0640));
}

}  // namespace
}  // namespace kw
