/*
 * Carries the locale's decimal point and group separator into the program's display notation and
 * words the refusals of typed numbers and lengths. useUserNotation installs what userNotation
 * finds, and both problem texts work with displayNotation, so a message shows numbers the way the
 * program does. lengthProblemText words only the inexact case itself and leaves the rest to
 * numberProblemText.
 */
#include "i18n/UserNotation.h"

#include <QCoreApplication>
#include <QLocale>

namespace kw {

NumberNotation userNotation()
{
    // A default-constructed QLocale is the application's default locale, so a QLocale::setDefault
    // counts here only when it came earlier.
    const QLocale locale;
    return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}

void useUserNotation()
{
    setDisplayNotation(userNotation());
}

QString numberProblemText(const QString& text, NumberRead::Problem problem)
{
    if (problem == NumberRead::Ambiguous) {
        const NumberNotation& n = displayNotation();
        return QCoreApplication::translate("kw::Numbers",
                                           "'%1' is ambiguous: write the decimal point as '%2' and no group "
                                           "separator ('%3').")
            .arg(text, QString::fromStdString(n.decimalPoint), QString::fromStdString(n.groupSeparator));
    }
    return QCoreApplication::translate("kw::Numbers", "'%1' is not a number.").arg(text);
}

QString lengthProblemText(const QString& text, const LengthRead& read, const LengthStyle& style)
{
    if (read.problem == LengthRead::Inexact) {
        const NearestLengths near = NearestFractions(read.value, style.fraction);
        const auto shown = [&](double v) { return QString::fromStdString(WriteLength(v, style, displayNotation())); };
        // The arg() with several strings replaces all places in one pass, so a "%2" inside the
        // user's text stays as typed.
        return QCoreApplication::translate("kw::Numbers",
                                           "'%1' is no whole number of 1/%2 inch: write %3 or %4.")
            .arg(text, QString::number(style.fraction), shown(near.below), shown(near.above));
    }
    return numberProblemText(text, read.problem == LengthRead::Ambiguous ? NumberRead::Ambiguous
                                                                          : NumberRead::NotANumber);
}

}  // namespace kw
