#include "ui/start_up.h"

#include "ui/main_window.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

namespace tovrane::ui {
namespace {

const QString kEditionKey = QStringLiteral("code");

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

StartOptions readStartOptions(const QStringList& arguments)
{
    StartOptions options;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        QString name;
        if (argument == QStringLiteral("--code") && i + 1 < arguments.size())
            name = arguments[++i];
        else if (argument.startsWith(QStringLiteral("--code=")))
            name = argument.mid(7);
        else
            return {std::nullopt, QStringLiteral("unknown argument \"%1\"; tovrane takes "
                                                 "--code gbj10-89|gb50010-2002|gb50010-2010")
                                      .arg(argument)};
        options.edition = parseEdition(name.toStdString());
        if (!options.edition)
            return {std::nullopt, QStringLiteral("unknown code \"%1\" (expected %2)")
                                      .arg(name, QString::fromStdString(editionChoices()))};
    }
    return options;
}

std::unique_ptr<MainWindow> openProgramWindow(QApplication& app, const StartOptions& options,
                                              QSettings& settings)
{
    installChineseTranslations(app);
    auto form1 = std::make_unique<MainWindow>();
    const Edition edition =
        options.edition.value_or(storedEdition(settings).value_or(kDefaultEdition));
    if (edition != kDefaultEdition)
        form1->setEdition(edition);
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
