#include "ui/main_window.h"

#include "form/beam_end.h"
#include "form/control_table.h"
#include "form/session_windows.h"
#include "form/window_texts.h"
#include "ui/app_icon.h"
#include "ui/chinese_fonts.h"
#include "ui/clock.h"
#include "ui/design_window.h"
#include "ui/desktop_colours.h"
#include "ui/help_window.h"
#include "ui/shown_result.h"
#include "ui/side_window.h"
#include "ui/utf8_text.h"
#include "ui/warning_box.h"
#include "ui/window_builder.h"
#include "ui/working_window.h"

#include "book/calculation_book.h"
#include "book/project_book.h"
#include "engine/messages.h"
#include "engine/run_check.h"
#include "engine/seismic_check.h"
#include "engine/stirrup_design.h"
#include "records/inputs_file.h"
#include "report/file_place.h"
#include "tovrane_version.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QSignalBlocker>

#include <array>

namespace tovrane::ui {
namespace {

const QString kCsvFilter = QStringLiteral("CSV 文件 (*.csv)");

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent)
    , presentWarning_(
          [this](QWidget* over, const QString& text) { showWarningBox(over, text, presentHelp_); })
    , presentHelp_([](QWidget* over) { ui::showHelp(over); })
    , reportPath_(ReportFile::defaultPath())
{
    createControls();
    createConnections();
    createActions();
    createEditionMenu();
    createSeismicMenu();
    adaptReportTooltips();
}

MainWindow::~MainWindow() = default;

WorkingWindow* MainWindow::workingWindow() const
{
    return working_.get();
}

DesignWindow* MainWindow::designWindow() const
{
    return design_.get();
}

SideWindow* MainWindow::sideWindow(std::string_view name) const
{
    const form::SideWindowRow* row = form::findSideWindow(name);
    const auto found = sideWindows_.find(row);
    return found == sideWindows_.end() ? nullptr : found->second.get();
}

QWidget* MainWindow::widgetOf(form::WindowId window)
{
    const auto found = sideWindows_.find(form::sessionWindow(window).side);
    if (found != sideWindows_.end())
        return found->second.get();
    return this;
}

void MainWindow::setWarningPresenter(WarningPresenter presenter)
{
    replaceSeam(presentWarning_, std::move(presenter));
}

void MainWindow::setHelpPresenter(HelpPresenter presenter)
{
    replaceSeam(presentHelp_, std::move(presenter));
}

void MainWindow::setFileChooser(FileChooser chooser)
{
    replaceSeam(chooseFile_, std::move(chooser));
}

void MainWindow::setDocumentPrinter(DocumentPrinter printer)
{
    replaceSeam(printDocument_, std::move(printer));
}

void MainWindow::setProgramStarter(ProgramStarter start)
{
    replaceSeam(startProgram_, std::move(start));
}

void MainWindow::setTextEditorQuery(TextEditorQuery query)
{
    replaceSeam(queryTextEditor_, std::move(query));
}

void MainWindow::setQuestionAsker(QuestionAsker ask)
{
    replaceSeam(askQuestion_, std::move(ask));
}

void MainWindow::setReportPath(const QString& path)
{
    reportPath_ = path;
    adaptReportTooltips();
}

// On Windows the report buttons' tooltips name c:\My Documents and Notepad,
// as the report is there; elsewhere they name the real report and editor.
void MainWindow::adaptReportTooltips()
{
#ifndef Q_OS_WIN
    const QString path = QDir::toNativeSeparators(reportPath_);
    const CommandButtons& buttons = controls_.buttons;
    buttons.createReport->setToolTip(QStringLiteral("建立计算结果文件") + path);
    buttons.saveRow->setToolTip(QStringLiteral("保存此次计算结果到") + path);
    buttons.openReport->setToolTip(QStringLiteral("用系统文本编辑器打开计算结果文件") + path);
#endif
}

void MainWindow::createControls()
{
    installChineseFontSubstitutes();
    setObjectName(QString::fromUtf8(form::kWindowName));
    setWindowTitle(QString::fromStdString(form::windowCaption()));
    setWindowIcon(appIcon());
    setFixedSize(toPixels(form::kClientWidth), toPixels(form::kClientHeight));
    setColour(this, QPalette::Window, activeBorderColour());

    controls_ = takeControls(buildControls(this));
    new Clock(controls_.clock, this);
    controls_.inputs.vv->setFocus();
}

void MainWindow::createConnections()
{
    for (const auto& [kind, button] : controls_.checks.buttons)
        connect(button, &QPushButton::clicked, this,
                [this, kind] { runCheck(form::WindowId::Main, kind); });
    const CommandButtons& buttons = controls_.buttons;
    connect(buttons.clearResults, &QPushButton::clicked, this, &MainWindow::clearResults);
    connect(buttons.createReport, &QPushButton::clicked, this, &MainWindow::createReportFile);
    connect(buttons.saveRow, &QPushButton::clicked, this,
            [this] { saveCalculation(form::WindowId::Main); });
    connect(buttons.openReport, &QPushButton::clicked, this, &MainWindow::openReport);

    // Every edit reaches the session, typed, chosen from a list or put there.
    const InputControls& inputs = controls_.inputs;
    connect(inputs.vv, &QLineEdit::textChanged, this,
            [this](const QString& text) { inputEdited("vv", text); });
    for (const InputField& field : kEveryCheckInputFields) {
        if (field.name == "vv")
            continue;
        connect(inputs.list(field.name), &QComboBox::editTextChanged, this,
                [this, name = field.name](const QString& text) { inputEdited(name, text); });
    }
}

namespace {

// A key of the command table as Qt writes it.
QKeySequence keySequence(std::string_view key)
{
    if (key == "PageUp")
        return QKeySequence(Qt::Key_PageUp);
    if (key == "PageDown")
        return QKeySequence(Qt::Key_PageDown);
    return QKeySequence::fromString(fromUtf8(key), QKeySequence::PortableText);
}

} // namespace

void MainWindow::createActions()
{
    for (const form::CommandDescription& description : form::kCommands) {
        auto* action = new QAction(fromUtf8(description.text), this);
        action->setShortcut(keySequence(description.key));
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this,
                [this, command = description.command] { runCommand(command); });
        addAction(action);
    }
}

void MainWindow::runCommand(form::Command command)
{
    if (const form::SideWindowRow* opened = form::sideWindowOpenedBy(command))
        return showSideWindow(*opened);
    switch (command) {
    case form::Command::Working:
        return showWorking();
    case form::Command::Design:
        return showStirrupDesign();
    case form::Command::SaveInputs:
        return saveInputs();
    case form::Command::OpenInputs:
        return openInputs();
    case form::Command::Help:
        return showHelp();
    case form::Command::PreviousBeam:
        return showPreviousBeam();
    case form::Command::NextBeam:
        return showNextBeam();
    default:
        return; // a side window's, opened above
    }
}

void MainWindow::createEditionMenu()
{
    editionMenu_ = new QMenu(fromUtf8(form::kEditionHeading), this);
    auto* group = new QActionGroup(editionMenu_);
    for (const EditionName& edition : kEditionNames) {
        QAction* action = editionMenu_->addAction(QString::fromUtf8(edition.title));
        action->setCheckable(true);
        action->setChecked(edition.edition == session_.edition());
        action->setData(QString::fromUtf8(edition.name));
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, chosen = edition.edition] {
            setEdition(chosen);
            emit editionChosen(chosen);
        });
    }
}

void MainWindow::createSeismicMenu()
{
    seismicMenu_ = new QMenu(fromUtf8(form::kSeismicHeading), this);
    auto* group = new QActionGroup(seismicMenu_);
    for (const form::SeismicGradeTitle& grade : form::kSeismicGradeTitles) {
        QAction* action = seismicMenu_->addAction(fromUtf8(grade.title));
        action->setCheckable(true);
        action->setData(grade.grade);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, chosen = grade.grade] {
            setSeismicGrade(chosen);
            emit seismicGradeChosen(chosen);
        });
    }
    paintSeismicMenu();
}

// The grade checked, and the menu offered only where the edition has
// seismic clauses, saying why where not.
void MainWindow::paintSeismicMenu()
{
    for (QAction* action : seismicMenu_->actions())
        action->setChecked(action->data().toInt() == session_.seismicGrade());
    const std::optional<std::string> refusal =
        form::familyRefusal(session_.edition(), Family::SeismicEnd);
    seismicMenu_->menuAction()->setEnabled(!refusal);
    seismicMenu_->menuAction()->setToolTip(refusal ? fromUtf8(*refusal) : QString());
}

void MainWindow::setSeismicGrade(int grade)
{
    if (session_.chooseSeismicGrade(grade))
        paintResults();
    setWindowTitle(QString::fromStdString(form::windowCaption(session_)));
    paintSeismicMenu();
    showSideWindowsOfCurrentInputs();
    showWhetherOutdated();
}

QList<QAction*> MainWindow::editionActions() const
{
    return editionMenu_->actions();
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    // The window's Chinese face, not the desktop's menu font.
    menu.setFont(font());
    editionMenu_->setFont(font());
    seismicMenu_->setFont(font());
    menu.setToolTipsVisible(true); // why 抗震等级 is not offered
    menu.addActions(actions());
    menu.addSeparator();
    menu.addMenu(editionMenu_);
    menu.addMenu(seismicMenu_);
    menu.exec(event->globalPos());
}

void MainWindow::setBookHeading(const book::BookHeading& heading)
{
    heading_ = heading;
    if (working_) {
        working_->setHeading(heading);
        showBookOfLastCheck();
    }
}

void MainWindow::setEdition(Edition edition)
{
    if (session_.chooseEdition(edition))
        paintResults();
    setWindowTitle(QString::fromStdString(form::windowCaption(session_)));
    for (QComboBox* list : {controls_.inputs.fyv, controls_.inputs.c}) {
        const QString typed = list->currentText();
        const QSignalBlocker quiet(list);
        list->clear();
        for (const char* entry :
             form::listEntries(list->objectName().toUtf8().constData(), edition))
            list->addItem(QString::fromUtf8(entry));
        list->setEditText(typed);
    }
    for (QAction* action : editionMenu_->actions())
        action->setChecked(action->data().toString() == QString::fromUtf8(editionName(edition)));
    paintSeismicMenu(); // an edition without seismic clauses took the grade back to 0
    if (design_ && design_->isVisible())
        showDesignOfCurrentInputs();
    showSideWindowsOfCurrentInputs();
    showWhetherOutdated();
}

DesignInputs MainWindow::designInputs() const
{
    DesignInputs inputs = session_.inputs(); // and the seismic fields it keeps
    for (const InputField& field : kEveryCheckInputFields)
        inputs.*field.text = toUtf8(controls_.inputs.text(field.name));
    return inputs;
}

// The controls show the session's inputs; the edits this makes reach the
// session again as no change.
void MainWindow::paintInputs()
{
    for (const InputField& field : kEveryCheckInputFields)
        controls_.inputs.setText(field.name, fromUtf8(session_.inputs().*field.text));
}

void MainWindow::paintResults()
{
    for (const auto& [box, edit] : controls_.checks.results)
        paintResult(edit, session_.result(form::WindowId::Main, box));
    for (const auto& [row, side] : sideWindows_) {
        if (const form::SessionWindow* checks = form::windowOfChecks(*row))
            side->showResults(session_.results(checks->id));
    }
}

void MainWindow::inputEdited(std::string_view field, const QString& text)
{
    if (session_.editInput(field, toUtf8(text)))
        paintResults();
    showSideWindowsOfCurrentInputs();
    showWhetherOutdated();
}

// 计算过程 and 配箍设计 say so while the inputs on screen are not those
// they show; 计算过程 also says when a list is open, whose PDF is the list's.
void MainWindow::showWhetherOutdated()
{
    if (working_) {
        working_->showOutdated(session_.differsFromLastCheck());
        const std::optional<form::ListPosition> list = session_.listPosition();
        working_->showListNote(list ? std::optional(list->count) : std::nullopt);
    }
    if (design_)
        design_->showOutdated(session_.designDiffersFromScreen());
}

void MainWindow::runCheck(form::WindowId window, CheckKind kind)
{
    // The controls are the inputs, whatever reached the session before.
    session_.putInputs(designInputs(), session_.kind());
    const ShearCheckResult result = session_.startCheck(window, kind);
    paintResults();
    // The book and the design follow the check before its warnings wait for
    // the user.
    if (working_)
        showBookOfLastCheck();
    if (design_ && design_->isVisible())
        showDesignOfCurrentInputs();
    showSideWindowsOfCurrentInputs();
    showWhetherOutdated();
    applyCheckResult(window, result);
}

void MainWindow::applyCheckResult(form::WindowId window, const ShearCheckResult& result)
{
    for (const CheckStep& step : result.steps) {
        if (step.kind == CheckStep::Kind::Warning)
            presentWarning_(widgetOf(window), fromUtf8(step.text));
        session_.takeStep(window, step);
        paintResults();
    }
}

void MainWindow::clearResults()
{
    session_.clearResults();
    paintResults();
}

// Saved lines are not dropped unasked: keeping them, the default, writes
// nothing.
void MainWindow::createReportFile()
{
    if (holdsSavedLines(reportPath_)) {
        const Question question{
            fromUtf8(form::reportHoldsLines(toUtf8(QDir::toNativeSeparators(reportPath_)))),
            fromUtf8(form::kRecreateReport), fromUtf8(form::kKeepReportLines)};
        if (!askQuestion_(this, question))
            return;
    }
    showFailure(createReport(reportPath_));
}

void MainWindow::saveCalculation(form::WindowId window)
{
    const auto line = session_.reportLine(window);
    if (const auto* refusal = std::get_if<form::SaveRefusal>(&line)) {
        presentWarning_(widgetOf(window), fromUtf8(form::refusalText(*refusal)));
        return;
    }
    if (const ReportError error = appendReportRow(reportPath_, std::get<form::ReportRow>(line)))
        presentWarning_(widgetOf(window), *error);
}

void MainWindow::openReport()
{
    // The editor may fail after this returns; a closed window hears nothing.
    const auto sayLater = [window = QPointer<MainWindow>(this)](const QString& message) {
        if (window)
            window->showWarning(message);
    };
    showFailure(openReportInEditor(reportPath_, startProgram_, queryTextEditor_, sayLater));
}

void MainWindow::showFailure(const ReportError& error)
{
    if (error)
        showWarning(*error);
}

void MainWindow::showBookOfLastCheck()
{
    const std::optional<form::CheckedBeam>& checked = session_.lastCheck();
    if (!checked) {
        working_->showBook(std::nullopt);
        return;
    }
    const QString date = QDate::currentDate().toString(Qt::ISODate);
    book::BookContent content = book::bookOf(checked->edition, checked->kind, checked->inputs,
                                             false, std::string(kVersion), date.toStdString());
    content.heading = heading_;
    working_->showBook(content);
}

void MainWindow::showWorking()
{
    if (!working_) {
        working_ = std::make_unique<WorkingWindow>(
            nullptr,
            [this](QWidget* parent, const FileQuestion& q) { return chooseFile_(parent, q); },
            [this](QWidget* parent, QTextDocument& document) { printDocument_(parent, document); },
            [this](QWidget* over, const QString& text) { presentWarning_(over, text); });
        working_->setFont(font());
        working_->setHeading(heading_);
        // A list's book is the whole list, each beam as it stands now (the
        // one on screen with its edits), never one beam of it.
        working_->setListBookSource([this]() -> std::optional<book::ProjectBook> {
            if (!session_.listPosition())
                return std::nullopt;
            return book::projectBookOf(session_.beamsToSave(), heading_, false,
                                       std::string(kVersion),
                                       QDate::currentDate().toString(Qt::ISODate).toStdString());
        });
        connect(working_.get(), &WorkingWindow::headingEdited, this,
                [this](const book::BookHeading& heading) {
                    heading_ = heading;
                    showBookOfLastCheck();
                    emit bookHeadingEdited(heading);
                });
    }
    showBookOfLastCheck();
    showWhetherOutdated();
    working_->show();
    working_->raise();
    working_->activateWindow();
}

void MainWindow::showStirrupDesign()
{
    if (!design_) {
        design_ = std::make_unique<DesignWindow>(nullptr);
        design_->setFont(font());
        connect(design_.get(), &DesignWindow::arrangementChosen, this, &MainWindow::putArrangement);
    }
    design_->show();
    design_->raise();
    design_->activateWindow();
    showDesignOfCurrentInputs();
}

void MainWindow::showDesignOfCurrentInputs()
{
    session_.noteDesignShown();
    design_->showDesign(session_.kind(), designStirrups(session_.edition(), session_.kind(),
                                                        session_.inputsFor(session_.kind())));
    showWhetherOutdated();
}

// The side windows' inputs are the session's own: no control of this window
// holds them, so an edit there goes to the session alone.
void MainWindow::sideInputEdited(std::string_view field, const QString& text)
{
    if (session_.editInput(field, toUtf8(text)))
        paintResults();
    showSideWindowsOfCurrentInputs();
    showWhetherOutdated();
}

void MainWindow::showSideWindow(const form::SideWindowRow& row)
{
    std::unique_ptr<SideWindow>& side = sideWindows_[&row];
    if (!side)
        side = createSideWindow(row);
    side->show(); // its inputs and view follow, now that it is visible
    side->raise();
    side->activateWindow();
    showSideWindowsOfCurrentInputs();
    side->field(form::fieldsOf(row).front())->setFocus(); // typing starts at its first input
}

std::unique_ptr<SideWindow> MainWindow::createSideWindow(const form::SideWindowRow& row)
{
    auto side = std::make_unique<SideWindow>(row, nullptr);
    side->setFont(font());
    connect(
        side.get(), &SideWindow::inputEdited, this,
        [this](const std::string& field, const QString& text) { sideInputEdited(field, text); });
    // What a side window hands goes in as if typed here; the edit clears the results.
    connect(side.get(), &SideWindow::handed, this, [this](const char* into, const QString& text) {
        findChild<QLineEdit*>(QString::fromUtf8(into))->setText(text);
    });
    connect(side.get(), &SideWindow::workingRequested, this, &MainWindow::showWorking);
    if (const form::SessionWindow* checks = form::windowOfChecks(row)) {
        const form::WindowId window = checks->id;
        connect(side.get(), &SideWindow::checkRequested, this,
                [this, window](CheckKind kind) { runCheck(window, kind); });
        connect(side.get(), &SideWindow::saveRequested, this,
                [this, window] { saveCalculation(window); });
    }
    return side;
}

// The side windows follow the inputs on screen, which they repeat; a
// window of checks shows its results and whether its checks are offered.
void MainWindow::showSideWindowsOfCurrentInputs()
{
    const DesignInputs inputs = designInputs();
    for (const auto& [row, side] : sideWindows_) {
        if (!side->isVisible())
            continue;
        side->showInputs(inputs);
        side->showView(row->show(session_.edition(), session_.kind(), inputs));
        if (const form::SessionWindow* checks = form::windowOfChecks(*row)) {
            side->showResults(session_.results(checks->id));
            side->offerChecks(form::familyRefusal(session_.edition(), checks->family));
        }
    }
}

void MainWindow::putArrangement(int n, int d, int s)
{
    controls_.inputs.n->setEditText(QString::number(n));
    controls_.inputs.d->setEditText(QString::number(d));
    controls_.inputs.s->setEditText(QString::number(s));
    // The edits have cleared the results shown: they were for other stirrups.
}

void MainWindow::saveInputs()
{
    const QString path = chooseFile_(
        this, {QStringLiteral("保存输入"), kCsvFilter, true, QStringLiteral("梁输入.csv")});
    if (path.isEmpty())
        return;
    // A list opened from a file goes back whole, the beam on screen as edited,
    // in the file's encoding.
    const auto encoded = session_.inputsFileToSave();
    if (const auto* bad = std::get_if<UnrepresentableCharacter>(&encoded)) {
        showWarning(
            fromUtf8(form::unrepresentableInInputsFile(path.toStdString(), bad->codePoint)));
        return;
    }
    const std::string& text = std::get<std::string>(encoded);
    if (const std::optional<QString> refused = refusalToWrite(path)) {
        showWarning(
            fromUtf8(warning::inputsFileUnwritable(path.toStdString(), refused->toStdString())));
        return;
    }
    // Written whole or not at all: a failure leaves an earlier file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()) ||
        !file.commit()) {
        file.cancelWriting();
        showWarning(fromUtf8(
            warning::inputsFileUnwritable(path.toStdString(), file.errorString().toStdString())));
    }
}

void MainWindow::openInputs()
{
    const QString path = chooseFile_(this, {QStringLiteral("打开输入"), kCsvFilter, false, {}});
    if (path.isEmpty())
        return;
    // A device or a pipe has no size to judge and may never end, or never
    // begin: only a regular file is opened, and no more than the limit read.
    if (QFileInfo::exists(path) && !QFileInfo(path).isFile()) {
        showWarning(fromUtf8(
            warning::inputsFileProblem(path.toStdString(), 1, "不是普通文件，不是输入文件")));
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        showWarning(fromUtf8(
            warning::inputsFileUnreadable(path.toStdString(), file.errorString().toStdString())));
        return;
    }
    const QByteArray bytes = file.read(static_cast<qint64>(kLargestInputsFile) + 1);
    if (static_cast<std::size_t>(bytes.size()) > kLargestInputsFile) {
        showWarning(fromUtf8(warning::inputsFileTooLarge(path.toStdString())));
        return;
    }
    const auto read = readInputsFile(std::string_view(bytes.constData(), bytes.size()));
    if (const auto* problem = std::get_if<InputsFileProblem>(&read)) {
        showWarning(
            fromUtf8(warning::inputsFileProblem(path.toStdString(), problem->line, problem->what)));
        return;
    }
    // The file's beams under their editions (none written: the default), as
    // tovrane-check --csv reads them; the results shown were for another beam.
    session_.openBeams(std::get<InputsFile>(read));
    showBeamOnScreen();
}

void MainWindow::stepBeams(int by)
{
    if (session_.stepBeams(by))
        showBeamOnScreen();
}

void MainWindow::showBeamOnScreen()
{
    // The book's heading names the file's member of the beam on screen.
    if (const std::optional<std::string_view> member = session_.fileMember()) {
        heading_.member = std::string(*member);
        if (working_)
            working_->setHeading(heading_);
    }
    paintInputs();
    for (const auto& [row, side] : sideWindows_)
        side->showInputs(session_.inputs());
    setEdition(session_.edition());
    paintSeismicMenu();
    paintResults();
    showSideWindowsOfCurrentInputs(); // F5's T is the beam's own
    if (working_)
        showBookOfLastCheck();
    showWhetherOutdated();
}

void MainWindow::showHelp()
{
    presentHelp_(this);
}

} // namespace tovrane::ui
