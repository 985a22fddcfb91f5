#pragma once
// The link label with the program's own hand cursor (the About box's links).
#include "controls/widgets/LinkLabel.h"

class CHandCursorLink : public CLinkLabel {
    Q_OBJECT
public:
    explicit CHandCursorLink(QWidget* parent = nullptr);
    CHandCursorLink(const QString& text, QWidget* parent = nullptr);

    // The program's hand: a pointing hand whose hot spot is the tip of the index finger.
    static QCursor ProgramHandCursor();
};
