#pragma once
// What the two settings pages share, on the Default Settings sheet and in the setup wizard.
#include <QString>
#include <functional>

class CPropertyPage;
class CTextLabel;
class QWidget;

namespace DefaultSettingsPages {

// Runs a handler of a page or dialog: a database error is shown with its description,
// anything else as "Unknown Error"; the handler then answers FALSE.
bool Guard(QWidget* owner, const std::function<bool()>& handler);

// Where a settings page goes inside the setup wizard.
struct WizardPlace {
    int x, y, widthLess, heightLess;
};

// A settings page becomes active: its heading label is emptied, the wizard buttons are
// set, the setup wizard's heading names the page and, while the wizard runs, the page
// takes its place in it.
void Activate(CPropertyPage& page, CTextLabel& heading, int buttons, const QString& wizardHeading,
              const WizardPlace& place);

// Stores the application's settings: the database defaults row, then "Local Settings".
// An automatic backup without a folder is refused first (told in a box owned by owner):
// nothing is stored and the answer is FALSE.
bool StoreSettings(QWidget* owner);

}  // namespace DefaultSettingsPages
