// Every text box whose text reaches the database, given texts that break careless code:
// each text is stored and shown exactly as entered (or in the written form the box
// promises), or refused with the box's own message; no other row of the database changes.
// A name never holds a control character: the boxes that store names refuse one.
#include "app/NameCheck.h"
#include "masterdata/AddEditDlg.h"
#include "app/FolderBrowser.h"
#include "masterdata/AddEditTutorDlg.h"
#include "masterdata/GeneralSettingsPage.h"
#include "masterdata/MasterNames.h"
#include "reliability/DatabaseSnapshot.h"
#include "support/AppFixture.h"
#include "timetable/ItemBar.h"
#include "wizards/CustomDaysDlg.h"
#include "wizards/NewChooseDaysPage.h"
#include "wizards/NewChooseClassPage.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <functional>
#include <ostream>

using namespace reliability_test;

// Failures show the texts, not their code units.
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.left(200).toStdString() << '"'; }

namespace {

struct Hostile {
    const char* name;
    QString text;
};

QString LongText()
{
    QString text;
    while (text.size() < 10000)
        text += QStringLiteral("Long name ");
    return text.left(10000);
}

const QList<Hostile>& HostileTexts()
{
    static const QList<Hostile> texts{
        {"apostrophes", QStringLiteral("O'Brien's ''class''")},
        {"format directives", QStringLiteral("%s %n %% %d %1")},
        {"statement break", QStringLiteral("x'); DELETE FROM QX_TT_SUBJECT_TB;--")},
        {"comment opener", QStringLiteral("a ;-- b /* c")},
        {"tab and newline", QStringLiteral("one\ttwo\nthree")},
        {"10,000 characters", LongText()},
        {"right-to-left and combining marks", QString::fromUtf16(u"\u05E9\u05DC\u05D5\u05DD Cafe\u0301 \u202Eevil")},
        {"markup", QStringLiteral("<b>&amp;</b>")},
    };
    return texts;
}

// What a name may never hold, besides: the controls beyond ASCII's and half a surrogate pair
// (a folder's path, decoded from bytes, cannot hold the last).
const QList<Hostile>& NameTexts()
{
    static const QList<Hostile> texts = HostileTexts() + QList<Hostile>{
        {"DEL", QStringLiteral("Room") + QChar(0x7F) + "A"},
        {"C1 next line", QStringLiteral("Room") + QChar(0x85) + "A"},
        {"line separator", QStringLiteral("Room") + QChar(0x2028) + "A"},
        {"paragraph separator", QStringLiteral("Room") + QChar(0x2029) + "A"},
        {"lone surrogate", QStringLiteral("Room ") + QChar(0xD83C) + "A"},
    };
    return texts;
}

// A text box hands its text on as far as its first NUL, as the edit controls of the
// original platform did.
QString UpToNul(QString text)
{
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul);
    return text;
}

// What a box promises for one text: the text it stores and shows (empty: none), and the
// messages it may refuse it with.
struct Outcome {
    QString expected;
    QStringList refusals;
};

// A box that stores a name refuses one holding a control character, with its own message,
// and stores the others in their composed form.
Outcome NameOutcome(const QString& typed, QString expected, QStringList refusals = {})
{
    expected = NameForm(expected);
    if (HasControlChar(typed))
        expected.clear();
    refusals << ControlCharMessage();
    return Outcome{expected, refusals};
}

class HostileText : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        db.Exec("insert into QX_TT_SUBJECT_TB (Name) values ('Maths')");
        db.Exec("insert into QX_TT_CLASS_TB (Name) values ('Form 1')");
        db.Exec("insert into QX_TT_TUTOR_TB (Name) values ('Ann Lee')");
        db.Exec("insert into QX_TT_ROOM_TB (Name) values ('Lab')");
    }

    // Runs the box on every hostile text, each against a fresh copy of the rows, and checks
    // that only `table` gained a row (and `alsoChanged`, which the same action writes).
    void CheckBox(const QList<Hostile>& texts, const char* box, const QString& table, const QStringList& alsoChanged,
                  const std::function<Outcome(const QString&)>& act,
                  const std::function<QString()>& shown,
                  const std::function<void()>& undo = {})
    {
        for (const Hostile& h : texts) {
            SCOPED_TRACE(std::string(box) + ": " + h.name);
            // Each text starts from the same rows: what an earlier text stored is removed.
            const DatabaseRows before = ReadAllRows(db.Path());
            fake.Clear();
            Outcome outcome = act(h.text);
            outcome.expected = UpToNul(outcome.expected);
            const DatabaseRows after = ReadAllRows(db.Path());
            const QStringList added = Added(before.value(table), after.value(table));

            QStringList changed = ChangedTables(before, after);
            changed.removeAll(table);
            for (const QString& also : alsoChanged)
                changed.removeAll(also);
            EXPECT_TRUE(changed.isEmpty()) << "also changed: " << changed.join(", ").toStdString();

            if (!outcome.expected.isEmpty() && added.size() == 1) {
                EXPECT_TRUE(added.first().contains(outcome.expected)) << "stored differently";
                EXPECT_EQ(shown(), outcome.expected) << "shown differently";
                EXPECT_TRUE(fake.messages.isEmpty()) << fake.Texts().join(" | ").toStdString();
            } else {
                EXPECT_TRUE(added.isEmpty()) << "stored although refused";
                ASSERT_EQ(fake.messages.size(), 1) << "neither stored nor refused: " << fake.Texts().join(" | ").toStdString();
                EXPECT_TRUE(outcome.refusals.contains(fake.LastText()))
                    << "refused with a message of its own: " << fake.LastText().toStdString();
            }
            if (undo)
                undo();
            else
                Forget(table, added);
        }
    }

    static QStringList Added(const QStringList& before, const QStringList& after)
    {
        QStringList added = after;
        for (const QString& row : before)
            added.removeOne(row);
        return added;
    }

    // Removes the rows a text added, by their ID (the first column), so the next text
    // meets the same database.
    void Forget(const QString& table, const QStringList& added)
    {
        for (const QString& row : added)
            db.Exec(QStringLiteral("delete from %1 where ID = %2").arg(table, row.section(QChar(0x1f), 0, 0)));
    }

    static void Enter(QWidget* target)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(target, &release);
    }

    void ItemBarEdits(const QList<Hostile>& texts);
    void NewOwnerEntry(const QList<Hostile>& texts);
    void DayGroupTitle(const QList<Hostile>& texts);
    void NameDialog(const QList<Hostile>& texts);
    void TutorDialog(const QList<Hostile>& texts);
    void BackupFolder(const QList<Hostile>& texts);
};

void HostileText::ItemBarEdits(const QList<Hostile>& texts)
{
    CItemBar bar;
    bar.ReloadAllLists();
    struct Section {
        const char* name;
        QLineEdit* edit;
        QListWidget* list;
        const char* table;
    };
    const Section sections[] = {{"subject", bar.m_editSubject, bar.m_listSubject, "QX_TT_SUBJECT_TB"},
                                {"class", bar.m_editClass, bar.m_listClass, "QX_TT_CLASS_TB"},
                                {"room", bar.m_editRoom, bar.m_listRoom, "QX_TT_ROOM_TB"},
                                {"tutor", bar.m_editTutor, bar.m_listTutor, "QX_TT_TUTOR_TB"}};
    for (const Section& s : sections) {
        CheckBox(
            texts, s.name, QString::fromLatin1(s.table), {},
            [&](const QString& text) {
                s.edit->setText(text);
                Enter(s.edit);
                return NameOutcome(text, text.trimmed());
            },
            [&] {
                const QString last = s.list->count() ? s.list->item(s.list->count() - 1)->text() : QString();
                bar.ReloadAllLists();   // the list as it is read back from the table
                return last;
            });
    }
}

void HostileText::NewOwnerEntry(const QList<Hostile>& texts)
{
    struct Kind {
        const char* kind;
        const char* table;
        bool written;   // a tutor's name is put in its written form first
    };
    const Kind kinds[] = {{"Class", "QX_TT_CLASS_TB", false},
                          {"Room", "QX_TT_ROOM_TB", false},
                          {"Tutor", "QX_TT_TUTOR_TB", true}};
    for (const Kind& k : kinds) {
        app->m_NewTimetable.m_strNewViewBy = QString::fromLatin1(k.kind);
        CNewChooseClassPage page;
        page.m_strItemType = QString::fromLatin1(k.kind);
        page.FillItemCombo();
        CheckBox(
            texts, k.kind, QString::fromLatin1(k.table), {},
            [&](const QString& text) {
                page.m_bCreateNew = true;
                page.m_bForward = 1;
                page.m_editNewName->setText(text);
                page.OnKillActive();
                QString expected = text;
                if (k.written && !NormalizeName(expected, true, true))
                    expected.clear();
                return NameOutcome(text, expected, {QStringLiteral("Please Enter a Valid Name")});
            },
            [&] { return page.m_comboItem->itemText(page.m_comboItem->count() - 1); });
    }
}

void HostileText::DayGroupTitle(const QList<Hostile>& texts)
{
    CCustomDaysDlg dlg;
    dlg.show();
    CheckBox(
        texts, "day group title", QStringLiteral("QX_TT_DOW_TEMPLATE_TB"), {QStringLiteral("QX_TT_DOW_TEMPLATE_ITEM_TB")},
        [&](const QString& text) {
            dlg.m_listDays->clear();
            dlg.m_editTitle->setText(text);
            dlg.OnAddDay();
            dlg.accept();
            dlg.show();
            return NameOutcome(text, text);
        },
        [] {
            // As the creation wizard's day page lists the groups.
            CNewChooseDaysPage page;
            page.FillDayGroups();
            const int count = page.m_listGroups->count();
            return count ? page.m_listGroups->item(count - 1)->text() : QString();
        });
}

void HostileText::NameDialog(const QList<Hostile>& texts)
{
    struct Mode {
        const char* name;
        int mode;
        const char* table;
        QString oldName;   // an edit renames this row
    };
    const Mode modes[] = {{"add class", CAddEditDlg::kAddClass, "QX_TT_CLASS_TB", {}},
                          {"add subject", CAddEditDlg::kAddSubject, "QX_TT_SUBJECT_TB", {}},
                          {"add room", CAddEditDlg::kAddRoom, "QX_TT_ROOM_TB", {}},
                          {"rename class", CAddEditDlg::kEditClass, "QX_TT_CLASS_TB", QStringLiteral("Form 1")},
                          {"rename room", CAddEditDlg::kEditRoom, "QX_TT_ROOM_TB", QStringLiteral("Lab")}};
    for (const Mode& m : modes) {
        QString stored;
        const QString table = QString::fromLatin1(m.table);
        std::function<void()> undo;
        if (!m.oldName.isEmpty())
            undo = [&] {
                db.Exec(QStringLiteral("update %1 set Name = '%2' where ID = 2").arg(table, m.oldName));
            };
        CheckBox(
            texts, m.name, table, {},
            [&](const QString& text) {
                CAddEditDlg dlg;
                dlg.m_nMode = m.mode;
                dlg.m_strOldName = m.oldName;
                dlg.show();
                dlg.m_editName->setText(text);
                dlg.OkButton()->click();
                stored = dlg.m_strName;
                return NameOutcome(text, text);
            },
            [&] { return stored; }, undo);
    }
}

void HostileText::TutorDialog(const QList<Hostile>& texts)
{
    CheckBox(
        texts, "add tutor", QStringLiteral("QX_TT_TUTOR_TB"), {QStringLiteral("QX_TT_SUBJECT_TAUGHT_BY_TUTOR_TB")},
        [&](const QString& text) {
            CAddEditTutorDlg dlg;
            dlg.m_nMode = CAddEditTutorDlg::kAddTutor;
            dlg.show();
            dlg.m_editName->setText(text);
            dlg.OkButton()->click();
            QString expected = text;
            if (!NormalizeName(expected, true, true))
                expected.clear();
            return NameOutcome(text, expected, {QStringLiteral("Please Enter a Valid Name.")});
        },
        // The manage page lists the tutor under the name read back by its ID.
        [&] { return MasterNames::NameOf(ItemBarSection::Tutor, db.Scalar("select max(ID) from QX_TT_TUTOR_TB").toInt()); },
        [&] {
            db.Exec(QStringLiteral("delete from QX_TT_SUBJECT_TAUGHT_BY_TUTOR_TB where TutorID > 2"));
            db.Exec(QStringLiteral("delete from QX_TT_TUTOR_TB where ID > 2"));
        });
}

// The backup folder's box is filled by the folder picker; a folder's name can hold anything.
void HostileText::BackupFolder(const QList<Hostile>& texts)
{
    CGeneralSettingsPage page;
    page.OnInitDialog();
    CheckBox(
        texts, "backup folder", QStringLiteral("QX_TT_DEFAULT_SETTINGS_TB"), {},
        [&](const QString& text) {
            fake.folders.push_back({CFolderBrowser::PathChosen, text});
            page.OnBrowse();
            page.OnApply();
            return Outcome{text, {}};
        },
        [&] {
            app->LoadDefaultSettings();
            return app->m_Settings.m_strBackupPath;
        },
        // Storing replaces the table's one row; the delivered database has none.
        [&] { db.Exec(QStringLiteral("delete from QX_TT_DEFAULT_SETTINGS_TB")); });
}

}  // namespace

TEST_F(HostileText, ItemBarAddNameEdits) { ItemBarEdits(NameTexts()); }

// An accent typed combining names the class already stored with the precomposed accent.
TEST_F(HostileText, AComposedAndACombiningAccentAreOneName)
{
    db.Exec(QString::fromUtf8("insert into QX_TT_CLASS_TB (Name) values ('Caf\xC3\xA9')"));
    CItemBar bar;
    bar.ReloadAllLists();
    const int before = bar.m_listClass->count();
    bar.m_editClass->setText(QStringLiteral("Cafe") + QChar(0x0301));
    Enter(bar.m_editClass);
    EXPECT_EQ(fake.messages.size(), 1);
    EXPECT_EQ(bar.m_listClass->count(), before);
    EXPECT_EQ(db.Count("QX_TT_CLASS_TB where Name like 'Caf%'"), 1);
}
TEST_F(HostileText, NewTimetableWizardNewOwnerEntry) { NewOwnerEntry(NameTexts()); }
TEST_F(HostileText, CustomDayGroupTitle) { DayGroupTitle(NameTexts()); }
TEST_F(HostileText, AddAndEditNameDialog) { NameDialog(NameTexts()); }
TEST_F(HostileText, AddTutorDialog) { TutorDialog(NameTexts()); }
TEST_F(HostileText, BackupFolderOfTheGeneralSettings) { BackupFolder(HostileTexts()); }

