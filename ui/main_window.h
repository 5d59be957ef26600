#pragma once

// form1, the program's one window.
//
// The layout is data (control_table.cpp); window_builder.cpp turns it into
// widgets named after their controls. The window keeps no state of its own:
// a check command reads the input controls into a DesignInputs record, runs
// the engine's check, and carries out the returned steps in order, setting
// result boxes at once and showing each warning through the WarningPresenter
// before the next step. The report commands read the controls into a
// ReportRow and call the report operations; any failure they return is shown
// as a warning too. A Clock writes the time of day into lbt.
//
// Tests replace the presenter, the report path and the program starter, and
// so see every warning with what the result boxes showed at that moment.

#include "engine/check_result.h"
#include "engine/design_inputs.h"
#include "report/editor_launch.h"
#include "report/report_error.h"
#include "report/report_file.h"
#include "ui/warning_box.h"

#include <QWidget>

#include <string_view>

class QLineEdit;
class QPushButton;

namespace tovrane::ui {

class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

    void setWarningPresenter(WarningPresenter presenter) { presentWarning_ = std::move(presenter); }
    void setReportPath(const QString& path) { reportPath_ = path; }
    void setProgramStarter(ProgramStarter start) { startProgram_ = std::move(start); }

    // The current texts of the input controls, untrimmed.
    DesignInputs designInputs() const;
    // The texts a saved report line takes.
    ReportRow reportRow() const;

    // Carries out a check's steps in order; each warning waits until closed.
    void applyCheckResult(const ShearCheckResult& result);
    void clearResults();

private:
    using Check = ShearCheckResult (*)(const DesignInputs&);

    void createControls();
    void createConnections();
    void runCheck(Check check);
    void createReportFile();
    void saveCalculation();
    void openReport();
    void showWarning(const QString& text) { presentWarning_(text); }
    void showFailure(const ReportError& error);
    QString controlText(std::string_view name) const;
    QLineEdit* resultBox(ResultBox box) const;

    struct ResultBoxes {
        QLineEdit* vu = nullptr;
        QLineEdit* psv = nullptr;
        QLineEdit* psvmin = nullptr;
    } results_;

    WarningPresenter presentWarning_;
    QString reportPath_;
    ProgramStarter startProgram_ = startDetached;
};

} // namespace tovrane::ui
