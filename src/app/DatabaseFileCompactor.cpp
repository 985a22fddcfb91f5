/*
 * Runs the engine's VACUUM on the application's own connection and turns each failure into a
 * message and a false result. No exception from the compaction itself leaves the public method, so
 * callers need only test what it returns.
 */
#include "app/DatabaseFileCompactor.h"

#include "app/SkedraApp.h"
#include "data/AdoConnection.h"
#include "data/DbError.h"
#include "platform/PlatformServices.h"

#include <sqlite3.h>

namespace {

void Vacuum(CAdoConnection& connection)
{
    sqlite3* db = connection.Handle();
    // The message is fetched from the same handle right after the call, since a later call on it
    // would replace the text.
    const int rc = sqlite3_exec(db, "VACUUM", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        throw CDbError(rc, QString::fromUtf8(sqlite3_errmsg(db)));
}

}  // namespace

void CDatabaseFileCompactor::Show(const QString& text) const
{
    Platform::Message(text, Platform::Icon::None, Platform::Buttons::Ok, m_app.MessageOwner());
}

bool CDatabaseFileCompactor::CompactDatabase()
{
    try {
        // A closed connection is opened first, and compaction goes ahead only if that succeeds.
        if (!m_app.m_Connection.IsOpen() && !m_app.OpenDatabase())
            return false;
        Vacuum(m_app.m_Connection);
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
