/*
 * Builds the common frame of a custom group dialog and holds the list helpers that go with it. The
 * constructor sets a picture beside a column, AddTitleEdit and AddGroup append to that column in
 * call order, and FillGroup fills a group and closes the dialog with OK and Cancel. The static
 * functions need no layout object and work on the list or dialog passed in.
 */
#include "wizards/CustomGroupLayout.h"

#include "app/SkedraApp.h"
#include "data/DbError.h"
#include "platform/PlatformServices.h"
#include "controls/widgets/ListSearch.h"
#include "wizards/WizardArt.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel* PlainLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // Without this, QLabel guesses the format and could render a text that looks like markup as
    // rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

CustomGroupLayout::CustomGroupLayout(QDialog* dialog, int pictureId, const QString& prompt) : m_pDialog(dialog)
{
    // Becomes the dialog's own layout, which FillGroup later fetches through layout() and casts
    // back to QVBoxLayout; the type here and the cast there must agree.
    auto* outer = new QVBoxLayout(dialog);
    auto* row = new QHBoxLayout;
    outer->addLayout(row, 1);
    auto* picture = new QLabel(dialog);
    picture->setPixmap(WizardArt::SidePicture(pictureId));
    row->addWidget(picture, 0, Qt::AlignTop);
    m_pColumn = new QVBoxLayout;
    row->addLayout(m_pColumn, 1);
    m_pColumn->addWidget(PlainLabel(prompt, dialog));
}

QLineEdit* CustomGroupLayout::AddTitleEdit(const QString& label)
{
    m_pColumn->addWidget(PlainLabel(label, m_pDialog));
    auto* edit = new QLineEdit(m_pDialog);
    m_pColumn->addWidget(edit);
    return edit;
}

QGroupBox* CustomGroupLayout::AddGroup(const QString& title)
{
    auto* group = new QGroupBox(title, m_pDialog);
    m_pColumn->addWidget(group, 1);
    return group;
}

void CustomGroupLayout::Say(const QString& text, QWidget* owner)
{
    Platform::Message(text, Platform::Icon::None, Platform::Buttons::Ok, owner);
}

bool CustomGroupLayout::Holds(const QListWidget& list, const QString& text)
{
    // An exact, case-sensitive comparison of whole texts: "Mon" and "mon" count as two entries.
    return Entries(list).contains(text);
}

QStringList CustomGroupLayout::Entries(const QListWidget& list)
{
    QStringList texts;
    for (int row = 0; row < list.count(); ++row)
        texts << list.item(row)->text();
    return texts;
}

void CustomGroupLayout::RemoveSelected(QListWidget& list, QWidget* owner)
{
    const int row = ListSearch::SelectedRow(list);
    if (row < 0)
        Say(QStringLiteral("Select an Item"), owner);
    else
        delete list.takeItem(row);
}

void CustomGroupLayout::AcceptWhenStored(QDialog& dialog, const std::function<bool()>& store)
{
    try {
        // Closes with done() and not accept(): the dialog's accept override is what calls this
        // function, so accept() would recurse. When store returns false or throws, the dialog
        // stays open with its input intact.
        if (store())
            dialog.done(QDialog::Accepted);
    } catch (const CDbError& error) {
        CSkedraApp::Get().ShowDbDescription(error);
    } catch (...) {
        Say(QStringLiteral("Unknown Error"), &dialog);
    }
}

// Call it once per dialog, because each call adds another OK and Cancel row. AddButton and
// RemoveButton have their buttons only afterwards.
void CustomGroupLayout::FillGroup(QGroupBox* group, QWidget* entry, const QString& listCaption, QListWidget* list)
{
    auto* inside = new QVBoxLayout(group);
    auto* entryRow = new QHBoxLayout;
    entryRow->addWidget(entry, 1);
    m_pAdd = new QPushButton(QStringLiteral("&Add"), group);
    // Push buttons in a dialog are auto-default, so Enter could press Add or Remove; switching
    // that off leaves Enter to the button box.
    m_pAdd->setAutoDefault(false);
    entryRow->addWidget(m_pAdd);
    inside->addLayout(entryRow);
    inside->addWidget(PlainLabel(listCaption, group));
    auto* listRow = new QHBoxLayout;
    listRow->addWidget(list, 1);
    m_pRemove = new QPushButton(QStringLiteral("&Remove"), group);
    m_pRemove->setAutoDefault(false);
    listRow->addWidget(m_pRemove, 0, Qt::AlignTop);
    inside->addLayout(listRow, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, m_pDialog);
    static_cast<QVBoxLayout*>(m_pDialog->layout())->addWidget(buttons);
    // accept is virtual, so OK reaches the dialog's own override and its storing step.
    QObject::connect(buttons, &QDialogButtonBox::accepted, m_pDialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, m_pDialog, &QDialog::reject);
}
