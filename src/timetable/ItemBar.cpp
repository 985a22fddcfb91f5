/*
 * Builds and runs a dock bar with a name box and a list for each of subject, class, room and
 * tutor. One event filter drives it: Enter in a box adds a name, Enter or a double click in a list
 * hands the selected name to the placement object, and Tab walks the shown controls and then
 * leaves for the grid. Whether a section is shown is kept in its controls' own hidden flags, which
 * the layout reads each time. The layout also stores the label positions used for painting, so a
 * change of size or of shown sections has to go through it.
 */
#include "timetable/ItemBar.h"

#include "app/AppHooks.h"
#include "app/NameCheck.h"
#include "app/SkedraApp.h"
#include "data/DbError.h"
#include "platform/PlatformServices.h"
#include "timetable/ItemBarNames.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>

namespace {

const QString kUnknownError = QStringLiteral("Unknown Error");
const QColor kLabelColor(128, 0, 0);

// Qt reports the main Enter key as Key_Return and the one on the number pad as Key_Enter, so both
// are tested.
bool IsEnter(const QKeyEvent* key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }

// Shift+Tab is the same key to the bar: it follows the one cycle.
bool IsTab(const QKeyEvent* key) { return key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab; }

void ShowFailure(const QString& text, QObject* owner)
{
    Platform::Message(text, Platform::Icon::None, Platform::Buttons::Ok, owner);
}

void PlaceControl(QWidget* control, const QRect& rect)
{
    control->setGeometry(rect);
    // show() also clears the hidden flag that IsSectionShown reads, so a section given a place
    // counts as shown from then on.
    control->show();
    control->update();
}

// Runs the work and turns any exception into a message box, so none escapes into Qt's event
// handling when a key press started the work. What the work did before it failed stays done.
template <typename Work>
void ReportingDbDescription(QObject* owner, Work work)
{
    try {
        work();
    } catch (const CDbError& error) {
        ShowFailure(error.Description(), owner);
    } catch (...) {
        ShowFailure(kUnknownError, owner);
    }
}

}  // namespace

CItemBar::CItemBar(QWidget* parent) : QDockWidget(parent), m_placement(this)
{
    setObjectName(QStringLiteral("ItemBar"));
    setWindowTitle(QStringLiteral("TimeTable Bar"));
    setAllowedAreas(Qt::AllDockWidgetAreas);
    m_face = new QWidget(this);
    m_face->installEventFilter(this);
    setWidget(m_face);
    // The controls are children of the face, so it has to exist first; the application gets its
    // pointer to the bar only once they are all made.
    CreateControls();
    // Every other part reaches the bar through the application object.
    if (CSkedraApp* app = CSkedraApp::Instance())
        app->m_pItemBar = this;
    InstallAppHooks();
}

// The application's dialogs reach whichever bar the application holds.
void CItemBar::InstallAppHooks()
{
    // The hooks capture nothing and look the bar up when called, so they do nothing while the
    // application holds none.
    AppHooks::SetReloadItemBarLists([](CSkedraApp& app) {
        if (app.m_pItemBar)
            app.m_pItemBar->ReloadAllLists();
    });
    AppHooks::SetFocusItemBarSubject([](CSkedraApp& app) {
        if (app.m_pItemBar && app.m_pItemBar->m_editSubject)
            app.m_pItemBar->m_editSubject->setFocus();
    });
}

CItemBar::~CItemBar() = default;

void CItemBar::CreateControls()
{
    m_font = QFont(QStringLiteral("MS Sans Serif"), 8);
    auto makeEdit = [this](const char* name) {
        auto* edit = new QLineEdit(m_face);
        edit->setObjectName(QString::fromUtf8(name));
        edit->setFocusPolicy(Qt::ClickFocus);   // the bar moves the focus on Tab itself
        edit->setFont(m_font);
        edit->installEventFilter(this);
        return edit;
    };
    auto makeList = [this](const char* name) {
        auto* list = new QListWidget(m_face);
        list->setObjectName(QString::fromUtf8(name));
        list->setFocusPolicy(Qt::ClickFocus);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        // Names stay in the order they were read, and one added later goes to the end.
        list->setSortingEnabled(false);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        list->setFrameShape(QFrame::StyledPanel);
        list->setFrameShadow(QFrame::Sunken);
        list->setFont(m_font);
        list->installEventFilter(this);
        // A list gets its key presses itself but its mouse events through its viewport, so both
        // need the filter; without this one a double click would place nothing.
        list->viewport()->installEventFilter(this);
        return list;
    };
    // Creation order is also the order the layout visits them in.
    m_editSubject = makeEdit("editSubject");
    m_editClass = makeEdit("editClass");
    m_editRoom = makeEdit("editRoom");
    m_editTutor = makeEdit("editTutor");
    m_listSubject = makeList("listSubject");
    m_listClass = makeList("listClass");
    m_listRoom = makeList("listRoom");
    m_listTutor = makeList("listTutor");
}

// With ListOf, the one mapping from a section to its controls; a value outside the enum gives
// null.
QLineEdit* CItemBar::EditOf(ItemBarSection section) const
{
    switch (section) {
    case ItemBarSection::Subject: return m_editSubject;
    case ItemBarSection::Class: return m_editClass;
    case ItemBarSection::Room: return m_editRoom;
    case ItemBarSection::Tutor: return m_editTutor;
    }
    return nullptr;
}

QListWidget* CItemBar::ListOf(ItemBarSection section) const
{
    switch (section) {
    case ItemBarSection::Subject: return m_listSubject;
    case ItemBarSection::Class: return m_listClass;
    case ItemBarSection::Room: return m_listRoom;
    case ItemBarSection::Tutor: return m_listTutor;
    }
    return nullptr;
}

bool CItemBar::IsSectionShown(ItemBarSection section) const
{
    // Hidden explicitly, not merely because the bar itself is not on screen.
    const QLineEdit* edit = EditOf(section);
    return edit && !edit->isHidden();
}

ItemBarShownSections CItemBar::ShownSections() const
{
    ItemBarShownSections shown{};
    // The section's enum value is its index in the array, so the two must stay in step.
    for (const ItemBarSectionInfo& info : ItemBarSections())
        shown[static_cast<size_t>(info.section)] = IsSectionShown(info.section);
    return shown;
}

// ---------------------------------------------------------------- lists

bool CItemBar::ReloadAllLists()
{
    // Database errors are caught inside each fill, so one list that can't be read doesn't keep the
    // others from loading. The catch here is for the layout and focus steps; the result is true
    // either way.
    try {
        FillTutorList();
        FillSubjectList();
        FillRoomList();
        FillClassList();
        RelayoutSections();
        // A reload moves the keyboard focus into the subject box, wherever it was before.
        m_editSubject->setFocus();
    } catch (...) {
        ShowFailure(kUnknownError, this);
    }
    return true;
}

void CItemBar::FillTutorList() { FillList(ItemBarSection::Tutor); }
void CItemBar::FillSubjectList() { FillList(ItemBarSection::Subject); }
void CItemBar::FillRoomList() { FillList(ItemBarSection::Room); }
void CItemBar::FillClassList() { FillList(ItemBarSection::Class); }

void CItemBar::FillList(ItemBarSection section)
{
    QListWidget* list = ListOf(section);
    if (!list)
        return;
    // Emptied before reading, so after a failure the list holds only the names that arrived before
    // it, not the old ones.
    list->clear();
    ReportingDbDescription(this, [&] {
        ItemBarNames::ReadNames(section, [list](const QString& name) { list->addItem(name); });
    });
}

void CItemBar::AddName(ItemBarSection section)
{
    QLineEdit* edit = EditOf(section);
    ReportingDbDescription(this, [&] {
        QString name;
        // The name shown in the list is the one handed back here, not the raw text of the box.
        switch (ItemBarNames::AddName(section, edit->text(), &name)) {
        case ItemBarNames::AddResult::Added:
            ListOf(section)->addItem(name);
            break;
        case ItemBarNames::AddResult::Duplicate:
            ShowFailure(QString::fromUtf8(ItemBarSectionOf(section).duplicateMessage), this);
            break;
        case ItemBarNames::AddResult::Refused:
            ShowFailure(ControlCharMessage(), this);
            break;
        case ItemBarNames::AddResult::Ignored:
            break;
        }
    });
}

void CItemBar::PlaceSelected(ItemBarSection section)
{
    const QListWidget* list = ListOf(section);
    const QList<QListWidgetItem*> selected = list->selectedItems();
    // With nothing selected an empty name is passed on, and the placement object deals with it.
    // The list allows a single selection, so the first item is the only one.
    m_placement.Place(section, selected.isEmpty() ? QString() : selected.first()->text());
}

// ---------------------------------------------------------------- sections and layout

void CItemBar::ShowSection(ItemBarSection section, bool show)
{
    // Must be worked out before setVisible changes the flag. Hidden and asked to show is true ==
    // true, a change; already shown and asked to show is false == true, no change and no new
    // layout.
    const bool changed = EditOf(section)->isHidden() == show;
    EditOf(section)->setVisible(show);
    ListOf(section)->setVisible(show);
    if (show) {
        EditOf(section)->update();
        ListOf(section)->update();
    }
    // The shown sections close up at once, so the painted labels always sit over them,
    // whether or not a view's focus change lays the bar out again.
    if (changed) {
        RelayoutSections();
        update();
    }
}

void CItemBar::ShowTutorSection(bool show) { ShowSection(ItemBarSection::Tutor, show); }
void CItemBar::ShowClassSection(bool show) { ShowSection(ItemBarSection::Class, show); }
void CItemBar::ShowRoomSection(bool show) { ShowSection(ItemBarSection::Room, show); }

// The subject section is left as it is. The bar itself is shown even when the sections are being
// hidden; this-> is needed because the parameter hides the method of the same name.
void CItemBar::ShowAllSections(bool show)
{
    ShowClassSection(show);
    ShowRoomSection(show);
    ShowTutorSection(show);
    this->show();
}

bool CItemBar::SetTimetableType(const QString& /*kind*/) { return true; }

bool CItemBar::AnyTimetableOpen() const
{
    const CSkedraApp* app = CSkedraApp::Instance();
    return app && !app->m_arrOpenTitles.isEmpty();
}

QString CItemBar::CurrentKind() const
{
    // An empty kind is how the layout learns that no timetable is open, and the active window is
    // not asked in that case.
    if (!AnyTimetableOpen())
        return {};
    return CItemBarPlacement::ActiveTimetableKind();
}

// The controls live on the face under the bar's title: the face is the room they share.
void CItemBar::RelayoutSections() { LayoutSections(m_face->rect(), CurrentKind()); }

bool CItemBar::LayoutSections(const QRect& barRect, const QString& kind)
{
    // Only whether the kind is empty matters here; which sections get a place is decided from the
    // hidden flags of their controls.
    const auto places = LayoutItemBarSections(barRect.width(), barRect.height(), !kind.isEmpty(), ShownSections());
    for (const ItemBarSectionPlace& place : places) {
        PlaceControl(EditOf(place.section), place.edit);
        PlaceControl(ListOf(place.section), place.list);
    }
    // Painted from here: a paint need not ask the database for the timetable's kind again.
    m_labelPlaces = ItemBarLabels(places);
    if (parentWidget())
        parentWidget()->update();
    return true;
}

int CItemBar::GetSectionHeight() const { return ItemBarSectionHeight(m_face->height(), AnyTimetableOpen()); }

std::vector<ItemBarLabelPlace> CItemBar::LabelPlaces() const { return m_labelPlaces; }

void CItemBar::resizeEvent(QResizeEvent* event)
{
    QDockWidget::resizeEvent(event);
    // The places depend on the face's size, so each resize works them out again, the label
    // positions included.
    RelayoutSections();
}

QFont CItemBar::LabelFont() const
{
    // The bar's own font, made smaller only where it would not fit over the edit box.
    QFont font = QWidget::font();
    // Shrinks by half a point at a time and stops at 6 points even if the text is still too tall:
    // 8 goes to 7.5, then 7, and so on. A font sized in pixels reports -1 points, so it is left
    // unchanged.
    while (QFontMetrics(font).height() > ItemBarLabelHeight() && font.pointSizeF() > 6)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    return font;
}

void CItemBar::PaintLabels()
{
    // Qt lets a widget be painted only during its own paint event, so this may be called only from
    // the event filter's paint branch.
    QPainter painter(m_face);
    painter.setPen(kLabelColor);
    painter.setFont(LabelFont());
    for (const ItemBarLabelPlace& label : LabelPlaces())
        painter.drawText(QRect(5, label.y, m_face->width() - 5, ItemBarLabelHeight()), Qt::AlignLeft | Qt::AlignTop,
                         label.text);
}

// ---------------------------------------------------------------- keyboard and mouse

void CItemBar::MoveFocusOn(QWidget* from)
{
    // Edit and list of each section in turn; hidden sections are passed over, and after
    // the last shown control the focus goes back to the timetable.
    QWidget* const cycle[] = {m_editSubject, m_listSubject, m_editClass, m_listClass,
                              m_editRoom,    m_listRoom,    m_editTutor, m_listTutor};
    // A widget outside the cycle moves nothing.
    const auto* at = std::find(std::begin(cycle), std::end(cycle), from);
    if (at == std::end(cycle))
        return;
    // The search goes forward from the current control and does not wrap round. With the class
    // section hidden, Tab in the subject list skips the class box and list and lands in the room
    // box.
    for (++at; at != std::end(cycle); ++at) {
        if (!(*at)->isHidden()) {
            (*at)->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    CItemBarPlacement::FocusActiveGrid();
}

// True means the event is used up and the control never sees it; false lets the control handle it
// as usual.
bool CItemBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_face) {
        if (event->type() == QEvent::Paint)
            PaintLabels();
        // The face still gets every event of its own, including the paint event just used for the
        // labels.
        return false;
    }
    for (const ItemBarSectionInfo& info : ItemBarSections()) {
        QLineEdit* edit = EditOf(info.section);
        QListWidget* list = ListOf(info.section);
        if (event->type() == QEvent::KeyPress && (watched == edit || watched == list)) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (IsTab(key)) {
                MoveFocusOn(static_cast<QWidget*>(watched));
                // Used up here, so Qt does not also move the focus by its own tab order.
                return true;
            }
            // Other keys go on to the control, so typing in a box and moving through a list work
            // normally.
            if (!IsEnter(key))
                return false;
            if (key->isAutoRepeat())
                return true;   // a held key places or adds once
            if (watched == edit) {
                AddName(info.section);
                // The box is emptied whatever the outcome, also after a duplicate or a refused
                // name.
                edit->clear();
            } else {
                PlaceSelected(info.section);
            }
            return true;
        }
        if (event->type() == QEvent::MouseButtonDblClick && watched == list->viewport()
            && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            // A double click takes the same path as Enter in the list, so both place the selected
            // name alike.
            PlaceSelected(info.section);
            return true;
        }
    }
    return QDockWidget::eventFilter(watched, event);
}
