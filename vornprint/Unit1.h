// The print window: a preview of the task's report with printing through the
// system's print dialog and saving as PDF.
#pragma once

#include <QAction>
#include <QMainWindow>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <memory>

#include "vornprint/Report.h"

namespace vornprint {

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(std::shared_ptr<const TReport> report, QWidget* parent = nullptr);

    QPrintPreviewWidget* PrintPreview;
    QAction* Print1;      // "Print..."
    QAction* SaveAsPdf1;  // "Save as PDF..."
    QAction* Close1;      // "Close"

    QPrinter& printer() { return printer_; }

public slots:
    void Print1Click();
    void SaveAsPdf1Click();

private:
    void paintReport(QPrinter* printer);

    std::shared_ptr<const TReport> report_;
    QPrinter printer_;
};

}  // namespace vornprint
