#include "ui/help_window.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace tovrane::ui {

void showHelp(QWidget* parent)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("helpWindow"));
    dialog.setWindowTitle(QStringLiteral("Tovrane 帮助"));
    dialog.resize(640, 560);

    auto* browser = new QTextBrowser(&dialog);
    browser->setOpenLinks(false);
    browser->setHtml(helpPageHtml());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(browser);
    layout->addWidget(buttons);
    dialog.exec();
}

QString helpPageHtml()
{
    QFile page(QStringLiteral(":/help/help.html"));
    return page.open(QIODevice::ReadOnly) ? QString::fromUtf8(page.readAll()) : QString();
}

} // namespace tovrane::ui
