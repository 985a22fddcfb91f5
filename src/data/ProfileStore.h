#pragma once
// The per-user profile: sections and entries of the application's settings file.
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class QSettings;

class CProfileStore {
public:
    CProfileStore();
    virtual ~CProfileStore();
    bool WriteString(const QString& section, const QString& entry, const QString& value);
    bool WriteInt(const QString& section, const QString& entry, int value);
    // Stores the profile integer (default 0) and returns TRUE.
    bool GetInt(const QString& section, const QString& entry, int& value);
    // The stored integer, or the default when there is none or it is not a number.
    int ReadInt(const QString& section, const QString& entry, int defaultValue) const;
    QString GetString(const QString& section, const QString& entry, const QString& defaultValue = {}) const;
    bool Contains(const QString& section, const QString& entry) const;

    // Writes between BeginBatch and EndBatch go through one settings object and reach the file
    // in one write, at the end; EndBatch returns whether that write succeeded. Batches nest.
    void BeginBatch();
    bool EndBatch();

    // Told, with the file's path, of every write of the file that failed (the file or its
    // folder not writable): a write never fails without a word. Empty: nobody is told.
    using FailureHandler = std::function<void(const QString& file)>;
    static void SetFailureHandler(FailureHandler handler);

private:
    bool Write(const QString& section, const QString& entry, const QVariant& value);
    static bool Sync(QSettings& settings);
    QVariant Value(const QString& section, const QString& entry) const;

    std::unique_ptr<QSettings> m_batch;
    int m_nBatchDepth = 0;
};

// A batch for a scope: the writes of one save, written once.
class CProfileBatch {
public:
    explicit CProfileBatch(CProfileStore& store) : m_store(store) { m_store.BeginBatch(); }
    ~CProfileBatch()
    {
        if (!m_bEnded)
            m_store.EndBatch();
    }
    CProfileBatch(const CProfileBatch&) = delete;
    CProfileBatch& operator=(const CProfileBatch&) = delete;
    bool End()
    {
        m_bEnded = true;
        return m_store.EndBatch();
    }

private:
    CProfileStore& m_store;
    bool m_bEnded = false;
};

class CProfileStoreHolder {
public:
    virtual ~CProfileStoreHolder() = default;
    CProfileStore& Store() { return m_store; }

private:
    CProfileStore m_store;
};

CProfileStore& GetProfileStore();
