/*
 * Shows the report or the label sheets in a preview window, and prints them or saves them as PDF.
 * The Labels1 action holds the choice, and painting, printing and saving each read it when they
 * run. One printer object is shared by the preview and the print dialog and supplies the paper
 * size for the PDF, so after a change to it the preview has to be updated.
 */
#include "vornprint/Unit1.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QToolBar>

namespace vornprint {

TForm1::TForm1(std::shared_ptr<const TReport> report, std::shared_ptr<const TLabelSheets> labels,
               QWidget* parent)
    : QMainWindow(parent), report_(std::move(report)), labels_(std::move(labels)),
      printer_(QPrinter::HighResolution) {
    setObjectName("Form1");
    setWindowTitle(tr("Print"));
    resize(900, 700);
    printer_.setResolution(kReportDpi);
    printer_.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);

    // The preview works on printer_ itself, so later changes to its layout show after
    // updatePreview.
    PrintPreview = new QPrintPreviewWidget(&printer_, this);
    PrintPreview->setObjectName("PrintPreview");
    setCentralWidget(PrintPreview);

    auto* bar = addToolBar(tr("Print"));
    bar->setObjectName("ToolBar1");
    bar->setMovable(false);
    Print1 = bar->addAction(tr("Print..."));
    Print1->setObjectName("Print1");
    Print1->setShortcut(QKeySequence::Print);
    SaveAsPdf1 = bar->addAction(tr("Save as PDF..."));
    SaveAsPdf1->setObjectName("SaveAsPdf1");
    Labels1 = bar->addAction(tr("Labels"));
    Labels1->setObjectName("Labels1");
    Labels1->setCheckable(true);
    // Without label sheets the action cannot be switched on by the user, and the handlers still
    // test labels_ before using it.
    Labels1->setEnabled(labels_ != nullptr);
    Labels1->setToolTip(tr("Part labels, one per piece, on sheets of 3 × 8, instead of the report"));
    bar->addSeparator();
    auto* fit = bar->addAction(tr("Fit Page"));
    fit->setObjectName("FitPage1");
    Close1 = bar->addAction(tr("Close"));
    Close1->setObjectName("Close1");

    connect(PrintPreview, &QPrintPreviewWidget::paintRequested, this, &TForm1::paintReport);
    connect(Print1, &QAction::triggered, this, &TForm1::Print1Click);
    connect(SaveAsPdf1, &QAction::triggered, this, &TForm1::SaveAsPdf1Click);
    connect(fit, &QAction::triggered, PrintPreview, &QPrintPreviewWidget::fitInView);
    connect(Close1, &QAction::triggered, this, &QWidget::close);
    // toggled also fires when the state is set from code, and by then isChecked already gives the
    // new value.
    connect(Labels1, &QAction::toggled, this, &TForm1::Labels1Click);
}

// Labels fill the sheet to its edges; the report keeps its margins.
void TForm1::Labels1Click() {
    // The 12 mm must match the constructor's margins, or switching labels on and off would change
    // the report's layout.
    const double margin = Labels1->isChecked() ? 0 : 12;
    printer_.setPageMargins(QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter);
    PrintPreview->updatePreview();
}

// The preview shows every page in the printer's orientation; pages of the
// other one are shown turned, as they come out of the printer.
void TForm1::paintReport(QPrinter* printer) {
    if (labels_ && Labels1->isChecked())
        labels_->Print(*printer);
    else
        report_->Print(*printer, PageTurning::Rotate);
}

// Here the report keeps the default turning, so the printer changes orientation between pages,
// unlike in the preview.
void TForm1::Print1Click() {
    // The dialog edits printer_ directly, so an accepted paper or orientation is used below and
    // shown by the final updatePreview.
    QPrintDialog dialog(&printer_, this);
    if (dialog.exec() != QDialog::Accepted) return;
    if (labels_ && Labels1->isChecked())
        labels_->Print(printer_);
    else
        report_->Print(printer_);
    PrintPreview->updatePreview();
}

void TForm1::SaveAsPdf1Click() {
    QString path =
        QFileDialog::getSaveFileName(this, tr("Save as PDF"), QString(), tr("PDF files (*.pdf)"));
    // An empty path means the dialog was cancelled.
    if (path.isEmpty()) return;
    // "plan" becomes "plan.pdf", while a name that already has a suffix is kept.
    if (QFileInfo(path).suffix().isEmpty()) path += ".pdf";
    // Only the paper size is passed on; the printer's margins and orientation are not.
    const std::string error = labels_ && Labels1->isChecked()
                                  ? WriteLabelsPdf(*labels_, path, printer_.pageLayout().pageSize())
                                  : WritePdf(*report_, path, printer_.pageLayout().pageSize());
    if (error.empty()) return;
    QMessageBox box(QMessageBox::Critical, tr("Error"), QString::fromStdString(error), QMessageBox::Ok, this);
    // The error may contain characters such as "<" from a file name, which automatic detection
    // could take for rich text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace vornprint
