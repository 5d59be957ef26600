#pragma once

#include "engine/check_rules.h"
#include "engine/design_inputs.h"
#include "form/session.h"
#include "form/session_windows.h"

#include <QWidget>

#include <map>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tovrane::ui {

// A side window of checks (F5 剪扭验算), made from its row: the line of what
// it takes from the main window, its own inputs, its check buttons, its
// result boxes, 保存数据 and 计算过程. Its inputs go to the main window's
// session at each edit; the main window runs its checks, shows their
// warnings over it and paints its boxes. Escape closes it.
class SideWindow : public QWidget {
    Q_OBJECT
public:
    SideWindow(const form::SessionWindow& row, QWidget* parent);

    const form::SessionWindow& row() const { return row_; }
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
    const form::SessionWindow& row_;
    std::map<std::string, QLineEdit*, std::less<>> fields_;
    std::map<ResultBox, QLineEdit*> results_;
    std::vector<QPushButton*> checks_;
    QLabel* taken_;

    QLayout* createFields();
    QLayout* createChecks();
    QLayout* createResults();
    QLayout* createCommands();
};

} // namespace tovrane::ui
