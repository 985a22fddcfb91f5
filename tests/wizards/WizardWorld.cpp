/*
 * Gives the wizard tests their data and plays the user's part. Groups and owners are written
 * straight to the database and their new IDs returned, while Column reads back what a creation
 * stored. The remaining helpers send key presses, focus changes and actions on modal dialogs to
 * the widgets. SetUp must run first, and ShowClientArea is called only by tests that open
 * timetable windows.
 */
#include "wizards/WizardWorld.h"

#include "data/AdoRecordset.h"
#include "data/SqlText.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QDialog>
#include <QMdiArea>
#include <QPointer>
#include <QTimer>

void WizardWorld::SetUp()
{
    AppFixture::SetUp();
    // As the program's start sets it.
    app->m_NewTimetable.m_nShowNewWizardStart = 1;
}

void WizardWorld::ShowClientArea()
{
    area = std::make_unique<QMdiArea>();
    area->resize(800, 600);
    area->show();
    // The application gets a plain pointer; the fixture keeps ownership and destroys the area in
    // TearDown.
    app->m_pMdiArea = area.get();
}

void WizardWorld::TearDown()
{
    // The area takes its child windows with it, so it goes before the base fixture is torn down.
    area.reset();
    AppFixture::TearDown();
}

namespace {

// itemInsert must take the group ID, the item text and the position, in that order. An empty list
// gives a group without items, and its ID is still returned.
int AddGroup(const char* groupTable, const char* itemInsert, const QString& name, const QStringList& items)
{
    CAdoRecordset insert;
    insert.Open("Insert into %s (Name) values ('%s')", groupTable, QuoteSqlString(name));
    CAdoRecordset rs;
    // The highest ID is that of the row just inserted, provided IDs grow and nothing else writes
    // to the table in between.
    rs.Open("Select Max(ID) as iMaxID from %s", groupTable);
    const int id = rs.GetInt(QStringLiteral("iMaxID"));
    for (int i = 0; i < items.size(); ++i) {
        CAdoRecordset item;
        item.Open(itemInsert, id, QuoteSqlString(items.at(i)), i + 1);
    }
    return id;
}

}  // namespace

int WizardWorld::AddDayGroup(const QString& name, const QStringList& days)
{
    return AddGroup("QX_TT_DOW_TEMPLATE_TB",
                    "Insert into QX_TT_DOW_TEMPLATE_ITEM_TB (DOWTemplateID, Name, Pos) values (%d, '%s', %d)", name,
                    days);
}

int WizardWorld::AddHourGroup(const QString& name, const QStringList& hours)
{
    return AddGroup("QX_TT_HOUR_TEMPLATE_TB",
                    "Insert into QX_TT_HOUR_TEMPLATE_ITEM_TB (HourTemplateID, HourName, Pos) values (%d, '%s', %d)",
                    name, hours);
}

int WizardWorld::AddOwner(const char* table, const QString& name)
{
    CAdoRecordset insert;
    insert.Open("Insert into %s (Name) values ('%s')", table, QuoteSqlString(name));
    CAdoRecordset rs;
    rs.Open("Select Max(ID) as iMaxID from %s", table);
    return rs.GetInt(QStringLiteral("iMaxID"));
}

QStringList WizardWorld::Column(const QString& sql, const char* column) const
{
    QStringList values;
    CAdoRecordset rs;
    rs.OpenStatement(sql);
    for (; !rs.IsEOF(); rs.MoveNext())
        values << rs.GetString(QLatin1String(column));
    return values;
}

void WizardWorld::UserPicks(QComboBox* combo, const QString& text)
{
    const auto press = [combo](Qt::Key key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(combo, &event);
    };
    const int target = combo->findText(text);
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_GE(target, 0) << text.toStdString();
    // Keyboard moves that change the entry are what the list reports as the user's choice.
    if (combo->currentIndex() == target)
        press(target + 1 < combo->count() ? Qt::Key_Down : Qt::Key_Up);
    while (combo->currentIndex() < target)
        press(Qt::Key_Down);
    while (combo->currentIndex() > target)
        press(Qt::Key_Up);
}

void WizardWorld::FocusLeaves(QWidget* widget)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(widget, &out);
}

void WizardWorld::WhenModal(std::function<void(QWidget*)> action)
{
    // The timer only queues the action, so call this before the command that opens the dialog. It
    // then fires inside the dialog's own event loop, while the command is still waiting.
    QTimer::singleShot(0, [action] {
        // The action may close and delete the dialog; the pointer is then null and the check below
        // skips it.
        QPointer<QWidget> dialog = QApplication::activeModalWidget();
        ASSERT_TRUE(dialog) << "no modal dialog came up";
        action(dialog);
        // A script that stopped half-way must not leave the test waiting on the dialog.
        if (auto* open = qobject_cast<QDialog*>(dialog.data()); open && open->isVisible())
            open->reject();
    });
}
