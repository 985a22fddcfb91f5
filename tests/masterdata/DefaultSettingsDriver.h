#pragma once
// Drives the settings pages as the user would: keyboard moves in drop-down lists and
// clicks on list rows.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <ostream>
#include <gtest/gtest.h>

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace DefaultSettingsDriver {

// The user picks an entry of a drop-down list with the arrow keys.
inline void UserPicks(QComboBox* combo, const QString& text)
{
    const auto press = [combo](Qt::Key key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(combo, &event);
    };
    const int target = combo->findText(text, Qt::MatchExactly);
    ASSERT_GE(target, 0) << text.toStdString();
    if (combo->currentIndex() == target)
        press(target + 1 < combo->count() ? Qt::Key_Down : Qt::Key_Up);
    while (combo->currentIndex() < target)
        press(Qt::Key_Down);
    while (combo->currentIndex() > target)
        press(Qt::Key_Up);
}

// The user clicks a row of a list.
inline void ClickRow(QListWidget* list, int row)
{
    QListWidgetItem* item = list->item(row);
    ASSERT_TRUE(item);
    const QPoint at = list->visualItemRect(item).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &release);
}

// The user types the text into a box, key by key.
inline void TypeInto(QWidget* box, const QString& text)
{
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(box, &press);
    }
}

}  // namespace DefaultSettingsDriver
