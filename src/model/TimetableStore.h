#pragma once
// The timetable rows of QX_TT_TIMETABLEVIEW_TB. A kind is the stored ViewBy text ("Class",
// "Tutor" or "Room"). Every failure raises CDbError.
#include <QString>
#include <optional>

class CAdoConnection;

class TimetableStore {
public:
    explicit TimetableStore(CAdoConnection& connection) : m_connection(connection) {}

    // The ID of the first timetable of the kind whose owner this is; none when the owner
    // has none, or for an unknown kind.
    std::optional<int> TimetableOfOwner(const QString& kind, int ownerId) const;

private:
    CAdoConnection& m_connection;
};
