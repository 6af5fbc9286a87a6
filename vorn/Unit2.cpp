#include "vorn/Unit2.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/FixedWindowLayout.h"
#include "platform/IniFile.h"
#include "vorn/Modal.h"

namespace vorn {

namespace {

// One constant both fills the dialog's filter list and recognises the user's choice in offer; two
// differing texts would leave the executable filter off.
const QString kPluginFilter = "Kerfwise Plugins(*)";

template <class W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(name);
    return widget;
}

}  // namespace

TForm2::TForm2(PluginListFiles lists, std::string programFolder, Modal& modal, QWidget* parent)
    : QDialog(parent), lists_(std::move(lists)), programFolder_(std::move(programFolder)), modal_(modal)
{
    setObjectName("Form2");
    setWindowTitle(tr("Plugins Manage"));

    PageControl1 = named(new QTabWidget(this), "PageControl1");
    TabSheet1 = named(new QWidget, "TabSheet1");
    PageControl1->addTab(TabSheet1, tr("Plugins"));

    Label1 = named(new QLabel(tr("Type :")), "Label1");
    ComboBox1 = named(new QComboBox, "ComboBox1");
    for (const char* name : kPluginTypeNames)
        ComboBox1->addItem(name);
    ComboBox1->setCurrentIndex(-1);
    Label2 = named(new QLabel(tr("Name :")), "Label2");
    Edit1 = named(new QLineEdit, "Edit1");
    Label3 = named(new QLabel(tr("Location :")), "Label3");
    Edit2 = named(new QLineEdit, "Edit2");
    Button1 = named(new QPushButton(tr("Locate...")), "Button1");
    Label4 = named(new QLabel(tr("Plugins List :")), "Label4");
    ListView1 = named(new QTreeWidget, "ListView1");
    ListView1->setRootIsDecorated(false);
    ListView1->setColumnCount(4);
    ListView1->setHeaderLabels({tr("TypeId"), tr("Type Name"), tr("Plugin Name"), tr("Program Location")});
    ListView1->setColumnWidth(1, 100);
    ListView1->setColumnWidth(2, 100);
    ListView1->setColumnWidth(3, 250);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    Button4 = named(new QPushButton(tr("Add")), "Button4");
    Button5 = named(new QPushButton(tr("Delete")), "Button5");
    Button6 = named(new QPushButton(tr("Move Up")), "Button6");
    Button7 = named(new QPushButton(tr("Move Down")), "Button7");
    Button2 = named(new QPushButton(tr("OK")), "Button2");
    Button2->setDefault(true);
    Button3 = named(new QPushButton(tr("Cancel")), "Button3");

    // Programs on this platform carry no extension: the plug-in filter offers
    // the files that may be run, "All Files" every file.
    OpenDialog1 = named(new QFileDialog(this), "OpenDialog1");
    OpenDialog1->setFileMode(QFileDialog::ExistingFile);
    OpenDialog1->setOption(QFileDialog::DontUseNativeDialog);
    OpenDialog1->setNameFilters({kPluginFilter, tr("All Files(*)")});
    const auto offer = [this](const QString& nameFilter) {
        const QDir::Filters shown = QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Files;
        OpenDialog1->setFilter(nameFilter == kPluginFilter ? shown | QDir::Executable : shown);
    };
    connect(OpenDialog1, &QFileDialog::filterSelected, this, offer);
    offer(kPluginFilter);

    auto* fields = new QGridLayout;
    fields->addWidget(Label1, 0, 0);
    fields->addWidget(ComboBox1, 0, 1, 1, 2);
    fields->addWidget(Label2, 1, 0);
    fields->addWidget(Edit1, 1, 1, 1, 2);
    fields->addWidget(Label3, 2, 0);
    fields->addWidget(Edit2, 2, 1);
    fields->addWidget(Button1, 2, 2);
    auto* listButtons = new QHBoxLayout;
    for (QPushButton* b : {Button4, Button5, Button6, Button7})
        listButtons->addWidget(b);
    listButtons->addStretch();
    auto* page = new QVBoxLayout(TabSheet1);
    page->addLayout(fields);
    page->addWidget(Label4);
    page->addWidget(ListView1, 1);
    page->addLayout(listButtons);
    auto* closeButtons = new QHBoxLayout;
    closeButtons->addStretch();
    closeButtons->addWidget(Button2);
    closeButtons->addWidget(Button3);
    auto* layout = new kw::FixedWindowLayout(this, QSize(523, 506));
    layout->addWidget(PageControl1, 1);
    layout->addLayout(closeButtons);

    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    connect(Button4, &QPushButton::clicked, this, &TForm2::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm2::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TForm2::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &TForm2::Button7Click);
    connect(Button2, &QPushButton::clicked, this, &TForm2::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &QDialog::reject);
}

std::vector<PluginEntry> TForm2::rows() const
{
    std::vector<PluginEntry> entries;
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = ListView1->topLevelItem(i);
        // Reads the columns back in the order addRow fills them: type id, type name, plug-in name,
        // location.
        entries.push_back({item->text(0).toStdString(), item->text(1).toStdString(), item->text(2).toStdString(),
                           item->text(3).toStdString()});
    }
    return entries;
}

void TForm2::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

// Rebuilt from the file at every showing, so rows cancelled last time are gone.
void TForm2::FormShow()
{
    ComboBox1->setFocus();
    ListView1->clear();
    for (const PluginEntry& entry : readPluginEntries(kw::IniFile(lists_.current())))
        addRow(entry);
}

void TForm2::addRow(const PluginEntry& entry)
{
    new QTreeWidgetItem(ListView1, {QString::fromStdString(entry.typeId), QString::fromStdString(entry.typeName),
                                    QString::fromStdString(entry.pluginName),
                                    QString::fromStdString(entry.location)});
}

void TForm2::Button1Click()
{
    const QString file = modal_.chooseFile(*OpenDialog1);
    if (!file.isEmpty())
        Edit2->setText(QString::fromStdString(listedLocation(file.toStdString(), programFolder_)));
}

void TForm2::Button4Click()
{
    // The type id is the index in the combo box. With nothing chosen it is -1, and the row gets
    // the id "-1" and an empty type name.
    const int type = ComboBox1->currentIndex();
    addRow({std::to_string(type), type < 0 ? std::string() : ComboBox1->currentText().toStdString(),
            Edit1->text().toStdString(), Edit2->text().toStdString()});
    // addRow appends, so the last row is the new one; making it current selects it, ready for Move
    // Up or Delete.
    ListView1->setCurrentItem(ListView1->topLevelItem(ListView1->topLevelItemCount() - 1));
    ListView1->setFocus();
}

void TForm2::Button5Click()
{
    QTreeWidgetItem* item = ListView1->currentItem();
    // A row can be current without being selected, so both are tested; otherwise a row not shown
    // as chosen could be removed.
    if (!item || !item->isSelected())
        return;
    delete item;
    ListView1->setFocus();
}

void TForm2::Button6Click()
{
    moveSelected(-1);
}

void TForm2::Button7Click()
{
    moveSelected(+1);
}

// Exchanges the selected row with its neighbour; it stays selected.
void TForm2::moveSelected(int step)
{
    QTreeWidgetItem* item = ListView1->currentItem();
    if (!item || !item->isSelected())
        return;
    const int row = ListView1->indexOfTopLevelItem(item);
    const int target = row + step;
    if (target < 0 || target >= ListView1->topLevelItemCount())
        return;
    // The target index holds in both directions, though taking the row out shifts those after it.
    // Moving B down in A, B, C, D: taking row 1 leaves A, C, D, and inserting at 2 gives A, C, B,
    // D.
    ListView1->takeTopLevelItem(row);
    ListView1->insertTopLevelItem(target, item);
    // Taking the row out dropped its selection; this restores it, so repeated clicks move the same
    // row on.
    ListView1->setCurrentItem(item);
    ListView1->setFocus();
}

void TForm2::Button2Click()
{
    ComboBox1->setFocus();
    lists_.prepareUserList();
    kw::IniFile file(lists_.user);
    writePluginEntries(file, rows());
    file.save();
    accept();
}

}  // namespace vorn
