#pragma once
// The common face of the Custom Days and Custom Hours dialogs: a picture on the left; on
// the right a prompt, the title part, a group box with the entry, Add, the list and
// Remove; OK and Cancel at the bottom.
#include <QString>
#include <QStringList>
#include <functional>

class QDialog;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QVBoxLayout;
class QWidget;

class CustomGroupLayout {
public:
    CustomGroupLayout(QDialog* dialog, int pictureId, const QString& prompt);

    // The right-hand column, for a title part of the dialog's own.
    QVBoxLayout* Column() const { return m_pColumn; }
    QLineEdit* AddTitleEdit(const QString& label);
    QGroupBox* AddGroup(const QString& title);
    // Puts the entry, Add, the list caption, the list and Remove into the group, then OK
    // and Cancel under everything.
    void FillGroup(QGroupBox* group, QWidget* entry, const QString& listCaption, QListWidget* list);
    QPushButton* AddButton() const { return m_pAdd; }
    // Whether the list already holds exactly this text (day and period titles compare exactly).
    static bool Holds(const QListWidget& list, const QString& text);
    // The list's texts, top to bottom.
    static QStringList Entries(const QListWidget& list);
    // Remove: deletes the selected entry, or says that none is selected.
    static void RemoveSelected(QListWidget& list, QWidget* owner);
    // OK: closes the dialog once store() says the group is stored; a failure is shown and
    // the dialog stays open.
    static void AcceptWhenStored(QDialog& dialog, const std::function<bool()>& store);
    static void Say(const QString& text, QWidget* owner);
    QPushButton* RemoveButton() const { return m_pRemove; }

private:
    QDialog* m_pDialog;
    QVBoxLayout* m_pColumn;
    QPushButton* m_pAdd = nullptr;
    QPushButton* m_pRemove = nullptr;
};
