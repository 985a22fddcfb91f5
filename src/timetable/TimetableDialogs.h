#pragma once
// Small pieces the timetable dialogs build their controls from.
#include <QLabel>
#include <QString>

namespace TimetableDialogs {

// A label that shows its text as it is, never as markup.
inline QLabel* PlainLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace TimetableDialogs
