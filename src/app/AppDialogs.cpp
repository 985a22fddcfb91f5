/*
 * Runs the About and tip dialogs modally, each on the caller's window or, failing that, the
 * application's main window. Both About commands meet in one helper that differs only by mode, and
 * the start-up tip first passes a check of the command line.
 */
#include "app/AppDialogs.h"

#include "app/AboutDlg.h"
#include "app/SkedraApp.h"
#include "app/TipOfTheDayDlg.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

QWidget* OwnerOr(QWidget* parent)
{
    if (parent)
        return parent;
    const CSkedraApp* app = CSkedraApp::Instance();
    return app ? app->m_pMainWnd.data() : nullptr;
}

bool IsFlag(const QString& argument, const QString& name)
{
    if (argument.size() < 2 || (argument.at(0) != QLatin1Char('/') && argument.at(0) != QLatin1Char('-')))
        return false;
    return argument.mid(1).compare(name, Qt::CaseInsensitive) == 0;
}

}  // namespace

void CAppDialogs::ShowAbout(int mode, QWidget* parent)
{
    // The mode must be stored before the dialog is built, because its constructor reads it from
    // the application.
    CSkedraApp::Get().m_nAboutMode = mode;
    CAboutDlg dialog(OwnerOr(parent));
    dialog.exec();
}

void CAppDialogs::OnAppAbout(QWidget* parent) { ShowAbout(CAboutDlg::VersionMode, parent); }

void CAppDialogs::OnShowCreators(QWidget* parent) { ShowAbout(CAboutDlg::CreditsMode, parent); }

void CAppDialogs::ShowTipOfTheDay(QWidget* parent)
{
    CTipOfTheDayDlg dialog(OwnerOr(parent));
    dialog.exec();
}

void CAppDialogs::ShowTipAtStartup(QWidget* parent)
{
    // A start with "-embedding" or "/Automation" ends here, since case is ignored; "--Embedding"
    // does not count, as only one leading character is cut off.
    if (!IsPlainStart(QCoreApplication::arguments()))
        return;
    CTipOfTheDayDlg dialog(OwnerOr(parent));
    if (dialog.m_bStartup)
        dialog.exec();
}

bool CAppDialogs::IsPlainStart(const QStringList& arguments)
{
    // The first argument is the program itself.
    for (qsizetype i = 1; i < arguments.size(); ++i)
        if (IsFlag(arguments.at(i), QStringLiteral("Embedding")) || IsFlag(arguments.at(i), QStringLiteral("Automation")))
            return false;
    return true;
}
