// Renders a Markdown file to a PDF: Markdown -> QTextDocument -> QPdfWriter.
// Used at build time to turn the user manual into Manual.pdf.
//   kw_markdown_pdf <input.md> <output.pdf> [title]
#include <cstdio>

#include <QFile>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

namespace {

// Pictures wider than the text are shrunk to its width (the height follows).
void fitImages(QTextDocument& document)
{
    constexpr double kTextWidth = 620;  // A4 less the margins, in the document's units
    QTextCursor cursor(&document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextImageFormat image = fragment.charFormat().toImageFormat();
            if (!image.isValid())
                continue;
            const QVariant resource = document.resource(QTextDocument::ImageResource, QUrl(image.name()));
            const double width = resource.value<QImage>().width();
            if (width <= kTextWidth)
                continue;
            image.setWidth(kTextWidth);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(image);
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // Runs during the build, where there may be no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: kw_markdown_pdf <input.md> <output.pdf> [title]\n");
        return 2;
    }
    QFile input(args[1]);
    if (!input.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args[1]));
        return 1;
    }

    QTextDocument document;
    // Pictures named in the text are found beside it.
    const QUrl source = QUrl::fromLocalFile(QFileInfo(args[1]).absoluteFilePath());
    document.setBaseUrl(source);
    document.setMetaInformation(QTextDocument::DocumentUrl, source.toString());
    QFont font("DejaVu Sans", 10);
    document.setDefaultFont(font);
    document.setMarkdown(QString::fromUtf8(input.readAll()));
    fitImages(document);

    QPdfWriter writer(args[2]);
    writer.setTitle(args.size() > 3 ? args[3] : QFileInfo(args[1]).baseName());
    writer.setCreator("Kerfwise");
    writer.setResolution(300);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18),
                                     QPageLayout::Millimeter));
    document.print(&writer);
    if (!QFileInfo(args[2]).isFile() || QFileInfo(args[2]).size() == 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args[2]));
        return 1;
    }
    return 0;
}
