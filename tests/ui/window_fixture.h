#pragma once

// A fresh form1 per test, with the warning box replaced by a recorder that
// notes each warning and what the result boxes showed while it was open,
// and the question box by one that notes each question and answers with
// goOnWhenAsked.

#include "ui/main_window.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <array>
#include <memory>

namespace tovrane::ui::test {

struct SeenWarning {
    QString text, vu, psv, psvmin;
    bool operator==(const SeenWarning&) const = default;
    friend void PrintTo(const SeenWarning& w, std::ostream* os)
    {
        *os << '{' << w.text.toStdString() << " | vu=" << w.vu.toStdString()
            << " psv=" << w.psv.toStdString() << " psvmin=" << w.psvmin.toStdString() << '}';
    }
};

class WindowTest : public ::testing::Test {
protected:
    WindowTest()
    {
        window->setReportPath(reportPath);
        // A desktop with an editor for text files, whatever this machine has.
        window->setTextEditorQuery([] { return QStringLiteral("editor.desktop"); });
        window->setWarningPresenter([this](QWidget* over, const QString& text) {
            warnings.push_back(
                {text, box("vu")->text(), box("psv")->text(), box("psvmin")->text()});
            warningWindows.push_back(over);
        });
        window->setQuestionAsker([this](QWidget* over, const Question& question) {
            askedQuestions.push_back(question);
            questionWindows.push_back(over);
            return goOnWhenAsked;
        });
    }

    // The control of that name; a missing one fails the test and lists those there are.
    template <typename Widget = QWidget> Widget* control(const QString& name) const
    {
        auto* widget = window->findChild<Widget*>(name);
        if (!widget) {
            QStringList names;
            for (const QObject* child : window->findChildren<QObject*>())
                if (!child->objectName().isEmpty())
                    names << child->objectName();
            ADD_FAILURE() << "no control \"" << name.toStdString() << "\" of that kind; there are "
                          << names.join(u' ').toStdString();
        }
        return widget;
    }
    QLineEdit* box(const QString& name) const { return control<QLineEdit>(name); }
    QComboBox* combo(const QString& name) const { return control<QComboBox>(name); }
    void click(const QString& button) const { control<QPushButton>(button)->click(); }
    // The worked example on the opening inputs: V = 150 kN gives 119.42,
    // 0.2793 and 0.0952; its one warning is forgotten.
    void checkWorkedExample()
    {
        box("vv")->setText("150");
        click("Command1");
        warnings.clear();
    }
    std::array<QString, 3> shownResults() const
    {
        return {box("vu")->text(), box("psv")->text(), box("psvmin")->text()};
    }

    QTemporaryDir folder;
    QString reportPath = folder.filePath(QStringLiteral("Tovrane书.txt"));
    std::unique_ptr<MainWindow> window = std::make_unique<MainWindow>();
    std::vector<SeenWarning> warnings;
    std::vector<QWidget*> warningWindows; // over which window each warning was shown
    std::vector<Question> askedQuestions;
    std::vector<QWidget*> questionWindows;
    bool goOnWhenAsked = false; // the default answer: keep
};

} // namespace tovrane::ui::test
