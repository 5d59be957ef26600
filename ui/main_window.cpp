#include "ui/main_window.h"

#include "ui/app_icon.h"
#include "ui/chinese_fonts.h"
#include "ui/clock.h"
#include "ui/control_table.h"
#include "ui/desktop_colours.h"
#include "ui/window_builder.h"

#include "engine/concentrated_load_check.h"
#include "engine/general_check.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tovrane::ui {

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent)
    , presentWarning_([this](const QString& text) { showWarningBox(this, text); })
    , reportPath_(ReportFile::defaultPath())
{
    createControls();
    createConnections();
}

void MainWindow::createControls()
{
    installChineseFontSubstitutes();
    setObjectName(QString::fromUtf8(kWindowName));
    setWindowTitle(QString::fromUtf8(kWindowCaption));
    setWindowIcon(appIcon());
    setFixedSize(toPixels(kClientWidth), toPixels(kClientHeight));
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, activeBorderColour());
    setPalette(background);

    buildControls(this);

    results_ = {findChild<QLineEdit*>(QStringLiteral("vu")),
                findChild<QLineEdit*>(QStringLiteral("psv")),
                findChild<QLineEdit*>(QStringLiteral("psvmin"))};

    new Clock(findChild<QLabel*>(QStringLiteral("lbt")), this);
    findChild<QLineEdit*>(QStringLiteral("vv"))->setFocus();
}

void MainWindow::createConnections()
{
    const auto onClick = [this](const char* name, auto command) {
        connect(findChild<QPushButton*>(QString::fromUtf8(name)), &QPushButton::clicked, this,
                command);
    };
    onClick("Command1", [this] { runCheck(&runGeneralCheck); });
    onClick("Command3", [this] { runCheck(&runConcentratedLoadCheck); });
    onClick("Command10", &MainWindow::clearResults);
    onClick("Command11", &MainWindow::createReportFile);
    onClick("Command12", &MainWindow::saveCalculation);
    onClick("Command13", &MainWindow::openReport);
}

QString MainWindow::controlText(std::string_view name) const
{
    const auto* widget = findChild<const QWidget*>(
        QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    if (const auto* combo = qobject_cast<const QComboBox*>(widget))
        return combo->currentText();
    return qobject_cast<const QLineEdit*>(widget)->text();
}

DesignInputs MainWindow::designInputs() const
{
    DesignInputs inputs;
    for (const InputField& field : kInputFields)
        inputs.*field.text = controlText(field.name).toStdString();
    return inputs;
}

ReportRow MainWindow::reportRow() const
{
    return {controlText("vv"),   controlText("fyv"),   controlText("c"),
            controlText("b"),    controlText("h"),     controlText("a"),
            results_.vu->text(), results_.psv->text(), results_.psvmin->text()};
}

QLineEdit* MainWindow::resultBox(ResultBox box) const
{
    switch (box) {
    case ResultBox::vu:
        return results_.vu;
    case ResultBox::psv:
        return results_.psv;
    case ResultBox::psvmin:
        return results_.psvmin;
    }
    return nullptr;
}

} // namespace tovrane::ui
