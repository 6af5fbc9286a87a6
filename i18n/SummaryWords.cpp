/*
 * Looks the Summary's five patterns up in the translators installed at the time of the call.
 */
#include "i18n/SummaryWords.h"

#include <QCoreApplication>

namespace kw {

namespace {

std::string text(const char* source) {
    return QCoreApplication::translate("vornedit::TForm2", source).toStdString();
}

}  // namespace

cutstats::SummaryWords translatedSummaryWords() {
    // The patterns fill SummaryWords by position, and the macro marks each literal for Qt's
    // lupdate, which can't see through text().
    return {text(QT_TRANSLATE_NOOP("vornedit::TForm2", "Total Raw Area = %1 %2")),
            text(QT_TRANSLATE_NOOP("vornedit::TForm2", "Total Raw Number = %1")),
            text(QT_TRANSLATE_NOOP("vornedit::TForm2", "Total Part Area = %1 %2")),
            text(QT_TRANSLATE_NOOP("vornedit::TForm2", "Total Part Number = %1")),
            text(QT_TRANSLATE_NOOP("vornedit::TForm2", "Total Rate = %1"))};
}

}  // namespace kw
