// What the buttons of form1 do.

#include "ui/main_window.h"

#include <QLineEdit>

namespace tovrane::ui {

void MainWindow::runCheck(Check check)
{
    applyCheckResult(check(designInputs()));
}

void MainWindow::applyCheckResult(const ShearCheckResult& result)
{
    for (const CheckStep& step : result.steps) {
        const QString text = QString::fromStdString(step.text);
        if (step.kind == CheckStep::Kind::Warning)
            showWarning(text);
        else
            resultBox(step.target)->setText(text);
    }
}

void MainWindow::clearResults()
{
    results_.vu->clear();
    results_.psv->clear();
    results_.psvmin->clear();
}

void MainWindow::createReportFile()
{
    showFailure(createReport(reportPath_));
}

void MainWindow::saveCalculation()
{
    showFailure(appendReportRow(reportPath_, reportRow()));
}

void MainWindow::openReport()
{
    showFailure(openReportInEditor(reportPath_, startProgram_));
}

void MainWindow::showFailure(const ReportError& error)
{
    if (error)
        showWarning(*error);
}

} // namespace tovrane::ui
