/*
 * Decides whether a text is a web address and passes only such texts, trimmed, to the platform's
 * opener.
 */
#include "controls/widgets/WebAddress.h"

#include "platform/PlatformServices.h"

#include <QUrl>

namespace WebAddress {

bool IsWebAddress(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    // A bare host name without a scheme parses as a relative path, so its host is empty and it is
    // refused.
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

bool Open(const QString& text)
{
    if (!IsWebAddress(text))
        return false;
    return Platform::Get().OpenUrl(text.trimmed());
}

}  // namespace WebAddress
