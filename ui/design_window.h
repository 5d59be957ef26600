#pragma once

#include "engine/check_rules.h"
#include "engine/stirrup_design.h"

#include <QWidget>

class QLabel;
class QTableWidget;

namespace tovrane::ui {

// 配箍设计: for the inputs of the window and a check, the required Asv/s and
// the largest passing spacing of each leg count and diameter, or one sentence
// saying why there is no design. The table opens with the focus on its first
// row; Enter or a double click on a row hands its n, d and s to the window,
// which runs nothing until a check button is pressed; on a row with no
// passing spacing it says why instead. Escape closes the window.
class DesignWindow : public QWidget {
    Q_OBJECT
public:
    explicit DesignWindow(QWidget* parent);

    void showDesign(CheckKind kind, const StirrupDesign& design);
    // Says, atop the window, that the inputs on screen are not those shown.
    void showOutdated(bool outdated);

signals:
    void arrangementChosen(int n, int d, int s);

private:
    QLabel* outdated_;
    void chooseCurrentRow();

    QLabel* summary_;
    QTableWidget* table_;
    QLabel* note_; // why a chosen row was not taken
    StirrupDesign design_;
};

} // namespace tovrane::ui
