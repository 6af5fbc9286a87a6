// The catalogues as a translator leaves them: every text of the suite
// translated into German and Chinese, with the placeholders the program
// fills in, and the built catalogues answering for each language.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

#include <vector>

#include "i18n/Translations.h"

namespace {

// Parses the kerfwise .ts files into flat lists of Message records and checks the German, Chinese
// and English ones, then asks the built catalogues for a few texts. readCatalogue walks the XML
// once, catalogue() gives it the path under KW_I18N_DIR, and placeholders() reduces a text to its
// markers so that a translation can be compared with its source whatever the word order. The first
// two tests read the files from disk; the last goes through kw::catalogueText instead.
struct Message {
    QString context;
    QString source;
    QString type;          // the translation's type attribute: "unfinished", ...
    QStringList forms;     // the translation, or its plural forms
    bool numerus = false;
};

// Relies on the order of elements in a .ts file: a context's name comes before its messages, and a
// message opens before its source and translation, which are filled into the last record.
std::vector<Message> readCatalogue(const QString& path)
{
    QFile file(path);
    // ASSERT_TRUE cannot be used in a function that returns a value, so a failure is recorded here
    // and reading goes on.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<Message> messages;
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            messages.push_back({context, {}, {}, {}, xml.attributes().value("numerus") == u"yes"});
        } else if (name == u"source") {
            messages.back().source = xml.readElementText();
        } else if (name == u"translation") {
            Message& m = messages.back();
            m.type = xml.attributes().value("type").toString();
            // A plural message holds numerusform children instead of plain text. readElementText
            // raises an error on child elements, so the loop is left to reach each form by itself.
            if (!m.numerus)
                m.forms << xml.readElementText();
        } else if (name == u"numerusform") {
            messages.back().forms << xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

QStringList placeholders(const QString& text)
{
    // Matches %1 to %99, their localized form such as %L1, and the plural count %n. A bare percent
    // sign, as at the end of "100%", is no marker.
    static const QRegularExpression marker(QStringLiteral("%(?:L?[1-9][0-9]?|n)"));
    QStringList found;
    for (const auto& match : marker.globalMatch(text))
        found << match.captured();
    // Sorted and without duplicates, "%2 of %1, %1" and "%1: %2" both give %1, %2, so a
    // translation may reorder or repeat a marker but not drop or add one.
    found.sort();
    found.removeDuplicates();
    return found;
}

QString catalogue(const char* language)
{
    return QStringLiteral(KW_I18N_DIR "/kerfwise_%1.ts").arg(QLatin1String(language));
}

TEST(Catalogues, EveryTextIsTranslatedWithItsPlaceholders)
{
    const std::vector<Message> english = readCatalogue(catalogue("en"));
    // Without this floor, catalogues that all came back empty would have equal sizes and pass the
    // loops below unchecked.
    ASSERT_GT(english.size(), 300u);
    const struct {
        const char* language;
        qsizetype pluralForms;
    } cases[] = {{"de", 2}, {"zh", 1}};
    for (const auto& c : cases) {
        const std::vector<Message> messages = readCatalogue(catalogue(c.language));
        EXPECT_EQ(messages.size(), english.size()) << c.language << ": the catalogues hold different texts";
        for (const Message& m : messages) {
            SCOPED_TRACE(std::string(c.language) + " " + m.context.toStdString() + ": " + m.source.toStdString());
            // A finished translation carries no type attribute; any value, such as "unfinished",
            // marks one that is not ready.
            EXPECT_TRUE(m.type.isEmpty()) << "translation is " << m.type.toStdString();
            EXPECT_EQ(m.forms.size(), m.numerus ? c.pluralForms : 1);
            for (const QString& form : m.forms) {
                EXPECT_FALSE(form.trimmed().isEmpty());
                // Holds for each plural form on its own, so a singular that leaves out %n fails
                // too.
                EXPECT_EQ(placeholders(form), placeholders(m.source)) << form.toStdString();
            }
        }
    }
}

// The English catalogue is the source texts themselves.
TEST(Catalogues, EnglishRepeatsTheSourceTexts)
{
    for (const Message& m : readCatalogue(catalogue("en"))) {
        SCOPED_TRACE(m.context.toStdString() + ": " + m.source.toStdString());
        EXPECT_TRUE(m.type.isEmpty());
        for (const QString& form : m.forms)
            EXPECT_EQ(form, m.source);
    }
}

TEST(Catalogues, EachLanguageFindsItsTextsInTheBuiltCatalogues)
{
    const struct {
        kw::Language language;
        const char* file;
        const char* job;
    } cases[] = {
        {kw::Language::English, "File", "Job %1"},
        {kw::Language::German, "Datei", "Schnittbild %1"},
        {kw::Language::Chinese, "文件", "作业%1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(kw::catalogueText(c.language, "vorn::TForm1", "File"), QString::fromUtf8(c.file));
        EXPECT_EQ(kw::catalogueText(c.language, "vorncalc::TForm1", "Job %1"), QString::fromUtf8(c.job));
        // An unknown text comes back as it was asked for.
        EXPECT_EQ(kw::catalogueText(c.language, "vorn::TForm1", "no such text"), "no such text");
    }
}

}  // namespace
