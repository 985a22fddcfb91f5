/*
 * Turns master row IDs into names, in bulk or singly. NamesOf joins one SELECT per table into a
 * single statement and tags each row with its NameTable number, so that equal IDs from different
 * tables stay apart in the result. Both methods refuse the placeholder: NamesOf gives it no entry,
 * and NameOf raises.
 */
#include "model/NameStore.h"

#include "data/AdoRecordset.h"

#include <QList>
#include <QStringList>

#include <algorithm>

namespace {

constexpr int kPlaceholderId = 1;

const char* TableName(NameTable table)
{
    switch (table) {
    case NameTable::Room: return "QX_TT_ROOM_TB";
    case NameTable::Class: return "QX_TT_CLASS_TB";
    case NameTable::Subject: return "QX_TT_SUBJECT_TB";
    case NameTable::Tutor: return "QX_TT_TUTOR_TB";
    case NameTable::Special: break;
    }
    return "QX_TT_SPECIAL_TB";
}

// Sorting makes the text independent of the set's order: 9 and 3 always give "3,9".
QString IdList(const QSet<int>& ids)
{
    QList<int> sorted(ids.begin(), ids.end());
    std::sort(sorted.begin(), sorted.end());
    QStringList texts;
    for (int id : sorted)
        texts << QString::number(id);
    return texts.join(QLatin1Char(','));
}

}  // namespace

QHash<CNameStore::Key, QString> CNameStore::NamesOf(const QHash<NameTable, QSet<int>>& ids) const
{
    QStringList parts;
    for (auto it = ids.constBegin(); it != ids.constEnd(); ++it) {
        QSet<int> wanted = it.value();
        // Works on a copy, so the caller's set stays whole. IDs 1 and 4 leave "ID IN (4)"; 1 alone
        // adds no SELECT for that table.
        wanted.remove(kPlaceholderId);
        if (!wanted.isEmpty())
            parts << QStringLiteral("SELECT %1 AS Master, ID, Name FROM %2 WHERE ID IN (%3)")
                         .arg(static_cast<int>(it.key()))
                         .arg(QLatin1String(TableName(it.key())), IdList(wanted));
    }
    QHash<Key, QString> names;
    if (parts.isEmpty())
        return names;
    parts.sort();   // one text for the same request, whatever the hash's order
    CAdoRecordset rs(m_db);
    rs.OpenStatement(parts.join(QStringLiteral(" UNION ALL ")));
    for (; !rs.IsEOF(); rs.MoveNext()) {
        // An ID without a row or with an empty name gets no entry, so callers must expect missing
        // keys.
        const QString name = rs.GetString(QStringLiteral("Name"));
        if (!name.isEmpty())
            names.insert({rs.GetInt(QStringLiteral("Master")), rs.GetInt(QStringLiteral("ID"))}, name);
    }
    return names;
}

QString CNameStore::NameOf(NameTable table, int id) const
{
    CAdoRecordset rs(m_db);
    rs.Open("SELECT * FROM %s WHERE ID = %d AND ID <> 1", TableName(table), id);
    return rs.GetString(QStringLiteral("Name"));   // raises when there is no row
}
