#include "BenchTable.h"

namespace {

struct Row {
    const char* measure;
    const char* title;
};

const Row kRows[] = {
    {"placement", "placement: tutor into a class cell, committed"},
    {"bare_placement", "  the same statements straight on SQLite"},
    {"clash", "clash refusal"},
    {"open", "open a class timetable, to a painted grid"},
    {"startup", "start-up to the idle main window"},
    {"repaint", "full repaint of an open timetable"},
    {"memory", "peak memory, ten timetables open"},
    {"autofill_room", "auto-fill of a whole class, grouped by room"},
    {"autofill_tutor", "  the same, grouped by tutor"},
    {"settings_save", "settings-sheet save, 50 profile entries a class"},
};

double ToMicroseconds(double value, benchmark::TimeUnit unit)
{
    switch (unit) {
    case benchmark::kNanosecond: return value / 1000.0;
    case benchmark::kMicrosecond: return value;
    case benchmark::kMillisecond: return value * 1000.0;
    default: return value * 1e6;
    }
}

QString Value(const BenchTableReporter::Figure& f)
{
    if (f.megabytes >= 0)
        return QStringLiteral("%1 MB").arg(f.megabytes, 0, 'f', 1);
    if (f.microseconds >= 1000)
        return QStringLiteral("%1 ms").arg(f.microseconds / 1000.0, 0, 'f', 2);
    return QStringLiteral("%1 us").arg(f.microseconds, 0, 'f', 1);
}

double Magnitude(const BenchTableReporter::Figure& f) { return f.megabytes >= 0 ? f.megabytes : f.microseconds; }

}  // namespace

void BenchTableReporter::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
        m_failed = m_failed || run.error_occurred;
        if (run.error_occurred || !(median || single))
            continue;
        Figure f;
        f.microseconds = ToMicroseconds(run.GetAdjustedRealTime(), run.time_unit);
        if (const auto it = run.counters.find("statements"); it != run.counters.end())
            f.statements = it->second.value;
        if (const auto it = run.counters.find("MB"); it != run.counters.end())
            f.megabytes = it->second.value;
        QString name = QString::fromStdString(run.run_name.function_name);
        m_figures.insert(name, f);
    }
    ConsoleReporter::ReportRuns(runs);
}

void BenchTableReporter::PrintTable(std::FILE* out, const QStringList& colleges) const
{
    QString header = QStringLiteral("%1").arg(QStringLiteral("measure"), -48);
    for (const QString& college : colleges)
        header += QStringLiteral("%1%2").arg(college + QStringLiteral(" college"), 14).arg(QStringLiteral("statements"), 12);
    header += QStringLiteral("%1").arg(QStringLiteral("ratio"), 10);
    std::fprintf(out, "\n%s\n%s\n", qPrintable(header), qPrintable(QString(header.size(), QLatin1Char('-'))));
    for (const Row& row : kRows) {
        QString line = QStringLiteral("%1").arg(QLatin1String(row.title), -48);
        QList<double> magnitudes;
        for (const QString& college : colleges) {
            const auto it = m_figures.find(QStringLiteral("%1/%2").arg(QLatin1String(row.measure), college));
            if (it == m_figures.end()) {
                line += QStringLiteral("%1%2").arg(QStringLiteral("-"), 14).arg(QString(), 12);
                magnitudes << 0;
                continue;
            }
            const QString statements = it->statements >= 0 ? QString::number(it->statements, 'f', 0) : QString();
            line += QStringLiteral("%1%2").arg(Value(*it), 14).arg(statements, 12);
            magnitudes << Magnitude(*it);
        }
        if (magnitudes.size() >= 2 && magnitudes.first() > 0 && magnitudes.last() > 0)
            line += QStringLiteral("%1").arg(QStringLiteral("%1x").arg(magnitudes.last() / magnitudes.first(), 0, 'f', 2), 10);
        std::fprintf(out, "%s\n", qPrintable(line));
    }
    // Our layers' overhead: the placement against its own statements on bare SQLite.
    QString line = QStringLiteral("%1").arg(QStringLiteral("  placement / bare SQLite (our layers' overhead)"), -48);
    for (const QString& college : colleges) {
        const auto ours = m_figures.find(QStringLiteral("placement/") + college);
        const auto bare = m_figures.find(QStringLiteral("bare_placement/") + college);
        const bool both = ours != m_figures.end() && bare != m_figures.end() && bare->microseconds > 0;
        line += QStringLiteral("%1%2").arg(both ? QStringLiteral("%1x").arg(ours->microseconds / bare->microseconds, 0, 'f', 2)
                                                : QStringLiteral("-"),
                                           14)
                    .arg(QString(), 12);
    }
    std::fprintf(out,
                 "%s\n\nratio: large college over small college; the placement and the clash test should stay flat.\n"
                 "Each figure is the median of its repetitions; statements are those one run of it sent.\n",
                 qPrintable(line));
}
