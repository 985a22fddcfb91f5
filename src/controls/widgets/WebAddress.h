#pragma once
// Labels open only web addresses: a label's text may come from anywhere (a name, a
// setting), and handing arbitrary text to the desktop could start a program or open a file.
#include <QString>

namespace WebAddress {

// True for a well-formed absolute http or https address with a host.
bool IsWebAddress(const QString& text);

// Opens the address through the platform's URL opener when it is a web address;
// false when it is not one or the opener failed.
bool Open(const QString& text);

}  // namespace WebAddress
