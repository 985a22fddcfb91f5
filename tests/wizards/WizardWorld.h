#pragma once
// A test world for the creation wizard: the application fixture plus groups, owners and
// a look at the rows that were written.
#include "support/AppFixture.h"

#include <QStringList>
#include <functional>
#include <memory>

class QComboBox;
class QMdiArea;
class QWidget;

class WizardWorld : public AppFixture {
protected:
    void SetUp() override;

    // A client area for timetable windows, as the main window gives one.
    void ShowClientArea();
    void TearDown() override;

    // A group and its items, in Pos order; returns the group's ID.
    int AddDayGroup(const QString& name, const QStringList& days);
    int AddHourGroup(const QString& name, const QStringList& hours);
    int AddOwner(const char* table, const QString& name);
    // One column of every row the query returns, in the database's order.
    QStringList Column(const QString& sql, const char* column) const;

    // The user picks an entry of a drop-down list with the keyboard.
    static void UserPicks(QComboBox* combo, const QString& text);
    // The widget loses the keyboard focus, as when the user clicks elsewhere.
    static void FocusLeaves(QWidget* widget);
    // Runs action once the next modal dialog is up (for dialogs a command runs itself).
    static void WhenModal(std::function<void(QWidget*)> action);

    std::unique_ptr<QMdiArea> area;
};
