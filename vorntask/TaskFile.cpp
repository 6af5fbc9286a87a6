/*
 * Turns a task into JSON text and back, and compares two tasks, from one table of properties per
 * kind of object, so that writing, reading and comparing stay in step. Saving builds the document
 * with taskToJson and reads it back through Reader before the disk is touched. Loading parses the
 * text, lets Reader fill a fresh TaskImpl and then assigns that to the caller's task. Reader
 * reports a bad value by throwing a Problem with its place, which readTaskText and writeTaskText
 * turn into a StoreError naming the file.
 */
#include "vorntask/TaskFile.h"

#include "platform/AtomicFile.h"
#include "vorntask/Task.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

namespace kw::store {
namespace {

constexpr int32_t kMinInt = std::numeric_limits<int32_t>::min();
constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();

// A problem at a place in the document, e.g. "raws[2].xSize".
struct Problem {
    // Problem is not an exception class of the standard library, so a handler for std::exception
    // does not see it; whoever calls Reader has to catch it by its own type.
    std::string where;
    std::string what;
};

// One row serves writeFields, sameFields and readFields through the getter and setter it points
// to, so a property added to a table is written, compared and read with no further code.
template <class T>
struct IntField {
    const char* key;
    int32_t (T::*get)() const;
    void (T::*set)(int32_t);
    // Both bounds are inclusive and are tested before the setter runs. Writing does not test them;
    // the reading back in writeTaskText does.
    int32_t min = kMinInt;
    int32_t max = kMaxInt;
    // A field added after the first version is left out of the file at its
    // default, so that a task without it saves as before.
    std::optional<int32_t> omittedAt = std::nullopt;
    // Where the window shows the object, not what the task holds.
    bool view = false;
};

template <class T>
struct BoolField {
    const char* key;
    bool (T::*get)() const;
    void (T::*set)(bool);
    // Left unset, the value is written whatever it is; with false, the key appears only when the
    // value is true.
    std::optional<bool> omittedAt = std::nullopt;
};

template <class T>
struct TextField {
    const char* key;
    std::string (T::*get)() const;
    void (T::*set)(const std::string&);
    bool omittedWhenEmpty = false;
};

// A finite number of at least 0 (a price), left out of the file at 0.
template <class T>
struct PriceField {
    const char* key;
    double (T::*get)() const;
    void (T::*set)(double);
};

// Every stored property of one kind of object. Integers are read in table
// order, so a used number comes after the sizes it would freeze.
template <class T>
struct Fields {
    std::vector<IntField<T>> ints;
    std::vector<BoolField<T>> bools;
    std::vector<TextField<T>> texts;
    // Has a default so that the tables of objects without a price can end after their texts.
    std::vector<PriceField<T>> prices = {};
};

// The scale row must stay ahead of lengthFraction, because setLengthFraction tests against the
// scale in force. Read the other way round, a file with 1600 and 64 would be tested against the
// initial 100 and refused. The bounds 0 to 64 are a first sieve; a value such as 10 passes them
// and is refused by the setter.
const Fields<ITask>& taskFields()
{
    static const Fields<ITask> f{
        {
            {"scale", &ITask::Scale, &ITask::setScale, 1},
            {"decimals", &ITask::Decimals, &ITask::setDecimals, 0, TaskImpl::kMaxDecimals},
            {"viewMode", &ITask::ViewMode, &ITask::setViewMode, 0, 1},
            {"defaultType", &ITask::DefaultType, &ITask::setDefaultType, kTypeLine, kTypeCube},
            {"defaultCutWidth", &ITask::DefaultCutWidth, &ITask::setDefaultCutWidth},
            {"defaultCutLength", &ITask::DefaultCutLength, &ITask::setDefaultCutLength},
            {"defaultMinCutSize", &ITask::DefaultMinCutSize, &ITask::setDefaultMinCutSize},
            {"unitRateLength", &ITask::UnitRateLength, &ITask::setUnitRateLength},
            {"unitRateArea", &ITask::UnitRateArea, &ITask::setUnitRateArea},
            {"lengthFraction", &ITask::LengthFraction, &ITask::setLengthFraction, 0, 64, 0},
        },
        {
            {"showSizes", &ITask::ShowSizes, &ITask::setShowSizes},
            {"showCaptions", &ITask::ShowCaptions, &ITask::setShowCaptions},
            {"sizesAreFinished", &ITask::SizesAreFinished, &ITask::setSizesAreFinished, false},
            {"stockTaken", &ITask::StockTaken, &ITask::setStockTaken, false},
            {"lengthInFeet", &ITask::LengthInFeet, &ITask::setLengthInFeet, false},
        },
        {
            {"lengthUnit", &ITask::LengthUnit, &ITask::setLengthUnit},
            {"areaUnit", &ITask::AreaUnit, &ITask::setAreaUnit},
            {"currency", &ITask::Currency, &ITask::setCurrency, true},
        },
        {
            {"cutPrice", &ITask::CutPrice, &ITask::setCutPrice},
        },
    };
    return f;
}

// The sizes have no lower bound, since a negative one means unlimited. Trims start at 0, and
// whether they fit the size is left to checkTrims, which needs the whole raw.
const Fields<IRaw>& rawFields()
{
    static const Fields<IRaw> f{
        {
            {"rawType", &IRaw::RawType, &IRaw::setRawType, kTypeLine, kTypeCube},
            {"xSize", &IRaw::XSize, &IRaw::setXSize},
            {"ySize", &IRaw::YSize, &IRaw::setYSize},
            {"zSize", &IRaw::ZSize, &IRaw::setZSize},
            {"stockNumber", &IRaw::StockNumber, &IRaw::setStockNumber},
            {"usedNumber", &IRaw::UsedNumber, &IRaw::setUsedNumber},
            {"cutWidth", &IRaw::CutWidth, &IRaw::setCutWidth},
            {"cutLength", &IRaw::CutLength, &IRaw::setCutLength},
            {"minCutSize", &IRaw::MinCutSize, &IRaw::setMinCutSize},
            {"trimLeft", &IRaw::TrimLeft, &IRaw::setTrimLeft, 0, kMaxInt, 0},
            {"trimRight", &IRaw::TrimRight, &IRaw::setTrimRight, 0, kMaxInt, 0},
            {"trimTop", &IRaw::TrimTop, &IRaw::setTrimTop, 0, kMaxInt, 0},
            {"trimBottom", &IRaw::TrimBottom, &IRaw::setTrimBottom, 0, kMaxInt, 0},
        },
        {
            {"useFirst", &IRaw::UseFirst, &IRaw::setUseFirst},
            {"committed", &IRaw::Committed, &IRaw::setCommitted},
        },
        {
            {"spec", &IRaw::Spec, &IRaw::setSpec},
            {"name", &IRaw::Name, &IRaw::setName},
            {"stockId", &IRaw::StockId, &IRaw::setStockId, true},
        },
        {
            {"price", &IRaw::Price, &IRaw::setPrice},
        },
    };
    return f;
}

// An edge without a band holds -1 and is left out of the file. The upper bound cannot stand in the
// table, as it depends on how many bands the task has.
const Fields<IPart>& partFields()
{
    static const Fields<IPart> f{
        {
            {"partType", &IPart::PartType, &IPart::setPartType, kTypeLine, kTypeCube},
            {"xSize", &IPart::XSize, &IPart::setXSize},
            {"ySize", &IPart::YSize, &IPart::setYSize},
            {"zSize", &IPart::ZSize, &IPart::setZSize},
            {"dirID", &IPart::DirID, &IPart::setDirID},
            {"planNumber", &IPart::PlanNumber, &IPart::setPlanNumber},
            {"usedNumber", &IPart::UsedNumber, &IPart::setUsedNumber},
            // Indices into the task's bands, checked against the list after reading.
            {"bandTop", &IPart::BandTop, &IPart::setBandTop, -1, kMaxInt, -1},
            {"bandBottom", &IPart::BandBottom, &IPart::setBandBottom, -1, kMaxInt, -1},
            {"bandLeft", &IPart::BandLeft, &IPart::setBandLeft, -1, kMaxInt, -1},
            {"bandRight", &IPart::BandRight, &IPart::setBandRight, -1, kMaxInt, -1},
        },
        {
            {"dirXY", &IPart::DirXY, &IPart::setDirXY},
            {"dirYX", &IPart::DirYX, &IPart::setDirYX},
            {"dirXZ", &IPart::DirXZ, &IPart::setDirXZ},
            {"dirZX", &IPart::DirZX, &IPart::setDirZX},
            {"dirYZ", &IPart::DirYZ, &IPart::setDirYZ},
            {"dirZY", &IPart::DirZY, &IPart::setDirZY},
            {"committed", &IPart::Committed, &IPart::setCommitted},
        },
        {
            {"spec", &IPart::Spec, &IPart::setSpec},
            {"name", &IPart::Name, &IPart::setName},
        },
    };
    return f;
}

// Band measures start at 0, so unlike the sizes of a raw they cannot be negative. The empty braces
// hold the place of the bools, which come before the texts.
const Fields<IBand>& bandFields()
{
    static const Fields<IBand> f{
        {
            {"thickness", &IBand::Thickness, &IBand::setThickness, 0},
            {"width", &IBand::Width, &IBand::setWidth, 0},
            {"extraLength", &IBand::ExtraLength, &IBand::setExtraLength, 0},
        },
        {},
        {
            {"name", &IBand::Name, &IBand::setName},
        },
        {
            {"price", &IBand::Price, &IBand::setPrice},
        },
    };
    return f;
}

// The job's rawIndex and the cut's partIndex and groupId are checked against
// the lists after reading.
const Fields<IJob>& jobFields()
{
    // The centre rows spell out the full range and an unset default just to reach the last member,
    // view, which makes sameFields pass over them. Zoom has no row: taskToJson writes it and
    // readJob reads it by hand, and sameTask does not compare it.
    static const Fields<IJob> f{
        {
            {"rawIndex", &IJob::RawIndex, &IJob::setRawIndex, -1},
            {"repeat", &IJob::Repeat, &IJob::setRepeat},
            {"xSize", &IJob::XSize, &IJob::setXSize},
            {"ySize", &IJob::YSize, &IJob::setYSize},
            {"centerX", &IJob::CenterX, &IJob::setCenterX, kMinInt, kMaxInt, std::nullopt, true},
            {"centerY", &IJob::CenterY, &IJob::setCenterY, kMinInt, kMaxInt, std::nullopt, true},
        },
        {},
        {
            {"name", &IJob::Name, &IJob::setName},
        },
    };
    return f;
}

// The range of direction is only half its check; readJob also refuses numbers inside it that
// combine several directions.
const Fields<ICut>& cutFields()
{
    static const Fields<ICut> f{
        {
            {"partIndex", &ICut::PartIndex, &ICut::setPartIndex},
            {"direction", &ICut::Direction, &ICut::setDirection, kDirXY, kDirZY},
            {"x", &ICut::X, &ICut::setX},
            {"y", &ICut::Y, &ICut::setY},
            {"xSize", &ICut::XSize, &ICut::setXSize},
            {"ySize", &ICut::YSize, &ICut::setYSize},
            {"groupId", &ICut::GroupId, &ICut::setGroupId},
            {"groupRole", &ICut::GroupRole, &ICut::setGroupRole, 0, 3},
            {"selected", &ICut::Selected, &ICut::setSelected, 0, 1},
            {"placeState", &ICut::PlaceState, &ICut::setPlaceState, 0, 2},
            {"groupOffsetX", &ICut::GroupOffsetX, &ICut::setGroupOffsetX},
            {"groupOffsetY", &ICut::GroupOffsetY, &ICut::setGroupOffsetY},
            {"ownXSize", &ICut::OwnXSize, &ICut::setOwnXSize},
            {"ownYSize", &ICut::OwnYSize, &ICut::setOwnYSize},
        },
        {},
        {
            {"caption", &ICut::Caption, &ICut::setCaption},
            {"ownCaption", &ICut::OwnCaption, &ICut::setOwnCaption},
        },
    };
    return f;
}

// A space refers to no other list, so its fields need no check after reading.
const Fields<ISpace>& spaceFields()
{
    static const Fields<ISpace> f{
        {
            {"x", &ISpace::X, &ISpace::setX},
            {"y", &ISpace::Y, &ISpace::setY},
            {"xSize", &ISpace::XSize, &ISpace::setXSize},
            {"ySize", &ISpace::YSize, &ISpace::setYSize},
        },
        {},
        {
            {"name", &ISpace::Name, &ISpace::setName},
        },
    };
    return f;
}

// A value is left out when it equals the row's omittedAt. An unset optional equals no value, so
// such a field is written even at 0: an xSize of 0 appears in the file, a trimLeft of 0 does not.
// Reading leaves a missing field as the new object has it, so omittedAt must be the value a new
// object starts with.
template <class T>
void writeFields(const Fields<T>& fields, const T& obj, Json& out)
{
    for (const auto& f : fields.ints) {
        if (const int32_t v = (obj.*f.get)(); v != f.omittedAt)
            out[f.key] = v;
    }
    for (const auto& f : fields.bools) {
        if (const bool v = (obj.*f.get)(); v != f.omittedAt)
            out[f.key] = v;
    }
    for (const auto& f : fields.texts) {
        if (std::string v = (obj.*f.get)(); !(f.omittedWhenEmpty && v.empty()))
            out[f.key] = std::move(v);
    }
    for (const auto& f : fields.prices) {
        if (const double v = (obj.*f.get)(); v != 0)
            out[f.key] = v;
    }
}

template <class T, class Write>
Json writeList(const IItemList<T>& list, const Write& write)
{
    // Starts as an array so that an empty list is written as [] and not as null, which readList
    // would refuse.
    Json out = Json::array();
    for (int32_t i = 0; i < list.Count(); ++i) {
        Json item = Json::object();
        write(*list.Item(i), item);
        out.push_back(std::move(item));
    }
    return out;
}

// One generic lambda compares the fields of the four row types through their getters. View rows
// count as equal, so scrolling a layout does not make two tasks differ; prices are compared
// exactly, without a tolerance.
template <class T>
bool sameFields(const Fields<T>& fields, const T& a, const T& b)
{
    const auto same = [&](const auto& f) { return (a.*f.get)() == (b.*f.get)(); };
    return std::ranges::all_of(fields.ints, [&](const IntField<T>& f) { return f.view || same(f); }) &&
           std::ranges::all_of(fields.bools, same) && std::ranges::all_of(fields.texts, same) &&
           std::ranges::all_of(fields.prices, same);
}

// Items are compared by position, so the same items in another order count as different. The
// counts are compared first, which keeps the index within both lists.
template <class T, class Same>
bool sameList(const IItemList<T>& a, const IItemList<T>& b, const Same& same)
{
    if (a.Count() != b.Count())
        return false;
    for (int32_t i = 0; i < a.Count(); ++i) {
        if (!same(*a.Item(i), *b.Item(i)))
            return false;
    }
    return true;
}

std::string range(int64_t min, int64_t max)
{
    return "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max);
}

// Reads documents: each step knows where it is for the message.
class Reader {
public:
    // The whole number v when it lies in min..max.
    static std::optional<int32_t> wholeNumberIn(const Json& v, int64_t min, int64_t max)
    {
        // The parser stores numbers without a minus sign as unsigned, while a document built by
        // taskToJson holds signed ones, so both kinds must be accepted. A number with a decimal
        // point, even 5.0, is refused.
        int64_t n = 0;
        // Compared while still unsigned, because 18446744073709551615 would turn into -1 when cast
        // and could then pass as a valid index. The test of max keeps a negative bound from
        // turning into a huge one in the same way.
        if (v.is_number_unsigned() && max >= 0 && v.get<uint64_t>() <= static_cast<uint64_t>(max))
            n = static_cast<int64_t>(v.get<uint64_t>());
        else if (v.is_number_integer() && !v.is_number_unsigned())
            n = v.get<int64_t>();
        else
            return std::nullopt;
        if (n < min || n > max)
            return std::nullopt;
        return static_cast<int32_t>(n);
    }
    static int32_t wholeNumber(const Json& v, const std::string& where, int64_t min, int64_t max)
    {
        if (const auto n = wholeNumberIn(v, min, max))
            return *n;
        throw Problem{where, range(min, max)};
    }

    // Fills obj row by row: a missing key leaves the value obj already has, and a key without a
    // row is ignored. The first bad value throws and leaves obj partly filled, so obj should
    // belong to a task that can be thrown away.
    template <class T>
    static void readFields(const Fields<T>& fields, const Json& in, const std::string& where, T& obj)
    {
        // Looking up a key in something that is not an object finds nothing, so without this test
        // a number in a list of raws would be read as a raw with default values.
        if (!in.is_object())
            throw Problem{where, "expected an object"};
        for (const auto& f : fields.ints) {
            if (auto it = in.find(f.key); it != in.end()) {
                // The place is named only for a message: most files have none.
                const auto n = wholeNumberIn(*it, f.min, f.max);
                if (!n)
                    throw Problem{where + "." + f.key, range(f.min, f.max)};
                (obj.*f.set)(*n);
            }
        }
        for (const auto& f : fields.bools) {
            if (auto it = in.find(f.key); it != in.end()) {
                if (!it->is_boolean())
                    throw Problem{where + "." + f.key, "expected true or false"};
                (obj.*f.set)(it->template get<bool>());
            }
        }
        for (const auto& f : fields.texts) {
            if (auto it = in.find(f.key); it != in.end()) {
                if (!it->is_string())
                    throw Problem{where + "." + f.key, "expected a text"};
                (obj.*f.set)(it->template get<std::string>());
            }
        }
        for (const auto& f : fields.prices) {
            if (auto it = in.find(f.key); it != in.end()) {
                // A document that comes straight from a task can hold a NaN or an infinity, which
                // would be written as null; this refuses it while saving.
                if (!it->is_number() || !std::isfinite(it->template get<double>()) || it->template get<double>() < 0)
                    throw Problem{where + "." + f.key, "expected a price of 0 or more"};
                (obj.*f.set)(it->template get<double>());
            }
        }
    }

    // Calls read(element, where) for each element of the list at key.
    template <class Read>
    static void readList(const Json& in, const char* key, const std::string& where, const Read& read)
    {
        // A missing list counts as an empty one, which is how a file without bands is read.
        auto it = in.find(key);
        if (it == in.end())
            return;
        // Gives places like "raws[2]" at the top level and "jobs[0].cuts[3]" further in.
        std::string at = where.empty() ? key : where + "." + key;
        if (!it->is_array())
            throw Problem{at, "expected a list"};
        for (size_t i = 0; i < it->size(); ++i)
            read((*it)[i], at + "[" + std::to_string(i) + "]");
    }

    // A band index of a part lies in -1..bandCount-1.
    static void checkBands(const IPart& part, const std::string& where, int32_t bandCount)
    {
        const std::pair<const char*, int32_t> edges[] = {
            {"bandTop", part.BandTop()},
            {"bandBottom", part.BandBottom()},
            {"bandLeft", part.BandLeft()},
            {"bandRight", part.BandRight()},
        };
        // The table has already refused values below -1, so the upper end is what remains to test.
        // With three bands, -1 to 2 pass and 3 is refused; with none, just -1 passes, and the
        // message then says so instead of giving a range from -1 to -1.
        for (const auto& [key, band] : edges) {
            if (band < bandCount)
                continue;
            throw Problem{where + "." + key, bandCount > 0
                                                   ? range(-1, bandCount - 1) + " (an index into bands)"
                                                   : "refers to a band, but the task has no bands"};
        }
    }

    // The trims of each axis leave some of a limited size to cut.
    static void checkTrims(const IRaw& raw, const std::string& where)
    {
        struct Axis {
            const char* first;
            const char* second;
            int32_t trims[2];
            const char* sizeKey;
            int32_t size;
        };
        const Axis axes[] = {
            {"trimLeft", "trimRight", {raw.TrimLeft(), raw.TrimRight()}, "xSize", raw.XSize()},
            {"trimTop", "trimBottom", {raw.TrimTop(), raw.TrimBottom()}, "ySize", raw.YSize()},
        };
        for (const auto& a : axes) {
            // Two trims can each be as large as an int32_t allows, so their sum needs 64 bits.
            const int64_t total = int64_t{a.trims[0]} + a.trims[1];
            // No trims at all pass for any size, even 0, and a negative size is unlimited.
            // Otherwise at least one unit must remain: on a size of 100, trims of 40 and 59 pass,
            // 40 and 60 do not.
            if (total == 0 || a.size < 0 || total < a.size)
                continue;
            // Names the second trim when it is set, otherwise the first, so that the place points
            // at a trim that is not 0.
            throw Problem{where + "." + (a.trims[1] > 0 ? a.second : a.first),
                          std::string(a.first) + " and " + a.second + " together (" + std::to_string(total) +
                              ") must be smaller than " + a.sizeKey + " (" + std::to_string(a.size) + ")"};
        }
    }

    // Fills a job just added to the task. The raws and parts must have been read before, since
    // rawCount and partCount are the limits for the indices here.
    static void readJob(const Json& in, const std::string& where, IJob& job, int32_t rawCount, int32_t partCount)
    {
        readFields(jobFields(), in, where, job);
        // The row allows -1 for a job without a raw, which passes even when the task has no raws.
        if (job.RawIndex() >= rawCount)
            throw Problem{where + ".rawIndex", range(-1, rawCount - 1) + " (an index into raws)"};
        if (auto it = in.find("zoom"); it != in.end()) {
            if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() <= 0)
                throw Problem{where + ".zoom", "expected a number above 0"};
            job.setZoom(it->get<double>());
        }
        auto cuts = job.Cuts();
        readList(in, "cuts", where, [&](const Json& c, const std::string& at) {
            auto cut = cuts->Add();
            readFields(cutFields(), c, at, *cut);
            // A cut must have a part, so -1 is refused here, unlike for the raw of a job.
            if (cut->PartIndex() < 0 || cut->PartIndex() >= partCount)
                throw Problem{at + ".partIndex", partCount > 0
                                                     ? range(0, partCount - 1) + " (an index into parts)"
                                                     : "refers to a part, but the task has no parts"};
            const int32_t d = cut->Direction();
            // Clearing the lowest set bit leaves 0 when just one was set: 4 & 3 is 0 and passes, 6
            // & 5 is 4 and is refused. Zero would pass too, so the range in cutFields has to keep
            // it out.
            if (d & (d - 1))
                throw Problem{at + ".direction", "expected one of 1, 2, 4, 8, 16, 32"};
        });
        // Checked after the whole list, because a cut may name one that follows it: among four
        // cuts, the first may have groupId 3.
        const int32_t cutCount = cuts->Count();
        for (int32_t i = 0; i < cutCount; ++i) {
            if (cuts->Item(i)->GroupId() < -1 || cuts->Item(i)->GroupId() >= cutCount)
                throw Problem{where + ".cuts[" + std::to_string(i) + "].groupId",
                              range(-1, cutCount - 1) + " (an index into the job's cuts)"};
        }
        auto spaces = job.Spaces();
        readList(in, "spaces", where, [&](const Json& s, const std::string& at) {
            readFields(spaceFields(), s, at, *spaces->Add());
        });
    }

    // Expects a new, empty task, as items are added to its lists and missing settings stay as they
    // are. Bands come before parts, and raws and parts before jobs, because the later ones are
    // checked against the counts of the earlier. The order of the keys in the file does not
    // matter, since each is looked up by name.
    static void readTask(const Json& doc, ITask& task)
    {
        if (!doc.is_object())
            throw Problem{"top level", "expected an object"};
        auto format = doc.find("format");
        // Tested before the version, so that some other JSON file is reported as not a task file
        // and not as one lacking a version.
        if (format == doc.end() || *format != kTaskFormat)
            throw Problem{"format", std::string("not a Kerfwise task file (expected \"") + kTaskFormat + "\")"};
        auto version = doc.find("version");
        if (version == doc.end())
            throw Problem{"version", "missing"};
        if (wholeNumber(*version, "version", 1, kMaxInt) > kTaskFormatVersion)
            throw Problem{"version", "the file was written by a newer version of Kerfwise (format version " +
                                         version->dump() + ")"};
        // The setters called from here can throw a StoreError of their own, which carries no place
        // in the document.
        readFields(taskFields(), doc, "top level", task);
        auto bands = task.Bands();
        readList(doc, "bands", "", [&](const Json& b, const std::string& at) {
            readFields(bandFields(), b, at, *bands->Add());
        });
        auto raws = task.Raws();
        readList(doc, "raws", "", [&](const Json& r, const std::string& at) {
            auto raw = raws->Add();
            readFields(rawFields(), r, at, *raw);
            checkTrims(*raw, at);
        });
        auto parts = task.Parts();
        readList(doc, "parts", "", [&](const Json& p, const std::string& at) {
            auto part = parts->Add();
            readFields(partFields(), p, at, *part);
            checkBands(*part, at, bands->Count());
        });
        auto jobs = task.Jobs();
        readList(doc, "jobs", "", [&](const Json& j, const std::string& at) {
            readJob(j, at, *jobs->Add(), raws->Count(), parts->Count());
        });
    }
};

// "[json.exception.parse_error.101] parse error at line 1, ..." without the
// bracketed prefix.
std::string withoutPrefix(const char* what)
{
    std::string text = what;
    if (!text.empty() && text[0] == '[') {
        if (auto end = text.find("] "); end != std::string::npos)
            text.erase(0, end + 2);
    }
    return text;
}

// A task file nests five levels deep. Much deeper nesting is refused while
// parsing, before such a value is built: taking it apart would recurse as
// deep as it nests.
constexpr size_t kMaxNesting = 64;

// Builds the value of a document as the library's parser does, refusing
// deep nesting on the way. (The library's parse callback could refuse it
// too, but rescans the enclosing list after every object it ends, so a list
// of n objects would take n squared steps.)
class NestingLimitedBuilder : public nlohmann::json_sax<Json> {
public:
    Json root;
    std::string error;  // the parse error, when the walk ended at one

    // Returning true tells the parser to go on. Single values go through put, while objects and
    // arrays go through open and close, which keep track of the depth.
    bool null() override { return put(nullptr); }
    bool boolean(bool v) override { return put(v); }
    bool number_integer(number_integer_t v) override { return put(v); }
    bool number_unsigned(number_unsigned_t v) override { return put(v); }
    bool number_float(number_float_t v, const string_t&) override { return put(v); }
    bool string(string_t& v) override { return put(std::move(v)); }
    bool binary(binary_t& v) override { return put(std::move(v)); }
    bool start_object(std::size_t) override { return open(Json::value_t::object); }
    bool key(string_t& k) override
    {
        // Creates the member at once, as null, and the value that follows fills it. A key given
        // twice finds the same member again, so the last value wins.
        member_ = &(*open_.back())[k];
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Json::value_t::array); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override
    {
        error = e.what();
        return false;
    }

private:
    // The value's place: the root, the end of the open list, or the member
    // of the open object named last.
    Json& place(Json value)
    {
        // Nothing is open for the outermost value alone, so that one becomes the root.
        if (open_.empty())
            return root = std::move(value);
        if (Json& parent = *open_.back(); parent.is_array()) {
            parent.push_back(std::move(value));
            return parent.back();
        }
        // Keys of a nested object have moved member_ by the time that object closes, but the
        // parser reports a key before the next value of the outer one, so member_ is right again
        // when it is used.
        return *member_ = std::move(value);
    }
    bool put(Json value)
    {
        place(std::move(value));
        return true;
    }
    bool open(Json::value_t kind)
    {
        // Counts the lists and objects already open: the 64th may still be opened, the 65th is
        // refused. The exception leaves the parser at once and gets the file's name in
        // readTaskText.
        if (open_.size() >= kMaxNesting)
            throw StoreError("values are nested deeper than " + std::to_string(kMaxNesting) + " levels");
        // A list grows only once the value opened in it is complete, so
        // the pointer stays valid while it is open.
        open_.push_back(&place(kind));
        return true;
    }
    bool close()
    {
        // Forgets the pointer only; the finished value already lies in its parent.
        open_.pop_back();
        return true;
    }

    // The path from the root to the innermost open value. The pointers lead into root, so root
    // must not be moved or copied over until parsing has ended.
    std::vector<Json*> open_;
    Json* member_ = nullptr;
};

// Parses a whole text; anything but white space after the first value is an error too. Since the
// other handlers return true, a false result means parse_error has filled in the message.
Json parseNestingLimited(const std::string& text)
{
    NestingLimitedBuilder builder;
    if (!Json::sax_parse(text, &builder))
        throw StoreError(withoutPrefix(builder.error.c_str()));
    // A member is not moved on return by itself, so without std::move the whole document would be
    // copied.
    return std::move(builder.root);
}

}  // namespace

// The raws, parts and jobs appear even when empty, whereas bands are left out when there are none.
// Nothing is checked here, so a bad index goes into the document unnoticed until writeTaskText
// reads it back.
Json taskToJson(const ITask& task)
{
    Json doc = Json::object();
    doc["format"] = kTaskFormat;
    doc["version"] = kTaskFormatVersion;
    writeFields(taskFields(), task, doc);
    if (task.Bands()->Count() > 0)
        doc["bands"] = writeList(*task.Bands(), [](const IBand& b, Json& out) { writeFields(bandFields(), b, out); });
    doc["raws"] = writeList(*task.Raws(), [](const IRaw& r, Json& out) { writeFields(rawFields(), r, out); });
    doc["parts"] = writeList(*task.Parts(), [](const IPart& p, Json& out) { writeFields(partFields(), p, out); });
    doc["jobs"] = writeList(*task.Jobs(), [](const IJob& j, Json& out) {
        writeFields(jobFields(), j, out);
        out["zoom"] = j.Zoom();
        out["cuts"] = writeList(*j.Cuts(), [](const ICut& c, Json& o) { writeFields(cutFields(), c, o); });
        out["spaces"] = writeList(*j.Spaces(), [](const ISpace& s, Json& o) { writeFields(spaceFields(), s, o); });
    });
    return doc;
}

// Covers what the tables hold, used numbers included, and stops at the first difference. The
// centre and zoom of a job are not part of it, so two tasks that differ just there are the same.
bool sameTask(const ITask& a, const ITask& b)
{
    const auto sameJob = [](const IJob& x, const IJob& y) {
        return sameFields(jobFields(), x, y) &&
               sameList(*x.Cuts(), *y.Cuts(),
                        [](const ICut& c, const ICut& d) { return sameFields(cutFields(), c, d); }) &&
               sameList(*x.Spaces(), *y.Spaces(),
                        [](const ISpace& s, const ISpace& t) { return sameFields(spaceFields(), s, t); });
    };
    return sameFields(taskFields(), a, b) &&
           sameList(*a.Bands(), *b.Bands(),
                    [](const IBand& x, const IBand& y) { return sameFields(bandFields(), x, y); }) &&
           sameList(*a.Raws(), *b.Raws(), [](const IRaw& r, const IRaw& s) { return sameFields(rawFields(), r, s); }) &&
           sameList(*a.Parts(), *b.Parts(),
                    [](const IPart& p, const IPart& q) { return sameFields(partFields(), p, q); }) &&
           sameList(*a.Jobs(), *b.Jobs(), sameJob);
}

void readTaskText(const std::string& text, const std::string& name, ITask& task)
{
    const std::string prefix = "Cannot read task file '" + name + "': ";
    // Read into a new task so that a failure leaves the caller's task alone.
    TaskImpl loaded;
    // Failures come in three kinds: a Problem from Reader, an exception of the JSON library, and a
    // StoreError from the parser's wrapper or from a setter. They all leave as a StoreError that
    // begins with the file's name.
    try {
        Reader::readTask(parseNestingLimited(text), loaded);
    } catch (const Problem& p) {
        throw StoreError(prefix + p.where + ": " + p.what);
    } catch (const nlohmann::json::exception& e) {
        throw StoreError(prefix + withoutPrefix(e.what()));
    } catch (const StoreError& e) {
        throw StoreError(prefix + e.what());
    }
    // Reached only after the whole document has been read and checked; whatever the caller's task
    // held is replaced here.
    task.Assign(loaded);
}

// Reads the finished document back into a spare task before returning the text, so that a task
// which could not be loaded again, such as one whose cut names a part that is not there, is
// refused while the user still has it open.
std::string writeTaskText(const ITask& task, const std::string& name)
{
    Json doc = taskToJson(task);
    // Text that is not valid UTF-8 is written with replacement characters
    // rather than refusing to save the task.
    std::string text = doc.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    try {
        TaskImpl check;
        // Reads the document and not its text, which spares parsing and lets a NaN price be seen
        // before it has become null.
        Reader::readTask(doc, check);
    } catch (const Problem& p) {
        throw StoreError("Cannot save task file '" + name + "': " + p.where + ": " + p.what);
    }
    return text;
}

void saveTaskFile(const ITask& task, const std::string& path, std::uintmax_t readLimit)
{
    // The text is complete and checked before the file is touched, so a task that fails the check
    // leaves an earlier file as it was.
    const std::string text = writeTaskText(task, path);
    try {
        writeFileAtomically(path, text, readLimit);
    } catch (const std::system_error& e) {
        throw StoreError("Cannot save task file '" + path + "': " + e.what());
    }
}

}  // namespace kw::store
