// The four panes of the layout view's status bar: raw, repeat, job rate,
// task rate. Each is as wide as its text where the bar has room (at least
// its usual width); where it has not, the raw's pane takes what the three
// short figures leave and shortens the raw's name, never its sizes.
#pragma once

#include <QLabel>
#include <QWidget>
#include <array>

namespace vornedit {

inline constexpr std::array<int, 4> kStatusPaneWidths{250, 100, 150, 100};
inline constexpr int kStatusPaneGap = 2;

// The panes' widths in a bar room pixels wide, given the width each needs
// to show its whole text.
std::array<int, 4> StatusPaneWidths(int room, const std::array<int, 4>& needed);

// text in width pixels: whole where it fits, else with the characters
// between its first keepHead and its last keepTail shortened with an
// ellipsis; from the right where even the kept ends do not fit.
QString ElideBetween(const QString& text, int keepHead, int keepTail, const QFontMetrics& fm, int width);

class TStatusPanes : public QWidget {
public:
    explicit TStatusPanes(QWidget* parent);

    // pane's whole text; keepHead and keepTail characters at its ends stay
    // when it is shortened.
    void setText(int pane, const QString& text, int keepHead = 0, int keepTail = 0);
    QString text(int pane) const { return panes_[static_cast<size_t>(pane)].text; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange();

    struct Pane {
        QLabel* label = nullptr;
        QString text;
        int keepHead = 0, keepTail = 0;
    };
    std::array<Pane, 4> panes_;
};

}  // namespace vornedit
