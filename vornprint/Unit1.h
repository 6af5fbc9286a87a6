// The print window: a preview of the task's report, or of its part labels,
// with printing through the system's print dialog and saving as PDF.
#pragma once

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QMainWindow>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <memory>
#include <vector>

#include "cutstats/JobCheck.h"

#include "vornprint/LabelSheets.h"
#include "vornprint/Report.h"

namespace vornprint {

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // labels: the part labels the window can show instead (none: the report only).
    explicit TForm1(std::shared_ptr<const TReport> report, std::shared_ptr<const TLabelSheets> labels = nullptr,
                    QWidget* parent = nullptr);

    QPrintPreviewWidget* PrintPreview;
    QAction* Print1;      // "Print..."
    QAction* SaveAsPdf1;  // "Save as PDF..."
    QAction* Labels1;     // "Labels": the part labels in place of the report
    QAction* Close1;      // "Close"

    QPrinter& printer() { return printer_; }

    // A task with faulty jobs: the faults are listed above the preview and
    // nothing is printed or saved until "Print Anyway" is pressed (at once
    // when allowed), the faulty job pages marked by the report's banner.
    void setFaults(const std::vector<kw::JobFault>& faults, bool allowed);
    QListWidget* FaultList1 = nullptr;
    QPushButton* PrintAnyway1 = nullptr;

public slots:
    void Print1Click();
    void SaveAsPdf1Click();
    void PrintAnyway1Click();

private:
    void paintReport(QPrinter* printer);
    void Labels1Click();
    void allowPrinting(bool allowed);

    std::shared_ptr<const TReport> report_;
    std::shared_ptr<const TLabelSheets> labels_;
    QPrinter printer_;
};

}  // namespace vornprint
