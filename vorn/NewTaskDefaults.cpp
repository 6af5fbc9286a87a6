#include "vorn/NewTaskDefaults.h"

#include <charconv>

#include "contract/TaskStore.h"
#include "platform/LengthText.h"
#include "platform/SettingsStore.h"
#include "vorntask/Rescale.h"

namespace vorn {
namespace {

const char kSection[] = "taskedit";

// A length in display units; a value that is not a number reads as fallback.
double readDisplayLength(const kw::SettingsStore& settings, const char* name, double fallback)
{
    const std::string text = settings.readString(kSection, name, "");
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return fallback;
    return value;
}

}  // namespace

void applyNewTaskDefaults(const kw::SettingsStore& settings, kw::ITask& task, LocaleMeasure measure)
{
    const bool imperial = measure == LocaleMeasure::Imperial;
    const int32_t fraction = settings.readInt(kSection, "LengthFraction", imperial ? 16 : 0);
    const bool inches = kw::IsLengthFraction(fraction);
    if (inches) {
        task.setScale(kw::kImperialScale);
        task.setLengthFraction(fraction);
        task.setLengthInFeet(settings.readBool(kSection, "LengthInFeet", false));
    }
    // Each set flag assigns its type in this order, so the last set one wins.
    const struct {
        const char* name;
        bool fallback;
        int32_t type;
    } types[] = {{"DefaultLine", false, kw::kTypeLine},
                 {"DefaultRect", true, kw::kTypeRect},
                 {"DefaultCube", false, kw::kTypeCube}};
    for (const auto& t : types)
        if (settings.readBool(kSection, t.name, t.fallback))
            task.setDefaultType(t.type);

    task.setDefaultCutWidth(task.FromDisplay(readDisplayLength(settings, "DefaultCutWidth", 0)));
    task.setDefaultCutLength(task.FromDisplay(readDisplayLength(settings, "DefaultCutLength", -1)));
    task.setDefaultMinCutSize(task.FromDisplay(readDisplayLength(settings, "DefaultMinCutSize", 0)));
    // 144 square inches make a square foot.
    task.setUnitRateLength(settings.readInt(kSection, "UnitRateLength", inches ? 144 : 1000000));
    task.setUnitRateArea(settings.readInt(kSection, "UnitRateArea", 1));
    // The Properties dialog stores each unit under its own name.
    task.setLengthUnit(settings.readString(kSection, "LengthUnit", inches ? "in" : "mm"));
    task.setAreaUnit(settings.readString(kSection, "AreaUnit", inches ? "ft" : "m"));
}

}  // namespace vorn
