// A shown editor control on a fresh task, whose message boxes and modal
// windows are recorded instead of waiting for a user.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <string>
#include <vector>

#include "platform/SettingsStore.h"
#include "vornedit/control/TaskEditImpl1.h"

namespace kw::test {

struct Message {
    std::string caption, text;
};

class GridFixture : public ::testing::Test {
protected:
    void SetUp() override {
        history = CoTaskHistory::Create();
        task = history->Task();
        task->setScale(1);
        edit = std::make_unique<vornedit::TTaskEdit>(nullptr, settings);
        edit->Modal.message = [this](QWidget*, kw::ModalBoxes::Icon, const QString& caption, const QString& text) {
            messages.push_back({caption.toStdString(), text.toStdString()});
        };
        edit->Modal.exec = [this](QDialog& d) { return runModal ? runModal(d) : 0; };
        edit->resize(900, 600);
        edit->show();
        edit->Splitter2->setSizes({800, 100});
        QApplication::processEvents();
        edit->setTaskHistory(history);
        edit->RaiseEvent = [this](com::DISPID id, std::vector<com::Variant>&) {
            if (id == vornedit::eventid::OnDataChange) ++events;
        };
    }
    // Paints both grids, so that an empty task gets its first raw and part,
    // and forgets the events so far.
    void paintGrids() {
        paint(edit->DrawGrid1);
        paint(edit->DrawGrid2);
        events = 0;
    }
    // Paints a grid until it settles (a paint may ask for another).
    void paint(vornedit::TDrawGrid* grid) {
        for (int i = 0; i < 3; ++i) {
            grid->viewport()->repaint();
            QApplication::processEvents();
        }
    }
    void press(vornedit::TDrawGrid* grid, Qt::Key key) { QTest::keyClick(grid, key); }
    std::shared_ptr<IRaw> raw(int i) { return task->Raws()->Item(i); }
    std::shared_ptr<IPart> part(int i) { return task->Parts()->Item(i); }

    std::shared_ptr<SettingsStore> settings = makeMemorySettingsStore();
    std::shared_ptr<ITaskHistory> history;
    std::shared_ptr<ITask> task;
    std::unique_ptr<vornedit::TTaskEdit> edit;
    std::vector<Message> messages;
    std::function<int(QDialog&)> runModal;
    int events = 0;
};

}  // namespace kw::test
