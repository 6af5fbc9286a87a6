#include "vornedit/control/JobTabs.h"

#include <QCoreApplication>
#include <QSignalBlocker>
#include <algorithm>
#include <QStringList>
#include <cstdlib>

#include "i18n/Translations.h"
#include "vornedit/logic/LogicEdit.h"
#include "vornedit/view/EditSteps.h"
#include "vornedit/logic/JobBook.h"

namespace vornedit {

TJobTabs::TJobTabs(TJobTabsHost& host, TJobTabBar& tabs) : host_(host), tabs_(tabs) {}

int TJobTabs::AppendJob() {
    const auto t = host_.task();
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
    if (index >= 0) host_.TabSet1Click();
}

void TJobTabs::Rebuild() {
    const int remembered = tabs_.currentIndex();
    const auto t = host_.task();
    t->Refresh();
    {
        const QSignalBlocker block(&tabs_);
        Caption(*t->Jobs());
        Recheck();
    }
    const int count = tabs_.count();
    if (remembered < count)
        Select(std::max(remembered, std::min(0, count - 1)));
    else if (count > 0)
        Select(0);
}

void TJobTabs::Recheck() {
    const auto t = host_.task();
    if (!t) return;
    const std::vector<int> changed = checks_.Update(*t);
    Batch(static_cast<int>(changed.size()), [&] {
        for (const int job : changed)
            if (job < tabs_.count()) Mark(job);
    });
}

void TJobTabs::Mark(int job) {
    // A tool tip of a few lines; the host's list has them all.
    constexpr size_t kShown = 8;
    const auto& faults = checks_.Faults(job);
    QStringList texts;
    for (size_t i = 0; i < std::min(faults.size(), kShown); ++i) texts << kw::translated(faults[i].message);
    if (faults.size() > kShown)
        texts << QCoreApplication::translate("vornedit::TTaskEdit", "... and %1 more").arg(faults.size() - kShown);
    tabs_.setTabToolTip(job, texts.join('\n'));
    tabs_.setMarked(job, !faults.empty());
}

void TJobTabs::Batch(int changes, const std::function<void()>& change) {
    // A visible tab bar lays out all its tabs again after each single
    // change; hidden, it does so once when it is shown.
    const bool hide = changes > 1 && tabs_.isVisible();
    if (hide) tabs_.hide();
    change();
    if (hide) tabs_.show();
}

void TJobTabs::Caption(const kw::IJobCollection& jobs) {
    const int count = jobs.Count();
    QStringList names;
    names.reserve(count);
    int changes = std::abs(tabs_.count() - count);
    for (int i = 0; i < count; ++i) {
        names.push_back(QString::fromStdString(jobs.Item(i)->Name()));
        if (i < tabs_.count() && tabs_.tabText(i) != names.back()) ++changes;
    }
    Batch(changes, [&] {
        while (tabs_.count() > count) tabs_.removeTab(tabs_.count() - 1);
        for (int i = 0; i < tabs_.count(); ++i)
            if (tabs_.tabText(i) != names[i]) tabs_.setTabText(i, names[i]);
        for (int i = tabs_.count(); i < count; ++i) tabs_.addTab(names[i]);
    });
}

void TJobTabs::AddJob() {
    if (!host_.task()) return;
    int index = -1;
    host_.steps().Step([&] { index = AppendJob(); });
    Select(index);
    host_.logic().SetCurrentJob(index);
}

void TJobTabs::DeleteJob() {
    const auto t = host_.task();
    const int index = tabs_.currentIndex();
    if (!t || index < 0) return;
    host_.steps().Step([&] { vornedit::DeleteJob(*t, index); });
    {
        const QSignalBlocker block(&tabs_);
        tabs_.removeTab(index);
        checks_.Erase(index);
    }
    host_.logic().SetCurrentJob(tabs_.currentIndex());
    host_.Refresh();
}

void TJobTabs::ClearJobs() {
    const auto t = host_.task();
    if (!t) return;
    host_.steps().Step([&] { vornedit::ClearJobs(*t); });
    host_.logic().SetCurrentJob(-1);
    host_.Refresh();
}

}  // namespace vornedit
