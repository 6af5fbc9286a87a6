// The "Properties" dialog: the task-wide defaults for new raws and parts, the
// length and area units and the number of decimals. Whatever the user leaves
// in it is also kept as the defaults for new tasks.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTabWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <memory>

#include "contract/TaskStore.h"
#include "platform/LengthText.h"
#include "platform/SettingsStore.h"

namespace vornedit {

class TForm1 : public QDialog {
    Q_OBJECT
public:
    TForm1(QWidget* parent, std::shared_ptr<kw::SettingsStore> settings);

    // Fills the controls from the task; scale is the task's Scale.
    void LoadFrom(const kw::ITask& task, int32_t scale);
    // Writes the controls into the task in the dialog's order. Throws
    // std::invalid_argument at the first box that does not hold a number;
    // the values before it are already written.
    void ApplyTo(kw::ITask& task, int32_t scale) const;
    // Stores the values as the defaults for new tasks (section "taskedit"),
    // stopping at the first number box that does not hold a number.
    void StoreDefaults() const;
    // The first number box that does not hold a number, as the user is told
    // it (naming the box), with the focus put on it; empty when all do.
    QString FirstProblem() const;
    void accept() override;

    QRadioButton* LineButton;
    QRadioButton* RectButton;
    QRadioButton* CubeButton;
    QLineEdit* CutWidthEdit;
    QLineEdit* CutLengthEdit;
    QLineEdit* MinCutSizeEdit;
    QLineEdit* LengthUnitEdit;
    QComboBox* LengthUnitBox;
    QLineEdit* AreaUnitEdit;
    QComboBox* AreaUnitBox;
    QSpinBox* DecEdit;
    // The "Costs" page: what a metre of saw cut costs, and the currency of
    // every price.
    QLineEdit* CutPriceEdit;
    QLineEdit* CurrencyEdit;
    // Decimals, or inches to 1/8 .. 1/64 (the item's data is the fraction).
    QComboBox* FractionBox;
    QCheckBox* FeetBox;

    // The lengths' style the dialog's choices make.
    kw::LengthStyle Style() const;

private:
    void focusBox(QLineEdit* box) const;

    QTabWidget* tabs_;
    std::shared_ptr<kw::SettingsStore> settings_;
};

// Number parsing of the dialogs, in the user's locale; throws
// std::invalid_argument naming the text when it is not a number or is
// ambiguous in that notation.
double ParseDecimal(const QString& text);
// A length in style (kw::ReadLength), throwing as ParseDecimal does; a
// length finer than the style's fraction is refused with the nearest two.
double ParseLength(const QString& text, const kw::LengthStyle& style);
int32_t ParseInteger(const QString& text);

}  // namespace vornedit
