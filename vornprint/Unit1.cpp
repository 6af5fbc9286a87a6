/*
 * Shows a report or its part labels in a preview window and sends the chosen one to a printer or a
 * PDF file. The check mark of Labels1 makes that choice, and the preview, print and save paths
 * each read it afresh. Preview and print dialog share printer_, so a change to its page layout
 * needs updatePreview to show. setFaults adds the fault panel after construction and may lock
 * printing until PrintAnyway1 is pressed.
 */
#include "vornprint/Unit1.h"

#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "i18n/Translations.h"

namespace vornprint {

namespace {

// A longer fault list scrolls: 9 faults show 6 rows, 2 faults show 2.
constexpr int kFaultRowsShown = 6;

}  // namespace

TForm1::TForm1(std::shared_ptr<const TReport> report, std::shared_ptr<const TLabelSheets> labels,
               QWidget* parent)
    : QMainWindow(parent), report_(std::move(report)), labels_(std::move(labels)),
      printer_(QPrinter::HighResolution) {
    setObjectName("Form1");
    setWindowTitle(tr("Print"));
    resize(900, 700);
    printer_.setResolution(kReportDpi);
    // The same 12 mm that Labels1Click restores when the labels are switched off.
    printer_.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);

    // The widget keeps a pointer to printer_, so a page size set through printer() is the one the
    // preview uses.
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
    // toggled also fires on setChecked from code, where triggered would not, so main's --labels
    // option gets the label margins too.
    connect(Labels1, &QAction::toggled, this, &TForm1::Labels1Click);
}

void TForm1::setFaults(const std::vector<kw::JobFault>& faults, bool allowed) {
    // Without faults PrintAnyway1 stays null and the print actions stay enabled.
    if (faults.empty()) return;
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    auto* note = new QLabel(tr("This task is not a cutting plan: its layouts fail the check, so nothing is printed. "
                               "Printed anyway, each page of a faulty job is marked \"NOT A CUTTING PLAN\"; "
                               "the labels of faulty jobs are left out."));
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    layout->addWidget(note);
    FaultList1 = new QListWidget;
    FaultList1->setObjectName("FaultList1");
    for (const kw::JobFault& f : faults) FaultList1->addItem(kw::translated(f.message));
    // As high as the faults need, up to a few rows, so the preview keeps its room.
    const int rows = std::min(static_cast<int>(faults.size()), kFaultRowsShown);
    // Needs the items added above, since the row height comes from row 0. With 8 faults, rows of
    // 18 pixels and a frame of 1 this gives 6 * 18 + 2 = 110.
    FaultList1->setMaximumHeight(rows * FaultList1->sizeHintForRow(0) + 2 * FaultList1->frameWidth());
    layout->addWidget(FaultList1);
    PrintAnyway1 = new QPushButton(tr("Print Anyway"));
    PrintAnyway1->setObjectName("PrintAnyway1");
    layout->addWidget(PrintAnyway1, 0, Qt::AlignLeft);
    panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* dock = new QDockWidget(tr("Faults"), this);
    dock->setObjectName("Faults1");
    // With no features the dock can be neither closed nor floated, so the faults stay in view.
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    dock->setWidget(panel);
    addDockWidget(Qt::TopDockWidgetArea, dock);
    connect(PrintAnyway1, &QPushButton::clicked, this, &TForm1::PrintAnyway1Click);
    allowPrinting(allowed);
}

void TForm1::PrintAnyway1Click() { allowPrinting(true); }

// Keeps the button the opposite of the two actions. PrintAnyway1 must exist, so setFaults calls
// this last.
void TForm1::allowPrinting(bool allowed) {
    Print1->setEnabled(allowed);
    SaveAsPdf1->setEnabled(allowed);
    PrintAnyway1->setEnabled(!allowed);
}

// Labels fill the sheet to its edges; the report keeps its margins.
void TForm1::Labels1Click() {
    const double margin = Labels1->isChecked() ? 0 : 12;
    printer_.setPageMargins(QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter);
    // Makes the widget emit paintRequested, which runs paintReport with the new choice and
    // margins.
    PrintPreview->updatePreview();
}

// The preview shows every page in the printer's orientation; pages of the
// other one are shown turned, as they come out of the printer.
void TForm1::paintReport(QPrinter* printer) {
    // A disabled action can still be checked from code, so labels_ is tested as well.
    if (labels_ && Labels1->isChecked())
        labels_->Print(*printer);
    else
        report_->Print(*printer, PageTurning::Rotate);
}

void TForm1::Print1Click() {
    // A public slot can be called without its action, so the lock is checked here too.
    if (!Print1->isEnabled()) return;
    QPrintDialog dialog(&printer_, this);
    if (dialog.exec() != QDialog::Accepted) return;
    if (labels_ && Labels1->isChecked())
        labels_->Print(printer_);
    else
        report_->Print(printer_);
    // The dialog may have changed the page layout of printer_, which the preview shares.
    PrintPreview->updatePreview();
}

void TForm1::SaveAsPdf1Click() {
    if (!SaveAsPdf1->isEnabled()) return;
    QString path =
        QFileDialog::getSaveFileName(this, tr("Save as PDF"), QString(), tr("PDF files (*.pdf)"));
    if (path.isEmpty()) return;
    // "plan" becomes "plan.pdf", while a name with an extension stays as typed.
    if (QFileInfo(path).suffix().isEmpty()) path += ".pdf";
    const std::string error = labels_ && Labels1->isChecked()
                                  ? WriteLabelsPdf(*labels_, path, printer_.pageLayout().pageSize())
                                  : WritePdf(*report_, path, printer_.pageLayout().pageSize());
    if (error.empty()) return;
    QMessageBox box(QMessageBox::Critical, tr("Error"), QString::fromStdString(error), QMessageBox::Ok, this);
    // Keeps a message with characters such as '<' from being shown as rich text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace vornprint
