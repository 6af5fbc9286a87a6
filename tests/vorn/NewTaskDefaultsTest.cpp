/*
 * Checks how applyNewTaskDefaults fills a new task from the "taskedit" settings, the locale's
 * measure and the built-in values. The fixture's in-memory store starts empty, and tests write to
 * it before applying the defaults to a task of their own. A stored LengthFraction takes precedence
 * over the locale.
 */
#include <gtest/gtest.h>

#include "contract/TaskStore.h"
#include "platform/SettingsStore.h"
#include "vorn/NewTaskDefaults.h"

namespace {

class NewTaskDefaults : public ::testing::Test {
protected:
    // Makes a new task on each call, so nothing carries over from an earlier one except what is in
    // settings_. The locale argument is left at its default.
    std::shared_ptr<kw::ITask> apply()
    {
        auto task = kw::CoTask::Create();
        vorn::applyNewTaskDefaults(*settings_, *task);
        return task;
    }
    std::unique_ptr<kw::SettingsStore> settings_ = kw::makeMemorySettingsStore();
};

TEST_F(NewTaskDefaults, WithNothingStored)
{
    const auto task = apply();
    EXPECT_EQ(task->DefaultType(), kw::kTypeRect);
    EXPECT_EQ(task->DefaultCutWidth(), 0);
    // Lengths are held as display units times Scale(), so this is -1 in display units.
    EXPECT_EQ(task->DefaultCutLength(), -task->Scale());
    EXPECT_EQ(task->DefaultMinCutSize(), 0);
    EXPECT_EQ(task->UnitRateLength(), 1000000);
    EXPECT_EQ(task->UnitRateArea(), 1);
    EXPECT_EQ(task->LengthUnit(), "mm");
    EXPECT_EQ(task->AreaUnit(), "m");
}

TEST_F(NewTaskDefaults, AnImperialLocaleMeasuresInInchesToASixteenthUntilTheUserChooses)
{
    auto task = kw::CoTask::Create();
    vorn::applyNewTaskDefaults(*settings_, *task, vorn::LocaleMeasure::Imperial);
    EXPECT_EQ(task->LengthFraction(), 16);
    EXPECT_FALSE(task->LengthInFeet());
    // Divisibility by 64 keeps binary fractions of an inch whole: an eighth, for example, is
    // exactly Scale() / 8.
    EXPECT_EQ(task->Scale() % 64, 0);
    EXPECT_EQ(task->LengthUnit(), "in");
    EXPECT_EQ(task->AreaUnit(), "ft");
    // 12 x 12 square inches make a square foot, in line with the units checked above.
    EXPECT_EQ(task->UnitRateLength(), 144);
    EXPECT_EQ(task->DefaultCutLength(), -task->Scale());

    // Decimals chosen in the Properties dialog win over the locale.
    settings_->writeInt("taskedit", "LengthFraction", 0);
    task = kw::CoTask::Create();
    vorn::applyNewTaskDefaults(*settings_, *task, vorn::LocaleMeasure::Imperial);
    // A stored 0 is not the same as a missing key: missing lets the locale choose sixteenths,
    // while 0 selects decimals and with them millimetres.
    EXPECT_EQ(task->LengthFraction(), 0);
    EXPECT_EQ(task->Scale(), 100);
    EXPECT_EQ(task->LengthUnit(), "mm");

    settings_->writeInt("taskedit", "LengthFraction", 32);
    settings_->writeBool("taskedit", "LengthInFeet", true);
    settings_->writeString("taskedit", "DefaultCutWidth", "0.125");
    // No locale is passed here; the stored fraction alone is enough to select fractions.
    task = apply();
    EXPECT_EQ(task->LengthFraction(), 32);
    EXPECT_TRUE(task->LengthInFeet());
    EXPECT_EQ(task->DefaultCutWidth(), task->Scale() / 8);
}

TEST_F(NewTaskDefaults, StoredValuesEachUnderItsOwnName)
{
    settings_->writeString("taskedit", "DefaultCutWidth", "2.5");
    settings_->writeString("taskedit", "DefaultCutLength", "1200");
    // Text that does not parse ends up as 0, the same value as with nothing stored.
    settings_->writeString("taskedit", "DefaultMinCutSize", "not a number");
    settings_->writeInt("taskedit", "UnitRateLength", 1000);
    settings_->writeInt("taskedit", "UnitRateArea", 7);
    settings_->writeString("taskedit", "LengthUnit", "cm");
    settings_->writeString("taskedit", "AreaUnit", "sq m");
    const auto task = apply();
    EXPECT_EQ(task->DefaultCutWidth(), task->FromDisplay(2.5));
    EXPECT_EQ(task->DefaultCutLength(), 1200 * task->Scale());
    EXPECT_EQ(task->DefaultMinCutSize(), 0);
    EXPECT_EQ(task->UnitRateLength(), 1000);
    EXPECT_EQ(task->UnitRateArea(), 7);
    EXPECT_EQ(task->LengthUnit(), "cm");
    EXPECT_EQ(task->AreaUnit(), "sq m");
}

TEST_F(NewTaskDefaults, TheLastSetTypeFlagWins)
{
    // The flags rank line, rect, cube, and the highest one set decides: line with cube gives cube.
    const struct {
        bool line, rect, cube;
        int32_t expected;
    } cases[] = {
        {true, false, false, kw::kTypeLine},
        {true, true, false, kw::kTypeRect},
        {true, false, true, kw::kTypeCube},
        {false, true, true, kw::kTypeCube},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.line << c.rect << c.cube);
        // All three flags are written in each round because the store still holds those of the
        // round before.
        settings_->writeBool("taskedit", "DefaultLine", c.line);
        settings_->writeBool("taskedit", "DefaultRect", c.rect);
        settings_->writeBool("taskedit", "DefaultCube", c.cube);
        EXPECT_EQ(apply()->DefaultType(), c.expected);
    }
}

}  // namespace
