#pragma once
// A time box with spin buttons that shows its time as "9:05:AM" and takes a time typed as
// it is shown (or "9:05 AM", "905AM", "21:05"). What is typed is taken when editing ends;
// text that is no time is refused (Refused) and the time shown before comes back, so the
// box never turns a typed time into another one.
#include <QAbstractSpinBox>
#include <QTime>
#include <optional>

class CTimePicker : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit CTimePicker(QWidget* parent = nullptr);

    QTime time() const { return m_time; }
    void setTime(const QTime& time);
    // Takes the typed text: true when the box holds the time it shows; false, after
    // Refused, when the text was no time.
    bool Commit();

    // "9:05:AM", "12:00:PM".
    static QString TimeText(const QTime& time);
    // Hours and two-digit minutes, with or without a colon, then AM/PM (or A/P, any case,
    // with or without a blank or a colon before it); without AM/PM the hour counts from 0
    // to 23. None for anything else.
    static std::optional<QTime> ParseTime(const QString& text);

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void Refused(const QString& typed);

protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Show(int cursor = 0);
    QSize WithText(QSize base) const;

    QTime m_time = QTime(0, 0);
};
