#pragma once
// The per-user profile: sections and entries of the application's settings file.
#include <QString>

class CProfileStore {
public:
    virtual ~CProfileStore() = default;
    bool WriteString(const QString& section, const QString& entry, const QString& value);
    bool WriteInt(const QString& section, const QString& entry, int value);
    // Stores the profile integer (default 0) and returns TRUE.
    bool GetInt(const QString& section, const QString& entry, int& value);
    // The stored integer, or the default when there is none or it is not a number.
    int ReadInt(const QString& section, const QString& entry, int defaultValue) const;
    QString GetString(const QString& section, const QString& entry, const QString& defaultValue = {}) const;
    bool Contains(const QString& section, const QString& entry) const;
};

class CProfileStoreHolder {
public:
    virtual ~CProfileStoreHolder() = default;
    CProfileStore& Store() { return m_store; }

private:
    CProfileStore m_store;
};

CProfileStore& GetProfileStore();
