#pragma once
// The document of a timetable window. It carries no data: the window's grid and the
// database hold everything; it only gives the window its title.
#include <QObject>
#include <QString>

class CSkedraDoc : public QObject {
    Q_OBJECT
public:
    explicit CSkedraDoc(QObject* parent = nullptr) : QObject(parent) {}
    const QString& GetTitle() const { return m_strTitle; }
    void SetTitle(const QString& title) { m_strTitle = title; }

private:
    QString m_strTitle;
};
