#include "vornedit/control/JobTabs.h"

#include <QSignalBlocker>

#include "vornedit/control/TaskEditImpl1.h"
#include "vornedit/logic/JobBook.h"

namespace vornedit {

TJobTabs::TJobTabs(TTaskEdit& edit, QTabBar& tabs) : edit_(edit), tabs_(tabs) {}

int TJobTabs::AppendJob() {
    const auto t = edit_.task();
    const int index = vornedit::AddJob(*t);
    const QSignalBlocker block(&tabs_);
    tabs_.addTab(QString::fromStdString(t->Jobs()->Item(index)->Name()));
    return index;
}

void TJobTabs::Select(int index) {
    {
        const QSignalBlocker block(&tabs_);
        tabs_.setCurrentIndex(index);
    }
    if (index >= 0) edit_.TabSet1Click();
}

void TJobTabs::Rebuild() {
    const int remembered = tabs_.currentIndex();
    const auto t = edit_.task();
    {
        const QSignalBlocker block(&tabs_);
        while (tabs_.count() > 0) tabs_.removeTab(0);
        t->Refresh();
        const auto jobs = t->Jobs();
        for (int32_t i = 0; i < jobs->Count(); ++i)
            tabs_.addTab(QString::fromStdString(jobs->Item(i)->Name()));
        tabs_.setCurrentIndex(-1);
    }
    const int count = tabs_.count();
    if (remembered < count)
        Select(std::max(remembered, std::min(0, count - 1)));
    else if (count > 0)
        Select(0);
}

void TJobTabs::AddJob() {
    if (!edit_.task()) return;
    int index = -1;
    edit_.Steps.Step([&] { index = AppendJob(); });
    Select(index);
    edit_.logic().SetCurrentJob(index);
}

void TJobTabs::DeleteJob() {
    const auto t = edit_.task();
    const int index = tabs_.currentIndex();
    if (!t || index < 0) return;
    edit_.Steps.Step([&] { vornedit::DeleteJob(*t, index); });
    {
        const QSignalBlocker block(&tabs_);
        tabs_.removeTab(index);
    }
    edit_.logic().SetCurrentJob(tabs_.currentIndex());
    edit_.Refresh();
}

void TJobTabs::ClearJobs() {
    const auto t = edit_.task();
    if (!t) return;
    edit_.Steps.Step([&] { vornedit::ClearJobs(*t); });
    edit_.logic().SetCurrentJob(-1);
    edit_.Refresh();
}

}  // namespace vornedit
