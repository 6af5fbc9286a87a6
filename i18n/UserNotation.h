// The notation of numbers in the user's locale, for kw::ReadDecimal and
// kw::WriteFixed.
#pragma once

#include <QString>

#include "platform/LengthText.h"
#include "platform/NumberText.h"

namespace kw {

NumberNotation userNotation();
// Makes userNotation() the program's display notation (kw::displayNotation).
void useUserNotation();

// A refused number as the user is told it: "'text' is not a number." or the
// ambiguity with the locale's own way of writing it.
QString numberProblemText(const QString& text, NumberRead::Problem problem);
// A refused length: as numberProblemText, or for a length finer than the
// style's fraction the two nearest it could be.
QString lengthProblemText(const QString& text, const LengthRead& read, const LengthStyle& style);

}  // namespace kw
