/*
 * Takes the decimal point and group separator from Qt's default locale, makes them the display
 * notation and words the message for a number that was refused.
 */
#include "i18n/UserNotation.h"

#include <QCoreApplication>
#include <QLocale>

namespace kw {

NumberNotation userNotation()
{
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
        // The three values go into one arg() call, so a "%2" typed by the user is shown as it is
        // and not filled in.
        return QCoreApplication::translate("kw::Numbers",
                                           "'%1' is ambiguous: write the decimal point as '%2' and no group "
                                           "separator ('%3').")
            .arg(text, QString::fromStdString(n.decimalPoint), QString::fromStdString(n.groupSeparator));
    }
    return QCoreApplication::translate("kw::Numbers", "'%1' is not a number.").arg(text);
}

}  // namespace kw
