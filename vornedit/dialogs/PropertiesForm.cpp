/*
 * Builds the Properties dialog and carries its values between the boxes, a task and the user's
 * settings. LoadFrom fills the boxes from a task, accept() lets OK through only when FirstProblem
 * finds nothing, ApplyTo writes the boxes to a task, and StoreDefaults saves them as defaults.
 * Typed numbers are read in the user's notation, and the parse functions, which other dialogs use
 * too, throw std::invalid_argument on text they cannot read. Lengths also depend on the fraction
 * and feet boxes, which Style() combines, so checking, applying and storing read the same text
 * alike.
 */
#include "vornedit/dialogs/PropertiesForm.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <charconv>
#include <numeric>
#include <stdexcept>

#include "contract/Lengths.h"
#include "i18n/UserNotation.h"
#include "platform/FixedWindowLayout.h"
#include "vornedit/view/LayoutDrawing.h"
#include "vornedit/view/ViewGeometry.h"
#include "vorntask/Rescale.h"

namespace vornedit {

namespace {

constexpr const char* kSection = "taskedit";

QLineEdit* lineEdit(const char* name, const QString& text, QWidget* parent) {
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(name);
    return e;
}

QComboBox* unitBox(const char* name, const QStringList& items, const QString& text,
                   QWidget* parent) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(true);
    c->addItems(items);
    c->setCurrentText(text);
    return c;
}

// Shortest text that reads back as the same double, '.' as separator.
std::string storedDouble(double v) {
    // The shortest form of a double takes at most 24 characters, such as
    // "-1.2345678901234567e-308", so the conversion cannot run out of room. It writes no
    // terminating null, which is why the string is built from the end pointer.
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

}  // namespace

// The exception's text is a finished message for the user, and callers show it as it is.
double ParseDecimal(const QString& text) {
    const kw::NumberRead read = kw::ReadDecimal(text.toStdString(), kw::displayNotation());
    if (!read.ok()) throw std::invalid_argument(kw::numberProblemText(text, read.problem).toStdString());
    return read.value;
}

// The result is in the units the user sees. Callers turn it into the task's internal whole numbers
// themselves, by scale or by FromDisplay.
double ParseLength(const QString& text, const kw::LengthStyle& style) {
    const kw::LengthRead read = kw::ReadLength(text.toStdString(), style, kw::displayNotation());
    if (!read.ok()) throw std::invalid_argument(kw::lengthProblemText(text, read, style).toStdString());
    return read.value;
}

int32_t ParseInteger(const QString& text) {
    const kw::NumberRead read = kw::ReadInteger(text.toStdString(), kw::displayNotation());
    if (!read.ok()) throw std::invalid_argument(kw::numberProblemText(text, read.problem).toStdString());
    return static_cast<int32_t>(read.value);
}

TForm1::TForm1(QWidget* parent, std::shared_ptr<kw::SettingsStore> settings)
    : QDialog(parent), settings_(std::move(settings)) {
    setObjectName("Form1");
    setWindowTitle(tr("Properties"));

    auto* tabs = tabs_ = new QTabWidget(this);
    auto* page = new QWidget;
    tabs->addTab(page, tr("General"));
    auto* pageLay = new QVBoxLayout(page);

    auto* typeGroup = new QGroupBox(tr("Default Material Type"), page);
    auto* typeLay = new QHBoxLayout(typeGroup);
    LineButton = new QRadioButton(tr("Line"), typeGroup);
    LineButton->setObjectName("LineButton");
    RectButton = new QRadioButton(tr("Rectangle"), typeGroup);
    RectButton->setObjectName("RectButton");
    CubeButton = new QRadioButton(tr("Cube"), typeGroup);
    CubeButton->setObjectName("CubeButton");
    for (auto* b : {LineButton, RectButton, CubeButton}) {
        b->setAutoExclusive(true);
        typeLay->addWidget(b);
    }
    typeLay->addStretch(1);
    // Holds until LoadFrom sets the buttons from a task.
    RectButton->setChecked(true);
    pageLay->addWidget(typeGroup);

    // Number boxes are wide enough for ten digits at any font size.
    const int numberWidth = fontMetrics().horizontalAdvance(QString(10, '0')) + 16;
    auto* cutGroup = new QGroupBox(tr("Cut Parameters"), page);
    auto* cutLay = new QFormLayout(cutGroup);
    CutWidthEdit = lineEdit("CutWidthEdit", "0", cutGroup);
    CutLengthEdit = lineEdit("CutLengthEdit", "-1", cutGroup);
    MinCutSizeEdit = lineEdit("MinCutSizeEdit", "0", cutGroup);
    cutLay->addRow(tr("Cut Width :"), CutWidthEdit);
    cutLay->addRow(tr("Cut Length :"), CutLengthEdit);
    cutLay->addRow(tr("Min Cut Size :"), MinCutSizeEdit);
    pageLay->addWidget(cutGroup);

    auto* unitGroup = new QGroupBox(tr("Length && Area Units"), page);
    auto* unitLay = new QGridLayout(unitGroup);
    LengthUnitEdit = lineEdit("LengthUnitEdit", "1000000", unitGroup);
    LengthUnitBox = unitBox("LengthUnitBox", {"mm x mm", "m x m", "in. x in.", "ft. x in."},
                            "mm x mm", unitGroup);
    AreaUnitEdit = lineEdit("AreaUnitEdit", "1", unitGroup);
    AreaUnitBox = unitBox("AreaUnitBox", {"mm x mm", "m x m", "in. x in.", "ft. x ft."},
                          "m x m", unitGroup);
    DecEdit = new QSpinBox(unitGroup);
    DecEdit->setObjectName("DecEdit");
    DecEdit->setRange(0, 15);
    DecEdit->setValue(2);
    for (QLineEdit* e : {CutWidthEdit, CutLengthEdit, MinCutSizeEdit, LengthUnitEdit, AreaUnitEdit})
        e->setMinimumWidth(numberWidth);
    // "1000000 mm x mm = 1 m x m": so many length units make one area unit.
    unitLay->addWidget(new QLabel(tr("Length Unit :"), unitGroup), 0, 0);
    unitLay->addWidget(LengthUnitEdit, 0, 1);
    unitLay->addWidget(LengthUnitBox, 0, 2);
    unitLay->addWidget(new QLabel("=", unitGroup), 1, 1, Qt::AlignHCenter);
    unitLay->addWidget(new QLabel(tr("Area Unit :"), unitGroup), 2, 0);
    unitLay->addWidget(AreaUnitEdit, 2, 1);
    unitLay->addWidget(AreaUnitBox, 2, 2);
    unitLay->addWidget(new QLabel(tr("Dec :"), unitGroup), 3, 0);
    unitLay->addWidget(DecEdit, 3, 1);
    FractionBox = new QComboBox(unitGroup);
    FractionBox->setObjectName("FractionBox");
    // Each entry carries its denominator as data, with 0 for decimals. Style() and LoadFrom go by
    // this data and not by the position in the list.
    FractionBox->addItem(tr("Decimals"), 0);
    for (const int fraction : kw::kLengthFractions) FractionBox->addItem(tr("Inches to 1/%1").arg(fraction), fraction);
    FeetBox = new QCheckBox(tr("Feet and inches"), unitGroup);
    FeetBox->setObjectName("FeetBox");
    unitLay->addWidget(new QLabel(tr("Lengths :"), unitGroup), 4, 0);
    unitLay->addWidget(FractionBox, 4, 1);
    unitLay->addWidget(FeetBox, 4, 2);
    // Disabling the box leaves its check mark as it was, so Style() has to test the fraction as
    // well.
    const auto feetOnlyWithFractions = [this] { FeetBox->setEnabled(FractionBox->currentData().toInt() > 0); };
    connect(FractionBox, &QComboBox::currentIndexChanged, this, feetOnlyWithFractions);
    // Adding the first entry selected it before the signal was connected, so the starting state
    // has to be set by hand.
    feetOnlyWithFractions();
    unitLay->setColumnStretch(1, 1);
    unitLay->setColumnStretch(2, 1);
    pageLay->addWidget(unitGroup);
    pageLay->addStretch(1);

    auto* costPage = new QWidget;
    tabs->addTab(costPage, tr("Costs"));
    auto* costLay = new QFormLayout(costPage);
    CutPriceEdit = lineEdit("CutPriceEdit", "0", costPage);
    CutPriceEdit->setMinimumWidth(numberWidth);
    CurrencyEdit = lineEdit("CurrencyEdit", "", costPage);
    costLay->addRow(tr("Price per Metre of Cut :"), CutPriceEdit);
    costLay->addRow(tr("Currency :"), CurrencyEdit);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("OKButton");
    buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("CancelButton");
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* lay = new kw::FixedWindowLayout(this, QSize(442, 311));
    lay->addWidget(tabs, 1);
    lay->addWidget(buttons);
}

// The box's page is brought up first, so that the focus can go to it.
void TForm1::focusBox(QLineEdit* box) const {
    // The boxes sit inside group boxes or directly on a page, so the page is found by ancestry and
    // not by direct parent.
    for (int i = 0; i < tabs_->count(); ++i)
        if (tabs_->widget(i)->isAncestorOf(box)) tabs_->setCurrentIndex(i);
    box->setFocus();
    box->selectAll();
}

// Feet count only together with a fraction. With 2 decimals, 1/16 and feet checked the result is
// 2, 16, true; switching to decimals gives 2, 0, false although the feet box is still checked.
kw::LengthStyle TForm1::Style() const {
    const int fraction = FractionBox->currentData().toInt();
    return {DecEdit->value(), fraction, fraction > 0 && FeetBox->isChecked()};
}

// Returns the message for the first box that cannot be read, or an empty string, and as a side
// effect moves the focus to that box. It uses the same readers, notation and style as ApplyTo, so
// boxes that pass here do not make the parsing there throw.
QString TForm1::FirstProblem() const {
    const struct {
        QLineEdit* box;
        QString name;
        bool whole;
    } boxes[] = {{CutWidthEdit, tr("Cut Width"), false},
                 {CutLengthEdit, tr("Cut Length"), false},
                 {MinCutSizeEdit, tr("Min Cut Size"), false},
                 {LengthUnitEdit, tr("Length Unit"), true},
                 {AreaUnitEdit, tr("Area Unit"), true}};
    for (const auto& b : boxes) {
        QString problem;
        // The two unit rates are whole numbers without a length style; the other boxes in the list
        // are lengths and may hold fractions.
        if (b.whole) {
            const kw::NumberRead read = kw::ReadInteger(b.box->text().toStdString(), kw::displayNotation());
            if (!read.ok()) problem = kw::numberProblemText(b.box->text(), read.problem);
        } else {
            const kw::LengthRead read = kw::ReadLength(b.box->text().toStdString(), Style(), kw::displayNotation());
            if (!read.ok()) problem = kw::lengthProblemText(b.box->text(), read, Style());
        }
        if (!problem.isEmpty()) {
            focusBox(b.box);
            return tr("%1: %2").arg(b.name, problem);
        }
    }
    // A price is a plain number, whatever the style of lengths.
    const kw::NumberRead price = kw::ReadDecimal(CutPriceEdit->text().toStdString(), kw::displayNotation());
    // Zero is accepted. The sign is tested only after the read succeeded, and the message below
    // tells the two cases apart.
    if (!price.ok() || price.value < 0) {
        focusBox(CutPriceEdit);
        return tr("%1: %2").arg(tr("Price per Metre of Cut"),
                                price.ok() ? tr("a price must not be negative.")
                                           : kw::numberProblemText(CutPriceEdit->text(), price.problem));
    }
    return {};
}

// OK with a box that holds no number keeps the dialog open on that box and
// says which it is, so nothing typed into the dialog is lost.
void TForm1::accept() {
    // Returning without calling the base class keeps the dialog open.
    if (const QString problem = FirstProblem(); !problem.isEmpty()) {
        // The typed text is shown as it is, never as markup.
        QMessageBox box(QMessageBox::Warning, tr("Error"), problem, QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return;
    }
    QDialog::accept();
}

// scale is the number of internal units in one displayed unit. The task is only read here.
void TForm1::LoadFrom(const kw::ITask& task, int32_t scale) {
    // Clearing needs the buttons out of their exclusive group for a moment.
    for (auto* b : {LineButton, RectButton, CubeButton}) {
        b->setAutoExclusive(false);
        b->setChecked(false);
    }
    switch (task.DefaultType()) {
    case kw::kTypeLine: LineButton->setChecked(true); break;
    case kw::kTypeRect: RectButton->setChecked(true); break;
    case kw::kTypeCube: CubeButton->setChecked(true); break;
    // For any other type no button stays checked, and ApplyTo then leaves the task's type alone.
    default: break;
    }
    for (auto* b : {LineButton, RectButton, CubeButton}) b->setAutoExclusive(true);
    const kw::LengthStyle style = kw::LengthStyleOf(task);
    const auto general = [&](int32_t v) {
        // The cast keeps the division from dropping the remainder: at scale 100, an internal 350
        // shows as 3.5.
        const double shown = static_cast<double>(v) / scale;
        return QString::fromStdString(style.fraction > 0 ? kw::WriteLength(shown, style, kw::displayNotation())
                                                         : kw::WriteGeneral(shown, kw::displayNotation()));
    };
    CutWidthEdit->setText(general(task.DefaultCutWidth()));
    // A negative cut length is a marker and not a measure, so it skips the scaling: at scale 100,
    // -1 would otherwise show as -0.01.
    CutLengthEdit->setText(task.DefaultCutLength() < 0 ? "-1" : general(task.DefaultCutLength()));
    MinCutSizeEdit->setText(general(task.DefaultMinCutSize()));
    AreaUnitEdit->setText(QString::number(task.UnitRateArea()));
    LengthUnitEdit->setText(QString::number(task.UnitRateLength()));
    // The unit boxes are editable, so a unit that is not among their entries is shown as well.
    LengthUnitBox->setCurrentText(QString::fromStdString(task.LengthUnit()));
    AreaUnitBox->setCurrentText(QString::fromStdString(task.AreaUnit()));
    DecEdit->setValue(task.Decimals());
    CutPriceEdit->setText(QString::fromStdString(kw::WriteGeneral(task.CutPrice(), kw::displayNotation())));
    CurrencyEdit->setText(QString::fromStdString(task.Currency()));
    // findData gives -1 for a fraction that is not offered, and the maximum turns that into entry
    // 0, decimals.
    FractionBox->setCurrentIndex(std::max(0, FractionBox->findData(task.LengthFraction())));
    FeetBox->setChecked(task.LengthInFeet());
}

// A parse that throws leaves the setters before it in effect, so the task may be half changed. The
// caller has to restore it then; accept() checks the boxes beforehand to keep this from happening
// after OK.
void TForm1::ApplyTo(kw::ITask& task, int32_t scale) const {
    if (LineButton->isChecked())
        task.setDefaultType(kw::kTypeLine);
    else if (RectButton->isChecked())
        task.setDefaultType(kw::kTypeRect);
    else if (CubeButton->isChecked())
        task.setDefaultType(kw::kTypeCube);
    // Taken once, before the task changes, so that all lengths below are read the way the user
    // typed them.
    const kw::LengthStyle style = Style();
    task.setLengthFraction(0);
    // A fraction is exact only if the scale is a multiple of its denominator. At scale 100, one
    // sixteenth would be 6.25 internal units, and 100 % 16 leaves 4, so the task is rescaled
    // first.
    if (style.fraction > 0 && scale % style.fraction != 0) {
        // The least common multiple is also a multiple of the old scale, so lengths already in the
        // task grow by a whole factor and lose nothing to rounding.
        kw::RescaleLengths(task, std::lcm(scale, kw::kImperialScale));
        // The lambda below captures scale by reference, so the typed lengths must not be converted
        // before this is up to date.
        scale = task.Scale();
    }
    task.setLengthFraction(style.fraction);
    task.setLengthInFeet(style.feet);
    // Typed lengths become whole internal units: 3.2 at scale 100 is stored as 320.
    const auto internal = [&](QLineEdit* e) { return RoundHalfEven(ParseLength(e->text(), style) * scale); };
    task.setDefaultCutWidth(internal(CutWidthEdit));
    task.setDefaultCutLength(internal(CutLengthEdit));
    // Scaling has stretched the marker too: a typed -1 at scale 100 arrives as -100. Any negative
    // value is brought back to -1, the form LoadFrom also shows.
    if (task.DefaultCutLength() < 0) task.setDefaultCutLength(-1);
    task.setDefaultMinCutSize(internal(MinCutSizeEdit));
    task.setUnitRateArea(ParseInteger(AreaUnitEdit->text()));
    task.setUnitRateLength(ParseInteger(LengthUnitEdit->text()));
    task.setLengthUnit(LengthUnitBox->currentText().toStdString());
    task.setAreaUnit(AreaUnitBox->currentText().toStdString());
    task.setDecimals(DecEdit->value());
    task.setCutPrice(ParseDecimal(CutPriceEdit->text()));
    // Only the currency is trimmed; the unit texts above are stored as typed.
    task.setCurrency(CurrencyEdit->text().trimmed().toStdString());
}

// Lengths are stored in displayed units, unscaled, which is why no scale is passed in. They are
// written with '.' whatever the user's notation, so changing that notation later does not alter
// their meaning.
void TForm1::StoreDefaults() const {
    auto& s = *settings_;
    // At most one of the three flags is true; all are false when no button is checked.
    s.writeBool(kSection, "DefaultLine", LineButton->isChecked());
    s.writeBool(kSection, "DefaultRect", RectButton->isChecked());
    s.writeBool(kSection, "DefaultCube", CubeButton->isChecked());
    try {
        // The order of the writes matters, because the first box that cannot be read skips the
        // rest: a bad cut length still leaves the fraction, the feet flag and the cut width
        // stored.
        const kw::LengthStyle style = Style();
        s.writeInt(kSection, "LengthFraction", style.fraction);
        s.writeBool(kSection, "LengthInFeet", style.feet);
        s.writeString(kSection, "DefaultCutWidth", storedDouble(ParseLength(CutWidthEdit->text(), style)));
        s.writeString(kSection, "DefaultCutLength", storedDouble(ParseLength(CutLengthEdit->text(), style)));
        s.writeString(kSection, "DefaultMinCutSize",
                      storedDouble(ParseLength(MinCutSizeEdit->text(), style)));
        s.writeInt(kSection, "UnitRateLength", ParseInteger(LengthUnitEdit->text()));
        s.writeInt(kSection, "UnitRateArea", ParseInteger(AreaUnitEdit->text()));
        // Each unit text under its own name, so that a new task gets the
        // units the user chose and not the two swapped.
        s.writeString(kSection, "AreaUnit", AreaUnitBox->currentText().toStdString());
        s.writeString(kSection, "LengthUnit", LengthUnitBox->currentText().toStdString());
        s.writeInt(kSection, "DecSize", DecEdit->value());
    } catch (const std::invalid_argument&) {
        // A box without a number ends the storing there; the values before
        // it are kept. The task itself was already restored by the caller,
        // so there is nothing the user needs to be told.
    }
    // Reached on both paths, so values written before a failed read are flushed too.
    s.flush();
}

}  // namespace vornedit
