/*
 * Runs the layout check over a task and, when it finds faults, lets the user pick one in a modal
 * dialog. ReviewLayouts hands the faults to the dialog, whose buttons end it with a result code;
 * chosen() then turns that code and the current row back into a fault for the editor to show. This
 * rests on row n of the list being fault n, so the list is filled in the order of faults_ and must
 * not be sorted or filtered.
 */
#include "vorn/CheckLayouts.h"

#include <set>

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "i18n/Translations.h"
#include "vorn/EditorControl.h"

namespace vorn {

TCheckLayouts::TCheckLayouts(QWidget* parent, std::vector<kw::JobFault> faults, Purpose purpose)
    : QDialog(parent), faults_(std::move(faults))
{
    setObjectName("CheckLayouts");
    setWindowTitle(tr("Check Layouts"));
    // A set counts a job once however many faults it has: faults in jobs 0, 0 and 2 read "3 faults
    // in 2 jobs."
    std::set<int> jobs;
    for (const kw::JobFault& f : faults_)
        jobs.insert(f.job);
    const QString faultCount = faults_.size() == 1 ? tr("1 fault") : tr("%1 faults").arg(faults_.size());
    const QString jobCount = jobs.size() == 1 ? tr("1 job") : tr("%1 jobs").arg(jobs.size());
    const QString count = tr("%1 in %2.").arg(faultCount, jobCount);
    Label1 = new QLabel(purpose == Purpose::BeforePrint
                            ? count + " " + tr("A plan printed now would not be right at the saw.")
                            : count + " " + tr("Choose one to see it in the layout."),
                        this);
    Label1->setObjectName("Label1");
    Label1->setWordWrap(true);

    ListView1 = new QListWidget(this);
    ListView1->setObjectName("ListView1");
    const QIcon sign = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    for (const kw::JobFault& f : faults_)
        new QListWidgetItem(sign, kw::translated(f.message), ListView1);
    ListView1->setCurrentRow(0);

    auto* buttons = new QDialogButtonBox(this);
    ShowButton = buttons->addButton(tr("Show"), QDialogButtonBox::AcceptRole);
    ShowButton->setObjectName("ShowButton");
    ShowButton->setDefault(true);
    // Stays null in a review, so code that uses the button must test it first.
    PrintButton = nullptr;
    if (purpose == Purpose::BeforePrint) {
        PrintButton = buttons->addButton(tr("Print Anyway"), QDialogButtonBox::DestructiveRole);
        PrintButton->setObjectName("PrintButton");
        connect(PrintButton, &QPushButton::clicked, this, [this] { done(kPrintAnyway); });
    }
    CloseButton = buttons->addButton(purpose == Purpose::BeforePrint ? tr("Cancel") : tr("Close"),
                                     QDialogButtonBox::RejectRole);
    CloseButton->setObjectName("CloseButton");
    // Show ends the dialog with kShow rather than QDialog::Accepted, which is why the button box's
    // accepted signal is left unconnected. With no current row the click does nothing and the
    // dialog stays open.
    connect(ShowButton, &QPushButton::clicked, this, [this] {
        if (ListView1->currentRow() >= 0)
            done(kShow);
    });
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(ListView1, &QListWidget::itemActivated, this, [this] { done(kShow); });

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(Label1);
    lay->addWidget(ListView1, 1);
    lay->addWidget(buttons);
    resize(560, 320);
}

// The pointer leads into faults_, so it is good only while the dialog lives. Cancelling or
// printing anyway gives null although a row is still current, because the result code is tested as
// well.
const kw::JobFault* TCheckLayouts::chosen() const
{
    const int row = ListView1->currentRow();
    if (result() != kShow || row < 0 || row >= static_cast<int>(faults_.size()))
        return nullptr;
    return &faults_[static_cast<size_t>(row)];
}

bool ReviewLayouts(QWidget* parent, kw::ModalBoxes& modal, const kw::ITask& task, EditorControl& editor,
                   TCheckLayouts::Purpose purpose)
{
    std::vector<kw::JobFault> faults = kw::CheckJobs(task);
    if (faults.empty()) {
        if (purpose == TCheckLayouts::Purpose::Review)
            modal.message(parent, kw::ModalBoxes::Icon::None, TCheckLayouts::tr("Check Layouts"),
                          TCheckLayouts::tr("Every job passes the layout check."));
        return true;
    }
    TCheckLayouts dialog(parent, std::move(faults), purpose);
    const int answer = modal.exec(dialog);
    if (const kw::JobFault* f = dialog.chosen())
        editor.showCut(f->job, f->cut);
    // Show gives false too: going to a fault stops the printing. A review has no print button, so
    // it ends in false once there are faults.
    return answer == TCheckLayouts::kPrintAnyway;
}

}  // namespace vorn
