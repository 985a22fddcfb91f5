/*
 * Opens the database first if it is closed, compacts it over the application's own connection, and
 * turns an exception from either step into a message box and a false result, so the caller has
 * only the result to test.
 */
#include "app/DatabaseFileCompactor.h"

#include "app/SkedraApp.h"
#include "data/AdoConnection.h"
#include "data/DbError.h"
#include "platform/PlatformServices.h"

void CDatabaseFileCompactor::Show(const QString& text) const
{
    Platform::Message(text, Platform::Icon::None, Platform::Buttons::Ok, m_app.MessageOwner());
}

bool CDatabaseFileCompactor::CompactDatabase()
{
    try {
        if (!m_app.m_Connection.IsOpen() && !m_app.OpenDatabase())
            return false;
        m_app.m_Connection.Compact();
        return true;
    } catch (const CDbError& error) {
        m_app.ShowDbDescription(error);
    } catch (const std::exception& error) {
        Show(QString::fromUtf8(error.what()).left(255));
    } catch (...) {
        Show(QStringLiteral("Unknown Error"));
    }
    return false;
}
