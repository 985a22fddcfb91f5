#pragma once
// How the auto-fill wizard's pages report: plain OK boxes owned by the page, and every
// page operation guarded so that a database error shows its description and any other
// failure "Unknown Error", ending the operation there.
#include "app/SkedraApp.h"
#include "data/DbError.h"
#include "platform/PlatformServices.h"

#include <QString>
#include <QWidget>

namespace AutofillGuard {

inline void Say(const QString& text, QWidget* owner)
{
    Platform::Message(text, Platform::Icon::None, Platform::Buttons::Ok, owner);
}

// Runs the operation; false after a reported failure.
template <typename Body>
bool Run(QWidget* owner, Body&& body)
{
    try {
        body();
        return true;
    } catch (const CDbError& error) {
        CSkedraApp::Get().ShowDbDescription(error);
    } catch (...) {
        Say(QStringLiteral("Unknown Error"), owner);
    }
    return false;
}

}  // namespace AutofillGuard
