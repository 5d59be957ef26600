#include "ui/start_up.h"
#include "engine/check_family.h"

#include "ui/main_window.h"

#include "engine/seismic_check.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

namespace tovrane::ui {
namespace {

const QString kEditionKey = QStringLiteral("code");
const QString kSeismicKey = QStringLiteral("seismic");

} // namespace

bool installChineseTranslations(QApplication& app)
{
    auto* translator = new QTranslator(&app);
    if (!translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QApplication::installTranslator(translator);
}

std::optional<Edition> storedEdition(const QSettings& settings)
{
    return parseEdition(settings.value(kEditionKey).toString().toStdString());
}

void storeEdition(QSettings& settings, Edition edition)
{
    settings.setValue(kEditionKey, QString::fromUtf8(editionName(edition)));
}

int storedSeismicGrade(const QSettings& settings)
{
    return parseSeismicGrade(settings.value(kSeismicKey).toString().toStdString()).value_or(0);
}

void storeSeismicGrade(QSettings& settings, int grade)
{
    settings.setValue(kSeismicKey, QString::number(grade));
}

book::BookHeading storedBookHeading(const QSettings& settings)
{
    const auto text = [&](const char* key) {
        return settings.value(QString::fromLatin1(key)).toString().toStdString();
    };
    return {text("book/project"), text("book/member"), text("book/engineer")};
}

void storeBookHeading(QSettings& settings, const book::BookHeading& heading)
{
    settings.setValue(QStringLiteral("book/project"), QString::fromStdString(heading.project));
    settings.setValue(QStringLiteral("book/member"), QString::fromStdString(heading.member));
    settings.setValue(QStringLiteral("book/engineer"), QString::fromStdString(heading.engineer));
}

namespace {

// Qt's own options, which QApplication takes out of the arguments once it is
// made (QGuiApplication, QApplication and the X11 platform's, "-name" or
// "--name"): they are passed over here with their values, since the
// arguments are read before QApplication exists.
struct QtOption {
    const char* name;
    bool takesValue;
};
// clang-format off
constexpr QtOption kQtOptions[] = {
    {"platform", true},  {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowtitle", true}, {"qwindowicon", true},
    {"geometry", true},  {"title", true},   {"icon", true},     {"session", true},
    {"style", true},     {"stylesheet", true}, {"display", true}, {"name", true}, {"visual", true},
    {"reverse", false},  {"testability", false}, {"widgetcount", false},
    {"nograb", false},   {"dograb", false}, {"qdevel", false},  {"qdebug", false},
};
// clang-format on
constexpr const char* kQtOptionsWithEquals[] = {"style=", "stylesheet=", "qmljsdebugger="};

// How many arguments a Qt option at i takes with it (itself included), or 0
// when the argument is not one of Qt's.
qsizetype qtOptionLength(const QStringList& arguments, qsizetype i)
{
    QStringView argument = arguments[i];
    if (!argument.startsWith(u'-'))
        return 0;
    argument = argument.sliced(argument.startsWith(u"--") ? 2 : 1);
    for (const QtOption& option : kQtOptions) {
        if (argument == QLatin1StringView(option.name))
            return option.takesValue && i + 1 < arguments.size() ? 2 : 1;
    }
    for (const char* prefix : kQtOptionsWithEquals) {
        if (argument.startsWith(QLatin1StringView(prefix)))
            return 1;
    }
    return 0;
}

// The arguments refused, and why.
StartOptions refused(const QString& problem)
{
    StartOptions options;
    options.problem = problem;
    return options;
}

} // namespace

QString seismicGradeProblem(Edition edition, int grade)
{
    if (grade == 0 || !offer(edition, Family::SeismicEnd, grade))
        return {};
    return QStringLiteral("%1 has no seismic clauses; open a seismic grade with --code %2, or "
                          "give --seismic 0")
        .arg(QString::fromUtf8(editionName(edition)),
             QString::fromStdString(offeringNames(Family::SeismicEnd)));
}

StartOptions readStartOptions(const QStringList& arguments)
{
    StartOptions options;
    bool codeGiven = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        QString name;
        const bool seismicEquals = argument.startsWith(QStringLiteral("--seismic="));
        if ((argument == QStringLiteral("--seismic") && i + 1 < arguments.size()) ||
            seismicEquals) {
            // A second --seismic would silently take the place of the first.
            if (options.seismicGrade)
                return refused(QStringLiteral("--seismic is given more than once; name one grade"));
            const QString grade = seismicEquals ? argument.mid(10) : arguments[++i];
            options.seismicGrade = parseSeismicGrade(grade.toStdString());
            if (!options.seismicGrade)
                return refused(
                    QStringLiteral("unknown seismic grade \"%1\" (expected 0, 1, 2, 3 or 4)")
                        .arg(grade));
            continue;
        }
        if (argument == QStringLiteral("--code") && i + 1 < arguments.size()) {
            name = arguments[++i];
        } else if (argument.startsWith(QStringLiteral("--code="))) {
            name = argument.mid(7);
        } else if (const qsizetype length = qtOptionLength(arguments, i)) {
            i += length - 1;
            continue;
        } else {
            return refused(
                QStringLiteral("unknown argument \"%1\"; tovrane takes --code %2 and --seismic 0-4")
                    .arg(argument, QString::fromStdString(editionChoices("|", "|"))));
        }
        // A second --code would silently take the place of the first.
        if (codeGiven)
            return refused(QStringLiteral("--code is given more than once; name one edition"));
        codeGiven = true;
        options.edition = parseEdition(name.toStdString());
        if (!options.edition)
            return refused(QStringLiteral("unknown code \"%1\" (expected %2)")
                               .arg(name, QString::fromStdString(editionChoices())));
    }
    if (options.edition && options.seismicGrade) {
        if (const QString problem = seismicGradeProblem(*options.edition, *options.seismicGrade);
            !problem.isEmpty())
            return refused(problem);
    }
    return options;
}

Edition startEdition(const StartOptions& options, const QSettings& settings)
{
    return options.edition.value_or(storedEdition(settings).value_or(kDefaultEdition));
}

std::unique_ptr<MainWindow> openProgramWindow(QApplication& app, const StartOptions& options,
                                              QSettings& settings)
{
    installChineseTranslations(app);
    auto form1 = std::make_unique<MainWindow>();
    const Edition edition = startEdition(options, settings);
    if (edition != kDefaultEdition)
        form1->setEdition(edition);
    // A grade kept for an edition since changed is not taken (one given
    // with --seismic was refused before).
    form1->setSeismicGrade(options.seismicGrade.value_or(storedSeismicGrade(settings)));
    QObject::connect(form1.get(), &MainWindow::seismicGradeChosen, form1.get(),
                     [&settings](int chosen) {
                         storeSeismicGrade(settings, chosen);
                         settings.sync();
                     });
    QObject::connect(form1.get(), &MainWindow::editionChosen, form1.get(),
                     [&settings](Edition chosen) {
                         storeEdition(settings, chosen);
                         settings.sync();
                     });
    form1->setBookHeading(storedBookHeading(settings));
    QObject::connect(
        form1.get(), &MainWindow::bookHeadingEdited, form1.get(),
        [&settings](const book::BookHeading& heading) { storeBookHeading(settings, heading); });
    return form1;
}

} // namespace tovrane::ui
