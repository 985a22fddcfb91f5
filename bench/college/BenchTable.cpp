/*
 * Collects one figure for each benchmark while the library reports its runs, then prints the
 * figures as fixed-width text. ReportRuns files a figure under the name the benchmark was
 * registered with, "measure/college", and PrintTable builds the same key from its row lists and
 * the college names it is given. The two sides meet only through that text, so a renamed measure
 * shows as "-" instead of raising an error. PrintTable has to come after the last college has run,
 * since it reads only what has been stored by then.
 */
#include "BenchTable.h"

namespace {

struct Row {
    const char* measure;
    const char* title;
};

// The order here is the order of the printed rows. Each measure must match the registered name up
// to the slash, and a title longer than 48 characters would push its row's columns to the right.
const Row kRows[] = {
    {"placement", "placement: tutor into a class cell, committed"},
    {"bare_placement", "  the same statements straight on SQLite"},
    {"clash", "clash refusal"},
    {"open", "open a class timetable, to a painted grid"},
    {"open_limit", "  its limit: one joined SELECT, a QTableWidget"},
    {"startup", "start-up to the idle main window"},
    {"repaint", "full repaint of an open timetable"},
    {"memory", "peak memory, ten timetables open"},
    {"autofill_room", "auto-fill of a whole class, grouped by room"},
    {"autofill_tutor", "  the same, grouped by tutor"},
    {"department", "department timetable of every tutor"},
    {"settings_save", "settings-sheet save, 50 profile entries a class"},
};

// A figure over the one it is measured against, per college: our layers' overhead.
struct Overhead {
    const char* measure;
    const char* base;
    const char* title;
};

const Overhead kOverheads[] = {
    {"placement", "bare_placement", "  placement / bare SQLite (our layers' overhead)"},
    {"open", "open_limit", "  open / its limit"},
};

// The default branch takes the value as seconds, so 0.25 becomes 250000.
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
    // A figure starts with megabytes at -1, so zero or more marks a memory figure, and its time is
    // then not shown.
    if (f.megabytes >= 0)
        return QStringLiteral("%1 MB").arg(f.megabytes, 0, 'f', 1);
    // The unit changes at 1000: 999.9 prints as "999.9 us" and 1000 as "1.00 ms".
    if (f.microseconds >= 1000)
        return QStringLiteral("%1 ms").arg(f.microseconds / 1000.0, 0, 'f', 2);
    return QStringLiteral("%1 us").arg(f.microseconds, 0, 'f', 1);
}

double Magnitude(const BenchTableReporter::Figure& f) { return f.megabytes >= 0 ? f.megabytes : f.microseconds; }

}  // namespace

void BenchTableReporter::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        // Repeated benchmarks arrive as mean, median and other aggregates, of which only the
        // median is kept. With a single repetition the library makes no aggregates, so the plain
        // run is taken instead.
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
        // Noted before the filter below, so a failed run still sets the exit code although its
        // figure is dropped.
        m_failed = m_failed || run.error_occurred;
        if (run.error_occurred || !(median || single))
            continue;
        Figure f;
        f.microseconds = ToMicroseconds(run.GetAdjustedRealTime(), run.time_unit);
        // A counter the benchmark did not set leaves the field at -1, which the table prints as a
        // blank.
        if (const auto it = run.counters.find("statements"); it != run.counters.end())
            f.statements = it->second.value;
        if (const auto it = run.counters.find("MB"); it != run.counters.end())
            f.megabytes = it->second.value;
        // function_name is the bare registered name; the full run name would also carry repetition
        // and timing suffixes and would miss the lookup in PrintTable.
        QString name = QString::fromStdString(run.run_name.function_name);
        m_figures.insert(name, f);
    }
    ConsoleReporter::ReportRuns(runs);
}

void BenchTableReporter::PrintTable(std::FILE* out, const QStringList& colleges) const
{
    // A negative width pads on the right and a positive one on the left, so titles line up left
    // and figures right.
    QString header = QStringLiteral("%1").arg(QStringLiteral("measure"), -48);
    for (const QString& college : colleges)
        header += QStringLiteral("%1%2").arg(college + QStringLiteral(" college"), 14).arg(QStringLiteral("statements"), 12);
    // The first college is the base and gets no ratio column; with one college there are none.
    for (const QString& college : colleges.mid(1))
        header += QStringLiteral("%1").arg(college + QLatin1Char('/') + colleges.first(), 13);
    std::fprintf(out, "\n%s\n%s\n", qPrintable(header), qPrintable(QString(header.size(), QLatin1Char('-'))));
    for (const Row& row : kRows) {
        QString line = QStringLiteral("%1").arg(QLatin1String(row.title), -48);
        QList<double> magnitudes;
        for (const QString& college : colleges) {
            const auto it = m_figures.find(QStringLiteral("%1/%2").arg(QLatin1String(row.measure), college));
            if (it == m_figures.end()) {
                line += QStringLiteral("%1%2").arg(QStringLiteral("-"), 14).arg(QString(), 12);
                // The zero keeps this list in step with the colleges, and the ratio step below
                // reads it as a missing figure.
                magnitudes << 0;
                continue;
            }
            const QString statements = it->statements >= 0 ? QString::number(it->statements, 'f', 0) : QString();
            line += QStringLiteral("%1%2").arg(Value(*it), 14).arg(statements, 12);
            magnitudes << Magnitude(*it);
        }
        for (qsizetype i = 1; i < magnitudes.size(); ++i) {
            // Both must be above zero, which also keeps the division defined: 200 us against 230
            // us gives "1.15x".
            const bool both = magnitudes.first() > 0 && magnitudes.at(i) > 0;
            line += QStringLiteral("%1").arg(both ? QStringLiteral("%1x").arg(magnitudes.at(i) / magnitudes.first(), 0, 'f', 2)
                                                  : QStringLiteral("-"),
                                             13);
        }
        std::fprintf(out, "%s\n", qPrintable(line));
    }
    for (const Overhead& overhead : kOverheads) {
        QString line = QStringLiteral("%1").arg(QLatin1String(overhead.title), -48);
        for (const QString& college : colleges) {
            const auto ours = m_figures.find(QStringLiteral("%1/%2").arg(QLatin1String(overhead.measure), college));
            const auto base = m_figures.find(QStringLiteral("%1/%2").arg(QLatin1String(overhead.base), college));
            // Overheads compare times within one college, so 300 us over a base of 200 us gives
            // "1.50x".
            const bool both = ours != m_figures.end() && base != m_figures.end() && base->microseconds > 0;
            line += QStringLiteral("%1%2")
                        .arg(both ? QStringLiteral("%1x").arg(ours->microseconds / base->microseconds, 0, 'f', 2)
                                  : QStringLiteral("-"),
                             14)
                        .arg(QString(), 12);
        }
        std::fprintf(out, "%s\n", qPrintable(line));
    }
    std::fprintf(out,
                 "\nratios: each college over the small one; the placement, the clash test and the open should stay\n"
                 "flat (<= 1.2), the open within 2x its limit. Each figure is the median of its repetitions;\n"
                 "statements are those one run of it sent.\n");
}
