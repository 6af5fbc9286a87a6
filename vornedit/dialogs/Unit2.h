// The "Summary" window: how much material the task's layouts use, and which
// raws are cut how many times. It only reads the task.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QTreeWidget>
#include <memory>
#include <set>

#include "contract/TaskStore.h"
#include "cutstats/Summary.h"
#include "platform/SettingsStore.h"

namespace vornedit {

class TForm2 : public QDialog {
    Q_OBJECT
public:
    TForm2(QWidget* parent, std::shared_ptr<kw::SettingsStore> settings);
    ~TForm2() override;

    // Fills the labels and the list from the task; the saw figures count the
    // offcuts above the minimum kept in the settings.
    void ShowTask(const kw::ITask& task);

    QLabel* Label1;  // total raw area
    QLabel* Label2;  // total raw number
    QLabel* Label3;  // total part area
    QLabel* Label4;  // total part number
    QLabel* Label5;  // total rate
    QLabel* Label6;  // saw cuts
    QLabel* Label7;  // total cut length
    QLabel* Label8;  // offcuts
    // The boards used against the fewest any layout needs, per material.
    QLabel* BoundLabel;
    QTreeWidget* ListView1;
    // Per edge band in use: its edges, pieces and metres; hidden when no
    // placed piece has a band.
    QLabel* BandsLabel;
    QTreeWidget* BandList;
    // Per material what its boards, bands and saw cuts cost, and the total;
    // hidden while the task has no prices.
    QLabel* CostsLabel;
    QTreeWidget* CostList;

private:
    void showSaw(const kw::ITask& task);
    void showBands(const kw::ITask& task);
    void showCosts(const kw::ITask& task);
    void showBound(const kw::ITask& task);
    // Whether the width of list column i comes from the user, now or in
    // an earlier showing; the others fit their contents.
    bool userWidth(int column) const;

    std::shared_ptr<kw::SettingsStore> settings_;
    // Columns the user resized in this showing, stored when it closes.
    std::set<int> resized_;
    // True while the window itself sets column widths.
    bool fitting_ = false;
};

}  // namespace vornedit
