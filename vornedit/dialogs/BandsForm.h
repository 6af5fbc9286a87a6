// The "Edge Bands" dialog: the task's edge bands in a table (name,
// thickness, width, extra length, price per metre), edited in place, added and deleted, and
// whether the parts' sizes are finished sizes. Every change is one undo
// step, made through the caller's step function (which records it and tells
// the container).
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QTableWidget>
#include <functional>
#include <memory>

#include "contract/TaskStore.h"

namespace vornedit {

class TBandsForm : public QDialog {
    Q_OBJECT
public:
    using MessageFunction = std::function<void(QWidget* parent, const QString& caption, const QString& text)>;
    // Runs a change as one undo step.
    using StepFunction = std::function<void(const std::function<void()>& change)>;

    // The task is read afresh from history at every step, since undoing
    // replaces its items.
    TBandsForm(QWidget* parent, std::shared_ptr<kw::ITaskHistory> history, StepFunction step,
               MessageFunction message);

    // Table columns.
    enum Column { kName = 0, kThickness, kWidth, kExtraLength, kPrice, kColumnCount };

    // Appends a band named after its number and starts editing its name.
    void AddClick();
    // Starts editing the current cell.
    void EditClick();
    // Deletes the current row's band; parts banded with it lose that band,
    // later bands keep their parts.
    void DeleteClick();
    void FinishedClick();
    // A cell was edited: its text is stored, or refused with a message.
    void CellChanged(QTableWidgetItem* item);
    // Fills the table and the check box from the task.
    void LoadFromTask();

    QTableWidget* BandTable;
    QPushButton* AddButton;
    QPushButton* EditButton;
    QPushButton* DeleteButton;
    QCheckBox* FinishedBox;
    QPushButton* CloseButton;

private:
    std::shared_ptr<kw::ITask> task() const { return history_->Task(); }
    // Changes the task as one step and shows the result.
    void step(const std::function<void(kw::ITask&)>& change);

    std::shared_ptr<kw::ITaskHistory> history_;
    StepFunction step_;
    MessageFunction message_;
    bool loading_ = false;
};

}  // namespace vornedit
