#pragma once

// form1, the program's one main window.
//
// The layout is data (form/control_table.cpp); window_builder.cpp turns it into
// widgets named after their controls, and the window keeps typed pointers to
// those it uses (window_controls.h). A check command has the session run the
// engine's check on the inputs on screen and carries out the returned steps
// in order, painting each result at once and showing each warning through
// the warning presenter before the next step. 保存数据 takes the session's
// report line and calls the report operations; any failure they return is
// shown as a warning too. A Clock writes the time of day into lbt.
//
// Added to the window, without changing any of its controls: F2 opens 计算过程
// (the calculation book of the last check), F3 opens 配箍设计 (which stirrups
// pass), Ctrl+S and Ctrl+O save and open the fourteen input texts, F1 shows
// the help, and a right click on the background lists these and 规范, the
// edition of the code the checks follow. The two windows are made when first
// opened and follow every check.
// F4 梁端剪力设计值, F5 剪扭验算 and F7 柱受剪, the side windows, are made from their rows
// (form/side_window.h) by one builder (side_window.h) when first opened; they
// follow every edit, and a side window of checks runs and saves along the
// same path as this window.
//
// What the window holds lives in a form::Session, which the browser page
// keeps too: every edit of an input control and every command is forwarded
// to it, and the result boxes are painted from it. So results always belong
// to the inputs and the edition beside them: any edit, a change of edition,
// opening inputs or taking a design row clears them, and 保存数据 writes
// nothing without them.
//
// Every dialog and side effect goes through a seam (seams.h) that tests
// replace, so they see every warning with what the result boxes showed at
// that moment.

#include "book/calculation_book.h"
#include "engine/check_result.h"
#include "engine/check_rules.h"
#include "engine/design_inputs.h"
#include "engine/edition.h"
#include "form/commands.h"
#include "form/session.h"
#include "form/side_window.h"
#include "report/editor_launch.h"
#include "report/report_error.h"
#include "report/report_file.h"
#include "ui/seams.h"
#include "ui/window_controls.h"

#include <QWidget>

#include <map>
#include <memory>
#include <optional>

class QAction;
class QMenu;

namespace tovrane::ui {

class SideWindow;
class DesignWindow;
class WorkingWindow;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The seams; each is guaranteed not null (a null one is refused).
    void setWarningPresenter(WarningPresenter presenter);
    void setHelpPresenter(HelpPresenter presenter);
    void setFileChooser(FileChooser chooser);
    void setDocumentPrinter(DocumentPrinter printer);
    void setProgramStarter(ProgramStarter start);
    void setTextEditorQuery(TextEditorQuery query);
    void setQuestionAsker(QuestionAsker ask);
    // Where the report is; the report buttons' tooltips name it.
    void setReportPath(const QString& path);

    // The edition the checks follow: the caption, the grade and steel lists
    // and the report lines follow it; what was typed stays.
    void setEdition(Edition edition);
    Edition edition() const { return session_.edition(); }
    // A frame beam's seismic grade (0 for none), from the 抗震等级 menu: the
    // checks, the caption and the report lines follow it. Offered only by
    // an edition with seismic clauses.
    void setSeismicGrade(int grade);
    const form::Session& session() const { return session_; }

    // The project, member and engineer that head the calculation book.
    void setBookHeading(const book::BookHeading& heading);
    const book::BookHeading& bookHeading() const { return heading_; }

    // The current texts of the input controls, untrimmed.
    DesignInputs designInputs() const;
    // Carries out the steps of a check by the window in order; each warning
    // waits until closed.
    void applyCheckResult(form::WindowId window, const ShearCheckResult& result);
    void clearResults();

    // The added commands, as F2, F3, Ctrl+S, Ctrl+O and F1 run them.
    void showWorking();
    void showStirrupDesign();
    // A side window (F4 梁端剪力设计值, F5 剪扭验算, F7 柱受剪), as its command opens it.
    void showSideWindow(const form::SideWindowRow& row);
    void saveInputs();
    void openInputs();
    void showHelp();
    // In a list of beams opened from a file, as PgUp and PgDn step.
    void showPreviousBeam() { stepBeams(-1); }
    void showNextBeam() { stepBeams(1); }

    // The commands the background's context menu lists, with their keys,
    // and its 规范 entries, one per edition.
    QList<QAction*> contextActions() const { return actions(); }
    QList<QAction*> editionActions() const;
    QMenu* seismicMenu() const { return seismicMenu_; }
    // The windows, once opened.
    WorkingWindow* workingWindow() const;
    DesignWindow* designWindow() const;
    SideWindow* sideWindow(std::string_view name) const;

signals:
    // The user chose an edition from the menu.
    void editionChosen(Edition edition);
    // The user chose a seismic grade from the menu.
    void seismicGradeChosen(int grade);
    // The user changed the book's heading in 计算过程.
    void bookHeadingEdited(const book::BookHeading& heading);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void createControls();
    void createConnections();
    void createActions();
    // What a command of the shared table does here.
    void runCommand(form::Command command);
    void createEditionMenu();
    void runCheck(form::WindowId window, CheckKind kind);
    void createReportFile();
    void saveCalculation(form::WindowId window);
    void openReport();
    void showWarning(const QString& text) { presentWarning_(this, text); }
    // The window a check's warnings and its 保存数据's refusals show over.
    QWidget* widgetOf(form::WindowId window);
    void showFailure(const ReportError& error);
    void showBookOfLastCheck();
    void showDesignOfCurrentInputs();
    std::unique_ptr<SideWindow> createSideWindow(const form::SideWindowRow& row);
    void showSideWindowsOfCurrentInputs();
    void sideInputEdited(std::string_view field, const QString& text);
    void adaptReportTooltips();
    void putArrangement(int n, int d, int s);
    void paintInputs();
    void paintResults();
    void inputEdited(std::string_view field, const QString& text);
    void showWhetherOutdated();
    void showBeamOnScreen();
    void stepBeams(int by);

    WindowControls controls_;
    form::Session session_;
    book::BookHeading heading_;
    // Windows of their own rather than children, so their keys (Ctrl+S
    // saves the book there) never reach this window's; they go with it.
    std::unique_ptr<WorkingWindow> working_;
    std::unique_ptr<DesignWindow> design_;
    std::map<const form::SideWindowRow*, std::unique_ptr<SideWindow>> sideWindows_;
    QMenu* editionMenu_ = nullptr;
    QMenu* seismicMenu_ = nullptr;
    void createSeismicMenu();
    void paintSeismicMenu();

    WarningPresenter presentWarning_;
    HelpPresenter presentHelp_;
    FileChooser chooseFile_ = chooseFileWithDialog;
    DocumentPrinter printDocument_ = printWithDialog;
    ProgramStarter startProgram_ = startWatched;
    TextEditorQuery queryTextEditor_ = desktopTextEditor;
    QuestionAsker askQuestion_ = askWithBox;
    QString reportPath_;
};

} // namespace tovrane::ui
