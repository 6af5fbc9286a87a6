#include "vornprint/Unit1.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QToolBar>

namespace vornprint {

TForm1::TForm1(std::shared_ptr<const TReport> report, QWidget* parent)
    : QMainWindow(parent), report_(std::move(report)), printer_(QPrinter::HighResolution) {
    setObjectName("Form1");
    setWindowTitle("Print");
    resize(900, 700);
    printer_.setResolution(kReportDpi);
    printer_.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);

    PrintPreview = new QPrintPreviewWidget(&printer_, this);
    PrintPreview->setObjectName("PrintPreview");
    setCentralWidget(PrintPreview);

    auto* bar = addToolBar("Print");
    bar->setObjectName("ToolBar1");
    bar->setMovable(false);
    Print1 = bar->addAction("Print...");
    Print1->setObjectName("Print1");
    Print1->setShortcut(QKeySequence::Print);
    SaveAsPdf1 = bar->addAction("Save as PDF...");
    SaveAsPdf1->setObjectName("SaveAsPdf1");
    bar->addSeparator();
    auto* fit = bar->addAction("Fit Page");
    fit->setObjectName("FitPage1");
    Close1 = bar->addAction("Close");
    Close1->setObjectName("Close1");

    connect(PrintPreview, &QPrintPreviewWidget::paintRequested, this, &TForm1::paintReport);
    connect(Print1, &QAction::triggered, this, &TForm1::Print1Click);
    connect(SaveAsPdf1, &QAction::triggered, this, &TForm1::SaveAsPdf1Click);
    connect(fit, &QAction::triggered, PrintPreview, &QPrintPreviewWidget::fitInView);
    connect(Close1, &QAction::triggered, this, &QWidget::close);
}

// The preview shows every page in the printer's orientation; pages of the
// other one are shown turned, as they come out of the printer.
void TForm1::paintReport(QPrinter* printer) { report_->Print(*printer, PageTurning::Rotate); }

void TForm1::Print1Click() {
    QPrintDialog dialog(&printer_, this);
    if (dialog.exec() != QDialog::Accepted) return;
    report_->Print(printer_);
    PrintPreview->updatePreview();
}

void TForm1::SaveAsPdf1Click() {
    QString path =
        QFileDialog::getSaveFileName(this, "Save as PDF", QString(), "PDF files (*.pdf)");
    if (path.isEmpty()) return;
    if (QFileInfo(path).suffix().isEmpty()) path += ".pdf";
    const std::string error = WritePdf(*report_, path, printer_.pageLayout().pageSize());
    if (error.empty()) return;
    QMessageBox box(QMessageBox::Critical, "Error", QString::fromStdString(error), QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace vornprint
