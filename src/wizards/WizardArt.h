#pragma once
// The pictures of the creation wizard and its dialogs, drawn by the program itself:
// a tall side picture per page and a small sample timetable per style.
#include <QPixmap>
#include <QString>

namespace WizardArt {

// A side picture of about 110 by 220 pixels; each bitmap id gets its own shade.
QPixmap SidePicture(int bitmapId);
// A 156 by 81 sample of a timetable in the style of this bitmap id (171 Pastel Blue,
// 172 Black and White, 173 Musty).
QPixmap StylePreview(int bitmapId);

}  // namespace WizardArt
