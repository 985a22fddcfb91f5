/*
 * Reads and writes the per-user INI file through short-lived QSettings objects, or through one
 * shared object while a batch is open. Writes and reads both look at m_batch first, so a batch
 * sees its own unsaved values. Sync is the one place where a write reaches the file and a failure
 * is reported to the handler.
 */
#include "data/ProfileStore.h"

#include "data/SettingsLocations.h"

#include <QSettings>

namespace {

QString Key(const QString& section, const QString& entry) { return section + QLatin1Char('/') + entry; }

CProfileStore::FailureHandler& Handler()
{
    // A function-local static is built on first use, so a handler can be set even while other
    // globals are still being constructed.
    static CProfileStore::FailureHandler handler;
    return handler;
}

CProfileStoreHolder g_holder;

}  // namespace

CProfileStore::CProfileStore() = default;
CProfileStore::~CProfileStore() = default;

void CProfileStore::SetFailureHandler(FailureHandler handler) { Handler() = std::move(handler); }

// Only a file that could not be written is a failure: a file that held junk reports a format
// error on reading, yet every value has been written.
bool CProfileStore::Sync(QSettings& settings)
{
    settings.sync();
    if (settings.status() != QSettings::AccessError)
        return true;
    if (Handler())
        Handler()(settings.fileName());
    return false;
}

bool CProfileStore::Write(const QString& section, const QString& entry, const QVariant& value)
{
    // True here means only that the batch took the value; whether it reached the file is known
    // from the outermost EndBatch.
    if (m_batch) {
        m_batch->setValue(Key(section, entry), value);
        return true;
    }
    QSettings settings(SettingsLocations::UserFile(), QSettings::IniFormat);
    settings.setValue(Key(section, entry), value);
    return Sync(settings);
}

void CProfileStore::BeginBatch()
{
    if (m_nBatchDepth++ == 0)
        m_batch = std::make_unique<QSettings>(SettingsLocations::UserFile(), QSettings::IniFormat);
}

bool CProfileStore::EndBatch()
{
    // An inner end only lowers the depth: with two batches open, the first EndBatch goes from 2 to
    // 1 and writes nothing. An end without a begin is ignored.
    if (m_nBatchDepth == 0 || --m_nBatchDepth > 0)
        return true;
    // Moved out before the sync, so m_batch is already null when the failure handler runs and a
    // write made there opens the file itself.
    const std::unique_ptr<QSettings> batch = std::move(m_batch);
    return Sync(*batch);
}

bool CProfileStore::WriteString(const QString& section, const QString& entry, const QString& value)
{
    return Write(section, entry, value);
}

bool CProfileStore::WriteInt(const QString& section, const QString& entry, int value)
{
    return Write(section, entry, value);
}

bool CProfileStore::GetInt(const QString& section, const QString& entry, int& value)
{
    value = ReadInt(section, entry, 0);
    return true;
}

int CProfileStore::ReadInt(const QString& section, const QString& entry, int defaultValue) const
{
    bool ok = false;
    // Stored values are signed 32-bit (colours too); junk reads as the default.
    const qlonglong v = Value(section, entry).toLongLong(&ok);
    // The upper limit is the unsigned one, so a colour stored as 4294967295 is accepted and
    // returns as -1 with the same 32 bits. 4294967296 does not fit and gives the default.
    if (!ok || v < INT32_MIN || v > UINT32_MAX)
        return defaultValue;
    return static_cast<int>(static_cast<quint32>(v));
}

QString CProfileStore::GetString(const QString& section, const QString& entry, const QString& defaultValue) const
{
    const QVariant v = Value(section, entry);
    // An entry stored as an empty string is valid and is returned as empty; the default is only
    // for a missing entry.
    return v.isValid() ? v.toString() : defaultValue;
}

bool CProfileStore::Contains(const QString& section, const QString& entry) const
{
    return Value(section, entry).isValid();
}

// Inside a batch the values read are those the batch holds, written or not.
QVariant CProfileStore::Value(const QString& section, const QString& entry) const
{
    if (m_batch)
        return m_batch->value(Key(section, entry));
    const QSettings settings(SettingsLocations::UserFile(), QSettings::IniFormat);
    return settings.value(Key(section, entry));
}

CProfileStore& GetProfileStore() { return g_holder.Store(); }
