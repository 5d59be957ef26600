#pragma once

#include "engine/check_rules.h"
#include "engine/design_inputs.h"
#include "form/session.h"

#include <QWidget>

#include <map>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tovrane::ui {

// F5 剪扭验算: a beam in shear and torsion. Its inputs (T, the flange widths,
// ccor, ζ, fy, Astl) go to the main window's session at each edit, the rest
// it takes from the main window; the main window runs its checks, shows
// their warnings over it and paints its result boxes. Escape closes it.
class TorsionWindow : public QWidget {
    Q_OBJECT
public:
    explicit TorsionWindow(QWidget* parent);

    // The session's texts into the fields, without reporting them as edits.
    void showInputs(const DesignInputs& inputs);
    void showResults(const std::array<form::ShownResult, kResultBoxes>& results);
    // The checks offered by the edition, or why not.
    void offerChecks(const std::optional<std::string>& refusal);

    QLineEdit* field(const char* name) const { return fields_.at(name); }

signals:
    void inputEdited(std::string field, const QString& text);
    void checkRequested(CheckKind kind);
    void saveRequested();
    void workingRequested();

private:
    std::map<std::string, QLineEdit*, std::less<>> fields_;
    std::map<ResultBox, QLineEdit*> results_;
    std::vector<QPushButton*> checks_;
    QLabel* taken_;
};

} // namespace tovrane::ui
