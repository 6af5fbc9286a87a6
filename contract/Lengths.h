// How a task shows and reads its lengths (decimals, or inches with fractions).
#pragma once

#include "contract/TaskStore.h"
#include "platform/LengthText.h"

namespace kw {

inline LengthStyle LengthStyleOf(const ITask& task)
{
    return {task.Decimals(), task.LengthFraction(), task.LengthInFeet()};
}

}  // namespace kw
